// The exchange entry and its look-ups: the received-exchange box (its key
// handling and the per-contest rules, exchange_rules.cpp), the island,
// province, section and county look-ups (lookups.cpp), the club-member lists
// and the worked calls shown for a typed call.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

namespace tov {
class App;
namespace plat {
class Control;
}
}  // namespace tov

namespace tov::exchange {

class Exchange {
 public:
  explicit Exchange(App& a) : app(a) {}
  virtual ~Exchange() = default;
  App& app;

  // The log's calls that hold `text`, listed beside the entry line.
  virtual void ShowWorkedCalls(const std::string& text);
  // Club-member look-ups of the entered call; `own` is the look-up's second
  // argument, written back by those that return a number or a flag.
  virtual void GetCWOpsMember(const std::string& call);
  virtual void GetSKCCMember(const std::string& call, std::string& own);
  virtual void GetSRARSMember(const std::string& call);
  virtual void Get070ClubNr(const std::string& call);
  virtual void GetEPCMember(const std::string& call, std::string& own);
  virtual void GetKDRMember(const std::string& call, std::string& own);
  virtual void GetARCIMember(const std::string& call, std::string& own);
  virtual void GetMDXCMember(const std::string& call, std::string& own);
  virtual void GetMSSTVSMember(const std::string& call, std::string& own);
  virtual void GetFHMember(const std::string& call, std::string& own);
  virtual void GetHSCMember(const std::string& call, std::string& own);
  virtual void GetHADXMember(const std::string& call, std::string& own);
  virtual void GetAGBMember(const std::string& call, std::string& own);
  virtual void GetFISTSMember(const std::string& call, std::string& own);
  virtual void GetRUQRPMember(const std::string& call, std::string& own);
  virtual void GetFPQRPMember(const std::string& call, std::string& result);
  virtual void GetFOCMember(const std::string& call, std::string& own);
  virtual void GetNAQCCMember(const std::string& call, std::string& own);
  virtual void GetCQCMember(const std::string& call, std::string& own);
  // The club-member look-up of contest 185 (call, "1"; the own number for an
  // empty `own`).
  virtual void GetOMISSMember(const std::string& call, std::string& own);
  // Contest 182: `result` "1" asks whether the own station is in a SEANET
  // entity, any other value asks it of the worked station (whose entity
  // prefix is slot 27 of BandNames); "SEANET" comes back for one that is.
  virtual void GetSEANETPrefix(std::string& result);
  // Contest 24: the province of `call` from "SPDX_Call-Prov.txt" into
  // Exchange (unchanged when the call is not listed).
  virtual void GetSPDXProvince(const std::string& call);
  // Contests 135 and 166: the name of the county code in slot 15 from the
  // "FRX" block of "all_coun.dat" into Contest; slot 15 is emptied when no
  // name is found.
  virtual void GetCountyName(std::array<std::string, 17>& workFields);

  // ---- the received-exchange box -------------------------------------------
  // Enter or Space in Exchange (also run with 13 by the locator fill).
  void ExchangeKeyPress(int& KeyAscii);
  // The caption colours while the box has the focus and after it left.
  void ExchangeGotFocus();
  void ExchangeLostFocus();

  // ---- the look-ups of the exchange rules ----------------------------------
  // Contest 133: the island of `ref` from "usi_dir.dat", then "cisa_dir.dat",
  // into Contest, its name into slot 27 of BandNames. A missing list or a
  // found text too short to hold a name ends it quietly.
  void GetIslandRef(const std::string& ref);
  // Contest 142: the item of `list` whose first 6 characters are `ref`, or
  // "Island not found...", into Contest. Throws std::runtime_error when the
  // list cannot be read.
  void DieIslandSearch(const std::string& ref, const std::string& list);
  // Contest 195: the name of a section code from "sezioni.txt" into Contest.
  void GetSezione(const std::string& code);
  // `code` is kept when "48plus.dat" lists it, else it becomes "DX".
  void Get48Plus(std::string& code);
  // See normalisers.h.
  void AbbrevNHCounty(std::string& county);
  void CkBelgianProvince(std::string& code);

  // ---- the second exchange box and the DX switch ----------------------------
  // Enter or Space in DXser; `save` false leaves out the move to the save.
  void DXSerKeyPress(int& KeyAscii, bool save = true);
  void DXSerChange();
  void DXSerGotFocus();
  void DXSerLostFocus();
  void DXBoxClick();

  // ---- the switches, contest-specific controls and hints --------------------
  void DefReportClick();
  void DefReportMouseMove();
  void getDXCCClick();
  void getDXCCMouseMove();
  void InitialClick();
  void cmdBonusClick();
  void Label11MouseMove();
  void XchangeMouseMove();
  void ExchangeChange();
  void checkCN19Click();
  void CN112Click();
  void CN230KeyPress(int& KeyAscii);
  void CN62KeyPress();
  void CN62LostFocus();

  // ---- the pick lists ------------------------------------------------------------
  void WorkedClick();
  void Worked2Click();

  // ---- the sent exchange and the serial numbers ----------------------------------
  void TXExchGotFocus();
  void TXExchKeyDown(int KeyCode);
  void TXExchLostFocus();
  void UseSNClick();

  // ---- state of the QSO being entered ---------------------------------------
  // The two locators of the distance and heading computation: the own one
  // (or the own sent exchange) and the worked station's.
  std::string FromGrid;
  std::string ToGrid;
  // Contest 152: the points before the category doubled them, kept while the
  // same QSO stays on the entry line (the points box still shows what the
  // doubling wrote, the same call, no save since).
  struct Doubling {
    bool kept = false;
    std::string base, written, call;
    int saves = 0;
  } Doubling152;

  // The locator handling of the DXser box's key handling (upper-casing, the
  // four-upper two-lower form of a six-character locator, distance and
  // heading) without the save at its end, so that a caller running inside
  // the dupe check never starts a save, whatever the acceptance choice.
  virtual void DXSerLocatorNoSave(int& KeyAscii);

 private:
  friend struct RuleCtx;
  // Reads a list of the logging folder; a list that exists but holds no
  // line is reported once per run.
  bool readList(const std::string& name, std::vector<std::string>& lines, bool createMissing);
  // The member lists whose number stands before the call as a word.
  void wordListLookUp(const char* list, const std::string& call, std::string& own, const char* points, bool hasOwn);
  // A switch's caption red while it is on (unless the default colours are
  // chosen), black while it is off.
  void switchColour(plat::Control& box, bool on);
  // The distance and bearing between FromGrid and ToGrid.
  void distanceAndHeading();
  // Contest 06: the serial after the latest QSO sent from the county of
  // TXExch, or 1, into SerialNum and NextSerial.
  void countyRule();
  std::set<std::string> emptyListsSaid_;
  std::vector<int> workedHits_;  // kept between keystrokes to spare allocations
  bool asking_ = false;          // TXExchGotFocus is asking for the own number
  bool running_ = false;  // ExchangeKeyPress is running
};

}  // namespace tov::exchange
