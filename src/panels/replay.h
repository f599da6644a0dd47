// SPDX-License-Identifier: GPL-3.0-or-later
// An Enter kept so that its working can be recorded when someone asks for it
// (a tooltip, a screen reader, the Working window, a diagram of it), not while
// the student waits for the results. It holds what the Enter started from:
// the panel, the field, the number format and every field's text. A panel's
// computation reads nothing else and is deterministic, so running it again on
// a copy of those texts, with a recorder, takes exactly the steps the Enter
// took; later edits, Enters or a Reset of the real fields cannot reach the
// copy.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "eval/working.h"
#include "panels/panel.h"
#include "panels/workspace.h"

namespace zentory::panels {

class EnterReplay {
public:
    // `before` holds every field's text, by Tab-order index, as the Enter in
    // fields[field] found it.
    EnterReplay(const Panel& panel, int field, eval::NumberFormat fmt,
                std::vector<std::string> before);

    const Panel& panel() const { return *panel_; }
    int field() const { return field_; }
    const eval::NumberFormat& format() const { return format_; }
    const std::vector<std::string>& before() const { return before_; }

    // The Enter's working, recorded on a copy of the texts it started from the
    // first time it is asked for, then kept.
    const eval::EnterWorking& working() const;
    // The texts that run left: the same the Enter left in the fields.
    const PanelTexts& after() const;

private:
    void record() const;

    const Panel* panel_;
    int field_;
    eval::NumberFormat format_;
    std::vector<std::string> before_;
    mutable std::optional<eval::EnterWorking> working_;
    mutable std::optional<PanelTexts> after_;
};

}  // namespace zentory::panels
