// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/accessible.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include "shell/field_edit.h"
#include "shell/geometry.h"
#include "shell/panel_view.h"
#include "shell/pictures.h"

namespace zentory::shell {
namespace {

// The size is passed explicitly, so the view need not end in a NUL.
QString qstr(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The index of a field among its panel's fields, or -1.
int field_index(const PanelView& view, const QWidget* widget) {
    const auto& fields = view.fields();
    // Widgets are compared by address; a widget that is not among the view's fields gives −1.
    const auto it = std::find(fields.begin(), fields.end(), widget);
    return it == fields.end() ? -1 : static_cast<int>(it - fields.begin());
}

// A painted caption or picture of a panel: no widget of its own, so its
// interface reads everything from the panel's description and widget.
class PaintedAccessible : public QAccessibleInterface {
public:
    // The view is held through a QPointer, so it reads as null once the view is destroyed, and
    // each method then returns an empty answer.
    PaintedAccessible(PanelView* view, ReadingItem item) : m_view(view), m_item(item) {}

    // The interface is valid only while the view exists.
    bool isValid() const override { return !m_view.isNull(); }
    // No QObject backs a painted item; indexOfChild relies on this null to tell painted children
    // from fields.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    // The parent is the panel's own interface, the PanelAccessible that the factory makes for it.
    QAccessibleInterface* parent() const override {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    // A painted item is a leaf: it has no children, and its text cannot be set.
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

    // Captions read as static text; pictures and the background read as graphics.
    QAccessible::Role role() const override {
        return m_item.kind == ReadingItem::Kind::Caption ? QAccessible::StaticText
                                                         : QAccessible::Graphic;
    }
    // The item is marked invisible when the view is gone or not visible; no other state flag is
    // set.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!m_view || !m_view->isVisible()) s.invisible = true;
        return s;
    }
    QRect rect() const override {
        if (!m_view) return {};
        // on_form has already placed the box in view coordinates, so only its top-left corner
        // needs mapping to the screen.
        return {m_view->mapToGlobal(m_item.box.topLeft()), m_item.box.size()};
    }

    QString text(QAccessible::Text t) const override {
        if (!m_view) return {};
        const panels::Panel& panel = m_view->panel();
        // A caption gives only its name, in its spoken form; a picture or the background gives a
        // name and a description taken from its asset.
        switch (m_item.kind) {
        case ReadingItem::Kind::Caption:
            if (t == QAccessible::Name)
                return qstr(
                    panels::spoken_caption(panel.labels[static_cast<std::size_t>(m_item.index)]));
            return {};
        case ReadingItem::Kind::Picture:
        // The background item's index is 0 and is not used; its asset comes from the panel itself.
        case ReadingItem::Kind::Background: {
            const panels::Asset asset =
                m_item.kind == ReadingItem::Kind::Background
                    ? panel.background
                    : panel.pictures[static_cast<std::size_t>(m_item.index)].asset;
            if (t == QAccessible::Name) return picture_name(asset);
            if (t == QAccessible::Description) return picture_description(asset);
            return {};
        }
        // Field items never reach this point, because PanelAccessible hands out the edit's own
        // interface for them.
        case ReadingItem::Kind::Field: break;
        }
        return {};
    }

    // A caption is the label of the fields it names.
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> out;
        // Only a caption labels anything, and only when the Labelled relation is asked for.
        if (!m_view || m_item.kind != ReadingItem::Kind::Caption ||
            !(match & QAccessible::Labelled))
            return out;
        const auto& panel = m_view->panel();
        const panels::Label* caption = &panel.labels[static_cast<std::size_t>(m_item.index)];
        const auto fields = panel.fields;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // Each field whose label resolves to this very caption object is labelled by it;
            // captions are compared by address.
            if (panels::find_label(panel.labels, fields[i].label) != caption) continue;
            // A field whose interface cannot be obtained is skipped.
            if (QAccessibleInterface* field =
                    QAccessible::queryAccessibleInterface(m_view->fields()[i]))
                out.append({field, QAccessible::Labelled});
        }
        return out;
    }

private:
    QPointer<PanelView> m_view;
    ReadingItem m_item;
};

// The panel's things in reading order, each where it stands on the form: a
// mirrored form is read from the right, which is the same order.
std::vector<ReadingItem> on_form(const PanelView* view) {
    // The boxes are first laid out in form coordinates, then the view's place moves each one to
    // its position on the form as shown.
    std::vector<ReadingItem> items = reading_order(view->panel());
    for (ReadingItem& item : items) item.box = view->place(item.box);
    return items;
}

// A panel: named by its title, described by its instructions, its children
// its captions, fields and pictures in reading order.
class PanelAccessible : public QAccessibleWidget {
public:
    // The items are fixed when the interface is made; m_ids has one slot per item.
    explicit PanelAccessible(PanelView* view)
        : QAccessibleWidget(view, QAccessible::Pane),
          m_items(on_form(view)),
          m_ids(m_items.size(), 0) {}
    ~PanelAccessible() override {
        // Only painted children that this panel registered are deleted; field interfaces are never
        // registered here.
        for (QAccessible::Id id : m_ids)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }

