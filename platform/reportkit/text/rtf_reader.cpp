/*
 * Reads RTF in one pass into a RichText, and takes text of any other kind as plain lines. An
 * opening brace saves a copy of the current group's state and a closing one restores it. Control
 * words go through obey, which changes that state or adds characters, and all text ends in add,
 * which sends it to the font table, the color table, the field code or the open paragraph, by the
 * group's destination. Paragraphs gather by story and are joined at the end in printing order.
 */
#include "platform/reportkit/text/rtf_reader.h"

#include "platform/automation/text.h"
#include "platform/reportkit/text/rtf_characters.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <set>
#include <utility>

namespace qpx::reportkit {

namespace {

constexpr Twips widestIndent = 22 * forms::twipsPerInch;
// RTF gives font sizes in half points, so this is 1638 points.
constexpr int largestHalfPoints = 3276;
// Holds for a paragraph's own stops and for the cell edges of a table row. Each open group copies
// its format, stops included.
constexpr std::size_t mostTabStops = 64;
/// Every group and every run holds a copy of its font's name.
constexpr std::size_t longestFontName = 64;

// A cell ends in a tab, which leads to the stop that its edge sets in the finished row. The
// escaped backslash also carries the switches of a field code, such as \f, into its text.
const std::map<std::string_view, std::string_view> characterWords{
    {"line", "\n"},  {"tab", "\t"},   {"cell", "\t"},   {"emdash", "—"},  {"endash", "–"},    {"bullet", "•"},
    {"lquote", "‘"}, {"rquote", "’"}, {"emspace", " "}, {"enspace", " "}, {"ldblquote", "“"}, {"rdblquote", "”"},
    {"~", "\u00A0"}, {"_", "-"},      {"\\", "\\"},     {"{", "{"},       {"}", "}"},         {"nestcell", "\t"},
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

// Every kind of underline listed here becomes the plain one. A word with the number 0 turns its
// switch off.
const std::map<std::string_view, bool forms::Font::*> fontSwitchWords{
    {"b", &forms::Font::bold},
    {"i", &forms::Font::italic},
    {"strike", &forms::Font::strikethrough},
    {"ul", &forms::Font::underline},
    {"uld", &forms::Font::underline},
    {"uldb", &forms::Font::underline},
    {"uldash", &forms::Font::underline},
    {"ulth", &forms::Font::underline},
    {"ulw", &forms::Font::underline},
    {"ulwave", &forms::Font::underline},
    {"striked", &forms::Font::strikethrough},
};

const std::map<std::string_view, std::uint8_t forms::Rgb::*> channelWords{
    {"red", &forms::Rgb::red},
    {"green", &forms::Rgb::green},
    {"blue", &forms::Rgb::blue},
};

// The distance given with "up" and "dn" is not kept; only 0 matters, and returns to the baseline.
const std::map<std::string_view, rtf::Level> levelWords{
    {"super", rtf::Level::Raised}, {"up", rtf::Level::Raised},           {"sub", rtf::Level::Lowered},
    {"dn", rtf::Level::Lowered},   {"nosupersub", rtf::Level::Baseline},
};

/// The parts of a document, in the order in which they are printed. The pages belong to the report, so a header or a
/// footer stands only once.
enum class Story { Header, Body, Notes, Footer };

const std::map<std::string_view, Story> storyWords{
    {"header", Story::Header},  {"headerf", Story::Header}, {"headerl", Story::Header}, {"headerr", Story::Header},
    {"footer", Story::Footer},  {"footerf", Story::Footer}, {"footerl", Story::Footer}, {"footerr", Story::Footer},
    {"footnote", Story::Notes}, {"shptxt", Story::Notes},
};

// A backslash before a raw line break also ends a paragraph. Of a CR LF only the CR is taken as
// the word; the LF is then dropped as a bare line break.
const std::set<std::string_view> paragraphEndWords{"par", "sect", "\n", "\r"};

/// Groups that hold no text to print. "*" opens any that a reader need not know.
const std::set<std::string_view> skippedGroupWords{
    "*", "info", "listtable", "objdata", "pict", "stylesheet", "pntxta", "pntxtb",
};

/// Tells the reader of a letter that something is missing.
constexpr std::string_view pictureMark = "[picture]";

// Keeps the stops in rising order, whatever the order in the source. Stops beyond the limit are
// dropped.
void addTabStop(std::vector<Twips>& stops, Twips stop)
{
    if (stops.size() < mostTabStops)
        stops.insert(std::ranges::upper_bound(stops, stop), stop);
}

// Serves for one reading, since read() uses up the source and moves the paragraphs out. The source
// must outlive the reader, which holds only a view of it.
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
                addSource(asSigns(take(plain)));
                continue;
            }
            // Raw line breaks have no case here: in RTF source they mean nothing and are dropped.
            switch (take(1).front()) {
            case '\\': readControl(); break;
            case '{': outerGroups_.push_back(group_); break;
            case '}': closeGroup(); break;
            }
        }
        // For text that stops before its closing braces. After a complete document nothing is left
        // open in the body.
        endOpenParagraph();

