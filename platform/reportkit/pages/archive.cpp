/*
 * Writes values into a compact run of bytes and reads them back. Integers, lengths, type codes and
 * the bits of doubles all pass through one variable-length number form, and the reader must ask
 * for values in the order in which they were written. Shared pictures, drawings and structures are
 * stored at their first use and referred to by number afterwards. The reader checks the tag,
 * version and checksum before it gives out any content, and then checks each number's range as it
 * goes.
 */
#include "platform/reportkit/pages/archive.h"

#include "platform/automation/converter.h"

#include <bit>

namespace qpx::reportkit {

namespace {

// A number is stored in groups of seven bits, lowest first, after its sign has been folded into the lowest bit.
constexpr int groupBits = 7;
// Set in a byte when another group follows it.
constexpr std::uint8_t moreGroups = 1 << groupBits;

/// FNV-1a.
std::uint32_t checksumOf(std::span<const std::uint8_t> bytes)
{
    std::uint32_t sum = 2166136261U;
    for (const auto byte : bytes)
        sum = (sum ^ byte) * 16777619U;
    return sum;
}

Error refusal(const ArchiveFormat& format, std::string_view reason)
{
    return {ErrorCode::InvalidFileFormat,
            "The " + std::string(format.title) + " cannot be read: " + std::string(reason)};
}

} // namespace

Bytes archiveDocument(const ArchiveFormat& format, const Bytes& content)
{
    ArchiveWriter document(format);
    // The tag goes in as plain characters, without a length. The checksum and then the length
    // follow the version, which is the order that ArchiveReader's constructor expects.
    document.content_.assign(format.tag.begin(), format.tag.end());
    document.write(format.version);
    document.write(checksumOf(content));
    document.writeBytes(content.data(), content.size());
    return std::move(document.content_);
}

void ArchiveWriter::write(std::int64_t number)
{
    // Folding keeps small negative numbers short: 0, -1, 1, -2 become 0, 1, 2, 3. As an example,
    // 150 becomes 300, which is stored as the bytes 172 (44 with the flag) and 2.
    auto bits = static_cast<std::uint64_t>(number) << 1 ^ static_cast<std::uint64_t>(number >> 63);
    for (; bits >= moreGroups; bits >>= groupBits)
        content_.push_back(bits % moreGroups | moreGroups);
    content_.push_back(bits);
}

void ArchiveWriter::write(double number)
{
    // Stores the exact bits, so nothing is rounded.
    write(std::bit_cast<std::int64_t>(number));
}

void ArchiveWriter::write(const Variant& value)
{
    using enum Variant::Type;
    // The type goes first, since the reader needs it to choose how to read the rest and what to
    // convert it to.
    write(value.type());
    switch (value.type()) {
    case Empty:
    case Null: return;
    case Boolean:
    case Byte:
    case Integer:
    case Long: return write(toLong(value));
    case Single:
    case Double:
    case Date: return write(toDouble(value));
    case Currency:
    case Decimal:
    case String: return write(toString(value));
    case Object: return write(fromVariant<forms::PicturePtr>(value));
    case Array: const auto bytes = toBytes(value); return writeBytes(bytes.data(), bytes.size());
    }
}

void ArchiveWriter::write(const forms::PicturePtr& picture)
{
    if (writeReference(picture.get()))
        writeBytes(picture->bytes().data(), picture->bytes().size());
}

void ArchiveWriter::write(const std::shared_ptr<const Drawing>& drawing)
{
    if (writeReference(drawing.get()))
        write(drawing->svg());
}

void ArchiveWriter::writeBytes(const void* data, std::size_t size)
{
    write(size);
    const auto* const bytes = static_cast<const std::uint8_t*>(data);
    content_.insert(content_.end(), bytes, bytes + size);
}

bool ArchiveWriter::writeReference(const void* shared)
{
    // The null pointer is in the map from the start as 0, so it never counts as new. The first
    // object gets 1, and writing it again stores just that 1. Objects are told apart by address,
    // so they must stay alive while the writer is in use.
    const auto [reference, isNew] = references_.try_emplace(shared, references_.size());
    write(reference->second);
    return isNew;
}

ArchiveReader::ArchiveReader(const ArchiveFormat& format, const Variant& document) : format_(format)
{
    // Anything but an array of bytes leaves `rest_` empty, and the check of the tag then refuses
    // it.
    if (document.isArray() && document.array().bytes())
        rest_ = *document.array().bytes();
    if (rest_.size() < format.tag.size() || !std::ranges::equal(take(format.tag.size()), format.tag))
        throw refusal(format, "the data is of another kind.");
    if (read<std::uint32_t>() > format.version)
        throw refusal(format, "the data was saved by a later version.");

    const auto checksum = read<std::uint32_t>();
    // Narrows the view to the content, so that later reads cannot run into bytes after it.
    rest_ = take(readCount());
    require(checksumOf(rest_) == checksum);
}

void ArchiveReader::require(bool sound) const
{
    if (!sound)
        throw refusal(format_, "the data is damaged.");
}

std::size_t ArchiveReader::readCount()
{
    return readNumber(0, std::ssize(rest_));
}

void ArchiveReader::read(std::int32_t& length)
{
    length = static_cast<std::int32_t>(readNumber(-4 * maxLength, 4 * maxLength));
}

void ArchiveReader::read(double& number)
{
    number = std::bit_cast<double>(readNumber(INT64_MIN, INT64_MAX));
}

void ArchiveReader::read(std::string& text)
{
    const auto bytes = take(readCount());
    text.assign(bytes.begin(), bytes.end());
}

void ArchiveReader::read(Variant& value)
{
    using enum Variant::Type;
    // The range check comes before the cast, so a number above Array is refused as damage.
    switch (const auto type = static_cast<Variant::Type>(readNumber(0, static_cast<int>(Array)))) {
    case Empty: value = {}; break;
    case Null: value = automation::Null(); break;
    case Boolean:
    case Byte:
    case Integer:
    // These four types share one stored form, and convert brings back the original type.
    case Long: value = convert(static_cast<std::int32_t>(readNumber(INT32_MIN, INT32_MAX)), type); break;
    case Single:
    case Double:
    case Date: value = convert(read<double>(), type); break;
    case Currency:
    case Decimal:
    case String: value = convert(read<std::string>(), type); break;
    case Object: value = read<forms::PicturePtr>(); break;
    case Array: value = readBytes(); break;
    }
}

void ArchiveReader::read(forms::PicturePtr& picture)
{
    // The function runs only when the number is new. For a repeated number the earlier picture is
    // shared.
    readReference(picture, [&] { return forms::Picture::fromBytes(readBytes()); });
}

void ArchiveReader::read(std::shared_ptr<const Drawing>& drawing)
{
    readReference(drawing, [&] { return Drawing::fromSvg(read<std::string>()); });
}

std::int64_t ArchiveReader::readNumber(std::int64_t lowest, std::int64_t highest)
{
    std::uint64_t bits = 0;
    for (int shift = 0;; shift += groupBits) {
        // Ten groups, with shifts from 0 to 63, are enough for 64 bits. An eleventh is refused, as
        // shifting by 64 or more is undefined.
        require(shift < 64);
        const auto group = take(1).front();
        bits |= std::uint64_t(group % moreGroups) << shift;
        if (group < moreGroups)
            break;
    }
    // Undoes the folding: the lowest bit holds the sign, so 300 gives 150 and 299 gives 149 with
    // all its bits flipped, which is -150.
    const auto number = static_cast<std::int64_t>(bits >> 1 ^ -(bits & 1));
    // Callers cast the result to narrower types and rely on this check to lose nothing.
    require(number >= lowest && number <= highest);
    return number;
}

std::span<const std::uint8_t> ArchiveReader::take(std::size_t size)
{
    require(size <= rest_.size());
    // Moves `rest_` past the bytes and returns a view of them, not a copy.
    return std::exchange(rest_, rest_.subspan(size)).first(size);
}

Bytes ArchiveReader::readBytes()
{
    const auto bytes = take(readCount());
    return {bytes.begin(), bytes.end()};
}

} // namespace qpx::reportkit
