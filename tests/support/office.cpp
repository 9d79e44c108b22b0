#include "tests/support/office.h"

#include "platform/automation/text.h"
#include "tests/support/process.h"

namespace qpx::test {
namespace {

// Each sheet, row and cell begins with one of ASCII's separators, and each cell then with a letter for its type.
constexpr auto dumpWorkbook = R"(
import sys, xlrd
for sheet in xlrd.open_workbook(sys.argv[1], formatting_info=True).sheets():
    dump = ["\x1d"]
    hidden = {(y, x) for y, _, left, end in sheet.merged_cells for x in range(left + 1, end)}
    for y, row in enumerate(sheet.get_rows()):
        kinds = ["e" if (y, x) in hidden else "esndbee"[cell.ctype] for x, cell in enumerate(row)]
        dump += ["\x1e"] + ["\x1f" + kind + str(cell.value) for kind, cell in zip(kinds, row)]
    sys.stdout.buffer.write("".join(dump).encode())
)";

// unrtf's own output forms lose either the accents or the cells, so the tests take its HTML and strip it.
constexpr auto stripHtml = R"(
import html, re, subprocess, sys
page = subprocess.run(["unrtf", "--html", "--nopict", sys.argv[1]], check=True, capture_output=True).stdout.decode()
body = re.sub(r"<!--.*?-->|\n", "", page.split("<body>")[1], flags=re.S)
for line in re.split(r"<br>|</?tr>", body):
    cells = [html.unescape(re.sub(r"<[^>]*>", "", cell)).strip() for cell in line.split("</td>")]
    if any(cells):
        sys.stdout.buffer.write(("\x1e" + "|".join(filter(None, cells))).encode())
)";

std::string outputOf(const char* program, const std::filesystem::path& file)
{
    Finished python = runProgram({"/usr/bin/python3", "-c", program, file});
    if (python.status != 0)
        throw Error(ErrorCode::InvalidFileFormat, python.output);
    return std::move(python.output);
}

/// What follows each separator.
std::vector<std::string> partsOf(const std::string& dump, const char* separator)
{
    if (!dump.empty() && !dump.starts_with(separator))
        throw Error(ErrorCode::InvalidFileFormat, "The reader warns: " + dump.substr(0, 200));
    auto parts = text::split(dump, separator);
    return parts.empty() ? parts : std::vector(parts.begin() + 1, parts.end());
}

Variant cellOf(const std::string& dump)
{
    const std::string value = dump.substr(1);
    switch (dump.front()) {
    case 's': return value;
    case 'n': return std::stod(value);
    case 'd': return Date{std::stod(value)};
    case 'b': return value == "1";
    default: return {};
    }
}

} // namespace

std::vector<Worksheet> readWorkbook(const std::filesystem::path& file)
{
    std::vector<Worksheet> sheets;
    for (const std::string& sheetDump : partsOf(outputOf(dumpWorkbook, file), "\x1d")) {
        Worksheet& sheet = sheets.emplace_back();
        for (const std::string& rowDump : partsOf(sheetDump, "\x1e")) {
            SheetRow& row = sheet.emplace_back();
            for (const std::string& cellDump : partsOf(rowDump, "\x1f"))
                row.push_back(cellOf(cellDump));
            while (!row.empty() && row.back().isEmpty())
                row.pop_back();
        }
    }
    return sheets;
}

std::vector<std::string> readRtf(const std::filesystem::path& file)
{
    return partsOf(outputOf(stripHtml, file), "\x1e");
}

} // namespace qpx::test
