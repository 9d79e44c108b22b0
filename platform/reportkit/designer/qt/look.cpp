/*
 * Makes the designer's icons, flat buttons and panel headings, so that they share their colours
 * and sizes.
 */
#include "platform/reportkit/designer/qt/look.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolButton>

namespace qpx::reportkit::designer {

QIcon iconOf(const char* glyph)
{
    const QString svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'>"
                        "<path d='%1' fill='none' stroke='%2' stroke-linejoin='round'/></svg>";
    QSvgRenderer renderer(svg.arg(glyph, colors::ink.name()).toUtf8());

    QIcon icon;
    // One drawing at 16 pixels and one at 32, so that the icon stays sharp on screens of double
    // density.
    for (const int density : {1, 2}) {
        QPixmap pixmap(iconSide * density, iconSide * density);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        // The painter has to let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QToolButton* makeToolButton(const QString& caption, const char* glyph, Qt::ToolButtonStyle style)
{
    auto* button = new QToolButton;
    button->setText(caption);
    button->setToolTip(caption);
    button->setIcon(iconOf(glyph));
    button->setToolButtonStyle(style);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QLabel* makeHeading(const QString& title)
{
    auto* heading = new QLabel(title);
    QFont bold;
    bold.setBold(true);
    heading->setFont(bold);

    QPalette palette;
    palette.setColor(QPalette::Window, colors::title);
    palette.setColor(QPalette::WindowText, colors::ink);
    heading->setPalette(palette);
    // A label does not paint its background by itself, so without this the title colour would not
    // show.
    heading->setAutoFillBackground(true);
    heading->setContentsMargins(6, 4, 6, 4);
    return heading;
}

} // namespace qpx::reportkit::designer
