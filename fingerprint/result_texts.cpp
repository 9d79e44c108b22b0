/*
 * Turns a result code into the sentence that error reports show, by searching a table of pairs
 * from top to bottom.
 */
#include "fingerprint/result_texts.h"

#include <utility>

namespace qpx::fingerprint {

namespace {

// Code 0 has an empty text of its own, so it does not get the fallback. A code listed twice would
// answer with its first text.
constexpr std::pair<FpResult, const char*> texts[] = {
    {0, ""},
    {1, "General error"},
    {2, "Function or operation requested is not implemented"},
    {3, "One or more parameters are invalid"},
    {4, "Not enough memory to complete the requested operation"},
    {5, "Unable to allocate system resource"},
    {6, "User did not respond within specified time interval"},
    {7, "User have canceled operation"},
    {100, "Some data source components were not found"},
    {101, "Bad source device or device version"},
    {102, "Source device is busy serving the request from another process/thread"},
    {103, "Generic source device read fault"},
    {104, "Operation timeout occurred"},
    {200, "Math engine not found"},
    {201, "Bad module or module version"},
    {202, "Error initializing math engine"},
    {203, "Internal math engine error"},
    {204, "Fingerprint image quality is less than required"},
};

} // namespace

std::string BsdkErrorText(FpResult code)
{
    for (const auto& [known, text] : texts) {
        if (known == code)
            return text;
    }
    // Reached for codes in the gaps of the table, such as 8 or 150.
    return "Error occurred";
}

} // namespace qpx::fingerprint
