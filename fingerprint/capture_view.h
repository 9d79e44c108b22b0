#pragma once

#include "platform/automation/variant.h"
#include "platform/forms/displays.h"

namespace qpx::fingerprint {

/// What the capture service tells its window. Unless noted, the text argument is a prompt and the value is 0.
enum class CaptureEvent {
    /// The result code, and as the value the report's text.
    Report = -1,
    /// The value is the percentage received.
    Receiving = 0,
    PlaceFinger = 1,
    RemoveFinger = 2,
    Captured = 3,
    DrawingStarted = 4,
    BitmapMade = 5,
    BitmapDrawn = 6,
    DrawingEnded = 7,
    /// The stream, and its length.
    ModelStreamed = 10,
    BeforeDrawing = 11,
    Busy = 12,
    Suspended = 13,
    /// The device's name, and its index.
    DeviceFound = 16,
    Asleep = 17,
    FirstBuildNotice = 18,
    SecondBuildNotice = 19,
    Scanning = 20,
};

/// The capture window, as the capture service sees it.
class CaptureView {
public:
    virtual ~CaptureView() = default;

    virtual void OnCaptureEvent(CaptureEvent code, const Variant& text, const Variant& value) = 0;
    /// Paints at once, and keeps the picture for later paints. No picture leaves the box empty.
    virtual void showFingerprint(forms::PicturePtr picture, forms::PictureFit fit) = 0;
};

} // namespace qpx::fingerprint
