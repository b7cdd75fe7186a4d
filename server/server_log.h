#pragma once

#include <QDateTime>
#include <QString>
#include <cstdio>

namespace torlin::server {

// One line on standard error, with the time: the server's whole log.
inline void logLine(const QString& text) {
    const QByteArray line =
        (QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + text + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
}

}  // namespace torlin::server
