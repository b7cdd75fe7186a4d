/*
 * Builds the login dialog for a player's name and password. enableNetwork can add a host or client
 * choice, an address, a port and boxes listing this machine's addresses. check() validates in
 * order: a non-empty name, matching passwords for a new player, the stored password for a club
 * player and, when the network is enabled, the address and the port. These go to the connectTable
 * callback, whose answer decides whether the dialog is accepted. name() and password() return the
 * fields in Windows-1251, padded with spaces to the record lengths.
 */
#include "app/login_window.h"

#include "app/windows1251.h"
#include "extras/help/help_pages.h"
#include "presentation/cards_button/button.h"
#include "records/club_password.h"
#include "records/player_record.h"
#include "settings/language.h"
#include "settings/words.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

namespace torlin::app {

namespace {

using torlin::words::Word;

// The record's name length, which caps the name field outside network play.
constexpr int NameLimit = static_cast<int>(records::NameLength);
// A network game's names travel as four characters.
constexpr int NetworkNameLimit = 4;
// Five digits are enough for 65535.
constexpr int PortLimit = 5;
// Up to four interface addresses, then the public box and the loopback box, as listOwnAddresses
// fills them.
constexpr int OwnAddressBoxes = 6;
constexpr int PasswordLimit = static_cast<int>(records::PasswordLength);

// A masked field capped at the record's password length.
QLineEdit* passwordEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(PasswordLimit);
    edit->setEchoMode(QLineEdit::Password);
    // The masking character of the club's windows.
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 35"));
    return edit;
}

// Left-aligns the text in spaces, so padded("Ann", 5) gives "Ann  ". Text longer than width is
// kept whole.
std::string padded(std::string_view text, std::size_t width) {
    std::string result(std::max(text.size(), width), ' ');
    std::copy(text.begin(), text.end(), result.begin());
    return result;
}

// Empty text passes, since all_of over an empty range is true.
bool holdsOnly(const QString& text, const QString& allowed) {
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return allowed.contains(c); });
}

const QString Digits = QStringLiteral("0123456789");

}  // namespace

bool isAcceptableAddress(const QString& text) {
    if (text.count(QLatin1Char('.')) != 3 || text.endsWith(QLatin1Char('.'))) return false;
    const QStringList groups = text.split(QLatin1Char('.'));
    return std::all_of(groups.begin(), groups.end(), [](const QString& group) { return group.size() >= 1 && group.size() <= 3; });
}

LoginWindow::LoginWindow(QWidget* parent, LoginMode mode, const std::string& name, std::string encodedPassword,
                         int languageIndex, const presentation::ResourceLibrary& ownResources,
                         const std::function<void()>& salute)
    : QDialog(parent),
      mode_(mode),
      encodedPassword_(std::move(encodedPassword)),
      languageIndex_(languageIndex),
      ownResources_(ownResources),
      salute_(salute),
      name_(new QLineEdit(this)),
      password_(passwordEdit(this)),
      again_(passwordEdit(this)),
      error_(new QLabel(this)) {
    // The language's text for a row, converted from UTF-8.
    const auto word = [&](Word row) { return fromUtf8(words::text(row, languageIndex)); };
    setWindowTitle(word(Word::Welcome));
    name_->setMaxLength(NameLimit);
    QString shown = fromWindows1251(name).left(NameLimit);
    // Outside club mode, a blank name or one longer than the record's length becomes MrX.
    if (mode != LoginMode::ClubPlayer && (shown.trimmed().isEmpty() || name.size() > records::NameLength)) {
        shown = word(Word::MrX);
    }
    // A club player's name is fixed and shown untrimmed; the other modes trim it for editing.
    name_->setText(mode == LoginMode::ClubPlayer ? shown : shown.trimmed());
    name_->setEnabled(mode != LoginMode::ClubPlayer);
    // A club player has no repeat field, because only the stored password is checked.
    again_->setEnabled(mode != LoginMode::ClubPlayer);
    error_->setStyleSheet(QStringLiteral("color: red"));

    auto* form = new QFormLayout;
    form->addRow(word(Word::EnterYourName), name_);
    form->addRow(word(Word::EnterYourPassword), password_);
    form->addRow(word(Word::PasswordAgain), again_);
    auto* ok = presentation::makeDialogButton(this, ownResources, word(Word::Ok), salute);
    auto* cancel = presentation::makeDialogButton(this, ownResources, word(Word::Cancel), salute);
    connect(ok, &QAbstractButton::clicked, this, &LoginWindow::check);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    auto* buttons = presentation::centredButtonRow({ok, cancel});
    // Enter in any field runs the same check as Ok.
    for (QLineEdit* edit : {name_, password_, again_}) connect(edit, &QLineEdit::returnPressed, this, &LoginWindow::check);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(error_);
    layout->addLayout(buttons);
    (mode == LoginMode::ClubPlayer ? password_ : name_)->setFocus();
}

