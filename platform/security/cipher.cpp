/*
 * Wraps OpenSSL for random bytes, AES-256-GCM, RSA-OAEP and Base64. Sealing draws a nonce,
 * encrypts in one pass and appends the tag; unsealing cuts the same three parts apart and gives
 * the text out only once the tag matches. Both RSA directions share one routine that differs only
 * in the OpenSSL calls passed to it. Bad input comes back as an empty optional, whereas a failure
 * of the library itself is thrown.
 */
#include "platform/security/cipher.h"

#include "platform/automation/error.h"

#include <openssl/decoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>

#include <array>
#include <climits>
#include <memory>

namespace qpx::security {

namespace {

// Both sizes are part of the sealed format: a text of 5 bytes becomes 12 + 5 + 16 = 33. OpenSSL's
// default nonce length for GCM is also 12, so another size here would have to be set on the
// context as well.
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;

template <auto Free>
struct Releaser {
    void operator()(auto* handle) const
    {
        Free(handle);
        // The queue is shared with libcurl's TLS, which would take an error left here for its own.
        ERR_clear_error();
    }
};
template <typename T, auto Free>
using Handle = std::unique_ptr<T, Releaser<Free>>;
using CipherContext = Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>;
using Key = Handle<EVP_PKEY, EVP_PKEY_free>;

const unsigned char* bytesOf(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* roomIn(std::string& buffer)
{
    return reinterpret_cast<unsigned char*>(buffer.data());
}

int sizeOf(std::string_view bytes)
{
    // OpenSSL takes lengths as int. Stopping at half of INT_MAX leaves room for Base64, which
    // makes 4 characters of every 3 bytes, so that its length fits an int too.
    if (bytes.size() > INT_MAX / 2)
        throw Error(ErrorCode::OutOfMemory);
    return static_cast<int>(bytes.size());
}

void require(bool succeeded)
{
    if (!succeeded)
        throw Error(ErrorCode::Unspecified, "The cipher library failed");
}

/// The values that EVP_CipherInit takes.
enum Direction { Decrypting = 0, Encrypting = 1 };

/// One pass of AES-256-GCM over a message.
class Gcm {
public:
    Gcm(Direction direction, std::string_view secret, std::string_view nonce)
    {
        std::array<unsigned char, SHA256_DIGEST_LENGTH> key{};
        // Hashing turns a secret of any length into exactly the 32 bytes that AES-256 needs.
        SHA256(bytesOf(secret), secret.size(), key.data());
        require(context_ && EVP_CipherInit(context_.get(), EVP_aes_256_gcm(), key.data(), bytesOf(nonce), direction));
        OPENSSL_cleanse(key.data(), key.size());
    }

    std::string transform(std::string_view input)
    {
        // GCM works as a stream cipher, so the output is as long as the input and needs no room
        // for padding. When decrypting, this text is unverified until matchesTag has returned
        // true.
        std::string output(input.size(), '\0');
        int written = 0;
        require(EVP_CipherUpdate(context_.get(), roomIn(output), &written, bytesOf(input), sizeOf(input)));
        return output;
    }

    std::string makeTag()
    {
        std::string tag(tagSize, '\0');
        // The tag exists only after the pass is finished, so finish must come first.
        require(finish() && EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) > 0);
        return tag;
    }

    bool matchesTag(std::string tag)
    {
        // Here the order is the reverse of makeTag: the expected tag must be set before finish,
        // which does the comparing. The tag is taken by value because the control call wants a
        // pointer to writable memory.
        return EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) > 0 && finish();
    }

private:
    bool finish()
    {
        unsigned char noMoreOutput = 0;
        int written = 0;
        return EVP_CipherFinal_ex(context_.get(), &noMoreOutput, &written) > 0;
    }

