#pragma once

#include "presentation/resources/resource_library.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace torlin::app {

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

    // Windows-1251 bytes: the name padded with blanks to 20, the password to 5.
    std::string name() const;
    std::string password() const;

    QLineEdit* nameField() const { return name_; }
    QLineEdit* passwordField() const { return password_; }
    QLineEdit* againField() const { return again_; }
    QString errorText() const;

private:
    void check();

    LoginMode mode_;
    std::string encodedPassword_;
    int languageIndex_;
    QLineEdit* name_;
    QLineEdit* password_;
    QLineEdit* again_;
    QLabel* error_;
};

}  // namespace torlin::app
