/*
 * Turns typed page numbers into indexes and readies page images for the printer. None of the
 * functions keeps state. The sizing functions look at the image's pixels, while PreprocessPage
 * touches its palette and leaves an image whose palette doesn't begin with white as it is.
 */
#include "imaging/page_preparation.h"

namespace qpx::imaging {
namespace {

constexpr printing::DeviceSize printBox{8 * printing::deviceUnitsPerInch, 10 * printing::deviceUnitsPerInch};

std::optional<std::int32_t> indexOfPage(const std::string& typed, std::int32_t pageCount)
{
    // With 5 pages, "2" gives index 1, while "", "0" and "9" give nothing.
    const std::int32_t number = typed.empty() ? 0 : toInteger(typed);
    return number < 1 || number > pageCount ? std::nullopt : std::optional(number - 1);
}

} // namespace

PageRange pageRange(const std::string& from, const std::string& to, std::int32_t pageCount)
{
    // Of 5 pages, "3" and "" give 2 to 4. With no pages the result is 0 to -1, an empty range.
    return {indexOfPage(from, pageCount).value_or(0), indexOfPage(to, pageCount).value_or(pageCount - 1)};
}

printing::DeviceSize sizeInPrintBox(const imagekit::Image& page)
{
    if (page.empty())
        return {};
    const double width = page.width();
    const double height = page.height();
    // The side that needs the stronger reduction fills the box. A page of 1700 by 2200 compares
    // 220 with 212.5, so it gets the full 10 inches of height and about 7.73 of width.
    if (height / printBox.height < width / printBox.width)
        return {printBox.width, toLong(printBox.width * height / width)};
    return {toLong(printBox.height * width / height), printBox.height};
}

void FitToPageAdjust(imagekit::Image& page)
{
    const auto [horizontal, vertical] = page.resolution();
    if (vertical < horizontal && page.width() > page.height())
        page.resize(page.width(), 2 * page.height());
}

void PreprocessPage(imagekit::Image& page)
{
    using forms::Color;
    auto palette = page.palette();
    if (palette.empty() || palette.front() != Color::White)
        return;

    // Both go before they are put in front, so that neither appears twice.
    std::erase(palette, Color::Black);
    std::erase(palette, Color::White);
    palette.insert(palette.begin(), {Color::Black, Color::White});
    // A full palette without black has no room for it.
    if (palette.size() > imagekit::Image::largestPalette)
        return;

    imagekit::Image sheet = page.filled(Color::White, palette);
    sheet.combine(page);
    page = sheet;
}

} // namespace qpx::imaging
