#include "platform/reportkit/text/rtf_reader.h"

#include "platform/automation/text.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <utility>

namespace qpx::reportkit {

namespace {

constexpr Twips widestIndent = 22 * forms::twipsPerInch;
constexpr int largestHalfPoints = 3276;
constexpr std::size_t mostTabStops = 64;

const std::map<std::string_view, std::string_view> characterWords{
    {"line", "\n"},  {"tab", "\t"},   {"cell", "\t"},   {"emdash", "—"},  {"endash", "–"},    {"bullet", "•"},
    {"lquote", "‘"}, {"rquote", "’"}, {"emspace", " "}, {"enspace", " "}, {"ldblquote", "“"}, {"rdblquote", "”"},
    {"~", "\u00A0"}, {"_", "-"},      {"\\", "\\"},     {"{", "{"},       {"}", "}"},
};

const std::map<std::string_view, TextAlignment> alignmentWords{
    {"ql", TextAlignment::Left},
    {"qr", TextAlignment::Right},
    {"qc", TextAlignment::Center},
    {"qj", TextAlignment::Justified},
};

const std::map<std::string_view, Twips Paragraph::*> spacingWords{
    {"li", &Paragraph::leftIndent},  {"ri", &Paragraph::rightIndent}, {"fi", &Paragraph::firstIndent},
    {"sb", &Paragraph::spaceBefore}, {"sa", &Paragraph::spaceAfter},
};

const std::map<std::string_view, bool forms::Font::*> fontSwitchWords{
    {"b", &forms::Font::bold},           {"i", &forms::Font::italic},       {"strike", &forms::Font::strikethrough},
    {"ul", &forms::Font::underline},     {"uld", &forms::Font::underline},  {"uldb", &forms::Font::underline},
    {"uldash", &forms::Font::underline}, {"ulth", &forms::Font::underline}, {"ulw", &forms::Font::underline},
    {"ulwave", &forms::Font::underline},
};

const std::map<std::string_view, std::uint8_t forms::Rgb::*> channelWords{
    {"red", &forms::Rgb::red},
    {"green", &forms::Rgb::green},
    {"blue", &forms::Rgb::blue},
};

const std::set<std::string_view> paragraphEndWords{"par", "row", "page", "sect", "\n", "\r"};

/// Groups that hold no body text. "*" opens any that a reader need not know.
const std::set<std::string_view> skippedGroupWords{
    "*",       "fldinst", "footer",    "footerf", "footerl", "footerr",    "header",     "headerf", "headerl",
    "headerr", "info",    "listtable", "objdata", "pict",    "stylesheet", "nonshppict", "pntxta",  "pntxtb",
};

bool isLetter(char character)
{
    return (character | 0x20) >= 'a' && (character | 0x20) <= 'z';
}

class RtfReader {
public:
    RtfReader(std::string_view source, const CharacterStyle& style) : rest_(source), defaultStyle_(style)
    {
        group_.style = style;
    }

    RichText read() &&
    {
        while (!rest_.empty()) {
            const auto plain = std::min(rest_.find_first_of("\\{}\r\n"), rest_.size());
            if (plain > 0) {
                addSource(take(plain));
                continue;
            }
            switch (take(1).front()) {
            case '\\': readControl(); break;
            case '{': outerGroups_.push_back(group_); break;
            case '}': closeGroup(); break;
            }
        }
        if (!paragraph_.runs.empty())
            endParagraph();
        return std::move(result_);
    }

private:
    enum class Destination { Body, FontTable, ColorTable, Nowhere };

    /// What a group inherits, and gives up at its end.
    struct Group {
        Destination destination = Destination::Body;
        CharacterStyle style;
        Paragraph format;
        bool hidden = false;
        /// How many characters stand in for each Unicode character, for readers that do not know it.
        int fallbackLength = 1;
    };

