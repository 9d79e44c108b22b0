#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The ciphers. Strings here hold bytes, not text.

namespace qpx::security {

std::string randomBytes(std::size_t count);

/// AES-256-GCM under the SHA-256 of `secret`, which must be random and not a password. The result is a fresh nonce,
/// the cipher text and the tag.
std::string seal(std::string_view plain, std::string_view secret);
/// Nothing when the secret is another or any byte has been changed.
std::optional<std::string> unseal(std::string_view sealed, std::string_view secret);

/// RSA-OAEP with SHA-256. The key is PEM text, public or private. Nothing when it is not a usable key.
std::optional<std::string> rsaEncrypt(std::string_view plain, std::string_view keyText);
/// Nothing when this is not the matching private key or any byte has been changed.
std::optional<std::string> rsaDecrypt(std::string_view encrypted, std::string_view keyText);

std::string toBase64(std::string_view bytes);
/// Line breaks are skipped. Nothing for text that is not Base64.
std::optional<std::string> fromBase64(std::string_view text);

} // namespace qpx::security
