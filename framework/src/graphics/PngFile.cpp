/*
 * Reads a PNG file into memory only after cheap checks pass: its first bytes, the size in its
 * header chunk and the file's length come first, and only then is every chunk checked whole with
 * its checksum. Read stops at the first failed check, returns null and says why in the complaint.
 * A file that passes becomes a PngFile holding its name, bytes and header size. Decode later runs
 * a copy of those bytes through Qt's PNG reader.
 */
#include "graphics/PngFile.h"

#include "rb/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <zlib.h>

#include <algorithm>

namespace rb {
namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kSignatureSize = 8;
// Length, type and checksum around each chunk's data.
constexpr qsizetype kChunkFrame = 12;
// More than the largest picture's pixels, 16 bits a channel, stored uncompressed.
constexpr qint64 kMaxFileBytes = qint64(Picture::kMaxSide) * Picture::kMaxSide * 8 + (1 << 20);

// Four bytes from the offset, most significant first; callers make sure the bytes are there.
std::uint32_t BigEndian32(const QByteArray& bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

bool ValidSide(int side)
{
    return side >= 1 && side <= Picture::kMaxSide;
}

// The size in the header chunk, which comes first; an empty size where there
// is none.
QSize HeaderSize(const QByteArray& bytes)
{
    if (bytes.size() < kSignatureSize + kChunkFrame + 8 || bytes.mid(kSignatureSize + 4, 4) != "IHDR")
        return {};
    const auto side = [&](qsizetype at) {
        // Capping at 1 << 30 keeps a huge stored side positive as an int, so ValidSide refuses it
        // rather than seeing a negative number.
        return static_cast<int>(std::min<std::uint32_t>(BigEndian32(bytes, at), 1u << 30));
    };
    return {side(kSignatureSize + 8), side(kSignatureSize + 12)};
}

// Every chunk whole and with its checksum, some image data among them, and
// the end.
bool WholeChunks(const QByteArray& bytes)
{
    bool data = false;
    for (qsizetype at = kSignatureSize; at + kChunkFrame <= bytes.size();) {
        const std::uint32_t length = BigEndian32(bytes, at);
        // The loop guard keeps size - at - 12 from going negative, so a length larger than what is
        // left is refused before any read past the end.
        if (length > static_cast<std::uint32_t>(bytes.size() - at - kChunkFrame))
            return false;
        const char* type = bytes.constData() + at + 4;
        // The checksum covers the type and the data, length + 4 bytes, and is stored just after
        // the data.
        if (crc32(0, reinterpret_cast<const Bytef*>(type), length + 4) != BigEndian32(bytes, at + 8 + length))
            return false;
        const QByteArray name(type, 4);
        // An end chunk with no image data before it fails.
        if (name == "IEND")
            return data;
        data = data || name == "IDAT";
        at += kChunkFrame + length;
    }
    return false;
}

} // namespace

std::shared_ptr<const PngFile> PngFile::Read(const std::filesystem::path& path, std::string& complaint)
{
    QFile file(QString::fromStdString(path.string()));
    // The signature and the header first, so that no other file is read whole.
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(kSignatureSize + kChunkFrame + 13) : QByteArray();
    if (!bytes.startsWith(QByteArray(kSignature, kSignatureSize))) {
        complaint = "missing or not a PNG file";
        return nullptr;
    }
    const QSize size = HeaderSize(bytes);
    if (!ValidSide(size.width()) || !ValidSide(size.height())) {
        complaint = !size.isValid()
                        ? "cannot be read: no header"
                        : "a size of " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                              " is refused; at most " + std::to_string(Picture::kMaxSide) + " pixels either way";
        return nullptr;
    }
    if (file.size() > kMaxFileBytes) {
        complaint = "a file of " + std::to_string(file.size()) + " bytes is refused";
        return nullptr;
    }
    // Only the rest of the file, after the bytes already read.
    bytes += file.read(file.size() - bytes.size());
    if (!WholeChunks(bytes)) {
        complaint = "cannot be read: the file is damaged or cut short";
        return nullptr;
    }
    return std::make_shared<const PngFile>(path.filename().string(), std::move(bytes), size);
}

QImage PngFile::Decode(std::string& complaint) const
{
    // A copy, since QBuffer needs an array it may change and this method is const.
    QByteArray bytes = bytes_;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    QImage image = reader.read();
    if (image.isNull())
        complaint = "cannot be read: " + reader.errorString().toStdString();
    return image;
}

} // namespace rb
