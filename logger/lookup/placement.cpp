// The placement chain: the engine and the common rules. The contest rules
// stand in the one ordered list of rules(), in the order they are tried.
#include "logger/lookup/placement.h"

#include "logger/lookup/call_areas.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "logger/core/app.h"
#include "logger/exchange/exchange.h"
#include "logger/scoring/scoring.h"
#include "logger/mainform/mainform.h"
#include "logger/save/qsoline.h"
#include "platform/files.h"
#include "platform/text.h"

namespace tov::lookup {

namespace {

bool oneOf(const std::string& s, std::initializer_list<const char*> l) {
  for (const char* p : l)
    if (s == p) return true;
  return false;
}
std::string trimmed(const std::string& s) { return text::trim(s); }
std::string firstN(const std::string& s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }
std::string lastN(const std::string& s, std::size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); }

// KL7 -> "AK", KH6 -> "HI" into the exchange; true when one of them applied.
bool akHi(PlaceCtx& c) {
  if (c.is("KL7")) return c.setExchange("AK"), true;
  if (c.is("KH6")) return c.setExchange("HI"), true;
  return false;
}

// The entity prefix with one trailing "!" cut off.
std::string noBang(const std::string& s) { return !s.empty() && s.back() == '!' ? s.substr(0, s.size() - 1) : s; }

}  // namespace

char lowestDigit(const std::string& call, std::size_t start, int from) {
  if (call.size() <= start) return '\0';
  const std::string tail = call.substr(start);
  for (int d = from; d <= 9; ++d)
    if (tail.find(static_cast<char>('0' + d)) != std::string::npos) return static_cast<char>('0' + d);
  return '\0';
}

// ---- the context --------------------------------------------------------------

void PlaceCtx::lineToEntity() {
  line = readLineInfo(ent);
  line.entityPrefix = ent;
}
void PlaceCtx::points() { app.mod<scoring::Scoring>().GetQSOPoints(call); }
void PlaceCtx::setExchange(const std::string& v) { m.Exchange.setText(v); }
void PlaceCtx::setDXser(const std::string& v) { m.DXser.setText(v); }
void PlaceCtx::setPoints(const std::string& v) { m.Points.setText(v); }
void PlaceCtx::setCaption(const std::string& v) { m.Xchange.setCaption(v); }
void PlaceCtx::setDXBox(bool t) { m.DXBox.setValue(t ? 1 : 0); }  // the click handler runs on a change only
std::string PlaceCtx::exchange() const { return m.Exchange.text(); }
int PlaceCtx::matchCount() const { return app.st.Call.MatchCount; }
std::string& PlaceCtx::bn27() const { return app.st.lookupMark(); }

// ---- the engine ---------------------------------------------------------------

Placement::Placement(App& a) : app(a) {}

bool Placement::inGate(int c) {
  return (c >= 25 && c <= 30) ||
         ContestSet{1,   2,   8,   10,  11,  12,  16,  17,  18,  32,  35,  36,  38,  39,  49,  54,  75,  76,
                80,  83,  96,  100, 101, 102, 103, 108, 109, 113, 117, 118, 119, 120, 143, 146, 149, 174,
                193, 197, 214, 220, 221, 246, 249, 252}.has(c);
}

void Placement::Run(const DXMatch& match) {
  Lookup& lk = app.mod<Lookup>();
  MainForm& m = app.main();
  PlaceCtx c{app, lk, *this, m, 0, {}, {}, {}, {}};
  c.contest = text::valInt(app.st.ContestNumber);
  c.call = m.CallSign.text();
  c.own = app.st.StationSetup[kStationPrefix];
  c.line = *match.line;
  c.ent = c.line.entityPrefix;
  const bool gate = inGate(c.contest);
  StoppedAt = "end";
  for (const PlaceRule& r : rules()) {
    if (r.gated && !gate) continue;
    if (!r.contests.empty() && r.contests.has(c.contest) == r.except) continue;
    if (r.run(c) == Flow::Stop) {
      StoppedAt = r.label;
      return;
    }
  }
}

void Placement::CkMultOnBand(std::string& result, const std::string& band, const std::string& mult) {
  const auto& st = app.st;
  const int last = std::min<int>(st.LastLogLine, static_cast<int>(st.LogLines.size()) - 1);
  result = "OK";
  for (int i = 3; i <= last; ++i) {
    const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
    if (l.empty()) continue;
    if (trimmed(firstN(l, 5)) == trimmed(band) && l.size() > 75 && trimmed(l.substr(75, 4)) == trimmed(mult)) {
      result.clear();
      return;
    }
  }
}

std::string Placement::BonusCall181() { return app.mod<Lookup>().settings().bonusStation181; }

Flow Placement::Uba114(PlaceCtx& c) {
  Lookup& lk = c.lk;
  const std::string copy = lk.CallPrefix;
  const bool ownON = c.own == "ON";
  lk.ScratchText.clear();
  const std::string three = firstN(c.call, 3);
  if (lk.CallPrefix == "ON!") {
    lk.ScratchText = three;
    c.setPoints(ownON ? "1" : "10");
    if (!ownON) {
      const auto& st = app.st;
      const std::string band = trimmed(c.m.Band.text());
      const int last = std::min<int>(st.LastLogLine, static_cast<int>(st.LogLines.size()) - 1);
      for (int i = 3; i <= last; ++i) {
        const std::string& l = st.LogLines[static_cast<std::size_t>(i)];
        if (trimmed(firstN(l, 5)) == band && trimmed(lastN(l, 4)) == lk.ScratchText) {
          lk.ScratchText.clear();
          break;
        }
      }
    }
    return Flow::Stop;
  }
  // Any other station: the list file, created empty when missing.
  auto file = app.dataFile("UBA_DX.dat");
  if (!std::filesystem::exists(file)) {
    file = file.parent_path() / "uba_dx.dat";
    std::ofstream(file, std::ios::app).close();
  }
  if (std::filesystem::file_size(file) == 0) app.msgBox("[ UBA_DX.dat ] file not found...", 64, " Missing file");
  if (!lk.CallPrefix.empty() && lk.CallPrefix.back() == '!') lk.CallPrefix = firstN(lk.CallPrefix, 2);
  c.setPoints(ownON ? "2" : "3");
  bool listed = false;
  std::vector<std::string> items;
  // A list that cannot be read ends the look-up on its failure path.
  if (files::tryReadItems(file, items) == files::ReadResult::Failed)
    throw std::runtime_error(file.filename().string() + " cannot be read");
  // An empty item (a blank line of the list) names no prefix.
  for (const std::string& item : items)
    if (!trimmed(item).empty() && (item == three || trimmed(item) == lk.CallPrefix)) {
      listed = true;
      break;
    }
  if (!listed) {
    c.setPoints(ownON ? "3" : "1");
    lk.CallPrefix.clear();
  }
  if (ownON) lk.CallPrefix = !copy.empty() && copy.back() == '!' ? firstN(copy, 2) : copy;
  return Flow::Stop;
}