        RichText result;
        for (StoryText& story : stories_)
            std::ranges::move(story.paragraphs, std::back_inserter(result.paragraphs));
        return result;
    }

private:
    // Where text goes. Groups inside one that is skipped inherit Nowhere, until a story or a field
    // code opens within them.
    enum class Destination { Body, FontTable, ColorTable, FieldCode, Nowhere };

    /// What a group inherits, and gives up at its end.
    struct Group {
        Destination destination = Destination::Body;
        Story story = Story::Body;
        CharacterStyle style;
        /// The font by its number.
        int font = 0;
        // Set while the font is a sign font. The style then names the default font, since the
        // signs are stored as Unicode.
        std::optional<rtf::SignFont> signs;
        rtf::Level level = rtf::Level::Baseline;
        // Only the format counts here and its runs stay empty; endParagraph copies it for each new
        // paragraph.
        Paragraph format;
        bool inTable = false;
        bool hidden = false;
        /// How many characters stand in for each Unicode character, for readers that do not know it.
        int fallbackLength = 1;
    };

    struct StoryText {
        std::vector<Paragraph> paragraphs;
        /// The text of the paragraph that has not ended yet.
        Paragraph open;
    };

    Paragraph& openParagraph() { return stories_[static_cast<int>(group_.story)].open; }

    // A count beyond the end, npos included, takes what is left. The view stays valid, as it
    // points into the source.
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
        // The last paragraph need not be ended, and still has the format that its story's group gave it.
        if (outerGroups_.size() == 1 || outerGroups_.back().story != group_.story)
            endOpenParagraph();
        const Destination left = group_.destination;
        group_ = std::move(outerGroups_.back());
        outerGroups_.pop_back();
        // Runs as each entry's group closes and again for the table itself, which gives the font
        // to the document's outer group. Text before any font word, and text after "plain", then
        // has the default font.
        if (left == Destination::FontTable && fonts_.contains(defaultFont_)) {
            selectFont(defaultFont_);
            defaultStyle_.font.name = group_.style.font.name;
        }
        // Groups may nest within a field code, so it is complete only when the group outside has
        // another destination.
        if (left == Destination::FieldCode && group_.destination != left)
            endFieldCode();
    }

    /// Other fields print their stored result. That of a SYMBOL field is usually empty.
    void endFieldCode()
    {
        // The enclosing group is current again by now, so its signs are those around the field.
        // The sign must be added before the destination changes, or add would drop it; after that
        // the stored result is skipped, so the sign is not printed twice.
        if (const auto sign = rtf::symbolOfField(std::exchange(fieldCode_, {}), group_.signs)) {
            addCodePoint(*sign);
            group_.destination = Destination::Nowhere;
        }
    }

    void readControl()
    {
        // Without letters the control is a single symbol, such as an escaped brace or the quote of
        // a hexadecimal character.
        const auto letters = std::ranges::find_if_not(rest_, text::isLetter) - rest_.begin();
        if (letters == 0) {
            const auto symbol = take(1);
            return symbol == "'" ? readHexCharacters() : obey(symbol, std::nullopt);
        }
        const auto word = take(letters);
        int number = 0;
        // In "\fs24 Hi" the word is "fs" and the number 24; the one blank belongs to the control,
        // and "Hi" is text. A number too large for an int is skipped whole and counts as 0.
        const auto [end, failure] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        const bool numbered = !take(end - rest_.data()).empty();
        if (rest_.starts_with(' '))
            take(1);
        // The missing number is passed on as such, because "\b" turns bold on and "\b0" turns it
        // off.
        obey(word, numbered ? std::optional(number) : std::nullopt);
    }

    /// Those that follow one another are read together, since a character may take two.
    void readHexCharacters()
    {
        std::string bytes;
        do {
            const auto digits = rest_.substr(0, 2);
            unsigned char code = 0;
            take(std::from_chars(digits.data(), digits.data() + digits.size(), code, 16).ptr - digits.data());
            // Each escape stands for one character of a fallback, whichever byte it holds.
            if (fallbackLeft_ > 0)
                --fallbackLeft_;
            else
                bytes += static_cast<char>(code);
            // A raw line break may part two escapes, even the two bytes of one character.
            take(rest_.find_first_not_of("\r\n"));
        } while (rest_.starts_with("\\'") && !take(2).empty());

        if (!group_.signs) {
            const auto own = codePages_.find(group_.font);
            return add(rtf::decode(bytes, own == codePages_.end() ? documentCodePage_ : own->second));
        }
        for (const unsigned char place : bytes)
            addCodePoint(rtf::signOf(*group_.signs, place));
    }

    std::string asSigns(std::string_view characters) const
    {
        // Font names and field codes must stay as letters, or they could not be recognized.
        if (!group_.signs || group_.destination != Destination::Body)
            return std::string(characters);
        std::u32string places = text::toCodePoints(characters);
        for (char32_t& place : places)
            place = rtf::signOf(*group_.signs, place);
        return text::fromCodePoints(places);
    }

    // The order of the tests matters. Story words and "fldinst" come before the test for Nowhere,
    // because they often stand in a group that "*" has just closed to text, as in "{\*\fldinst".
    // Character words come before the test for a field code, which needs its backslashes but
    // ignores formatting.
    void obey(std::string_view word, std::optional<int> given)
    {
        const int number = given.value_or(0);
        // Raw bytes may contain braces and backslashes, so they are skipped even in a group that
        // is not printed. A negative count would turn into a huge one, hence the lower bound.
        if (word == "bin")
            take(std::max(0, number));
        else if (const auto story = storyWords.find(word); story != storyWords.end())
            beginStory(story->second);
        else if (word == "fldinst")
            group_.destination = Destination::FieldCode;
        else if (group_.destination == Destination::Nowhere)
            return;
        else if (skippedGroupWords.contains(word))
            skipGroup(word);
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
        else if (group_.destination == Destination::FieldCode)
            return;
        else if (group_.destination != Destination::Body)
            defineTableEntry(word, number);
        else if (!divideText(word, number) && !formatParagraph(word, given))
            formatCharacters(word, given);
    }

    // A footnote often stands inside the raised group of its mark; without the return to the
    // baseline its digits would be raised too. The story lasts until closeGroup restores the outer
    // one.
    void beginStory(Story story)
    {
        group_.story = story;
        group_.destination = Destination::Body;
        group_.level = rtf::Level::Baseline;
    }

    void skipGroup(std::string_view word)
    {
        // The mark must be added while the group still takes text. A picture in a group that is
        // already skipped does not get here and leaves no mark.
        if (word == "pict" && group_.story == Story::Body)
            add(pictureMark);
        group_.destination = Destination::Nowhere;
    }

    /// A table's row becomes one paragraph, with a tab stop at the edge of each cell.
    bool divideText(std::string_view word, int number)
    {
        // A break inside a cell becomes a blank, or it would split the row into several
        // paragraphs.
        if (paragraphEndWords.contains(word) && group_.inTable) {
            add(" ");
        } else if (paragraphEndWords.contains(word)) {
            endParagraph();
        } else if (word == "page") {
            // The flag waits on the open paragraph until that ends. A page break with no text
            // after it adds no paragraph.
            endOpenParagraph();
            openParagraph().startsPage = true;
        } else if (word == "trowd") {
            cellEdges_.clear();
        } else if (word == "cellx") {
            addTabStop(cellEdges_, std::clamp(number, 0, widestIndent));
        } else if (word == "row") {
            // After edges at 2000 and 4000, "A\cell B\cell\row" gives "A", tab, "B", tab with
            // stops at 2000 and 4000. The format must be set before endParagraph copies it. The
            // edges stay for later rows that do not define their own.
            group_.format = {.tabStops = cellEdges_};
            group_.inTable = false;
            endParagraph();
        } else {
            return false;
        }
        return true;
    }

    void defineTableEntry(std::string_view word, int number)
    {
        if (word == "f") {
            definedFont_ = number;
        } else if (word == "fcharset") {
            if (const auto codePage = rtf::codePageOfCharset(number))
                codePages_[definedFont_] = *codePage;
        } else if (const auto channel = channelWords.find(word); channel != channelWords.end()) {
            // The first channel starts a new color and the others complete it; add stores it at
            // the semicolon.
            definedColor_ = definedColor_.value_or(forms::Rgb());
            (*definedColor_).*channel->second = static_cast<std::uint8_t>(std::clamp(number, 0, 255));
        }
    }

    bool formatParagraph(std::string_view word, std::optional<int> given)
    {
        Paragraph& format = group_.format;
        const Twips length = std::clamp(given.value_or(0), -widestIndent, widestIndent);
        // "intbl" still returns false below, which does no harm, since formatCharacters does not
        // know it either.
        if (word == "pard" || word == "intbl")
            group_.inTable = word == "intbl";

        if (word == "pard")
            format = {};
        else if (word == "pagebb")
            format.startsPage = given != 0;
        else if (const auto alignment = alignmentWords.find(word); alignment != alignmentWords.end())
            format.alignment = alignment->second;
        else if (const auto spacing = spacingWords.find(word); spacing != spacingWords.end())
            format.*spacing->second = length;
        else if (word == "tx")
            addTabStop(format.tabStops, length);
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
            // The style alone is not enough: the font number chooses the code page, and the signs
            // of a Symbol font would otherwise go on.
            selectFont(defaultFont_);
            group_.level = rtf::Level::Baseline;
            group_.hidden = false;
        } else if (const auto level = levelWords.find(word); level != levelWords.end()) {
            group_.level = given == 0 ? rtf::Level::Baseline : level->second;
        } else if (const auto flag = fontSwitchWords.find(word); flag != fontSwitchWords.end()) {
            // An optional without a value is unequal to 0, so the bare word turns the switch on.
            style.font.*flag->second = given != 0;
        } else if (word == "ulnone") {
            style.font.underline = false;
        } else if (word == "v" || word == "deleted") {
            group_.hidden = given != 0;
        } else if (word == "ansicpg") {
            documentCodePage_ = number;
        } else if (word == "deff") {
            // Only noted here, since the font table that names this font comes later; closeGroup
            // then selects it.
            defaultFont_ = number;
        } else if (word == "f") {
            selectFont(number);
        } else if (word == "fs" && number > 0) {
            // 25 gives 12.5 points. Zero and negative sizes leave the size as it is.
            style.font.size = std::min(number, largestHalfPoints) / 2.0;
        } else if (word == "cf") {
            // A number outside the table gives the default color, as does an entry without
            // channels.
            style.color = number >= 0 && number < std::ssize(colors_) ? colors_[number] : defaultStyle_.color;
        }
    }

    void selectFont(int number)
    {
        const std::string name = fontName(number);
        group_.font = number;
        group_.signs = rtf::signFontNamed(name);
        group_.style.font.name = group_.signs ? defaultStyle_.font.name : name;
    }

    std::string fontName(int number)
    {
        // A number that the table lacks gives an empty entry, and so the default name. The name
        // ends at the first semicolon.
        const std::string& entry = fonts_[number];
        const std::string name = text::trim(text::left(entry.substr(0, entry.find(';')), longestFontName));
        return name.empty() ? defaultStyle_.font.name : name;
    }

    void addUnicode(char16_t unit)
    {
        constexpr char32_t highSurrogates = 0xD800, lowSurrogates = 0xDC00, surrogatesEnd = 0xE000, signPlaces = 0xF000;
        const char32_t high = std::exchange(highSurrogate_, 0);
        // RTF writes codes above 32767 as negative numbers: -3987 becomes 0xF06D, place 0x6D of
        // Symbol, "μ".
        if (group_.signs && unit >= signPlaces && unit <= signPlaces + 0xFF)
            addCodePoint(rtf::signOf(*group_.signs, unit - signPlaces));
        else if (unit < highSurrogates || unit >= surrogatesEnd)
            addCodePoint(unit);
        else if (unit < lowSurrogates)
            highSurrogate_ = unit;
        else if (high != 0)
            addCodePoint(0x10000 + ((high - highSurrogates) << 10) + unit - lowSurrogates);
        fallbackLeft_ = group_.fallbackLength;
    }

    void addCodePoint(char32_t codePoint) { add(text::fromCodePoints({&codePoint, 1})); }

    /// Adds what is not the stand-in of a Unicode character.
    void addSource(std::string_view characters)
    {
        // A piece shorter than the fallback leaves the rest of the count for the next piece.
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
        } else if (group_.destination == Destination::FieldCode) {
            fieldCode_ += characters;
        } else if (group_.destination == Destination::ColorTable) {
            // Each semicolon ends one entry, even an empty one, so that the index still matches
            // the numbers of "cf".
            for (auto entries = std::ranges::count(characters, ';'); entries > 0; --entries) {
                const auto color = std::exchange(definedColor_, std::nullopt);
                colors_.push_back(color ? forms::rgb(color->red, color->green, color->blue) : defaultStyle_.color);
            }
        } else if (group_.destination == Destination::Body && !group_.hidden) {
            const std::string shown = withPlainBreaks(rtf::atLevel(characters, group_.level));
            // Blanks outside the outermost group are no part of the document and must not open a
            // paragraph.
            const bool isPadding = outerGroups_.empty() && text::trim(shown).empty();
            if (!shown.empty() && !isPadding)
                openParagraph().append(shown, group_.style);
        }
    }

    void endParagraph()
    {
        Paragraph ended = std::exchange(openParagraph(), {});
        // Gives a paragraph without text its one empty run in the current style; text already
        // there is not changed.
        ended.append("", group_.style);
        // The first, the left and the right pages may each have the same header.
        const bool isFurniture = group_.story == Story::Header || group_.story == Story::Footer;
        // The set starts with the empty text, so blank headers and footers are dropped too.
        if (isFurniture && !furniture_.insert(text::trim(ended.text())).second)
            return;
        Paragraph& paragraph = stories_[static_cast<int>(group_.story)].paragraphs.emplace_back(group_.format);
        paragraph.runs = std::move(ended.runs);
        paragraph.startsPage = paragraph.startsPage || ended.startsPage;
    }

    void endOpenParagraph()
    {
        // After "par" nothing is open, so the end of a group adds no blank paragraph.
        if (!openParagraph().runs.empty())
            endParagraph();
    }

    std::string_view rest_;
    CharacterStyle defaultStyle_;
    Group group_;
    std::vector<Group> outerGroups_;

    std::map<int, std::string> fonts_;
    std::map<int, int> codePages_;
    int documentCodePage_ = rtf::ansiCodePage;
    int definedFont_ = 0;
    int defaultFont_ = 0;
    std::vector<Color> colors_;
    std::optional<forms::Rgb> definedColor_;

    std::size_t fallbackLeft_ = 0;
    char16_t highSurrogate_ = 0;
    std::string fieldCode_;
    std::vector<Twips> cellEdges_;
    // Indexed by Story, so Footer must stay its last value.
    std::array<StoryText, static_cast<int>(Story::Footer) + 1> stories_;
    /// The header and footer texts that need no further printing.
    std::set<std::string> furniture_{""};
};

} // namespace

RichText readRichText(std::string_view text, const CharacterStyle& style)
{
    // Blanks are skipped only to find the RTF opening; plain text is passed on whole and keeps
    // them.
    const auto content = text.substr(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    return content.starts_with("{\\rtf") ? RtfReader(content, style).read() : RichText::fromPlainText(text, style);
}

} // namespace qpx::reportkit
