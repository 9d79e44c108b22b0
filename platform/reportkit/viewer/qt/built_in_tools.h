#pragma once

#include "platform/reportkit/viewer/qt/page_view.h"

class QToolButton;

namespace qpx::reportkit {

/// The widgets of the toolbar's own positions, in order. They work the view and follow it.
std::vector<std::unique_ptr<QWidget>> makeBuiltInTools(PageView& view);

/// A flat button of the toolbar's size, which leaves the focus where it is.
std::unique_ptr<QToolButton> makeToolButton(const QString& caption);

} // namespace qpx::reportkit
