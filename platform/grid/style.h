#pragma once

#include "platform/forms/color.h"
#include "platform/forms/font.h"

#include <optional>

// The numbers of all these codes are the ones that pages use.

namespace qpx::grid {

using forms::Color;

enum class Alignment : std::int16_t {
    LeftTop,
    LeftCenter,
    LeftBottom,
    CenterTop,
    CenterCenter,
    CenterBottom,
    RightTop,
    RightCenter,
    RightBottom,
    /// Numbers to the right and other text to the left, judged by how the text starts.
    General,
};

enum class Border { None, Single };
enum class Look { Flat, ThreeD };
enum class Fill { CurrentCell, Selection };
enum class FocusMark { None, Light, Heavy };
enum class Highlighting { Never, Always, WithFocus };
enum class Lines { None, Flat, Inset, Raised };
enum class Lettering { Flat, Raised, Inset, LightlyRaised, LightlyInset };
enum class Selecting { Free, ByRow, ByColumn };
enum class Resizing { None, Columns, Rows, Both };
enum class Bars { None, Horizontal, Vertical, Both };
enum class DropMode { None, Manual };
enum class PictureKind { Color, Monochrome };

/// Equal neighbours merge in the rows and columns that ask for it. A restricted row merges only as far as the merging
/// rows above it do, and a restricted column as far as those before it.
enum class Merging { Never, Free, RestrictRows, RestrictColumns, RestrictBoth };

/// How the grid as a whole looks and behaves. Its font and the colours of ordinary cells are the control's.
struct Style {
    Color BackColorFixed = Color::ButtonFace;
    Color ForeColorFixed = Color::ButtonText;
    Color BackColorSel = Color::Highlight;
    Color ForeColorSel = Color::HighlightText;
    /// The area beyond the last row and column.
    Color BackColorBkg = forms::rgb(128, 128, 128);
    Color GridColor = forms::rgb(192, 192, 192);
    Color GridColorFixed = Color::Black;

    Border BorderStyle = Border::Single;
    Look Appearance = Look::ThreeD;
    Lines GridLines = Lines::Flat;
    Lines GridLinesFixed = Lines::Inset;
    /// In pixels.
    std::int16_t GridLineWidth = 1;
    Lettering TextStyle = Lettering::Flat;
    Lettering TextStyleFixed = Lettering::Flat;
    /// The average width of a character in points, or 0 for the font's own.
    float FontWidth = 0;
    bool WordWrap = false;
    bool RightToLeft = false;
    Merging MergeCells = Merging::Never;
    PictureKind PictureType = PictureKind::Color;

    FocusMark FocusRect = FocusMark::Light;
    Highlighting HighLight = Highlighting::Always;
    Selecting SelectionMode = Selecting::Free;
    /// Whether a click on a heading selects its whole row or column.
    bool AllowBigSelection = true;
    /// What setting the text or a cell format applies to.
    Fill FillStyle = Fill::CurrentCell;

    Resizing AllowUserResizing = Resizing::None;
    Bars ScrollBars = Bars::Both;
    /// Whether the cells follow a scroll bar's thumb while it is being dragged.
    bool ScrollTrack = false;
    DropMode OLEDropMode = DropMode::None;
};

/// What one cell does differently from the grid.
struct CellFormat {
    /// Black stands for "as the grid", so pages ask for black with the number 1.
    Color backColor = Color::Black;
    Color foreColor = Color::Black;
    std::optional<Alignment> alignment;
    std::optional<std::string> fontName;
    std::optional<float> fontSize;
    std::optional<float> fontWidth;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strikethrough;

    forms::Font appliedTo(const forms::Font& font) const
    {
        return {.name = fontName.value_or(font.name),
                .size = fontSize ? *fontSize : font.size,
                .bold = bold.value_or(font.bold),
                .italic = italic.value_or(font.italic),
                .underline = underline.value_or(font.underline),
                .strikethrough = strikethrough.value_or(font.strikethrough)};
    }
};

} // namespace qpx::grid
