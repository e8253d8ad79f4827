// What the save calls in subsystems that have no module of their own yet:
// the side panel and the worked-all counts of the worked and to-work lists,
// and the next serial of the entry line. Each forwards to its subsystem once
// that subsystem provides it.
#pragma once

namespace tov {
class App;
}

namespace tov::save::nb {

// Hides the log list and the county list and greens the side labels.
void ResetSidePanel(App& app);
// Recounts the states or counties worked (contests 09 and 19).
void CheckWorkedAll(App& app);
// The serial of the next QSO into SerialNum and the NextSerial caption.
void SetNextSerial(App& app);

}  // namespace tov::save::nb
