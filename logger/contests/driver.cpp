#include "logger/core/guard.h"
#include "logger/contests/driver.h"

#include "logger/contests/setup_ranges.h"
#include "logger/core/app.h"
#include "logger/entry/entry.h"
#include "logger/save/box_lengths.h"
#include "logger/sheets/writemenu.h"
#include "logger/mainform/mainform.h"
#include "logger/scoring/scoring.h"
#include "platform/text.h"

namespace tov::contests {

namespace {


void callNamed(const Registry& reg, App& app, const char* name) {
  const Registry::Proc* p = reg.proc(name);
  if (!p) throw UnknownName(std::string("no procedure ") + name);
  SetupContext ctx(app);
  ctx.registry = &reg;
  (*p)(ctx, "");
}

}  // namespace

// ---- the default entry layout -----------------------------------------------------

const StepList& Driver::defaultLayout() {
  static const StepList steps = {
      // Entry line.
      width("CallSign", 1935), width("Label3", 1935), left("RXSer", 4920), left("Label11", 4920), show("Label11"),
      hide("SchClass"), hide("Label24"), width("Exchange", 975), bold("Exchange"), width("Xchange", 975),
      hide("CN230"), text("DXser", ""), enable("DXser"), left("DXser", 6840), width("DXser", 615), hide("DXser"),
      // The captions and boxes that set-ups move or widen go back to their
      // designed places, so that none lies over the next contest's captions.
      left("DXLabel", 6840), width("DXLabel", 615), hide("DXLabel"), hide("Grid"), left("GridLabel", 6840),
      width("GridLabel", 852), hide("GridLabel"),
      left("Points", 7440), width("Points", 732), show("Points"), caption("Label5", "Points"), left("Label5", 7440),
      width("Label5", 735), show("Label5"),
      left("SerialNum", 8160), width("SerialNum", 612), set("SerialNum", "FontSize", 8), bold("SerialNum"),
      set("SerialNum", "TabStop", "False"), show("SerialNum"), caption("Label8", "Ser #"), show("Label8"),
      // Sent-exchange row.
      caption("Label4", "TX Exchanges"), left("Label4", 3600), width("Label4", 1440), show("Label4"),
      width("TXExch", 972), show("TXExch"), left("NextSerial", 5880), set("NextSerial", "FontSize", 10),
      hide("NextSerial"), hide("SSCall"), left("NameBox", 4800), hide("NameBox"), left("Report", 5040),
      width("Report", 852), show("Report"), left("LYear", 5400), left("CN62", 6840), width("CN62", 770), hide("CN62"),
      // The label's own caption: the start-up writes the own 10-10 number
      // into it, which only the 10-10 contests show.
      caption("CN112", "Verify Prefix"), hide("CN112"),
      hide("CN230B"), hide("Label25"), hide("Label26"), hide("Label27"), hide("Line1"), hide("GSquare"),
      left("DXBox", 7080), hide("DXBox"), hide("Initial"), hide("checkCN19"), hide("lblCN19"), hide("UseSN"),
      hide("PAQPSw"), hide("cmdBonus"), hide("cmdCN185"),
      // Check boxes beside the entry line.
      show("DefReport"), set("getDXCC", "ForeColor", "&H000000"), untick("getDXCC"), show("getDXCC"),
      // Side panel.
      top("GridMap", 1680), hide("GridMap"), hide("Label17"), hide("Heading"), hide("Recip"),
      set("PACoun", "BackColor", "&H80FF80"), hide("PACoun"), top("States", 1680),
      set("States", "BackColor", "&H80FF80"), hide("States"), set("States2Work", "BackColor", "&H80FF80"),
      hide("States2Work"), set("StatesWorked", "BackColor", "&H80FF80"), hide("StatesWorked"), hide("Count2Work"),
      hide("CountWorked"), set("ShowLog", "BackColor", "&H0000FF"), show("ShowLog"),
      // The labels that set-ups move go back to their designed rows, and the
      // counties choice box is put away, so that no label a contest placed
      // or showed lies over the next contest's labels.
      top("Label17", 1320), top("Heading", 1560), top("States2Work", 2025), top("Count2Work", 2040),
      top("Recip", 2280), top("CountWorked", 2400), top("StatesWorked", 2400), hide("StCo"),
      // Score, totals and rate.
      caption("Label14", "Score"), show("Label14"), show("lblScore"), caption("Label22", "Multi."), hide("QRate"),
      // Lists and time entry.
      show("Log"), hide("List2"), set("RealTime", "Value", "True"),
      // Menus.
      show("mAcc"), show("mAccess"), enable("mDXAdd"), enable("pMults"), caption("mViewMembers", "Members"),
      hide("mViewMembers"), hide("cfm"), hide("fdView"), hide("mCN19"), hide("mCounty"), hide("mCQZoneMenu"),
      hide("mDIE"), hide("mGridMenu"), hide("mIslands"), hide("mMerge"), hide("mView"), hide("mViewList"),
      hide("mZoneMenu"),
      // The printer switch enables the summary print but never shows it: a
      // set-up that hid it hid it for its own contest only.
      show("pfdSum"),
      // Items of the write menu.
      hide("WriteMenu.mglqp"), hide("WriteMenu.mWriteEDI"),
  };
  return steps;
}

void Driver::recordFreshLayout() { fresh_.record(app.main(), app.form<WriteMenu>()); }

void Driver::restoreFreshLayout() {
  recordFreshLayout();
  fresh_.restore(app.main(), app.form<WriteMenu>());
  app.st.resetContestStart();
}

void Driver::EraseAll() {
  SetupContext ctx(app);
  run(registry(), ctx, defaultLayout(), passErrorsOn);
  app.p.doEvents();
}

// ---- the driver ------------------------------------------------------------------------

const StepList& Driver::driverDefaults() {
  static const StepList steps = {
      text("Band", "40m"), show("Band"), width("CallSign", 1932), caption("CountWorked", "Worked"),
      width("Contest", 3972), caption("DefReport", "599"), tick("DefReport"), left("Exchange", 5880),
      width("Exchange", 972), set("Grid", "FontSize", 9), caption("GridMap", "Grid Map"),
      caption("Label11", "Report"), left("Label11", 4920), width("Label11", 972), caption("Label12", "Contest"),
      caption("Label3", "Call"), width("Label3", 1932), caption("Label4", "TX Exchanges"), clearList("Log"),
      text("Mode", slot(21)), hide("mGrids"), hide("mIOTA"), hide("mDXmenu"), hide("mADIFMerge"),
      caption("mView", "Mults"), hide("mARRLsc"), hide("mARRLst"), caption("NextSerial", "1"), top("PACoun", 1680),
      left("RXSer", 4920), width("RXSer", 972), caption("States", "States etc."), bold("States", false),
      bold("StatesWorked"), caption("StatesWorked", "Worked"), caption("States2Work", "To Work"), hide("SWLBand"),
      left("TXExch", 5880), text("TXExch", slot(10)), untick("UseSN"), left("Xchange", 5880),
      width("Xchange", 972),
  };
  return steps;
}

void Driver::ContNum(int keyYear) {
  State& st = app.st;
  const Registry& reg = registry();
  guarded([&] { year_ = keyYear ? keyYear : app.p.clock.localNow().year; });
  guarded([&] { restoreFreshLayout(); });
  guarded([&] { EraseAll(); });
  // A new contest counts none of the bonus values of the one before.
  guarded([&] { app.mod<scoring::Scoring>().ClearBonusValues(); });
  // (a whole string assigned: a one-letter literal trips a false overlap warning of GCC 12)
  guarded([&] { st.ContestNumber = std::string("0"); });
  guarded([&] {
    for (int i = 0; i <= 21; ++i) st.BandMults[static_cast<size_t>(i)] = 0;
  });
  guarded([&] {
    SetupContext ctx(app, st.ContestName, year_);
    run(reg, ctx, driverDefaults(), skipFailingSteps);
  });
  guarded([&] { callNamed(registry(), app, "SetDefaultRST"); });
  // Dispatch of the contests 01-48: each step of a block is guarded alike.
  guarded([&] {
    std::string key = st.ContestName;
    const KeyRow* row = reg.match(1, key, year_);
    if (!row) return;
    st.ContestNumber = row->number;
    if (const StepList* steps = row->list.empty() ? nullptr : reg.newList(row->list)) {
      SetupContext ctx(app, key, year_);
      run(reg, ctx, *steps, skipFailingSteps);
    }
  });
  // The Six Club layout, for any of the three keys of 45.
  guarded([&] {
    if (st.ContestNumber != "45") return;
    if (const StepList* steps = reg.newList("45")) {
      SetupContext ctx(app, st.ContestName, year_);
      run(reg, ctx, *steps, skipFailingSteps);
    }
  });
  // The chain: each runs only while the number does not read as non-zero.
  using Chained = void (Driver::*)(const std::string&);
  static constexpr Chained chain[] = {&Driver::ContNum2, &Driver::ContNum3, &Driver::ContNum4,
                                      &Driver::ContNum5, &Driver::ContNum6, &Driver::contNum7,
                                      &Driver::contNum8, &Driver::contNum9, &Driver::contNum10};
  for (Chained c : chain)
    guarded([&] {
      if (text::val(st.ContestNumber) == 0) (this->*c)(std::string(st.ContestName));
    });
  tail();
}

void Driver::chained(int range, const std::string& contest1) {
  // contNum9 lets pending window events run once at its end, matched or not.
  struct EventsAtEnd {
    App& app;
    bool on;
    ~EventsAtEnd() {
      if (on) app.p.doEvents();
    }
  } atEnd{app, range == 9};
  const Registry& reg = registry();
  std::string key = contest1;  // the set-up's own copy; an entry may rewrite it
  const int year = year_ ? year_ : app.p.clock.localNow().year;
  const KeyRow* row = reg.match(range, key, year);
  if (!row) return;
  app.st.ContestNumber = row->number;
  SetupContext ctx(app, key, year);
  if (const StepList* steps = row->list.empty() ? nullptr : reg.newList(row->list)) run(reg, ctx, *steps, passErrorsOn);
  // The blocks after the chain, for the numbers whose layout serves several keys.
  for (const Registry::AfterBlock& b : reg.afterChain(range))
    if (app.st.ContestNumber == b.number)
      if (const StepList* steps = reg.newList(b.list)) run(reg, ctx, *steps, passErrorsOn);
}

void Driver::ContNum2(const std::string& contest1) { chained(2, contest1); }
void Driver::ContNum3(const std::string& contest1) { chained(3, contest1); }
void Driver::ContNum4(const std::string& contest1) { chained(4, contest1); }
void Driver::ContNum5(const std::string& contest1) { chained(5, contest1); }
void Driver::ContNum6(const std::string& contest1) { chained(6, contest1); }
void Driver::contNum7(const std::string& contest1) { chained(7, contest1); }
void Driver::contNum8(const std::string& contest1) { chained(8, contest1); }
void Driver::contNum9(const std::string& contest1) { chained(9, contest1); }
void Driver::contNum10(const std::string& contest1) { chained(10, contest1); }

bool isGenericSixDigitTitle(const std::string& title) {
  return text::ucase(text::trim(text::mid(title, 6, 7))) == "GENERIC";
}

std::string writeLogCaption(const std::string& n, const std::string& call) {
  std::string caption = "Write Cabrillo Log [ " + call + ".log ]";
  if (n == "01") caption = "Write Log file [ " + call + ".log ]";
  double v = text::val(n);
  if (ContestSet("09 19 46 57 59 62 66 69 70 74 82 83 85 87 88 90 91 93 96 97 99 100 104 105 110 119 225 265").has(n) ||
      n == "230" ||
      ContestSet("120 121 133 134 135 137 140 142 145 148 150 152 153 154 155 156 162 175 177 180 187 188 190 "
                  "191 192 196 207").has(n) ||
      (v >= 184 && v <= 185))
    caption = "Write ASCII Log [ " + call + ".log ]";
  if (ContestSet("22 144 165 167 215 216 256").has(n)) caption = "Write Cabrillo Log [ " + call + ".cbr ]";
  if (ContestSet("132 200").has(n)) caption = "Write STF Log [ " + call + ".stf ]";
  if (n == "161") caption = "Write AA E-Log [ " + call + ".all ]";
  if (n == "233") caption = "Write Text Log [ " + call + ".txt ]";
  if (n == "147") caption = "Write EDI log [ " + call + ".edi ]";
  return caption;
}

void Driver::tail() {
  State& st = app.st;
  const std::string& n = st.ContestNumber;
  const std::string& call = st.StationSetup[1];
  guarded([&] { save::setBoxLengths(app); });
  // The QSOs count on the band the set-up gave, as on a band the operator
  // picks: the band slot follows the band box.
  guarded([&] {
    const std::string band = app.main().Band.text();
    for (int i = 1; i <= 25; ++i)
      if (st.BandNames[static_cast<std::size_t>(i)] == band) {
        st.BandIndex = i;
        break;
      }
  });
  guarded([&] {
    st.DXBoxCount = 0;
    app.p.doEvents();
  });
  guarded([&] { app.main().mnewLog.setEnabled(true); });
  guarded([&] {
    if (n != "04") app.main().pOneCheck.setEnabled(true);
  });
  guarded([&] { app.main().pSummary.setVisible(false); });
  guarded([&] {
    app.form<WriteMenu>().mWriteDupes.setCaption("Write dupes [ " + call + (n == "233" ? ".dup ]" : ".txt ]"));
  });
  guarded([&] {
    if (ContestSet("01 109").has(n)) app.main().pSummary.setVisible(true);
  });
  guarded([&] {
    WriteMenu& w = app.form<WriteMenu>();
    w.mWriteCab.setVisible(false);
    if (ContestSet("133 188 230").has(n)) w.mWriteCab.setVisible(true);
  });
  guarded([&] {
    app.main().wASCII.setCaption(n == "147" && isGenericSixDigitTitle(st.ContestName)
                                     ? "Write Cabrillo Log [ " + call + ".log ]"
                                     : writeLogCaption(n, call));
  });
  guarded([&] { defaultReportByMode(app); });
  guarded([&] {
    if (kVHFContests.has(n))
      app.main().mAccess.setVisible(false);
  });
  guarded([&] { app.p.doEvents(); });
  guarded([&] {
    if (ContestSet("173").has(n)) app.main().RXSer.setText("");
  });
  // The next QSO's points come from the contest's own points table, as they
  // do after a band or mode change and in a reopened log, not from the
  // generic preset the layout started from; the mode list put back
  // after it lets the mode's own handler have the last word, as it has there.
  guarded([&] {
    if (text::val(n) != 0) app.mod<scoring::Scoring>().QSOPoints();
  });
  guarded([&] {
    if (n != "230") callNamed(registry(), app, "SetModeList");
  });
}

void defaultReportByMode(App& app) {
  MainForm& f = app.main();
  if (ContestSet("01 04 05 06 07 17 22 37 38 45 46 49 65 69 76 80 84 95 106 107 109 113 117 123 124 127 134 139 "
                  "144 148 160 168 171 173 181 183 209 255 267").has(app.st.ContestNumber) ||
      !f.DefReport.ticked())
    return;
  // The report of the log's mode as a mode change gives it (599 for CW,
  // Hellschreiber and the digital modes), 59 where the mode names none.
  std::string r = entry::defaultReport(f.Mode.text());
  if (r.empty()) r = "59";
  f.DefReport.setCaption(r);
  f.RXSer.setText(r);
  f.Report.setText(r);
}

bool Driver::mayLogQSO() const { return !awaitingContest && text::val(app.st.ContestNumber) != 0; }

// ---- the dispatch keys of the contests 01-48 ----------------------------------------------

void registerDriverKeys(Registry& r) {
  auto y = [](const char* name, const char* number) { return KeyRow{name, KeyForm::YearFirst, number, number}; };
  r.addKeys(1, {
                   y("ARRL Field Day", "01"),
                   y("ARRL 10-Meter Contest", "02"),
                   y("ARRL 160-Meter Contest", "03"),
                   y("ARRL November Sweepstakes", "04"),
                   y("CQ World-Wide VHF Contest", "05"),
                   y("Pennsylvania QSO Party", "06"),
                   y("ARRL 10-GHz+ Cumulative Contest", "07"),
                   y("ARRL International EME Competition", "08"),
                   KeyRow{"Tovrik Logging", KeyForm::Bare, "09", "09"},
                   y("ARRL RTTY Roundup", "10"),
                   y("ARRL Straight Key Nite", "11"),
                   y("ARRL International DX Contest", "12"),
                   y("IARU HF World Championship", "13"),
                   y("CQ World-Wide WPX Contest", "14"),
                   y("CQ World-Wide WPX RTTY Contest", "14"),
                   y("CQ World-Wide DX Contest", "15"),
                   y("CQ WW 160-Meter DX Contest", "16"),
                   y("North American QSO Party", "17"),
                   y("Delaware QSO Party", "18"),
                   KeyRow{"County Hunting", KeyForm::Bare, "19", "19"},
                   y("WW Locator DX Contest", "20"),
                   y("Ohio Winter QSO Party", "21"),
                   y("California QSO Party", "22"),
                   y("Florida QSO Party", "23"),
                   y("SP DX Contest", "24"),
                   y("Nebraska QSO Party", "25"),
                   y("Texas QSO Party", "26"),
                   y("Massachusetts QSO Party", "27"),
                   y("Tennessee QSO Party", "28"),
                   y("Illinois QSO Party", "29"),
                   y("North Carolina QSO Party", "30"),
                   y("RAC Canada Winter Contest", "31"),
                   y("Connecticut QSO Party", "32"),
                   y("Wisconsin QSO Party", "33"),
                   y("Georgia QSO Party", "34"),
                   y("Nevada QSO Party", "35"),
                   y("Rhode Island QSO Party", "36"),
                   y("Minnesota QSO Party", "37"),
                   y("Virginia QSO Party", "38"),
                   y("ARI International DX Contest", "39"),
                   y("YO DX HF Contest", "40"),
                   y("Helvetia Contest", "41"),
                   y("North Dakota QSO Party", "42"),
                   y("LZ DX Contest", "43"),
                   y("EA-DX Contest", "44"),
                   // The three Six Club keys only set the number; the driver lays
                   // the Six Club layout (list "45") after the dispatch.
                   KeyRow{"Major Six Club 6-Meter Contest", KeyForm::YearFirst, "45", ""},
                   KeyRow{"Six Club 6-Meter Winter Contest", KeyForm::YearFirst, "45", ""},
                   KeyRow{"Six Club 6-Meter Sprint", KeyForm::YearFirst, "45", ""},
                   y("Weak Signal Activity Weekend", "46"),
                   y("PACC Contest", "47"),
                   y("Louisiana QSO Party", "48"),
               });
}

}  // namespace tov::contests
