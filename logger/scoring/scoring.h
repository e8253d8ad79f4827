// QSO points, per-band totals and the claimed score, the locator look-ups of
// "vhf4k.adi" and the HQ-station points.
#pragma once

#include <string>

namespace tov {
class App;
}

namespace tov::scoring {

class Scoring {
 public:
  explicit Scoring(App& a) : app(a) {}
  virtual ~Scoring() = default;
  App& app;

  // The points of the QSO with `call` (the call in CallSign) by the
  // contest's per-call rules, into Points.
  virtual void GetQSOPoints(const std::string& call);
  // The default points of the next QSO from contest, mode, band and station.
  void QSOPoints();
  // Recounts the per-band totals from the log and shows totals and score.
  void GetQTotals();
  // Locator and exchange of the entered call from "vhf4k.adi".
  void TenGHzFile();
  // The locator of the entered call from "vhf4k.adi" into Exchange or GSquare.
  void getADIF6Digit();
  // Points of an HQ station: "25", or "5" once three QSOs with it are on the band.
  void GetHQPoints(const std::string& station, const std::string& band);
  // The QSO rate of the last ten QSOs into the QRate label.
  void QSORate();
  // Checks the own locator and the DXser locator and computes the distance
  // between them; in contest 219 the kilometres go into Points, in contest
  // 245 the kilometres (at least 1) times the band's factor go into `points`
  // and Points and the distance into the GridMap caption. Other contests
  // keep everything. An invalid locator ends it quietly.
  void calc6Digit(int& points);

  // ---- the contest points routines and the locator distance points ----
  // Each sets the Points box by its contest's rule; on a band the rule gives
  // no value for, the box keeps its text.
  void get14Points(const std::string& call);   // also empties Exchange
  void get41Points(const std::string& call);
  void get83Points();
  void get86Points(const std::string& call);   // Exchange "-" for a Hungarian station
  void get89BandPoints();
  void get161Points(const std::string& call);
  void get164Points(const std::string& call);  // Exchange "00" for the HQ station
  void get165Points(const std::string& call);
  void get167Points(const std::string& call);
  void get169Points(const std::string& call);
  void get173Points(const std::string& call);
  void get177Points(const std::string& call);
  void get180Points(const std::string& call);
  void get188Points(const std::string& call);
  void get198Points(const std::string& call);
  void get210Points(const std::string& prefix);  // zone points of "anarts_volta.txt"
  void get214Points(const std::string& prefix);
  void get237Points(const std::string& prefix);
  void get238Points(const std::string& prefix);
  void get248Points(const std::string& prefix);
  void get256Points(const std::string& call);
  void get264BandPoints();
  void get268Points(const std::string& call);
  // The points of contest 65 by mode and received class.
  void SetClassPoints();
  // The points of a picture-mode QSO; `member` "30" for a club member found.
  void getMSSTVSPoints(const std::string& member);
  // The points-per-kilometre factor of `band` from "ARAM-Bandas-km.dat" into
  // `perKm` (which holds the default on entry); at least 1.
  void fromKmLookUp(const std::string& band, int& perKm);

 private:
  bool zoneTableSaid_ = false;    // the empty zone table was reported this run
  bool factorTableSaid_ = false;  // the empty factor table was reported this run
};

}  // namespace tov::scoring
