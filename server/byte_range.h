#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace torlin::server {

// What a request's Range header asks of a file of `size` bytes. Media players ask for the part
// of a track they still need; anything but one plain byte range is answered with the whole file.
struct RangeRequest {
    enum class Kind { Whole, Part, Unsatisfiable };
    Kind kind = Kind::Whole;
    qint64 first = 0;
    qint64 length = 0;
};

RangeRequest byteRangeOf(QByteArrayView header, qint64 size);

}  // namespace torlin::server
