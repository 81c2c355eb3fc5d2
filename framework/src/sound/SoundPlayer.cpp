/*
 * Wraps each sound's real player in one that has the loaded back end make it at the first play, so
 * that opening sounds loads no module, and reports once when no audio output is there.
 */
#include "sound/SoundPlayer.h"

#include "sound/SoundBackend.h"

#include <functional>

Q_LOGGING_CATEGORY(rbSound, "rb.sound")

namespace rb {
namespace {

using MakePlayer = std::function<std::unique_ptr<SoundPlayer>(SoundBackend&)>;

// Plays through the back end's player, made at the first play.
class DeferredPlayer : public SoundPlayer {
public:
    explicit DeferredPlayer(MakePlayer make) : make_(std::move(make)) {}

    void Play(std::int32_t volume) override
    {
        // Relies on a loaded back end: Sound::Play reaches this only after AudioDeviceFor has
        // returned true.
        if (!player_)
            player_ = make_(*LoadedSoundBackend());
        player_->Play(volume);
    }

private:
    MakePlayer make_;
    std::unique_ptr<SoundPlayer> player_;
};

} // namespace

std::unique_ptr<SoundPlayer> MakeEffectPlayer(const std::filesystem::path& path, const PcmLayout& layout)
{
    // The path is captured by value, so the real player can still be made after the caller's path
    // is gone.
    return std::make_unique<DeferredPlayer>(
        [path, layout](SoundBackend& backend) { return backend.MakeEffectPlayer(path, layout); });
}

std::unique_ptr<SoundPlayer> MakeMusicPlayer(const std::filesystem::path& path)
{
    return std::make_unique<DeferredPlayer>([path](SoundBackend& backend) { return backend.MakeMusicPlayer(path); });
}

bool AudioDeviceFor(const std::string& name)
{
    static bool told = false;
    SoundBackend* backend = LoadedSoundBackend();
    if (backend != nullptr && backend->HasAudioOutput())
        return true;
    // When the back end itself failed to load, its own warning stands in for this one, though the
    // flag is still set.
    if (!told && backend != nullptr)
        qCWarning(rbSound, "sound '%s': no audio device; playing silently", name.c_str());
    told = true;
    return false;
}

} // namespace rb
