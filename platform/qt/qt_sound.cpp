#include "platform/qt/qt_sound.h"

#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace tov::plat::qt {

namespace {
// How long a file may take to load before it counts as unplayable.
constexpr int kLoadTimeoutMs = 5000;
}  // namespace

QtSound::QtSound() = default;
QtSound::~QtSound() = default;

bool QtSound::play(const std::filesystem::path& file, int flags) {
  if ((flags & snd::NoStop) && playing()) return false;
  // A new play cuts the sound in progress, also when the new file turns out
  // not to be playable; such a file stays silent.
  stop();
  effect_.reset();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  effect_ = std::make_unique<QSoundEffect>();
  QSoundEffect* e = effect_.get();
  e->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  if (e->status() == QSoundEffect::Loading || e->status() == QSoundEffect::Null) {
    QEventLoop wait;
    QObject::connect(e, &QSoundEffect::statusChanged, &wait, [&] {
      if (e->status() != QSoundEffect::Loading) wait.quit();
    });
    QObject::connect(e, &QObject::destroyed, &wait, &QEventLoop::quit);
    QTimer::singleShot(kLoadTimeoutMs, &wait, &QEventLoop::quit);
    wait.exec();
  }
  if (effect_.get() != e || e->status() != QSoundEffect::Ready) return false;
  bool sync = !(flags & snd::Async);
  e->setLoopCount(!sync && (flags & snd::Loop) ? QSoundEffect::Infinite : 1);
  e->play();
  if (sync) {
    QEventLoop wait;
    auto done = [&] {
      if (effect_.get() != e || !e->isPlaying()) wait.quit();
    };
    QObject::connect(e, &QSoundEffect::playingChanged, &wait, done);
    QObject::connect(e, &QObject::destroyed, &wait, &QEventLoop::quit);
    if (e->isPlaying()) wait.exec();
  }
  return true;
}

void QtSound::stop() {
  if (effect_) effect_->stop();
}

bool QtSound::playing() { return effect_ && effect_->isPlaying(); }

}  // namespace tov::plat::qt
