/*
 * Starts the service, picks a reader device, keeps the options and carries results to the user. A
 * start stores the view first, then the library and the device name; captures and model builds ask
 * checkDevice whether the latter two are there. Steps store their outcome with record, and
 * ReportResult adds the stored text to its own, so a record has to come before its report. Events
 * go out through notify, which drops them once the view is gone.
 */
#include "fingerprint/capture_service.h"

#include "fingerprint/result_texts.h"
#include "platform/forms/dialogs.h"

#include <array>

namespace qpx::fingerprint {

namespace result = reader::result;

namespace {

/// When both are attached, the later one is used.
constexpr std::array deviceNames{"UMatch", "BLUSB"};

} // namespace

void CaptureService::CheckConnection()
{
    try {
        std::int32_t version = 0;
        // A trial load: sdk_ is left alone, and an exception counts as an unusable reader.
        bReaderError = reader::Sdk().FpApiVersion(&version) != result::ok;
    } catch (const Error&) {
        bReaderError = true;
    }
}

void CaptureService::InitService(CaptureView& view)
{
    oCaptureForm = &view;
    captureFinished_ = false;
    ResetFlags();
    try {
        sdk_ = reader::Sdk();
    } catch (const Error&) {
        // Drops a library kept from an earlier start, so that checkDevice refuses further work.
        sdk_.reset();
        bReaderError = true;
        return;
    }
    // The loop has no break, so with both devices attached the window gets two DeviceFound events.
    for (std::int32_t index = 0; index < std::ssize(deviceNames); ++index) {
        if (sdk_->openSource(deviceNames[index]).result != result::ok)
            continue;
        sDeviceName = deviceNames[index];
        notify(CaptureEvent::DeviceFound, sDeviceName, index);
    }
}

bool CaptureService::SetOption(Option index, bool value)
{
    switch (index) {
    case Option::DarkImage: return std::exchange(bDarkImage, value);
    case Option::StretchImage: return std::exchange(bStretchImage, value);
    case Option::LiveImage: return std::exchange(bLiveImage, value);
    case Option::ShowErrors: return std::exchange(bShowErrors, value);
    case Option::ShowInfo: return std::exchange(bShowInfo, value);
    }
    return false;
}

void CaptureService::ReportResult(FpResult code, const std::string& text)
{
    if (code == result::ok) {
        if (text.empty())
            return;
        if (bShowInfo)
            forms::showMessage(text, "Information", forms::Icon::Information);
        notify(CaptureEvent::Report, code, text);
        return;
    }

    // Code 6 without a text, after a recorded "Unable to get fingerprint", reaches the window as
    // "Error (). Code: 6. User did not respond within specified time interval. Unable to get
    // fingerprint".
    const std::string codeText = "Code: " + std::to_string(code);
    if (bShowErrors) {
        const std::string details = codeText + "\r\n\r\n" + BsdkErrorText(code) + "\r\n" + sLastResultText;
        forms::showMessage(text.empty() ? details : text + "\r\n\r\n" + details, "Error", forms::Icon::Critical);
    }
    notify(CaptureEvent::Report, code,
           "Error (" + text + "). " + codeText + ". " + BsdkErrorText(code) + ". " + sLastResultText);
}

bool CaptureService::checkDevice()
{
    if (sdk_ && !sDeviceName.empty())
        return true;
    // The empty text replaces an older one, which the report would otherwise repeat.
    record(result::noDevice, "");
    ReportResult(result::noDevice, "There are no compatible device. Please attach the fingeprint device");
    return false;
}

void CaptureService::record(FpResult code, std::string text)
{
    lLastResult = code;
    sLastResultText = std::move(text);
}

void CaptureService::notify(CaptureEvent code, const Variant& text, const Variant& value)
{
    if (oCaptureForm)
        oCaptureForm->OnCaptureEvent(code, text, value);
}

} // namespace qpx::fingerprint
