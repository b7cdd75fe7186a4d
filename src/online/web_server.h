#pragma once

#include <string>
#include <string_view>

namespace torlin::online {

// Every request to the web service names itself with this text.
inline constexpr std::string_view userAgent = "IodhhUysvTwks";

// The maker's web server, with a trailing "/": the root of the page of a service address
// (the world top ten address of the settings, which the remote configuration may move), so
// that pointing the game at another server moves its downloads too. An address that is not
// an http or https address gives the built-in server.
std::string webServerAddress(std::string_view serviceAddress);

}  // namespace torlin::online
