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

class Preparation {
public:
    explicit Preparation(std::string_view text) : rest_(text) { prepared_.reserve(text.size() + text.size() / 16); }

    std::string run() &&
    {
        while (!rest_.empty()) {
            if (rest_.front() == '<')
                markup();
            else
                characters();
        }
        return std::move(prepared_);
    }

private:
    void characters()
    {
        const std::string_view run = take(std::min(rest_.find('<'), rest_.size()));
        const bool wholeContent = afterStartTag_ && rest_.starts_with("</");
        if (!wholeContent && run.find_first_not_of(whiteSpace) == std::string_view::npos)
            return;
        if (depth_ == 0)
            throw xmlError("Text stands outside the document element.");
        value(run, Context::Text);
    }

    void markup()
    {
        afterStartTag_ = false;
        if (rest_.starts_with("</")) {
            prepared_ += take(distanceTo(">") + 1);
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
        prepared_ += take(opening.size());
        value(take(distanceTo(closing)), Context::Verbatim);
        prepared_ += take(closing.size());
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
            prepared_ += passed;
            if (*stop == '>') {
                afterStartTag_ = !passed.ends_with("/>");
                depth_ += afterStartTag_;
                return;
            }
            value(take(distanceTo({stop, 1})), Context::Attribute);
            prepared_ += take(1);
        }
        throw xmlError("An element has more than " + std::to_string(Document::maxAttributes) + " attributes.");
    }

    void value(std::string_view text, Context context)
    {
        while (true) {
            const auto stop = std::ranges::find_if(text, [](unsigned char byte) { return needsALook[byte]; });
            prepared_.append(text.data(), stop - text.begin());
            text.remove_prefix(stop - text.begin());
            if (text.empty())
                return;
            text.remove_prefix(special(text, context));
        }
    }

    /// Appends the character that `text` starts with, and returns the number of bytes that it took.
    std::size_t special(std::string_view text, Context context)
    {
        const char first = text.front();
        if (first == '<' && context == Context::Attribute)
            throw xmlError("An attribute's value holds a '<'.");
        if (first == '&' && context != Context::Verbatim)
            return reference(text);

        if (first == '\r' && context == Context::Verbatim)
            appendEscape(prepared_, '\r');
        else if (first == '\r')
            prepared_ += "&#13;";
        else if ((first == '\n' || first == '\t') && context == Context::Attribute)
            prepared_ += first == '\n' ? "&#10;" : "&#9;";
        else
            return storeNext(prepared_, text);
        return 1;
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
                appendEscape(prepared_, character);
                return stop + 1 - text.data();
            }
        }
        prepared_ += '&';
        return 1;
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
    std::string prepared_;
    int depth_ = 0;
    bool afterStartTag_ = false;
};

} // namespace

std::string prepareForParser(std::string_view text)
{
    return Preparation(text).run();
}

} // namespace qpx::xml
