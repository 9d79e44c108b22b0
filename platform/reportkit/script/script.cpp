/*
 * Parses a script's subs once and runs one of them by name on request. Parsing fills the program,
 * whose globals stay alive between runs, while every run starts a new step count. Errors from both
 * phases are rethrown with the owner and a line added.
 */
#include "platform/reportkit/script/script.h"

#include "platform/automation/text.h"
#include "platform/reportkit/script/script_parser.h"

namespace qpx::reportkit::script {

// Held by pointer, so moving a Script leaves the maps where they are and the references inside the
// statements stay valid.
struct Script::Parsed {
    std::string owner;
    Environment environment;
    Program program;

    const Sub* find(std::string_view name) const
    {
        for (const auto& [key, sub] : program.subs) {
            // A sub that is called but never defined has an entry with an empty body, so this test
            // skips it as well.
            if (!sub.body.empty() && text::equalsIgnoringCase(key, name))
                return &sub;
        }
        return nullptr;
    }

    Error located(const Error& error, int line) const
    {
        return {error.number(), error.source(),
                "Script of " + owner + ", line " + std::to_string(line) + ": " + error.description()};
    }
};

Script::Script(std::string_view source, std::string owner, Environment environment)
    : parsed_(new Parsed{std::move(owner), std::move(environment)})
{
    Tokens tokens(source);
    try {
        ScriptParser(tokens, parsed_->environment, parsed_->program).parse();
    } catch (const Error& error) {
        throw parsed_->located(error, tokens.line());
    }
}

Script::Script(Script&&) noexcept = default;
Script& Script::operator=(Script&&) noexcept = default;
Script::~Script() = default;

bool Script::handles(std::string_view sub) const
{
    return parsed_->find(sub) != nullptr;
}

void Script::run(std::string_view sub)
{
    Call call(parsed_->environment);
    try {
        if (const Sub* found = parsed_->find(sub))
            found->run(call, 0);
    } catch (const Error& error) {
        throw parsed_->located(error, call.line);
    }
}

} // namespace qpx::reportkit::script
