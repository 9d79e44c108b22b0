/*
 * Offers the ciphers to callers as an object, with Base64 text in place of raw bytes. The AES
 * methods work under a pass phrase that SetAESPassPhrase must first put in force, while the RSA
 * methods read a PEM file from the profile on each call. The empty results of the cipher functions
 * become errors that carry this class's ProgID.
 */
#include "platform/security/encrypt.h"

#include "platform/automation/describe.h"
#include "platform/security/cipher.h"
#include "platform/system/files.h"
#include "platform/system/profile.h"

namespace qpx::security {

namespace {

constexpr std::size_t passPhraseBytes = 32;

Error failure(ErrorCode code, const std::string& description)
{
    return Error(static_cast<std::int32_t>(code), Encrypt::progId, description);
}

std::string readKey(const std::string& keyId)
{
    // The length of 3 is needed, as the zero byte would otherwise end the literal. Barring
    // separators keeps the identifier a plain file name: "partner" becomes keys/partner.pem, and
    // "../partner" is refused.
    if (keyId.empty() || keyId.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
        throw failure(ErrorCode::InvalidCall, "\"" + keyId + "\" is not a key identifier");
    const auto file = system::profileFolder() / "keys" / (keyId + ".pem");
    if (std::error_code unreadable; !exists(file, unreadable))
        throw failure(ErrorCode::FileNotFound, "The encryption key " + keyId + " is missing: " + file.string());
    return system::readFile(file);
}

} // namespace

const TypeInfo& Encrypt::type() const
{
    static const auto info = describe<Encrypt>(progId)
                                 .property("SendSide", &Encrypt::SendSide)
                                 .property("AESPassPhrase", &Encrypt::AESPassPhrase)
                                 .method("SetAESPassPhrase", &Encrypt::SetAESPassPhrase)
                                 .method("AESEncrypt", &Encrypt::AESEncrypt, {"Text"})
                                 .method("AESDecrypt", &Encrypt::AESDecrypt, {"CipherText"})
                                 .method("RSAEncrypt", &Encrypt::RSAEncrypt, {"Text", "KeyID"})
                                 .method("RSADecrypt", &Encrypt::RSADecrypt, {"CipherText", "KeyID"});
    return info;
}

void Encrypt::SetAESPassPhrase()
{
    if (SendSide)
        AESPassPhrase = toBase64(randomBytes(passPhraseBytes));
    // Later writes to the property change nothing until this method runs again. Copying an empty
    // property leaves no phrase in force, and the AES methods then throw.
    inForce_ = AESPassPhrase;
}

std::string Encrypt::AESEncrypt(const std::string& text) const
{
    return toBase64(seal(text, passPhraseInForce()));
}

std::string Encrypt::AESDecrypt(const std::string& cipherText) const
{
    // Text that is not Base64 becomes an empty string, which is too short for unseal and so ends
    // in the same error as damaged text.
    auto text = unseal(fromBase64(cipherText).value_or(""), passPhraseInForce());
    if (!text)
        throw failure(ErrorCode::Unspecified, "The encrypted text is damaged, or was made under another pass phrase");
    return std::move(*text);
}

std::string Encrypt::RSAEncrypt(const std::string& text, const std::string& keyId) const
{
    const auto encrypted = rsaEncrypt(text, readKey(keyId));
    // This also covers a text too long for the key, as RSA encrypts a single block.
    if (!encrypted)
        throw failure(ErrorCode::Unspecified, "The key " + keyId + " is not an RSA key that can encrypt this text");
    return toBase64(*encrypted);
}

std::string Encrypt::RSADecrypt(const std::string& cipherText, const std::string& keyId) const
{
    const auto text = rsaDecrypt(fromBase64(cipherText).value_or(""), readKey(keyId));
    if (!text)
        throw failure(ErrorCode::Unspecified, "The encrypted text is damaged, or " + keyId + " is not its private key");
    return *text;
}

const std::string& Encrypt::passPhraseInForce() const
{
    if (inForce_.empty())
        throw failure(ErrorCode::InvalidCall, "No pass phrase has been set");
    return inForce_;
}

} // namespace qpx::security
