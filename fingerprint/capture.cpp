// The capture service's images: taking them from the reader, and drawing them.

#include "fingerprint/capture_service.h"
#include "platform/automation/convert.h"
#include "platform/system/clock.h"

#include <algorithm>

namespace qpx::fingerprint {

namespace result = reader::result;
using reader::State;

namespace {

constexpr std::int32_t withoutTimeout = -1;

/// Serves events for at most the time that the reader allows, and never so long that a cancellation would lag.
void PumpMessages(std::int32_t wait)
{
    constexpr std::int32_t longestWait = 50;
    // No timeout counts as 50 ms, and a longer wait is cut to that: 200 becomes 50, 20 stays 20.
    // The test for -1 is needed because the minimum of -1 and 50 would be -1.
    system::clock().wait(system::Milliseconds(wait == withoutTimeout ? longestWait : std::min(wait, longestWait)));
}

// The greys for the two ends of the source scale: pixel 0 becomes the ridge shade and pixel 255
// the background shade.
struct Shades {
    std::uint8_t ridge;
    std::uint8_t background;
};
constexpr Shades darkShades{.ridge = 255, .background = 25};
constexpr Shades lightShades{.ridge = 0, .background = 255};

forms::PicturePtr pictureOf(reader::Bitmap bitmap, Shades shades)
{
    // Spreads 0 to 255 evenly between the two shades. With the dark ones, pixel 51 gives 255 + (25
    // - 255) * 51 / 255 = 209; the light ones leave a pixel as it is. The sum is done in int, so
    // the negative step does not wrap.
    for (std::uint8_t& pixel : bitmap.pixels)
        pixel = static_cast<std::uint8_t>(shades.ridge + (shades.background - shades.ridge) * pixel / 255);
    return forms::Picture::fromGreys(bitmap.width, bitmap.height, bitmap.pixels);
}

double percentageOf(const FpImageHeader& header)
{
    // A header without a height counts as 0 percent, which avoids a division by zero. Progress 120
    // of height 480 gives 25.
    return header.height == 0 ? 0 : header.progress * 100.0 / header.height;
}

std::string receivingText(double percentage)
{
    return percentage == 0 ? "Receiving Data...Wait..."
                           : "Take off data received " + toString(percentage) + "% ...Wait...";
}

} // namespace

void CaptureService::WaitForServiceEvent()
{
    // The exchange stands first so that the request to cancel is stored whatever the other tests
    // say. Events are served once at most; this does not wait for the capture to end.
    if (!std::exchange(bCancel, true) && !captureFinished_ && lCurrentImage)
        PumpMessages(0);
}

bool CaptureService::ClearImage()
{
    WaitForServiceEvent();
    // Without an image the release is skipped and the answer is false. The box is emptied either
    // way.
    const bool deleted = lCurrentImage && lCurrentImage.release() == result::ok;
    show(nullptr);
    return deleted;
}

bool CaptureService::CaptureImage(FpHandle source, reader::Purpose purpose)
{
    if (!checkDevice())
        return false;
    captureFinished_ = false;
    record(result::ok, "");

    bool captured = false;
    // A source opened here lives until the end of the whole if statement, so it stays open during
    // the capture. Each failing path has recorded its result by then, and the report below uses
    // it.
    if (source)
        captured = takeFingerprint(source, purpose);
    else if (const auto own = sdk_->openSource(sDeviceName.c_str()); own.result == result::ok)
        captured = takeFingerprint(own.resource.handle(), purpose);
    else
        record(own.result, cannotOpenDevice());
    if (!captured)
        ReportResult(lLastResult, "");

    captureFinished_ = true;
    RefreshCaptureBox();
    return captured;
}

bool CaptureService::takeFingerprint(FpHandle source, reader::Purpose purpose)
{
    auto [created, image] = sdk_->createImage(source);
    if (created != result::ok) {
        record(created, "Unable to create compatible image");
        return false;
    }
    // The old image goes before the reader starts, so the finger prompts wipe the box, and a
    // failed capture leaves no current image.
    lCurrentImage.release();

    FpResult outcome = sdk_->FpGetFingerPrint(source, static_cast<std::int32_t>(purpose), image.handle(),
                                              withoutTimeout, GetFingerPrintCallback, this);
    // A reader that has its image already may overlook a cancellation. The user's wish holds all the same.
    if (outcome == result::ok && cancelled())
        outcome = result::cancelled;

    if (outcome != result::ok) {
        record(outcome, "Unable to get fingerprint");
        return false;
    }
    record(result::ok, "OK");
    lCurrentImage = std::move(image);
    return true;
}

FpResult CaptureService::GetFingerPrintCallback(FpHandle, std::int32_t state, std::int32_t wait, FpHandle image,
                                                void* service)
{
    auto& self = *static_cast<CaptureService*>(service);
    try {
        self.followReader(static_cast<State>(state), wait, image);
    } catch (...) {
        // Only the display has failed, and nothing may unwind through the reader's library.
    }
    // Tested after followReader, since the events served there may have closed the window or set
    // the flag. The reader then learns of it from this same call.
    return self.cancelled() ? result::cancelled : result::ok;
}

// Cases that break end in PumpMessages and let the user act; cases that return go straight back to
// the reader. A state not listed here is ignored.
void CaptureService::followReader(State state, std::int32_t wait, FpHandle image)
{
    switch (state) {
    case State::Idle: break;
    case State::Busy: notify(CaptureEvent::Busy, "Busy...Wait..."); break;
    case State::Suspended: notify(CaptureEvent::Suspended, "Suspended (not active) ...Wait..."); break;
    case State::Asleep: notify(CaptureEvent::Asleep, "Sleep (move or press button for activate)"); break;
    case State::WantsFinger:
        notify(CaptureEvent::PlaceFinger, "Place your thumb firmly on the mouse scan window.");
        RefreshCaptureBox();
        break;
    case State::WantsFingerLifted:
        notify(CaptureEvent::RemoveFinger, "Remove your thumb from the mouse scan window.");
        RefreshCaptureBox();
        break;

    // While data flows the reader must not be kept waiting.
    case State::Captured: notify(CaptureEvent::Captured, "Data captured..."); return;
    case State::Receiving:
        if (image) {
            const double percentage = percentageOf(reader::headerOf(image));
            showProgress(CaptureEvent::Receiving, receivingText(percentage), percentage, image);
        }
        return;
    case State::Scanned:
        if (image)
            showProgress(CaptureEvent::Scanning, "Scanning...", 0, image);
        return;
    default: return;
    }
    PumpMessages(wait);
}

void CaptureService::showProgress(CaptureEvent code, const std::string& text, const Variant& value, FpHandle image)
{
    notify(code, text, value);
    if (bLiveImage)
        DrawFingerprint(image);
}

void CaptureService::DrawFingerprint(FpHandle image)
{
    // The window answers a Report event by drawing, but this report cannot loop: it is made when
    // there is no window to receive it.
    if (!oCaptureForm) {
        ReportResult(result::generalError, "Cannot draw fingerprint");
        return;
    }
    notify(CaptureEvent::DrawingStarted);
    notify(CaptureEvent::BeforeDrawing);
    if (const FpHandle wanted = image ? image : lCurrentImage.handle()) {
        if (auto bitmap = sdk_->bitmapOf(wanted)) {
            notify(CaptureEvent::BitmapMade);
            show(pictureOf(std::move(*bitmap), bDarkImage ? darkShades : lightShades));
            notify(CaptureEvent::BitmapDrawn);
        } else {
            // An image that gives no bitmap empties the box, so an older fingerprint is not taken
            // for it.
            show(nullptr);
        }
    }
    notify(CaptureEvent::DrawingEnded);
}

/// A live image is not the current one yet, so this wipes it.
void CaptureService::RefreshCaptureBox()
{
    if (lCurrentImage)
        DrawFingerprint();
    else
        show(nullptr);
}

void CaptureService::show(forms::PicturePtr picture)
{
    // The fit goes along with each picture, so a changed stretch option shows from the next
    // picture on.
    if (oCaptureForm)
        oCaptureForm->showFingerprint(std::move(picture),
                                      bStretchImage ? forms::PictureFit::Stretch : forms::PictureFit::TopLeft);
}

} // namespace qpx::fingerprint
