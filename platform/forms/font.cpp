/*
 * Checks font sizes and maps Windows face names to Liberation families through a fixed table. Both
 * functions are free of state and leave their argument untouched.
 */
#include "platform/forms/font.h"

#include "platform/automation/error.h"
#include "platform/automation/text.h"

#include <array>

namespace qpx::forms {

namespace {

constexpr double largestSize = 2160;

struct StandIn {
    std::string_view face;
    std::string_view family;
};

constexpr std::string_view sans = "Liberation Sans";
constexpr std::string_view serif = "Liberation Serif";
constexpr std::string_view mono = "Liberation Mono";

// The empty name has an entry too, so a font without a name gets the sans family.
constexpr std::array standIns{
    StandIn{"", sans},
    StandIn{"Arial", sans},
    StandIn{"Helvetica", sans},
    StandIn{"Microsoft Sans Serif", sans},
    StandIn{"MS Sans Serif", sans},
    StandIn{"Tahoma", sans},
    StandIn{"Verdana", sans},
    StandIn{"Arial Narrow", "Liberation Sans Narrow"},
    StandIn{"MS Serif", serif},
    StandIn{"Times", serif},
    StandIn{"Times New Roman", serif},
    StandIn{"Courier", mono},
    StandIn{"Courier 10 cpi", mono},
    StandIn{"Courier 17 cpi", mono},
    StandIn{"Courier New", mono},
};

} // namespace

double checkedFontSize(double points)
{
    // The negated test also refuses NaN. 0 fails and 2160 itself passes.
    if (!(points > 0 && points <= largestSize))
        throw Error(ErrorCode::InvalidPropertyValue);
    return points;
}

std::string installedFamily(const std::string& face)
{
    // Whole names are compared, ignoring case: "ARIAL" gives "Liberation Sans", but "Arial Black"
    // matches no entry and is returned unchanged.
    for (const auto& standIn : standIns) {
        if (text::equalsIgnoringCase(standIn.face, face))
            return std::string(standIn.family);
    }
    return face;
}

} // namespace qpx::forms
