#include "app/login_window.h"

#include "app/windows1251.h"
#include "presentation/cards_button/button.h"
#include "records/club_password.h"
#include "records/player_record.h"
#include "settings/words.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace torlin::app {

namespace {

using torlin::words::Word;

constexpr int NameLimit = static_cast<int>(records::NameLength);
constexpr int PasswordLimit = static_cast<int>(records::PasswordLength);

QLineEdit* passwordEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(PasswordLimit);
    edit->setEchoMode(QLineEdit::Password);
    // The masking character of the club's windows.
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 35"));
    return edit;
}

std::string padded(std::string_view text, std::size_t width) {
    std::string result(std::max(text.size(), width), ' ');
    std::copy(text.begin(), text.end(), result.begin());
    return result;
}

}  // namespace

LoginWindow::LoginWindow(QWidget* parent, LoginMode mode, const std::string& name, std::string encodedPassword,
                         int languageIndex, const presentation::ResourceLibrary& ownResources,
                         const std::function<void()>& salute)
    : QDialog(parent),
      mode_(mode),
      encodedPassword_(std::move(encodedPassword)),
      languageIndex_(languageIndex),
      name_(new QLineEdit(this)),
      password_(passwordEdit(this)),
      again_(passwordEdit(this)),
      error_(new QLabel(this)) {
    const auto word = [&](Word row) { return fromUtf8(words::text(row, languageIndex)); };
    setWindowTitle(word(Word::Welcome));
    name_->setMaxLength(NameLimit);
    QString shown = fromWindows1251(name).left(NameLimit);
    if (mode != LoginMode::ClubPlayer && (shown.trimmed().isEmpty() || name.size() > records::NameLength)) {
        shown = word(Word::MrX);
    }
    name_->setText(mode == LoginMode::ClubPlayer ? shown : shown.trimmed());
    name_->setEnabled(mode != LoginMode::ClubPlayer);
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
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    for (QLineEdit* edit : {name_, password_, again_}) connect(edit, &QLineEdit::returnPressed, this, &LoginWindow::check);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(error_);
    layout->addLayout(buttons);
    (mode == LoginMode::ClubPlayer ? password_ : name_)->setFocus();
}

std::string LoginWindow::name() const { return padded(toWindows1251(name_->text()), records::NameLength); }

std::string LoginWindow::password() const {
    return padded(toWindows1251(password_->text()), records::PasswordLength);
}

QString LoginWindow::errorText() const { return error_->text(); }

void LoginWindow::check() {
    const auto word = [&](Word row) { return fromUtf8(words::text(row, languageIndex_)); };
    if (name_->text().trimmed().isEmpty()) {
        error_->setText(word(Word::IncorrectName));
        name_->setFocus();
        return;
    }
    if (mode_ != LoginMode::ClubPlayer && password_->text() != again_->text()) {
        error_->setText(word(Word::PasswordsDoNotMatch));
        password_->setFocus();
        return;
    }
    if (mode_ == LoginMode::ClubPlayer && !records::passwordMatches(toWindows1251(password_->text()), encodedPassword_)) {
        error_->setText(word(Word::IncorrectPassword));
        password_->setFocus();
        return;
    }
    accept();
}

}  // namespace torlin::app
