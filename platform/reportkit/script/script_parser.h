#pragma once

#include "platform/reportkit/script/expression_parser.h"
#include "platform/reportkit/script/program.h"

namespace qpx::reportkit::script {

/// The grammar of subs and statements.
class ScriptParser : private ExpressionParser {
public:
    ScriptParser(Tokens& tokens, const Environment& environment, Program& program)
        : ExpressionParser(tokens, environment), program_(program)
    {
    }

    /// Adds everything up to the end of the source to the program.
    void parse();

private:
    using Action = std::function<Flow(Frame&)>;
    using Variable = std::function<Variant&(Frame&)>;
    enum class Assigning { Value, Reference };

    void sub();
    /// The statements up to a keyword that closes or divides a block.
    Block block();
    /// The statements up to `else` or the end of the line.
    Block restOfLine();
    Statement statement();
    Action action();
    Action declaration();
    Action conditional();
    Action loop();
    Action exit();
    Action assignmentOrCall(Assigning assigning);
    Action callOfSub(const Token& name);
    Value assignedValue(Assigning assigning);

    Value variable(const Token& name) override;
    bool isVariable(const Token& name) const;
    /// A variable that was never declared becomes a local one.
    Variable variableNamed(const Token& name);
    Variable assignableVariable(const Token& name);

    bool atEndOfStatement() const;
    void endStatement();
    void skipEmptyStatements();

    Program& program_;
    /// The place of each variable of the sub that is being parsed.
    std::map<std::string, std::size_t> locals_;
    int openLoops_ = 0;
};

} // namespace qpx::reportkit::script
