// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/replay.h"

namespace zentory::panels {

EnterReplay::EnterReplay(const Panel& panel, int field, eval::NumberFormat fmt,
                         std::vector<std::string> before)
    : panel_(&panel), field_(field), format_(std::move(fmt)), before_(std::move(before)) {}

const eval::EnterWorking& EnterReplay::working() const {
    // The working is recorded lazily; record fills both working_ and after_, so whichever of
    // working() or after() is called first pays for both.
    if (!working_) record();
    return *working_;
}

const PanelTexts& EnterReplay::after() const {
    if (!after_) record();
    return *after_;
}

void EnterReplay::record() const {
    PanelTexts& texts = after_.emplace(*panel_);
    // Only indices both lists have are copied: extra texts are ignored, and fields beyond before_
    // stay empty.
    for (std::size_t i = 0; i < before_.size() && i < panel_->fields.size(); ++i)
        texts.set_text(static_cast<int>(i), before_[i]);
    working_ = enter_explained(*panel_, texts, format_, field_);
}

}  // namespace zentory::panels