    CipherContext context_{EVP_CIPHER_CTX_new()};
};

Key readKey(std::string_view text)
{
    // A selection of 0 lets the decoder accept whichever kind of key the text holds.
    constexpr int publicOrPrivate = 0;
    EVP_PKEY* key = nullptr;
    const Handle<OSSL_DECODER_CTX, OSSL_DECODER_CTX_free> decoder(
        OSSL_DECODER_CTX_new_for_pkey(&key, "PEM", nullptr, "RSA", publicOrPrivate, nullptr, nullptr));
    const unsigned char* data = bytesOf(text);
    std::size_t size = text.size();
    if (decoder)
        OSSL_DECODER_from_data(decoder.get(), &data, &size);
    return Key(key);
}

std::optional<std::string> rsa(decltype(&EVP_PKEY_encrypt_init) begin, decltype(&EVP_PKEY_encrypt) transform,
                               std::string_view input, std::string_view keyText)
{
    const Key key = readKey(keyText);
    if (!key)
        return std::nullopt;
    const Handle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new(key.get(), nullptr));
    // Padding and digest can only be set once begin has chosen the operation. OAEP with SHA-256
    // takes 66 bytes of each block, so a 2048-bit key encrypts at most 256 - 66 = 190 bytes;
    // longer text fails in transform and gives nothing.
    require(context && begin(context.get()) > 0 &&
            EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) > 0 &&
            EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha256()) > 0);

    std::string output(EVP_PKEY_get_size(key.get()), '\0');
    std::size_t size = output.size();
    if (transform(context.get(), roomIn(output), &size, bytesOf(input), input.size()) <= 0)
        return std::nullopt;
    // Decrypted text is shorter than the key size that the buffer was made for, so it is cut to
    // the size reported.
    output.resize(size);
    return output;
}

} // namespace

std::string randomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    require(RAND_bytes(roomIn(bytes), sizeOf(bytes)) > 0);
    return bytes;
}

std::string seal(std::string_view plain, std::string_view secret)
{
    std::string sealed = randomBytes(nonceSize);
    // The cipher copies the nonce while it is constructed, so sealed may grow and move its buffer
    // afterwards.
    Gcm cipher(Encrypting, secret, sealed);
    sealed += cipher.transform(plain);
    sealed += cipher.makeTag();
    return sealed;
}

std::optional<std::string> unseal(std::string_view sealed, std::string_view secret)
{
    // Without this check the subtractions below would wrap around. Exactly 28 bytes is valid and
    // stands for an empty text.
    if (sealed.size() < nonceSize + tagSize)
        return std::nullopt;
    Gcm cipher(Decrypting, secret, sealed.substr(0, nonceSize));
    std::string plain = cipher.transform(sealed.substr(nonceSize, sealed.size() - nonceSize - tagSize));
    if (!cipher.matchesTag(std::string(sealed.substr(sealed.size() - tagSize))))
        return std::nullopt;
    return plain;
}

std::optional<std::string> rsaEncrypt(std::string_view plain, std::string_view keyText)
{
    return rsa(EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, plain, keyText);
}

std::optional<std::string> rsaDecrypt(std::string_view encrypted, std::string_view keyText)
{
    return rsa(EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, encrypted, keyText);
}

std::string toBase64(std::string_view bytes)
{
    constexpr std::size_t terminator = 1;
    // EVP_EncodeBlock also writes a closing zero byte, which the resize then drops: 32 bytes need
    // 34 / 3 * 4 = 44 characters plus 1.
    std::string text((bytes.size() + 2) / 3 * 4 + terminator, '\0');
    text.resize(EVP_EncodeBlock(roomIn(text), bytesOf(bytes), sizeOf(bytes)));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text)
{
    const Handle<EVP_ENCODE_CTX, EVP_ENCODE_CTX_free> context(EVP_ENCODE_CTX_new());
    require(context != nullptr);
    EVP_DecodeInit(context.get());
    std::string bytes(text.size(), '\0');
    int size = 0;
    int rest = 0;
    // Only a negative result is an error; 0 from the update means that the end of the data was
    // reached.
    if (EVP_DecodeUpdate(context.get(), roomIn(bytes), &size, bytesOf(text), sizeOf(text)) < 0 ||
        EVP_DecodeFinal(context.get(), roomIn(bytes) + size, &rest) < 0)
        return std::nullopt;
    bytes.resize(size + rest);
    return bytes;
}

} // namespace qpx::security
