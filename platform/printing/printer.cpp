/*
 * Collects text, shapes and pictures for the current printer and sends them as one document.
 * Coordinates pass through toPosition(), which turns the current scale into twips, and the marks
 * go to the Printout that printout() opens from the current settings on first use. The print
 * position is kept in twips, so a change of scale does not move it. EndDoc() and select() detach
 * the open document before they send it, and KillDoc() drops it.
 */
#include "platform/printing/printer.h"

#include "platform/automation/describe.h"
#include "platform/automation/text.h"
#include "platform/printing/dialogs.h"
#include "platform/printing/printers.h"
#include "platform/printing/printout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qpx::printing {
namespace {

using Shape = ShapeMark::Shape;

// The division is done in double: 1440 / 300 is 4.8, which whole numbers would cut to 4.
constexpr double twipsPerDeviceUnit = double{forms::twipsPerInch} / deviceUnitsPerInch;
constexpr double twipsPerMillimetre = forms::twipsPerInch / 25.4;

/// Twips to the unit, across and down, in the order of the scale modes.
constexpr std::array<Position, 8> scales{{
    {1, 1},
    {1, 1},
    {forms::twipsPerPoint, forms::twipsPerPoint},
    {twipsPerDeviceUnit, twipsPerDeviceUnit},
    {120, 240},
    {forms::twipsPerInch, forms::twipsPerInch},
    {twipsPerMillimetre, twipsPerMillimetre},
    {10 * twipsPerMillimetre, 10 * twipsPerMillimetre},
}};

// The mode is used as an index without a check, so scaleMode_ must stay within 0 to 7, as
// setScaleMode() ensures.
Position scaleOf(ScaleMode mode)
{
    return scales[static_cast<std::size_t>(mode)];
}

forms::Font standardFont()
{
    return {.name = "Arial"};
}

void checkValue(bool valid)
{
    if (!valid)
        throw Error(ErrorCode::InvalidPropertyValue);
}

// Changes a copy and hands it back whole. The font object itself stays the same one, so whoever
// got it from fontObject() sees the change too.
template <typename Change>
void changeFont(forms::FontObject& font, Change change)
{
    forms::Font changed = font.value();
    change(changed);
    font.setValue(std::move(changed));
}

} // namespace

Printer::Printer() : font_(std::make_shared<forms::FontObject>(standardFont())) {}

// Defined here because the header only declares Printout, and the unique_ptr needs the complete
// type to delete it.
Printer::~Printer() = default;

// The table is built once, on the first call. Methods that it leaves out, such as Box() and
// select(), are reached from C++ only.
const TypeInfo& Printer::type() const
{
    static const auto info = describe<Printer>("Printer")
                                 .get("DeviceName", &Printer::DeviceName)
                                 .property("Orientation", &Printer::orientation, &Printer::setOrientation)
                                 .property("Copies", &Printer::Copies, &Printer::setCopies)
                                 .property("PaperSize", &Printer::paperCode, &Printer::setPaperCode)
                                 .property("Width", &Printer::Width, &Printer::setWidth)
                                 .property("Height", &Printer::Height, &Printer::setHeight)
                                 .property("ScaleMode", &Printer::scaleMode, &Printer::setScaleMode)
                                 .property("CurrentX", &Printer::CurrentX, &Printer::setCurrentX)
                                 .property("CurrentY", &Printer::CurrentY, &Printer::setCurrentY)
                                 .get("Page", &Printer::Page)
                                 .property("Font", &Printer::fontObject, &Printer::setFontObject)
                                 .property("FontName", &Printer::FontName, &Printer::setFontName)
                                 .property("FontSize", &Printer::FontSize, &Printer::setFontSize)
                                 .property("FontBold", &Printer::FontBold, &Printer::setFontBold)
                                 .property("FontItalic", &Printer::FontItalic, &Printer::setFontItalic)
                                 .property("FontUnderline", &Printer::FontUnderline, &Printer::setFontUnderline)
                                 .method("Print", &Printer::Print, {"Text"})
                                 .method("Line", &Printer::Line, {"X1", "Y1", "X2", "Y2"})
                                 .method("Circle", &Printer::Circle, {"X", "Y", "Radius"})
                                 .method("PaintPicture", &Printer::PaintPicture, {"Picture", "X", "Y"})
                                 .method("NewPage", &Printer::NewPage)
                                 .method("EndDoc", &Printer::EndDoc)
                                 .method("KillDoc", &Printer::KillDoc);
    return info;
}

// An empty name is resolved anew on each call, so the answer can change along with the default
// printer.
std::string Printer::DeviceName() const
{
    return settings_.deviceName.empty() ? openDevice({})->name() : settings_.deviceName;
}