// ---- the rules ---------------------------------------------------------------

namespace {

using F = Flow;
constexpr F Go = Flow::GoOn;
constexpr F Stop = Flow::Stop;

PlaceRule R(ContestSet cs, const char* label, std::function<Flow(PlaceCtx&)> f) {
  return PlaceRule{std::move(cs), false, false, label, std::move(f)};
}
PlaceRule All(const char* label, std::function<Flow(PlaceCtx&)> f) { return R({}, label, std::move(f)); }
PlaceRule AllBut(ContestSet cs, const char* label, std::function<Flow(PlaceCtx&)> f) {
  return PlaceRule{std::move(cs), true, false, label, std::move(f)};
}
PlaceRule Gated(ContestSet cs, const char* label, std::function<Flow(PlaceCtx&)> f) {
  return PlaceRule{std::move(cs), false, true, label, std::move(f)};
}
PlaceRule GatedBut(ContestSet cs, const char* label, std::function<Flow(PlaceCtx&)> f) {
  return PlaceRule{std::move(cs), true, true, label, std::move(f)};
}

}  // namespace

std::vector<PlaceRule> commonRules();
std::vector<PlaceRule> stateRules();
std::vector<PlaceRule> dxRules();
std::vector<PlaceRule> partyRules();
std::vector<PlaceRule> entityRules();
std::vector<PlaceRule> areaRules();

const std::vector<PlaceRule>& Placement::rules() {
  static const std::vector<PlaceRule> all = [] {
    std::vector<PlaceRule> v;
    for (auto part : {commonRules, stateRules, dxRules, partyRules, entityRules, areaRules}) {
      auto p = part();
      v.insert(v.end(), std::make_move_iterator(p.begin()), std::make_move_iterator(p.end()));
    }
    return v;
  }();
  return all;
}

// The common steps and the first contest rules.
std::vector<PlaceRule> commonRules() {
  return {
      All("scratch", [](PlaceCtx& c) { return c.bn27().clear(), Go; }),
      R({258}, "258", [](PlaceCtx& c) { return c.setDXser(c.ent), Go; }),
      All("dx scratch", [](PlaceCtx& c) {
        if (!c.isNA()) c.bn27() = "DX";
        return Go;
      }),
      R({186}, "186", [](PlaceCtx& c) {
        if (!akHi(c) && !c.isNA()) c.setExchange("DX");
        return Go;
      }),
      AllBut({135, 17, 219, 199, 198, 139, 166}, "title", [](PlaceCtx& c) {
        if (!c.line.name.empty()) c.m.Contest.setText(c.line.name);
        return Go;
      }),
      R({219}, "219 title", [](PlaceCtx& c) {
        if (!c.line.name.empty()) c.m.Contest.setText(c.line.name + "  " + c.ent);
        return Go;
      }),
      R({198}, "198 title", [](PlaceCtx& c) {
        if (c.app.st.WorkFields[kWorkExtraColumn].empty() && !c.line.name.empty()) c.m.Contest.setText(c.line.name);
        return Go;
      }),
      R({135, 166}, "135/166", [](PlaceCtx& c) {
        if (c.contest == 166) c.setDXser(c.ent);
        if (c.ent != "F" && !c.line.name.empty()) {
          c.app.st.WorkFields[kWorkExtraColumn].clear();
          c.m.Contest.setText(c.line.name);
        }
        return Stop;
      }),
      All("continent", [](PlaceCtx& c) { return c.lk.CallContinent = c.line.continent, Go; }),
      R({238, 210, 211}, "238/210/211", [](PlaceCtx& c) {
        c.lk.CallPrefix = c.ent;
        c.points();
        return Stop;
      }),
      R({237}, "237", [](PlaceCtx& c) {
        c.lk.CallPrefix = c.ent;
        c.setDXser(c.ent);
        c.points();
        return Stop;
      }),
      R({188}, "188", [](PlaceCtx& c) {
        c.setExchange(c.ent);
        c.lk.CallPrefix = c.ent;
        c.points();
        return Stop;
      }),
      R({17, 139}, "17/139 title", [](PlaceCtx& c) {
        if (!c.line.name.empty()) c.m.Contest.setText(c.line.name + " - Cont: " + c.line.continent);
        return Go;
      }),
      R({264}, "264", [](PlaceCtx& c) {
        c.setDXser(c.ent);
        c.points();
        return Stop;
      }),
      R({86, 177}, "86/177", [](PlaceCtx& c) { return c.points(), Stop; }),
      R({121}, "121", [](PlaceCtx&) { return Stop; }),
  };
}

