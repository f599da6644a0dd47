// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/web_api.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/diagram.h"
#include "i18n/messages.h"
#include "panels/format_change.h"
#include "panels/link.h"
#include "panels/registry.h"
#include "panels/workspace.h"
#include "web/json_writer.h"
#include "web/layout_export.h"

namespace {

using zentory::eval::EnterWorking;
using zentory::eval::NumberFormat;
using zentory::panels::Panel;
using zentory::panels::Workspace;

// The one page's state: a module instance serves one page.
struct State {
    // The field texts of every panel, which the exports read and write by control or panel name;
    // zt_reset empties it.
    Workspace workspace;
    // The format numbers are read and written in; zt_set_format replaces it outright, while
    // zt_change_format first rewrites the fields from the old one.
    NumberFormat format;
    // The working of each panel's last Enter, by index in all_panels().
    std::vector<std::optional<EnterWorking>> workings =
        std::vector<std::optional<EnterWorking>>(zentory::panels::all_panels().size());
    // Whether each panel has had an Enter since the last reset.
    std::vector<bool> entered = std::vector<bool>(zentory::panels::all_panels().size());
    // What each panel's last Enter was given: its texts before the Enter, the
    // number format and the field, so that its working can be written again
    // in another language (zt_use_catalog) with the same steps.
    struct LastEnter {
        // A copy taken before enter_explained rewrites the fields, so that a rerun in another
        // language starts from the same inputs and yields the same steps.
        zentory::panels::PanelTexts texts;
        NumberFormat format;
        // The Tab-order index of the field Enter was pressed in.
        int field;
    };
    // Empty until a panel's first Enter, and emptied again by zt_reset; zt_use_catalog reruns only
    // the panels that hold one.
    std::vector<std::optional<LastEnter>> last_enters =
        std::vector<std::optional<LastEnter>>(zentory::panels::all_panels().size());
    // What the last change of number format could not carry over, by panel.
    std::vector<std::vector<std::string>> format_notes =
        std::vector<std::vector<std::string>>(zentory::panels::all_panels().size());
    // Grows to the largest size asked of zt_input and never shrinks, so its address changes only
    // when a larger buffer is requested.
    std::string input;
    // The last text result; zt_output hands out its data() pointer, which stays valid until
    // put_output replaces it.
    std::string output;
};

// A function-local static, so the single State is built on first use, and its per-panel vectors
// are sized from all_panels() at that moment.
State& state() {
    static State s;
    return s;
}

// A zero length gives an empty view without reading `data`, so callers may pass a null pointer for
// an empty string.
std::string_view view(const char* data, std::uint32_t size) {
    return size == 0 ? std::string_view() : std::string_view(data, size);
}

// The returned length is in bytes of UTF-8, narrowed to the signed 32-bit type the exports return.
std::int32_t put_output(std::string text) {
    state().output = std::move(text);
    return static_cast<std::int32_t>(state().output.size());
}

// A panel's index in all_panels(), or -1.
int panel_index(const Panel* panel) {
    // Matches by pointer identity; a null pointer from a failed find_panel matches nothing and
    // gives -1, which the callers test.
    const auto all = zentory::panels::all_panels();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == panel) return static_cast<int>(i);
    return -1;
}

#if !defined(ZENTORY_WEB_DIAGRAM_MODULE)
// Enter in a field, with its working recorded in place of the panel's last.
void enter(const zentory::panels::FieldRef& ref) {
    State& s = state();
    const auto index = static_cast<std::size_t>(panel_index(ref.panel));
    // The texts are copied before enter_explained runs, because the Enter writes its results into
    // the same texts that zt_use_catalog later needs in their earlier state.
    s.last_enters[index].emplace(*s.workspace.texts(*ref.panel), s.format, ref.index);
    s.workings[index] = zentory::panels::enter_explained(*ref.panel, *s.workspace.texts(*ref.panel),
                                                         s.format, ref.index);
    // A new Enter drops the notes of an earlier format change, so zt_working reports none until
    // the next zt_change_format.
    s.format_notes[index].clear();
    // This flag, not the presence of a working, is what lets zt_diagram draw the panel.
    s.entered[index] = true;
}
#endif

// The order of the fixes matters: with decimal "" and group ".", the decimal first becomes ".",
// then equals the group, so the group is cleared, giving ".", "". A zero code point that
// reads_digits rejects falls back to U'0'.
NumberFormat number_format(const char* decimal, std::uint32_t decimal_size, const char* group,
                           std::uint32_t group_size, std::uint32_t zero) {
    NumberFormat fmt{std::string(view(decimal, decimal_size)), std::string(view(group, group_size)),
                     static_cast<char32_t>(zero)};
    if (fmt.decimal.empty()) fmt.decimal.push_back('.');
    if (fmt.group == fmt.decimal) fmt.group.clear();
    if (!zentory::eval::reads_digits(fmt.zero)) fmt.zero = U'0';
    return fmt;
}

}  // namespace

