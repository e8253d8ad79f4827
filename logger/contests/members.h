// The operator's own member numbers: four values kept in small files of the
// logging folder (one line each) and the UKSMG number in the options. The
// readers give the stored value; the askers offer a value, store the answer
// and give it back in the same variable. Cancel in an asker keeps what was
// stored before (and gives back the value it was called with).
#pragma once

#include <string>

#include "logger/contests/setup_engine.h"

namespace tov {
class App;
}

namespace tov::contests {

inline constexpr const char* kARCIFile = "MyARCI_MemNum.dat";
inline constexpr const char* kSKCCFile = "MySKCC_MemNum.dat";
inline constexpr const char* kFlyingPigsFile = "MyFlyingPigs_MemNum.dat";
inline constexpr const char* kAZQPFile = "MyAZQP_MemNum.dat";
// Own numbers sent in the exchange of a club's contest, and their prompts.
inline constexpr const char* kSixClubFile = "MySixClub_MemNum.dat";
inline constexpr const char* kSixClubPrompt = "Enter your Six Club member number";
inline constexpr const char* kSRARSFile = "MySRARS_MemNum.dat";
inline constexpr const char* kSRARSPrompt = "Enter your SRARS or CAOSA member number";
inline constexpr const char* kFOCFile = "MyFOC_MemNum.dat";
inline constexpr const char* kFOCPrompt = "Enter your FOC member number";
// The own MSSTVS number as the set-up's question was answered ("0" for a
// non-member), for a reopened log: the member list may not hold the own call.
inline constexpr const char* kMSSTVSFile = "MyMSSTVS_MemNum.dat";
// The own island of the IOTA and DIE contests as the set-up's question was
// answered ("none" for a station on no island), for a reopened log.
inline constexpr const char* kOwnIotaFile = "MyIOTA_Island.dat";
inline constexpr const char* kOwnDieIslandFile = "MyDIE_Island.dat";

class Members {
 public:
  explicit Members(App& a) : app(a) {}
  App& app;

  void ReadARCINum(std::string& v);
  void ReadSKCCNum(std::string& v);
  void ReadFlyingPigsNum(std::string& v);
  void ReadAZQPYear(std::string& v);

  void AskARCINum(std::string& v);
  void AskSKCCNum(std::string& v);
  void AskFlyingPigsNum(std::string& v);
  void AskAZQPYear(std::string& v);

  // An own club number kept in `file`: read, and asked with `prompt`.
  void ReadOwnNumber(const char* file, std::string& v) { read(file, v); }
  void AskOwnNumber(const char* file, const char* prompt, std::string& v);
  // Keeps `v` as the own number of `file`.
  void KeepOwnNumber(const char* file, const std::string& v);

  // Asks for the UKSMG number, puts it into CN62 and option slot 13 ("0"
  // for a non-member, when CN62 is hidden). The options file is the caller's.
  void AskUKSMGNum();
  // Asks for the own 10-10 number, as a click on the 10-10 label does, when
  // the label carries none yet ("10-10: " alone); an answer given before,
  // "0" for a non-member included, is not asked again.
  void AskTenTenNum();
  // Asks for the own SMIRK number and puts it into the report box, where
  // the line keeps the sent number; a non-member's answer "none", "0" or
  // nothing leaves the box empty.
  void AskSMIRKNum();

 private:
  void read(const char* file, std::string& v);
  void ask(const char* file, const char* prompt, const char* title, bool offerNone, std::string& v);
};

// The own club number kept in `file` into the box `box`: the stored one is
// read, and asked (offering it) on a new log or while none is stored; an
// empty answer or "none" (a non-member) leaves the box empty.
Step ownClubNumber(const char* file, const char* prompt, const char* box, bool isNew);

}  // namespace tov::contests