// Zone, state and province rules.
std::vector<PlaceRule> stateRules() {
  return {
      All("yield", [](PlaceCtx& c) { return c.app.p.doEvents(), Go; }),  // a save or look-up started here finds Busy
      // The points of these contests read the worked entity: no entry box
      // holds it (the Six Club's box is the grid, 70's the zone, 119's and
      // 120's the serial).
      R({45, 52, 70, 119, 120}, "worked entity", [](PlaceCtx& c) { return c.lk.DXPrefixMark = c.ent, Go; }),
      R({254, 13, 43, 70, 93}, "zone", [](PlaceCtx& c) {
        c.lk.CallPrefix = c.line.zone;
        if (c.contest == 254) {
          if (trimmed(c.exchange()).empty()) c.setExchange(c.line.zone);
          c.lk.ScratchText = c.ent;
          c.lk.DXPrefixMark = c.ent;
          c.setDXser(c.ent);
        }
        return Go;
      }),
      R({266}, "266", [](PlaceCtx& c) {
        if (!c.isWVE()) c.setDXser(c.ent);
        return Go;
      }),
      R({33, 42, 168, 234}, "33/42/168/234", [](PlaceCtx& c) {
        if ((c.contest == 33 || c.contest == 234) && !c.isNA()) {
          c.setExchange("DX");
          if (c.contest == 234 && trimmed(c.m.TXExch.text()).size() > 2) c.setDXser(c.ent);
        } else if (!akHi(c) && c.contest == 42 && !c.isWVE()) {
          c.setExchange(c.ent);
        }
        return Stop;
      }),
      R({233}, "233", [](PlaceCtx& c) {
        c.lk.CallPrefix = c.ent;
        if (c.is("KL7")) c.m.RXSer.setText("AK");
        else if (c.is("KH6")) c.m.RXSer.setText("HI");
        else if (!c.isWVE()) c.m.RXSer.setText(c.ent);
        return Stop;
      }),
      R({265, 263, 261, 257}, "265/263/261/257", [](PlaceCtx& c) {
        c.lk.CallPrefix = c.ent;
        if (!akHi(c) && !c.isWVE()) c.setExchange(c.ent);
        if (c.contest == 265) c.bn27() = c.ent;
        return Stop;
      }),
      R({253}, "253", [](PlaceCtx& c) {
        if (c.is("KL7")) c.setDXser("AK");
        else if (c.is("KH6")) c.setDXser("HI");
        else if (!oneOf(c.ent, {"W", "VE", "XE"})) c.setDXser("DX");
        return Stop;
      }),
      R({270}, "270", [](PlaceCtx& c) {
        if (!akHi(c) && !c.isWVE()) c.setExchange("DX");
        return Stop;
      }),
      // Every UK and Crown Dependency station sends its district (RSGB
      // rules): the district box is left for it to be typed.
      R({205}, "205", [](PlaceCtx& c) {
        if (oneOf(c.ent, {"G", "GM", "GW", "GI", "GD", "GJ", "GU"})) return Go;
        c.setDXser("-");
        return Stop;
      }),
      R({41}, "41", [](PlaceCtx& c) {
        if (c.own == "HB" || c.ent != "HB") {
          c.lk.CallPrefix = c.ent;
          if (c.ent != "HB") {
            c.setCaption("RX Exch");
            c.setExchange(c.ent);
          } else {
            c.setCaption("SNCanton");
          }
          c.points();
        } else {
          c.setExchange("");
        }
        return Stop;
      }),
      R({92}, "92", [](PlaceCtx& c) {
        c.setDXser("");
        if (c.ent != "DL") c.setDXser(c.ent);
        return Go;
      }),
      R({143, 231}, "143/231", [](PlaceCtx& c) { return c.lk.CallPrefix = c.ent, Go; }),
      R({125, 231, 230, 222, 178, 191, 260, 192, 6}, "sprints", [](PlaceCtx& c) {
        if (c.contest == 125 || c.contest == 222) c.lk.CallPrefix = c.ent;
        const bool six = c.contest == 6;
        if (c.is("W")) c.setExchange("");
        else if (c.is("VE")) c.setExchange(c.contest == 230 || c.contest == 222 ? "VE" : "");
        else if (c.is("KL7")) c.setExchange("AK");
        else if (c.is("KH6")) c.setExchange(six ? "PAC" : "HI");
        else if (six && c.is("KP4")) c.setExchange("PR");
        else if (six && c.is("KP2")) c.setExchange("VI");
        else {
          c.setExchange(c.ent);
          if (six) c.lk.CallPrefix = "DX";
        }
        return Stop;
      }),
      R({181}, "181", [](PlaceCtx& c) {
        if (c.is("KL7")) c.m.RXSer.setText("AK");
        else if (c.is("KH6")) c.m.RXSer.setText("HI");
        else if (!c.isWVE()) c.m.RXSer.setText(c.ent);
        const std::string bonus = c.pl.BonusCall181();
        if (!bonus.empty() && text::ucase(trimmed(c.call)) == bonus) {
          c.setPoints("25");
          c.m.RXSer.setText("MD");
        }
        return Stop;
      }),
      R({268}, "268", [](PlaceCtx& c) {
        c.lk.CallPrefix = c.ent;
        c.points();
        return Stop;
      }),
      R({212}, "212", [](PlaceCtx& c) { return c.setExchange(c.ent), Go; }),
  };
}