// The field holds at most NameLimit characters, and padding brings the result up to NameLength.
std::string LoginWindow::name() const { return padded(toWindows1251(name_->text()), records::NameLength); }

std::string LoginWindow::password() const {
    return padded(toWindows1251(password_->text()), records::PasswordLength);
}

QString LoginWindow::errorText() const { return error_->text(); }

// Unlike the setText calls in check(), this also makes the label visible.
void LoginWindow::showError(const QString& text) {
    error_->setText(text);
    error_->show();
}

// Inserts its controls into the constructor's layout just above the error label, so it needs the
// layout the constructor built.
void LoginWindow::enableNetwork(const std::string& rememberedAddress, const std::string& rememberedPort,
                                NetworkConnect connectTable) {
    const auto word = [&](Word row) { return fromUtf8(words::text(row, languageIndex_)); };
    connectTable_ = std::move(connectTable);
    rememberedAddress_ = QString::fromStdString(rememberedAddress);
    rememberedPort_ = QString::fromStdString(rememberedPort);
    // A non-club name longer than four characters becomes MrX.
    if (mode_ != LoginMode::ClubPlayer && name_->text().size() > NetworkNameLimit) name_->setText(word(Word::MrX));
    // setMaxLength also cuts the current text, so a club player's fixed name is shortened to four
    // characters here.
    name_->setMaxLength(NetworkNameLimit);

    auto* roles = new QGroupBox(word(Word::ServerClient), this);
    auto* server = new QRadioButton(word(Word::ServerCreatesGame), roles);
    client_ = new QRadioButton(word(Word::ClientJoinsGame), roles);
    auto* roleLayout = new QVBoxLayout(roles);
    roleLayout->addWidget(server);
    roleLayout->addWidget(client_);
    auto* roleGroup = new QButtonGroup(roles);
    roleGroup->addButton(server);
    roleGroup->addButton(client_);
    address_ = new QLineEdit(this);
    port_ = new QLineEdit(this);
    port_->setMaxLength(PortLimit);
    port_->setText(rememberedPort_);
    // The number of games is fixed at one and cannot be changed.
    auto* games = new QSpinBox(this);
    games->setRange(1, 1);
    games->setEnabled(false);
    auto* form = new QFormLayout;
    addressLabel_ = new QLabel(word(Word::EnterServerIp), this);
    form->addRow(addressLabel_, address_);
    form->addRow(word(Word::EnterServerPort), port_);
    form->addRow(word(Word::NumberGames), games);
    auto* receive = presentation::makeDialogButton(this, ownResources_, word(Word::ReceiveIpAddresses), salute_);
    auto* ownBoxes = new QHBoxLayout;
    for (int box = 0; box < OwnAddressBoxes; ++box) {
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(true);
        edit->hide();
        ownAddresses_.push_back(edit);
        ownBoxes->addWidget(edit);
    }
    connect(receive, &QAbstractButton::clicked, this, &LoginWindow::listOwnAddresses);
    auto* help = presentation::makeDialogButton(this, ownResources_, QStringLiteral("?"), salute_);
    connect(help, &QAbstractButton::clicked, this, &LoginWindow::showNetworkHelp);
    connect(server, &QRadioButton::toggled, this, [this](bool on) {
        if (on) chooseRole(true);
    });
    connect(client_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) chooseRole(false);
    });
    connect(address_, &QLineEdit::textEdited, this, &LoginWindow::addressEdited);
    connect(port_, &QLineEdit::textEdited, this, &LoginWindow::portEdited);
    for (QLineEdit* edit : {address_, port_}) connect(edit, &QLineEdit::returnPressed, this, &LoginWindow::check);

    // The constructor's QVBoxLayout. The rows go in before error_ in the order roles, form,
    // address button row and address boxes, leaving the error and the buttons last.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    const int beforeError = layout->indexOf(error_);
    layout->insertWidget(beforeError, roles);
    layout->insertLayout(beforeError + 1, form);
    auto* receiveRow = new QHBoxLayout;
    receiveRow->addWidget(receive);
    receiveRow->addWidget(help);
    layout->insertLayout(beforeError + 2, receiveRow);
    layout->insertLayout(beforeError + 3, ownBoxes);
    // The window starts in the host role, with the address field disabled and empty.
    server->setChecked(true);
    chooseRole(true);
}

