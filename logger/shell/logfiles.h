// Log files of the logging folder: the names a new log may take, the lines
// of the log-file list and of the log view.
#pragma once

#include <string>
#include <string_view>

namespace tov::shell {

// The typed name of a new log (without ".log") as a file name of the logging
// folder: refused when it holds a folder separator ("/" or "\"), a character
// no file name can hold on the systems logs travel to (: * ? " < > | and
// control characters), or is "." or "..".
bool logNameAllowed(std::string_view name);

inline constexpr const char* kBadLogNameTitle = " Invalid filename...";
std::string badLogNameText(std::string_view name);

// A line of the log-file list: "<", the file name in capitals, ">", two
// blanks and the file's first line.
std::string logListLine(std::string_view fileName, std::string_view firstLine);
// The file name of such a line: the text between the leading "<" and the
// first ">" found from the third character; empty when there is none.
std::string logListName(std::string_view line);

// A line of the log view: below font size 9 the QSO number and blanks up to
// five characters before the line, else the line alone.
std::string logViewLine(int number, std::string_view line, bool numbered);

// The prompt of the new-log name box, which names the own call's file (the
// Cabrillo file's name) as the one not to take.
std::string newLogPrompt(std::string_view ownCall);

}  // namespace tov::shell
