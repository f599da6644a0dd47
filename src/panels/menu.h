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
    {MenuId::File, "mnfi", "&File", MenuId::Bar},
    {MenuId::Subjects, "mnumat", "&Subjects", MenuId::Bar},
    {MenuId::Conversions, "mnucon", "&Conversions       ", MenuId::Subjects},
    {MenuId::Geometry, "mnugeo", "&Geometry", MenuId::Subjects},
    {MenuId::Algebra, "mnualg", "Algeb&ra", MenuId::Subjects},
    {MenuId::Arithmetic, "mnuarith", "&Arithmatics", MenuId::Subjects},
    {MenuId::Physics, "mnuphy", "&Physics", MenuId::Subjects},
    {MenuId::Tools, "mnutool", "&Tools", MenuId::Bar},
    {MenuId::Help, "mnuhe", "&Help", MenuId::Bar},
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
    {"mnure", "&Reset", MenuId::File, 1, Command::Reset},
    {"mnuex", "E&xit", MenuId::File, 2, Command::Exit},
    {"calc", "&Calculator...", MenuId::Tools, 2, Command::Calculator},
    {"mnuwork", "Show &Working", MenuId::Tools, 3, Command::ShowWorking},
    {"mnuhow", "How To &Use...", MenuId::Help, 1, Command::HowToUse},
};

}  // namespace zentory::panels
