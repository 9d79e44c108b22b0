#pragma once

#include "platform/automation/error.h"
#include "platform/imagekit/result.h"

#include <memory>
#include <string>
#include <vector>

// This folder is private to the kit.

namespace qpx::imagekit::sane {

constexpr auto failureSource = "QPXImageKit";

/// The Error from that source whose number is this result.
Error failure(Result result, const std::string& description);

struct SourceInfo {
    /// SANE's name for the device.
    std::string name;
    /// Maker and model, for the user.
    std::string title;
};

/// Keeps SANE loaded. The library has one state in a process, so everyone shares one session.
class Session {
public:
    static std::shared_ptr<Session> open();

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// The scanners that were there when the session began: at least one.
    const std::vector<SourceInfo>& sources() const { return sources_; }

private:
    Session();

    std::vector<SourceInfo> sources_;
};

} // namespace qpx::imagekit::sane