    // The widget is the PanelView passed to the constructor.
    PanelView* view() const { return static_cast<PanelView*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return qstr(panels::panel_title(view()->panel()));
        if (t == QAccessible::Description) return qstr(panels::panel_instructions(view()->panel()));
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return static_cast<int>(m_items.size()); }

    // A field gives its edit's interface. A caption, picture or background is registered on its
    // first request and its id is kept, so repeated calls return the same interface.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        const ReadingItem& item = m_items[static_cast<std::size_t>(index)];
        if (item.kind == ReadingItem::Kind::Field)
            return QAccessible::queryAccessibleInterface(
                view()->fields()[static_cast<std::size_t>(item.index)]);
        QAccessible::Id& id = m_ids[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new PaintedAccessible(view(), item));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        // A field has a widget behind it. A painted child has none, so qobject_cast gives null and
        // the id search below runs instead.
        if (const auto* edit = qobject_cast<const QWidget*>(child->object())) {
            const int field = field_index(*view(), edit);
            // The field's index in the panel is translated to its place among the reading-order
            // items.
            for (std::size_t i = 0; i < m_items.size(); ++i)
                if (m_items[i].kind == ReadingItem::Kind::Field && m_items[i].index == field)
                    return static_cast<int>(i);
            return -1;
        }
        for (std::size_t i = 0; i < m_ids.size(); ++i)
            if (m_ids[i] != 0 && QAccessible::accessibleInterface(m_ids[i]) == child)
                return static_cast<int>(i);
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // Item boxes are in view coordinates, so the screen point is mapped back first.
        const QPoint local = view()->mapFromGlobal(QPoint(x, y));
        // Fields first: they are what the pointer acts on.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t i = 0; i < m_items.size(); ++i) {
                const bool field = m_items[i].kind == ReadingItem::Kind::Field;
                if (field == (pass == 0) && m_items[i].box.contains(local))
                    return child(static_cast<int>(i));
            }
        }
        return nullptr;
    }

    // The interface of the caption that is labels[label], or null.
    QAccessibleInterface* caption(int label) const {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].kind == ReadingItem::Kind::Caption && m_items[i].index == label)
                return child(static_cast<int>(i));
        return nullptr;
    }

private:
    std::vector<ReadingItem> m_items;
    mutable std::vector<QAccessible::Id> m_ids;  // 0 until a painted child is asked for
};

