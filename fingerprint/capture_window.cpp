/*
 * Shows a capture to the user and runs one login or enrolment. Loading starts the capture service
 * with this window as its view; activation has a model built, hands it to the server page and
 * unloads. While the model is being built, the service calls back into OnCaptureEvent and
 * showFingerprint and serves events in between, so the user can close the window in the middle of
 * a capture. Unloading cancels the capture and detaches the view.
 */
#include "fingerprint/capture_window.h"

#include "fingerprint/server_page.h"

namespace qpx::fingerprint {

namespace {

using Prompt = std::vector<forms::TextRun>;

const Prompt fingerPrompt{{"Place your finger "}, {.text = "firmly", .bold = true}, {" on the BioLink scan window."}};
const Prompt scanningPrompt{{"Scanning..."}};
const Prompt removePrompt{{.text = "Remove your finger from the BioLink scan window.", .color = forms::Color::Red}};

constexpr double complete = 100;
constexpr system::Milliseconds fingerPatience{2000};

} // namespace

frmMain::frmMain(CaptureService& service) : Form("Bio Link Capture", {4785, 2865}), service_(service)
{
    StatusBar2.setFont({.name = "Tahoma", .size = 10});
    StatusBar2.setText("Place your thumb firmly on the mouse scan window.");
    Load.connect([this] { initialize(); });
    Activate.connect([this] { Form_Activate(); });
    Unload.connect([this] { Form_Unload(); });
}

void frmMain::initialize()
{
    // InitService sets this flag on failure but does not clear it, so an earlier failure has to be
    // cleared here.
    service_.bReaderError = false;
    Bar.setValue(0);
    service_.InitService(*this);
    service_.SetOption(Option::ShowInfo, false);
    service_.SetOption(Option::ShowErrors, false);
    service_.SetOption(Option::LiveImage, true);
    service_.SetOption(Option::StretchImage, true);
    service_.SetOption(Option::DarkImage, true);
}

void frmMain::Form_Activate()
{
    refresh();
    // Serves the events that are already waiting, which may include a request to close.
    system::clock().wait({});
    if (!loaded())
        return; // Closed already: no capture may start without its window.

    StatusBar2.setRuns(fingerPrompt);
    service_.ResetFlags();
    expectFinger();
    try {
        vReturn = Method == Operation::Login ? Login(vUserID) : CreateLearnModel(vUserID);
    } catch (const Error&) {
        // The page learns of the failure from the result, which only a finished operation sets.
    }
    unload();
}

void frmMain::Form_Unload()
{
    // The order matters: ClearImage empties the box through the view, which EndService takes away.
    // A capture that is still running counts as cancelled from then on, even if the flag is reset,
    // because the view is gone.
    service_.ClearImage();
    service_.EndService();
    noFinger_.reset();
}

bool frmMain::Login(Variant& user)
{
    auto model = service_.GetModel(reader::Purpose::Verification, CaptureService::longestStream);
    const auto verdict = model ? ServerPage(frm_Document, frm_XMLRequest).login(std::move(*model)) : std::nullopt;
    // A refusal sets the user as well. Without a verdict the value stays as it was.
    if (verdict)
        user = verdict->userId;
    return verdict && verdict->accepted;
}

bool frmMain::CreateLearnModel(const Variant& user)
{
    auto model = service_.learnModel();
    return model && ServerPage(frm_Document, frm_XMLRequest).EnrollFingerprint(std::move(*model), toString(user));
}

/// While no data comes from the reader, this is a form that waits for its user like any other.
void frmMain::expectFinger()
{
    // Each call replaces the alarm before it, so awaitUser runs two seconds after the last call.
    noFinger_ = system::clock().setAlarm(fingerPatience, [this] { awaitUser(); });
}

void frmMain::OnCaptureEvent(CaptureEvent code, const Variant& text, const Variant& value)
{
    switch (code) {
    case CaptureEvent::Receiving: {
        const double percentage = toDouble(value);
        StatusBar2.setRuns(percentage == complete ? Prompt() : scanningPrompt);
        // A value outside 0 to 100 leaves the bar where it was, but the alarm below is still
        // renewed.
        if (percentage >= 0 && percentage <= complete)
            Bar.setValue(percentage);
        expectFinger();
        break;
    }
    case CaptureEvent::PlaceFinger:
        StatusBar2.setRuns(fingerPrompt);
        Bar.setValue(0);
        break;
    case CaptureEvent::RemoveFinger: StatusBar2.setRuns(removePrompt); break;
    case CaptureEvent::Captured:
    case CaptureEvent::Busy:
    case CaptureEvent::Suspended: StatusBar2.setText(toString(text)); break;
    case CaptureEvent::Scanning:
        StatusBar2.setText(toString(text));
        Bar.setValue(complete);
        break;
    case CaptureEvent::Report:
        StatusBar2.setText(toString(value));
        // The drawing events that this sends back end in the default case, so a report does not
        // loop.
        service_.DrawFingerprint();
        break;
    default: return;
    }
    // No events are served while the reader sends data, so nothing else would paint these.
    StatusBar2.refresh();
    Bar.refresh();
}

void frmMain::showFingerprint(forms::PicturePtr picture, forms::PictureFit fit)
{
    picBox.setPicture(std::move(picture), fit);
    picBox.refresh();
}

} // namespace qpx::fingerprint
