/*
 * Wraps a scroll area around a plain widget, the client area, which `setExtent` sizes to make the
 * scroll bars come and go.
 */
#include "platform/forms/scroll_box.h"

#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/peer.h"

#include <QScrollArea>
#include <QScrollBar>

namespace qpx::forms {

ScrollBox::ScrollBox() : Container(makePeer<QScrollArea>())
{
    auto& area = widgetOf<QScrollArea>(*this);
    area.setFrameShape(QFrame::NoFrame);
    area.setFocusPolicy(Qt::NoFocus);
    area.setWidget(new QWidget);
    peer().clientArea = area.widget();
    setExtent({});
}

void ScrollBox::setExtent(Size extent)
{
    peer().clientArea->resize(toPixels(extent));
}

Size ScrollBox::roomFor(Size extent) const
{
    // The vertical bar's width stands for both bars. Too tall an extent costs width, too wide a
    // one costs height.
    const Twips bar = toTwips(widgetOf<QScrollArea>(*this).verticalScrollBar()->sizeHint().width());
    return {std::max(width() - (extent.height > height() ? bar : 0), 0),
            std::max(height() - (extent.width > width() ? bar : 0), 0)};
}

} // namespace qpx::forms
