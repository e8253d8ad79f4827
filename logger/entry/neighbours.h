// What the entry line calls in subsystems that have no module of their own
// yet: the prefix look-ups, the exchange's member and list look-ups, the
// deletion of the last QSO, the states map and the keyer's sending state.
// Each forwards to its subsystem once that subsystem provides it.
#pragma once

#include <array>
#include <string>

namespace tov {
class App;
namespace plat {
class SerialLine;
}
}  // namespace tov

namespace tov::entry::nb {

// Prefix and DXCC look-ups (they read the call field).
void GetDXPrefix(App& app);
void GetCN4Section(App& app);
void GetCQZone(App& app);
void GetR150S(App& app, const std::string& call, std::string& mult);
void GetWPXPrefix(App& app, const std::string& call, std::string& result);

// Exchange look-ups. `own` is the second argument passed by reference.
void ShowWorkedCalls(App& app, const std::string& text);
void GetCWOpsMember(App& app, const std::string& call);
void GetSKCCMember(App& app, const std::string& call, std::string& own);
void GetSRARSMember(App& app, const std::string& call);
void Get070ClubNr(App& app, const std::string& call);
void GetEPCMember(App& app, const std::string& call, std::string& own);
void GetKDRMember(App& app, const std::string& call, std::string& own);
void GetARCIMember(App& app, const std::string& call, std::string& own);
void GetMDXCMember(App& app, const std::string& call, std::string& own);
void GetMSSTVSMember(App& app, const std::string& call, std::string& own);
void GetFHMember(App& app, const std::string& call, std::string& own);
void GetHSCMember(App& app, const std::string& call, std::string& own);
void GetHADXMember(App& app, const std::string& call, std::string& own);
void GetAGBMember(App& app, const std::string& call, std::string& own);
void GetFISTSMember(App& app, const std::string& call, std::string& own);
void GetRUQRPMember(App& app, const std::string& call, std::string& own);
void GetFPQRPMember(App& app, const std::string& call, std::string& result);
void GetFOCMember(App& app, const std::string& call, std::string& own);
void GetNAQCCMember(App& app, const std::string& call, std::string& own);
void GetCQCMember(App& app, const std::string& call, std::string& own);
void GetSPDXProvince(App& app, const std::string& call);
void GetCountyName(App& app, std::array<std::string, 17>& workFields);

// Log editing: asks and deletes the last QSO.
void DelLastQSO(App& app);
// The US states worked map window, shown not modal.
void ShowUSAMap(App& app);
// -1 while a keyed CW or voice message is being sent or repeated.
int Transmitting(App& app);

// The keyers' sending state that the entry line reads and the entry-line
// reset puts back, held here until the keyers have their own module.
struct KeyerState {
  explicit KeyerState(App&) {}
  int Transmitting = 0;  // -1 while a message is being sent
  int PortByte = 0;      // the byte last written to the keying port
  int VoicePttOn = 0;    // 1: the voice keyer keys PTT while a WAV file plays
  // The serial line of the CW set-up window that keys the USB port 5.
  plat::SerialLine* Comm1 = nullptr;
};
KeyerState& Keyer(App& app);

// Multiplier lists: the state whose counties the county list shows ("US" =
// all), and the worked-counties panel of contest 19.
void SetCountyState(App& app, const std::string& state);
void RefreshWorkedList(App& app);

}  // namespace tov::entry::nb