void Printer::select(const std::string& deviceName)
{
    // The choice holds even if the old printer refuses its document, so that nothing more goes to that printer.
    const auto ended = std::move(printout_);
    // Everything is reset before send(), because a refusal throws and would skip whatever came
    // after it.
    settings_ = setupOf(deviceName);
    scaleMode_ = ScaleMode::Twips;
    font_->setValue(standardFont());
    moveTo({0, 0});
    if (ended)
        ended->send();
}

void Printer::followDefault()
{
    // If the default is already current, its settings and open document stay. The name is cleared
    // last since select() fills it in, and it is the empty name that makes later calls follow the
    // default.
    if (const auto name = defaultPrinterName(); name && *name != DeviceName())
        select(*name);
    settings_.deviceName.clear();
}

bool Printer::setUp()
{
    // Not settings_, which may hold the paper of the last label job.
    auto chosen = setupOf(DeviceName());
    if (!showSetupDialog(chosen))
        return false;
    // Filed under the printer that the user ended up with, which may not be the one the dialog
    // started from. This must come before select(), which reads the setup back through setupOf().
    setups_[chosen.deviceName] = chosen;
    select(chosen.deviceName);
    return true;
}

void Printer::setOrientation(Orientation orientation)
{
    checkValue(orientation == Orientation::Portrait || orientation == Orientation::Landscape);
    settings_.orientation = orientation;
}

void Printer::setCopies(std::int16_t copies)
{
    checkValue(copies > 0);
    settings_.copies = copies;
}

// Both sides must match exactly and in upright order: 12240 by 15840 is code 1, but a sheet of
// 15840 by 12240 gives 256.
std::int16_t Printer::paperCode() const
{
    const auto papers = standardPapers();
    const auto paper = std::ranges::find(papers, settings_.paper, &StandardPaper::size);
    return paper == papers.end() ? userDefinedPaper : paper->code;
}

void Printer::setPaperCode(std::int16_t code)
{
    if (code == userDefinedPaper)
        return;
    const auto paper = paperOfCode(code);
    checkValue(paper.has_value());
    settings_.paper = *paper;
}

// The paper is stored upright, so in landscape the page's width is the paper's height: on Letter,
// a width of 14400 makes the paper 12240 by 14400.
void Printer::setWidth(std::int32_t width)
{
    checkValue(width > 0);
    (orientation() == Orientation::Portrait ? settings_.paper.width : settings_.paper.height) = width;
}

void Printer::setHeight(std::int32_t height)
{
    checkValue(height > 0);
    (orientation() == Orientation::Portrait ? settings_.paper.height : settings_.paper.width) = height;
}

void Printer::setScaleMode(ScaleMode mode)
{
    // Only the reading of positions changes: a CurrentX of 1440 in twips reads as 1 in inches.
    checkValue(mode >= ScaleMode::User && mode <= ScaleMode::Centimetres);
    scaleMode_ = mode;
}

void Printer::setFontObject(const std::shared_ptr<forms::FontObject>& font)
{
    if (!font)
        throw Error(ErrorCode::ObjectNotSet);
    font_->setValue(font->value());
}

void Printer::setFontName(std::string name)
{
    changeFont(*font_, [&](forms::Font& font) { font.name = std::move(name); });
}

void Printer::setFontSize(float points)
{
    changeFont(*font_, [&](forms::Font& font) { font.size = points; });
}

void Printer::setFontBold(bool bold)
{
    changeFont(*font_, [&](forms::Font& font) { font.bold = bold; });
}

void Printer::setFontItalic(bool italic)
{
    changeFont(*font_, [&](forms::Font& font) { font.italic = italic; });
}

void Printer::setFontUnderline(bool underline)
{
    changeFont(*font_, [&](forms::Font& font) { font.underline = underline; });
}

float Printer::CurrentX() const
{
    return toSingle(x_ / scaleOf(scaleMode_).x);
}

void Printer::setCurrentX(float x)
{
    // The 0 stands in for the other coordinate, which is neither checked nor changed here.
    x_ = toPosition(x, 0).x;
}

float Printer::CurrentY() const
{
    return toSingle(y_ / scaleOf(scaleMode_).y);
}

void Printer::setCurrentY(float y)
{
    y_ = toPosition(0, y).y;
}

std::int32_t Printer::Page() const
{
    return printout_ ? static_cast<std::int32_t>(printout_->pageCount()) : 1;
}

void Printer::Print(const std::string& text)
{
    // "\r\n" has to be replaced first, or its two characters would count as two line breaks. If
    // the split yields nothing, one blank line is printed, so an empty text still moves down a
    // line.
    auto lines = text::split(text::replaceAll(text::replaceAll(text, "\r\n", "\n"), "\r", "\n"), "\n");
    if (lines.empty())
        lines.emplace_back();
    for (const auto& line : lines)
        printLine(line, Overlong::Cut);
}

