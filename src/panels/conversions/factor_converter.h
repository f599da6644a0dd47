// SPDX-License-Identifier: GPL-3.0-or-later
// The converter of the length, weight, area and volume panels as data: each
// field's factor, the pairs whose expression is written out
// instead of following the factor rule, and the order in which each source
// writes its targets. One function runs any of these tables, so none of the
// 426 source-and-target pairs has code of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "eval/field_eval.h"

namespace zentory::panels {

// The expression of one source-and-target pair: x × multiplier, then divided
// by the divisor when there is one, in that order.
struct Ratio {
    double multiplier = 1.0;
    std::optional<double> divisor;

    friend constexpr bool operator==(const Ratio&, const Ratio&) = default;
};

// A pair whose expression does not follow the factor rule.
struct RatioCell {
    int source = 0;
    int target = 0;
    Ratio ratio;
};

// One converter panel. Field numbers are Tab-order indices into the panel's
// fields.
struct FactorTable {
    // Each field's worth of one base unit (the unit whose factor is 1).
    std::span<const double> factors;
    // One row per source field, n = factors.size() numbers each: the source,
    // then the other n - 1 fields in the order the source writes them.
    std::span<const int> write_orders;
    // The pairs written out instead of derived from the factors.
    std::span<const RatioCell> exceptions;

    // The targets of a source in write order; empty when the table has no row
    // for it.
    std::span<const int> targets(int source) const;
    // The listed cell of the pair, or the factor rule: (x × f(T)) / f(S), and
    // x × f(T) alone when f(S) is 1.
    Ratio ratio(int source, int target) const;
};

// Enter in fields[source]: one step per target in write order, each guarded by
// the source's text, parsing the source afresh and writing the 7-digit form (a
// failed statement leaves its target alone). An empty source writes nothing.
void convert(const FactorTable& table, eval::Run& run, int source);

// The tables of the four panels.
extern const FactorTable length_conversion;  // Picture2
extern const FactorTable weight_conversion;  // Picture1
extern const FactorTable area_conversion;    // Picture3
extern const FactorTable volume_conversion;  // Picture4

}  // namespace zentory::panels
