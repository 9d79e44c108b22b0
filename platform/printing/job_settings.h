#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qpx::printing {

enum class Orientation : std::int16_t { Portrait = 1, Landscape = 2 };

/// In twips.
struct PaperSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const PaperSize&) const = default;
};

constexpr PaperSize letterPaper{12240, 15840};

/// A paper that has a size code. Codes from 256 up stand for a size that the user defines.
struct StandardPaper {
    std::int16_t code;
    std::string_view name;
    PaperSize size;
};

std::span<const StandardPaper> standardPapers();

/// The size that goes with a code such as 1 (Letter) or 9 (A4). A user-defined or unknown code has none.
std::optional<PaperSize> paperOfCode(std::int32_t code);

/// Where and how a document is printed.
struct JobSettings {
    /// Empty for the default printer. Letter case and surrounding blanks do not matter.
    std::string deviceName;
    /// Anything below 1 counts as 1.
    std::int32_t copies = 1;
    Orientation orientation = Orientation::Portrait;
    /// The sheet as the printer holds it.
    PaperSize paper = letterPaper;

    /// The sheet as its reader holds it: in landscape, width and height change places.
    PaperSize page() const
    {
        return orientation == Orientation::Landscape ? PaperSize{paper.height, paper.width} : paper;
    }
};

} // namespace qpx::printing
