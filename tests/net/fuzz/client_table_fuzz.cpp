// ClientTable::receive on a real engine, with the own seat's moves in between; the input is a
// setup byte and records (fuzz_support.h, table_fixture.h).
#include "table_fixture.h"

using namespace torlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::ClientSession session(data[0]);
    fuzz::RecordReader reader(fuzz::bytesOf(data + 1, size - 1));
    for (fuzz::Record record; reader.next(record);) {
        if (record.isRead) {
            session.receive(record.bytes);
        } else {
            session.act(record.kind, record.count);
        }
        session.checkInvariants();
        session.client->sent.clear();
    }
    return 0;
}
