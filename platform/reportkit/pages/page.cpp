/*
 * Answers two questions about items already placed: which text a given line shows, and which
 * hyperlinked text lies under a point.
 */
#include "platform/reportkit/pages/page.h"

namespace qpx::reportkit {

std::string_view TextItem::line(std::size_t index) const
{
    if (lines.empty())
        return text;
    return std::string_view(text).substr(lines[index].begin, lines[index].end - lines[index].begin);
}

const TextItem* Page::hyperlinkAt(Point point) const
{
    // Backwards, so that of overlapping items the last one wins.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const auto* const text = std::get_if<TextItem>(&*item);
        if (text && !text->style->hyperlink.empty() && text->bounds.contains(point))
            return text;
    }
    return nullptr;
}

} // namespace qpx::reportkit
