/*
 * Builds the toolbar's widgets and ties each working one to the view in both directions. What the
 * user does calls setZoom or goToPage on the view, and the view's `changed` event makes the
 * widgets read its state again. The view alone holds the zoom and the page, so the widgets also
 * follow keys, wheel and scroll bars. The caller takes ownership of the widgets, whose order gives
 * their toolbar positions.
 */
#include "platform/reportkit/viewer/qt/built_in_tools.h"

#include "platform/reportkit/viewer/viewer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include <cmath>

namespace qpx::reportkit {
namespace {

constexpr int toolHeight = 26;
constexpr int boxWidth = 100;
constexpr int iconSize = 16;

enum class Symbol { Minus, Plus, Left, Right };

QIcon iconOf(Symbol symbol)
{
    // Dense enough for any screen.
    constexpr int density = 4;
    // The pixmap has 64 by 64 pixels, and the scale set below lets the drawing use 16 by 16 units.
    QPixmap pixmap(QSize(iconSize, iconSize) * density);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(density, density);
    painter.setPen(QPen(QColor(50, 50, 50), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (symbol == Symbol::Left || symbol == Symbol::Right) {
        // The tip lies at 16 - back, so Left has its ends at 10.5 and its tip at 5.5, and Right is
        // the mirror image.
        const double back = symbol == Symbol::Left ? 10.5 : 5.5;
        painter.drawPolyline(QPolygonF({{back, 3}, {iconSize - back, 8}, {back, 13}}));
    } else {
        painter.drawEllipse(QPointF(6.5, 6.5), 5.25, 5.25);
        painter.drawLine(QLineF(10.5, 10.5, 14.5, 14.5));
        painter.drawLine(QLineF(4.25, 6.5, 8.75, 6.5));
        if (symbol == Symbol::Plus)
            painter.drawLine(QLineF(6.5, 4.25, 6.5, 8.75));
    }
    return pixmap;
}

/// Keeps a widget in step with the view, from now on and for as long as the widget lives.
void follow(PageView& view, QWidget& widget, const std::function<void()>& update)
{
    update();
    // Without this, a later change of the view would call `update` for a widget that is gone.
    QObject::connect(&widget, &QObject::destroyed,
                     [connection = view.changed.connect(update)]() mutable { connection.disconnect(); });
}

/// Once the reader has chosen or entered a value, the keys scroll the pages again, rather than change the value.
void handBackKeys(PageView& view, QLineEdit& line)
{
    QObject::connect(&line, &QLineEdit::returnPressed, &view, [&view] { view.setFocus(Qt::OtherFocusReason); });
}

/// A button that takes the view one step on. `next` gives where that leads, or nothing at the end of the way.
std::unique_ptr<QWidget> stepButton(PageView& view, const QString& caption, Symbol symbol, void (PageView::*go)(int),
                                    std::optional<int> (*next)(const PageView&))
{
    auto button = makeToolButton(caption);
    QObject::connect(button.get(), &QToolButton::clicked, &view, [&view, go, next] {
        if (const auto target = next(view))
            (view.*go)(*target);
    });
    button->setIcon(iconOf(symbol));
    button->setIconSize({iconSize, iconSize});
    button->setToolTip(caption);
    // The same `next` decides whether the button is enabled and where it leads, so the two agree.
    follow(view, *button, [&view, &button = *button, next] { button.setEnabled(next(view).has_value()); });
    return button;
}

std::optional<int> smallerZoom(const PageView& view)
{
    return view.zoomStep(false);
}

std::optional<int> largerZoom(const PageView& view)
{
    return view.zoomStep(true);
}

template <int Step>
std::optional<int> neighbouringPage(const PageView& view)
{
    // On the last of 5 pages, a step of 1 gives 4 + 1 = 5, which is not below 5, so there is no
    // target. Without pages neither direction has one.
    const int page = view.currentPage() + Step;
    return page >= 0 && page < view.pageCount() ? std::optional(page) : std::nullopt;
}

QString captionOfZoom(int zoom)
{
    return zoom == Viewer::pageWidth   ? "Page Width"
           : zoom == Viewer::wholePage ? "Whole Page"
                                       : QString::number(zoom) + '%';
}

/// A caption in any letter case, or a percentage, which may have a fraction and need not have its sign.
std::optional<int> typedZoom(const QComboBox& box)
{
    const QString typed = box.currentText().trimmed();
    // MatchFixedString ignores letter case, so "whole page" yields its code. "110" matches no
    // caption and is read as a number below.
    if (const int item = box.findText(typed, Qt::MatchFixedString); item >= 0)
        return box.itemData(item).toInt();
    bool isNumber = false;
    const double percent = QString(typed).remove('%').trimmed().toDouble(&isNumber);
    if (!isNumber || !(percent >= 0.5))
        return std::nullopt;
    // The cut to 1e6 keeps infinity and huge numbers within the range of lround. "87.6 %" gives
    // 88, "5" gives 10 and "5000" gives 800.
    return std::clamp(static_cast<int>(std::lround(std::min(percent, 1e6))), PageView::smallestZoom,
                      PageView::largestZoom);
}

std::unique_ptr<QWidget> zoomBox(PageView& view)
{
    auto box = std::make_unique<QComboBox>();
    box->setObjectName("ZoomBox");
    box->setToolTip("Zoom");
    box->setFixedWidth(boxWidth);
    box->setEditable(true);
    // The default completer would extend a typed "20" to "200%".
    box->setCompleter(nullptr);
    // Otherwise Enter would add the typed text to the list, as an item without a zoom code.
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const int zoom : {Viewer::pageWidth, Viewer::wholePage})
        box->addItem(captionOfZoom(zoom), zoom);
    for (const int zoom : PageView::zoomSteps)
        box->addItem(captionOfZoom(zoom), zoom);
    box->setMaxVisibleItems(box->count());

    const auto show = [&view, &box = *box] {
        // A zoom outside the list, such as 90, gives index -1, which empties the text. The text is
        // therefore set second.
        box.setCurrentIndex(box.findData(view.zoom()));
        box.setEditText(captionOfZoom(view.zoom()));
    };
    // `activated` comes only from the user's choice, so setCurrentIndex in `show` does not lead
    // back here.
    QObject::connect(box.get(), &QComboBox::activated, &view, [&view, &box = *box](int index) {
        view.setZoom(box.itemData(index).toInt());
        view.setFocus(Qt::OtherFocusReason);
    });
    QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, &view, [&view, &box = *box, show] {
        if (const auto zoom = typedZoom(box))
            view.setZoom(*zoom);
        show();
    });
    handBackKeys(view, *box->lineEdit());
    follow(view, *box, show);
    return box;
}

std::unique_ptr<QWidget> pageBox(PageView& view)
{
    auto box = std::make_unique<QLineEdit>();
    box->setObjectName("PageBox");
    box->setToolTip("Page");
    box->setFixedWidth(boxWidth);
    box->setAlignment(Qt::AlignCenter);

    const auto show = [&view, &box = *box] {
        box.setEnabled(view.pageCount() > 0);
        box.setText(view.pageCount() > 0 ? QString("%1/%2").arg(view.currentPage() + 1).arg(view.pageCount()) : "");
    };
    QObject::connect(box.get(), &QLineEdit::editingFinished, &view, [&view, &box = *box, show] {
        // "3/12" and "3" both go to index 2. setText clears the modified flag, so merely leaving
        // the box does not scroll to the top of the current page.
        if (const int number = box.text().section('/', 0, 0).toInt(); number > 0 && box.isModified())
            view.goToPage(number - 1);
        // The view reports no change if the page stays the same, so refused or needless input is
        // overwritten here.
        show();
    });
    handBackKeys(view, *box);
    follow(view, *box, show);
    return box;
}

} // namespace

std::unique_ptr<QToolButton> makeToolButton(const QString& caption)
{
    auto button = std::make_unique<QToolButton>();
    button->setText(caption);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->setMinimumSize(toolHeight, toolHeight);
    return button;
}

std::vector<std::unique_ptr<QWidget>> makeBuiltInTools(PageView& view)
{
    std::vector<std::unique_ptr<QWidget>> tools;
    const auto addSpacers = [&](int count, int width) {
        while (count-- > 0)
            tools.emplace_back(std::make_unique<QWidget>())->setFixedWidth(width);
    };

    // Positions 0 to 10 are empty, the zoom tools take 11 to 13, the wide spacer 14, the page
    // tools 15 to 17 and the last spacers 18 to 20.
    addSpacers(11, 0);
    tools.push_back(stepButton(view, "Zoom Out", Symbol::Minus, &PageView::setZoom, smallerZoom));
    tools.push_back(stepButton(view, "Zoom In", Symbol::Plus, &PageView::setZoom, largerZoom));
    tools.push_back(zoomBox(view));
    addSpacers(1, 16);
    tools.push_back(stepButton(view, "Previous Page", Symbol::Left, &PageView::goToPage, neighbouringPage<-1>));
    tools.push_back(stepButton(view, "Next Page", Symbol::Right, &PageView::goToPage, neighbouringPage<1>));
    tools.push_back(pageBox(view));
    addSpacers(3, 0);
    return tools;
}

} // namespace qpx::reportkit
