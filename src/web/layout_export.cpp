// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/layout_export.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "i18n/messages.h"
#include "panels/caption_fit.h"
#include "panels/registry.h"
#include "web/json_writer.h"

namespace zentory::web {

using panels::Panel;

// The panel area inside the window: the pixel size less two 3-pixel frame borders, and for the
// height also an 18-pixel caption and a 19-pixel menu bar. It is never smaller than the shown
// panel's right and bottom edges. For example, a window of 400 pixels wide gives 394, but a panel
// ending at pixel 420 raises it to 420.
ClientSize client_size(int window_width_twips, int window_height_twips, const Panel& shown) {
    constexpr int kFrame = 3;
    constexpr int kCaption = 18;
    constexpr int kMenuBar = 19;
    const int w = px(window_width_twips) - 2 * kFrame;
    const int h = px(window_height_twips) - 2 * kFrame - kCaption - kMenuBar;
    return {std::max(w, px(shown.left + shown.width)), std::max(h, px(shown.top + shown.height))};
}

// CSS font-family lists, the first choice followed by fallbacks. Times New Roman and Symbol both
// fall through to the serif list.
std::string_view font_stack(panels::Face face) {
    switch (face) {
    case panels::Face::MsSansSerif:
        return "\"MS Sans Serif\", \"Liberation Sans\", Arimo, \"DejaVu Sans\", sans-serif";
    case panels::Face::ComicSansMs:
        return "\"Comic Sans MS\", \"Comic Neue\", \"Liberation Sans\", \"DejaVu Sans\", "
               "cursive";
    // Greek letters are shown as Unicode text in a serif face.
    case panels::Face::TimesNewRoman:
    case panels::Face::Symbol: break;
    }
    return "\"Times New Roman\", \"Liberation Serif\", Tinos, \"DejaVu Serif\", serif";
}

// Points to CSS pixels at 96 per 72, rounded to the nearest: 9 pt gives 12 px, 8.25 pt gives 11.
int font_px(const panels::Font& font) {
    return static_cast<int>(std::lround(font.points * 96.0 / 72.0));
}

// Only for the Symbol face are ASCII letters mapped, by their offset from 'A' or 'a', to Greek
// letters, so "Dq" becomes "Δθ". Digits, punctuation and non-ASCII bytes are copied unchanged, and
// any other face returns the caption as it is.
std::string display_text(std::string_view caption, const panels::Font& font) {
    if (font.face != panels::Face::Symbol) return std::string(caption);
    // The Symbol face's letters, from A to Z and from a to z.
    static constexpr std::array<std::string_view, 26> kUpper = {
        "Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "ϑ", "Κ", "Λ", "Μ",
        "Ν", "Ο", "Π", "Θ", "Ρ", "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
    static constexpr std::array<std::string_view, 26> kLower = {
        "α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι", "ϕ", "κ", "λ", "μ",
        "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
    std::string out;
    for (const char c : caption) {
        if (c >= 'A' && c <= 'Z')
            out += kUpper[static_cast<std::size_t>(c - 'A')];
        else if (c >= 'a' && c <= 'z')
            out += kLower[static_cast<std::size_t>(c - 'a')];
        else
            out.push_back(c);
    }
    return out;
}

namespace {

// Prints the low 24 bits as "#" and six lowercase hex digits, so 0x00ff00 gives "#00ff00". The
// buffer holds the seven characters and the terminator.
std::string css_colour(std::uint32_t rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return buf;
}

// Texture, and any value not listed, gives "texture".
std::string_view asset_name(panels::Asset asset) {
    switch (asset) {
    case panels::Asset::Books: return "books";
    case panels::Asset::PeriodicTable: return "periodic_table";
    case panels::Asset::Texture: break;
    }
    return "texture";
}

// Writes into the object the caller has already opened, with each coordinate passed through px().
void write_box(JsonWriter& w, const panels::Rect& r) {
    w.field("x", px(r.x));
    w.field("y", px(r.y));
    w.field("w", px(r.w));
    w.field("h", px(r.h));
}

void write_font(JsonWriter& w, const panels::Font& font) {
    w.key("font");
    w.begin_object();
    w.field("family", font_stack(font.face));
    w.field("px", font_px(font));
    w.field("bold", font.bold);
    w.end_object();
}

// One object per panel: position, font, client size and background, then arrays of fields, labels,
// lines, shapes and pictures.
void write_panel(JsonWriter& w, const Panel& p) {
    w.begin_object();
    w.field("name", p.name);
    w.field("menuItem", p.menu_item);
    w.field("x", px(p.left));
    w.field("y", px(p.top));
    w.field("w", px(p.width));
    w.field("h", px(p.height));
    write_font(w, p.font);
    const ClientSize client = client_size(p.window_width, p.window_height, p);
    w.key("client");
    w.begin_object();
    w.field("w", client.width);
    w.field("h", client.height);
    w.end_object();
    w.field("background", asset_name(p.background));

    w.key("fields");
    w.begin_array();
    for (const panels::Field& f : p.fields) {
        w.begin_object();
        w.field("name", f.name);
        write_box(w, f.box);
        w.field("locked", f.locked);
        w.field("label", panels::accessible_name(p, f));
        w.end_object();
    }
    w.end_array();

    w.key("labels");
    w.begin_array();
    for (std::size_t i = 0; i < p.labels.size(); ++i) {
        const panels::Label& l = p.labels[i];
        w.begin_object();
        w.field("control", l.control);
        // A label without a font of its own uses the panel's, both for the Greek mapping and for
        // the panel-level font.
        const panels::Font& font = l.has_font ? l.font : p.font;
        const std::string_view caption = panels::caption_text(l);
        w.field("text", display_text(caption, font));
        // A translated caption may outgrow its box; an English one keeps its
        // layout (panels/caption_fit.h). Said only of a translated one.
        if (caption != l.caption) w.field("translated", true);
        write_box(w, l.box);
        w.field("color", css_colour(l.rgb));
        // A label counts as a title only when its colour equals kTitleGreen exactly.
        w.field("title", l.rgb == panels::kTitleGreen);
        if (l.has_font) write_font(w, l.font);
        // Where a translated caption may stand when it outgrows its box
        // (panels/caption_fit.h).
        w.key("room");
        w.begin_object();
        // caption_room and caption_lead take the label's index within the panel, which is why this
        // loop is indexed.
        write_box(w, panels::caption_room(p, i));
        w.end_object();
        // The free width before the box, for a caption that needs more.
        w.field("lead", px(panels::caption_lead(p, i)));
        w.end_object();
    }
    w.end_array();

    w.key("lines");
    w.begin_array();
    for (const panels::Line& l : p.lines) {
        w.begin_object();
        w.field("x1", px(l.x1));
        w.field("y1", px(l.y1));
        w.field("x2", px(l.x2));
        w.field("y2", px(l.y2));
        w.field("dotted", l.dotted);
        w.end_object();
    }
    w.end_array();

    w.key("shapes");
    w.begin_array();
    for (const panels::Shape& s : p.shapes) {
        w.begin_object();
        w.field("kind", s.kind == panels::ShapeKind::Circle ? "circle" : "rectangle");
        write_box(w, s.box);
        w.end_object();
    }
    w.end_array();

    w.key("pictures");
    w.begin_array();
    for (const panels::Picture& pic : p.pictures) {
        w.begin_object();
        w.field("asset", asset_name(pic.asset));
        write_box(w, pic.box);
        w.end_object();
    }
    w.end_array();
    w.end_object();
}

// Commands not listed give an empty name.
std::string_view command_name(panels::Command c) {
    switch (c) {
    case panels::Command::Reset: return "reset";
    case panels::Command::Exit: return "exit";
    case panels::Command::Calculator: return "calculator";
    case panels::Command::ShowWorking: return "working";
    case panels::Command::HowToUse: return "help";
    }
    return {};
}

// An id matching no menu gives an empty name, and write_menu starts from the items whose parent is
// empty.
std::string_view menu_name(panels::MenuId id) {
    for (const panels::Menu& m : panels::kMenus)
        if (m.id == id) return m.name;
    return {};
}

// The menus from the panel data, each menu's submenus first, then its items
// in display order.
std::vector<MenuItem> build_menu() {
    // Every menu is added as a "submenu" item first, then each menu's entries. Panel entries carry
    // no caption of their own, because write_menu looks the caption up from the panel.
    std::vector<MenuItem> out;
    for (const panels::Menu& m : panels::kMenus)
        out.push_back({m.name, m.caption, menu_name(m.parent), "submenu"});
    for (const panels::Menu& m : panels::kMenus) {
        for (const panels::MenuEntry& e : panels::menu_entries(m.id)) {
            if (e.command) {
                out.push_back({e.command->name, e.command->caption, m.name,
                               command_name(e.command->command)});
            } else {
                const bool about = e.panel == &panels::about_panel();
                out.push_back({e.panel->menu_item, {}, m.name, about ? "about" : "panel"});
            }
        }
    }
    return out;
}

}  // namespace

std::span<const MenuItem> menu_items() {
    // Built once, on the first call; the span views this static vector, so it stays valid for the
    // rest of the program.
    static const std::vector<MenuItem> items = build_menu();
    return items;
}

namespace {

// Writes the items whose parent is `parent`, in list order, and recurses for each submenu, so the
// flat list becomes nested arrays. Each level scans the whole list.
void write_menu(JsonWriter& w, std::string_view parent) {
    w.begin_array();
    for (const MenuItem& item : menu_items()) {
        if (item.parent != parent) continue;
        w.begin_object();
        w.field("name", item.name);
        w.field("command", item.command);
        if (item.command == "panel" || item.command == "about") {
            const Panel* panel = panels::find_panel_by_menu_item(item.name);
            // If no panel matches the menu item, the untranslated item name is the caption and
            // "panel" is empty.
            w.field("caption", panel ? i18n::tr(panel->menu_caption) : item.name);
            w.field("panel", panel ? panel->name : "");
        } else {
            w.field("caption", i18n::tr(item.caption));
        }
        if (item.command == "submenu") {
            w.key("items");
            write_menu(w, item.name);
        }
        w.end_object();
    }
    w.end_array();
}

}  // namespace

// Keys come in a fixed order: language and direction, the caption floor, every panel, the About
// panel's name, then the menu tree.
std::string layout_json() {
    JsonWriter w;
    w.begin_object();
    // The language the texts are in ("" for English), and its direction.
    w.field("language", i18n::language());
    w.field("rightToLeft", i18n::right_to_left());
    // The smallest size, in percent, a caption is shrunk to before it is
    // elided (panels/caption_fit.h).
    w.field("captionFloorPercent", panels::kFitFloorPercent);
    w.key("panels");
    w.begin_array();
    for (const Panel* p : panels::all_panels()) write_panel(w, *p);
    w.end_array();
    w.field("about", panels::about_panel().name);
    w.key("menu");
    write_menu(w, "");
    w.end_object();
    // Moves the text out; the writer is not used again.
    return w.take();
}

}  // namespace zentory::web
