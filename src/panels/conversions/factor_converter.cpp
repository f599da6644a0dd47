// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/conversions/factor_converter.h"

namespace zentory::panels {

std::span<const int> FactorTable::targets(int source) const {
    const std::size_t n = factors.size();
    if (n == 0) return {};
    for (std::size_t row = 0; row + n <= write_orders.size(); row += n)
        if (write_orders[row] == source) return write_orders.subspan(row + 1, n - 1);
    return {};
}

Ratio FactorTable::ratio(int source, int target) const {
    for (const RatioCell& cell : exceptions)
        if (cell.source == source && cell.target == target) return cell.ratio;
    const double to = factors[static_cast<std::size_t>(target)];
    const double from = factors[static_cast<std::size_t>(source)];
    // The base unit's statements multiply only; they do not divide by 1.
    if (from == 1.0) return {to, std::nullopt};
    return {to, from};
}

void convert(const FactorTable& table, eval::Run& run, int source) {
    // Each statement is guarded by the source alone, so a field left empty
    // names the source as the one value it needs.
    for (const int target : table.targets(source)) {
        const Ratio r = table.ratio(source, target);
        run.step7(target, {source}, [&] {
            eval::Value value = run.num(source) * r.multiplier;
            if (r.divisor) value = value / *r.divisor;
            return value;
        });
    }
}

}  // namespace zentory::panels
