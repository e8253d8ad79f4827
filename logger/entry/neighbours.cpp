#include "logger/entry/neighbours.h"

#include "logger/core/app.h"
#include "logger/lookup/lookup.h"

namespace tov::entry::nb {

void GetDXPrefix(App& app) { app.mod<lookup::Lookup>().GetDXPrefix(); }
void GetCN4Section(App& app) { app.mod<lookup::Lookup>().GetCN4Section(); }
void GetCQZone(App& app) { app.mod<lookup::Lookup>().GetCQZone(); }
void GetR150S(App& app, const std::string& call, std::string& mult) { app.mod<lookup::Lookup>().GetR150S(call, mult); }
void GetWPXPrefix(App& app, const std::string& call, std::string& result) {
  app.mod<lookup::Lookup>().GetWPXPrefix(call, result);
}

void ShowWorkedCalls(App&, const std::string&) {}
void GetCWOpsMember(App&, const std::string&) {}
void GetSKCCMember(App&, const std::string&, std::string&) {}
void GetSRARSMember(App&, const std::string&) {}
void Get070ClubNr(App&, const std::string&) {}
void GetEPCMember(App&, const std::string&, std::string&) {}
void GetKDRMember(App&, const std::string&, std::string&) {}
void GetARCIMember(App&, const std::string&, std::string&) {}
void GetMDXCMember(App&, const std::string&, std::string&) {}
void GetMSSTVSMember(App&, const std::string&, std::string&) {}
void GetFHMember(App&, const std::string&, std::string&) {}
void GetHSCMember(App&, const std::string&, std::string&) {}
void GetHADXMember(App&, const std::string&, std::string&) {}
void GetAGBMember(App&, const std::string&, std::string&) {}
void GetFISTSMember(App&, const std::string&, std::string&) {}
void GetRUQRPMember(App&, const std::string&, std::string&) {}
void GetFPQRPMember(App&, const std::string&, std::string&) {}
void GetFOCMember(App&, const std::string&, std::string&) {}
void GetNAQCCMember(App&, const std::string&, std::string&) {}
void GetCQCMember(App&, const std::string&, std::string&) {}
void GetSPDXProvince(App&, const std::string&) {}
void GetCountyName(App&, std::array<std::string, 17>&) {}

void DelLastQSO(App&) {}
void ShowUSAMap(App&) {}
int Transmitting(App& app) { return Keyer(app).Transmitting; }
KeyerState& Keyer(App& app) { return app.mod<KeyerState>(); }

void SetCountyState(App&, const std::string&) {}
void RefreshWorkedList(App&) {}

}  // namespace tov::entry::nb
