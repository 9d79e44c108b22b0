#include "platform/reportkit/designer/qt/source_list.h"

#include "platform/forms/qt/conversions.h"
#include "platform/reportkit/designer/qt/canvas.h"
#include "platform/reportkit/designer/qt/look.h"

#include <QMouseEvent>

namespace qpx::reportkit::designer {
namespace {

/// A tool has this; a column does not.
constexpr int progIdRole = Qt::UserRole;
constexpr int rowHeight = 20;

ControlPtr sampleOf(const QListWidgetItem& entry)
{
    if (const QVariant progId = entry.data(progIdRole); progId.isValid())
        return Control::create(progId.toString().toStdString());
    const ControlPtr field = Control::create(Field::progId);
    field->DataField = entry.text().toStdString();
    return field;
}

} // namespace

SourceList::SourceList(const QString& name, Canvas& canvas) : canvas_(canvas)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Long names tend to differ at their ends: "Address Line 1", "Address Line 2".
    setTextElideMode(Qt::ElideMiddle);
    setUniformItemSizes(true);
    setIconSize({iconSide, iconSide});
}

void SourceList::addTool(const QString& caption, const char* glyph, const char* progId)
{
    auto* tool = new QListWidgetItem(iconOf(glyph), caption, this);
    tool->setData(progIdRole, progId);
    tool->setSizeHint({0, rowHeight});
    tool->setToolTip("Drag onto a section");
    setFixedHeight(count() * rowHeight + 2);
}

void SourceList::showColumns(const std::vector<std::string>& columns)
{
    if (columns == columns_)
        return;
    columns_ = columns;
    clear();
    const QIcon icon = iconOf(glyphs::column);
    for (const auto& column : columns) {
        auto* entry = new QListWidgetItem(icon, forms::toQString(column), this);
        entry->setSizeHint({0, rowHeight});
        // A tool tip would take a name with angle brackets for markup.
        entry->setToolTip("<nobr>" + entry->text().toHtmlEscaped() + "</nobr>");
    }
    doItemsLayout();
}

std::optional<QPoint> SourceList::reveal(const std::string& entry)
{
    const auto found = findItems(forms::toQString(entry), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (found.empty())
        return std::nullopt;
    scrollToItem(found.front());
    return viewport()->mapToGlobal(visualItemRect(found.front()).center());
}

ControlPtr SourceList::takeCarried()
{
    viewport()->unsetCursor();
    return std::exchange(carried_, nullptr);
}

// The list carries the entry itself, in plain mouse events. The window system's drag and drop would run an event loop
// of its own, inside which no handler could show a message.
void SourceList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QListWidgetItem* const entry = itemAt(event->pos());
    setCurrentItem(entry);
    carried_ = entry ? sampleOf(*entry) : nullptr;
}

void SourceList::mouseMoveEvent(QMouseEvent* event)
{
    if (!carried_)
        return;
    const bool lands = canvas_.hover(carried_, event->globalPosition().toPoint());
    viewport()->setCursor(lands ? Qt::DragCopyCursor : Qt::ClosedHandCursor);
}

void SourceList::mouseReleaseEvent(QMouseEvent* event)
{
    if (carried_ && event->button() == Qt::LeftButton)
        canvas_.drop(takeCarried(), event->globalPosition().toPoint());
}

// A form that opens in the middle of a drag takes the release of the button with it.
void SourceList::focusOutEvent(QFocusEvent* event)
{
    if (takeCarried())
        canvas_.endHover();
    clearSelection();
    QListWidget::focusOutEvent(event);
}

} // namespace qpx::reportkit::designer
