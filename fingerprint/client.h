#pragma once

#include "platform/automation/object.h"

namespace qpx::fingerprint {

class CaptureService;
class frmMain;

/// Logs a user in, or enrols one, by fingerprint.
class IClient : public Object {
public:
    /// Checks the reader. All the clients of a process share one capture service, as they share the reader.
    IClient();
    explicit IClient(CaptureService& service);

    const TypeInfo& type() const override;

    /// The hosting page's document, for the server's address.
    ObjectPtr Document;
    ObjectPtr XMLRequest;

    bool IsBioLinkConnected() const;
    /// Tells whether the server accepted the fingerprint. `vID` gets the matched user, or True when no usable reply
    /// came; it stays as it is when the reader is unusable.
    bool Login(Variant& vID);
    /// Enrols a fingerprint for the user, and tells whether the server took it.
    bool GetLearnedModel(const Variant& vUserID);

private:
    bool checkReader() const;
    void show(frmMain& window) const;

    CaptureService& service_;
};

} // namespace qpx::fingerprint
