#pragma once

#include "platform/reportkit/script/operators.h"
#include "platform/reportkit/script/path.h"
#include "platform/reportkit/script/tokens.h"

namespace qpx::reportkit::script {

/// The grammar that formulas and scripts share.
class ExpressionParser {
public:
    ExpressionParser(Tokens& tokens, const Environment& environment) : tokens_(tokens), environment_(environment) {}
    virtual ~ExpressionParser() = default;

    Value expression();

protected:
    /// Counts one level of brackets or blocks while it lives, and refuses more than the stack can bear.
    class Nesting {
    public:
        explicit Nesting(ExpressionParser& parser);
        ~Nesting() { --depth_; }

    private:
        int& depth_;
    };

    /// The meaning of a name that is neither the environment's nor a function's. A formula has no such names.
    virtual Value variable(const Token& name);

    /// Takes a name that is not a keyword.
    Token name();
    /// The path that begins with a name which has just been taken.
    Path pathFrom(const Token& name);
    /// One or more expressions with commas between them.
    std::vector<Value> expressions();
    Reader suppliedName(const Token& name) const;

    Tokens& tokens_;

private:
    struct Operand {
        Value value;
        bool isNumberLiteral = false;
    };

    Operand operation(Precedence precedence);
    Operand chain(Precedence precedence);
    Operand prefixed(Precedence precedence, Variant (*apply)(const Variant&));
    Operand primary();
    Value startOfPath(const Token& name);
    /// What stands between round brackets, or nothing if none come next.
    std::vector<Value> bracketedArguments();

    const Environment& environment_;
    int depth_ = 0;
};

} // namespace qpx::reportkit::script
