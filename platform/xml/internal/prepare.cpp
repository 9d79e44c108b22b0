#include "platform/xml/internal/prepare.h"

#include "platform/xml/document.h"
#include "platform/xml/internal/stored_text.h"
#include "platform/xml/internal/tree.h"

#include <algorithm>
#include <charconv>

namespace qpx::xml {
namespace {

/// Where characters stand decides which of them a parser would change.
enum class Context { Text, Attribute, Verbatim };

constexpr auto needsALook = [] {
    std::array<bool, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte)
        table[byte] = mayNeedEscape(byte) || byte == '&' || byte == '<';
    return table;
}();

} // namespace

/// Goes through the text a construct at a time: a tag, an instruction, a comment or a run of characters. Only the
/// changes are kept, and only until they are read.
class Preparation {
public:
    enum class Output { Counted, Kept };

    Preparation(std::string_view text, Output output) : rest_(text), kept_(text.data()), output_(output) {}

    /// Prepares the next construct. False at the end of the text.
    bool step()
    {
        if (rest_.empty())
            return false;
        if (rest_.front() == '<')
            markup();
        else
            characters();
        return true;
    }

    bool changed() const { return changed_; }
    /// The change in length that the text has undergone so far.
    std::ptrdiff_t growth() const { return growth_; }

    /// Copies as much as `size` of the text into `buffer`, from where the last copy stopped, and gives the number of
    /// bytes copied: none once it has copied all that the steps so far have prepared.
    std::size_t copy(char* buffer, std::size_t size)
    {
        if (read_ < prepared_.size()) {
            const std::size_t count = prepared_.copy(buffer, size, read_);
            read_ += count;
            return count;
        }
        prepared_.clear();
        read_ = 0;
        const std::size_t count = std::min<std::size_t>(size, rest_.data() - kept_);
        std::copy_n(kept_, count, buffer);
        kept_ += count;
        return count;
    }

private:
    void characters()
    {
        const std::string_view run = take(std::min(rest_.find('<'), rest_.size()));
        const bool wholeContent = afterStartTag_ && rest_.starts_with("</");
        if (!wholeContent && run.find_first_not_of(whiteSpace) == std::string_view::npos)
            return replace(run, "");
        if (depth_ == 0)
            throw xmlError("Text stands outside the document element.");
        value(run, Context::Text);
    }

    void markup()
    {
        afterStartTag_ = false;
        if (rest_.starts_with("</")) {
            take(distanceTo(">") + 1);
            depth_ = std::max(depth_ - 1, 0);
        } else if (rest_.starts_with("<?")) {
            verbatim("<?", "?>");
        } else if (rest_.starts_with("<!--")) {
            verbatim("<!--", "-->");
        } else if (rest_.starts_with("<![CDATA[")) {
            verbatim("<![CDATA[", "]]>");
        } else if (rest_.starts_with("<!")) {
            throw xmlError("A document type declaration is not allowed.");
        } else {
            startTag();
        }
    }

    void verbatim(std::string_view opening, std::string_view closing)
    {
        take(opening.size());
        value(take(distanceTo(closing)), Context::Verbatim);
        take(closing.size());
    }

    void startTag()
    {
        if (depth_ == maxDepth)
            throw tooDeep();
        for (int attributes = 0; attributes <= Document::maxAttributes; ++attributes) {
            const auto stop = std::ranges::find_if(rest_, [](char c) { return c == '\'' || c == '"' || c == '>'; });
            if (stop == rest_.end())
                throw endsTooSoon();
            const std::string_view passed = take(stop - rest_.begin() + 1);
            if (passed.find('\0') != std::string_view::npos)
                throw xmlError("A tag holds a NUL character.");
            if (*stop == '>') {
                afterStartTag_ = !passed.ends_with("/>");
                depth_ += afterStartTag_;
                return;
            }
            value(take(distanceTo({stop, 1})), Context::Attribute);
            take(1);
        }
        throw xmlError("An element has more than " + std::to_string(Document::maxAttributes) + " attributes.");
    }

