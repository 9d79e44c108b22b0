#pragma once

#include "fingerprint/capture_service.h"
#include "platform/forms/form.h"
#include "platform/system/clock.h"

namespace qpx::fingerprint {

/// The capture window: a prompt, a progress bar and the fingerprint. The capture service runs while it is loaded.
class frmMain : public forms::Form, public CaptureView {
public:
    explicit frmMain(CaptureService& service);

    enum class Operation { Login, Enroll };

    /// What the window does when it is shown. It then unloads by itself, also after an error.
    Operation Method = Operation::Login;
    /// The user to enrol. A login leaves the matched user here, or True when no usable reply came.
    Variant vUserID = true;
    /// Whether the server accepted the login or took the enrolment.
    bool vReturn = false;
    ObjectPtr frm_Document;
    ObjectPtr frm_XMLRequest;

    void SetTitle(const std::string& title) { setCaption(title); }

    void OnCaptureEvent(CaptureEvent code, const Variant& text, const Variant& value) override;
    void showFingerprint(forms::PicturePtr picture, forms::PictureFit fit) override;

    forms::PictureBox& picBox = add<forms::PictureBox>("picBox", {3120, 120, 1575, 2175});
    forms::RichTextBox& StatusBar2 = add<forms::RichTextBox>("StatusBar2", {240, 960, 2775, 1215});
    forms::ProgressBar& Bar = add<forms::ProgressBar>("Bar", {120, 2520, 4575, 255});

private:
    void initialize();
    void Form_Activate();
    void Form_Unload();
    bool Login(Variant& user);
    bool CreateLearnModel(const Variant& user);
    void expectFinger();

    CaptureService& service_;
    std::unique_ptr<system::Alarm> noFinger_;
};

} // namespace qpx::fingerprint
