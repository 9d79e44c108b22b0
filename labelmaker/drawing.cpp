/*
 * Offers the current printer's drawing calls to automation clients. The methods convert their
 * Variants and pass them straight on, so position, font and scale live in the printer and not in
 * the LabelMaker. The order of calls therefore matters, and what one LabelMaker sets also holds
 * for the others.
 */
#include "labelmaker/current_printer.h"
#include "labelmaker/label_maker.h"

namespace qpx::labelmaker {

Variant LabelMaker::EndDoc()
{
    currentPrinter()->EndDoc();
    return {};
}

Variant LabelMaker::PrintLine(const Variant& output)
{
    currentPrinter()->Print(toString(output));
    return {};
}

Variant LabelMaker::IncrementCurrentX(const Variant& distance)
{
    // The sum is made in double and then narrowed to single: 1.5 and a distance of 0.25 give 1.75.
    // A negative distance moves back to the left.
    currentPrinter()->setCurrentX(toSingle(currentPrinter()->CurrentX() + toDouble(distance)));
    return {};
}

Variant LabelMaker::IncrementCurrentY(const Variant& distance)
{
    // As for X, a negative distance goes back, here up the page.
    currentPrinter()->setCurrentY(toSingle(currentPrinter()->CurrentY() + toDouble(distance)));
    return {};
}

Variant LabelMaker::ScaleMode(const Variant& mode)
{
    currentPrinter()->setScaleMode(fromVariant<printing::ScaleMode>(mode));
    return {};
}

Variant LabelMaker::Font(const Variant& name)
{
    currentPrinter()->setFontName(toString(name));
    return {};
}

Variant LabelMaker::FontSize(std::int16_t points)
{
    currentPrinter()->setFontSize(points);
    return {};
}

Variant LabelMaker::PageBreak()
{
    currentPrinter()->NewPage();
    return {};
}

Variant LabelMaker::getPrintobj()
{
    // Hands out the shared object, so whatever a client sets on it also applies to later calls and
    // label jobs.
    return currentPrinter();
}

Variant LabelMaker::DrawLine(const Variant& x1, const Variant& y1, const Variant& x2, const Variant& y2)
{
    currentPrinter()->Line(toSingle(x1), toSingle(y1), toSingle(x2), toSingle(y2));
    return {};
}

Variant LabelMaker::DrawBox(const Variant& x1, const Variant& y1, const Variant& x2, const Variant& y2)
{
    currentPrinter()->Box(toSingle(x1), toSingle(y1), toSingle(x2), toSingle(y2));
    return {};
}

Variant LabelMaker::DrawCircle(const Variant& x, const Variant& y, const Variant& radius)
{
    currentPrinter()->Circle(toSingle(x), toSingle(y), toSingle(radius));
    return {};
}

Variant LabelMaker::PrintImage(const Variant& picture, std::int16_t top, std::int16_t left)
{
    // Clients give the top first, but PaintPicture takes the left first, so the two change places
    // here.
    currentPrinter()->PaintPicture(fromVariant<forms::PicturePtr>(picture), left, top);
    return {};
}

Variant LabelMaker::Printsomething()
{
    return PrintLine("\rL");
}

} // namespace qpx::labelmaker
