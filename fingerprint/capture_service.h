#pragma once

#include "fingerprint/capture_view.h"
#include "platform/reader/sdk.h"

namespace qpx::fingerprint {

enum class Option { DarkImage = 0, StretchImage = 1, LiveImage = 2, ShowErrors = 3, ShowInfo = 5 };

/// The layer over the reader's library: it finds the device, captures images and builds models from them. It serves
/// events while it waits for the finger, so its window can be closed, and the service ended, inside any of its calls.
///
/// A failing step is reported to the window, and raises no error. Its topics are in capture_service.cpp (start, end and
/// reports), capture.cpp (images) and model.cpp (models).
class CaptureService {
public:
    /// No model's stream is longer.
    static constexpr std::int32_t longestStream = 4096;

    /// True when the reader's library is unusable.
    bool bReaderError = false;
    void CheckConnection();

    /// Loads the reader's library and looks for a device. The view must live until EndService.
    void InitService(CaptureView& view);
    void EndService() { oCaptureForm = nullptr; }
    /// Returns the option's previous value. An index without an option stores nothing.
    bool SetOption(Option index, bool value);
    void ReportResult(FpResult code, const std::string& text);

    /// Withdraws the request to cancel.
    void ResetFlags() { bCancel = false; }
    /// Asks a running capture to cancel and deletes the current image. Tells whether there was one to delete.
    bool ClearImage();
    /// Makes the next fingerprint the current image. Without a source, it opens one for this capture.
    bool CaptureImage(FpHandle source, reader::Purpose purpose);
    /// Draws the image, by default the current one. With neither, the box stays as it is.
    void DrawFingerprint(FpHandle image = 0);

    /// No model after a failure or a cancellation.
    reader::Resource BuildModel(reader::Purpose purpose);
    /// Builds a model and gives its stream, if that is no longer than `size`.
    std::optional<Bytes> GetModel(reader::Purpose type, std::int32_t size);
    /// Builds an enrolment model and gives its stream. A stream that cannot be had is not reported.
    std::optional<Bytes> learnModel();

private:
    struct BuildContext;
    struct Stream;

    bool cancelled() const { return bCancel || !oCaptureForm; }
    bool checkDevice();
    std::string cannotOpenDevice() const { return "Unable to open " + sDeviceName + " device"; }
    void record(FpResult code, std::string text);
    void notify(CaptureEvent code, const Variant& text = "", const Variant& value = 0);
    void show(forms::PicturePtr picture);

    void WaitForServiceEvent();
    bool takeFingerprint(FpHandle source, reader::Purpose purpose);
    static FpResult GetFingerPrintCallback(FpHandle, std::int32_t state, std::int32_t wait, FpHandle image,
                                           void* service);
    void followReader(reader::State state, std::int32_t wait, FpHandle image);
    void showProgress(CaptureEvent code, const std::string& text, const Variant& value, FpHandle image);
    void RefreshCaptureBox();

    static FpResult BuildModelCallback(FpHandle, std::int32_t kind, FpHandle image, void* context);
    FpResult supplyImage(BuildContext& context, FpHandle image);
    Stream streamOf(const reader::Resource& model) const;
    std::optional<Bytes> ModelToBuffer(const reader::Resource& model, std::int32_t size);

    std::optional<reader::Sdk> sdk_;
    /// Only between InitService and EndService.
    CaptureView* oCaptureForm = nullptr;
    bool bDarkImage = false;
    bool bStretchImage = false;
    bool bLiveImage = false;
    bool bShowErrors = false;
    bool bShowInfo = false;

    /// The device that was found last, at any start.
    std::string sDeviceName;
    reader::Resource lCurrentImage;
    FpResult lLastResult = reader::result::ok;
    std::string sLastResultText;
    bool bCancel = false;
    /// The service event: reset when a capture starts, and signalled when it has finished.
    bool captureFinished_ = false;
};

} // namespace qpx::fingerprint