// The host needs no address, so its field is emptied and disabled. The client role brings back the
// last address it accepted.
void LoginWindow::chooseRole(bool host) {
    addressLabel_->setEnabled(!host);
    address_->setEnabled(!host);
    address_->setText(host ? QString() : rememberedAddress_);
}

// textEdited fires only for user edits, so the restoring setText below does not call this again.
void LoginWindow::addressEdited(const QString& text) {
    if (!holdsOnly(text, Digits + QLatin1Char('.'))) {
        address_->setText(rememberedAddress_);
    } else if (!text.isEmpty() && client_->isChecked()) {
        rememberedAddress_ = text;
    }
    error_->clear();
}

// Text with a non-digit brings back the last accepted port.
void LoginWindow::portEdited(const QString& text) {
    if (!holdsOnly(text, Digits)) {
        port_->setText(rememberedPort_);
        return;
    }
    // Empty text passes holdsOnly and is remembered, so the field can be cleared; checkNetwork
    // refuses it later.
    rememberedPort_ = text;
}

// Shows up to four non-loopback IPv4 addresses, followed by an empty public box and the loopback
// box. With two interface addresses, for example, boxes 0 and 1 show them, box 2 is public, box 3
// is loopback, and boxes 4 and 5 are hidden.
void LoginWindow::listOwnAddresses() {
    QStringList addresses;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) addresses << address.toString();
    }
    // The last two boxes hold the address the internet sees and the loop.
    addresses = addresses.mid(0, OwnAddressBoxes - 2);
    // The public box comes right after the interface addresses, and the loopback box after it.
    const int publicBox = static_cast<int>(addresses.size());
    addresses << QString() << QStringLiteral("127.0.0.1");
    for (int box = 0; box < static_cast<int>(ownAddresses_.size()); ++box) {
        QLineEdit* edit = ownAddresses_[static_cast<std::size_t>(box)];
        edit->setVisible(box < addresses.size());
        edit->setText(box < addresses.size() ? addresses[box] : QString());
        edit->setToolTip(QString());
    }
    // The box after the public one is the loopback box.
    ownAddresses_[static_cast<std::size_t>(publicBox + 1)]->setToolTip(fromUtf8(words::text(Word::Loop, languageIndex_)));
    // Without a web server the public box stays empty and has no tooltip.
    if (webServer_ == nullptr) return;
    QLineEdit* publicAddress = ownAddresses_[static_cast<std::size_t>(publicBox)];
    publicAddress->setToolTip(QString::fromStdString(webServer_->serverAddress()));
    // Each click starts a new request number. An answer to an older request, or one that arrives
    // after the window has been deleted, is ignored by the check in the callback.
    const int request = ++addressRequest_;
    const QPointer<LoginWindow> window(this);
    // publicAddress is a child of the window, and it is used only after the QPointer shows that
    // the window still exists.
    webServer_->fetchPage(webServer_->serverAddress() + "get_ip.php", [window, request, publicAddress](std::optional<std::string> text) {
        if (!window || request != window->addressRequest_ || !text) return;
        // Only an address is shown: an error page or anything else leaves the box empty.
        const QString answer = QString::fromLatin1(*text).trimmed();
        // An answer that does not parse as a host address leaves the box as it was.
        if (!QHostAddress(answer).isNull()) publicAddress->setText(answer);
    });
}

