/*
 * Snapshots the controls of the main window and of the write menu's window once, and writes that
 * snapshot back on demand. Recording walks each form, works out for every control a bit mask of
 * the aspects to hold, and stores the values with a pointer to the control. Restoring goes by the
 * stored masks alone and does not consult the table of kept aspects again. The recording has to
 * come before the first restore: with nothing saved, a restore only reapplies the colour scheme.
 */
#include "logger/contests/fresh_layout.h"

#include "logger/mainform/mainform.h"

namespace tov::contests {

namespace {

// Looks up the aspects a control is exempted from, as a bit mask; 0 means nothing is exempted.
unsigned keptOf(const plat::Form& f, const std::string& name) {
  // The table names controls of the main window only. An item of the write menu's window that
  // happens to share a name with a row is still recorded in full.
  if (f.name() != "MainForm") return 0;
  // The first row with the name wins, so a second row for the same control would have no effect;
  // its bits belong in the existing row.
  for (const KeptAspects& k : freshLayoutKept())
    if (name == k.control) return k.kept;
  return 0;
}

}  // namespace

// The default layout, the driver's tail and the log opening set the menus,
// and the menus hold the option ticks.
bool laidOut(const plat::Control& c) {
  // A kind not listed here counts as laid out and gets all aspects recorded. Menus answer false,
  // yet they are not lost: recordedAspects gives them their own mask before it asks this function.
  switch (c.kind()) {
    case plat::Kind::Menu:
    case plat::Kind::Timer:
    case plat::Kind::CommonDialog:
    case plat::Kind::Comm:
    case plat::Kind::Form:
      return false;
    default:
      return true;
  }
}

// Each row takes bits away from what is recorded, so a control with a kText row still has its
// place, font and visibility put back, while a kAllAspects row leaves it out altogether. The names
// must equal the controls' names exactly: a misspelt row matches nothing, and the control is then
// reset like the rest.
const std::vector<KeptAspects>& freshLayoutKept() {
  static const std::vector<KeptAspects> rows = {
      {"Band", kText, "the driver writes the band through its handler, which shows it in the band label"},
      {"SWLBand", kText, "written through its handler, as the band"},
      {"Mode", kText, "the driver writes the favourite mode through its handler"},
      {"UTCTime", kText, "the time the operator or the clock entered"},
      {"QDate", kText, "the date the clock keeps"},
      {"CallSign", kText, "the call being entered, which the entry-line reset clears"},
      {"Label3", kLook, "the call's caption, painted red while the call box has the focus by the focus handlers"},
      {"Contest", kText, "the contest's title, written by the catalogue and the log opening"},
      {"F_name", kText | kShown, "the log's file name, written by the catalogue and the log opening"},
      {"ContNumber", kText | kShown, "the contest number, written after the set-up; shown as the screen colours say"},
      {"Image4", kShown, "shown as the screen colours say"},
      {"Label13", kText, "the UTC clock"},
      {"Label9", kText | kShown, "the hint the mouse shows, which the catalogue and the mouse hide"},
      {"ChangeLabel", kShown, "the log editor's access: disabled by the catalogue, enabled by the save and the log opening"},
      {"mCHelp", kText, "the help item, captioned by the catalogue's Continue and by the log opening"},
      // Menu items that name or follow an option or a switch of the operator.
      {"mAcc", kText, "names the QSO acceptance the operator ticked"},
      {"mApp", kText, "names the partial-search option"},
      {"mBUFile", kText, "names the backup path of the station data"},
      {"mColor", kText, "names the screen colour option"},
      {"mLiteColor", kText | kShown, "names the colour option, disabled with the greyed screen"},
      {"mWinColor", kText, "names the window pane colour option"},
      {"mDupeShow", kText, "names the dupe display option"},
      {"mHelpSet", kText, "names the help kind option"},
      {"mSFile", kText, "names the search file option"},
      {"mSetPrinterFont", kText, "names the printer font option"},
      {"mSin", kText, "names the window option"},
      {"mVTotalGrids", kText, "names the grid totals region"},
      {"mCWSet", kShown, "follows the keyer switch"},
      {"mDVKSet", kShown, "follows the voice keyer switch"},
      {"mPrinter", kShown, "follows the printer switch"},
      {"mpDXCC", kShown, "follows the printer switch"},
      {"mpStates", kShown, "follows the printer switch"},
      {"mpStates2", kShown, "follows the printer switch"},
      {"pfdSum", kShown, "follows the printer switch"},
      {"InUse", kText, "the band in use, which follows the band box"},
      {"Label21", kText, "the date format of the station data"},
      {"QRate", kText, "the QSO rate"},
      {"QBand", kText, "the totals row, written by the totals"},
      {"QQSOs", kText, "the totals row, written by the totals"},
      {"QMults", kText, "the totals row, written by the totals"},
      {"Label15", kText, "the totals row, written by the totals"},
      {"lblTMults", kText, "the totals row, written by the totals"},
      {"lblScore", kText, "the score, written by the totals"},
      {"LogFonts", kText, "the log font option"},
      {"LastQ", kAllAspects, "the last-QSO line: written by the save and the log opening, sized by the log font"},
      {"Log", kAllAspects, "the log list: filled by the log opening, sized by the log font and pane colour options"},
      {"Counties", kAllAspects, "a list of the log area: each user places and fills it, the options set its look"},
      {"List1", kAllAspects, "the shared list: each user places, fills and hides it"},
      {"List2", kAllAspects, "the score list, which its users place and fill"},
      {"Worked", kAllAspects, "the worked list, which the entry-line reset hides and sizes"},
      {"Worked2", kAllAspects, "the second worked list, which the entry-line reset hides"},
      {"File1", kAllAspects, "the log-file list of the logging folder"},
      {"dta", kAllAspects, "the data-file list of the logging folder"},
      {"cmdCW", kText | kTick | kLook, "the keyer switch, which holds an option"},
      {"cmdDVK", kText | kTick | kLook, "the voice keyer switch, which holds an option"},
      {"PrinterSw", kText | kTick | kLook, "the printer switch, which holds an option"},
      {"Check1", kText | kTick | kLook, "a switch that holds an option"},
      {"DefReport", kText | kTick | kLook, "the driver captions and ticks the default report through its handler"},
      {"getDXCC", kTick | kLook, "the default layout unticks it through its handler"},
      {"RealTime", kTick | kLook, "the default layout selects real time through its handler"},
      {"AfterTest", kTick | kLook, "selected or not with real time"},
  };
  return rows;
}

unsigned recordedAspects(const plat::Form& f, const plat::Control& c) {
  const unsigned aspects = c.kind() == plat::Kind::Menu ? kShown | kText : laidOut(c) ? kAllAspects : 0u;
  // Clears the kept bits from the mask. A laid-out control with a kText | kShown row gets 127 &
  // ~18 = 109, which is everything but caption and visibility. A menu item starts from 18, so a
  // kText row leaves 2 and a kText | kShown row leaves 0.
  return aspects & ~keptOf(f, c.name());
}

void FreshLayout::record(const MainForm& m, const plat::Form& writeMenu) {
  if (recorded_) return;
  // Set once and not cleared here, so a later call cannot replace the fresh values with those of a
  // contest already laid out.
  recorded_ = true;
  recordForm(m);
  recordForm(writeMenu);
}

// Keeps bare pointers to the form's controls, so both windows must outlive this object. A control
// added to a form after the recording is not restored.
void FreshLayout::recordForm(const plat::Form& f) {
  for (plat::Control* c : f.controls()) {
    const unsigned aspects = recordedAspects(f, *c);
    // A mask of 0 means a restore would write nothing, so the control takes no entry.
    if (!aspects) continue;
    // The values are given by position and must follow the member order of Saved. All of them are
    // read whatever the mask says; the mask decides only what put writes.
    saved_.push_back(Saved{c, aspects, c->left(), c->top(), c->width(), c->height(), c->x2(), c->y2(), c->visible(),
                           c->enabled(), c->font(), c->backColor(), c->foreColor(), c->alignment(), c->maxLength(),
                           c->locked(), c->tabStop(), c->text(), c->value(), c->items()});
  }
}

// Writes one control back, each group of properties only if its bit is set. The kind checks
// further down are needed because a laid-out control of any kind starts with all the bits,
// including those for lists and ticks.
void FreshLayout::put(const Saved& s) {
  plat::Control& c = *s.control;
  if (s.aspects & kPlace) {
    if (c.kind() == plat::Kind::Line)
      c.setLine(s.left, s.top, s.x2, s.y2);
    else
      c.move(s.left, s.top, s.width, s.height);
  }
  if (s.aspects & kShown) {
    c.setVisible(s.visible);
    c.setEnabled(s.enabled);
  }
  if (s.aspects & kLook) {
    c.setFont(s.font);
    c.setBackColor(s.back);
    c.setForeColor(s.fore);
    c.setAlignment(s.align);
  }
  if (s.aspects & kEditing) {
    c.setMaxLength(s.maxLength);
    c.setLocked(s.locked);
    c.setTabStop(s.tabStop);
  }
  // Emptying a combo box's list empties its text: the text goes back after.
  if ((s.aspects & kList) && (c.kind() == plat::Kind::ComboBox || c.kind() == plat::Kind::ListBox) &&
      c.items() != s.items) {
    // The current text is saved here, not the recorded one, because a combo box may keep its text
    // while its items are reset. Where the text is recorded too, the kText step below overwrites
    // it.
    const std::string text = c.text();
    c.clear();
    for (const std::string& item : s.items) c.addItem(item);
    if (c.kind() == plat::Kind::ComboBox) c.setText(text);
  }
  // The maximum length stands before the text, which it may cut.
  if ((s.aspects & kText) && c.kind() != plat::Kind::ListBox && c.kind() != plat::Kind::FileListBox)
    c.setText(s.text);
  if ((s.aspects & kTick) && (c.kind() == plat::Kind::CheckBox || c.kind() == plat::Kind::OptionButton))
    c.setValue(s.value);
}

void FreshLayout::restore(MainForm& m, plat::Form& writeMenu) const {
  const auto restoreAll = [&] {
    for (const Saved& s : saved_) put(s);
  };
  // The saved list mixes controls of both windows, so both are quieted around the whole pass;
  // quieting one alone would let the other's handlers run. Menu ticks are never recorded, so the
  // colour choice tested next is still the operator's.
  m.quietly([&] { writeMenu.quietly(restoreAll); });
  // The screen colour scheme chosen since then stands over the recorded colours.
  if (m.mColor.checked())
    m.ColorsNo();
  else if (m.mLiteColor.checked())
    m.ColorLite();
  else
    m.Colors();
}

}  // namespace tov::contests
