#pragma once

#include "platform/automation/variant.h"
#include "platform/forms/picture.h"
#include "platform/reportkit/pages/drawing.h"
#include "platform/reportkit/text/line_breaking.h"

// What stands on a page. Bounds are in twips from the top left corner of the paper.

namespace qpx::reportkit {

enum class PenStyle : std::int32_t { None, Solid, Dashed, Dotted };
enum class TextAnchor : std::int32_t { Top, Middle, Bottom };
enum class ShapeKind : std::int32_t { Rectangle, Ellipse, RoundedRectangle };

/// How a picture meets its box: at its natural size, pulled to the box's shape, or as large as its own shape allows.
enum class PictureFit : std::int32_t { Clip, Stretch, Zoom };

struct Borders {
    PenStyle LeftStyle = PenStyle::None;
    PenStyle TopStyle = PenStyle::None;
    PenStyle RightStyle = PenStyle::None;
    PenStyle BottomStyle = PenStyle::None;
    forms::Color Color = forms::Color::Black;

    bool operator==(const Borders&) const = default;
};

/// The background and the borders of a box.
struct Frame {
    std::optional<Color> background;
    Borders borders;

    bool hasSides() const { return borders.LeftStyle != PenStyle::None || borders.RightStyle != PenStyle::None; }
    /// The room that text leaves to the left and the right edge.
    Twips padding() const { return hasSides() ? 30 : 0; }
    bool operator==(const Frame&) const = default;
};

/// The look of a label or a field. All the items that come from one control share it.
struct TextStyle {
    CharacterStyle characters;
    TextAlignment alignment = TextAlignment::Left;
    TextAnchor anchor = TextAnchor::Top;
    Frame frame;
    /// The picture by which the value was written, such as "#,##0.00".
    std::string outputFormat;
    std::string hyperlink;
    /// Whether the text is the number of its page.
    bool isPageNumber = false;

    bool operator==(const TextStyle&) const = default;
};

/// A label or a field.
struct TextItem {
    Rect bounds;
    std::shared_ptr<const TextStyle> style;
    /// Formatted and not wrapped; "\n" is its only control character. Of a text that a page break splits, each item
    /// holds its own part, and the parts joined are the whole.
    std::string text;
    /// The lines that show. It is empty for the usual case, where the whole text is one line.
    std::vector<LineSpan> lines;
    /// The number, date or Boolean behind the text. Empty when there is only text.
    Variant value;
    /// Whether this goes on from the page before.
    bool continued = false;

    std::size_t lineCount() const { return lines.empty() ? 1 : lines.size(); }
    std::string_view line(std::size_t index) const;
    /// Whether there is more text after the last line that shows.
    bool hidesLines() const { return !lines.empty() && withoutTrailingBlanks(text).size() > lines.back().end; }
};

struct RichTextItem {
    Rect bounds;
    Frame frame;
    /// Of a text that a page break splits, each item holds its own part.
    RichText text;
    /// Placed within the bounds, less the frame's padding.
    std::vector<RichLine> lines;
    /// Whether this goes on from the page before, and whether its first paragraph began there.
    bool continued = false;
    bool midParagraph = false;
};

struct PictureItem {
    Rect bounds;
    Frame frame;
    /// May be missing.
    forms::PicturePtr picture;
    PictureFit fit = PictureFit::Stretch;
};

struct DrawingItem {
    Rect bounds;
    /// May be missing.
    std::shared_ptr<const Drawing> drawing;
};

struct Pen {
    PenStyle style = PenStyle::Solid;
    Color color = Color::Black;
    Twips width = forms::twipsPerPixel;

    bool operator==(const Pen&) const = default;
};

/// Runs from the top left corner of its bounds to the bottom right.
struct LineItem {
    Rect bounds;
    Pen pen;
};

struct ShapeItem {
    Rect bounds;
    ShapeKind kind = ShapeKind::Rectangle;
    Pen pen;
    std::optional<Color> fill;
};

using Item = std::variant<TextItem, RichTextItem, PictureItem, DrawingItem, LineItem, ShapeItem>;

inline Rect& boundsOf(Item& item)
{
    return std::visit([](auto& placed) -> Rect& { return placed.bounds; }, item);
}

inline const Rect& boundsOf(const Item& item)
{
    return std::visit([](const auto& placed) -> const Rect& { return placed.bounds; }, item);
}

} // namespace qpx::reportkit
