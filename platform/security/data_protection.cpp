/*
 * Turns a secret into prefixed text and back, sealed under a random key that is kept in a file of
 * the profile. Protecting makes the key if there is none, then reads it from the file;
 * unprotecting never makes one.
 */
#include "platform/security/data_protection.h"

#include "platform/automation/error.h"
#include "platform/security/cipher.h"
#include "platform/system/files.h"
#include "platform/system/profile.h"

#include <unistd.h>

namespace qpx::security {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view prefix = "protected:";
constexpr std::size_t keySize = 32;

fs::path keyFile()
{
    return system::profileFolder() / "keys" / "data-protection.key";
}

bool hasKey()
{
    std::error_code unreadable;
    return fs::exists(keyFile(), unreadable);
}

/// Linking, unlike renaming, leaves alone a key that another process has made and perhaps used in the meantime.
void makeKey()
{
    const fs::path draft = keyFile() += "." + std::to_string(getpid());
    std::error_code showsWhenTheKeyIsRead;
    fs::create_directory(draft.parent_path(), showsWhenTheKeyIsRead);
    // The key is complete in the draft before the link gives it its real name, so no other process
    // can read half a key.
    system::replaceFile(draft, randomBytes(keySize), system::FileAccess::OwnerOnly);
    fs::create_hard_link(draft, keyFile(), showsWhenTheKeyIsRead);
    fs::remove(draft, showsWhenTheKeyIsRead);
}

std::string readKey()
{
    std::string key = system::readFile(keyFile());
    if (key.size() != keySize)
        throw Error(ErrorCode::InvalidFileFormat, keyFile().string() + " is damaged");
    return key;
}

} // namespace

std::string protect(std::string_view secret)
{
    if (!hasKey())
        makeKey();
    // The key is read back even just after makeKey, since another process's key may have won. An
    // empty secret gives 28 sealed bytes, thus 40 Base64 characters after the 10 of the prefix.
    return std::string(prefix) + toBase64(seal(secret, readKey()));
}

bool isProtected(std::string_view text)
{
    return text.starts_with(prefix);
}

std::string unprotect(std::string_view text)
{
    // Checking hasKey first makes a missing key the permission-denied error below, not the
    // file-not-found error of readKey.
    const auto sealed = isProtected(text) && hasKey() ? fromBase64(text.substr(prefix.size())) : std::nullopt;
    if (auto secret = sealed ? unseal(*sealed, readKey()) : std::nullopt)
        return *secret;
    throw Error(ErrorCode::PermissionDenied, "A protected value cannot be read with this profile's key");
}

} // namespace qpx::security
