/*
 * Runs both ciphers of Encrypt: the symmetric one between a sender and a receiver that share a
 * pass phrase, and RSA with the key files of a demo profile. The symmetric result is changed and
 * cut to show that the receiver notices. The RSA result is opened by the openssl program, so the
 * proof does not rest on the class agreeing with itself.
 */
#include "platform/security/encrypt.h"

#include "platform/security/cipher.h"
#include "platform/system/files.h"
#include "tests/support/automation.h"
#include "tests/support/profile.h"
#include "tests/support/stand_in_server.h"

namespace qpx::security {
namespace {

using test::profilePath;

TEST(Encrypt, DecryptsOnlyWhatWasSentUnchangedUnderTheSamePassPhrase)
{
    Encrypt sender;
    EXPECT_ERROR(ErrorCode::InvalidCall, sender.AESEncrypt("before any pass phrase"));
    sender.SendSide = true;
    sender.SetAESPassPhrase();
    Encrypt receiver;
    receiver.AESPassPhrase = sender.AESPassPhrase;
    // SendSide is not set here, so the call takes up the phrase assigned above; for the sender a
    // call makes a fresh one, as the last check shows.
    receiver.SetAESPassPhrase();

    for (const std::string& text : {std::string(), std::string("Müller\r\n"), std::string(100'000, 'x')})
        EXPECT_EQ(receiver.AESDecrypt(sender.AESEncrypt(text)), text);
    EXPECT_NE(sender.AESEncrypt("same"), sender.AESEncrypt("same"));

    const std::string sealed = *fromBase64(sender.AESEncrypt("dose"));
    // Flips one bit in every byte and cuts at every length. At i = 0 the cut leaves nothing, which
    // is refused although a sealed empty text is accepted.
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::string changed = sealed;
        changed[i] ^= 1;
        EXPECT_ERROR(ErrorCode::Unspecified, receiver.AESDecrypt(toBase64(changed))) << i;
        EXPECT_ERROR(ErrorCode::Unspecified, receiver.AESDecrypt(toBase64(sealed.substr(0, i)))) << i;
    }
    EXPECT_ERROR(ErrorCode::Unspecified, receiver.AESDecrypt("<not Base64>"));
    sender.SetAESPassPhrase();
    EXPECT_ERROR(ErrorCode::Unspecified, receiver.AESDecrypt(sender.AESEncrypt("under a fresh pass phrase")));
}

TEST(Encrypt, UsesTheProfilesKeysWithOaepPadding)
{
    test::makeDemoProfile();
    const Encrypt security;
    const std::string forServer = security.RSAEncrypt("pass phrase", "PLVALG");
    test::writeProfileFile("sent.bin", *fromBase64(forServer));
    // The options name the padding outright, so a result made with another padding or hash would
    // not open here.
    const auto decrypted = test::runProgram({"openssl", "pkeyutl", "-decrypt", "-in", profilePath("sent.bin"), "-inkey",
                                             profilePath("standins/server/keys/PLVALG.pem"), "-pkeyopt",
                                             "rsa_padding_mode:oaep", "-pkeyopt", "rsa_oaep_md:sha256"});
    EXPECT_EQ(decrypted.output, "pass phrase");
    EXPECT_EQ(security.RSADecrypt(security.RSAEncrypt("back", "AYRRQH"), "AYRRQH"), "back");

    EXPECT_ERROR(ErrorCode::Unspecified, security.RSADecrypt(forServer, "PLVALG")) << "we hold only its public key";
    EXPECT_ERROR(ErrorCode::Unspecified, security.RSADecrypt(forServer, "AYRRQH"));
    EXPECT_ERROR(ErrorCode::FileNotFound, security.RSAEncrypt("x", "OTHER"));
    // A name with path parts is an invalid call, even though a key file lies at that place.
    EXPECT_ERROR(ErrorCode::InvalidCall, security.RSAEncrypt("x", "../standins/server/keys/PLVALG"));
    test::writeProfileFile("keys/DAMAGED.pem", "-----BEGIN PUBLIC KEY-----\n");
    EXPECT_ERROR(ErrorCode::Unspecified, security.RSAEncrypt("x", "DAMAGED"));
}

} // namespace
} // namespace qpx::security
