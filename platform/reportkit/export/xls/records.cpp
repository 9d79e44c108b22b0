/*
 * Writes BIFF8 records straight into the caller's string and numbers the texts that cells refer
 * to. A Record puts down its header at once and corrects the length in it after each number it
 * writes, so it needs no closing call. That length is counted from the end of the stream, so
 * nothing else may be appended between two fields of one record. SharedStrings is written after
 * its last number has been given out.
 */
#include "platform/reportkit/export/xls/records.h"

#include "platform/forms/qt/conversions.h"

#include <bit>

namespace qpx::reportkit::xls {
namespace {

constexpr std::size_t headerSize = 4;

} // namespace

Record::Record(std::string& stream, RecordType type) : stream_(&stream), start_(stream.size())
{
    const auto code = static_cast<std::uint16_t>(type);
    stream.append({static_cast<char>(code), static_cast<char>(code >> 8), 0, 0});
}

Record& Record::put(std::uint64_t value, int bytes)
{
    // The lowest byte goes first, and bytes beyond the count are dropped: 0x1234 in one byte
    // becomes 0x34.
    for (; bytes > 0; --bytes, value >>= 8)
        stream_->push_back(static_cast<char>(value));
    const std::size_t size = maxSize - room();
    (*stream_)[start_ + 2] = static_cast<char>(size);
    (*stream_)[start_ + 3] = static_cast<char>(size >> 8);
    return *this;
}

Record& Record::number(double value)
{
    return put(std::bit_cast<std::uint64_t>(value), sizeof value);
}

Record& Record::characters(std::u16string_view text)
{
    for (const char16_t unit : text)
        u16(unit);
    return *this;
}

std::size_t Record::room() const
{
    // The four header bytes do not count. Callers must ask before they write a long text, as put()
    // does not stop at the limit.
    return maxSize - (stream_->size() - start_ - headerSize);
}

void beginSubstream(std::string& stream, Substream kind)
{
    constexpr int biff8 = 0x0600, build = 3515, buildYear = 1996, oldestReader = 6;
    Record(stream, RecordType::Begin)
        .u16(biff8)
        .u16(static_cast<int>(kind))
        .u16(build)
        .u16(buildYear)
        .u32(0)
        .u32(oldestReader);
}

std::u16string toUtf16(std::string_view text)
{
    return forms::toQString(text).toStdU16String();
}

std::size_t fittingLength(std::u16string_view text, std::size_t room)
{
    // If the first unit left out is a low surrogate, its high half stays behind too: two letters
    // and a pair, with room for 3, give 2.
    return text.size() <= room ? text.size() : room - (room > 0 && QChar::isLowSurrogate(text[room]));
}

std::uint32_t SharedStrings::numberOf(std::u16string text)
{
    ++uses_;
    // Texts "a", "b", "a" get 0, 1, 0 and count as three uses of two texts. The pointers in texts_
    // stay good because a rehash does not move the map's keys.
    const auto [entry, isNew] = numbers_.try_emplace(std::move(text), texts_.size());
    if (isNew)
        texts_.push_back(&entry->first);
    return entry->second;
}

void SharedStrings::write(std::string& stream) const
{
    // A string may go on in the next record, but its length and flags must stay with its first character.
    constexpr std::size_t shortestStart = 3 + 2 * sizeof(char16_t);

    Record record(stream, RecordType::SharedStrings);
    record.u32(uses_).u32(texts_.size());
    for (const std::u16string* text : texts_) {
        // Seven bytes hold the length, the flag and two code units, so even a surrogate pair fits
        // and the first piece of a text is not empty.
        if (record.room() < shortestStart)
            record = Record(stream, RecordType::Continue);
        record.u16(text->size());
        for (std::u16string_view rest = *text;; record = Record(stream, RecordType::Continue)) {
            // The flag is repeated at the head of each continuation, but the length is not.
            record.u8(Record::wide);
            const std::size_t length = fittingLength(rest, record.room() / sizeof(char16_t));
            record.characters(rest.substr(0, length));
            rest.remove_prefix(length);
            if (rest.empty())
                break;
        }
    }
}

} // namespace qpx::reportkit::xls