// A field: Qt's line edit interface is private to Qt, so this one gives the
// same text access through QLineEdit's public functions, and adds the
// relation to the caption that labels the field.
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(FieldEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    FieldEdit* edit() const { return static_cast<FieldEdit*>(widget()); }

    // This object is handed out as the text and editable text interfaces; other interface types go
    // to the widget's handling.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        // The value is the text as shown in the edit.
        if (t == QAccessible::Value) return edit()->displayText();
        // The step that wrote the field, worked out when a reader asks.
        if (t == QAccessible::Description) return edit()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        // Only the value is written to the edit; other texts go to the widget's handling.
        if (t == QAccessible::Value)
            edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The field is always editable and its read-only flag follows the edit, so a locked field
        // reads as editable and read-only at once.
        s.editable = true;
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        // The widget's own relations come first; the caption is appended only for a Label query.
        auto out = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Label)) return out;
        // Only an edit placed directly on a PanelView is related to a caption.
        auto* view = qobject_cast<PanelView*>(edit()->parentWidget());
        if (!view) return out;
        const int field = field_index(*view, edit());
        if (field < 0) return out;
        const auto& labels = view->panel().labels;
        const panels::Label* found =
            panels::find_label(labels, view->panel().fields[static_cast<std::size_t>(field)].label);
        // find_label returns a pointer into labels, so its distance from labels.data() is the
        // caption's index; the result is −1 when the field names no caption.
        const int label = found ? static_cast<int>(found - labels.data()) : -1;
        // The panel's interface must be the PanelAccessible the factory made; any other type
        // leaves the caption out.
        auto* panel = dynamic_cast<PanelAccessible*>(QAccessible::queryAccessibleInterface(view));
        if (label >= 0 && panel)
            if (QAccessibleInterface* caption = panel->caption(label))
                out.append({caption, QAccessible::Label});
        return out;
    }

    // Text interface.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A line edit has at most one selection, index 0; with no selection, both ends stay 0.
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = *start + static_cast<int>(edit()->selectedText().size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // Adding a selection replaces the one selection there can be.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        // QLineEdit takes a start and a length, hence end − start.
        if (index == 0) edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        // A reversed range gives empty text; mid itself clips a range that runs past the end.
        if (start > end) return {};
        return edit()->displayText().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(edit()->displayText().size()); }
    QRect characterRect(int offset) const override {
        const QString shown = edit()->displayText();
        // Offsets outside the shown text give an empty rectangle.
        if (offset < 0 || offset >= shown.size()) return {};
        // The cursor's place, moved by the width of the text between it and
        // the offset.
        const QFontMetrics metrics(edit()->font());
        const int cursor = edit()->cursorPosition();
        // Only the cursor's place is known, so x starts there and moves by the width between: with
        // the cursor at 5 and offset 2, x is the cursor's centre less the width of characters 2 to
        // 4.
        const int x = edit()->cursor_rect().center().x() +
                      metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(cursor));
        // The rectangle is one character wide and one font line high, and is then moved into
        // screen coordinates.
        const QRect r(x, edit()->cursor_rect().top(), metrics.horizontalAdvance(shown.at(offset)),
                      metrics.height());
        return {edit()->mapToGlobal(r.topLeft()), r.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        // The point arrives in screen coordinates.
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        // Moving the cursor to the end and then to the start makes the edit scroll to show each in
        // turn, leaving the cursor at the start.
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }
    // An offset of -2 stands for the cursor.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        // −2 is replaced by the cursor's position before the base boundary search runs.
        return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset,
                                                          boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset,
                                                         boundary, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset,
                                                      boundary, start, end);
    }

    // Editable text interface: a locked field takes no text from here either.
    void deleteText(int start, int end) override {
        // Each edit rebuilds the whole text and sets it again; a read-only field ignores the
        // request.
        if (!edit()->isReadOnly()) edit()->setText(edit()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override {
        if (!edit()->isReadOnly()) edit()->setText(edit()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString& text) override {
        if (!edit()->isReadOnly())
            edit()->setText(edit()->text().replace(start, end - start, text));
    }
};

QAccessibleInterface* factory(const QString& class_name, QObject* object) {
    // A class is matched by its exact name and then checked by qobject_cast; any other class gets
    // null, so Qt uses another interface for it.
    if (class_name == QLatin1String(PanelView::staticMetaObject.className()))
        if (auto* view = qobject_cast<PanelView*>(object)) return new PanelAccessible(view);
    if (class_name == QLatin1String(FieldEdit::staticMetaObject.className()))
        if (auto* edit = qobject_cast<FieldEdit*>(object)) return new FieldAccessible(edit);
    return nullptr;
}

bool same_line(const QRect& a, const QRect& b) {
    // Two boxes share a line when each one's vertical middle lies within the other. Tops 10 and 15
    // with heights 20 and 10 both have middle 20, inside both. A box from 0 to 100 and one from 40
    // to 50 do not share a line, since 50 lies outside 40 to 49.
    const auto middle = [](const QRect& r) { return r.top() + r.height() / 2; };
    const auto within = [](int y, const QRect& r) {
        return y >= r.top() && y < r.top() + r.height();
    };
    return within(middle(a), b) && within(middle(b), a);
}

}  // namespace

void install_accessibility() {
    // The static's initializer runs only on the first call, so the factory is installed once
    // however often this function is called.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

std::vector<ReadingItem> reading_order(const panels::Panel& panel) {
    std::vector<ReadingItem> items;
    using Kind = ReadingItem::Kind;
    // The background is an item only when it is not the plain texture; it covers the whole form.
    if (panel.background != panels::Asset::Texture)
        items.push_back({Kind::Background, 0, QRect(0, 0, px(panel.width), px(panel.height))});
    for (std::size_t i = 0; i < panel.labels.size(); ++i)
        items.push_back({Kind::Caption, static_cast<int>(i), px(panel.labels[i].box)});
    for (std::size_t i = 0; i < panel.fields.size(); ++i)
        items.push_back({Kind::Field, static_cast<int>(i), px(panel.fields[i].box)});
    for (std::size_t i = 0; i < panel.pictures.size(); ++i)
        items.push_back({Kind::Picture, static_cast<int>(i), px(panel.pictures[i].box)});
    // Items are sorted by top only; the sort is stable, so items with the same top keep the order
    // captions, fields, pictures.
    std::stable_sort(items.begin(), items.end(), [](const ReadingItem& a, const ReadingItem& b) {
        return a.box.top() < b.box.top();
    });

    // The topmost item not yet placed starts a line; everything on its line
    // follows it from left to right.
    std::vector<ReadingItem> ordered;
    std::vector<bool> placed(items.size(), false);
    // Each pass takes the topmost unplaced item and gathers every later unplaced item on its line;
    // each item is judged against that first item only, not chained.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (placed[i]) continue;
        const std::size_t line_start = ordered.size();
        for (std::size_t j = i; j < items.size(); ++j) {
            // Items already taken by an earlier line are skipped, so each item appears once.
            if (placed[j] || !same_line(items[i].box, items[j].box)) continue;
            placed[j] = true;
            ordered.push_back(items[j]);
        }
        // Only the new line is sorted, left to right; the sort is stable, so items with equal
        // lefts keep their top order.
        std::stable_sort(
            ordered.begin() + static_cast<std::ptrdiff_t>(line_start), ordered.end(),
            [](const ReadingItem& a, const ReadingItem& b) { return a.box.left() < b.box.left(); });
    }
    return ordered;
}

}  // namespace zentory::shell
