#include "platform/automation/convert.h"
#include "platform/automation/text.h"
#include "platform/reportkit/export/export_filter.h"
#include "platform/reportkit/export/flow.h"
#include "platform/reportkit/export/xls/workbook.h"

#include <cmath>
#include <utility>

namespace qpx::reportkit {
namespace {

/// Controls are placed by hand, so one that is this far out of line still belongs to a column.
constexpr Twips columnTolerance = 360;
/// A spreadsheet needs a little more room for a text than a page does.
constexpr Twips cellMargins = 120;

/// The spreadsheet's columns. The detail section's fields lay them down; other texts add one only if they must.
class Columns {
public:
    void makeRoomFor(const TextLine& line, bool laysDown)
    {
        for (const Placed* previous = nullptr; const Placed& text : line.texts) {
            const std::size_t column = columnOf(text);
            const bool outOfLine = laysDown && text.bounds.left - lefts_[column] > columnTolerance;
            if (outOfLine || (previous && column == columnOf(*previous)))
                lefts_.insert(std::ranges::upper_bound(lefts_, text.bounds.left), text.bounds.left);
            previous = &text;
        }
    }

    std::size_t columnOf(const Placed& text) const
    {
        const Twips inset = std::min(text.bounds.width / 2, columnTolerance);
        return columnAt(isRightAligned(text) ? text.bounds.right() - inset - 1 : text.bounds.left + inset);
    }

    /// The columns that a title or the like covers, and its neighbour does not need: a merged cell would hide that.
    std::size_t spanOf(const TextLine& line, std::size_t index) const
    {
        const Placed& text = line.texts[index];
        const std::size_t end = index + 1 < line.texts.size() ? columnOf(line.texts[index + 1]) : count();
        const std::size_t first = columnOf(text);
        std::size_t next = first + 1;
        while (next < end && lefts_[next] + columnTolerance < text.bounds.right())
            ++next;
        return next - first;
    }

    Twips widthOf(std::size_t column) const
    {
        return column + 1 < lefts_.size() ? lefts_[column + 1] - lefts_[column] : 0;
    }
    std::size_t count() const { return lefts_.size(); }

private:
    static bool isRightAligned(const Placed& text)
    {
        const auto* plain = text.as<TextItem>();
        return plain && plain->style->alignment == TextAlignment::Right;
    }

    std::size_t columnAt(Twips position) const
    {
        return std::upper_bound(lefts_.begin() + 1, lefts_.end(), position) - lefts_.begin() - 1;
    }

    std::vector<Twips> lefts_{0};
};

/// The value as the spreadsheet can hold it, or nothing if only its text will do.
xls::CellValue cellValueOf(const Variant& value)
{
    // Spreadsheets disagree about the days before March 1900, and keep fifteen digits of a number.
    constexpr double firstSafeDay = 61;
    constexpr double tooManyDigits = 1e15;

    if (const auto* boolean = value.getIf<bool>())
        return *boolean;
    if (const auto* date = value.getIf<Date>())
        return date->serial >= firstSafeDay || std::floor(date->serial) == 0 ? date->serial : xls::CellValue();
    if (value.isEmpty() || value.isString() || !isNumeric(value))
        return {};
    // By way of its digits, the Single 0.3 does not turn into 0.300000011920929.
    const double number = value.getIf<float>() ? toDouble(toString(value)) : toDouble(value);
    return std::abs(number) < tooManyDigits || value.getIf<double>() ? number : xls::CellValue();
}

struct Cell {
    xls::CellValue value;
    xls::CellFormat format;
};

Cell cellOf(const TextItem& item, Twips height)
{
    const TextStyle& style = *item.style;
    Cell cell{cellValueOf(item.value), {style.characters, style.alignment, style.anchor, style.frame}};
    if (std::holds_alternative<double>(cell.value)) {
        cell.format.numberFormat = xls::numberFormatFor(item.value, style.outputFormat);
    } else if (std::holds_alternative<std::monostate>(cell.value) && !item.text.empty()) {
        cell.value = xls::toUtf16(item.text);
        cell.format.wraps = item.lineCount() > 1 || height > item.bounds.height;
        cell.format.quoted = true;
    }
    return cell;
}

Cell cellOf(const RichTextItem& item)
{
    Cell cell{xls::toUtf16(text::replaceAll(item.text.plainText(), "\r\n", "\n")),
              {.frame = item.frame, .wraps = true, .quoted = true}};
    if (!item.text.paragraphs.empty() && !item.text.paragraphs.front().runs.empty()) {
        const forms::Font& font = item.text.paragraphs.front().runs.front().style.font;
        cell.format.characters.font = {font.name, font.size};
    }
    return cell;
}

/// How wide a column must be that holds this cell. A figure cannot wrap there, and would show as "###".
Twips widthFor(const Placed& text, const xls::CellFormat& format)
{
    const auto* plain = text.as<TextItem>();
    const bool isRightAligned = format.alignment == TextAlignment::Right;
    if (!plain || format.wraps || (format.quoted && !isRightAligned))
        return text.bounds.width;

    // The reader's machine may have only a wider font.
    const Twips needed = lineWidthOf(plain->text, format.characters.font) / 5 * 6;
    // The box of a right-aligned title reaches over the columns to its left.
    return isRightAligned ? needed : std::max(needed, text.bounds.width);
}

bool needsATallRow(const Cell& cell)
{
    return cell.format.wraps || cell.format.characters.font.size > CharacterStyle().font.size;
}

class SpreadsheetWriter {
public:
    explicit SpreadsheetWriter(const Flow& flow) : flow_(flow) {}

