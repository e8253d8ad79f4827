// Help: the program's own help and the contest help, each as a classic help
// file or a compiled HTML help file, and the contest topics of the latter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tov {
class App;
}

namespace tov::shell {

inline constexpr int kHelpContext = 15;    // show the topic of a context number
inline constexpr int kHelpKey = 257;       // show the topic of a keyword
inline constexpr int kHelpContents = 3;    // show the contents

// The topic name of the contest help: the contest title less its year and
// blank, or the fixed topic of the contests that share one.
std::string contestTopic(std::string_view contestNumber, std::string_view contestName,
                         std::string_view contestText);

// The context number of `key` in the lines of "Contest-Topics.hhk": columns 1
// to 8 the number, 9 on the name (trimmed, any case); 0 when no line matches.
long topicContext(const std::vector<std::string>& lines, std::string_view key);

class Help {
 public:
  explicit Help(App& a) : app(a) {}
  void programHelp();  // "Tovrik Help"
  void contestHelp();  // "About this Contest"
  void switchKind();   // WinHelp <-> HTML
  // The program help at a topic: its context number in the HTML help, its
  // keyword in the classic one. Failures are ignored.
  void topicHelp(long context, const std::string& key);
  App& app;
};

}  // namespace tov::shell