// DX contests and North American sprints.
std::vector<PlaceRule> dxRules() {
  auto cpPoints = [](ContestSet cs, const char* label) {
    return R(std::move(cs), label, [](PlaceCtx& c) {
      c.lk.CallPrefix = c.ent;
      c.points();
      return Stop;
    });
  };
  auto dxserCpPoints = [](ContestSet cs, const char* label) {
    return R(std::move(cs), label, [](PlaceCtx& c) {
      c.setDXser(c.ent);
      c.lk.CallPrefix = c.ent;
      c.points();
      return Stop;
    });
  };
  return {
      R({44, 31, 64, 145, 80, 83}, "entity prefix", [](PlaceCtx& c) { return c.lk.CallPrefix = c.ent, Go; }),
      R({98}, "98", [](PlaceCtx& c) {
        if (oneOf(c.ent, {"CT!", "CT3", "CU"})) c.lk.DXExchangeSet = 1;
        else c.setExchange(c.ent);
        c.lk.CallPrefix = c.ent;
        c.points();
        return Stop;
      }),
      R({40}, "40", [](PlaceCtx& c) {
        c.lk.CallPrefix = c.ent;
        if (c.is("YO")) c.setCaption("County");
        c.points();
        return Stop;
      }),
      R({172}, "172", [](PlaceCtx& c) {
        if (!c.is("JA")) {
          c.setPoints("5");
          c.setExchange(c.line.continent);
        }
        return Stop;
      }),
      R({198}, "198", [](PlaceCtx& c) {
        if (c.app.st.WorkFields[kWorkExtraColumn].empty()) {
          c.setDXser(c.ent);
          c.lk.CallPrefix = c.ent;
        }
        c.points();
        return Stop;
      }),
      R({202}, "202", [](PlaceCtx& c) {
        c.lk.CallPrefix = c.ent;
        c.setExchange(c.is("OE") ? "" : c.ent);
        return Stop;
      }),
      R({217}, "217", [](PlaceCtx& c) { return c.points(), Go; }),
      R({224}, "224", [](PlaceCtx& c) {
        c.lk.CallPrefix = c.ent;
        if (!c.isWVE()) c.setExchange(c.ent);
        if (lastN(c.call, 3) == "/MM") {
          c.setExchange("-");
          c.setPoints("5");
        } else {
          c.points();
        }
        return Stop;
      }),
      cpPoints({89}, "89"),
      R({248}, "248", [](PlaceCtx& c) {
        c.lk.CallPrefix = c.ent;
        c.setExchange(c.ent);
        c.points();
        return Stop;
      }),
      dxserCpPoints({24}, "24"),
      dxserCpPoints({136}, "136"),
      dxserCpPoints({77}, "77"),
      R({169}, "169", [](PlaceCtx& c) {
        c.lk.CallPrefix = c.ent;
        if (!oneOf(c.ent, {"4K", "4L", "EK", "ER", "EU", "EX", "EY", "EZ", "UA", "UK", "UR", "UN", "UA2", "UA9"}))
          c.setCaption("Serial#");
        c.points();
        return Stop;
      }),
      R({122}, "122", [](PlaceCtx& c) {
        if (akHi(c)) return Stop;
        if (c.isWVE()) return Go;
        c.setExchange(c.ent);
        c.m.SchClass.setText("I");
        return Stop;
      }),
      R({144, 171}, "144/171", [](PlaceCtx& c) {
        const bool coast = lastN(text::ucase(c.app.st.LogLines[1]), 5) == "COAST";
        if (coast) {
          if (!akHi(c) && !c.isWVE()) {
            c.setExchange(c.ent);
            c.lk.CallPrefix = "DX";
          }
          return Stop;
        }
        if (c.isWVE()) return Go;
        c.setExchange(c.ent);
        c.lk.CallPrefix = "DX";
        return Stop;
      }),
      R({123, 255}, "123/255", [](PlaceCtx& c) {
        if (akHi(c)) return Stop;
        if (c.is("W")) return Go;
        c.setExchange(c.ent);
        return Stop;
      }),
      R({247}, "247", [](PlaceCtx& c) {
        if (akHi(c)) return Stop;
        if (!c.isWVE()) return c.setExchange("DX"), Stop;
        c.setExchange("");
        return Go;
      }),
      R({173}, "173", [](PlaceCtx& c) {
        c.lk.CallPrefix = c.ent;
        c.setExchange("");
        if (!akHi(c) && !c.isWVE()) c.setExchange(c.ent);
        c.points();
        return Stop;
      }),
      R({180}, "180", [](PlaceCtx& c) {
        c.lk.CallPrefix = c.ent;
        c.setExchange(c.is("XE") ? "" : c.ent);
        c.points();
        return Stop;
      }),
      R({78}, "78", [](PlaceCtx& c) {
        c.app.st.WorkFields[kWorkEntityColumn] = c.ent;
        c.setExchange(c.line.continent);
        c.points();
        return Stop;
      }),
      R({81}, "81", [](PlaceCtx& c) { return c.lk.CallPrefix = c.line.continent, Stop; }),
      R({179}, "179", [](PlaceCtx& c) {
        if (c.matchCount() != 0) return Go;
        c.lineToEntity();
        c.setExchange(c.ent);
        if (c.is("KH6")) return c.setExchange("HI"), Stop;
        if (c.is("KL7")) return c.setExchange("AK"), Stop;
        if (c.isWVE()) return c.setExchange(""), Stop;
        return Go;
      }),
  };
}

// The QSO parties where a station outside the US and Canada sends and is
// logged as "DX", not as its country:
// - 22, 73, 94, 95, 113, 163 and 232;
// - 235 Montana: "Non-Montana Stations send signal report and State/Province
//   or DX" (https://contesting.com/articles/2036, the 2016 rules), "DLs:
//   RS(T) + DX" (http://www.darc.de/der-club/referate/conteste/darc-contestkalender/regeln/qso-party-montana/, 2018);
// - 59 Maine: a station outside Maine sends "its state, province or DX"
//   (http://www.ws1sm.com/MEQP.html); the save counts a "DX" QSO's entity.
// Minnesota (37) is none of them: "W/VE & DX send name &
// state/province/country", and "DXCC countries may be worked for points
// only-no multipliers" (http://www.sk3bg.se/contest/text/mnqp.txt, the 2002
// rules): a DX station's box holds its country, which counts no multiplier.
const ContestSet kDxSendsDx{232, 22, 73, 163, 95, 94, 113, 235, 59};
// The QSO parties whose place fill goes on to the club's member look-up (a
// member's state from the list, its number and its points): OMISS (185).
const ContestSet kPlaceThenMember{185};

