#pragma once

#include "platform/reportkit/script/environment.h"

namespace qpx::reportkit::script {

/// The subs of a report or of a section, parsed and ready to run. Names ignore letter case.
///
/// An error, in parsing or in running, keeps its number and reads "Script of Detail, line 3: Type mismatch".
/// Nesting, recursion, the steps of one call and the length of a text are bounded, so every call ends.
class Script {
public:
    /// `owner` names the section or the report in errors. An empty source is a script without subs.
    Script(std::string_view source, std::string owner, Environment environment);
    Script(Script&&) noexcept;
    Script& operator=(Script&&) noexcept;
    ~Script();

    /// Whether the sub exists and has anything to do.
    bool handles(std::string_view sub) const;

    /// Runs the sub if there is one. Variables that are declared outside the subs last from call to call.
    void run(std::string_view sub);

private:
    struct Parsed;
    std::unique_ptr<Parsed> parsed_;
};

} // namespace qpx::reportkit::script
