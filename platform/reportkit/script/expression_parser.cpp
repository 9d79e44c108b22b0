/*
 * Parses expressions by recursive descent straight into closures: there is no syntax tree, and
 * evaluating means calling the outermost closure with a frame. Control goes through the precedence
 * levels, loosest first, down to literals, brackets and names, where a name may grow into a path
 * of members. Names are looked up while parsing, not while running. Operators and functions get
 * their operands through plainResult, so they see default values in place of objects.
 */
#include "platform/reportkit/script/expression_parser.h"

#include "platform/automation/operators.h"
#include "platform/reportkit/script/functions.h"

#include <algorithm>

namespace qpx::reportkit::script {
namespace {

using Kind = Token::Kind;

constexpr int maxNesting = 48;

constexpr std::string_view keywords[] = {"and", "call", "dim", "else", "elseif", "end", "exit", "for", "if",
                                         "mod", "next", "not", "or",   "set",    "sub", "then", "to"};

/// Makes numeric text a number. A comparison with a number that is written out does this, so that "0" = 0 holds.
Value asNumberIfPossible(Value value)
{
    return [value = std::move(value)](Frame& frame) {
        Variant result = plainResult(value, frame);
        return result.isString() && isNumeric(result) ? Variant(toDouble(result)) : result;
    };
}

Value callOf(const Function& function, std::vector<Value> arguments)
{
    if (arguments.size() < function.fewestArguments || arguments.size() > function.mostArguments)
        throw Error(ErrorCode::WrongArguments, "Wrong number of arguments for '" + std::string(function.name) + "'");
    return [call = function.call, arguments = std::move(arguments)](Frame& frame) {
        std::vector<Variant> values;
        values.reserve(arguments.size());
        for (const Value& argument : arguments)
            values.push_back(plainResult(argument, frame));
        return call(values);
    };
}

Precedence tighterThan(Precedence precedence)
{
    // Relies on the order of the enumerators; it must not be given Sign, which has no successor.
    return static_cast<Precedence>(static_cast<int>(precedence) + 1);
}

} // namespace

ExpressionParser::Nesting::Nesting(ExpressionParser& parser) : depth_(parser.depth_)
{
    // The check comes before the increment: a constructor that throws gets no destructor call, so
    // the count would otherwise stay one too high.
    if (depth_ == maxNesting)
        raiseSyntaxError("Nested too deeply");
    ++depth_;
}

Value ExpressionParser::expression()
{
    const Nesting nesting(*this);
    return operation(Precedence::Or).value;
}

std::vector<Value> ExpressionParser::expressions()
{
    std::vector<Value> list;
    do
        list.push_back(expression());
    while (tokens_.accept(","));
    return list;
}

ExpressionParser::Operand ExpressionParser::operation(Precedence precedence)
{
    if (precedence == Precedence::Not && tokens_.accept("not"))
        return prefixed(precedence, logicalNot);
    // Each level asks the next tighter one for its operands, so in 1 + 2 * 3 the Sum level
    // receives 1 and then the whole product 2 * 3.
    if (precedence != Precedence::Sign)
        return chain(precedence);
    return tokens_.accept("-") ? prefixed(precedence, negate) : primary();
}

/// Operators of one precedence run in a loop and not as a tree, so a long sum needs no more stack than a short one.
ExpressionParser::Operand ExpressionParser::chain(Precedence precedence)
{
    Operand first = operation(tighterThan(precedence));
    std::vector<std::pair<const Operator*, Value>> rest;
    for (;;) {
        // An operator of another precedence is left in place for the caller that handles it. In 10
        // - 4 - 3 both minus signs are collected here, and applying them from left to right gives
        // 3.
        const Operator* found = findOperator(tokens_.next().key);
        if (!found || found->precedence != precedence || !tokens_.accept(found->key))
            break;
        Operand operand = operation(tighterThan(precedence));
        // Only the first comparison of a chain is treated this way, and only if exactly one side
        // is a literal number: in [Qty] = 0 a text "0" from the column is converted, while [Qty] =
        // [Stock] compares the values as they are.
        if (precedence == Precedence::Comparison && rest.empty() && first.isNumberLiteral != operand.isNumberLiteral) {
            Value& other = first.isNumberLiteral ? operand.value : first.value;
            other = asNumberIfPossible(std::move(other));
        }
        rest.emplace_back(found, std::move(operand.value));
    }
    if (rest.empty())
        return first;

    return {[first = std::move(first.value), rest = std::move(rest)](Frame& frame) {
        Variant result = plainResult(first, frame);
        for (const auto& [operation, operand] : rest) {
            result = frame.call.counted(operation->apply(result, plainResult(operand, frame)));
            if (const auto* text = result.getIf<std::string>())
                checkTextSize(text->size());
        }
        return result;
    }};
}

ExpressionParser::Operand ExpressionParser::prefixed(Precedence precedence, Variant (*apply)(const Variant&))
{
    const Nesting nesting(*this);
    // Parsing the operand at the same level allows a repeated prefix and gives Not [Qty] = 1 the
    // meaning Not ([Qty] = 1). The literal flag is passed on so that -1 still counts as a written
    // number.
    Operand operand = operation(precedence);
    return {[apply, value = std::move(operand.value)](Frame& frame) { return apply(plainResult(value, frame)); },
            operand.isNumberLiteral};
}

ExpressionParser::Operand ExpressionParser::primary()
{
    if (tokens_.next().kind == Kind::Literal) {
        const Variant literal = tokens_.take().literal;
        return {[literal](Frame& frame) { return frame.call.counted(literal); }, !literal.isString()};
    }
    if (tokens_.accept("(")) {
        Value inner = expression();
        tokens_.expect(")");
        return {std::move(inner)};
    }
    return {[path = pathFrom(name())](Frame& frame) { return path.read(frame); }};
}

Token ExpressionParser::name()
{
    const Token& next = tokens_.next();
    const bool isName =
        next.kind == Kind::BracketedName || (next.kind == Kind::Word && std::ranges::count(keywords, next.key) == 0);
    if (!isName)
        tokens_.expected("a name or a value");
    return tokens_.take();
}

Path ExpressionParser::pathFrom(const Token& name)
{
    Path path{startOfPath(name)};
    // Each round adds one member. In rpt.sections(1)(2) the first is sections with argument 1 and
    // the second is the default member with argument 2.
    while (tokens_.at(".") || tokens_.at("(")) {
        std::string member(Object::defaultMember);
        if (tokens_.accept(".")) {
            if (tokens_.next().kind != Kind::Word)
                tokens_.expected("a member's name");
            member = tokens_.take().key;
        }
        path.members.push_back({std::move(member), bracketedArguments()});
    }
    return path;
}

/// A column may be called Date or Time: then `Date` is the column and `Date()` the function.
Value ExpressionParser::startOfPath(const Token& name)
{
    const Function* function = name.kind == Kind::Word ? findFunction(name.key) : nullptr;
    // Brackets decide for a function's name; without them the environment is asked first and the
    // function is the fallback, so True works unless the environment supplies that name.
    if (!function || !tokens_.at("(")) {
        if (Reader reader = suppliedName(name))
            return [reader = std::move(reader)](Frame&) { return reader(); };
    }
    return function ? callOf(*function, bracketedArguments()) : variable(name);
}

Reader ExpressionParser::suppliedName(const Token& name) const
{
    return environment_.find ? environment_.find(name.spelling) : nullptr;
}

Value ExpressionParser::variable(const Token& name)
{
    raiseSyntaxError("'" + name.spelling + "' is not known");
}

std::vector<Value> ExpressionParser::bracketedArguments()
{
    if (!tokens_.accept("(") || tokens_.accept(")"))
        return {};
    auto arguments = expressions();
    tokens_.expect(")");
    return arguments;
}

} // namespace qpx::reportkit::script
