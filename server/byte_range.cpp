/*
 * Turns a Range header value into a RangeRequest for a body of `size` bytes. Only "bytes=" with a
 * single range is accepted, in one of three forms: "first-last", "first-", or "-n" for the last n
 * bytes. A malformed header or a list of ranges comes back as Whole. A start at or past the end
 * comes back as Unsatisfiable. A last byte past the end is clipped.
 */
#include "server/byte_range.h"

#include <QByteArray>
#include <optional>

namespace torlin::server {

namespace {

// A run of digits as a number; nothing for an empty run, anything else or an overflow.
std::optional<qint64> digitsOf(QByteArrayView text) {
    // Eighteen digits always fit in a qint64, so longer runs are refused before any arithmetic is
    // done.
    if (text.isEmpty() || text.size() > 18) return std::nullopt;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

RangeRequest byteRangeOf(QByteArrayView header, qint64 size) {
    constexpr QByteArrayView Unit("bytes=");
    const QByteArray value = header.trimmed().toByteArray();
    if (!value.startsWith(Unit.toByteArray())) return {};
    const QByteArray range = value.mid(Unit.size()).trimmed();
    const qsizetype dash = range.indexOf('-');
    if (dash < 0 || range.contains(',')) return {};
    const QByteArrayView from = QByteArrayView(range).first(dash).trimmed();
    const QByteArrayView to = QByteArrayView(range).sliced(dash + 1).trimmed();
    const RangeRequest unsatisfiable{.kind = RangeRequest::Kind::Unsatisfiable};
    if (from.isEmpty()) {  // the last n bytes
        const std::optional<qint64> suffix = digitsOf(to);
        if (!suffix) return {};
        if (*suffix == 0 || size == 0) return unsatisfiable;
        // For example, "bytes=-300" on 1000 bytes gives first 700 and length 300, while "-5000" is
        // clipped to all 1000 bytes from 0.
        const qint64 length = std::min(*suffix, size);
        return {.kind = RangeRequest::Kind::Part, .first = size - length, .length = length};
    }
    const std::optional<qint64> first = digitsOf(from);
    // An open end runs to the last byte. With size 0 this is -1, but the check against size that
    // follows already answers Unsatisfiable.
    const std::optional<qint64> last = to.isEmpty() ? std::optional<qint64>(size - 1) : digitsOf(to);
    if (!first || !last) return {};
    if (*first >= size) return unsatisfiable;
    if (*last < *first) return {};
    // For example, "bytes=100-5000" on 1000 bytes clips last to 999, giving first 100 and length
    // 900.
    return {.kind = RangeRequest::Kind::Part, .first = *first, .length = std::min(*last, size - 1) - *first + 1};
}

}  // namespace torlin::server
