// The pure parts of the voice keyer: the files that speak a call, and the
// play time of a WAV file from its header.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tov::keyers::voice {

// The WAV files that speak `call`: the first syllable (in list order) that
// the call starts with, then one file a remaining character. Only the
// letters A to Z and the digits 0 to 9 give a file, and a syllable holding a
// folder separator or ".." is never taken, so every name stays a bare file
// of the logging folder. More than 15 names raise a subscript error
// (plat::RuntimeError 9).
std::vector<std::string> SpellCallFiles(std::string_view call, const std::vector<std::string>& syllables);

// The play time in seconds of a WAV file with the canonical 44-byte header:
// the RIFF size over channels, sample rate and bytes per sample. The file
// is only read, never created; nullopt when it cannot be read, its header is
// short, or the divisor is 0.
std::optional<double> playSeconds(const std::filesystem::path& file);

}  // namespace tov::keyers::voice
