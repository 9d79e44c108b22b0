#pragma once

#include "platform/automation/error.h"

#include <optional>
#include <span>
#include <string_view>

// Each target does with its input all that the system does with such data from outside. It may refuse the input with an
// Error. Anything else that it throws is a finding, as is a crash, a hang or a sanitizer's report.

namespace qpx::fuzz {

/// The body of a server's reply to a call.
void reply(std::string_view input);
/// The same, read as the call object reads it, its recordsets streamed while it loads. It must give what its whole tree
/// gives.
void streamedReply(std::string_view input);

// These three take a document's content without its heading, since no mutation would get past the checksum.
void layout(std::string_view input);
void savedPages(std::string_view input);
void letterBody(std::string_view input);

/// A section's script.
void script(std::string_view input);
/// A field's formula or plain text and, on a second line, its format picture.
void formula(std::string_view input);
void rtf(std::string_view input);
void svg(std::string_view input);

struct Target {
    /// Also that of its folder in fuzz/inputs.
    std::string_view name;
    void (*run)(std::string_view input);

    /// Runs the target, and gives the error with which it refused the input, if it did.
    std::optional<Error> refusalOf(std::string_view input) const
    {
        try {
            run(input);
            return std::nullopt;
        } catch (const Error& error) {
            return error;
        }
    }
};

constexpr Target targets[] = {
    {"reply", reply},   {"streamed", streamedReply}, {"layout", layout}, {"pages", savedPages}, {"letter", letterBody},
    {"script", script}, {"formula", formula},        {"rtf", rtf},       {"svg", svg},
};

/// Runs a step that no input may make fail, such as reading back what we wrote ourselves.
void mustSucceed(const auto& step)
{
    try {
        step();
    } catch (const Error& error) {
        throw std::logic_error("Our own output was refused: " + error.description());
    }
}

} // namespace qpx::fuzz
