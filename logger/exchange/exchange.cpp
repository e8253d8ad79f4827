#include "logger/exchange/exchange.h"

namespace tov::exchange {

void Exchange::ShowWorkedCalls(const std::string&) {}
void Exchange::GetCWOpsMember(const std::string&) {}
void Exchange::GetSKCCMember(const std::string&, std::string&) {}
void Exchange::GetSRARSMember(const std::string&) {}
void Exchange::Get070ClubNr(const std::string&) {}
void Exchange::GetEPCMember(const std::string&, std::string&) {}
void Exchange::GetKDRMember(const std::string&, std::string&) {}
void Exchange::GetARCIMember(const std::string&, std::string&) {}
void Exchange::GetMDXCMember(const std::string&, std::string&) {}
void Exchange::GetMSSTVSMember(const std::string&, std::string&) {}
void Exchange::GetFHMember(const std::string&, std::string&) {}
void Exchange::GetHSCMember(const std::string&, std::string&) {}
void Exchange::GetHADXMember(const std::string&, std::string&) {}
void Exchange::GetAGBMember(const std::string&, std::string&) {}
void Exchange::GetFISTSMember(const std::string&, std::string&) {}
void Exchange::GetRUQRPMember(const std::string&, std::string&) {}
void Exchange::GetFPQRPMember(const std::string&, std::string&) {}
void Exchange::GetFOCMember(const std::string&, std::string&) {}
void Exchange::GetNAQCCMember(const std::string&, std::string&) {}
void Exchange::GetCQCMember(const std::string&, std::string&) {}
void Exchange::GetOMISSMember(const std::string&, const std::string&) {}
void Exchange::GetSEANETPrefix(const std::string&) {}
void Exchange::DXSerLocatorNoSave(int&) {}

}  // namespace tov::exchange
