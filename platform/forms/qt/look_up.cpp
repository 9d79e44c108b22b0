/*
 * Turns a name into a widget, a menu entry or a painted part, and then into a reading or a point
 * to press. `lookUp` searches the windows from the top and returns the first match as a Found.
 * `readingOf` and `gripOf` both test its painted part before its entry and its widget. A Found
 * holds plain pointers, so it is good for as long as the widget and the entry live.
 */
#include "platform/forms/qt/look_up.h"

#include "platform/forms/qt/focus.h"
#include "platform/forms/qt/windows.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QRadioButton>

namespace qpx::forms {

namespace {

/// From a check box's or option button's left edge to the middle of its mark, in pixels.
constexpr int markMiddle = 7;

/// The control whose own widget this is.
Control* ownerOf(const QWidget& widget)
{
    // `controlOf` also answers for a control's inner widgets. The comparison rules those out, so a
    // list's viewport does not pass for the list.
    Control* const control = controlOf(&widget);
    return control && &widgetOf(*control) == &widget ? control : nullptr;
}

/// Access-key marks may be left out, and so may a menu entry's shortcut.
bool sameCaption(const QString& caption, QString wanted)
{
    // "&Open\tCtrl+O" is cut at the tab and stripped to "Open", which matches "Open" and "&Open".
    // Unlike object names, captions must agree in case.
    return caption.section('\t', 0, 0).remove('&') == wanted.remove('&');
}

std::optional<Found> byName(QWidget& widget, const QString& name)
{
    if (widget.objectName().compare(name, Qt::CaseInsensitive) == 0)
        return Found{&widget};
    return std::nullopt;
}

std::optional<Found> byPart(QWidget& widget, const QString& name)
{
    if (Control* control = ownerOf(widget)) {
        if (auto part = control->findPart(name.toStdString()))
            return Found{.widget = &widget, .part = std::move(part)};
    }
    return std::nullopt;
}

std::optional<Found> byCaption(QWidget& widget, const QString& name)
{
    if (const auto* button = qobject_cast<QAbstractButton*>(&widget); button && sameCaption(button->text(), name))
        return Found{&widget};
    if (qobject_cast<QMenu*>(&widget) || qobject_cast<QMenuBar*>(&widget)) {
        // The first entry with the caption wins, even a hidden one; it is up to the caller to
        // check that.
        for (QAction* entry : widget.actions()) {
            if (sameCaption(entry->text(), name))
                return Found{&widget, entry};
        }
    }
    return std::nullopt;
}

/// What can be seen goes before what cannot.
std::optional<Found> lookIn(const QWidget& window, const QString& name)
{
    const auto widgets = window.findChildren<QWidget*>();
    // Visibility outranks the kind of match, which outranks the order of widgets: a visible button
    // with the caption "Save" is found before a hidden widget of that name. The window itself is
    // not among its children, so its own name finds nothing.
    for (const bool visible : {true, false}) {
        for (const auto match : {byName, byCaption, byPart}) {
            for (QWidget* widget : widgets) {
                if (auto found = widget->isVisible() == visible ? match(*widget, name) : std::nullopt)
                    return found;
            }
        }
    }
    return std::nullopt;
}

void addRows(const QAbstractItemModel& model, const QModelIndex& parent, std::vector<std::vector<std::string>>& rows)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        auto& texts = rows.emplace_back();
        for (int column = 0; column < model.columnCount(parent); ++column)
            texts.push_back(model.index(row, column, parent).data().toString().toStdString());
        // Children hang on the first column and are listed right after their parent. `texts` must
        // not be used after this call, since growing `rows` can move its elements.
        if (const QModelIndex first = model.index(row, 0, parent); model.hasChildren(first))
            addRows(model, first, rows);
    }
}

void readRows(const QAbstractItemModel& model, Reading& reading)
{
    std::vector<std::vector<std::string>> rows;
    addRows(model, {}, rows);
    reading.items.emplace();
    // Items are copied from the first column before the rows are moved away. Rows of "a", "1" and
    // "b", "2" give the items "a" and "b", and with two columns the cells as well.
    for (const auto& row : rows)
        reading.items->push_back(row.empty() ? std::string() : row.front());
    if (model.columnCount() > 1)
        reading.cells = std::move(rows);
}

QString textOf(const QWidget& widget)
{
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget); view && view->selectionModel())
        return view->selectionModel()->selectedIndexes().value(0).data().toString();
    // Each kind of widget has one of these.
    for (const char* property : {"currentText", "plainText", "value", "text", "title"}) {
        // A property that the widget lacks comes back invalid, so the first one it has decides.
        // The order matters for a spin box: with the value 5 and the suffix " cm" it reads "5",
        // because "value" comes before "text".
        if (const QVariant text = widget.property(property); text.isValid())
            return text.toString();
    }
    return {};
}

Reading readEntry(const QAction& entry)
{
    return {.text = entry.text().toStdString(),
            .visible = entry.isVisible(),
            .enabled = entry.isEnabled(),
            .checked = entry.isCheckable() ? std::optional(entry.isChecked()) : std::nullopt};
}

Reading readWidget(const QWidget& widget)
{
    Reading reading{textOf(widget).toStdString(), widget.isVisible(), widget.isEnabled(), holdsFocus(widget)};
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget); button && button->isCheckable())
        reading.checked = button->isChecked();
    else if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        readRows(*combo->model(), reading);
    else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget); view && view->model())
        readRows(*view->model(), reading);

    // Comes last, so the control can add to or replace what its widget gave.
    if (const Control* control = ownerOf(widget))
        control->completeReading(reading);
    return reading;
}

} // namespace

Found lookUp(const std::string& name)
{
    for (const QWidget* window : windowsFromTop()) {
        // An empty name is not looked for, as it would match any widget without an object name.
        if (auto found = name.empty() ? std::nullopt : lookIn(*window, toQString(name)))
            return *std::move(found);
    }
    throw Error(ErrorCode::ObjectRequired, "There is nothing named \"" + name + "\" on the screen");
}

Reading readingOf(const Found& found)
{
    if (found.part)
        return found.part->reading;
    return found.entry ? readEntry(*found.entry) : readWidget(*found.widget);
}

QPoint gripOf(const Found& found)
{
    if (found.part)
        return toPixels(found.part->grip);
    if (const auto* menu = qobject_cast<QMenu*>(found.widget); menu && found.entry)
        return menu->actionGeometry(found.entry).center();
    if (const auto* bar = qobject_cast<QMenuBar*>(found.widget); bar && found.entry)
        return bar->actionGeometry(found.entry).center();
    // A check box may be much wider than its caption, and a press on the empty part does nothing.
    // One that is 20 pixels high is pressed at 7, 10.
    if (qobject_cast<QCheckBox*>(found.widget) || qobject_cast<QRadioButton*>(found.widget))
        return {markMiddle, found.widget->height() / 2};
    return found.widget->rect().center();
}

} // namespace qpx::forms