    void value(std::string_view text, Context context)
    {
        while (true) {
            const auto stop = std::ranges::find_if(text, [](unsigned char byte) { return needsALook[byte]; });
            text.remove_prefix(stop - text.begin());
            if (text.empty())
                return;
            text.remove_prefix(special(text, context));
        }
    }

    /// Rewrites the character that `text` starts with, if it must be, and returns the number of bytes that it took.
    std::size_t special(std::string_view text, Context context)
    {
        const char first = text.front();
        if (first == '<' && context == Context::Attribute)
            throw xmlError("An attribute's value holds a '<'.");
        if (first == '&' && context != Context::Verbatim)
            return reference(text);

        std::string replacement;
        std::size_t size = 1;
        if (first == '\r' && context == Context::Verbatim)
            appendEscape(replacement, '\r');
        else if (first == '\r')
            replacement = "&#13;";
        else if ((first == '\n' || first == '\t') && context == Context::Attribute)
            replacement = first == '\n' ? "&#10;" : "&#9;";
        else if (size = storeNext(replacement, text); replacement == text.substr(0, size))
            return size;
        replace(text.substr(0, size), replacement);
        return size;
    }

    /// Only a reference to a character that the parser would refuse is resolved here.
    std::size_t reference(std::string_view text)
    {
        if (text.starts_with("&#")) {
            const bool hex = text.starts_with("&#x");
            const char* const end = text.data() + text.size();
            std::uint32_t character = 0;
            const auto [stop, error] = std::from_chars(text.data() + (hex ? 3 : 2), end, character, hex ? 16 : 10);
            if (error == std::errc() && stop != end && *stop == ';' && needsEscape(character)) {
                std::string escape;
                appendEscape(escape, character);
                replace(text.substr(0, stop + 1 - text.data()), escape);
                return stop + 1 - text.data();
            }
        }
        return 1;
    }

    /// Puts `replacement` where `part` of the text stood.
    void replace(std::string_view part, std::string_view replacement)
    {
        changed_ = true;
        growth_ += static_cast<std::ptrdiff_t>(replacement.size()) - static_cast<std::ptrdiff_t>(part.size());
        if (output_ == Output::Kept)
            prepared_.append(kept_, part.data()).append(replacement);
        kept_ = part.data() + part.size();
    }

    std::string_view take(std::size_t count)
    {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::size_t distanceTo(std::string_view wanted) const
    {
        const std::size_t distance = rest_.find(wanted);
        if (distance == std::string_view::npos)
            throw endsTooSoon();
        return distance;
    }

    static Error endsTooSoon() { return xmlError("The text ends inside a tag."); }

    std::string_view rest_;
    /// The prepared text that has yet to be read, from `read_` on, up to where the text stands unchanged.
    std::string prepared_;
    std::size_t read_ = 0;
    /// Where the text that has not been read stands unchanged, up to the construct that is prepared next.
    const char* kept_;
    const Output output_;
    bool changed_ = false;
    std::ptrdiff_t growth_ = 0;
    int depth_ = 0;
    bool afterStartTag_ = false;
};

PreparedText::PreparedText(std::string_view text) : rest_(text)
{
    // Counted in full first, so that every refusal comes before the parser sees a byte.
    Preparation counting(text, Preparation::Output::Counted);
    while (counting.step()) {
    }
    size_ = text.size() + counting.growth();
    if (counting.changed())
        preparation_ = std::make_unique<Preparation>(text, Preparation::Output::Kept);
}

PreparedText::~PreparedText() = default;

std::size_t PreparedText::read(char* buffer, std::size_t size)
{
    if (!preparation_) {
        const std::size_t count = rest_.copy(buffer, size);
        rest_.remove_prefix(count);
        return count;
    }
    std::size_t count = 0;
    while (count < size) {
        const std::size_t copied = preparation_->copy(buffer + count, size - count);
        count += copied;
        if (copied == 0 && !preparation_->step())
            break;
    }
    return count;
}

} // namespace qpx::xml