// State QSO parties and DX contest rules.
std::vector<PlaceRule> partyRules() {
  auto dxMarks = [](ContestSet cs, const char* label, bool wveEmpty) {
    return R(std::move(cs), label, [wveEmpty](PlaceCtx& c) {
      c.lk.ScratchText = c.ent;
      c.lk.DXPrefixMark = c.ent;
      c.setDXser(c.ent);
      c.points();
      if (wveEmpty && c.isWVE()) c.setDXser("");
      return Stop;
    });
  };
  auto serialCaption = [](ContestSet cs, const char* label, std::function<bool(const PlaceCtx&)> home) {
    return R(std::move(cs), label, [home](PlaceCtx& c) {
      c.lk.CallPrefix = c.ent;
      if (!home(c)) c.setCaption("Serial#");
      c.points();
      return Stop;
    });
  };
  return {
      R({219}, "219", [](PlaceCtx& c) { return c.lk.CallPrefix = c.ent, Stop; }),
      R({25,  94, 60,  38, 73, 61, 232, 23, 54, 22, 30,  26, 32,  29,  59,  65,  27,
         35,  49, 235, 76, 28, 56, 111, 37, 95, 244, 48, 163, 174, 113, 204, 218, 261,
         // OMISS: "if you work an OMISS member in Florida ... you could not
         // count that state or province for a multiplier again"
         // (http://www.omiss.net/Facelift/qsoTips.php): a W/VE station is
         // logged by the state or province it sends, never by its country.
         185},
        "QSO party", [](PlaceCtx& c) {
          c.lineToEntity();
          c.setExchange(c.ent);
          if (c.is("KH6")) c.setExchange("HI");
          else if (c.is("KL7")) c.setExchange("AK");
          else if (c.isWVE()) c.setExchange("");
          else if (kDxSendsDx.has(c.contest)) c.setExchange("DX");
          else return Go;
          return kPlaceThenMember.has(c.contest) ? Go : Stop;
        }),
      R({243, 250}, "243/250", [](PlaceCtx& c) {
        c.lineToEntity();
        if (c.is("KH6")) return c.setExchange("HI"), Stop;
        if (c.is("KL7")) return c.setExchange("AK"), Stop;
        if (!c.isWVE()) return c.setExchange("DX"), Stop;
        return Go;
      }),
      // OMISS after the place: a DX station's country is starred, every DX
      // station one multiplier once ("you can only count a DX multiplier
      // once", http://www.omiss.net/Facelift/qsoTips.php); then the member
      // list gives a member's state, number and points.
      R({185}, "185 member", [](PlaceCtx& c) {
        if (!c.isNA()) c.setExchange("*" + c.ent);
        std::string member = "1";
        c.app.mod<exchange::Exchange>().GetOMISSMember(c.call, member);
        return Stop;
      }),
      R({164}, "164", [](PlaceCtx& c) {
        c.lk.CallPrefix = c.ent;
        if (oneOf(c.ent, {"FG", "FH", "FJ", "FK", "FM", "FO", "FP", "FR", "FS", "FT", "FW", "FY"}))
          c.setExchange(c.ent);
        else if (!oneOf(c.ent, {"TO", "F", "TM", "TK"}))
          c.setCaption("Serial#");
        c.points();
        return Stop;
      }),
      serialCaption({165}, "165", [](const PlaceCtx& c) { return oneOf(c.ent, {"G", "GI", "GM", "GW", "GU", "GJ", "GD"}); }),
      serialCaption({256}, "256", [](const PlaceCtx& c) { return c.ent == "UR"; }),
      serialCaption({167}, "167", [](const PlaceCtx& c) { return c.line.continent == "EU"; }),
      R({162}, "162", [](PlaceCtx& c) {
        c.setDXser(c.ent);
        if (c.is("KH6")) c.setDXser("HI");
        else if (c.is("KL7")) c.setDXser("AK");
        else if (c.isWVE()) c.setDXser("");
        return Stop;
      }),
      // Hawaii, Puerto Rico, the Virgin Islands and Alaska are ARRL
      // sections of their own: their stations send the section and count
      // as stations in a section, 2 points and the section's multiplier;
      // only a station in no section is DX (5 points with a W or VE
      // station), http://www.sk3bg.se/contest/arrl160.htm: "Two points for
      // QSOs with amateurs in an ARRL/RAC Section", "W/VE stations count
      // five points for DX QSOs".
      R({3}, "03", [](PlaceCtx& c) {
        c.lineToEntity();
        c.setExchange(c.ent);
        const char* section = c.is("KH6") ? "PAC" : c.is("KP4") ? "PR" : c.is("KP2") ? "VI" : c.is("KL7") ? "AK" : nullptr;
        if (section) c.setExchange(section);
        else if (c.isWVE()) c.setExchange("");
        if ((c.own == "W" || c.own == "VE") && !c.isWVE() && !section) c.setDXBox(true);
        return Go;
      }),
      R({199, 153, 105}, "199/153/105", [](PlaceCtx& c) { return c.setDXser(c.ent), Stop; }),
      R({152}, "152", [](PlaceCtx& c) {
        c.setDXser(c.ent);
        c.points();
        return Stop;
      }),
      dxMarks({155}, "155", false),
      R({157}, "157", [](PlaceCtx& c) {
        c.setDXser(c.ent);
        if (c.own == "JA" && (c.is("JA") || c.is("JD/O"))) {
          c.setExchange("");
          c.setDXser("");
        }
        return Stop;
      }),
      dxMarks({154, 110, 15, 79, 183}, "DX marks", false),
      dxMarks({189}, "189", true),
      R({228}, "228", [](PlaceCtx& c) {
        c.lk.CallPrefix = c.ent;
        c.setDXser(c.ent);
        return Stop;
      }),
      R({151, 132}, "151/132", [](PlaceCtx& c) {
        c.lk.CallPrefix = c.ent;
        c.setDXser(c.ent);
        c.points();
        return Stop;
      }),
      R({47}, "47", [](PlaceCtx& c) {
        std::string& cp = c.lk.CallPrefix;
        cp = c.ent;
        if (cp == "PA!") {
          c.setCaption("Prov");
          c.setDXser("PA");
          return Stop;
        }
        if (!cp.empty() && cp.back() == '!') {
          cp.pop_back();
        } else if (firstN(c.call, 3) == "LU/") {
          cp = "LU0";
        } else if (oneOf(cp, {"UA9", "CE", "JA", "LU", "PY", "VE", "W", "VK", "ZS", "ZL"})) {
          const char d = lowestDigit(c.call, 1, 0);
          if (cp == "UA9") {
            if (d == '0') cp = "UA0";
          } else if (d != '\0') {
            cp += d;
          }
        }
        c.setDXser(cp);
        return Stop;
      }),
  };
}

