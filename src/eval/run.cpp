// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_eval.h"

namespace zentory::eval {

bool Run::filled(int field) const { return !fields_.text(field).empty(); }

Value Run::num(int field) const {
    const auto value = parse_number(fields_.text(field), fmt_);
    return value ? Value(*value) : Value::failed();
}

Value Run::single(int field) const {
    const auto value = parse_single(fields_.text(field), fmt_);
    return value ? Value(*value) : Value::failed();
}

bool Run::put7(int field, Value v) {
    if (!v.ok()) return false;
    const auto text = format7(v.get(), fmt_);
    if (!text) return false;
    fields_.set_text(field, *text);
    return true;
}

bool Run::put15(int field, Value v) {
    if (!v.ok()) return false;
    const auto text = format15(v.get(), fmt_);
    if (!text) return false;
    fields_.set_text(field, *text);
    return true;
}

}  // namespace zentory::eval
