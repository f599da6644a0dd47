// SPDX-License-Identifier: GPL-3.0-or-later
// Panel sessions: the input sets field texts and presses keys on the fields of
// the calculator panels, through the in-memory field store. After every press:
//  - a key other than Enter changed no field;
//  - every field of the pressed panel holds the text it held before, or a text
//    written by a statement: not empty, free of "inf" and "nan", read back by
//    the number parse, and written the same again by the 7-digit or the
//    15-digit form.
// A press hands the computation its own panel's texts only, so the other
// panels are out of its reach (short of a memory fault, which AddressSanitizer
// reports).
//
// Input layout (every byte value is valid, so mutations stay meaningful):
//   byte 0          the number format: one of fuzz_checks.h's formats()
//                   (value % their count; 0 English, 1 German, 2 French)
//   then steps, each an opcode byte followed by its operands:
//     op % 4 == 0, 1  set a text: panel, field, length, then the text's bytes;
//                     a length byte of 255 is followed by two bytes of a
//                     longer length (big-endian)
//     op % 4 == 2     Enter: panel, field; with the working recorded when the
//                     opcode's bit 2 is set, which must then change no result
//                     and explain every field it changed; when bit 3 is set,
//                     the panel's diagram is built too, and must keep the
//                     rules of tests/diagram/scene_checks.h (or say why it
//                     draws nothing, in one line)
//     op % 4 == 3     another key: panel, field, key code (13 becomes -13)
//   A panel byte picks a calculator panel (value % panel count), a field
//   byte one of its fields (value % field count). fuzz_make_seeds writes
//   inputs in this layout.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "../tests/diagram/scene_checks.h"
#include "diagram/diagram.h"
#include "fuzz_checks.h"
#include "panels/workspace.h"

namespace {

using zentory::fuzz::escaped;
using zentory::panels::Panel;
using zentory::panels::Workspace;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::string_view bytes(std::size_t n) {
        if (n > size_ - at_) n = size_ - at_;
        const std::string_view out(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

std::vector<std::string> snapshot(const zentory::panels::PanelTexts& texts) {
    std::vector<std::string> all(texts.panel().fields.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = texts.text(static_cast<int>(i));
    return all;
}

// A text a statement wrote: it reads back and is a text form of what it reads.
template <typename Where>
void check_written(const std::string& text, const zentory::eval::NumberFormat& fmt,
                   const Where& where) {
    ZENTORY_CHECK(!text.empty(), where());
    ZENTORY_CHECK(!zentory::fuzz::mentions_inf_or_nan(text), where());
    const auto value = zentory::eval::parse_number(text, fmt);
    if (!value) {
        // The one text form that does not read back: the 15-digit form of the
        // doubles at the very top of the range (see top_of_range15).
        const std::string ascii = zentory::fuzz::ascii_digits(text, fmt.zero);
        const std::string_view unsigned_text =
            std::string_view(ascii).substr(ascii.front() == '-' ? 1 : 0);
        ZENTORY_CHECK(unsigned_text == zentory::fuzz::top_of_range15(fmt), where());
        return;
    }
    ZENTORY_CHECK(std::isfinite(*value), where());
    ZENTORY_CHECK(
        zentory::eval::format7(*value, fmt) == text || zentory::eval::format15(*value, fmt) == text,
        where());
}

// The working of an Enter: recording it changed no result, every field that
// changed shows in it with the text written, and an Enter that changed
// nothing says so first.
void check_working(const Panel& panel, const std::vector<std::string>& before,
                   const zentory::panels::PanelTexts& texts, const zentory::eval::EnterWorking& w,
                   const std::vector<std::string>& plain) {
    const std::vector<std::string> after = snapshot(texts);
    ZENTORY_CHECK(after == plain,
                  "recording the working changed a result on " + std::string(panel.name));
    ZENTORY_CHECK(!w.lines.empty(), std::string(panel.name));
    bool changed = false;
    for (std::size_t f = 0; f < after.size(); ++f) {
        if (after[f] == before[f]) continue;
        changed = true;
        const std::string& step = w.steps[f];
        const std::string last = step.substr(step.rfind('\n') + 1);
        ZENTORY_CHECK(!step.empty() && last.ends_with(after[f]),
                      std::string(panel.fields[f].name) + " wrote '" + escaped(after[f]) +
                          "' but its step reads '" + escaped(step) + "'");
    }
    ZENTORY_CHECK(changed || w.lines.front().starts_with("Nothing"), escaped(w.lines.front()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    const auto& formats = zentory::fuzz::formats();
    const auto& fmt = formats[in.byte() % formats.size()];
    const auto panels = zentory::panels::calculator_panels();
    Workspace ws;
    while (!in.empty()) {
        const std::uint8_t op_byte = in.byte();
        const int op = op_byte % 4;
        const std::size_t p = in.byte() % panels.size();
        const Panel& panel = *panels[p];
        const std::string_view field = panel.fields[in.byte() % panel.fields.size()].name;
        if (op <= 1) {
            std::size_t length = in.byte();
            if (length == 255) {
                length = static_cast<std::size_t>(in.byte()) << 8;
                length |= in.byte();
            }
            ws.set_text(field, std::string(in.bytes(length)));
            continue;
        }
        int key = zentory::eval::kEnterKey;
        if (op == 3) {
            key = in.byte();
            if (key == zentory::eval::kEnterKey) key = -key;
        }
        auto& texts = *ws.texts(panel);
        const std::vector<std::string> before = snapshot(texts);
        if (op == 2 && (op_byte & 4) != 0) {
            zentory::panels::PanelTexts plain = texts;
            zentory::panels::key_press(panel, plain, fmt, panel.field_index(field), key);
            const auto w = ws.enter_explained(field, fmt);
            check_working(panel, before, texts, *w, snapshot(plain));
        } else {
            ws.press(field, key, fmt);
        }
        if (op == 2 && (op_byte & 8) != 0) {
            const auto d = zentory::diagram::build(panel, texts, fmt);
            if (d.scene) {
                const std::string problem = zentory::testing::scene_problem(*d.scene);
                ZENTORY_CHECK(problem.empty(), std::string(panel.name) + ": " + problem);
            } else {
                ZENTORY_CHECK(!d.reason.empty() && d.reason.find('\n') == std::string::npos,
                              std::string(panel.name) + ": no picture and no one-line reason");
            }
        }
        for (std::size_t f = 0; f < before.size(); ++f) {
            const std::string after = texts.text(static_cast<int>(f));
            if (after == before[f]) continue;
            const auto where = [&] {
                return "key " + std::to_string(key) + " in " + std::string(field) +
                       " with decimal '" + escaped(fmt.decimal) + "': field " +
                       std::string(panel.fields[f].name) + " went from '" + escaped(before[f]) +
                       "' to '" + escaped(after) + "'";
            };
            ZENTORY_CHECK(key == zentory::eval::kEnterKey, where());
            check_written(after, fmt, where);
        }
    }
    return 0;
}
