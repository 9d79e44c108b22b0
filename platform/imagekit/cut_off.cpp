/*
 * Recognises three formats by their first bytes and looks for the sign of a complete file that
 * each one offers: an end marker for JPEG, the size stated in the header for BMP, the trailer byte
 * for GIF. Data of another kind counts as whole.
 */
#include "platform/imagekit/cut_off.h"

namespace qpx::imagekit {
namespace {

std::size_t byteAt(std::string_view file, std::size_t position)
{
    // Reading 0 past the end lets the callers walk a truncated header without checks of their own.
    return position < file.size() ? static_cast<unsigned char>(file[position]) : 0;
}

bool isCutOffJpeg(std::string_view file)
{
    constexpr std::size_t marker = 0xFF;
    constexpr std::size_t startOfScan = 0xDA;
    constexpr std::string_view endOfImage = "\xFF\xD9";

    // The segments ahead of the pixels may hold a thumbnail, which has an end of its own.
    std::size_t at = 2;
    while (byteAt(file, at) == marker && byteAt(file, at + 1) != startOfScan) {
        const bool padding = byteAt(file, at + 1) == marker;
        // A segment's length counts its own two bytes but not the two of the marker: FF E0 00 10
        // moves on by 2 + 16 = 18. A length that leads past the end stops the loop, and the search
        // then finds nothing, so the file counts as cut off.
        at += padding ? 1 : 2 + (byteAt(file, at + 2) << 8 | byteAt(file, at + 3));
    }
    return file.find(endOfImage, at) == file.npos;
}

bool isCutOffBmp(std::string_view file)
{
    const std::size_t statedSize =
        byteAt(file, 2) | byteAt(file, 3) << 8 | byteAt(file, 4) << 16 | byteAt(file, 5) << 24;
    return file.size() < statedSize;
}

bool isCutOffGif(std::string_view file)
{
    constexpr char trailer = ';';
    // Zero bytes after the trailer are tolerated. The search finds some byte, since the caller has
    // matched "GIF8".
    return file[file.find_last_not_of('\0')] != trailer;
}

} // namespace

bool isCutOff(std::string_view file)
{
    return (file.starts_with("\xFF\xD8") && isCutOffJpeg(file)) || (file.starts_with("BM") && isCutOffBmp(file)) ||
           (file.starts_with("GIF8") && isCutOffGif(file));
}

} // namespace qpx::imagekit
