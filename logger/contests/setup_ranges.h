// Where the contest set-ups register themselves. Each function fills the
// registry with the lists (and, for the new-contest side, the dispatch keys)
// of its contests; `registerAllSetups` calls them all in a fixed order. A new
// range file adds its function here and one call in setup_index.cpp.
#pragma once

namespace tov::contests {

class Registry;

void registerAllSetups(Registry& r);

// The shared set-up procedures and the own-number askers, by name.
void registerSharedProcedures(Registry& r);
void registerMemberProcedures(Registry& r);
// The band and mode procedures (SetModeList, SetDefaultMode, SetDefaultRST).
void registerBandProcedures(Registry& r);

// The driver's dispatch keys of the contests 01-48 (range 1).
void registerDriverKeys(Registry& r);

// The layouts of a newly chosen contest, by number range; the ranges from 49
// on also register their keys for the chained set-ups (ranges 2 to 10).
void registerNew01to48(Registry& r);
void registerNew49to153(Registry& r);
void registerNew154to271(Registry& r);

// The layouts of a reopened log.
void registerReopen01to42(Registry& r);
void registerReopen43to153(Registry& r);
void registerReopen154to271(Registry& r);

}  // namespace tov::contests
