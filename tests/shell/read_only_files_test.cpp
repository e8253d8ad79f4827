// Files the operator made read-only (mode 0444) in a writable logging
// folder: each rewrite leaves the file and its mode as they are and says so
// naming the file. The mode is checked, not the permission, so that this
// holds when the program runs as root.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "logger/core/app.h"
#include "logger/keyers/keyers.h"
#include "logger/shell/options.h"
#include "logger/shell/station.h"
#include "support/file_text.h"
#include "support/logger_test.h"

namespace tov::testing {
namespace {

namespace fs = std::filesystem;

class ReadOnlyFilesTest : public LoggerTest {};

TEST_F(ReadOnlyFilesTest, EachRewriteLeavesTheFileAndSaysSo) {
  struct Case {
    const char* file;
    std::function<void(App&)> write;
  };
  const Case cases[] = {
      {"Tovrik_Control.Ini", [](App& a) { shell::WriteControlIni(a); }},
      {"TName.dat", [](App& a) { shell::WritePersonalData(a); }},
      {"test.kyr",
       [](App& a) {
         a.st.KeyerFileName = "test.kyr";
         a.mod<keyers::Keyers>().SaveKeyerFile();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path f = dir / c.file;
    spit(f, "what the operator keeps\r\n");
    fs::permissions(f, fs::perms(0444));
    fp.dialogs.boxes.clear();
    c.write(*app);
    ASSERT_EQ(fp.dialogs.boxes.size(), 1u);
    EXPECT_NE(fp.dialogs.boxes[0].text.find(c.file), std::string::npos) << fp.dialogs.boxes[0].text;
    EXPECT_EQ(slurp(f), "what the operator keeps\r\n");
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::mask, fs::perms(0444));
    // Writable again, the rewrite keeps the mode it finds.
    fs::permissions(f, fs::perms(0640));
    fp.dialogs.boxes.clear();
    c.write(*app);
    EXPECT_TRUE(fp.dialogs.boxes.empty());
    EXPECT_NE(slurp(f), "what the operator keeps\r\n");
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::mask, fs::perms(0640));
  }
}

}  // namespace
}  // namespace tov::testing
