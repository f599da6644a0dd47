// SPDX-License-Identifier: GPL-3.0-or-later
// A panel described as data: its place in the menus, its size and font, its
// fields in Tab order, captions, diagram lines, shapes and pictures, and the
// computation that Enter in one of its fields runs. Positions and sizes are in
// twips (1/1440 inch; 15 twips are one pixel at 96 dots per inch), relative to
// the panel's top-left corner. No widgets here: the window, the command-line
// driver and the tests all build on these tables.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "eval/field_eval.h"
#include "eval/working.h"
#include "i18n/messages.h"
#include "panels/menu.h"

namespace zentory::diagram {
struct Input;
struct Diagram;
}  // namespace zentory::diagram

namespace zentory::panels {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// The typefaces the captions name; the window maps each to an installed face.
enum class Face : std::uint8_t { TimesNewRoman, MsSansSerif, ComicSansMs, Symbol };

struct Font {
    Face face = Face::TimesNewRoman;
    double points = 9.75;
    bool bold = false;
};

inline constexpr Font kWindowFont{Face::TimesNewRoman, 9.75, false};
inline constexpr Font kSansFont{Face::MsSansSerif, 8.25, false};
inline constexpr Font kTitleFont{Face::TimesNewRoman, 9.75, true};
// Greek captions: "a" alpha, "b" beta, "g" gamma, "q" theta.
inline constexpr Font kSymbolFont{Face::Symbol, 12, false};

// Caption colours, as 0xRRGGBB.
inline constexpr std::uint32_t kTitleGreen = 0x80FF80;
inline constexpr std::uint32_t kInstructionYellow = 0xFFFF80;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;

// A caption with a context, inside a Label's initializer:
//   {.control = "z1(145)", .caption = NC_("context", "?"), .box = ...}
// sets both .caption and .context (the context follows the caption in
// Label). xgettext extracts it as a message with that context (keyword
// NC_:1c,2).
#define NC_(context_, text_) text_, .context = context_

// A caption on a transparent background, word-wrapped inside its box.
struct Label {
    std::string_view control;  // "z1(174)"
    std::string_view caption;
    // Where the caption stands, for a caption whose translation depends on
    // it (msgctxt in the catalogs): the same English text can need two
    // translations, such as the "?" ending two differently built questions.
    // Written with NC_ below, so that xgettext sees it.
    std::string_view context;
    Rect box;
    std::uint32_t rgb = kWhite;
    // The panel's font when has_font is false.
    bool has_font = false;
    Font font = {};
};

struct Line {
    std::string_view control;  // "l9(91)"
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool dotted = false;
};

enum class ShapeKind : std::uint8_t { Rectangle, Circle };

// An outline; a circle is the largest one that fits its box, centred in it.
struct Shape {
    std::string_view control;  // "c4(75)"
    ShapeKind kind = ShapeKind::Rectangle;
    Rect box;
};

enum class Asset : std::uint8_t { Texture, Books, PeriodicTable };

// A picture shown at its natural size at the top-left corner of its box.
struct Picture {
    std::string_view control;  // "i8(166)"
    Asset asset = Asset::Books;
    Rect box;
};

struct Field {
    // The control name, "con1Ce": a public contract of zentory-cli, never renamed.
    std::string_view name;
    Rect box;
    bool locked = false;
    // The control name of the caption naming this field ("z1(0)"), or empty.
    // A name rather than an index, so inserting a caption renames nothing;
    // each panel checks at compile time that its names resolve
    // (captions_resolve).
    std::string_view label = {};
    // What the field holds, for fields whose caption does not name it alone
    // ("a1", "result x"); otherwise the name comes from the label.
    std::string_view quantity = {};
    // What a screen reader calls the field, where the quantity, written to be
    // short in formulas, would read as internal letters ("case 1 workers g").
    std::string_view spoken = {};
};

struct Panel {
    std::string_view name;          // "Picture2"
    std::string_view menu_item;     // "lc"
    std::string_view menu_caption;  // "&Length Conversions"
    MenuId menu = MenuId::Bar;      // the menu that holds the item
    int menu_order = 0;             // its place there, counted from 1
    int width = 0;
    int height = 0;
    int left = 120;  // where the start-up layout places it
    int top = 120;
    Font font = kSansFont;
    int window_width = 0;  // the window's outer size while the panel is shown
    int window_height = 0;
    Asset background = Asset::Texture;
    std::span<const Field> fields;  // in Tab order
    std::span<const Label> labels;
    std::span<const Line> lines;
    std::span<const Shape> shapes;
    std::span<const Picture> pictures;
    // Runs when Enter is typed into fields[field]; null for a panel without
    // fields.
    void (*enter)(eval::Run& run, int field) = nullptr;
    // Builds the diagram of the fields as they stand (diagram/diagram.h);
    // null for a panel without one.
    diagram::Diagram (*diagram)(const diagram::Input& in) = nullptr;
    // The form reads left to right in every language: its lines draw a
    // graph on axes (x to the right, y up), which mirrored would run its x
    // axis backwards, or its rows of fields are equations (a1 x + b1 y = a),
    // which mirrored would read against the equations printed above them.
    // Such a form keeps its left-to-right layout in a right-to-left language
    // (panels/mirror.h).
    bool keeps_left_to_right = false;

