/*
 * Plays a sound through the player it owns at a volume kept within 0 to 100, first handing its
 * name and volume to the process-wide observer when one is set, even when no device then plays it.
 */
#include "rb/Sound.h"

#include "sound/SoundPlayer.h"

#include <algorithm>

namespace rb {
namespace {

std::function<void(const std::string&, std::int32_t)>& Observer()
{
    static std::function<void(const std::string&, std::int32_t)> observer;
    return observer;
}

} // namespace

Sound::Sound(std::string name, std::unique_ptr<SoundPlayer> player) : name_(std::move(name)), player_(std::move(player))
{
}

Sound::~Sound() = default;

void Sound::Play()
{
    if (Observer())
        Observer()(name_, volume_);
    if (AudioDeviceFor(name_))
        player_->Play(volume_);
}

void Sound::Volume(std::int32_t volume)
{
    // Out-of-range volumes are pinned, so 150 becomes 100 and -5 becomes 0.
    volume_ = std::clamp(volume, 0, 100);
}

void SetSoundObserver(std::function<void(const std::string& name, std::int32_t volume)> observer)
{
    Observer() = std::move(observer);
}

} // namespace rb
