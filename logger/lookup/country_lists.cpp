#include "logger/lookup/country_lists.h"

#include <iterator>

namespace tov::lookup {

namespace {

// Each contest whose sponsor names the country list its multipliers count,
// with the rules that name it.
constexpr CountryListRow kCountryLists[] = {
    // CQ WW DX: "The DXCC entity list, Worked All Europe (WAE) multiplier
    // list plus IG9/IH9, and WAC boundaries are standards" (the rules as
    // quoted on the CQ-Contest list).
    {"15", CountryList::DxccWaeAndIG9, "http://lists.contesting.com/pipermail/cq-contest/2013-June/103266.html"},
    // CQ WW RTTY: "each DX country on the ARRL and/or WAE country lists on
    // each band" (2002); since then "Identical wording is used for both the
    // RTTY and CW/SSB rules where the intent is the same", the differences
    // listed touching no country list (the 2019 rules as announced): the CQ
    // WW list, IG9/IH9 included.
    {"189", CountryList::DxccWaeAndIG9, "https://www.kulaidxclub.com/2019/09/cq-world-wide-rtty-dx-contest-2019.html"},
    // Marconi Memorial HF: "All CQWW countries count 1 multiplier. The same
    // multipliers can be counted once for band" (the CQ WW list, IG9/IH9
    // included).
    {"58", CountryList::DxccWaeAndIG9, "https://www.ybdxc.net/2012/06/03/the-xvi-marconi-memorial-contest-hf-cw-2012/"},
    // The lists below name DXCC and WAE only: African Italy, in Africa and so
    // on no WAE list, counts as Italy.
    // CQ 160: "je DXCC/WAE-Land (ohne W/VE)" (2025).
    {"16", CountryList::DxccAndWae, "http://darc.de/der-club/referate/conteste/darc-contestkalender/regeln/cq-ww-160m-contest"},
    // Croatian CW: "DXCC countries plus WAE list on each band".
    {"53", CountryList::DxccAndWae, "https://9acw.org/index.php/rules/english/116-rules-2016"},
    // DARC 10m: "Each WAE country/DXCC area reached per mode ... results in
    // one multiplier point" (2024).
    {"92", CountryList::DxccAndWae, "https://darc.de/en/der-club/referate/conteste/darc-10m-contest/rules"},
    // IARU Region 1 Field Day: "1 per WAE/DXCC-entity per band" (2013).
    {"93", CountryList::DxccAndWae, "http://www.handrack.net/contest/canzeige.php?ID=37"},
    // IARU Region 1 160 m: "each worked DXCC/WAE country counts 2 points"
    // (1996); "One (1) multiplier for each DXCC/WAE country" (1997).
    {"110", CountryList::DxccAndWae, "http://lists.contesting.com/pipermail/cq-contest/1997-November/011336.html"},
    // Worked All Germany, a German station: "Each DXCC/WAE country per band
    // regardless of mode" (the DARC rules as copied in 2019).
    {"132", CountryList::DxccAndWae, "http://ua9qcq.com/en/contestinfo.php?lang=en&t_id=77&mo=12&Year=2019"},
    // Ukrainian DX: "DXCC and WAE countries plus Ukrainian oblasts on every band".
    {"136", CountryList::DxccAndWae, "http://urdxc.org/rules.php?english"},
    // WWSA: "je WAZ Zone und je DXCC/WAE/GACW-Gebiet einmal 1 Punkt pro Band".
    {"183", CountryList::DxccAndWae, "http://www.darc.de/?id=10619"},
    // All Austrian 160m: "each worked OE-District-Code counts 1 point, each
    // worked DXCC/WAE country counts 1 point" (the rules as posted on the
    // WWYC list, 2004).
    {"202", CountryList::DxccAndWae, "http://lists.contesting.com/pipermail/wwyc/2004-November/003085.html"},
    // WAE DX: "For non-European stations the multiplier is the number of
    // countries defined in the WAE Country List" (GM/s, IT, JW/b, TA1, 4U1V
    // among them, IG9 not: it is no European country); a European station
    // counts the non-European DXCC entities, the same on both lists.
    {"200", CountryList::Wae, "http://lists.contesting.com/pipermail/cq-contest/2018-August/121311.html"},
    // The DXCC list alone: IT9 counts as Italy, TA1 as Turkey.
    // ARRL DX: "Sum of DXCC entities (except US and Canada) worked per band".
    {"12", CountryList::Dxcc, "http://mailman.qth.net/pipermail/kcdxc/2003-February/003022.html"},
    // SP DX: "countries on the current DXCC list contacted on each band".
    {"24", CountryList::Dxcc, "http://www.dxcoffee.com/eng/2017/this-weekend-sp-dx-contest-3/"},
    // ARI DX: "each DXCC country (except I & IS0) counts as 1 (one) multiplier".
    {"39", CountryList::Dxcc, "http://www.dxcoffee.com/eng/2017/this-weekend-ari-international-dx-contest-3/"},
    // YO DX HF: "Each DXCC country (not YO) once per band".
    {"40", CountryList::Dxcc, "https://yo8tnb.ro/2016/08/23/invitation-to-yo-dx-hf-contest-2016/"},
};

std::string trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

std::string noBang(std::string s) {
  if (!s.empty() && s.back() == '!') s.pop_back();
  return s;
}

std::string upperOf(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

}  // namespace

const CountryListRow* countryListRows(std::size_t& count) {
  count = std::size(kCountryLists);
  return kCountryLists;
}

CountryList countryListOf(std::string_view cn) {
  for (const CountryListRow& r : kCountryLists)
    if (r.contests.has(cn)) return r.list;
  return CountryList::Dxcc;
}

const char* countryListName(CountryList list) {
  switch (list) {
    case CountryList::Dxcc: return "DXCC";
    case CountryList::DxccAndWae: return "DXCC and WAE";
    case CountryList::DxccWaeAndIG9: return "DXCC, WAE and IG9/IH9";
    case CountryList::Wae: return "WAE";
  }
  return "";
}

std::string waeParentOf(const LineInfo& line) {
  const std::string& t = line.text;
  if (t.size() < 9) return "";
  return trimmed(std::string_view(t).substr(t.size() - 9, 4));
}

WaeMatch waeCountry(const PrefixTable& wae, const ExceptionTable* waeExceptions, std::string_view call,
                    const Resolution& dxcc, CountryList list) {
  if (list == CountryList::Dxcc || !dxcc.matched()) return {};
  if (dxcc.source != MatchSource::Exception && dxcc.source != MatchSource::Search &&
      dxcc.source != MatchSource::EntityPrefix)
    return {};
  const std::string entity = noBang(dxcc.line->entityPrefix);
  auto fits = [&](const LineInfo* l) {
    if (!l || waeParentOf(*l) != entity) return false;
    if (l->continent == "EU") return true;
    return list == CountryList::DxccWaeAndIG9 && noBang(l->entityPrefix) == "IG9";
  };
  if (waeExceptions) {
    const std::string up = upperOf(call);
    for (const std::string& c : {up, upperOf(dxcc.working)}) {
      if (c.empty()) continue;
      const int i = waeExceptions->match(c);
      if (i < 0) continue;
      if (!fits(&waeExceptions->line(i))) return {};
      return {&waeExceptions->line(i), true};
    }
  }
  if (dxcc.source == MatchSource::Exception) return {};
  int keyLength = 0;
  const int i = wae.search(dxcc.working, 4, true, &keyLength);
  if (i < 0) return {};
  if (dxcc.source == MatchSource::Search && keyLength < dxcc.keyLength) return {};
  if (!fits(&wae.line(i))) return {};
  return {&wae.line(i), false};
}

}  // namespace tov::lookup
