// QSO layouts of the newer Cabrillo writer built by later work.
#include "logger/writers/cab_newer.h"

namespace tov::writers {

void Writers::PrintSerialGroup3(cab3::Qso&) {}
void Writers::PrintNameExchange3(cab3::Qso&) {}
void Writers::PrintNameNumber3(cab3::Qso&) {}
void Writers::PrintGridDip3(cab3::Qso&) {}
void Writers::PrintRttyGroup3(cab3::Qso&) {}
void Writers::PrintZoneGroup3(cab3::Qso&) {}
void Writers::PrintSectionSerial3(cab3::Qso&) {}
void Writers::PrintSprintName3(cab3::Qso&) {}
void Writers::PrintMemberNumber3(cab3::Qso&) {}
void Writers::PrintLakesName3(cab3::Qso&) {}
void Writers::PrintTenTen3(cab3::Qso&) {}
void Writers::PrintMicrowave3(cab3::Qso&) {}
void Writers::PrintConstantPS3(cab3::Qso&) {}
void Writers::PrintStateGroup3(cab3::Qso&) {}
void Writers::PrintQrpGroup3(cab3::Qso&) {}
void Writers::PrintDigitalGroup3(cab3::Qso&) {}

}  // namespace tov::writers
