#pragma once

#include <filesystem>
#include <string>
#include <vector>

// PDF files as pdftotext sees them. Lengths are twips from the top left corner of the page.

namespace qpx::test {

struct PdfWord {
    std::string text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct PdfPage {
    int width = 0;
    int height = 0;
    /// From top to bottom, and in each line from left to right.
    std::vector<PdfWord> words;

    /// The first word with this text. It is an error if there is none.
    const PdfWord& word(const std::string& text) const;
    /// The words that stand side by side, with one blank between them.
    std::vector<std::string> lines() const;
};

/// It is an error if the file is not a sound PDF.
std::vector<PdfPage> readPdf(const std::filesystem::path& file);

} // namespace qpx::test
