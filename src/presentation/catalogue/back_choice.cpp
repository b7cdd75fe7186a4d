/*
 * Picks the back shown during a deal from the style's back count, the one-back option and the
 * weekday.
 */
#include "presentation/catalogue/back_choice.h"

#include "presentation/catalogue/styles.h"

namespace torlin::presentation {

int chooseBackForDeal(QDate today, int backStyle, bool alwaysOneBack, engine::RandomSource& random) {
    const int backs = backPictureCount(backStyle);
    // Styles with more than seven backs always draw one at random, ignoring alwaysOneBack.
    if (backs > 7) return random.uniform(1, backs);
    if (alwaysOneBack) return 7;
    // Qt numbers the days Monday 1 through Sunday 7.
    return today.dayOfWeek();
}

}  // namespace torlin::presentation
