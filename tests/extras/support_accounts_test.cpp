/*
 * Checks that paymentAccounts returns four labelled accounts in a fixed order, and that
 * contactEmail returns the same text as the fourth account.
 */
#include "extras/support/support_accounts.h"

#include <gtest/gtest.h>

namespace torlin::extras::support {
namespace {

using words::Word;

// The project's own placeholders, deciphered byte for byte.
TEST(SupportAccounts, TheFourAccountsAndTheAddressDecipherExactly) {
    const std::array<PaymentAccount, 4> accounts = paymentAccounts();
    const PaymentAccount expected[] = {{Word::PayYooMoney, "4100 1100 0000 0000"},
                                       {Word::PaySberbank, "2202 2000 0000 0000"},
                                       {Word::PayTinkoff, "2200 7000 0000 0000"},
                                       {Word::PayPalDirect, "support@torlin.example"}};
    // Label and account are compared separately, so a failure names which one differs, and
    // SCOPED_TRACE gives its position.
    for (std::size_t line = 0; line < accounts.size(); ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(accounts[line].label, expected[line].label);
        EXPECT_EQ(accounts[line].account, expected[line].account);
    }
    EXPECT_EQ(contactEmail(), "support@torlin.example");
}

}  // namespace
}  // namespace torlin::extras::support