    std::string write()
    {
        flow_.forEachLine([&](const TextLine& line, SectionType section) {
            if (section == SectionType::Detail)
                columns_.makeRoomFor(line, true);
        });
        flow_.forEachLine([&](const TextLine& line, SectionType) { columns_.makeRoomFor(line, false); });

        for (std::size_t column = 0; column < columns_.count(); ++column)
            workbook_.widen(column, columns_.widthOf(column) + cellMargins);
        flow_.forEachLine([&](const TextLine& line, SectionType section) { addRow(line, section); });
        return workbook_.finish(flow_.sheet().size.width > flow_.sheet().size.height);
    }

private:
    void addRow(const TextLine& line, SectionType section)
    {
        std::vector<Cell> cells;
        for (const Placed& text : line.texts) {
            const auto* plain = text.as<TextItem>();
            cells.push_back(plain ? cellOf(*plain, text.bounds.height) : cellOf(*text.as<RichTextItem>()));
        }
        if (std::ranges::any_of(cells, needsATallRow))
            workbook_.setHeight(row_, line.bottom - line.top + cellMargins / 2);

        for (bool unfinished = true; unfinished; ++row_) {
            unfinished = false;
            for (std::size_t index = 0; index < cells.size(); ++index) {
                // Rows of data stay unmerged, or they could not be sorted.
                const std::size_t span = section == SectionType::Detail ? 1 : columns_.spanOf(line, index);
                unfinished |= addCell(line.texts[index], cells[index], span);
            }
        }
    }

    /// Takes as much as one cell holds out of `cell`, and returns whether text is left for the row below.
    bool addCell(const Placed& text, Cell& cell, std::size_t span)
    {
        xls::CellValue value = std::exchange(cell.value, {});
        auto* characters = std::get_if<std::u16string>(&value);
        const bool overflows = characters && characters->size() > xls::Workbook::maxTextLength;
        if (overflows) {
            const std::size_t length = xls::fittingLength(*characters, xls::Workbook::maxTextLength);
            cell.value = characters->substr(length);
            characters->resize(length);
        }

        const std::size_t column = columns_.columnOf(text);
        if (span == 1)
            workbook_.widen(column, widthFor(text, cell.format) + cellMargins);
        workbook_.add({row_, column}, std::move(value), cell.format, span);
        return overflows;
    }

    const Flow& flow_;
    Columns columns_;
    xls::Workbook workbook_;
    std::size_t row_ = 0;
};

} // namespace

std::string toWorkbook(std::span<const Page> pages)
{
    return SpreadsheetWriter(Flow(pages)).write();
}

} // namespace qpx::reportkit