// Entity-prefix and exchange-box rules.
std::vector<PlaceRule> entityRules() {
  auto areaDigit = [](ContestSet cs, const char* label, const char* home, int from) {
    return R(std::move(cs), label, [home, from](PlaceCtx& c) {
      if (c.ent == home) {
        const char d = lowestDigit(c.call, 2, from);
        if (d != '\0') c.setDXser(std::string(home) + d);
      } else {
        c.setDXser(c.ent);
      }
      return Go;
    });
  };
  return {
      R({130, 128, 58, 112, 137, 114, 138, 150}, "entity prefix", [](PlaceCtx& c) { return c.lk.CallPrefix = c.ent, Go; }),
      R({115}, "115", [](PlaceCtx& c) { return c.lk.CallPrefix = c.ent, Stop; }),
      R({133}, "133", [](PlaceCtx& c) {
        if (c.m.getDXCC.value() == 1) akHi(c);
        if (c.isNA()) return Go;
        c.setExchange("DX");
        c.setDXser(c.exchange());
        return Stop;
      }),
      R({114}, "114", [](PlaceCtx& c) { return c.pl.Uba114(c); }),
      R({112, 137}, "112/137 G", [](PlaceCtx& c) {
        if (c.is("G")) c.m.CN112.setVisible(false);
        return Go;
      }),
      // A box is pre-filled only with its own item: the Six Club contest's
      // box is the grid and takes no entity prefix. The WPX contest's points
      // read the entity from its box at the call and empty it there, so the
      // serial box is left empty for the serial.
      R({9, 14, 34, 52, 70, 82, 158, 206, 43}, "exchange prefix", [](PlaceCtx& c) {
        if (c.contest != 43 || c.matchCount() == 0) c.setExchange(c.ent);
        return Go;
      }),
      R({34}, "34", [](PlaceCtx& c) {
        const std::string x = c.exchange();
        if (x == "KH6") return c.setExchange("HI"), Stop;
        if (x == "KL7") return c.setExchange("AK"), Stop;
        const bool wve = x == "W" || x == "VE";
        if (!wve) c.setDXser("DX");
        if (wve && c.matchCount() == 0) c.setExchange("");
        if (c.matchCount() != 0) c.setExchange(c.lk.CallPrefix);
        return Go;
      }),
      R({158}, "158", [](PlaceCtx& c) {
        const std::string x = c.exchange();
        c.setDXser(x == "KH6" ? "HI" : x == "KL7" ? "AK" : x == "W" ? "" : "DX");
        c.setExchange("");
        return Stop;
      }),
      R({65}, "65", [](PlaceCtx& c) { return c.setExchange(c.ent), Stop; }),
      // The multiplier box takes the entity, or the call area where the
      // contest counts the station's call areas.
      R({200}, "200", [](PlaceCtx& c) {
        const std::string area = countedCallArea(c.app.st.ContestNumber, c.lk.OwnContinent, c.ent, c.call);
        return c.setDXser(area.empty() ? c.ent : area), Stop;
      }),
      R({139}, "139", [](PlaceCtx& c) {
        if (c.is("KL7")) c.setDXser("AK");
        else if (c.is("VE")) c.setDXser("");
        else if (c.is("KH6") || c.line.continent != "NA") c.setDXser("*" + c.ent);
        else c.setDXser(c.ent);
        c.setPoints("1");
        return Stop;
      }),
      R({140}, "140", [](PlaceCtx& c) {
        c.setExchange(c.ent);
        if (!akHi(c) && c.isWVE()) c.setExchange("");
        return Stop;
      }),
      areaDigit({67}, "67", "YV", 1),
      areaDigit({74, 194}, "74/194", "HK", 0),
      R({182}, "182", [](PlaceCtx& c) {
        c.bn27() = c.ent;
        std::string seanet = c.ent;  // any value but "1": the worked station's check
        if (seanet == "1") seanet.clear();
        c.app.mod<exchange::Exchange>().GetSEANETPrefix(seanet);
        return Stop;
      }),
      R({112, 53, 58, 195, 93, 128, 137, 161, 184}, "DXser prefix", [](PlaceCtx& c) {
        c.setDXser(c.ent);
        if (c.contest == 184) c.lk.CallPrefix = c.ent;
        return Go;
      }),
      R({138}, "138", [](PlaceCtx& c) {
        c.setDXser("");
        if (!c.is("YO")) c.setDXser(c.ent);
        c.setPoints(c.is("YO") ? "2" : "1");
        return Stop;
      }),
      R({62}, "62", [](PlaceCtx& c) {
        c.setCaption("StCounty");
        if (!oneOf(c.ent, {"KL7", "KH6", "W"})) {
          c.setExchange("DX");
          c.setCaption("DX");
        }
        return Go;
      }),
      R({175}, "175", [](PlaceCtx& c) {  // logs of an old contest being reopened
        if (!oneOf(c.ent, {"KL7", "KH6", "W"})) c.setExchange("DX");
        return Go;
      }),
      R({203, 126, 116, 262}, "203/126/116/262", [](PlaceCtx& c) {
        if (c.isWVE()) {
          if (c.exchange() == "DX") c.setExchange("");
          return Stop;
        }
        c.setExchange("DX");
        if (c.contest != 116) c.setExchange("*" + c.ent);
        akHi(c);
        return Stop;
      }),
      // Kentucky QSO Party: "DX contacts count for QSO points only. Enter DX
      // for the exchange" (https://kyqsoparty.org/rules/).
      R({127}, "127 DX", [](PlaceCtx& c) {
        if (c.isNA()) return Go;
        c.setExchange("DX");
        return Stop;
      }),
      R({104, 127, 201}, "104/127/201", [](PlaceCtx& c) {
        c.setExchange(c.ent);
        akHi(c);
        if (c.contest == 201 && !c.isNA()) c.lk.CallPrefix = "DX";
        if (c.isWVE()) c.setExchange("");
        return Stop;
      }),
      R({124}, "124", [](PlaceCtx& c) {
        if (!akHi(c) && !c.is("W")) c.setExchange(c.ent);
        return Stop;
      }),
      R({251}, "251", [](PlaceCtx& c) {
        c.setPoints("5");
        if (c.is("PY")) c.setPoints("10");
        c.setDXser(c.ent);
        return Stop;
      }),
      R({43}, "43 LZ", [](PlaceCtx& c) {
        if (firstN(c.call, 2) != "LZ") return Go;
        c.points();  // 10, or 1 between two LZ stations
        if (c.matchCount() == 0) c.setExchange("");
        return Stop;
      }),
  };
}

