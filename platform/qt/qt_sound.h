// WAV playback on Qt Multimedia. A synchronous play runs a nested event
// loop until the sound has played (or is stopped from a handler).
#pragma once

#include <memory>

#include "platform/services.h"

class QSoundEffect;

namespace tov::plat::qt {

class QtSound : public Sound {
 public:
  QtSound();
  ~QtSound() override;
  bool play(const std::filesystem::path& file, int flags) override;
  void stop() override;
  bool playing() override;

 private:
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace tov::plat::qt
