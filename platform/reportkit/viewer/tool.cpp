/*
 * Passes the settings of a toolbar position straight to the widget in its peer, which alone holds
 * them.
 */
#include "platform/reportkit/viewer/tool.h"

#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/peer.h"

#include <QToolButton>

namespace qpx::reportkit {

Tool::Tool(std::unique_ptr<forms::Peer> peer) : peer_(std::move(peer)) {}

Tool::~Tool() = default;

void Tool::setTooltip(const std::string& text)
{
    peer_->widget->setToolTip(forms::toQString(text));
}

void Tool::setType(ToolType type)
{
    if (auto* button = qobject_cast<QToolButton*>(peer_->widget.get()))
        button->setAutoRaise(type == ToolType::FlatButton);
}

bool Tool::Enabled() const
{
    // isEnabled() would also be false for a tool whose parent is disabled. This asks about the
    // tool itself.
    return !peer_->widget->testAttribute(Qt::WA_ForceDisabled);
}

void Tool::setEnabled(bool enabled)
{
    peer_->widget->setEnabled(enabled);
}

bool Tool::Visible() const
{
    // Likewise true before the viewer is on screen, unlike isVisible().
    return !peer_->widget->isHidden();
}

void Tool::setVisible(bool visible)
{
    peer_->widget->setVisible(visible);
}

} // namespace qpx::reportkit
