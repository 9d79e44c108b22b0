/*
 * Runs the scanner for the control and takes in the scanned pages. Each scan or source selection
 * holds the shared scanner in a Session, which ends the scanner's session on return and on an
 * exception alike. takePage handles one bitmap: it shows it, saves it under scratchPath_ and then
 * raises the page event.
 */
#include "imaging/imaging_control.h"
#include "imaging/library.h"
#include "platform/forms/dialogs.h"
#include "platform/system/file_system_object.h"

namespace qpx::imaging {
namespace {

using imagekit::Result;

const std::string initialisationFailed = "Error Initializing Twain";
const std::string scannerSoftwareFailed =
    "There was an error with your scanner software.  Please check your scanner device and settings.";

// Passes the outcome on as well as reporting it, so a caller can stop on failure or just let the
// message stand.
bool succeeded(Result result, const std::string& message)
{
    if (result != Result::Success)
        forms::showMessage(message, libraryName, forms::Icon::Exclamation);
    return result == Result::Success;
}

/// Ends the scanner's session however the operation ends, so that the scanner is free for the next.
class Session {
public:
    explicit Session(std::shared_ptr<imagekit::Scanner> scanner) : scanner_(std::move(scanner))
    {
        // The operations here go by the Result that a call returns, so the scanner is told not to
        // raise its errors.
        required(scanner_).RaiseErrors = false;
    }
    // A copy would end the same scanner session a second time.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { scanner_->EndSession(); }

    imagekit::Scanner* operator->() const { return scanner_.get(); }

private:
    // Shared ownership keeps the scanner alive until the destructor has ended its session, even if
    // the control is released during a scan.
    std::shared_ptr<imagekit::Scanner> scanner_;
};

void showDescription(const Error& error)
{
    forms::showMessage(error.description(), libraryName);
}

} // namespace

void QPXImagingCTL::ScanNowEnhanced(const Variant& showUI, const Variant&, const Variant&, const Variant& scratchPath,
                                    const Variant&)
{
    const Session session(scanner_);
    succeeded(session->StartSession(), initialisationFailed);
    session->RaiseEvents = true;
    try {
        // Must be set before Acquire, because takePage saves to this path.
        scratchPath_ = scratchPath;
        // A null showUI counts as false. It is tested first, so toBoolean never gets a null.
        succeeded(session->Acquire(!showUI.isNull() && toBoolean(showUI)), scannerSoftwareFailed);
    } catch (const Error& error) {
        showDescription(error);
    }
}

void QPXImagingCTL::ScanNow()
{
    const Session session(scanner_);
    session->RaiseEvents = true;
    // A session that didn't start has been reported already, and nothing is acquired from it.
    if (succeeded(session->StartSession(), initialisationFailed))
        succeeded(session->Acquire(true), initialisationFailed);
}

void QPXImagingCTL::SelectScanner()
{
    try {
        const Session session(scanner_);
        succeeded(session->StartSession(), scannerSoftwareFailed + " ");
        session->SelectSource();
    } catch (const Error& error) {
        showDescription(error);
    }
}

void QPXImagingCTL::DeleteTempFile(const Variant& path)
{
    system::FileSystemObject files;
    // A path without a file is passed over, as for the first page of a scan.
    if (const auto name = toString(path); files.FileExists(name))
        files.DeleteFile(name);
}

void QPXImagingCTL::takePage(imagekit::BitmapHandle bitmap)
{
    // A handler of the page event may release the control. This reference holds it until the
    // method returns, and the copy of the scanner pointer lets the catch block end the session.
    const auto alive = keepAlive();
    const auto scanner = scanner_;
    try {
        const imagekit::Image page = imagekit::imageOf(bitmap);
        LEAD1.setPicture(page.toPicture(), forms::PictureFit::Stretch);
        placePage();
        LEAD1.refresh();

        // Every page uses the same path. The file is complete before the event is raised, and a
        // handler has to read or move it before the next page takes its place.
        DeleteTempFile(scratchPath_);
        page.saveAsTiff(toString(scratchPath_));
        QPXAcquirePageEvent();
    } catch (const Error& error) {
        // The sheets that are still in the feeder stay there.
        scanner->EndSession();
        showDescription(error);
    }
}

} // namespace qpx::imaging