extern "C" {

// Resizes only when the request is larger, so a same-size or smaller request keeps the earlier
// pointer valid.
char* zt_input(std::uint32_t size) {
    State& s = state();
    if (s.input.size() < size) s.input.resize(size);
    return s.input.data();
}

const char* zt_output() { return state().output.data(); }

// Changes only the text; the panel's working, entered flag and notes stay as they were.
std::int32_t zt_set_text(const char* field, std::uint32_t field_size, const char* text,
                         std::uint32_t text_size) {
    return state().workspace.set_text(view(field, field_size), view(text, text_size)) ? 0 : -1;
}

#if !defined(ZENTORY_WEB_DIAGRAM_MODULE)
// Any key but Enter goes to the workspace with the current format; Enter is resolved to its panel
// and field first, so that enter() can record the working and mark the panel entered.
std::int32_t zt_press(const char* field, std::uint32_t field_size, std::int32_t key_code) {
    State& s = state();
    const std::string_view name = view(field, field_size);
    if (key_code != zentory::eval::kEnterKey)
        return s.workspace.press(name, key_code, s.format) ? 0 : -1;
    const auto ref = zentory::panels::find_field(name);
    if (!ref) return -1;
    enter(*ref);
    return 0;
}

std::int32_t zt_text(const char* field, std::uint32_t field_size) {
    auto text = state().workspace.text(view(field, field_size));
    if (!text) return -1;
    return put_output(std::move(*text));
}

// The array has one string per field of the panel, in the order of p->fields, each escaped as a
// JSON string; a panel with no fields gives "[]".
std::int32_t zt_panel_texts(const char* panel, std::uint32_t panel_size) {
    const auto* p = zentory::panels::find_panel(view(panel, panel_size));
    if (p == nullptr) return -1;
    const auto* texts = state().workspace.texts(*p);
    if (texts == nullptr) return -1;
    std::string out = "[";
    for (std::size_t i = 0; i < p->fields.size(); ++i) {
        if (i > 0) out.push_back(',');
        zentory::web::append_json_string(out, texts->text(static_cast<int>(i)));
    }
    out.push_back(']');
    return put_output(std::move(out));
}

// Before the panel's first Enter, field is -1 and lines and steps are empty, but notes from a
// format change are written all the same.
std::int32_t zt_working(const char* panel, std::uint32_t panel_size) {
    const int index = panel_index(zentory::panels::find_panel(view(panel, panel_size)));
    if (index < 0) return -1;
    const auto& working = state().workings[static_cast<std::size_t>(index)];
    zentory::web::JsonWriter w;
    w.begin_object();
    w.field("field", working ? working->field : -1);
    w.key("lines");
    w.begin_array();
    if (working)
        for (const std::string& line : working->lines) w.value(line);
    w.end_array();
    w.key("steps");
    w.begin_array();
    if (working)
        for (const std::string& step : working->steps) w.value(step);
    w.end_array();
    w.key("notes");
    w.begin_array();
    for (const std::string& note : state().format_notes[static_cast<std::size_t>(index)])
        w.value(note);
    w.end_array();
    w.end_object();
    return put_output(w.take());
}
#endif

#if !defined(ZENTORY_WEB_PAGE_MODULE)
// The diagram is built from the fields as they stand now, not from a saved copy. Width and height
// override the defaults of Options only when both are nonzero.
std::int32_t zt_diagram(const char* panel, std::uint32_t panel_size, std::uint32_t width,
                        std::uint32_t height) {
    const auto* p = zentory::panels::find_panel(view(panel, panel_size));
    const int index = panel_index(p);
    if (index < 0) return -1;
    State& s = state();
    zentory::diagram::Diagram d;
    if (s.entered[static_cast<std::size_t>(index)]) {
        zentory::diagram::Options options;
        if (width > 0 && height > 0) {
            options.width = width;
            options.height = height;
        }
        d = zentory::diagram::build(*p, *s.workspace.texts(*p), s.format, options);
    } else {
        // Passed through tr, so the reason is in the language in use.
        d.reason = zentory::i18n::tr("Nothing to draw yet: press Enter first.");
    }
    zentory::web::JsonWriter w;
    w.begin_object();
    // Both svg and description are empty strings when build produced no scene; reason then says
    // why.
    w.field("svg", d.scene ? zentory::diagram::svg(*d.scene) : std::string());
    w.field("description", d.scene ? d.scene->description : std::string());
    w.field("reason", d.reason);
    // Answers whether the panel has a diagram at all, independent of whether one was drawn this
    // time.
    w.field("draws", zentory::diagram::has_diagram(*p));
    w.end_object();
    return put_output(w.take());
}
#endif

#if !defined(ZENTORY_WEB_DIAGRAM_MODULE)
// Clears the fields and every record of an Enter, but keeps the number format and the language in
// use.
void zt_reset() {
    State& s = state();
    s.workspace.reset();
    for (auto& working : s.workings) working.reset();
    for (auto& last : s.last_enters) last.reset();
    s.entered.assign(s.entered.size(), false);
    for (auto& notes : s.format_notes) notes.clear();
}
#endif

// Rewrites no field and leaves the notes alone; the texts are simply read in the new format from
// now on.
void zt_set_format(const char* decimal, std::uint32_t decimal_size, const char* group,
                   std::uint32_t group_size, std::uint32_t zero) {
    state().format = number_format(decimal, decimal_size, group, group_size, zero);
}

#if !defined(ZENTORY_WEB_DIAGRAM_MODULE)
// Each panel's numbers are carried over from the format still in s.format to the new one, so
// s.format must not be replaced until the loop is done. Every panel's notes are replaced, becoming
// empty where all texts carried over.
void zt_change_format(const char* decimal, std::uint32_t decimal_size, const char* group,
                      std::uint32_t group_size, std::uint32_t zero) {
    State& s = state();
    NumberFormat to = number_format(decimal, decimal_size, group, group_size, zero);
    const auto all = zentory::panels::all_panels();
    for (std::size_t i = 0; i < all.size(); ++i) {
        s.format_notes[i] =
            zentory::panels::carry_numbers_over(*all[i], *s.workspace.texts(*all[i]), s.format, to);
    }
    s.format = std::move(to);
}

// A link that names no panel changes no field and shows the About panel; one that does fills its
// fields, and a nonnegative enter index presses Enter in that field with its working recorded.
std::int32_t zt_open_link(const char* link, std::uint32_t link_size) {
    State& s = state();
    const zentory::panels::Link read = zentory::panels::read_link(view(link, link_size));
    const Panel* panel = read.panel ? read.panel : &zentory::panels::about_panel();
    if (read.panel) {
        zentory::panels::fill_from_link(read, *s.workspace.texts(*panel), s.format);
        if (read.enter >= 0) enter({panel, read.enter});
    }
    zentory::web::JsonWriter w;
    w.begin_object();
    w.field("panel", panel->name);
    w.field("note", zentory::panels::link_note(read));
    w.end_object();
    return put_output(w.take());
}

// The link is written from the panel's current texts, read in the current number format.
std::int32_t zt_link(const char* panel, std::uint32_t panel_size) {
    const auto* p = zentory::panels::find_panel(view(panel, panel_size));
    if (p == nullptr) return -1;
    return put_output(
        zentory::panels::write_link(*p, *state().workspace.texts(*p), state().format));
}
#endif

#if !defined(ZENTORY_WEB_PAGE_MODULE)
std::int32_t zt_layout() { return put_output(zentory::web::layout_json()); }
#endif

#if defined(ZENTORY_WEB_DIAGRAM_MODULE)
// Any nonzero value counts as entered.
std::int32_t zt_set_entered(const char* panel, std::uint32_t panel_size, std::int32_t entered) {
    const int index = panel_index(zentory::panels::find_panel(view(panel, panel_size)));
    if (index < 0) return -1;
    state().entered[static_cast<std::size_t>(index)] = entered != 0;
    return 0;
}
#endif

// An empty language selects English and ignores the bytes; a catalog that fails to load returns -1
// before any working is redone, so the workings stay in the language still in use.
std::int32_t zt_use_catalog(const char* language, std::uint32_t language_size, const char* bytes,
                            std::uint32_t bytes_size) {
    const std::string_view name = view(language, language_size);
    if (name.empty())
        zentory::i18n::use_english();
    else if (!zentory::i18n::use_catalog(name, std::string(view(bytes, bytes_size))))
        return -1;
#if !defined(ZENTORY_WEB_DIAGRAM_MODULE)
    // Each panel's working in the new language: its last Enter run again on a
    // copy of what it was given, which leaves the fields as they are.
    State& s = state();
    const auto all = zentory::panels::all_panels();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Reruns only the panels that have had an Enter, on a copy of the saved texts with the
        // format saved then, so the workspace fields and the current format play no part.
        if (!s.last_enters[i]) continue;
        zentory::panels::PanelTexts texts = s.last_enters[i]->texts;
        s.workings[i] = zentory::panels::enter_explained(*all[i], texts, s.last_enters[i]->format,
                                                         s.last_enters[i]->field);
    }
#endif
    return 0;
}

// An empty context selects the plain translation, tr; any other context goes through trc.
std::int32_t zt_translate(const char* context, std::uint32_t context_size, const char* msgid,
                          std::uint32_t msgid_size) {
    const std::string_view text = view(msgid, msgid_size);
    return put_output(std::string(context_size == 0
                                      ? zentory::i18n::tr(text)
                                      : zentory::i18n::trc(view(context, context_size), text)));
}

}  // extern "C"
