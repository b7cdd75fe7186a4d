#pragma once

#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace torlin::app::test {

// A text that does not fit its control, or a control that lies outside its window.
struct CutOff {
    QString text;
    int needed;
    int available;
};

// Every text of the window's visible controls measured in its font against its control;
// empty when everything fits.
std::vector<CutOff> cutOffTexts(QWidget& window);

std::string describe(const std::vector<CutOff>& cut);

}  // namespace torlin::app::test
