// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/panel.h"

#include <vector>

namespace zentory::panels {

int Panel::field_index(std::string_view field_name) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == field_name) return static_cast<int>(i);
    return -1;
}

namespace {

// The Greek letters the panels show in the Symbol face, by their Latin key,
// named in the language in use.
std::string_view greek_name(char c) {
    switch (c) {
    // TRANSLATORS: the Greek letter α by its name, as a screen reader reads
    // it and as the working names the angle it stands for.
    case 'a': return i18n::tr("alpha");
    // TRANSLATORS: the Greek letter β by its name (see "alpha").
    case 'b': return i18n::tr("beta");
    // TRANSLATORS: the Greek letter γ by its name (see "alpha").
    case 'g': return i18n::tr("gamma");
    // TRANSLATORS: the Greek letter θ by its name (see "alpha").
    case 'q': return i18n::tr("theta");
    default: return {};
    }
}

bool is_symbol(const Label& label) { return label.has_font && label.font.face == Face::Symbol; }

// Whether a text ends a sentence, in any of the scripts of the catalogs.
bool ends_sentence(std::string_view text) {
    for (const std::string_view end : {".", ":", "-", "?", "!", "。", "？", "！", "؟", "।"})
        if (text.ends_with(end)) return true;
    return false;
}

}  // namespace

std::string_view caption_text(const Label& label) {
    if (is_symbol(label)) return label.caption;
    return label.context.empty() ? i18n::tr(label.caption)
                                 : i18n::trc(label.context, label.caption);
}

std::string_view accessible_name(const Panel& panel, const Field& field) {
    if (!field.quantity.empty()) return i18n::tr(field.quantity);
    const Label* label = find_label(panel.labels, field.label);
    if (label == nullptr) return field.name;
    std::string_view name = caption_text(*label);
    const auto trimmed = [](char c) { return c == ' ' || c == '='; };
    while (!name.empty() && trimmed(name.front())) name.remove_prefix(1);
    while (!name.empty() && trimmed(name.back())) name.remove_suffix(1);
    if (is_symbol(*label) && name.size() == 1 && !greek_name(name[0]).empty())
        return greek_name(name[0]);
    return name;
}

std::string_view spoken_name(const Panel& panel, const Field& field) {
    return field.spoken.empty() ? accessible_name(panel, field) : i18n::tr(field.spoken);
}

std::string spoken_caption(const Label& label) {
    std::string out;
    bool blank = false;
    for (char c : caption_text(label)) {
        if (c == ' ') {
            blank = !out.empty();
            continue;
        }
        if (blank) out.push_back(' ');
        blank = false;
        const std::string_view greek = is_symbol(label) ? greek_name(c) : std::string_view();
        if (greek.empty())
            out.push_back(c);
        else
            out += greek;
    }
    return out;
}

std::string panel_title(const Panel& panel) {
    std::vector<std::string> titles;
    for (const Label& label : panel.labels)
        if (label.rgb == kTitleGreen) titles.push_back(spoken_caption(label));
    if (!titles.empty()) return i18n::and_list(titles);
    return without_access_key(i18n::tr(panel.menu_caption));
}

std::string without_access_key(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "&&" stands for one "&".
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out.push_back(caption[i]);
    }
    return out;
}

std::string panel_instructions(const Panel& panel) {
    std::size_t first = panel.labels.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < panel.labels.size(); ++i) {
        if (panel.labels[i].rgb != kInstructionYellow) continue;
        if (first == panel.labels.size()) first = i;
        last = i;
    }
    // Each caption is a sentence of its own (an equation has no full stop).
    std::string text;
    for (std::size_t i = first; i <= last && i < panel.labels.size(); ++i) {
        if (!text.empty()) text += ends_sentence(text) ? " " : ". ";
        text += spoken_caption(panel.labels[i]);
    }
    return text;
}

void key_press(const Panel& panel, eval::FieldAccess& fields, const eval::NumberFormat& fmt,
               int field, int key_code) {
    if (key_code != eval::kEnterKey || panel.enter == nullptr) return;
    if (field < 0 || static_cast<std::size_t>(field) >= panel.fields.size()) return;
    eval::Run run(fields, fmt);
    panel.enter(run, field);
}

}  // namespace zentory::panels

namespace zentory::panels {

eval::EnterWorking enter_explained(const Panel& panel, eval::FieldAccess& fields,
                                   const eval::NumberFormat& fmt, int field) {
    if (panel.enter == nullptr || field < 0 ||
        static_cast<std::size_t>(field) >= panel.fields.size())
        return {};
    std::vector<std::string> names;
    names.reserve(panel.fields.size());
    for (const Field& f : panel.fields) names.emplace_back(accessible_name(panel, f));
    eval::Recorder recorder(std::move(names), fmt);
    eval::Run run(fields, fmt, &recorder);
    panel.enter(run, field);
    return recorder.finish(field, fields);
}

}  // namespace zentory::panels
