#include "logger/entry/neighbours.h"

namespace tov::entry::nb {

void GetDXPrefix(App&) {}
void GetCN4Section(App&) {}
void GetCQZone(App&) {}
void GetR150S(App&, const std::string&, std::string&) {}
void GetWPXPrefix(App&, const std::string&, std::string&) {}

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
int Transmitting(App&) { return 0; }

}  // namespace tov::entry::nb
