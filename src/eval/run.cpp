// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval/working.h"

namespace zentory::eval {

// Delegates to the field store's own test, which can answer without copying the text; a field of
// blanks counts as filled.
bool Run::filled(int field) const { return fields_.filled(field); }

bool Run::guard(std::initializer_list<int> needs, std::initializer_list<int> targets) {
    bool held = true;
    // Stops at the first empty field of `needs`; later ones are not checked.
    for (const int f : needs)
        if (empty(f)) {
            held = false;
            break;
        }
    // The recorder hears every guard, whether it held or not, together with the fields that would
    // have been written.
    if (recorder_ != nullptr) recorder_->guard(needs, targets, held);
    return held;
}

Value Run::num(int field) const {
    const std::string text = fields_.text(field);
    const auto value = parse_number(text, fmt_);
    const Value v = value ? Value(*value) : Value::failed();
    if (recorder_ == nullptr) return v;
    // For a failed parse the 0.0 is discarded, because traced() stores NaN when ok is false; the
    // term still records the field's text.
    return Value::traced(v.ok() ? v.get() : 0.0, v.ok(), recorder_->read(field, text, v, false));
}

Value Run::single(int field) const {
    const std::string text = fields_.text(field);
    const auto value = parse_single(text, fmt_);
    const Value v = value ? Value(*value) : Value::failed();
    if (recorder_ == nullptr) return v;
    // The final true tells the recorder that this read was rounded to single precision.
    return Value::traced(v.ok() ? v.get() : 0.0, v.ok(), recorder_->read(field, text, v, true));
}

namespace {

// What the working records of a statement that wrote nothing; `limit` names
// the largest magnitude the text form can show.
void record_not_written(Recorder& recorder, int field, Value v, double limit) {
    const Term* t = recorder.term_of(v);
    // A value that is ok but unwritten can only be one the text form refused, such as an infinity
    // or one beyond single precision for the 7-digit form.
    std::string why = !v.ok() ? t->failure
                              : "the result " + recorder.show(v.get()) +
                                    " is too large to show in a field (the limit is about ±" +
                                    recorder.show(limit) + ")";
    recorder.not_written(field, v, std::move(why));
}

// One statement writing a text form of v.
template <class Form>
bool put(FieldAccess& fields, const NumberFormat& fmt, Recorder* recorder, int field, Value v,
         Form form, double limit) {
    if (v.ok()) {
        if (const std::optional<std::string> text = form(v.get(), fmt)) {
            if (recorder == nullptr) {
                fields.set_text(field, *text);
            } else {
                // The old text is read only when recording, so the working can show both the old
                // and the new text.
                const std::string before = fields.text(field);
                fields.set_text(field, *text);
                recorder->written(field, v, before, *text);
            }
            return true;
        }
    }
    if (recorder != nullptr) record_not_written(*recorder, field, v, limit);
    return false;
}

}  // namespace

bool Run::put7(int field, Value v) {
    // The shown limit is about the largest single-precision magnitude, which is where format7
    // starts returning empty.
    return put(fields_, fmt_, recorder_, field, v, format7, 3.4e38);
}

bool Run::put15(int field, Value v) {
    return put(fields_, fmt_, recorder_, field, v, format15, 1.79e308);
}

Value Run::note(std::string_view name, Value v) {
    return recorder_ == nullptr ? v : recorder_->noted(name, v);
}

Value Run::constant(std::string_view name, double v) const {
    if (recorder_ == nullptr) return v;
    // The term's kind follows the sign: -1.5 is recorded as a Negation, and 2.0 as an Atom.
    return Value::traced(v, true,
                         recorder_->leaf(std::string(name), recorder_->show(v),
                                         v < 0 ? Term::Negation : Term::Atom));
}

}  // namespace zentory::eval
