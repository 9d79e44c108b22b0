#pragma once

#include "platform/reportkit/pages/item.h"

#include <span>

class QPainter;

namespace qpx::reportkit {

/// Paints a page's items for the screen, the printer and PDF alike. The painter measures in twips from the top left
/// corner of the paper, which the caller has made white; its state is left as it was.
///
/// Backgrounds, pictures and shapes come first, in their order, and then all borders and all text.
void paintItems(QPainter& painter, std::span<const Item> items);

} // namespace qpx::reportkit
