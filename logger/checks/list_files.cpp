#include "logger/checks/list_files.h"

#include <sys/stat.h>

#include <chrono>
#include <limits>

#include "logger/core/app.h"
#include "platform/files.h"

namespace tov::checks {

namespace {
std::int64_t nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

void ListFiles::refresh() {
  for (auto& [name, e] : entries_) e.lastCheckNs = std::numeric_limits<std::int64_t>::min() / 2;
}

std::shared_ptr<const std::vector<std::string>> ListFiles::lines(const std::string& name) {
  if (folder_ != app.st.DataFolder) {  // another logging folder: every list anew
    entries_.clear();
    folder_ = app.st.DataFolder;
  }
  Entry& e = entries_[name];
  const std::int64_t now = nowNs();
  if (e.known && now - e.lastCheckNs < static_cast<std::int64_t>(CheckIntervalMs) * 1000000) return e.data;
  e.lastCheckNs = now;
  struct stat st {};
  bool ok = !e.path.empty() && ::stat(e.path.c_str(), &st) == 0;
  if (!ok) {  // missing, or renamed in another case: resolve the name again, create it empty
    e.path = app.dataFile(name);
    files::touch(e.path);
    ok = ::stat(e.path.c_str(), &st) == 0;
  }
  const std::int64_t mtime = ok ? static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec : 0;
  const std::int64_t size = ok ? static_cast<std::int64_t>(st.st_size) : -1;
  if (!e.known || mtime != e.mtimeNs || size != e.size) {
    std::vector<std::string> l;
    e.known = true;
    e.mtimeNs = mtime;
    e.size = size;
    if (files::tryReadLines(e.path, l) == files::ReadResult::Failed) {
      // Read again once it changes; until then it lists nothing, so the QSO
      // is saved without its multiplier mark rather than not at all.
      l.clear();
      if (!e.failSaid)
        app.msgBox(" The list " + e.path.string() + " cannot be read.\n QSOs are saved without its multipliers.", 48);
      e.failSaid = true;
      e.data = std::make_shared<const std::vector<std::string>>();
      return e.data;
    }
    e.failSaid = false;
    e.data = std::make_shared<const std::vector<std::string>>(std::move(l));
  }
  if (e.data->empty() && !e.emptySaid) {
    e.emptySaid = true;
    app.msgBox(" The list " + e.path.string() + " is empty.\n No multiplier of this contest is found in it.", 48);
  }
  return e.data;
}

}  // namespace tov::checks
