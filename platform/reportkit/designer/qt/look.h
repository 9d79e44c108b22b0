#pragma once

#include <QColor>
#include <QIcon>

class QLabel;
class QToolButton;

// The designer's colours, icons and small furniture.

namespace qpx::reportkit::designer {

namespace colors {
constexpr QColor workspace{0xC9, 0xCF, 0xD8};
constexpr QColor title{0xE4, 0xE9, 0xF0};
constexpr QColor selectedTitle{0xC6, 0xDC, 0xF8};
constexpr QColor edge{0xA6, 0xB0, 0xBE};
constexpr QColor grid{0xC4, 0xCB, 0xD6};
constexpr QColor ink{0x2B, 0x36, 0x45};
constexpr QColor faintInk{0x74, 0x80, 0x90};
constexpr QColor accent{0x1F, 0x6F, 0xD6};
constexpr QColor error{0xB4, 0x23, 0x18};
} // namespace colors

/// SVG paths, stroked on a square of 16 units.
namespace glyphs {
constexpr auto open = "M1.5 13.5v-11h4l1.5 2h5.5v3M1.5 13.5l2.5-6h11l-2.5 6z";
constexpr auto save = "M2.5 2.5h9l2 2v9h-11zM5.5 2.5v3h5v-3M4.5 13.5v-5h7v5";
constexpr auto remove = "M2.5 4.5h11M6.5 4.5v-2h3v2M4 4.5l.5 9h7l.5-9M6.5 7v4M9.5 7v4";
constexpr auto bold = "M4.5 2.5h4a2.5 2.5 0 0 1 0 5h-4h4.5a3 3 0 0 1 0 6h-4.5zM5.5 2.5v11";
constexpr auto italic = "M7 2.5h5M4 13.5h5M9.5 2.5l-3 11";
constexpr auto underline = "M4.5 2v6a3.5 3.5 0 0 0 7 0v-6M3 14.5h10";
constexpr auto alignLeft = "M2 3.5h12M2 6.5h8M2 9.5h12M2 12.5h8";
constexpr auto alignCenter = "M2 3.5h12M4 6.5h8M2 9.5h12M4 12.5h8";
constexpr auto alignRight = "M2 3.5h12M6 6.5h8M2 9.5h12M6 12.5h8";
constexpr auto label = "M3 13.5l5-11l5 11M4.8 9.5h6.4";
constexpr auto field = "M1.5 4.5h13v7h-13zM4.5 6v4";
constexpr auto image = "M1.5 2.5h13v11h-13zM1.5 12l4-4.5l3 3l2-2l4 4M10.5 5.5h1";
constexpr auto line = "M2.5 13.5l11-11";
constexpr auto shape = "M1.5 1.5h9v9h-9zM6.5 10.5a4 4 0 1 0 4-4";
constexpr auto column = "M2.5 3.5h11v9h-11zM2.5 6.5h11M6.5 3.5v9";
constexpr auto sections = "M2.5 1.5h11v3h-11zM2.5 11.5h11v3h-11zM8 6v4M6 8h4";
} // namespace glyphs

/// In pixels.
constexpr int iconSide = 16;

QIcon iconOf(const char* glyph);

/// A flat button that leaves the focus where it is. Its caption is also its tool tip.
QToolButton* makeToolButton(const QString& caption, const char* glyph, Qt::ToolButtonStyle style);

/// The title of a side panel.
QLabel* makeHeading(const QString& title);

} // namespace qpx::reportkit::designer
