// HostTable::receive on a real engine, with the host's own moves in between; the input is a
// setup byte and records (fuzz_support.h, table_fixture.h).
#include "table_fixture.h"

using namespace torlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::HostSession session(data[0]);
    fuzz::RecordReader reader(fuzz::bytesOf(data + 1, size - 1));
    for (fuzz::Record record; reader.next(record);) {
        if (record.isRead) {
            session.receive(record.bytes);
        } else {
            session.act(record.kind, record.count);
        }
        session.checkInvariants();
        // The real client has heard its part; nobody reads what the fuzzer's connections got.
        session.network.host.sent.clear();
    }
    return 0;
}
