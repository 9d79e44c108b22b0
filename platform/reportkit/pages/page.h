#pragma once

#include "platform/reportkit/pages/item.h"

#include <span>

namespace qpx::reportkit {

enum class SectionType : std::int32_t {
    ReportHeader,
    ReportFooter,
    PageHeader,
    PageFooter,
    GroupHeader,
    GroupFooter,
    Detail,
};

/// The paper as its reader holds it, and its margins.
struct Sheet {
    Size size;
    Twips leftMargin = 0;
    Twips topMargin = 0;
    Twips rightMargin = 0;
    Twips bottomMargin = 0;

    /// What the margins leave.
    Rect printable() const
    {
        return {leftMargin, topMargin, size.width - leftMargin - rightMargin, size.height - topMargin - bottomMargin};
    }
    bool operator==(const Sheet&) const = default;
};

/// One printing of a section, or as much of it as is on this page.
struct Strip {
    SectionType section = SectionType::Detail;
    Twips top = 0;
    Twips height = 0;
    std::uint32_t firstItem = 0;
    std::uint32_t itemCount = 0;
};

struct Page {
    Sheet sheet;
    /// A report that is wider than the paper is cut into bands, and each of its pages is followed by those that stand
    /// to its right. This counts them from 0. The pages that stand side by side have the same strips.
    std::int32_t band = 0;
    /// How far into the report's width this page's left margin lies.
    Twips bandLeft = 0;

    std::vector<Item> items;
    /// From top to bottom. Every item belongs to one.
    std::vector<Strip> strips;

    std::span<const Item> itemsOf(const Strip& strip) const
    {
        return {items.data() + strip.firstItem, strip.itemCount};
    }
    /// The label or field at this point that has a hyperlink, or a null pointer.
    const TextItem* hyperlinkAt(Point point) const;
};

} // namespace qpx::reportkit
