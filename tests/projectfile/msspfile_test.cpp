// The MSSP's records, [12.44] to [12.50], through the project file: what is
// written comes back with its pins and enables, and a record the rules
// refuse stays at power-on.

#include <gtest/gtest.h>

#include <string>

#include "projectfile/projectfile.h"
#include "support/testchips.h"

namespace tavrune {
namespace {

ProjectConfig i2cProject() {
  ProjectConfig p = testing_support::completeProject(chipOf(ChipId::PIC16F877A), {});
  EXPECT_TRUE(p.setSetting(Setting::Frequency, 20'000'000));
  EXPECT_TRUE(p.setSetting(Setting::SspMode, sspmode::I2cMaster));
  EXPECT_TRUE(p.setSetting(Setting::SspBitRate, 400'000));
  EXPECT_TRUE(p.setSetting(Setting::Sspie, 1));
  EXPECT_TRUE(p.setSetting(Setting::Bclie, 1));
  return p;
}

TEST(MsspFileTest, TheRecordsComeBackWithThePinsAndEnables) {
  const ProjectConfig written = i2cProject();
  const std::string file = writeProjectFile(written);
  for (const char* record : {"[12.44]7", "[12.45]400000", "[12.49]1", "[12.50]1"})
    EXPECT_NE(file.find(record), std::string::npos) << record;
  ProjectConfig read;
  ASSERT_EQ(applyProjectFile(read, file), OpenError::None);
  EXPECT_TRUE(read == written);
  ASSERT_TRUE(read.pinClaim(Field::TRISC_RC3));
  EXPECT_EQ(read.pinClaim(Field::TRISC_RC3)->reason, "RoleScl");
}

// BCLIE belongs to the I2C master: in a file of an SPI master it is refused.
TEST(MsspFileTest, BclieWithAnSpiMasterIsRefused) {
  std::string file = writeProjectFile(i2cProject());
  const std::size_t at = file.find("[12.44]7");
  ASSERT_NE(at, std::string::npos);
  file.replace(at, 8, "[12.44]1");
  ProjectConfig read;
  ASSERT_EQ(applyProjectFile(read, file), OpenError::None);
  EXPECT_EQ(read.setting(Setting::SspMode), sspmode::SpiMaster4);
  EXPECT_EQ(read.setting(Setting::Sspie), 1);
  EXPECT_EQ(read.setting(Setting::Bclie), 0);
}

}  // namespace
}  // namespace tavrune
