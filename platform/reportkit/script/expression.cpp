/*
 * Turns a formula into one callable when it is constructed and runs that callable for each
 * evaluation, without reading the source again. The environment is stored before parsing, because
 * the parser and each evaluation refer to that stored copy. Errors from both phases pass through
 * the same helper, which quotes the formula.
 */
#include "platform/reportkit/script/expression.h"

#include "platform/automation/text.h"
#include "platform/reportkit/script/expression_parser.h"

namespace qpx::reportkit::script {

struct Expression::Parsed {
    std::string source;
    Environment environment;
    Value value;

    Error located(const Error& error) const
    {
        return {error.number(), error.source(), "Formula \"" + text::left(source, 200) + "\": " + error.description()};
    }
};

Expression::Expression(std::string_view source, Environment environment)
    : parsed_(new Parsed{std::string(source), std::move(environment)})
{
    try {
        Tokens tokens(source);
        tokens.take();
        tokens.accept("=");
        parsed_->value = ExpressionParser(tokens, parsed_->environment).expression();
        // Trailing line breaks are skipped; any other token left over, as in "1 2", is an error.
        while (tokens.atLineBreak())
            tokens.take();
        if (tokens.next().kind != Token::Kind::End)
            tokens.expected("the end");
    } catch (const Error& error) {
        throw parsed_->located(error);
    }
}

Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;
Expression::~Expression() = default;

Variant Expression::evaluate() const
{
    // Each evaluation gets a new step count, so many rows cannot use up the limit together.
    Call call(parsed_->environment);
    Frame frame{call};
    try {
        Variant result = plainResult(parsed_->value, frame);
        return result.isNull() ? Variant() : result;
    } catch (const Error& error) {
        if (error.is(ErrorCode::DivisionByZero) || error.is(ErrorCode::InvalidUseOfNull))
            return {};
        throw parsed_->located(error);
    }
}

} // namespace qpx::reportkit::script