    int field_index(std::string_view field_name) const;
};

// The caption a field names by control name; null when the field names none
// or the panel has no caption of that name.
constexpr const Label* find_label(std::span<const Label> labels, std::string_view control) {
    if (control.empty()) return nullptr;
    for (const Label& l : labels)
        if (l.control == control) return &l;
    return nullptr;
}

// True when every field's caption name, where given, names exactly one caption.
// Each panel states static_assert(captions_resolve(kFields, kLabels)).
constexpr bool captions_resolve(std::span<const Field> fields, std::span<const Label> labels) {
    for (const Field& f : fields) {
        if (f.label.empty()) continue;
        int matches = 0;
        for (const Label& l : labels) matches += l.control == f.label;
        if (matches != 1) return false;
    }
    return true;
}

// A caption's text as the panel shows it: translated into the language in
// use, but for a letter in the Symbol face, which stands for itself.
std::string_view caption_text(const Label& label);

// A menu caption without the "&" of its access key ("&&" stands for "&").
std::string without_access_key(std::string_view caption);

// A field's name for screen readers, the working and the tests, in the
// language in use: its quantity when given, else its label's caption without
// '=' and blanks, a Greek letter spelled out.
std::string_view accessible_name(const Panel& panel, const Field& field);

// The field's name as a screen reader reads it: its spoken name when given,
// else its accessible name.
std::string_view spoken_name(const Panel& panel, const Field& field);

// A caption as a screen reader reads it: runs of blanks as one, and a letter
// in the Symbol face as its Greek name ("q   =" reads "theta =").
std::string spoken_caption(const Label& label);

// The panel's name for screen readers: its title captions, joined by " and ";
// a panel without a title is named by its menu caption ("Periodic Table").
std::string panel_title(const Panel& panel);

// What the panel tells the student to do: its instruction captions and the
// captions between the first and the last of them (the equations they
// speak of), in the order of the panel's labels, each ending as a sentence.
// Empty when it has none.
std::string panel_instructions(const Panel& panel);

// The key-press event of fields[field]: runs the panel's computation when the
// key is Enter, and does nothing for every other key.
void key_press(const Panel& panel, eval::FieldAccess& fields, const eval::NumberFormat& fmt,
               int field, int key_code);

// Enter in fields[field], as key_press runs it, with its working recorded.
eval::EnterWorking enter_explained(const Panel& panel, eval::FieldAccess& fields,
                                   const eval::NumberFormat& fmt, int field);

}  // namespace zentory::panels
