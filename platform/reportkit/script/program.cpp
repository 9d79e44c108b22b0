/*
 * Runs blocks of statements and gives each running sub its own locals. Any flow other than Next
 * ends a block at once and is handed to whatever ran the block, to act on or pass further out.
 */
#include "platform/reportkit/script/program.h"

namespace qpx::reportkit::script {
namespace {

constexpr int maxCallDepth = 32;
constexpr std::int32_t outOfStackSpace = 28;

} // namespace

Flow run(const Block& block, Frame& frame)
{
    for (const Statement& statement : block) {
        frame.call.line = statement.line;
        frame.call.step();
        if (const Flow flow = statement.run(frame); flow != Flow::Next)
            return flow;
    }
    return Flow::Next;
}

void Sub::run(Call& call, int depth) const
{
    // The sub that the engine starts has depth 0, so depth 32 still runs and 33 is refused.
    if (depth > maxCallDepth)
        throw Error(outOfStackSpace, {}, "Subs call each other too deeply");
    call.step(localCount);
    Frame frame{call, std::vector<Variant>(localCount), depth};
    // Exit Sub ends here: the flow is dropped, and a calling sub goes on with its next statement.
    script::run(body, frame);
}

} // namespace qpx::reportkit::script
