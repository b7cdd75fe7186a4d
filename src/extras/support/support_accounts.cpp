#include "extras/support/support_accounts.h"

#include "settings/text_cipher.h"

#include <string_view>

namespace torlin::extras::support {

namespace {

// The accounts sit in the program only enciphered. These are the Torlin project's own
// placeholders, not anybody's real accounts: card numbers of zeros behind the banks' prefixes
// and an address of the reserved ".example" domain.
constexpr std::string_view YooMoneyAccount = "IVgVKKkL6o0AFiuVI3cuzokJjD";
constexpr std::string_view SberbankAccount = "Od/tbtW5JZd8udZ3nwFasvsUBA";
constexpr std::string_view TinkoffAccount = "Od/tZBlU7969o0nTU7xt0RhzhD";
constexpr std::string_view PayPalAccount = "PwarguwkVRlnhnfLhGzcPfZQJqTCuA";
constexpr std::string_view ContactEmail = "PwarguwkVRlnhnfLhGzcPfZQJqTCuA";

std::string deciphered(std::string_view enciphered) {
    return settings::decipher(enciphered, settings::cipherKeys::payment).value();
}

}  // namespace

std::array<PaymentAccount, 4> paymentAccounts() {
    return {{{words::Word::PayYooMoney, deciphered(YooMoneyAccount)},
             {words::Word::PaySberbank, deciphered(SberbankAccount)},
             {words::Word::PayTinkoff, deciphered(TinkoffAccount)},
             {words::Word::PayPalDirect, deciphered(PayPalAccount)}}};
}

std::string contactEmail() { return deciphered(ContactEmail); }

}  // namespace torlin::extras::support
