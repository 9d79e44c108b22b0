#pragma once

#include "platform/imagekit/image.h"
#include "platform/imagekit/sane/session.h"

#include <optional>

namespace qpx::imagekit::sane {

/// How a sheet is scanned, in the scanner's own words.
struct ScanSettings {
    /// Such as "Lineart", "Gray" or "Color".
    std::string mode;
    int dotsPerInch = 0;
    /// The flatbed or a feeder.
    std::string paperSource;
};

/// An open scanner. Whatever goes wrong is an Error whose number is a Result.
class Source {
public:
    Source(std::shared_ptr<Session> session, const std::string& name);
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source();

    std::vector<std::string> modes() const;
    std::vector<int> resolutions() const;
    std::vector<std::string> paperSources() const;

    ScanSettings settings() const;
    /// A value that the scanner does not offer leaves that setting as it is.
    void apply(const ScanSettings& settings);

    /// The next sheet, or none when the flatbed has been scanned or the feeder has run empty. A feeder that is empty
    /// from the start is a failure.
    std::optional<Image> nextPage();

private:
    /// Some scanners have no mode for black and white, but a grey one with one bit per pixel.
    bool makesLineartFromGray() const;

    std::shared_ptr<Session> session_;
    void* device_ = nullptr;
    /// The settings at the first sheet. Scanners do not answer questions in the middle of a batch.
    std::optional<ScanSettings> batch_;
};

} // namespace qpx::imagekit::sane
