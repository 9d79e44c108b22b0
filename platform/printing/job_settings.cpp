/*
 * Holds the fixed table of standard papers, in upright twips, and finds sizes in it by code.
 */
#include "platform/printing/job_settings.h"

#include <algorithm>
#include <array>

namespace qpx::printing {
namespace {

constexpr std::array papers{
    StandardPaper{1, "Letter", letterPaper},          StandardPaper{3, "Tabloid", {15840, 24480}},
    StandardPaper{5, "Legal", {12240, 20160}},        StandardPaper{6, "Statement", {7920, 12240}},
    StandardPaper{7, "Executive", {10440, 15120}},    StandardPaper{8, "A3", {16838, 23811}},
    StandardPaper{9, "A4", {11906, 16838}},           StandardPaper{11, "A5", {8391, 11906}},
    StandardPaper{20, "Envelope #10", {5940, 13680}},
};

} // namespace

// The view covers a constant table, so it stays valid and an index into it keeps its meaning.
std::span<const StandardPaper> standardPapers()
{
    return papers;
}

// Code 9 gives 11906 by 16838, while 2 is not in the table and gives nothing.
std::optional<PaperSize> paperOfCode(std::int32_t code)
{
    const auto paper = std::ranges::find(papers, code, &StandardPaper::code);
    return paper == papers.end() ? std::nullopt : std::optional(paper->size);
}

} // namespace qpx::printing
