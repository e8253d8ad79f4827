// The fixed-column QSO line: the columns every layout shares and the line
// builder the save calls. The per-contest layouts plug in here.
#pragma once

#include <string>
#include <string_view>

#include "logger/save/save.h"

namespace tov {
class App;
}

namespace tov::save {

// `text` followed by blanks up to `width`; never fewer than 0 blanks.
std::string field(std::string_view text, long width);
// Blanks for a count that may come out negative (then none).
std::string blanks(long n);

// Columns 1-24 of every QSO line: band of width 6, mode of width 4, the date,
// 2 blanks and the time (a time of "0000" or "2400" given as "0001").
std::string lineStart(std::string_view band, std::string_view mode, std::string_view date,
                      std::string_view time);

// The tail of contests 201 219 230 245 253 257 259: the rest of the line
// after the call, built before the log file is opened. Empty until those
// tail builders exist.
void BuildLineTail(App& app, SaveWork& w);

// The whole QSO line of the current contest, from the entry boxes of the main
// window and the save's work values; `start` is columns 1-24. The general
// layout up to the points column; the per-contest layouts and the columns
// after the points are added to this function.
std::string BuildQSOLine(App& app, SaveWork& w, const std::string& start);

}  // namespace tov::save