// A modal help dialog on the stack; exec() returns when it closes, and the text view and layout go
// with it.
void LoginWindow::showNetworkHelp() {
    QDialog help(this);
    help.setWindowTitle(fromUtf8(words::text(Word::Help, languageIndex_)));
    auto* text = new QTextBrowser(&help);
    text->setHtml(fromUtf8(help::pageHtml(help::Page::Router, languageIndex_)));
    auto* layout = new QVBoxLayout(&help);
    layout->addWidget(text);
    help.resize(520, 360);
    help.exec();
}

// Lists the visible boxes, including the public one while it is still empty.
QStringList LoginWindow::ownAddresses() const {
    QStringList shown;
    for (const QLineEdit* edit : ownAddresses_) {
        if (!edit->isHidden()) shown << edit->text();
    }
    return shown;
}

// Checks the network fields for the chosen role, then hands them to connectTable; a false answer
// keeps the dialog open.
bool LoginWindow::checkNetwork() {
    const auto word = [&](Word row) { return fromUtf8(words::text(row, languageIndex_)); };
    const bool host = !client_->isChecked();
    // The address is checked only in the client role.
    if (!host && !isAcceptableAddress(address_->text())) {
        showError(word(Word::IncorrectIpAddress));
        address_->setFocus();
        return false;
    }
    bool valid = false;
    // An empty or non-numeric port fails toUInt. "8080" passes; "0" and "70000" are refused below.
    const uint port = port_->text().toUInt(&valid);
    // A port the sockets cannot use is refused here too.
    if (!valid || port == 0 || port > 65535) {
        showError(word(Word::IncorrectPort));
        port_->setFocus();
        return false;
    }
    // The port has been range-checked, so the cast to quint16 keeps its value.
    return connectTable_({host, address_->text(), static_cast<quint16>(port)});
}

// The checks run in a fixed order; the first that fails shows its message, focuses its field and
// returns without accepting.
void LoginWindow::check() {
    const auto word = [&](Word row) { return fromUtf8(words::text(row, languageIndex_)); };
    // A name of spaces only counts as empty.
    if (name_->text().trimmed().isEmpty()) {
        error_->setText(word(Word::IncorrectName));
        name_->setFocus();
        return;
    }
    // A new player must type the same password twice.
    if (mode_ != LoginMode::ClubPlayer && password_->text() != again_->text()) {
        error_->setText(word(Word::PasswordsDoNotMatch));
        password_->setFocus();
        return;
    }
    // A club player's typed password is encoded in Windows-1251 and compared with the stored one.
    if (mode_ == LoginMode::ClubPlayer && !records::passwordMatches(toWindows1251(password_->text()), encodedPassword_)) {
        error_->setText(word(Word::IncorrectPassword));
        password_->setFocus();
        return;
    }
    // The network checks run only after enableNetwork has set a connect callback.
    if (connectTable_ && !checkNetwork()) return;
    accept();
}

}  // namespace torlin::app
