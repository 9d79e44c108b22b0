/*
 * Extends the expression grammar with statements and turns each one into a closure that runs on a
 * frame. The top level takes Dim lines and subs; inside a sub, control passes from block to
 * statement to the action that the first word selects. A block stops in front of a closing word
 * and leaves it to the construct that opened the block. Local names are collected afresh for each
 * sub, while calls and globals are bound to entries of the program's maps, so the program must
 * outlive the closures.
 */
#include "platform/reportkit/script/script_parser.h"

#include "platform/automation/operators.h"
#include "platform/reportkit/script/functions.h"

#include <algorithm>
#include <utility>

namespace qpx::reportkit::script {
namespace {

using Kind = Token::Kind;

struct Branch {
    int line;
    /// Empty for `else`.
    Value condition;
    Block body;
};

struct Conditional {
    std::vector<Branch> branches;

    Flow operator()(Frame& frame) const
    {
        for (const Branch& branch : branches) {
            frame.call.line = branch.line;
            if (!branch.condition || holds(plainResult(branch.condition, frame)))
                return run(branch.body, frame);
        }
        return Flow::Next;
    }
};

struct Loop {
    int line;
    std::function<Variant&(Frame&)> counter;
    Value first;
    Value last;
    /// Empty for a step of 1.
    Value step;
    Block body;

