#pragma once

#include "app/resource_downloader.h"

#include "presentation/resources/resource_library.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>
#include <string>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace torlin::app {

// An address the network login takes: three dots, not ending with one, each group one to three
// characters long. The groups' values are not checked.
bool isAcceptableAddress(const QString& text);

// Where a network game is played, as the login's network fields chose it.
struct NetworkChoice {
    bool host = true;
    QString address;  // client only
    quint16 port = 0;
};

// What "Ok" does with a network choice: sets up the table; false leaves the window open.
using NetworkConnect = std::function<bool(const NetworkChoice& choice)>;

// What the login window is opened for.
enum class LoginMode { ClubPlayer, NewPlayer, ChangeName };

// The login window of the local club (`LoginWindow`).
class LoginWindow final : public QDialog {
public:
    // For a club player `name` is the record's name and `encodedPassword` the stored one;
    // otherwise `name` is the name to offer.
    // `salute` runs before either button acts.
    LoginWindow(QWidget* parent, LoginMode mode, const std::string& name, std::string encodedPassword,
                int languageIndex, const presentation::ResourceLibrary& ownResources,
                const std::function<void()>& salute);

    // The fields of a network game: the role, the host's address and port (the remembered
    // ones shown), the number of games and the machine's own addresses. The name takes four
    // characters.
    void enableNetwork(const std::string& rememberedAddress, const std::string& rememberedPort, NetworkConnect connectTable);
    // What the address and port fields remember now.
    std::string rememberedAddress() const { return rememberedAddress_.toStdString(); }
    std::string rememberedPort() const { return rememberedPort_.toStdString(); }
    // Shows a line on the window's error line (the network setup's own messages).
    void showError(const QString& text);

    // Windows-1251 bytes: the name padded with blanks to 20, the password to 5.
    std::string name() const;
    std::string password() const;

    QLineEdit* nameField() const { return name_; }
    QLineEdit* passwordField() const { return password_; }
    QLineEdit* againField() const { return again_; }
    QLineEdit* addressField() const { return address_; }
    QLineEdit* portField() const { return port_; }
    QRadioButton* clientRole() const { return client_; }
    QString errorText() const;
    // The own addresses listed by "To receive the IP-addresses", shown boxes only.
    QStringList ownAddresses() const;
    // Lists the machine's addresses at once; the address the internet sees, asked of the web
    // server's "get_ip.php", fills its box when the answer comes.
    void listOwnAddresses();
    // Where the address the internet sees is asked; without one its box stays empty.
    void setWebServer(ResourceDownloader* webServer) { webServer_ = webServer; }
    // "?": how to let the game's port through a firewall and a router.
    void showNetworkHelp();

private:
    void check();
    bool checkNetwork();
    void chooseRole(bool host);
    void addressEdited(const QString& text);
    void portEdited(const QString& text);

    LoginMode mode_;
    std::string encodedPassword_;
    int languageIndex_;
    const presentation::ResourceLibrary& ownResources_;
    std::function<void()> salute_;
    QLineEdit* name_;
    QLineEdit* password_;
    QLineEdit* again_;
    QLabel* error_;
    QLineEdit* address_ = nullptr;
    QLineEdit* port_ = nullptr;
    QLabel* addressLabel_ = nullptr;
    QRadioButton* client_ = nullptr;
    std::vector<QLineEdit*> ownAddresses_;
    ResourceDownloader* webServer_ = nullptr;
    // Each listing asks again; only the answer to the latest one is shown.
    int addressRequest_ = 0;
    QString rememberedAddress_;
    QString rememberedPort_;
    NetworkConnect connectTable_;
};

}  // namespace torlin::app
