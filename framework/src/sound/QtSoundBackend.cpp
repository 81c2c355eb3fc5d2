// The sound back end module (librbsound.so): Qt Multimedia's players.

#include "sound/SoundBackend.h"

#include <QAudio>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <limits>

Q_LOGGING_CATEGORY(rbSound, "rb.sound")

namespace rb {
namespace {

QUrl UrlOf(const std::filesystem::path& path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

float LinearVolume(std::int32_t volume)
{
    return QAudio::convertVolume(static_cast<float>(volume) / 100.0f, QAudio::LogarithmicVolumeScale,
                                 QAudio::LinearVolumeScale);
}

// The samples of a WAV file, as far as they can be read.
QByteArray ReadSamples(const std::filesystem::path& path, const PcmLayout& layout)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly) || !file.seek(static_cast<qint64>(layout.offset))) {
        qCWarning(rbSound, "sound '%s': cannot be read: %s", path.filename().c_str(),
                  qUtf8Printable(file.errorString()));
        return {};
    }
    QByteArray samples = file.read(static_cast<qint64>(layout.bytes));
    samples.truncate(samples.size() - samples.size() % (2 * layout.channels));
    return samples;
}

// Plays a WAV file's samples through an audio sink of its own. The sink's
// stream stays open until the whole sound has been heard: Qt's sound effect
// closes it as soon as the last samples are handed over, which drops what the
// device still holds (a sound shorter than that is never heard at all).
class EffectPlayer : public SoundPlayer {
public:
    EffectPlayer(const std::filesystem::path& path, const PcmLayout& layout)
        : samples_(ReadSamples(path, layout)), source_(&samples_),
          sink_(QMediaDevices::defaultAudioOutput(), Format(layout))
    {
        source_.open(QIODevice::ReadOnly);
        release_.setSingleShot(true);
        QObject::connect(&release_, &QTimer::timeout, [this] { sink_.stop(); });
    }

    void Play(std::int32_t volume) override
    {
        sink_.stop();
        sink_.setVolume(LinearVolume(volume));
        source_.seek(0);
        sink_.start(&source_);
        // What the sink holds back is played within its buffer's time.
        const qint64 bytesPerSecond = qint64{sink_.format().bytesPerFrame()} * sink_.format().sampleRate();
        const qint64 heardMs = (samples_.size() + sink_.bufferSize()) * 1000 / bytesPerSecond + kReleaseMarginMs;
        release_.start(static_cast<int>(std::min<qint64>(heardMs, std::numeric_limits<int>::max())));
    }

private:
    // Time for the device to catch up with the stream, a busy machine included.
    static constexpr int kReleaseMarginMs = 1000;

    static QAudioFormat Format(const PcmLayout& layout)
    {
        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Int16);
        format.setChannelCount(static_cast<int>(layout.channels));
        format.setSampleRate(static_cast<int>(layout.rate));
        return format;
    }

    QByteArray samples_;
    QBuffer source_;
    QAudioSink sink_;
    QTimer release_;
};

class MusicPlayer : public SoundPlayer {
public:
    explicit MusicPlayer(const std::filesystem::path& path)
    {
        player_.setAudioOutput(&output_);
        QObject::connect(&player_, &QMediaPlayer::errorOccurred,
                         [name = path.filename().string()](QMediaPlayer::Error, const QString& error) {
                             qCWarning(rbSound, "sound '%s': cannot be played: %s", name.c_str(),
                                       qUtf8Printable(error));
                         });
        player_.setSource(UrlOf(path));
    }

    void Play(std::int32_t volume) override
    {
        output_.setVolume(LinearVolume(volume));
        player_.setPosition(0);
        player_.play();
    }

private:
    QAudioOutput output_;
    QMediaPlayer player_;
};

class QtSoundBackend : public SoundBackend {
public:
    std::unique_ptr<SoundPlayer> MakeEffectPlayer(const std::filesystem::path& path, const PcmLayout& layout) override
    {
        return std::make_unique<EffectPlayer>(path, layout);
    }

    std::unique_ptr<SoundPlayer> MakeMusicPlayer(const std::filesystem::path& path) override
    {
        return std::make_unique<MusicPlayer>(path);
    }

    bool HasAudioOutput() override { return !QMediaDevices::audioOutputs().isEmpty(); }
};

} // namespace
} // namespace rb

extern "C" __attribute__((visibility("default"))) rb::SoundBackend* RbSoundBackend()
{
    static rb::QtSoundBackend backend;
    return &backend;
}
