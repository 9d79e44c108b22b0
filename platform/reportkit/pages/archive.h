#pragma once

#include "platform/reportkit/pages/page.h"

#include <map>
#include <tuple>

// The binary form that layouts and saved pages share. A document is its format's tag and version, the length and the
// checksum of its content, and the content: values one after the other, with nothing between them.

namespace qpx::reportkit {

struct ArchiveFormat {
    /// Four characters.
    std::string_view tag;
    std::uint32_t version;
    /// What an error calls the document.
    std::string_view title;
};

/// The members of a structure in the order in which they are stored. Changing a list changes the formats' versions.
template <typename T>
constexpr auto storedMembers = nullptr;

/// The highest value of an enumeration that counts from 0.
template <typename T>
constexpr auto lastValue = nullptr;

template <typename T>
concept StoredStructure = !std::is_null_pointer_v<decltype(storedMembers<T>)>;

// clang-format off
template <> inline constexpr auto lastValue<TextAlignment> = TextAlignment::Justified;
template <> inline constexpr auto lastValue<SectionType> = SectionType::Detail;

template <> inline constexpr auto storedMembers<forms::Font> = std::tuple(&forms::Font::name, &forms::Font::size,
    &forms::Font::bold, &forms::Font::italic, &forms::Font::underline, &forms::Font::strikethrough);
template <> inline constexpr auto storedMembers<CharacterStyle> = std::tuple(&CharacterStyle::font, &CharacterStyle::color);
template <> inline constexpr auto storedMembers<TextRun> = std::tuple(&TextRun::text, &TextRun::style);
template <> inline constexpr auto storedMembers<Paragraph> = std::tuple(&Paragraph::runs, &Paragraph::alignment,
    &Paragraph::leftIndent, &Paragraph::rightIndent, &Paragraph::firstIndent, &Paragraph::spaceBefore,
    &Paragraph::spaceAfter, &Paragraph::tabStops, &Paragraph::startsPage);
template <> inline constexpr auto storedMembers<RichText> = std::tuple(&RichText::paragraphs);
// clang-format on

/// The document that holds this content.
Bytes archiveDocument(const ArchiveFormat& format, const Bytes& content);

class ArchiveWriter {
public:
    explicit ArchiveWriter(const ArchiveFormat& format) : format_(format) {}

    /// The whole document.
    Bytes finish() const { return archiveDocument(format_, content_); }

    void write(std::int64_t number);
    void write(double number);
    void write(const std::string& text) { writeBytes(text.data(), text.size()); }
    /// Any value but an array of Variants or an object other than a picture.
    void write(const Variant& value);
    void write(const forms::PicturePtr& picture);
    void write(const std::shared_ptr<const Drawing>& drawing);

    template <typename T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void write(T number) { write(static_cast<std::int64_t>(number)); }

    template <StoredStructure T>
    void write(const T& structure)
    {
        std::apply([&](auto... members) { (write(structure.*members), ...); }, storedMembers<T>);
    }

    template <typename T>
    void write(const std::vector<T>& values)
    {
        write(values.size());
        for (const auto& value : values)
            write(value);
    }

    template <typename T>
    void write(const std::optional<T>& value)
    {
        write(value.has_value());
        if (value)
            write(*value);
    }

    template <typename... T>
    void write(const std::variant<T...>& value)
    {
        write(value.index());
        std::visit([&](const auto& alternative) { write(alternative); }, value);
    }

    template <StoredStructure T>
    void write(const std::shared_ptr<const T>& shared)
    {
        if (writeReference(shared.get()))
            write(*shared);
    }

private:
    friend Bytes archiveDocument(const ArchiveFormat& format, const Bytes& content);

    void writeBytes(const void* data, std::size_t size);
    /// What is shared is stored once and numbered. Returns whether its content is to follow.
    bool writeReference(const void* shared);

    const ArchiveFormat& format_;
    Bytes content_;
    std::map<const void*, std::size_t> references_{{nullptr, 0}};
};

/// Whatever is wrong with a document is the invalid-file-format error.
class ArchiveReader {
public:
    /// `document` must outlive the reader. Bytes after its end, such as a column's padding, are ignored.
    ArchiveReader(const ArchiveFormat& format, const Variant& document);

    void require(bool sound) const;

    template <typename T>
    T read()
    {
        T value{};
        read(value);
        return value;
    }

    /// A number of values that are yet to come, and so cannot be more than the bytes that are left.
    std::size_t readCount();

private:
    void read(bool& flag) { flag = readNumber(0, 1); }
    void read(std::int32_t& length);
    void read(std::uint32_t& position) { position = readNumber(0, UINT32_MAX); }
    void read(Color& color) { color = static_cast<Color>(readNumber(INT32_MIN, INT32_MAX)); }
    void read(double& number);
    void read(std::string& text);
    void read(Variant& value);
    void read(forms::PicturePtr& picture);
    void read(std::shared_ptr<const Drawing>& drawing);

    template <typename T>
    requires std::is_enum_v<T>
    void read(T& value) { value = static_cast<T>(readNumber(0, static_cast<std::int64_t>(lastValue<T>))); }

    template <StoredStructure T>
    void read(T& structure)
    {
        std::apply([&](auto... members) { (read(structure.*members), ...); }, storedMembers<T>);
        if constexpr (std::same_as<T, forms::Font>)
            forms::checkedFontSize(structure.size);
    }

    template <typename T>
    void read(std::vector<T>& values)
    {
        for (auto count = readCount(); count > 0; --count)
            read(values.emplace_back());
    }

    template <typename T>
    void read(std::optional<T>& value)
    {
        if (read<bool>())
            read(value.emplace());
    }

    template <typename... T>
    void read(std::variant<T...>& value)
    {
        auto index = readNumber(0, sizeof...(T) - 1);
        ((index-- == 0 ? read(value.template emplace<T>()) : void()), ...);
    }

    template <StoredStructure T>
    void read(std::shared_ptr<const T>& shared)
    {
        readReference(shared, [&] { return std::make_shared<const T>(read<T>()); });
    }

    template <typename T>
    void readReference(std::shared_ptr<T>& shared, const auto& readContent)
    {
        const std::size_t number = readNumber(0, std::ssize(references_));
        if (number == references_.size()) {
            references_.emplace_back(&typeid(T), nullptr);
            auto content = readContent();
            references_[number].second = std::const_pointer_cast<std::remove_const_t<T>>(content);
        }
        require(number == 0 || *references_[number].first == typeid(T));
        shared = std::static_pointer_cast<T>(references_[number].second);
    }

    std::int64_t readNumber(std::int64_t lowest, std::int64_t highest);
    std::span<const std::uint8_t> take(std::size_t size);
    Bytes readBytes();

    const ArchiveFormat& format_;
    std::span<const std::uint8_t> rest_;
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> references_{1};
};

} // namespace qpx::reportkit
