/*
 * Decides from a file's bytes how it is played. A RIFF WAVE file whose chunks hold a 16-bit PCM
 * format chunk before its data gets an effect player with the samples' place and layout. A file
 * that is not RIFF and starts with an MPEG layer III frame, after any ID3v2 tag, gets a music
 * player. Any other file, or one that cannot be sized or opened, gives a nil sound and a warning.
 */
#include "sound/SoundPlayer.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace rb {
namespace {

// The chunks before a WAV file's data are looked for in its first bytes only.
constexpr std::size_t kWavHeadBytes = 64 * 1024;

std::string ReadAt(std::ifstream& file, std::uintmax_t offset, std::size_t count)
{
    std::string bytes(count, '\0');
    // Clears the end-of-file and failure flags left by an earlier short read, without which this
    // seek and read would do nothing.
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    // A read past the end yields fewer bytes, so the result is only as long as what was read, and
    // may be empty.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return bytes;
}

std::uint32_t Byte(const std::string& bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

std::uint32_t Little16(const std::string& bytes, std::size_t at)
{
    return Byte(bytes, at) | Byte(bytes, at + 1) << 8;
}

std::uint32_t Little32(const std::string& bytes, std::size_t at)
{
    return Little16(bytes, at) | Little16(bytes, at + 2) << 16;
}

// The channels and rate of a 16-bit PCM format chunk; nothing for another format.
std::optional<PcmLayout> Pcm16Format(const std::string& head, std::size_t at, std::uint32_t size)
{
    if (size < 16)
        return std::nullopt;
    const std::uint32_t channels = Little16(head, at + 2);
    const std::uint32_t rate = Little32(head, at + 4);
    // Accepts only format tag 1, one or two channels, 1000 to 192000 samples a second, two bytes
    // per channel in each block and 16 bits per sample.
    if (Little16(head, at) != 1 || channels < 1 || channels > 2 || rate < 1000 || rate > 192000 ||
        Little16(head, at + 12) != channels * 2 || Little16(head, at + 14) != 16)
        return std::nullopt;
    return PcmLayout{channels, rate};
}

// A RIFF WAVE file with a 16-bit PCM format chunk and then some sample data,
// which ends at the file's end when its chunk claims more.
std::optional<PcmLayout> Pcm16WavLayout(const std::string& head, std::uintmax_t fileSize)
{
    if (head.size() < 12 || head.compare(0, 4, "RIFF") != 0 || head.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    std::optional<PcmLayout> layout;
    // Chunks are walked within the head only. Each has a four-byte id and a little-endian size,
    // and odd sizes are padded by one byte, so a 9-byte chunk at 12 puts the next one at 12 + 8 +
    // 9 + 1 = 30.
    for (std::size_t at = 12; at + 8 <= head.size();) {
        const std::uint32_t size = Little32(head, at + 4);
        const std::size_t body = at + 8;
        if (head.compare(at, 4, "data") == 0) {
            // A data chunk that comes before any format chunk, or is too small or starts too near
            // the file's end for one sample, rejects the file.
            if (!layout || size < 2 || body + 2 > fileSize)
                return std::nullopt;
            layout->offset = body;
            // Data at 44 claiming 1000 bytes in a 500-byte file gives 456 bytes.
            layout->bytes = std::min<std::uintmax_t>(size, fileSize - body);
            return layout;
        }
        if (head.compare(at, 4, "fmt ") == 0) {
            layout = body + 16 <= head.size() ? Pcm16Format(head, body, size) : std::nullopt;
            if (!layout)
                return std::nullopt;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

bool IsLayer3FrameHeader(const std::string& header)
{
    if (header.size() < 4 || Byte(header, 0) != 0xff || (Byte(header, 1) & 0xe0) != 0xe0)
        return false;
    // The first byte and the top three bits of the second are the frame sync. The version, bitrate
    // and sample-rate fields must avoid their reserved or unusable codes, and the layer field must
    // be 1.
    const std::uint32_t version = (Byte(header, 1) >> 3) & 3;
    const std::uint32_t layer = (Byte(header, 1) >> 1) & 3;
    const std::uint32_t bitrate = Byte(header, 2) >> 4;
    const std::uint32_t rate = (Byte(header, 2) >> 2) & 3;
    return version != 1 && layer == 1 && bitrate != 0 && bitrate != 15 && rate != 3;
}

// An MPEG layer III frame at the start, or after an ID3v2 tag.
bool IsMp3(std::ifstream& file)
{
    const std::string head = ReadAt(file, 0, 10);
    std::uintmax_t frame = 0;
    if (head.size() == 10 && head.compare(0, 3, "ID3") == 0) {
        std::uintmax_t size = 0;
        // The tag size is four bytes of seven bits each, and a byte with its top bit set means
        // this is no tag. For example, bytes 0, 0, 2, 1 give 257, so the frame is looked for at
        // 267, or at 277 when bit 0x10 of byte 5 adds a footer.
        for (std::size_t at = 6; at < 10; ++at) {
            if (Byte(head, at) >= 0x80)
                return false;
            size = size << 7 | Byte(head, at);
        }
        frame = 10 + size + ((Byte(head, 5) & 0x10) != 0 ? 10 : 0);
    }
    return IsLayer3FrameHeader(ReadAt(file, frame, 4));
}

} // namespace

Ref<Sound> LoadSound(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) {
        qCWarning(rbSound, "sound '%s': missing or unreadable", name.c_str());
        return {};
    }
    const std::string head = ReadAt(file, 0, kWavHeadBytes);
    if (const std::optional<PcmLayout> layout = Pcm16WavLayout(head, size))
        return New<Sound>(name, MakeEffectPlayer(path, *layout));
    // A RIFF file that failed the WAV check is not tried as MP3.
    if (head.compare(0, 4, "RIFF") != 0 && IsMp3(file))
        return New<Sound>(name, MakeMusicPlayer(path));
    qCWarning(rbSound, "sound '%s': not a 16-bit PCM WAV or an MP3 file", name.c_str());
    return {};
}

} // namespace rb
