/*
 * Offers fingerprint login and enrolment to callers that use the object by name. Login and
 * GetLearnedModel first check the reader, then set up a window, run it modally through show and
 * read the outcome from its fields afterwards. The service holds the state of the reader, so with
 * a shared service a check by one client counts for the others too.
 */
#include "fingerprint/client.h"

#include "fingerprint/capture_window.h"
#include "platform/automation/describe.h"

namespace qpx::fingerprint {

namespace {

CaptureService& sharedService()
{
    // Made at the first call and kept until the process ends.
    static CaptureService service;
    return service;
}

} // namespace

IClient::IClient() : IClient(sharedService()) {}

IClient::IClient(CaptureService& service) : service_(service)
{
    service_.CheckConnection();
}

const TypeInfo& IClient::type() const
{
    // The class has its place in type library {E7B50271-871C-47EB-AE93-7E1FBE72510C}, and its interface _IClient is
    // {D90608C5-103C-4680-9020-321DD97602DE}. Callers by name need neither.
    static const auto info =
        describe<IClient>("QPXFingerPrintClient.IClient", "{B791196F-3744-4463-8AB5-1FF0F711A4EF}")
            .set("Document", 0x68030001, &IClient::Document, {byRef("value")})
            .get("Document", 0x68030001, &IClient::Document)
            .method("IsBioLinkConnected", 0x60030002, [](IClient& self) { return Variant(self.IsBioLinkConnected()); })
            .set("XMLRequest", 0x68030000, &IClient::XMLRequest, {byRef("value")})
            .get("XMLRequest", 0x68030000, &IClient::XMLRequest)
            .method("Login", 0x60030003, &IClient::Login, {"vID"})
            .method("GetLearnedModel", 0x60030004,
                    [](IClient& self, const Variant& user) { return Variant(self.GetLearnedModel(user)); },
                    {byRef("vUserID")});
    return info;
}

bool IClient::IsBioLinkConnected() const
{
    return !service_.bReaderError;
}

bool IClient::Login(Variant& vID)
{
    if (!checkReader())
        return false;
    const auto window = std::make_shared<frmMain>(service_);
    window->SetTitle("TarskZaved Login");
    window->Method = frmMain::Operation::Login;
    show(*window);
    // Also reached when show has refused a second window: the user is then still the default True,
    // and the result is false.
    vID = window->vUserID;
    return window->vReturn;
}

bool IClient::GetLearnedModel(const Variant& vUserID)
{
    if (!checkReader())
        return false;
    const auto window = std::make_shared<frmMain>(service_);
    window->SetTitle("Enroll Fingerprint");
    window->Method = frmMain::Operation::Enroll;
    window->vUserID = plainValue(vUserID);
    show(*window);
    return window->vReturn;
}

bool IClient::checkReader() const
{
    if (IsBioLinkConnected())
        return true;
    forms::showMessage("Could not initialize BioLink!", "TarskZaved", forms::Icon::Information);
    return false;
}

void IClient::show(frmMain& window) const
{
    // The page's timers run during a capture and may call us again. There is one reader, so such a call just fails.
    static std::weak_ptr<Object> openWindow;
    if (!openWindow.expired())
        return;
    // The pointer expires when the caller drops its window, so nothing has to be reset, even after
    // an error. This works because both callers own their window through a shared pointer.
    openWindow = window.weak_from_this();
    // Set before the window is shown, as the whole operation runs inside showModal.
    window.frm_Document = Document;
    window.frm_XMLRequest = XMLRequest;
    window.showModal();
}

} // namespace qpx::fingerprint
