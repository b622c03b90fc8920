// Switching CD autorun keeps the policy value's other bits.
#include "platform/KeyStore.h"
#include "support/TempProgramFolder.h"
#include "tools/SystemServices.h"

#include <gtest/gtest.h>

namespace {

TEST(SetCdAutorun, SwitchesOnlyBit0x20) {
  TempProgramFolder folder(false); // a fresh key store
  const QString key = "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";
  TKeyStore user(TRegRoot::CurrentUser);
  const auto stored = [&] { return user.ReadValue(key, "NoDriveTypeAutoRun")->Data; };

  // No value yet: switching off writes the bit alone, as four bytes.
  ASSERT_TRUE(SetCdAutorun(false));
  EXPECT_EQ(stored(), QByteArray("\x20\x00\x00\x00", 4));
  EXPECT_FALSE(CdAutorunEnabled());

  ASSERT_TRUE(user.WriteBinary(key, "NoDriveTypeAutoRun", QByteArray("\x91\x01\x00\x00", 4)));
  ASSERT_TRUE(SetCdAutorun(false));
  EXPECT_EQ(stored(), QByteArray("\xb1\x01\x00\x00", 4));
  ASSERT_TRUE(SetCdAutorun(true));
  EXPECT_EQ(stored(), QByteArray("\x91\x01\x00\x00", 4));
  EXPECT_TRUE(CdAutorunEnabled());
}

} // namespace
