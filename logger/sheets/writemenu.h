// The window of the further writers (" More Write Menus"): the ADIF export,
// the EDI file, the summary, dupe and multiplier sheets and the other
// writers of the menu. Its items are laid out by the contest set-ups and,
// each time it becomes active, by the contest (the activation).
#pragma once

#include <functional>
#include <string>

#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/form.h"

namespace tov {

class App;

class WriteMenu : public plat::Form {
 public:
  explicit WriteMenu(App& a);
  void design() override;

  App& app;

  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::CommandButton Command1{this, "Command1"};
  plat::CommonDialog Browse{this, "Browse"};
  // The menu bar, in its order.
  plat::Menu mWriteSweep{this, "mWriteSweep"};
  plat::Menu mwriteADIF{this, "mwriteADIF"};
  plat::Menu mWriteDupes{this, "mWriteDupes"};
  plat::Menu mWriteEDI{this, "mWriteEDI"};
  plat::Menu mglqp{this, "mglqp"};
  plat::Menu wMults{this, "wMults"};
  plat::Menu wSum{this, "wSum"};
  plat::Menu mWrite185ADIF{this, "mWrite185ADIF"};
  plat::Menu mWriteCab{this, "mWriteCab"};
  plat::Menu writeNonCabrillo{this, "writeNonCabrillo"};

  void Form_Load();
  void Form_Activate();
  void Command1_Click();
  void mwriteADIF_Click();
  void mWriteEDI_Click();
  void mWrite185ADIF_Click();
  // The writers of the sheets.
  virtual void mWriteSweep_Click();
  virtual void mWriteDupes_Click();
  virtual void mglqp_Click();
  virtual void wMults_Click();
  // The summary sheet.
  virtual void wSum_Click();
  virtual void mWriteCab_Click();
  virtual void writeNonCabrillo_Click();
  // Contest 239's score from the log into ClaimedScore and the score and
  // multiplier captions; with an argument other than 1 also its summary file.
  void CN_CQWE(int& arg);

  // Reads "FD_bonus.ini" into PowerMultiplier and the twelve bonus values.
  // An empty file changes nothing; a missing or non-number bonus item reads
  // 0, a missing or non-number power item leaves PowerMultiplier as it was.
  void getFDData(long& emer, long& loca, long& med, long& nat, long& orig, long& relay, long& Sat, long& W1Mess,
                 long& Disp, long& EducationActiv, long& VisitPts, long& gotaPts);

  // Set `t` to "OK" when the contest is of the second (third) scoring group
  // of the summary tallies; otherwise `t` is left as it is.
  void getSecWaveCN(std::string& t);
  void getThirdWaveCN(std::string& t);

  // Whether one of the window's writers runs (a new click is then ignored).
  bool busy() const { return busy_; }

  // The hourglass over the window while a writer of it runs; the arrow
  // again however the writer ends.
  class Hourglass {
   public:
    explicit Hourglass(WriteMenu& w) : w_(w) { w_.setMousePointer(plat::Form::Pointer::Hourglass); }
    ~Hourglass() { w_.setMousePointer(plat::Form::Pointer::Default); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

   private:
    WriteMenu& w_;
  };

 private:
  // Runs a writer unless one runs already.
  void run(const std::function<void()>& writer);
  bool busy_ = false;
};

}  // namespace tov
