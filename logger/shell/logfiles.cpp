#include "logger/shell/logfiles.h"

#include "platform/text.h"

namespace tov::shell {

bool logNameAllowed(std::string_view name) {
  if (name == "." || name == "..") return false;
  for (unsigned char c : name) {
    if (c < 32 || c == 127) return false;
    switch (c) {
      case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
        return false;
      default:
        break;
    }
  }
  return true;
}

std::string badLogNameText(std::string_view name) {
  return "[ " + std::string(name) + " ] cannot be used as a filename." + "\r\n\r\n" +
         "Don't use a drive, a folder or any of  \\ / : * ? \" < > |" + "\r\n" +
         "The log is kept in the logging folder.";
}

std::string logListLine(std::string_view fileName, std::string_view firstLine) {
  return "<" + text::ucase(fileName) + ">  " + std::string(firstLine);
}

std::string logListName(std::string_view line) {
  if (line.empty() || line[0] != '<') return {};
  long close = text::inStr(line, ">", 3);
  if (close == 0) return {};
  return text::mid(line, 2, close - 2);
}

std::string logViewLine(int number, std::string_view line, bool numbered) {
  if (!numbered) return std::string(line);
  std::string n = std::to_string(number);
  if (n.size() < 5) n += std::string(5 - n.size(), ' ');
  return n + std::string(line);
}

std::string newLogPrompt(std::string_view ownCall) {
  const std::string call = ownCall.empty() ? std::string("urCall") : std::string(ownCall);
  return std::string("Enter a new filename, minus .log:") + "\r\n\r\n" + "Don't use [ " + call + ".log ] for the filename !" +
         "\r\n\r\n" + "Long-filenames are OK... but keep them" + "\r\n" + "short so they fit in the display fields.";
}

}  // namespace tov::shell
