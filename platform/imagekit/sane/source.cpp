/*
 * Drives one open SANE device: it reports and changes the settings, then scans sheet by sheet.
 * Settings go through an Option looked up anew for each use, because setting one can change the
 * others. The first nextPage stores the settings in batch_, which from then on also marks that a
 * batch is running, so apply belongs before it. Each sheet is read frame by frame and handed to
 * assemble, and a bad status from opening or scanning is thrown by check as an Error.
 */
#include "platform/imagekit/sane/source.h"

#include "platform/automation/text.h"
#include "platform/imagekit/sane/frames.h"
#include "platform/imagekit/sane/option.h"

#include <sane/saneopts.h>

#include <algorithm>
#include <set>

namespace qpx::imagekit::sane {
namespace {

constexpr auto lineart = SANE_VALUE_SCAN_MODE_LINEART;
constexpr auto gray = SANE_VALUE_SCAN_MODE_GRAY;
constexpr std::array usualResolutions{75, 100, 150, 200, 300, 400, 600};

void check(SANE_Status status)
{
    switch (status) {
    case SANE_STATUS_GOOD: return;
    case SANE_STATUS_DEVICE_BUSY: throw failure(Result::ScannerBusy, sane_strstatus(status));
    case SANE_STATUS_NO_DOCS: throw failure(Result::NoPaper, sane_strstatus(status));
    case SANE_STATUS_JAMMED: throw failure(Result::PaperJam, sane_strstatus(status));
    default: throw failure(Result::ScannerFailure, sane_strstatus(status));
    }
}

/// SANE leaves the names of paper sources to each backend.
bool isFeeder(const std::string& paperSource)
{
    // One of these words anywhere in the name is enough: "ADF Duplex" is a feeder, "Flatbed" is
    // not.
    return std::ranges::any_of(std::array{"adf", "feeder", "duplex"},
                               [&](const char* word) { return text::containsIgnoringCase(paperSource, word); });
}

/// Scans one frame. The status is that of the first call that did not succeed.
SANE_Status scanFrame(SANE_Handle device, Frame& frame)
{
    SANE_Status status = sane_start(device);
    if (status == SANE_STATUS_GOOD)
        status = sane_get_parameters(device, &frame.parameters);
    if (status != SANE_STATUS_GOOD)
        return status;

    std::vector<SANE_Byte> buffer(256 * 1024);
    SANE_Int length = 0;
    while ((status = sane_read(device, buffer.data(), static_cast<SANE_Int>(buffer.size()), &length)) ==
           SANE_STATUS_GOOD)
        frame.data.insert(frame.data.end(), buffer.begin(), buffer.begin() + length);
    // End of file is how SANE ends a complete frame, so it counts as success. A jam or a
    // cancellation is passed on.
    return status == SANE_STATUS_EOF ? SANE_STATUS_GOOD : status;
}

} // namespace

Source::Source(std::shared_ptr<Session> session, const std::string& name) : session_(std::move(session))
{
    // session_ is set before the device is opened and destroyed after it is closed, so SANE stays
    // loaded for as long as the handle is in use.
    check(sane_open(name.c_str(), &device_));
}

Source::~Source()
{
    // A batch is ended by cancelling it, even one that went well.
    if (batch_)
        sane_cancel(device_);
    sane_close(device_);
}

std::vector<std::string> Source::modes() const
{
    auto modes = Option(device_, SANE_NAME_SCAN_MODE).textChoices();
    if (makesLineartFromGray())
        modes.insert(modes.begin(), lineart);
    return modes;
}

std::vector<int> Source::resolutions() const
{
    const Option resolution(device_, SANE_NAME_SCAN_RESOLUTION);
    std::set<int> offered(usualResolutions.begin(), usualResolutions.end());
    // The current resolution may be an unusual one. With a range of 50 to 300 and a current value
    // of 240, the result is 75, 100, 150, 200, 240, 300. Without such an option, allows refuses
    // every number and the list is empty.
    offered.insert(resolution.number());
    std::erase_if(offered, [&](int dotsPerInch) { return !resolution.allows(dotsPerInch); });
    return {offered.begin(), offered.end()};
}

std::vector<std::string> Source::paperSources() const
{
    return Option(device_, SANE_NAME_SCAN_SOURCE).textChoices();
}

ScanSettings Source::settings() const
{
    // Grey at one bit is reported as lineart, the same name that modes offers and apply accepts.
    const bool oneBitGray = makesLineartFromGray() && Option(device_, SANE_NAME_BIT_DEPTH).number() == 1;
    return {oneBitGray ? lineart : Option(device_, SANE_NAME_SCAN_MODE).text(),
            Option(device_, SANE_NAME_SCAN_RESOLUTION).number(), Option(device_, SANE_NAME_SCAN_SOURCE).text()};
}

void Source::apply(const ScanSettings& settings)
{
    // In this order, since the paper source and the mode decide which resolutions there are.
    Option(device_, SANE_NAME_SCAN_SOURCE).setText(settings.paperSource);
    if (std::ranges::count(modes(), settings.mode) > 0) {
        const bool oneBit = settings.mode == lineart;
        // On a scanner without its own lineart, that mode becomes grey with a depth of 1. Choosing
        // grey later sets the depth back to 8, which is why the depth is written for every mode.
        Option(device_, SANE_NAME_SCAN_MODE).setText(oneBit && makesLineartFromGray() ? gray : settings.mode);
        Option(device_, SANE_NAME_BIT_DEPTH).setNumber(oneBit ? 1 : 8);
    }
    // An option without a constraint would accept 0, so 0 is held back here and means no change.
    if (settings.dotsPerInch > 0)
        Option(device_, SANE_NAME_SCAN_RESOLUTION).setNumber(settings.dotsPerInch);
}

std::optional<Image> Source::nextPage()
{
    const bool firstSheet = !batch_;
    if (firstSheet)
        batch_ = settings();
    else if (!isFeeder(batch_->paperSource))
        return std::nullopt;

    std::vector<Frame> frames;
    do {
        const SANE_Status status = scanFrame(device_, frames.emplace_back());
        // Running out of paper ends the batch only on a later sheet and before any of its data has
        // come. On the first sheet, or between the colour frames of one page, check turns it into
        // NoPaper.
        const bool ranEmpty = status == SANE_STATUS_NO_DOCS && !firstSheet && frames.front().data.empty();
        if (ranEmpty || status == SANE_STATUS_CANCELLED)
            return std::nullopt;
        check(status);
    } while (!frames.back().parameters.last_frame);
    return assemble(frames, batch_->dotsPerInch);
}

bool Source::makesLineartFromGray() const
{
    const auto modes = Option(device_, SANE_NAME_SCAN_MODE).textChoices();
    return std::ranges::count(modes, lineart) == 0 && std::ranges::count(modes, gray) > 0 &&
           Option(device_, SANE_NAME_BIT_DEPTH).allows(1);
}

} // namespace qpx::imagekit::sane
