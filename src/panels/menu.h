// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar as data: every menu and submenu with its control name and
// caption, parents before children, in display order. A panel names the menu
// that holds its item and its place there (Panel::menu, Panel::menu_order);
// the front-ends' own commands (Reset, Exit, ...) are listed below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "i18n/messages.h"

namespace zentory::panels {

enum class MenuId : std::uint8_t {
    Bar,  // the menu bar itself: the parent of the top-level menus
    File,
    Subjects,
    Conversions,
    Geometry,
    Algebra,
    Arithmetic,
    Physics,
    Tools,
    Help,
};

struct Menu {
    MenuId id = MenuId::Bar;
    std::string_view name;     // the control name, "mnucon"
    std::string_view caption;  // with its access key and any trailing blanks
    MenuId parent = MenuId::Bar;
};

inline constexpr Menu kMenus[] = {
    // TRANSLATORS: a menu of the menu bar; "&" marks its access letter, which
    // must differ from the other menus' of the bar (File, Subjects, Tools, Help).
    {MenuId::File, "mnfi", N_("&File"), MenuId::Bar},
    // TRANSLATORS: the menu of the school subjects, whose items open the
    // calculators; "&" marks its access letter.
    {MenuId::Subjects, "mnumat", N_("&Subjects"), MenuId::Bar},
    // TRANSLATORS: a submenu of Subjects; "&" marks its access letter, which
    // must differ from the other submenus'. The blanks at its end are part of
    // the English caption: keep some, or none.
    {MenuId::Conversions, "mnucon", N_("&Conversions       "), MenuId::Subjects},
    // TRANSLATORS: a submenu of Subjects; "&" marks its access letter.
    {MenuId::Geometry, "mnugeo", N_("&Geometry"), MenuId::Subjects},
    // TRANSLATORS: a submenu of Subjects; "&" marks its access letter.
    {MenuId::Algebra, "mnualg", N_("Algeb&ra"), MenuId::Subjects},
    // TRANSLATORS: a submenu of Subjects, arithmetic (the English caption's
    // spelling is the program's own); "&" marks its access letter.
    {MenuId::Arithmetic, "mnuarith", N_("&Arithmatics"), MenuId::Subjects},
    // TRANSLATORS: a submenu of Subjects; "&" marks its access letter.
    {MenuId::Physics, "mnuphy", N_("&Physics"), MenuId::Subjects},
    // TRANSLATORS: a menu of the menu bar; "&" marks its access letter.
    {MenuId::Tools, "mnutool", N_("&Tools"), MenuId::Bar},
    // TRANSLATORS: a menu of the menu bar; "&" marks its access letter.
    {MenuId::Help, "mnuhe", N_("&Help"), MenuId::Bar},
};

// Each menu has one row, and a parent's row comes before its children's.
constexpr bool menus_well_formed() {
    for (std::size_t i = 0; i < std::size(kMenus); ++i) {
        if (kMenus[i].id == MenuId::Bar) return false;
        for (std::size_t j = 0; j < std::size(kMenus); ++j)
            if (j != i && kMenus[j].id == kMenus[i].id) return false;
        if (kMenus[i].parent == MenuId::Bar) continue;
        bool parent_first = false;
        for (std::size_t j = 0; j < i; ++j) parent_first |= kMenus[j].id == kMenus[i].parent;
        if (!parent_first) return false;
    }
    return true;
}
static_assert(menus_well_formed());

// The front-ends' own commands, each placed among the panels' items of its
// menu by menu order (registry.h, menu_entries); a front-end leaves out those
// it has no use for.
enum class Command : std::uint8_t { Reset, Exit, Calculator, ShowWorking, HowToUse };

struct CommandItem {
    std::string_view name;     // the control name, "mnure"
    std::string_view caption;  // with its access key
    MenuId menu = MenuId::Bar;
    int menu_order = 0;
    Command command = Command::Reset;
};

inline constexpr CommandItem kCommands[] = {
    // TRANSLATORS: File menu: empties every field of every panel; "&" marks
    // the access letter.
    {"mnure", N_("&Reset"), MenuId::File, 1, Command::Reset},
    // TRANSLATORS: File menu: ends the program; "&" marks the access letter.
    {"mnuex", N_("E&xit"), MenuId::File, 2, Command::Exit},
    // TRANSLATORS: Tools menu: starts the desktop's calculator program; "&"
    // marks the access letter; "..." because it opens a window.
    {"calc", N_("&Calculator..."), MenuId::Tools, 2, Command::Calculator},
    // TRANSLATORS: Tools menu: opens a window that shows, step by step, how
    // the last results were computed ("working" as in "show your working");
    // "&" marks the access letter.
    {"mnuwork", N_("Show &Working"), MenuId::Tools, 3, Command::ShowWorking},
    // TRANSLATORS: Help menu: opens the help document; "&" marks the access
    // letter.
    {"mnuhow", N_("How To &Use..."), MenuId::Help, 1, Command::HowToUse},
};

}  // namespace zentory::panels
