// Fuzzes the decoders of stored values: they must never crash, and what they accept must survive
// being written back and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/clock.h"
#include "model/countdown.h"
#include "model/stored_value.h"

using namespace hexpop::StoredValue;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto n = DecodeInt(text))
        if (DecodeInt(std::to_string(*n)) != n) std::abort();

    if (auto list = DecodeIntList(text)) {
        // Written back (a non-empty list) it reads as the same list, unless it now starts with -1,
        // which the decoder drops by design; compare after the same drop.
        std::string again = EncodeIntList(*list);
        if (!list->empty()) {
            auto back = DecodeIntList(again);
            if (!back) std::abort();
            auto expect = *list;
            for (auto it = expect.begin(); it != expect.end(); ++it)
                if (*it == -1) {
                    expect.erase(it);
                    break;
                }
            if (*back != expect) std::abort();
        }
    }

    if (auto quest = DecodeQuest(text)) {
        auto back = DecodeQuest(EncodeIntList({(*quest)[0], (*quest)[1], (*quest)[2]}));
        if (back != quest) std::abort();
    }

    if (auto flags = DecodeSpinClaimed(text)) {
        auto back = DecodeSpinClaimed(EncodeSpinClaimed({(*flags)[0], (*flags)[1], (*flags)[2]}));
        if (back != flags) std::abort();
    }

    if (auto stamp = DecodeTimeStamp(text)) {
        auto back = DecodeTimeStamp(EncodeTimeStamp(*stamp));
        if (!back || *back != *stamp) std::abort();
        // Whatever a stored stamp holds, the calendar and countdown text stay in range.
        hexpop::LocalTime t = hexpop::CivilTime(*stamp, 14 * 3600);
        if (t.dayOfYear < 1 || t.dayOfYear > 366 || t.hour < 0 || t.hour > 23) std::abort();
        if (hexpop::FormatCountdown(*stamp).size() != 8) std::abort();
    }
    return 0;
}
