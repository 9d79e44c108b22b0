#pragma once

#include "platform/automation/object.h"

namespace qpx::security {

/// The encryption component. Cipher text is Base64. A key identifier names the file keys/<identifier>.pem of the
/// profile: a public key serves to encrypt, a private one for both directions.
class Encrypt : public Object {
public:
    static constexpr auto progId = "Corvanta.QPXSecurity.Encrypt";

    const TypeInfo& type() const override;

    bool SendSide = false;
    std::string AESPassPhrase;

    /// Puts a pass phrase in force: a fresh one on the sending side, else the one written to AESPassPhrase.
    void SetAESPassPhrase();
    std::string AESEncrypt(const std::string& text) const;
    std::string AESDecrypt(const std::string& cipherText) const;

    std::string RSAEncrypt(const std::string& text, const std::string& keyId) const;
    std::string RSADecrypt(const std::string& cipherText, const std::string& keyId) const;

private:
    const std::string& passPhraseInForce() const;

    std::string inForce_;
};

} // namespace qpx::security