void Printer::printLine(const std::string& line, Overlong overlong)
{
    // Positions pass through single precision, which must not push a line that just fits on to the next page.
    constexpr double tolerance = 0.5;
    const double height = lineHeight(font());
    // A line at the very top is printed even if it is taller than the page, since a new page would
    // give it no more room. After a page break only y_ goes back to 0, so the text keeps its
    // horizontal position.
    if (y_ > 0 && y_ + height > printout().printableSize().height + tolerance) {
        printout().addPage();
        y_ = 0;
    }

    Printout& document = printout();
    // Trailing blanks are cut, and a line of nothing but blanks leaves no mark, yet it still opens
    // the document and moves the position down.
    if (const auto last = line.find_last_not_of(' '); last != line.npos) {
        // With the position at or beyond the right edge there is no width to squeeze into, so the
        // text is then added without a limit.
        const double room = document.printableSize().width - x_;
        const bool squeezed = overlong == Overlong::Squeezed && room > 0;
        document.add(
            TextMark{{x_, y_}, line.substr(0, last + 1), font(), squeezed ? std::optional(room) : std::nullopt});
    }
    moveTo({0, y_ + height});
}

void Printer::Line(float x1, float y1, float x2, float y2)
{
    printout().add(ShapeMark{Shape::Line, toPosition(x1, y1), toPosition(x2, y2)});
    moveTo(toPosition(x2, y2));
}

void Printer::Box(float x1, float y1, float x2, float y2)
{
    printout().add(ShapeMark{Shape::Box, toPosition(x1, y1), toPosition(x2, y2)});
    moveTo(toPosition(x2, y2));
}

void Printer::Circle(float x, float y, float radius)
{
    if (radius < 0)
        throw Error(ErrorCode::InvalidCall);
    const Position centre = toPosition(x, y);
    // The radius takes the horizontal scale in both directions to keep the circle round: in
    // Characters a radius of 2 reaches 2 * 120 = 240 twips each way, although a unit down is 240.
    const double reach = toPosition(radius, 0).x;
    printout().add(
        ShapeMark{Shape::Ellipse, {centre.x - reach, centre.y - reach}, {centre.x + reach, centre.y + reach}});
    moveTo(centre);
}

void Printer::PaintPicture(const forms::PicturePtr& picture, float x, float y)
{
    if (!picture)
        throw Error(ErrorCode::InvalidPicture);
    const Position corner = toPosition(x, y);
    const auto [width, height] = picture->size();
    printout().add(PictureMark{corner, {corner.x + width, corner.y + height}, picture});
}

DeviceSize Printer::deviceSize()
{
    // A reachable width of 12240 twips gives 12240 / 4.8 = 2550 units. paintOnDevice() multiplies
    // by the same factor to get back to twips.
    const auto [width, height] = printout().printableSize();
    return {toLong(width / twipsPerDeviceUnit), toLong(height / twipsPerDeviceUnit)};
}

void Printer::paintOnDevice(const forms::PicturePtr& picture, DeviceSize size)
{
    // Works in device units whatever the scale mode is, and leaves the print position alone.
    printout().add(PictureMark{{0, 0}, {size.width * twipsPerDeviceUnit, size.height * twipsPerDeviceUnit}, picture});
}

void Printer::NewPage()
{
    printout().addPage();
    moveTo({0, 0});
}

void Printer::EndDoc()
{
    // Moving the pointer out leaves printout_ null, so the document is closed and the position
    // reset even if send() throws. With no open document nothing is sent.
    const auto ended = std::move(printout_);
    moveTo({0, 0});
    if (ended)
        ended->send();
}

void Printer::KillDoc()
{
    // Settings, scale and font stay as they are for the next document.
    printout_.reset();
    moveTo({0, 0});
}

// Names are compared exactly. A printer that was never set up gets the defaults: one copy,
// portrait, Letter.
JobSettings Printer::setupOf(const std::string& deviceName) const
{
    const auto setup = setups_.find(deviceName);
    return setup == setups_.end() ? JobSettings{.deviceName = deviceName} : setup->second;
}

Printout& Printer::printout()
{
    if (!printout_)
        printout_ = std::make_unique<Printout>(settings_);
    return *printout_;
}

Position Printer::toPosition(float x, float y) const
{
    const Position scale = scaleOf(scaleMode_);
    const Position position{x * scale.x, y * scale.y};
    constexpr double farthest = std::numeric_limits<forms::Twips>::max();
    // Written as a negated test so that NaN, for which each comparison is false, is refused along
    // with values too large for Twips. Negative positions are allowed.
    if (!(std::abs(position.x) <= farthest && std::abs(position.y) <= farthest))
        throw Error(ErrorCode::Overflow);
    return position;
}

void Printer::moveTo(Position position)
{
    x_ = position.x;
    y_ = position.y;
}

} // namespace qpx::printing