// Call-area, DX-box and closing rules. The gated rules run only for the
// contests of the gate; the others pass straight to the final rules.
namespace {

// The area search of contest 08.
void areaSearch08(PlaceCtx& c) {
  for (char d = '0'; d <= '9'; ++d)
    if (firstN(c.call, 3) == std::string("VE") + d) return c.setExchange(std::string("VE") + d);
  for (char d = '0'; d <= '9'; ++d)
    if (c.call.size() > 1 && c.call[1] == d) return c.setExchange(std::string(1, d));
  for (char d = '0'; d <= '9'; ++d)
    if (c.call.size() > 2 && c.call[2] == d) return c.setExchange(std::string(1, d));
}

Flow areaRuleA(PlaceCtx& c) {
  c.setExchange(c.ent);
  c.setDXser("");
  const char d = lowestDigit(c.call, 1, 0);
  if (d == '\0') return Stop;
  if (c.is("VE")) {
    c.setExchange(std::string("VE") + d);
    if (firstN(c.call, 2) == "VO" && (d == '1' || d == '2')) c.setExchange(std::string("VO") + d);
    if (firstN(c.call, 2) == "VY" && (d >= '0' && d <= '2')) c.setExchange(std::string("VY") + d);
  }
  if (oneOf(c.ent, {"W", "JA", "VK"})) c.setExchange(c.ent + d);
  if (firstN(c.ent, 3) == "VK0") c.setExchange("VK0");
  else if (firstN(c.ent, 3) == "VK9") c.setExchange("VK9");
  if (oneOf(c.ent, {"W", "VE", "JA", "VK", "VK0H", "VK0M", "VK9", "VK9L", "VK9M", "VK9N", "VK9W", "VK9X"})) {
    std::string r;
    c.pl.CkMultOnBand(r, c.m.Band.text(), c.ent);
    if (r == "OK") c.setDXser(c.ent);
  }
  c.app.p.doEvents();
  return Stop;
}

// The serial box of 119 and 120 is left for the serial the operator types;
// the DX box takes the entity prefix, or the call area where the contest
// counts the entity's call areas.
Flow areaRuleB(PlaceCtx& c) {
  const int n = c.contest;
  if (ContestSet{214, 221}.has(n)) c.lk.CallPrefix = c.ent;
  if (ContestSet{119, 120, 214, 220, 221}.has(n)) c.points();
  c.setDXser(c.ent);
  const std::string area = countedCallArea(c.app.st.ContestNumber, c.lk.OwnContinent, c.ent, c.call);
  if (area.empty()) return Stop;
  c.setDXser(area);
  c.app.p.doEvents();
  return Stop;
}

Flow northAmerican(PlaceCtx& c) {
  const int n = c.contest;
  if (n == 17) c.lk.NAMultFlag = 1;
  std::string x = c.exchange();
  if (!oneOf(x, {"W", "VE", "KH6", "KL7", "KP4", "KP2"})) return Go;
  if (n == 12 && (x == "KP2" || x == "KP4")) return c.lk.NAMultFlag = 1, Stop;
  if ((n == 12 || n == 17) && (x == "KH6" || x == "KL7")) return c.lk.NAMultFlag = 1, Stop;
  if (ContestSet{109, 1, 2, 10, 197, 16, 18}.has(n)) {
    const bool pac = n == 109 || n == 1;
    if (x == "KH6") {
      if (pac) {
        c.setExchange("PAC");
        c.setDXBox(false);
      } else {
        c.setExchange("HI");
      }
    }
    if (pac && x == "KP4") c.setExchange("PR"), c.setDXBox(false);
    if (pac && x == "KP2") c.setExchange("VI"), c.setDXBox(false);
    c.bn27() = "DX";
    x = c.exchange();
    if (x == "KL7") {
      c.setExchange("AK");
      c.setDXBox(false);
      c.bn27().clear();
    } else if (x == "VE" || x == "W") {
      c.setExchange("");
      c.bn27().clear();
    }
    return Stop;
  }
  if (n != 39) c.setExchange("");
  if (!c.lk.CallPrefix.empty()) c.setExchange(c.lk.CallPrefix);
  c.setDXBox(false);
  if (n == 8) areaSearch08(c);
  return Stop;
}

Flow ownPrefix(PlaceCtx& c) {
  const int n = c.contest;
  if (c.own == "W" || c.own == "VE") return Go;
  c.setDXBox(false);
  const std::string x = c.exchange();
  if ((n == 12 || n == 17) && (x == "KH6" || x == "KL7")) return c.lk.NAMultFlag = 1, Stop;
  if (ContestSet{109, 1, 2, 10, 197, 16, 18}.has(n)) {
    const bool pac = n == 109 || n == 1;
    if (x == "KH6") c.setExchange(pac ? "PAC" : "HI");
    else if (pac && x == "KP4") c.setExchange("PR");
    else if (pac && x == "KP2") c.setExchange("VI");
    else if (x == "KL7") c.setExchange("AK"), c.setDXBox(false);
    else if (x == "VE" || x == "W") c.setExchange("");
  }
  return Go;
}

// The contests whose rules log a station outside their home area as "DX"
// in the box that takes the place, and who is outside. The box holds "DX"
// once every other rule has filled it.
struct LoggedAsDxRow {
  ContestSet contests;
  bool (*outside)(const PlaceCtx& c);
};
constexpr LoggedAsDxRow kLoggedAsDx[] = {
    // The Delaware QSO Party: a station outside the US and Canada sends
    // "DX" (https://www.fsarc.org/qsoparty/rules-2022.htm, 2022); the box
    // holds it as sent, and the save counts the station's entity.
    {{18}, [](const PlaceCtx& c) { return !isUsOrCanadaEntity(c.ent); }},
    // The NAQP: "Non-North American stations count for QSO credit only"
    // (https://www.ncjweb.com/NAQP-Rules.pdf, 2023) and send their name
    // alone ("non-NA: Name", http://www.cvarc.org/event/north-american-qso-party-ssb-2/,
    // 2023); "A blank QTH or designation of "DX" as the QTH is only
    // acceptable for logging QSOs with stations outside of North America"
    // (http://k4tcg.org/2011/01/05/naqp-info-from-wa7bnm/, 2011). Hawaii,
    // outside North America, counts as a US state.
    {{17}, [](const PlaceCtx& c) {
       return c.line.continent != "NA" && !save::stateOutsideNorthAmerica("17", c.ent);
     }},
};
constexpr ContestSet loggedAsDxContests() {
  ContestSet s;
  for (const LoggedAsDxRow& r : kLoggedAsDx) s = s | r.contests;
  return s;
}

}  // namespace

