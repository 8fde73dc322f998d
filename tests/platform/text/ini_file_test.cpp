/*
 * Reads and changes settings files through TIniFile and compares the bytes on disk afterwards.
 * Changes are made on the object and reach the file with Save, whose result tells whether that
 * worked.
 */
#include "platform/text/ini_file.h"

#include <gtest/gtest.h>

#include "support/faults.h"
#include "support/temp_folder.h"

namespace quorvel::text {
namespace {

class IniFileTest : public ::testing::Test {
 protected:
  test::TempFolder folder_;
  const std::string path_ = folder_ / "settings.ini";
};

TEST_F(IniFileTest, ReadsWithoutRegardToCaseOrEncoding) {
  // The value is split off at the first equals sign, the first of two equal names counts, and the
  // byte 81h is read as the letter it stands for in DOS code pages.
  test::WriteBytes(
      path_, "\xEF\xBB\xBF[ Main ]\r\n;Name=comment\r\n NAME = M\x81ller=1 \r\nName=second\r\nSize=x\r\n[B]\nN=7");
  const TIniFile ini(folder_ / "SETTINGS.INI");
  EXPECT_EQ(ini.ReadString("main", "name", ""), "Müller=1");
  EXPECT_EQ(ini.ReadString("main", "n", "none"), "none");
  EXPECT_EQ(ini.ReadInteger("main", "size", 3), 3);
  EXPECT_EQ(ini.ReadInteger("b", "n", 3), 7);
}

TEST_F(IniFileTest, WritingKeepsEverythingElse) {
  test::WriteBytes(path_, "; top\n[main]\nother=1\nname=old\n\n[Last]\nx=y\n");
  TIniFile ini(path_);
  // The line break becomes a space, so a value cannot open a section of its own. The key keeps its
  // place but takes the new spelling.
  ini.WriteString("Main", "Name", "new\n[Injected]");
  ini.WriteInteger("Main", "Size", -5);
  ini.WriteString("Added", "Key", "");
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(test::ReadBytes(path_),
            "; top\n[main]\nother=1\nName=new [Injected]\nSize=-5\n\n[Last]\nx=y\n\n[Added]\nKey=\n");
}

TEST_F(IniFileTest, AFileThatCannotBeReadOrWrittenStaysAsItWas) {
  test::WriteBytes(path_, "[Main]\nKeep=1\n");
  for (const host::CallKind failing : {host::CallKind::kRead, host::CallKind::kWrite}) {
    const test::Fault fault({.filter = test::CallsOf({failing}), .tear = true});
    TIniFile ini(path_);
    ini.WriteInteger("Main", "New", 2);
    // Save has to fail after a failed read too, since writing only the new key would lose Keep=1.
    EXPECT_FALSE(ini.Save());
    EXPECT_EQ(test::ReadBytes(path_), "[Main]\nKeep=1\n");
  }
}

}  // namespace
}  // namespace quorvel::text
