// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include <QPixmap>
#include <QWidget>

#include "eval/field_eval.h"
#include "panels/panel.h"

namespace zentory::shell {

class FieldEdit;

// A panel built from its description: the background picture, captions,
// lines, shapes and pictures are painted; each field is a FieldEdit whose
// Enter runs the panel's computation on the texts of the panel's fields.
class PanelView : public QWidget, private eval::FieldAccess {
    Q_OBJECT

public:
    PanelView(const panels::Panel& panel, const eval::NumberFormat& fmt, QWidget* parent);

    const panels::Panel& panel() const { return m_panel; }
    const std::vector<FieldEdit*>& fields() const { return m_fields; }
    FieldEdit* first_field() const { return m_fields.empty() ? nullptr : m_fields.front(); }
    // Empties every field, raising no key event.
    void clear_fields();
    // Where a caption's text lands once wrapped in its box, in pixels.
    QRect caption_bounds(const panels::Label& label) const;
    // The working of the last Enter on this panel since the start or Reset.
    const std::optional<eval::EnterWorking>& last_working() const { return m_working; }

Q_SIGNALS:
    // An Enter ran, or Reset emptied the panel.
    void working_changed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string text(int field) const override;
    void set_text(int field, const std::string& text) override;
    void key_pressed(int field, int key_code);
    const QPixmap& background() const;

    const panels::Panel& m_panel;
    const eval::NumberFormat& m_format;
    std::vector<FieldEdit*> m_fields;
    std::optional<eval::EnterWorking> m_working;
};

}  // namespace zentory::shell