std::vector<PlaceRule> areaRules() {
  return {
      Gated({252}, "252", [](PlaceCtx& c) {
        c.setDXser(c.ent);
        if (c.is("KH6")) return c.setExchange("HI"), Stop;
        if (c.is("KL7")) return c.setExchange("AK"), Stop;
        return Go;
      }),
      Gated({118}, "118", areaRuleA),
      Gated({119, 120, 193, 214, 220, 221, 249}, "area B", areaRuleB),
      // Oklahoma: "Stations outside of Oklahoma send signal report and State,
      // Canadian Province, or DX" (http://okdxa.org/web/html/rules10.htm).
      Gated({149}, "149", [](PlaceCtx& c) {
        c.setDXBox(false);
        if (!c.isNA()) {
          c.setDXBox(true);
          c.setExchange("DX");
        }
        akHi(c);
        return Stop;
      }),
      Gated({75}, "75", [](PlaceCtx& c) {
        c.setExchange("");
        c.ent = noBang(c.ent);  // for this rule and all later ones
        if (!c.isWVE()) c.setExchange("DX");
        return Go;
      }),
      GatedBut({75, 80, 83, 252}, "gate exchange", [](PlaceCtx& c) { return c.setExchange(c.ent), Go; }),
      Gated({11}, "11", [](PlaceCtx& c) {
        if (oneOf(c.exchange(), {"W", "VE"})) c.setExchange("");
        return Stop;
      }),
      Gated({80, 83}, "80/83", [](PlaceCtx& c) { return c.points(), Stop; }),
      Gated({100}, "100 points", [](PlaceCtx& c) { return c.setPoints("2"), Go; }),
      Gated({143, 117, 101, 102, 103, 146, 108, 246}, "gate points", [](PlaceCtx& c) {
        c.points();
        if (!akHi(c) && c.isWVE()) c.setExchange("");
        return Stop;
      }),
      Gated({}, "gate DX", [](PlaceCtx& c) {
        if (c.isWVE()) return Go;
        if (c.contest == 100) {
          c.setPoints("4");
          if (c.is("KH6")) c.setExchange("HI"), c.setPoints("2");
          else if (c.is("KL7")) c.setExchange("AK"), c.setPoints("2");
          return Stop;
        }
        c.setDXBox(true);
        if (c.contest == 39 && c.is("I")) {
          c.setPoints("10");
          c.setExchange(c.lk.CallPrefix);
          c.lk.DXExchangeSet = 1;
          return Stop;
        }
        return Go;
      }),
      // CQ 160: "Maritime mobile contacts count 5 points. There is no longer
      // any multiplier value for a maritime mobile contact"
      // (https://www.qsl.net/yt1dz/contests_files/htmlrules/cqww160.html;
      // "mit /MM Stationen 5 Punkte" in the 2025 summary,
      // http://darc.de/der-club/referate/conteste/darc-contestkalender/regeln/cq-ww-160m-contest):
      // a /MM station's exchange is "-", never its home country or state.
      Gated({16}, "16", [](PlaceCtx& c) {
        if (lastN(c.call, 3) == "/MM") c.setExchange("-");
        return c.points(), Go;
      }),
      Gated({39}, "39", [](PlaceCtx& c) {
        if (c.lk.DXExchangeSet == 1) return Go;
        c.points();
        return Stop;
      }),
      Gated({}, "North America", [](PlaceCtx& c) { return c.lk.OwnContinent == "NA" ? northAmerican(c) : Go; }),
      Gated({}, "own prefix", ownPrefix),
      // The final rules, reached by every contest still running.
      R({112, 137}, "112/137", [](PlaceCtx&) { return Stop; }),
      R({13, 14, 17, 31, 43, 45, 52, 53, 57, 58, 62, 63, 64, 67, 70, 74, 93, 128, 130, 145, 161, 184, 194},
        "final points", [](PlaceCtx& c) { return c.points(), Go; }),
      R({43, 70}, "zone exchange", [](PlaceCtx& c) { return c.setExchange(c.lk.CallPrefix), Go; }),
      R({13}, "13 zone", [](PlaceCtx& c) {
        if (c.exchange().empty()) c.setExchange(c.lk.CallPrefix);
        return Go;
      }),
      R(loggedAsDxContests(), "logged as DX", [](PlaceCtx& c) {
        for (const LoggedAsDxRow& r : kLoggedAsDx)
          if (r.contests.has(c.contest) && r.outside(c)) c.setExchange("DX");
        return Go;
      }),
  };
}

}  // namespace tov::lookup
