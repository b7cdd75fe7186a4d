#pragma once

#include "settings/words.h"

#include <array>
#include <string>

namespace torlin::extras::support {

// One line of the support window: the service's label and the account to pay to.
struct PaymentAccount {
    words::Word label;
    std::string account;
};

// The four payment lines, deciphered, in the window's order.
std::array<PaymentAccount, 4> paymentAccounts();

// The about window's e-mail address, deciphered.
std::string contactEmail();

}  // namespace torlin::extras::support