    std::string_view take(std::size_t count)
    {
        const auto taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    void closeGroup()
    {
        fallbackLeft_ = 0;
        if (outerGroups_.empty())
            return;
        // The last paragraph need not be ended, and still has the format that the document's group gave it.
        if (outerGroups_.size() == 1 && !paragraph_.runs.empty())
            endParagraph();
        const bool leavesFontTable = group_.destination == Destination::FontTable;
        group_ = std::move(outerGroups_.back());
        outerGroups_.pop_back();
        if (leavesFontTable && fonts_.contains(defaultFont_))
            defaultStyle_.font.name = group_.style.font.name = fontName(defaultFont_);
    }

    void readControl()
    {
        const auto letters = std::ranges::find_if_not(rest_, isLetter) - rest_.begin();
        if (letters == 0) {
            const auto symbol = take(1);
            return symbol == "'" ? readHexCharacter() : obey(symbol, std::nullopt);
        }
        const auto word = take(letters);
        int number = 0;
        const auto [end, failure] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        const bool numbered = !take(end - rest_.data()).empty();
        if (rest_.starts_with(' '))
            take(1);
        obey(word, numbered ? std::optional(number) : std::nullopt);
    }

    void readHexCharacter()
    {
        const auto digits = rest_.substr(0, 2);
        unsigned char code = 0;
        take(std::from_chars(digits.data(), digits.data() + digits.size(), code, 16).ptr - digits.data());
        addSource(text::fromAnsi(std::string(1, static_cast<char>(code))));
    }

    void obey(std::string_view word, std::optional<int> given)
    {
        const int number = given.value_or(0);
        if (word == "bin")
            take(std::max(0, number));
        else if (group_.destination == Destination::Nowhere)
            return;
        else if (skippedGroupWords.contains(word))
            group_.destination = Destination::Nowhere;
        else if (word == "fonttbl")
            group_.destination = Destination::FontTable;
        else if (word == "colortbl")
            group_.destination = Destination::ColorTable;
        else if (const auto character = characterWords.find(word); character != characterWords.end())
            addSource(character->second);
        else if (word == "u")
            addUnicode(static_cast<char16_t>(number));
        else if (word == "uc")
            group_.fallbackLength = std::max(0, number);
        else if (group_.destination != Destination::Body)
            defineTableEntry(word, number);
        else if (paragraphEndWords.contains(word))
            endParagraph();
        else if (!formatParagraph(word, number))
            formatCharacters(word, given);
    }

    void defineTableEntry(std::string_view word, int number)
    {
        if (word == "f") {
            definedFont_ = number;
        } else if (const auto channel = channelWords.find(word); channel != channelWords.end()) {
            definedColor_ = definedColor_.value_or(forms::Rgb());
            (*definedColor_).*channel->second = static_cast<std::uint8_t>(std::clamp(number, 0, 255));
        }
    }

    bool formatParagraph(std::string_view word, int number)
    {
        Paragraph& format = group_.format;
        const Twips length = std::clamp(number, -widestIndent, widestIndent);
        if (word == "pard")
            format = {};
        else if (const auto alignment = alignmentWords.find(word); alignment != alignmentWords.end())
            format.alignment = alignment->second;
        else if (const auto spacing = spacingWords.find(word); spacing != spacingWords.end())
            format.*spacing->second = length;
        else if ((word == "tx" || word == "cellx") && format.tabStops.size() < mostTabStops)
            format.tabStops.insert(std::ranges::upper_bound(format.tabStops, length), length);
        else
            return false;
        return true;
    }

    void formatCharacters(std::string_view word, std::optional<int> given)
    {
        const int number = given.value_or(0);
        CharacterStyle& style = group_.style;
        if (word == "plain") {
            style = defaultStyle_;
            group_.hidden = false;
        } else if (const auto flag = fontSwitchWords.find(word); flag != fontSwitchWords.end()) {
            style.font.*flag->second = given != 0;
        } else if (word == "ulnone") {
            style.font.underline = false;
        } else if (word == "v") {
            group_.hidden = given != 0;
        } else if (word == "deff") {
            defaultFont_ = number;
        } else if (word == "f") {
            style.font.name = fontName(number);
        } else if (word == "fs" && number > 0) {
            style.font.size = std::min(number, largestHalfPoints) / 2.0;
        } else if (word == "cf") {
            style.color = number >= 0 && number < std::ssize(colors_) ? colors_[number] : defaultStyle_.color;
        }
    }

    std::string fontName(int number)
    {
        const std::string& entry = fonts_[number];
        const std::string name = text::trim(entry.substr(0, entry.find(';')));
        return name.empty() ? defaultStyle_.font.name : name;
    }

    void addUnicode(char16_t unit)
    {
        constexpr char32_t highSurrogates = 0xD800, lowSurrogates = 0xDC00, surrogatesEnd = 0xE000;
        const char32_t high = std::exchange(highSurrogate_, 0);
        if (unit < highSurrogates || unit >= surrogatesEnd)
            add(text::fromCodePoints(std::u32string(1, unit)));
        else if (unit < lowSurrogates)
            highSurrogate_ = unit;
        else if (high != 0)
            add(text::fromCodePoints(
                std::u32string(1, 0x10000 + ((high - highSurrogates) << 10) + unit - lowSurrogates)));
        fallbackLeft_ = group_.fallbackLength;
    }

    /// Adds what is not the stand-in of a Unicode character.
    void addSource(std::string_view characters)
    {
        if (fallbackLeft_ > 0) {
            const std::string standIn = text::left(characters, fallbackLeft_);
            fallbackLeft_ -= text::length(standIn);
            characters.remove_prefix(standIn.size());
        }
        add(characters);
    }

    void add(std::string_view characters)
    {
        if (group_.destination == Destination::FontTable) {
            fonts_[definedFont_] += characters;
        } else if (group_.destination == Destination::ColorTable) {
            for (auto entries = std::ranges::count(characters, ';'); entries > 0; --entries) {
                const auto color = std::exchange(definedColor_, std::nullopt);
                colors_.push_back(color ? forms::rgb(color->red, color->green, color->blue) : defaultStyle_.color);
            }
        } else if (group_.destination == Destination::Body && !group_.hidden) {
            const std::string shown = withPlainBreaks(std::string(characters));
            const bool isPadding = outerGroups_.empty() && text::trim(shown).empty();
            if (!shown.empty() && !isPadding)
                paragraph_.append(shown, group_.style);
        }
    }

    void endParagraph()
    {
        paragraph_.append("", group_.style);
        result_.paragraphs.emplace_back(group_.format).runs = std::exchange(paragraph_.runs, {});
    }

    std::string_view rest_;
    CharacterStyle defaultStyle_;
    Group group_;
    std::vector<Group> outerGroups_;

    std::map<int, std::string> fonts_;
    int definedFont_ = 0;
    int defaultFont_ = 0;
    std::vector<Color> colors_;
    std::optional<forms::Rgb> definedColor_;

    std::size_t fallbackLeft_ = 0;
    char16_t highSurrogate_ = 0;
    Paragraph paragraph_;
    RichText result_;
};

} // namespace

RichText readRichText(std::string_view text, const CharacterStyle& style)
{
    const auto content = text.substr(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    return content.starts_with("{\\rtf") ? RtfReader(content, style).read() : RichText::fromPlainText(text, style);
}

} // namespace qpx::reportkit
