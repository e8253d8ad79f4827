/*
 * Builds a printout in memory as pages of text lines and hands it to the printer in one go when
 * the document ends. Items collect on an open line, which moves to the current page when it is
 * closed or when a Tab points back. Font settings skip this buffer and reach the printer at once,
 * so a change made halfway through a document arrives before any of its lines.
 */
#include "logger/printing/print_model.h"

#include <charconv>
#include <cmath>

#include "platform/services.h"
#include "platform/text.h"

namespace tov::printing {

namespace {

// "0.85" -> ".85", "-0.85" -> "-.85".
std::string dropLeadingZero(std::string s) {
  if (s.rfind("0.", 0) == 0) return s.substr(1);
  if (s.rfind("-0.", 0) == 0) return "-" + s.substr(2);
  return s;
}

// The sign place in front, one blank after.
std::string framed(double v, std::string digits) { return (v >= 0 ? " " : "") + digits + " "; }

}  // namespace

std::string Item::number(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
    // Negative zero is replaced by plain zero, so no "-0" can appear. 5 gives " 5 " and -5 gives
    // "-5 ".
    return framed(v, text::formatFixed(v == 0 ? 0.0 : v, 0));
  }
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return framed(v, dropLeadingZero(std::string(buf, r.ptr)));
}

std::string Item::number(float v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e7f) return number(static_cast<double>(v));
  // Seven digits hide the noise of widening to double: 0.1f prints as " .1 " and not as
  // .10000000149.
  return framed(v, dropLeadingZero(text::formatGeneral(static_cast<double>(v), 7)));
}

Item Tab(int n) {
  Item it;
  it.kind = Item::Kind::Tab;
  it.column = n < 1 ? 1 : n;
  return it;
}

void PrintModel::add(const Item& it) {
  if (it.kind == Item::Kind::Tab) {
    // With the position at 68, Tab(64) closes the line and puts 63 blanks on the next. At exactly
    // 64 it adds nothing.
    if (column() > it.column) finishLine();
    open_.append(static_cast<size_t>(it.column - column()), ' ');
  } else {
    open_ += it.text;
  }
  lineOpen_ = true;
}

void PrintModel::finishLine() {
  // Tested before a line is added, so a page that is exactly full opens no new one until another
  // line comes.
  if (static_cast<int>(pages_.back().size()) >= printer_.linesPerPage()) pages_.emplace_back();
  // Blanks at the end of a line print nothing.
  while (!open_.empty() && open_.back() == ' ') open_.pop_back();
  pages_.back().push_back(open_);
  open_.clear();
  lineOpen_ = false;
  printed_ = true;
}

void PrintModel::print(std::initializer_list<Item> items, End end) {
  for (const Item& it : items) add(it);
  if (end == Close) finishLine();
}

void PrintModel::print(const std::vector<Item>& items, End end) {
  for (const Item& it : items) add(it);
  if (end == Close) finishLine();
}

void PrintModel::newPage() {
  if (lineOpen_) finishLine();
  pages_.emplace_back();
}

void PrintModel::endDoc() {
  if (lineOpen_) finishLine();
  // Pages left empty at the end (a new page with nothing after it) give no sheet.
  while (pages_.size() > 1 && pages_.back().empty()) pages_.pop_back();
  if (printed_) {
    for (size_t i = 0; i < pages_.size(); ++i) {
      if (i > 0) printer_.newPage();
      for (const std::string& l : pages_[i]) printer_.print(l);
    }
    printer_.endDoc();
  }
  pages_ = {{}};
  printed_ = false;
}

void PrintModel::killDoc() {
  pages_ = {{}};
  open_.clear();
  lineOpen_ = false;
  printed_ = false;
  printer_.killDoc();
}

void PrintModel::setFontName(const std::string& name) {
  font_ = name;
  printer_.setFontName(name);
}

void PrintModel::setFontSize(double size) {
  size_ = size;
  printer_.setFontSize(size);
}

}  // namespace tov::printing
