#include "logger/keyers/voice.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "platform/control.h"

namespace tov::keyers::voice {

namespace {

constexpr std::size_t kMostFiles = 15;

bool speakable(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool safeSyllable(std::string_view s) {
  return !s.empty() && s.find('/') == std::string_view::npos && s.find('\\') == std::string_view::npos &&
         s.find("..") == std::string_view::npos;
}

void add(std::vector<std::string>& files, std::string name) {
  if (files.size() == kMostFiles) throw plat::RuntimeError(9, "Subscript out of range");
  files.push_back(std::move(name) + ".wav");
}

std::int32_t le32(const std::array<unsigned char, 44>& h, std::size_t at) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(h[at]) | static_cast<std::uint32_t>(h[at + 1]) << 8 |
                                   static_cast<std::uint32_t>(h[at + 2]) << 16 |
                                   static_cast<std::uint32_t>(h[at + 3]) << 24);
}

std::int16_t le16(const std::array<unsigned char, 44>& h, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(h[at] | h[at + 1] << 8));
}

}  // namespace

std::vector<std::string> SpellCallFiles(std::string_view call, const std::vector<std::string>& syllables) {
  std::vector<std::string> files;
  std::size_t from = 0;
  for (const std::string& s : syllables) {
    if (!safeSyllable(s) || call.substr(0, s.size()) != s) continue;
    add(files, s);
    from = s.size();
    break;
  }
  for (std::size_t i = from; i < call.size(); ++i)
    if (speakable(call[i])) add(files, std::string(1, call[i]));
  return files;
}

std::optional<double> playSeconds(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 44> h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), static_cast<std::streamsize>(h.size()))) return std::nullopt;
  const double riff = le32(h, 4);
  const double channels = le16(h, 22);
  const double rate = le32(h, 24);
  const int bits = le16(h, 34);
  // 8-bit samples take one byte, 16-bit two, 24-bit three, 32-bit four.
  const double bytes = bits >= 8 ? bits / 8.0 : 1.0;
  const double divisor = channels * rate * bytes;
  if (divisor == 0) return std::nullopt;
  const double seconds = riff / divisor;
  if (!std::isfinite(seconds)) return std::nullopt;
  return seconds;
}

}  // namespace tov::keyers::voice
