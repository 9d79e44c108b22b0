#pragma once

#include "platform/reportkit/script/frame.h"

namespace qpx::reportkit::script {

/// A start and the members that are reached from it in turn, as in `rpt.sections("Detail").Height`.
struct Path {
    struct Member {
        /// In lower case; Object::defaultMember for a bare pair of brackets.
        std::string name;
        std::vector<Value> arguments;
    };

    Value start;
    std::vector<Member> members;

    /// Reads or calls the last member. The result may be an object.
    Variant read(Frame& frame) const;
    /// Assigns to the last member. There must be one.
    void write(Frame& frame, Variant value) const;
};

/// What `value` gives, with an object replaced by its default value.
Variant plainResult(const Value& value, Frame& frame);

} // namespace qpx::reportkit::script
