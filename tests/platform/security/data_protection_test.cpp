/*
 * Seals text with the key file in the profile and shows when it can be opened again; each step
 * depends on the key that the step before left behind.
 */
#include "platform/security/data_protection.h"

#include "platform/system/files.h"
#include "tests/support/automation.h"
#include "tests/support/profile.h"

namespace qpx::security {
namespace {

using std::filesystem::perms;

TEST(DataProtection, OnlyTheProfilesOwnKeyReadsASecretBack)
{
    const auto key = test::profilePath("keys/data-protection.key");
    const std::string stored = protect("pässword");
    EXPECT_NE(protect("pässword"), stored);
    EXPECT_EQ(unprotect(stored), "pässword");
    EXPECT_EQ(unprotect(protect("")), "");
    EXPECT_EQ(status(key).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_ERROR(ErrorCode::PermissionDenied, unprotect(stored.substr(0, stored.size() - 4)));

    remove(key);
    EXPECT_ERROR(ErrorCode::PermissionDenied, unprotect(stored));
    // Sealing makes a new key when none exists, so the next refusal comes from a wrong key, not a
    // missing one.
    protect("under a new key");
    EXPECT_ERROR(ErrorCode::PermissionDenied, unprotect(stored));

    test::writeProfileFile("keys/data-protection.key", "cut short");
    // A damaged key is reported and kept, not replaced.
    EXPECT_ERROR(ErrorCode::InvalidFileFormat, protect("secret"));
    EXPECT_EQ(system::readFile(key), "cut short");
}

} // namespace
} // namespace qpx::security
