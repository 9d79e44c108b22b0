#pragma once

#include "fingerprint/capture_service.h"
#include "platform/forms/form.h"
#include "platform/system/clock.h"

namespace qpx::fingerprint {

/// The capture window: a prompt, a progress bar and the fingerprint. The capture service runs while it is loaded.
class frmMain : public forms::Form, public CaptureView {
public:
    explicit frmMain(CaptureService& service);

    /// Shows the window, runs one login or enrolment in it and unloads it. An error ends the operation silently.
    void run(const std::function<void()>& operation);

    void OnCaptureEvent(CaptureEvent code, const Variant& text, const Variant& value) override;
    void showFingerprint(forms::PicturePtr picture, forms::PictureFit fit) override;

    forms::PictureBox& picBox = add<forms::PictureBox>("picBox", {3120, 120, 1575, 2175});
    forms::RichTextBox& StatusBar2 = add<forms::RichTextBox>("StatusBar2", {240, 960, 2775, 1215});
    forms::ProgressBar& Bar = add<forms::ProgressBar>("Bar", {120, 2520, 4575, 255});

private:
    void initialize();
    void Form_Activate(const std::function<void()>& operation);
    void Form_Unload();
    void expectFinger();

    CaptureService& service_;
    std::unique_ptr<system::Alarm> noFinger_;
};

} // namespace qpx::fingerprint
