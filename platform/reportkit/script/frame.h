#pragma once

#include "platform/reportkit/script/environment.h"

namespace qpx::reportkit::script {

/// The longest text that a script may build, in bytes.
constexpr std::size_t maxTextSize = 4'000'000;

/// Raises the out-of-memory error for a longer text.
void checkTextSize(std::size_t bytes);

/// One call from the engine, with all the subs that it calls in turn.
class Call {
public:
    explicit Call(const Environment& environment) : environment_(environment) {}

    /// Counts a step, and stops a script that has taken too many.
    void step(std::size_t count = 1);
    /// Counts the work of producing a value, which for a text grows with its length.
    Variant counted(Variant value);

    /// Reaches a member of the object in `target`, if the environment allows it.
    Variant invoke(const Variant& target, std::string_view member, Access access, Arguments arguments);

    /// The line that is running, for an error to name.
    int line = 1;

private:
    const Environment& environment_;
    std::size_t steps_ = 0;
};

/// One running sub, or one evaluation of a formula.
struct Frame {
    Call& call;
    std::vector<Variant> locals;
    /// How many subs are waiting for this one.
    int depth = 0;
};

/// Parsing turns each piece of an expression into one of these, so that running it looks nothing up in the source.
using Value = std::function<Variant(Frame&)>;

} // namespace qpx::reportkit::script
