/*
 * Stores and checks passwords as PBKDF2-SHA256 keys: hashing draws a random salt, derives a
 * 32-byte key and joins scheme, iteration count, base64 salt and base64 key with '$'; verifying
 * splits such a text, rejects any malformed part and derives again with the stored salt and count.
 */
#include "server/password_hash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace torlin::server {

namespace {

constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
// Caps the count read from a stored text, so one verification never runs more rounds than this.
constexpr int MaxIterations = 10'000'000;
constexpr std::string_view Scheme = "pbkdf2-sha256";

QByteArray bytesOf(std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

QByteArray derive(std::string_view password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, bytesOf(password), salt, iterations, KeyBytes);
}

bool equalInConstantTime(const QByteArray& left, const QByteArray& right) {
    if (left.size() != right.size()) return false;
    unsigned char difference = 0;
    for (qsizetype index = 0; index < left.size(); ++index) {
        // Every byte pair is folded into one value with no early return, so the time taken does
        // not depend on where the first difference lies.
        difference |= static_cast<unsigned char>(left[index] ^ right[index]);
    }
    return difference == 0;
}

}  // namespace

std::string hashPassword(std::string_view password, int iterations) {
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    // The 16 salt bytes are filled as four 32-bit words.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltBytes / 4);
    const QByteArray key = derive(password, salt, iterations);
    return std::string(Scheme) + "$" + std::to_string(iterations) + "$" + salt.toBase64().toStdString() + "$" +
           key.toBase64().toStdString();
}

bool verifyPassword(std::string_view password, std::string_view stored) {
    const QList<QByteArray> parts = bytesOf(stored).split('$');
    if (parts.size() != 4 || parts[0] != QByteArray(Scheme.data(), Scheme.size())) return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > MaxIterations) return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2]);
    const QByteArray key = QByteArray::fromBase64(parts[3]);
    if (salt.isEmpty() || key.size() != KeyBytes) return false;
    return equalInConstantTime(derive(password, salt, iterations), key);
}

}  // namespace torlin::server
