/*
 * Builds the modal radio dialog: a country combo, that country's stations, an on/off picture, two
 * volume buttons and the current station's logo in a frame. Each user action goes to RadioService
 * first; the matching draw method then reads radio_.state() again and records the picture name it
 * used, so the onOffShown, volumeShown and logoShown accessors give the names last drawn. filling_
 * marks a list rebuild, so the row changes Qt emits while clearing and refilling are not taken as
 * the user's choice. Pictures are read as PNG by name from the service's own picture set.
 */
#include "app/extras_ui/radio_window.h"

#include "app/records_ui/ok_button.h"
#include "app/windows1251.h"
#include "app/word_text.h"
#include "extras/radio/radio_countries.h"
#include "presentation/catalogue/pictures.h"
#include "presentation/flags/flag_pictures.h"
#include "presentation/flags/flags.h"
#include "presentation/fonts/font_families.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace torlin::app {

namespace {

using words::Word;

// The height in pixels given to each country entry in the combo.
constexpr int CountryItemHeight = 15;
// The logo's offset in pixels from the frame picture's top-left corner.
constexpr int LogoInset = 10;

// Used for the combo's entries and for every station row, which all show their country's flag.
QIcon flagIcon(std::string_view countryCode) {
    return QIcon(QPixmap::fromImage(presentation::countryFlag(countryCode)));
}

}  // namespace

// An empty callback is skipped. The event still goes on to QLabel, so the label's own handling
// runs for every button.
void ClickablePicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && clicked_) clicked_();
    QLabel::mousePressEvent(event);
}

RadioWindow::RadioWindow(QWidget* parent, const RecordsUiContext& context, RadioService& radio)
    : QDialog(parent), radio_(radio) {
    setWindowTitle(wordText(Word::QimInternetRadio, context.language));
    setModal(true);
    // The small font's family, mapped for the language, at 13 px. Because it is set on the dialog,
    // the child widgets that set no font of their own inherit it.
    QFont font2(presentation::fontFamily(QString::fromStdString(context.smallFont), context.language));
    font2.setPixelSize(13);
    setFont(font2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeWindowDesignTitle(*this, context,
                                            {.picture = "Radio",
                                             .ribbonPicture = "GFormRadioL",
                                             .ribbon = "GLenta280x090",
                                             .plateWidth = 300,
                                             .text = wordText(Word::RadioCaption, context.language)}),
                      0, Qt::AlignHCenter);

    auto* body = new QHBoxLayout;
    auto* lists = new QVBoxLayout;
    countries_ = new QComboBox(this);
    countries_->setIconSize(presentation::smallFlagSize);
    // One entry per country, in radioCountries order. A combo index is therefore the same number
    // that RadioService keeps as countryFilter and that radioCountryAt reads back. The name is
    // read with an explicit length because a string_view need not end in a null.
    for (const radio::RadioCountry& country : radio::radioCountries()) {
        countries_->addItem(flagIcon(country.countryCode), QString::fromLatin1(country.name.data(),
                                                                              static_cast<qsizetype>(country.name.size())));
        // count() - 1 is the entry just added; the hint fixes its height.
        countries_->setItemData(countries_->count() - 1, QSize(0, CountryItemHeight), Qt::SizeHintRole);
    }
    lists->addWidget(countries_);
    stations_ = new QListWidget(this);
    stations_->setIconSize(presentation::smallFlagSize);
    stations_->setMinimumSize(230, 190);
    lists->addWidget(stations_);
    body->addLayout(lists);

    auto* controls = new QVBoxLayout;
    // The picture asks the service to toggle, then redraws from the service's new state rather
    // than flipping the picture itself, so it shows what the service reports.
    onOff_ = new ClickablePicture(this, [this] {
        radio_.togglePlaying();
        drawOnOff();
    });
    onOff_->setCursor(Qt::PointingHandCursor);
    controls->addWidget(onOff_, 0, Qt::AlignHCenter);
    auto* volumeRow = new QHBoxLayout;
    auto* softer = new QPushButton(QStringLiteral("-"), this);
    auto* louder = new QPushButton(QStringLiteral("+"), this);
    for (QPushButton* button : {softer, louder}) button->setFixedSize(28, 28);
    softer_ = softer;
    louder_ = louder;
    volume_ = new QLabel(this);
    volumeRow->addWidget(softer_);
    volumeRow->addWidget(volume_);
    volumeRow->addWidget(louder_);
    controls->addLayout(volumeRow);
    logo_ = new QLabel(this);
    controls->addWidget(logo_, 0, Qt::AlignHCenter);
    controls->addStretch(1);
    body->addLayout(controls);
    layout->addLayout(body);
    addOkButton(*this, *layout, context);
    // The dialog takes its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // After the service changes the volume, drawVolume picks the picture for the resulting level.
    connect(softer, &QPushButton::clicked, this, [this] {
        radio_.lowerVolume();
        drawVolume();
    });
    connect(louder, &QPushButton::clicked, this, [this] {
        radio_.raiseVolume();
        drawVolume();
    });

    // The first draws and the restored country come before the connections below. Setting the
    // saved filter therefore neither calls setCountryFilter again nor fills the list twice.
    drawOnOff();
    countries_->setCurrentIndex(radio_.state().countryFilter);
    fillStations();
    drawVolume();
    drawLogo();
    // The filter is stored in the service before the refill, because fillStations reads the
    // country back from the state rather than from the combo.
    connect(countries_, &QComboBox::currentIndexChanged, this, [this](int position) {
        radio_.setCountryFilter(position);
        fillStations();
    });
    // Only user-driven row changes become choices. Those fired by clear() and setCurrentRow inside
    // fillStations arrive while filling_ is true and are dropped.
    connect(stations_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_) chooseStation(row);
    });
}

