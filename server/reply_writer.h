#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace torlin::server {

// A value that would break the client's parsing of a reply.
class ReplyRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the text of a reply. The client finds its markers ("ok", "no", "is") anywhere in a
// reply, cuts sections at "$", ends records at "*" and splits tokens at blanks (or at "~"),
// so values are checked here, the one place every reply passes through:
// - a value with a blank, "$", "*", "~", a control character, or an empty token is refused;
// - a value that holds one of the reply's watched markers gets that marker's second letter
//   in upper case ("no" -> "nO"), so a city like "Reno" cannot turn a log-in into a refusal.
class ReplyWriter {
public:
    // `watchedMarkers`: the markers the client looks for in this reply.
    explicit ReplyWriter(std::vector<std::string_view> watchedMarkers = {});

    ReplyWriter& marker(std::string_view marker);
    // "$" + tokens joined by blanks + "$".
    ReplyWriter& section(const std::vector<std::string>& tokens);
    // "$" + tokens joined by blanks + " *".
    ReplyWriter& record(const std::vector<std::string>& tokens);
    // "$" + fields joined by "~" + "$"; fields may be empty and hold blanks.
    ReplyWriter& tildeSection(const std::vector<std::string>& fields);
    // "$" + the number: the client reads the digits after the last "$".
    ReplyWriter& number(long long value);

    const std::string& text() const { return text_; }

private:
    std::string guarded(std::string_view value) const;
    void appendTokens(const std::vector<std::string>& tokens);

    std::vector<std::string_view> watched_;
    std::string text_;
};

// The reply that every refused or unknown request gets; it holds no marker but "no".
inline constexpr std::string_view RefusedReply = "no";

}  // namespace torlin::server
