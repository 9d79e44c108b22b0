/*
 * Arranges a page's window around its content and enlarges it when the content asks for more. The
 * menu and the two lines at the bottom start hidden, and showing one arranges the window before
 * growing it. Growth stops at the largest size, and the window is never shrunk to fit.
 */
#include "host/page_window.h"

#include <algorithm>

namespace qpx::host {

using forms::Twips;

namespace {

constexpr forms::Size firstSize{7200, 1800};
constexpr Twips margin = 120;
constexpr Twips menuWidth = 2700;
constexpr Twips lineHeight = 240;

} // namespace

PageWindow::PageWindow(const std::string& title) : Window(title, firstSize)
{
    setFont({.name = "Arial", .size = 9});
    for (const auto& control : controls()) {
        control->setFont(font());
        control->setVisible(control.get() == &content_);
    }
    // A refused entry must not keep the user from leaving the page.
    menu_.setCausesValidation(false);
    navigation_.setForeColor(forms::Color::Highlight);
    content_.grew.connect([this] { growToFit(); });
    arrange();
}

forms::ListBox& PageWindow::menu()
{
    menu_.setVisible(true);
    arrange();
    growToFit();
    return menu_;
}

void PageWindow::showLine(forms::Label& line, const std::string& text)
{
    line.setCaption(text);
    // A line that is already showing has its room, so a new caption needs no new layout.
    if (line.visible())
        return;
    line.setVisible(true);
    arrange();
    growToFit();
}

void PageWindow::hideNavigation()
{
    navigation_.setVisible(false);
    arrange();
}

void PageWindow::growToFit()
{
    const forms::Size wanted = content_.wantedSize();
    const forms::Size largest = largestSize();
    // The difference between window and content is kept. A window 7200 wide has content 6960 wide
    // without the menu; if 8000 is wanted, the window becomes 8240.
    setSize({std::max(width(), std::min(width() + wanted.width - content_.width(), largest.width)),
             std::max(height(), std::min(height() + wanted.height - content_.height(), largest.height))});
}

void PageWindow::arrange()
{
    // With the menu showing, the rest starts at 120 + 2700 + 120 = 2940.
    const Twips left = menu_.visible() ? margin + menuWidth + margin : margin;
    const Twips across = std::max(width() - left - margin, 0);
    Twips bottom = height() - margin;
    menu_.setBounds({margin, margin, menuWidth, std::max(bottom - margin, 0)});
    // Lines stack upwards from the bottom, with the status lowest. A hidden one gets bounds but
    // takes up no room: at a height of 1800, a visible status line moves the bottom from 1680 to
    // 1320.
    for (forms::Label* line : {&status_, &navigation_}) {
        line->setBounds({left, bottom - lineHeight, across, lineHeight});
        bottom -= line->visible() ? lineHeight + margin : 0;
    }
    content_.setBounds({left, margin, across, std::max(bottom - margin, 0)});
}

} // namespace qpx::host
