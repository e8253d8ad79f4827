// The own sent serial in the log editor, in every contest that offers the
// editor and keeps the serial sent in its lines: a typed log's lines hold
// the serial in the columns the editor's "Sent#" box shows; a QSO added in
// front of the first is refused until its sent serial is entered, then its
// line holds the serial typed, never the copied line's; the serial of a line
// is corrected in the box. The serial DX tags of 219 and 245 are written as
// the save writes them, with their leading zeros.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "logger/core/contest_set.h"
#include "logger/core/logline.h"
#include "logger/logedit/editor.h"
#include "logger/logedit/frmchange.h"
#include "logger/mainform/mainform.h"
#include "platform/text.h"
#include "support/typed_qsos.h"

namespace tov::testing {
namespace {

// The boxes of an added QSO, in the order the editor takes them.
const char* const kAddBoxes[] = {"tBand", "tMode", "tDate", "tTime", "tCall", "tRST", "tGrid", "tPoints", "DXTag"};

// Left without the box: 215 writes the serial unpadded after the report, so
// its columns move with the report; 02, 10 and 197 keep it in the sent
// exchange's columns for a station abroad only.
constexpr ContestSet kNoBox = "215 02 10 197";

class EditorSentSerial : public ::testing::Test {
 protected:
  std::unique_ptr<InMemoryLogger> logger;
  App* app = nullptr;
  std::vector<TypedQso> qsos;

  bool typed(const std::string& cn, const OwnStation& own) {
    logger = std::make_unique<InMemoryLogger>();
    app = logger->app.get();
    QsoTypist t(*app, logger->fp, kBoxMeanings);
    if (!t.newLog(cn, own)) return false;
    app->st.Bu1FileName = "typed.bu1";
    qsos = {t.type(kWorkedW, "1201"), t.type(kWorkedDX, "1202")};
    logger->fp.dialogs.msgAnswers.clear();
    return app->st.LastLogLine == 4;
  }
  frmChange* editor() {
    app->main().ChangeLabel_Click();
    auto& f = app->form<frmChange>();
    return f.loaded() && f.visible() ? &f : nullptr;
  }
  static std::string sentOf(const TypedQso& q) {
    for (const Typed& v : q.values)
      if (v.sent && v.meaning == Meaning::Serial) return v.value;
    return "";
  }
  // `serial` as the save writes it in the contest's sent serial columns.
  std::string asSaved(const std::string& serial) const {
    const int digits = logedit::sentSerialField(app->st.ContestNumber).digits;
    return digits > 0 ? std::string(static_cast<std::size_t>(std::max(0, digits - static_cast<int>(serial.size()))), '0') + serial
                      : serial;
  }
  std::string sentColumns(int lineIndex) const {
    const logedit::Field f = logedit::sentSerialField(app->st.ContestNumber).field;
    return f.width > 0 ? logline::colTrim(app->st.LogLines[static_cast<std::size_t>(lineIndex)], f.from, f.width) : "";
  }
  void enter(frmChange& f, const char* box, const std::string& value) {
    plat::Control& b = f.get(box);
    b.setText(value);
    f.keyPress(b, plat::key::Return);
  }
};

TEST_F(EditorSentSerial, AnAddedQsoSendsTheSerialTypedInItsBox) {
  int contests = 0;
  std::vector<std::string> faults;
  for (const OwnStation& own : kOwnStations)
    for (int n = 1; n <= 271; ++n) {
      const std::string cn = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
      if (!typed(cn, own)) continue;
      const std::string s1 = sentOf(qsos[0]), s2 = sentOf(qsos[1]);
      // A contest whose QSOs send the running count.
      if (s1 != "1" || s2 != "2") continue;
      frmChange* f = editor();
      if (!f) continue;
      const std::string where = cn + " " + own.call + ": ";
      if (kNoBox.has(cn)) continue;
      if (logedit::sentSerialField(cn).field.width == 0) {
        faults.push_back(where + "no Sent# box, line " + app->st.LogLines[3]);
        continue;
      }
      ++contests;
      if (sentColumns(3) != asSaved("1") || sentColumns(4) != asSaved("2"))
        faults.push_back(where + "the box's columns hold " + sentColumns(3) + "/" + sentColumns(4));
      // The box shows the line's serial.
      f->QChange.setListIndex(1);
      if (f->tSent.text() != asSaved("2") || !f->tSent.visible()) faults.push_back(where + "the box shows " + f->tSent.text());
      // Added in front of the first QSO with the boxes of the first.
      std::vector<std::pair<std::string, std::string>> boxes;
      f->QChange.setListIndex(0);
      for (const char* name : kAddBoxes) {
        const plat::Control& b = f->get(name);
        if (b.visible() && b.enabled()) boxes.emplace_back(name, b.text());
      }
      f->cmdAdd_Click();
      if (!f->tSent.text().empty()) faults.push_back(where + "the add shows the copied serial " + f->tSent.text());
      for (const auto& [name, value] : boxes) enter(*f, name.c_str(), value);
      logger->fp.dialogs.boxes.clear();
      f->cmdAccept_Click();
      if (app->st.LastLogLine != 4) faults.push_back(where + "added without a sent serial");
      enter(*f, "tSent", "77");
      f->cmdAccept_Click();
      if (app->st.LastLogLine != 5) {
        faults.push_back(where + "not added");
        continue;
      }
      if (sentColumns(3) != asSaved("77") || sentColumns(4) != asSaved("1"))
        faults.push_back(where + "added " + app->st.LogLines[3] + " before " + app->st.LogLines[4]);
      // Corrected in the box.
      f->QChange.setListIndex(2);
      enter(*f, "tSent", "9");
      if (sentColumns(5) != asSaved("9")) faults.push_back(where + "corrected to " + app->st.LogLines[5]);
      f->cmdSave_Click();
      f->cmdExit_Click();
    }
  EXPECT_GE(contests, 2);
  std::string all;
  for (const std::string& s : faults) all += s + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

// A serial DX tag corrected in the editor is written with the save's
// leading zeros.
TEST_F(EditorSentSerial, SerialTagsKeepTheSavesDigits) {
  struct {
    const char* contest;
    const char* typed;
    const char* kept;
  } cases[] = {{"219", "613", "0613"}, {"219", "42", "0042"}, {"245", "7", "007"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contest);
    ASSERT_TRUE(typed(c.contest, kOwnW));
    const logedit::DXTagLayout before = logedit::dxTag(c.contest, "W", app->st.LogLines[3]);
    ASSERT_TRUE(before.shown);
    frmChange* f = editor();
    ASSERT_NE(f, nullptr);
    f->QChange.setListIndex(0);
    enter(*f, "DXTag", c.typed);
    const std::string& l = app->st.LogLines[3];
    EXPECT_EQ(logline::col(l, before.writeFrom, before.writeLen), c.kept) << l;
    // As the save writes the serial of a typed QSO.
    EXPECT_EQ(text::trim(before.read).size(), static_cast<std::size_t>(before.writeLen)) << before.read;
  }
}

}  // namespace
}  // namespace tov::testing
