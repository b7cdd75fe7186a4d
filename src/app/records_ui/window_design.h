#pragma once

#include "app/records_ui/records_ui_context.h"
#include "presentation/cards_button/button.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <string>
#include <string_view>

namespace torlin::app {

// The look of the auxiliary windows: three grey designs and the purple one.
enum class WindowDesignKind { Pictured, Plate, Ribbon, Purple };

// The setting's design 1..3 and the purple flag; an unknown design reads as the plate.
WindowDesignKind windowDesignKind(int auxiliaryWindowDesign, bool purple);
WindowDesignKind windowDesignKind(const RecordsUiContext& context);

// The options window's client height in a design.
int optionsClientHeight(WindowDesignKind kind);

// What a window's title is made of in each design.
struct WindowTitleParts {
    std::string picture;                      // Pictured: base of the title picture ("Options")
    std::string ribbonPicture;                // Ribbon: base of the picture on the ribbon ("GFormOpt")
    std::string ribbon = "GLenta280x090";     // Ribbon: the ribbon itself
    int plateWidth = 300;                     // Plate: "GCap" + width
    QString text;                             // Plate and Purple: the upper-case title
    std::string decoration = "GIcon48Opt";    // Purple: the picture gliding across the band
    int decorationIntervalMs = 100;           // Purple: how often the decoration moves a step
};

// The title area of an auxiliary window, drawn from "QimCGraph1.dll"; a picture the library
// lacks leaves its place empty. The purple title moves its decoration a step at the parts' interval.
class WindowDesignTitle final : public QWidget {
public:
    WindowDesignTitle(QWidget* parent, WindowDesignKind kind, const presentation::ResourceLibrary* design,
                      QString smallFont);

    // Draws the title again, for a language and its texts.
    void setTitle(const WindowTitleParts& parts, int language);
    void setKind(WindowDesignKind kind);
    WindowDesignKind kind() const { return kind_; }
    // The title as drawn now, null when nothing of it could be loaded.
    const QImage& picture() const { return picture_; }
    int decorationStep() const { return decorationStep_; }
    // The purple decoration's pace from now on.
    void setDecorationInterval(int ms);
    int decorationIntervalMs() const { return parts_.decorationIntervalMs; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();
    QImage plate() const;
    QImage ribbon() const;
    QImage purpleBand() const;

    WindowDesignKind kind_;
    const presentation::ResourceLibrary* design_;
    QString smallFont_;
    WindowTitleParts parts_;
    int language_ = 0;
    QImage picture_;
    QImage band_;
    QImage decoration_;
    QTimer decorationTimer_;
    int decorationStep_ = 0;
};

// The window's colours: the system face colour in the grey designs, black with light texts
// in the purple one.
void applyWindowDesignColours(QWidget& window, WindowDesignKind kind);

// A dialog button in the design: dark red with a white caption turning yellow under the mouse
// in the grey designs, card-textured in the purple one.
void applyWindowDesignButton(presentation::CardsButton& button, WindowDesignKind kind, bool newButtons);

// A modal auxiliary window with its caption, written in font 2 of the settings at 14 pixels.
void setUpAuxiliaryWindow(QDialog& window, const RecordsUiContext& context, const QString& caption);

// Colours `window` for `context`'s design and makes its title, for the caller to place at the
// top of its layout.
WindowDesignTitle* makeWindowDesignTitle(QWidget& window, const RecordsUiContext& context,
                                         const WindowTitleParts& parts);

}  // namespace torlin::app
