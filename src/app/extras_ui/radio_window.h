#pragma once

#include "app/extras_ui/radio_service.h"
#include "app/records_ui/records_ui_context.h"
#include "app/records_ui/window_design.h"

#include <QDialog>
#include <QLabel>
#include <functional>
#include <string>

class QComboBox;
class QListWidget;

namespace torlin::app {

// A picture that acts on a left click.
class ClickablePicture final : public QLabel {
public:
    ClickablePicture(QWidget* parent, std::function<void()> clicked) : QLabel(parent), clicked_(std::move(clicked)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void()> clicked_;
};

// The radio window (caption "Qim Internet-Radio"): a country, a station of it, on/off, the
// volume and the station's logo in its frame.
class RadioWindow final : public QDialog {
public:
    RadioWindow(QWidget* parent, const RecordsUiContext& context, RadioService& radio);

    QComboBox* countryList() const { return countries_; }
    QListWidget* stationList() const { return stations_; }
    ClickablePicture* onOffPicture() const { return onOff_; }
    QAbstractButton* louderButton() const { return louder_; }
    QAbstractButton* softerButton() const { return softer_; }
    // The names of the pictures shown now.
    const std::string& onOffShown() const { return onOffShown_; }
    const std::string& volumeShown() const { return volumeShown_; }
    const std::string& logoShown() const { return logoShown_; }

private:
    void fillStations();
    void chooseStation(int row);
    void drawOnOff();
    void drawVolume();
    void drawLogo();
    QImage picture(const std::string& name) const;

    RadioService& radio_;
    QComboBox* countries_ = nullptr;
    QListWidget* stations_ = nullptr;
    ClickablePicture* onOff_ = nullptr;
    QLabel* volume_ = nullptr;
    QLabel* logo_ = nullptr;
    QAbstractButton* louder_ = nullptr;
    QAbstractButton* softer_ = nullptr;
    std::string onOffShown_;
    std::string volumeShown_;
    std::string logoShown_;
    bool filling_ = false;
};

}  // namespace torlin::app
