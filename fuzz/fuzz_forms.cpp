// SPDX-License-Identifier: GPL-3.0-or-later
// The 7-digit and 15-digit forms on arbitrary doubles and floats. The input's
// bytes are read as doubles, 8 at a time, and the rest as floats, 4 at a time.
// Each form fails exactly where it must (a value that is not finite, or for the
// 7-digit form one beyond the single-precision range), and otherwise writes a
// well-formed text, free of "inf" and "nan", that reads back within one unit of
// its last digit and is written the same again.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_checks.h"

namespace {

using zentory::eval::NumberFormat;

void check_value(double value) {
    for (const NumberFormat& fmt : zentory::fuzz::formats()) {
        const auto where = [&] {
            return "value " + zentory::fuzz::show(value) + ", decimal '" +
                   zentory::fuzz::escaped(fmt.decimal) + "'";
        };
        const auto fifteen = zentory::eval::format15(value, fmt);
        ZENTORY_CHECK(fifteen.has_value() == std::isfinite(value), where());
        if (fifteen) zentory::fuzz::check_form15(*fifteen, value, fmt);

        const float single = static_cast<float>(value);
        const auto seven = zentory::eval::format7(value, fmt);
        ZENTORY_CHECK(seven.has_value() == (std::isfinite(value) && std::isfinite(single)),
                      where());
        if (seven) zentory::fuzz::check_form7(*seven, single, fmt);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    for (; at + sizeof(double) <= size; at += sizeof(double)) {
        double value;
        std::memcpy(&value, data + at, sizeof value);
        check_value(value);
    }
    for (; at + sizeof(float) <= size; at += sizeof(float)) {
        float value;
        std::memcpy(&value, data + at, sizeof value);
        check_value(static_cast<double>(value));
    }
    return 0;
}
