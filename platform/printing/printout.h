#pragma once

#include "platform/forms/font.h"
#include "platform/forms/picture.h"
#include "platform/printing/device.h"

#include <variant>

// The document that the current printer is composing. Private to this folder.

namespace qpx::printing {

/// In twips from the top left corner of the area that the printer can reach.
struct Position {
    double x = 0;
    double y = 0;
};

struct TextMark {
    Position topLeft;
    std::string text;
    forms::Font font;
    /// A text that would be wider than this is squeezed.
    std::optional<double> widest;
};

struct ShapeMark {
    enum class Shape { Line, Box, Ellipse };

    Shape shape;
    /// The ends of a line, or opposite corners of the box around any other shape.
    Position from;
    Position to;
};

struct PictureMark {
    Position topLeft;
    Position bottomRight;
    forms::PicturePtr picture;
};

using Mark = std::variant<TextMark, ShapeMark, PictureMark>;

/// The distance from one line of text to the next, in twips.
double lineHeight(const forms::Font& font);

/// Pages of marks. They are painted only when the document is sent, so it can be dropped without a trace.
class Printout {
public:
    /// A printer that is not installed is the printer error.
    explicit Printout(JobSettings settings);

    /// The part of a page that the printer can reach.
    PaperSize printableSize() const;
    std::size_t pageCount() const { return pages_.size(); }

    void add(Mark mark) { pages_.back().push_back(std::move(mark)); }
    void addPage() { pages_.emplace_back(); }

    /// Prints the pages up to the last that has a mark. Without one there is no job.
    void send() const;

private:
    JobSettings settings_;
    Margins margins_;
    std::vector<std::vector<Mark>> pages_{1};
};

} // namespace qpx::printing
