#include "fingerprint/client.h"

#include "fingerprint/capture_window.h"
#include "fingerprint/server_page.h"
#include "platform/automation/describe.h"

namespace qpx::fingerprint {

namespace {

CaptureService& sharedService()
{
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
    const ServerPage server(Document, XMLRequest);
    Verdict verdict;
    runInWindow("TarskZaved Login", [&] {
        if (auto model = service_.GetModel(reader::Purpose::Verification, CaptureService::longestStream))
            verdict = server.login(std::move(*model));
    });
    vID = verdict.userId;
    return verdict.accepted;
}

bool IClient::GetLearnedModel(const Variant& vUserID)
{
    if (!checkReader())
        return false;
    const ServerPage server(Document, XMLRequest);
    const Variant user = plainValue(vUserID);
    bool enrolled = false;
    runInWindow("Enroll Fingerprint", [&] {
        if (auto model = service_.learnModel())
            enrolled = server.enrol(std::move(*model), toString(user));
    });
    return enrolled;
}

bool IClient::checkReader() const
{
    if (IsBioLinkConnected())
        return true;
    forms::showMessage("Could not initialize BioLink!", "TarskZaved", forms::Icon::Information);
    return false;
}

void IClient::runInWindow(const std::string& title, const std::function<void()>& operation)
{
    // The page's timers run during a capture and may call us again. There is one reader, so such a call just fails.
    static std::weak_ptr<frmMain> openWindow;
    if (!openWindow.expired())
        return;
    const auto window = std::make_shared<frmMain>(service_);
    openWindow = window;
    window->setCaption(title);
    window->run(operation);
}

} // namespace qpx::fingerprint
