// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include "eval/field_eval.h"
#include "panels/caption_fit.h"
#include "panels/panel.h"
#include "panels/replay.h"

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
    // Where a caption's text lands, in pixels, as it is drawn: in its box,
    // or widened, shrunk or elided to show whole (panels/caption_fit.h).
    QRect caption_bounds(const panels::Label& label) const;
    // The tooltip of labels[label]: its full text when it is drawn elided,
    // else empty.
    QString caption_tooltip(std::size_t label) const;
    // Whether the form is mirrored for a right-to-left language
    // (panels/mirror.h).
    bool mirrored() const { return m_mirrored; }
    // Where a box of the panel's table stands on the form, in pixels:
    // mirrored in a mirrored form. The second takes a box in pixels.
    QRect place(const panels::Rect& box) const;
    QRect place(const QRect& box) const;
    // The step labels[label] took to show whole.
    panels::FitStep caption_step(std::size_t label) const { return drawn(label).step; }
    // The last Enter on this panel since the start or Reset, kept to be
    // recorded when asked for; null before the first.
    const panels::EnterReplay* last_enter() const;
    // The working of that Enter, recorded now if nobody asked for it before;
    // null before the first Enter.
    const eval::EnterWorking* last_working() const;
    // The step of the last Enter that wrote the field, as its tooltip and
    // accessible description show it; empty for a field it did not write.
    QString step(int field) const;

Q_SIGNALS:
    // An Enter ran, or Reset emptied the panel.
    void working_changed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::string text(int field) const override;
    void set_text(int field, const std::string& text) override;
    bool filled(int field) const override;
    void key_pressed(int field, int key_code);
    const QPixmap& background() const;
    // A line's point x, in twips, as the pixel column it is drawn in.
    int place_point(int x) const;

    // A caption as it is drawn: where, in which font, and which text.
    struct DrawnCaption {
        QRect rect;
        QFont font;
        int flags = 0;
        QString text;
        QString full;  // the whole text when text is elided, else empty
        panels::FitStep step = panels::FitStep::AsLaidOut;
    };
    const DrawnCaption& drawn(std::size_t label) const;
    DrawnCaption fit(std::size_t label) const;

    // Tells a screen reader that the descriptions of the fields the last
    // Enter or the one before wrote have changed.
    void descriptions_changed(const std::vector<bool>& before) const;

    const panels::Panel& m_panel;
    const eval::NumberFormat& m_format;
    const bool m_mirrored;
    std::vector<FieldEdit*> m_fields;
    // The field of the last Enter and the texts it started from; they become
    // an EnterReplay, with the window's number format (fixed for its life),
    // when it is first asked for. QStrings share their text, so keeping them
    // costs an Enter nothing worth measuring.
    int m_entered = -1;
    QStringList m_before;
    mutable std::optional<panels::EnterReplay> m_last;
    // The fields the last Enter wrote, which are those with a step: known
    // without recording anything.
    std::vector<bool> m_written;
    // The captions as drawn, measured on first use.
    mutable std::vector<DrawnCaption> m_drawn;
};

}  // namespace zentory::shell