// Rebuilds the rows from the service's full station list, filtered to the chosen country's code.
// Each row keeps the station's identifier under Qt::UserRole, and chooseStation hands that
// identifier back to the service.
void RadioWindow::fillStations() {
    const radio::RadioCountry& country = radio::radioCountryAt(radio_.state().countryFilter);
    const std::vector<radio::Station> shown = radio::stationsOf(radio_.stations(), country.code);
    filling_ = true;
    stations_->clear();
    for (const radio::Station& station : shown) {
        auto* item = new QListWidgetItem(flagIcon(country.countryCode), fromWindows1251(station.name), stations_);
        item->setData(Qt::UserRole, QString::fromStdString(station.identifier));
    }
    // When selectRemembered returns nothing, no row is made current and no station is chosen.
    const auto selection = radio::selectRemembered(shown, radio_.state().stationName);
    if (selection) stations_->setCurrentRow(static_cast<int>(selection->index));
    filling_ = false;
    // A station no longer in the list gives way to the country's first.
    if (selection && selection->changed) chooseStation(static_cast<int>(selection->index));
    // Read after any replacement at the line above, so the tooltip names the station now in force.
    stations_->setToolTip(fromWindows1251(radio_.state().stationName));
}

// A row with no item, such as -1 when the list has no current row, returns without touching the
// service.
void RadioWindow::chooseStation(int row) {
    const QListWidgetItem* item = stations_->item(row);
    if (item == nullptr) return;
    radio_.chooseStation(item->data(Qt::UserRole).toString().toStdString());
    stations_->setToolTip(fromWindows1251(radio_.state().stationName));
    drawLogo();
}

QImage RadioWindow::picture(const std::string& name) const {
    return presentation::readPngPicture(radio_.pictures(), name);
}

// The name depends only on the service's playing flag.
void RadioWindow::drawOnOff() {
    onOffShown_ = radio_.state().playing ? "RRADIO_MAING" : "RRADIO_MAINR";
    onOff_->setPixmap(QPixmap::fromImage(picture(onOffShown_)));
}

void RadioWindow::drawVolume() {
    volumeShown_ = radio::volumePictureName(radio_.state().volume);
    volume_->setPixmap(QPixmap::fromImage(picture(volumeShown_)));
}

// logoShown_ is recorded even when the frame picture is missing and nothing is drawn.
void RadioWindow::drawLogo() {
    logoShown_ = radio_.state().logo;
    QImage framed = picture("RRADIO_RAMKA");
    if (framed.isNull()) return;
    // The conversion gives the frame an alpha channel for the composition below.
    framed = framed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&framed);
    // DestinationOver puts the logo, placed 10 px in from the corner, beneath the frame's existing
    // pixels. The frame's opaque parts cover it and its transparent parts let the logo show
    // through.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.drawImage(LogoInset, LogoInset, picture(logoShown_));
    painter.end();
    logo_->setPixmap(QPixmap::fromImage(framed));
}

}  // namespace torlin::app
