#pragma once

#include "platform/reportkit/script/frame.h"

#include <map>

namespace qpx::reportkit::script {

/// Where a script goes on after a statement.
enum class Flow { Next, ExitFor, ExitSub };

struct Statement {
    int line;
    std::function<Flow(Frame&)> run;
};

using Block = std::vector<Statement>;

Flow run(const Block& block, Frame& frame);

struct Sub {
    /// False while the parser has seen only calls of it.
    bool defined = false;
    std::size_t localCount = 0;
    Block body;

    void run(Call& call, int depth) const;
};

/// A parsed script. Its statements point into these maps, whose keys are in lower case.
struct Program {
    std::map<std::string, Sub> subs;
    std::map<std::string, Variant> globals;
};

} // namespace qpx::reportkit::script
