#include "platform/reportkit/script/tokens.h"

#include "platform/automation/convert.h"
#include "platform/automation/text.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace qpx::reportkit::script {
namespace {

using Kind = Token::Kind;

constexpr std::int32_t syntaxErrorNumber = 1002;
constexpr auto npos = std::string_view::npos;

/// Every character beyond ASCII counts as a letter, so that a column may have any name.
bool isLetter(char byte)
{
    return text::isLetter(byte) || static_cast<unsigned char>(byte) >= 0x80;
}

std::size_t wordLength(std::string_view source)
{
    const auto inWord = [](char byte) { return isLetter(byte) || text::isDigit(byte) || byte == '_'; };
    return std::ranges::find_if_not(source, inWord) - source.begin();
}

std::size_t lineBreakLength(std::string_view source)
{
    return source.starts_with("\r\n") ? 2 : source.starts_with('\r') || source.starts_with('\n') ? 1 : 0;
}

std::size_t lineLength(std::string_view source)
{
    return std::min(source.find_first_of("\r\n"), source.size());
}

std::string_view withoutLeadingBlanks(std::string_view source)
{
    return source.substr(std::min(source.find_first_not_of(" \t"), source.size()));
}

bool hasDigitAt(std::string_view source, std::size_t position)
{
    return position < source.size() && text::isDigit(source[position]);
}

} // namespace

void raiseSyntaxError(const std::string& description)
{
    throw Error(syntaxErrorNumber, {}, description);
}

Token Tokens::take()
{
    Token taken = std::exchange(next_, {});
    skipBlanks();
    next_.line = line_;
    if (!rest_.empty())
        read();
    return taken;
}

bool Tokens::at(std::string_view key) const
{
    return (next_.kind == Kind::Word || next_.kind == Kind::Symbol) && next_.key == key;
}

bool Tokens::accept(std::string_view key)
{
    if (!at(key))
        return false;
    take();
    return true;
}

void Tokens::expect(std::string_view key)
{
    if (!accept(key))
        expected("'" + std::string(key) + "'");
}

void Tokens::expected(std::string_view what) const
{
    const std::string found = next_.kind == Kind::End ? "the end"
                              : atLineBreak()         ? "the end of the line"
                                                      : "'" + text::left(next_.spelling, 40) + "'";
    raiseSyntaxError("Expected " + std::string(what) + " but found " + found);
}

/// Also skips a comment, and a line break that an underscore joins.
void Tokens::skipBlanks()
{
    rest_ = withoutLeadingBlanks(rest_);
    while (rest_.starts_with('_')) {
        const auto after = withoutLeadingBlanks(rest_.substr(1));
        if (lineBreakLength(after) == 0)
            return;
        rest_ = withoutLeadingBlanks(after.substr(lineBreakLength(after)));
        ++line_;
    }
    if (rest_.starts_with('\''))
        rest_.remove_prefix(lineLength(rest_));
}

void Tokens::read()
{
    const char first = rest_.front();
    if (const auto length = lineBreakLength(rest_)) {
        cut(Kind::StatementEnd, length);
        ++line_;
    } else if (first == ':') {
        cut(Kind::StatementEnd, 1);
    } else if (isLetter(first)) {
        cut(Kind::Word, wordLength(rest_));
    } else if (hasDigitAt(rest_, first == '.' ? 1 : 0)) {
        readNumber();
    } else if (first == '"') {
        readString();
    } else if (first == '[') {
        readBracketedName();
    } else {
        cut(Kind::Symbol, rest_.starts_with("<>") || rest_.starts_with("<=") || rest_.starts_with(">=") ? 2 : 1);
    }
}

void Tokens::readNumber()
{
    cut(Kind::Literal, std::min(rest_.find_first_not_of("0123456789."), rest_.size()));
    if (std::ranges::count(next_.spelling, '.') > 1)
        expected("a number");

    const double number = toDouble(next_.spelling);
    if (!text::isDigits(next_.spelling) || number > std::numeric_limits<std::int32_t>::max())
        next_.literal = number;
    else if (number > std::numeric_limits<std::int16_t>::max())
        next_.literal = toLong(number);
    else
        next_.literal = toInteger(number);
}

void Tokens::readString()
{
    std::size_t close = rest_.find_first_of("\"\r\n", 1);
    while (close != npos && rest_.substr(close, 2) == "\"\"")
        close = rest_.find_first_of("\"\r\n", close + 2);
    if (close == npos || rest_[close] != '"')
        raiseSyntaxError("A string has no closing quote");
    next_.literal = text::replaceAll(rest_.substr(1, close - 1), "\"\"", "\"");
    cut(Kind::Literal, close + 1);
}

void Tokens::readBracketedName()
{
    const std::size_t close = rest_.find_first_of("]\r\n");
    if (close == npos || rest_[close] != ']')
        raiseSyntaxError("A name has no closing ']'");
    rest_.remove_prefix(1);
    cut(Kind::BracketedName, close - 1);
    rest_.remove_prefix(1);
}

void Tokens::cut(Kind kind, std::size_t length)
{
    next_.kind = kind;
    next_.spelling = rest_.substr(0, length);
    next_.key = text::lower(next_.spelling);
    rest_.remove_prefix(length);
}

} // namespace qpx::reportkit::script