    Flow operator()(Frame& frame) const
    {
        // The counter is held by reference, so the body may change it. The limit and the step are
        // worked out once, before the first pass.
        Variant& count = counter(frame) = plainResult(first, frame);
        const double limit = toDouble(last(frame));
        const Variant increment = step ? plainResult(step, frame) : std::int16_t{1};
        const double direction = toDouble(increment) < 0 ? -1 : 1;
        // Multiplying by the direction lets one test serve both ways. From 10 to 1 by -4 it
        // compares -10, -6 and -2 with -1 and stops at 2, so the body runs for 10, 6 and 2 and the
        // counter ends as -2.
        for (; toDouble(count) * direction <= limit * direction; count = add(count, increment)) {
            // Exit For ends only this loop, so it turns into Next; Exit Sub is passed on.
            if (const Flow flow = run(body, frame); flow != Flow::Next)
                return flow == Flow::ExitFor ? Flow::Next : flow;
            frame.call.line = line;
            // Counting a step for each pass bounds even a loop with an empty body or a step of 0.
            frame.call.step();
        }
        return Flow::Next;
    }
};

} // namespace

void ScriptParser::parse()
{
    tokens_.take();
    for (skipEmptyStatements(); tokens_.next().kind != Kind::End; endStatement()) {
        if (tokens_.accept("dim")) {
            do
                program_.globals[name().key];
            while (tokens_.accept(","));
        } else {
            sub();
        }
    }
}

void ScriptParser::sub()
{
    tokens_.expect("sub");
    const Token subName = name();
    Sub& sub = program_.subs[subName.key];
    if (std::exchange(sub.defined, true))
        raiseSyntaxError("There are two subs called '" + subName.spelling + "'");
    if (tokens_.accept("("))
        tokens_.expect(")");

    locals_.clear();
    sub.body = block();
    // Read after the body, because parsing also adds a place for each new name that was not
    // declared.
    sub.localCount = locals_.size();
    tokens_.expect("end");
    tokens_.expect("sub");
}

Block ScriptParser::block()
{
    const Nesting nesting(*this);
    Block statements;
    for (endStatement(); tokens_.next().kind != Kind::End; endStatement()) {
        if (tokens_.at("end") || tokens_.at("else") || tokens_.at("elseif") || tokens_.at("next"))
            break;
        statements.push_back(statement());
    }
    return statements;
}

Block ScriptParser::restOfLine()
{
    const Nesting nesting(*this);
    Block statements;
    statements.push_back(statement());
    // In a one-line If, statements joined by separators on the same line all belong to the branch;
    // the line break ends it and is left for the caller.
    while (tokens_.next().kind == Kind::StatementEnd && !tokens_.atLineBreak()) {
        tokens_.take();
        if (!atEndOfStatement())
            statements.push_back(statement());
    }
    return statements;
}

Statement ScriptParser::statement()
{
    // The line is read before the action is parsed, so a statement with a block inside keeps its
    // first line.
    return {tokens_.line(), action()};
}

ScriptParser::Action ScriptParser::action()
{
    if (tokens_.accept("dim"))
        return declaration();
    if (tokens_.accept("if"))
        return conditional();
    if (tokens_.accept("for"))
        return loop();
    if (tokens_.accept("exit"))
        return exit();
    if (tokens_.accept("set"))
        return assignmentOrCall(Assigning::Reference);
    tokens_.accept("call");
    return assignmentOrCall(Assigning::Value);
}

ScriptParser::Action ScriptParser::declaration()
{
    do
        locals_.emplace(name().key, locals_.size());
    while (tokens_.accept(","));
    return [](Frame&) { return Flow::Next; };
}

ScriptParser::Action ScriptParser::conditional()
{
    Conditional conditional;
    bool onOneLine = false;
    do {
        Branch& branch = conditional.branches.emplace_back(Branch{tokens_.line(), expression()});
        tokens_.expect("then");
        // Only the first branch can open the one-line form, by having a statement after Then on
        // the same line; that form takes no ElseIf and no End If.
        onOneLine = conditional.branches.size() == 1 && !atEndOfStatement();
        branch.body = onOneLine ? restOfLine() : block();
    } while (!onOneLine && tokens_.accept("elseif"));

    if (tokens_.accept("else"))
        conditional.branches.push_back({tokens_.line(), nullptr, onOneLine ? restOfLine() : block()});
    if (!onOneLine) {
        tokens_.expect("end");
        tokens_.expect("if");
    }
    return conditional;
}

ScriptParser::Action ScriptParser::loop()
{
    Loop loop{tokens_.line(), assignableVariable(name())};
    tokens_.expect("=");
    loop.first = expression();
    tokens_.expect("to");
    loop.last = expression();
    if (tokens_.accept("step"))
        loop.step = expression();

    ++openLoops_;
    loop.body = block();
    --openLoops_;
    tokens_.expect("next");
    return loop;
}

ScriptParser::Action ScriptParser::exit()
{
    if (openLoops_ > 0 && tokens_.accept("for"))
        return [](Frame&) { return Flow::ExitFor; };
    tokens_.expect("sub");
    return [](Frame&) { return Flow::ExitSub; };
}

ScriptParser::Action ScriptParser::assignmentOrCall(Assigning assigning)
{
    const Token first = name();
    if (tokens_.at("=")) {
        const Variable target = assignableVariable(first);
        return [target, value = assignedValue(assigning)](Frame& frame) {
            target(frame) = value(frame);
            return Flow::Next;
        };
    }
    // A name without a dot is a call of a sub only if neither the environment nor a variable
    // claims it.
    if (!tokens_.at(".") && !suppliedName(first) && !isVariable(first))
        return callOfSub(first);

    Path path = pathFrom(first);
    if (path.members.empty())
        tokens_.expected("'='");
    if (tokens_.at("=")) {
        return [path = std::move(path), value = assignedValue(assigning)](Frame& frame) {
            path.write(frame, value(frame));
            return Flow::Next;
        };
    }

    // In `target.Method (a), b` the brackets belong to the first argument.
    auto& arguments = path.members.back().arguments;
    // Without brackets the arguments follow the member's name, as in target.Method 1, 2; after one
    // bracketed argument a comma brings the rest.
    if (arguments.empty() ? !atEndOfStatement() : arguments.size() == 1 && tokens_.accept(","))
        std::ranges::move(expressions(), std::back_inserter(arguments));
    return [path = std::move(path)](Frame& frame) {
        path.read(frame);
        return Flow::Next;
    };
}

ScriptParser::Action ScriptParser::callOfSub(const Token& name)
{
    const bool bracketsClosed = !tokens_.accept("(") || tokens_.accept(")");
    if (!bracketsClosed || !atEndOfStatement())
        raiseSyntaxError("'" + name.spelling + "' is not a statement, and subs take no arguments");
    // The lookup creates an undefined entry if the sub comes later, so the order of definitions
    // does not matter; whether the sub exists is tested when the call runs.
    return [&sub = program_.subs[name.key], spelling = name.spelling](Frame& frame) {
        if (!sub.defined)
            throw Error(ErrorCode::TypeMismatch, "There is no sub called '" + spelling + "'");
        sub.run(frame.call, frame.depth + 1);
        return Flow::Next;
    };
}

Value ScriptParser::assignedValue(Assigning assigning)
{
    tokens_.expect("=");
    // Set keeps an object as it is; a plain assignment stores its default value.
    if (assigning == Assigning::Reference)
        return expression();
    return [value = expression()](Frame& frame) { return plainResult(value, frame); };
}

Value ScriptParser::variable(const Token& name)
{
    // A new name before a bracket is refused, so a misspelt function does not quietly become a
    // variable.
    if (tokens_.at("(") && !isVariable(name))
        return ExpressionParser::variable(name);
    return [variable = variableNamed(name)](Frame& frame) { return variable(frame); };
}

bool ScriptParser::isVariable(const Token& name) const
{
    return locals_.contains(name.key) || program_.globals.contains(name.key);
}

ScriptParser::Variable ScriptParser::variableNamed(const Token& name)
{
    const auto global = program_.globals.find(name.key);
    // A local hides a global of the same name. A global is found only if its Dim came before the
    // sub being parsed; otherwise the name becomes a local.
    if (global != program_.globals.end() && !locals_.contains(name.key))
        return [&value = global->second](Frame&) -> Variant& { return value; };
    const std::size_t place = locals_.emplace(name.key, locals_.size()).first->second;
    return [place](Frame& frame) -> Variant& { return frame.locals[place]; };
}

ScriptParser::Variable ScriptParser::assignableVariable(const Token& name)
{
    if (suppliedName(name) || findFunction(name.key))
        raiseSyntaxError("'" + name.spelling + "' cannot be assigned to");
    return variableNamed(name);
}

bool ScriptParser::atEndOfStatement() const
{
    // Else ends a statement too, as the one-line If needs for its first branch.
    return tokens_.next().kind == Kind::StatementEnd || tokens_.next().kind == Kind::End || tokens_.at("else");
}

void ScriptParser::endStatement()
{
    if (!atEndOfStatement())
        tokens_.expected("the end of the statement");
    skipEmptyStatements();
}

void ScriptParser::skipEmptyStatements()
{
    while (tokens_.next().kind == Kind::StatementEnd)
        tokens_.take();
}

} // namespace qpx::reportkit::script
