/*
 * Turns a PDF into words with positions by running pdftotext and parsing the XML that it writes to
 * standard output. readPdf scales the coordinates to twips and puts the words of each page in
 * reading order once; word() and lines() rely on that order afterwards.
 */
#include "tests/support/pdf.h"

#include "tests/support/process.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <stdexcept>

namespace qpx::test {
namespace {

// A point is 1/72 inch, a twip 1/1440.
constexpr double twipsPerPoint = 20;

// Compares the middle of one word with the extent of the other, so that words of different sizes
// on one line still match. The arguments cannot be swapped freely: the middle of a tall word may
// lie outside a small one.
bool standsBeside(const PdfWord& word, const PdfWord& other)
{
    const double middle = (word.top + word.bottom) / 2;
    return middle > other.top && middle < other.bottom;
}

/// Sorts the words into lines, and each line from left to right.
void sortForReading(std::vector<PdfWord>& words)
{
    // The search for the end of a line looks at neighbours only, so the sort by top has to come
    // first.
    std::ranges::stable_sort(words, {}, &PdfWord::top);
    for (auto line = words.begin(); line != words.end();) {
        const auto end =
            std::find_if(line + 1, words.end(), [&](const auto& word) { return !standsBeside(word, *line); });
        std::ranges::stable_sort(line, end, {}, &PdfWord::left);
        line = end;
    }
}

} // namespace

const PdfWord& PdfPage::word(const std::string& text) const
{
    const auto found = std::ranges::find(words, text, &PdfWord::text);
    if (found == words.end())
        throw std::runtime_error("The page has no word \"" + text + "\"");
    return *found;
}

std::vector<std::string> PdfPage::lines() const
{
    std::vector<std::string> lines;
    const PdfWord* previous = nullptr;
    for (const PdfWord& word : words) {
        if (previous && standsBeside(word, *previous))
            lines.back() += " " + word.text;
        else
            lines.push_back(word.text);
        previous = &word;
    }
    return lines;
}

std::vector<PdfPage> readPdf(const std::filesystem::path& file)
{
    const Finished reader = runProgram({"pdftotext", "-q", "-bbox", file, "-"});
    if (reader.status != 0)
        throw std::runtime_error("pdftotext cannot read " + file.string());

    std::vector<PdfPage> pages;
    // With -q all that is said beside the document is "no word list", for a page without text.
    QXmlStreamReader xml(QByteArray::fromStdString(reader.output).replace("no word list\n", ""));
    const auto length = [&](const char* name) { return xml.attributes().value(name).toDouble() * twipsPerPoint; };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            // Page sizes become whole twips: 612 by 792 points gives 12240 by 15840.
            pages.push_back({qRound(length("width")), qRound(length("height"))});
        } else if (xml.name() == u"word") {
            // The attributes must be read before readElementText, which moves the reader on to the
            // end of the element.
            PdfWord word{{}, length("xMin"), length("yMin"), length("xMax"), length("yMax")};
            word.text = xml.readElementText().toStdString();
            pages.back().words.push_back(std::move(word));
        }
    }
    // atEnd() is also true after an error, so broken XML just ends the loop and shows only here.
    if (xml.hasError())
        throw std::runtime_error("pdftotext wrote bad XML for " + file.string());
    for (PdfPage& page : pages)
        sortForReading(page.words);
    return pages;
}

} // namespace qpx::test
