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
  // Contest 245: the distance points between the own locator and the DXser
  // locator into `points` (1 when the distance is 0); shows the distance and
  // sets the Points box. Left as it is until the distance scoring exists.
  void calc6Digit(int& points) { (void)points; }
};

}  // namespace tov::scoring
