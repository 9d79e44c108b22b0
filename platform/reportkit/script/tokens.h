#pragma once

#include "platform/automation/variant.h"

namespace qpx::reportkit::script {

struct Token {
    enum class Kind {
        Word,          ///< A keyword or a name.
        BracketedName, ///< "[Letter: Body]", which is never a keyword.
        Literal,
        Symbol,
        StatementEnd, ///< A line break or a colon.
        End,
    };

    Kind kind = Kind::End;
    /// As it is written, without a name's square brackets.
    std::string spelling;
    /// The spelling in lower case.
    std::string key;
    Variant literal;
    int line = 1;
};

/// Reads a source one token at a time. What it cannot read is a syntax error, and line() then says where.
class Tokens {
public:
    /// The source must outlive this object. Call take() once to reach the first token.
    explicit Tokens(std::string_view source) : rest_(source) {}

    const Token& next() const { return next_; }
    int line() const { return next_.line; }
    Token take();

    /// Whether this keyword or symbol comes next.
    bool at(std::string_view key) const;
    bool atLineBreak() const { return next_.kind == Token::Kind::StatementEnd && next_.key != ":"; }
    /// Takes the keyword or symbol if it comes next.
    bool accept(std::string_view key);
    void expect(std::string_view key);

    /// Raises the syntax error that says what should have come next.
    [[noreturn]] void expected(std::string_view what) const;

private:
    void skipBlanks();
    void read();
    void readNumber();
    void readString();
    void readBracketedName();
    /// Makes the next `length` bytes the token.
    void cut(Token::Kind kind, std::size_t length);

    std::string_view rest_;
    int line_ = 1;
    Token next_;
};

[[noreturn]] void raiseSyntaxError(const std::string& description);

} // namespace qpx::reportkit::script
