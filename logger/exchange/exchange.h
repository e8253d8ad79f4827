// The exchange look-ups: the club-member lists, the worked calls shown for a
// typed call, the provinces and counties of a call. Filled in with the
// exchange entry itself; until then each procedure does nothing.
#pragma once

#include <array>
#include <string>

namespace tov {
class App;
}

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
  // The club-member look-up of contest 185 (call, "1").
  virtual void GetOMISSMember(const std::string& call, const std::string& arg);
  // The SEANET prefix of contest 182 (the entity prefix of the call).
  virtual void GetSEANETPrefix(const std::string& prefix);
  virtual void GetSPDXProvince(const std::string& call);
  virtual void GetCountyName(std::array<std::string, 17>& workFields);

  // The locator handling of the DXser box's key handling (upper-casing, the
  // four-upper two-lower form of a six-character locator, distance and
  // heading) without the save at its end, so that a caller running inside
  // the dupe check never starts a save, whatever the acceptance choice.
  virtual void DXSerLocatorNoSave(int& KeyAscii);
};

}  // namespace tov::exchange
