/*
 * Wraps a POSIX descriptor that the stream owns and closes. Reads use pread at the stream's own
 * position. Writes gather into one held run starting at heldAt_, and pwrite sends it out when a
 * read, a non-adjacent write, Close or the destructor calls Flush. Doubles are eight big-endian
 * bytes and booleans one byte. Only the first error is kept.
 */
#include "rb/BinaryStream.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace rb {
namespace {

std::uint64_t ToBigEndian(std::uint64_t value)
{
    if constexpr (std::endian::native == std::endian::little)
        return __builtin_bswap64(value);
    return value;
}

} // namespace

BinaryStream::BinaryStream(int fileDescriptor, bool writable) : fd_(fileDescriptor), writable_(writable) {}

BinaryStream::~BinaryStream()
{
    Close();
}

void BinaryStream::Position(std::int64_t position) noexcept
{
    // A negative position becomes 0. The held run is not flushed here; the next read or
    // non-adjacent write does that.
    position_ = position < 0 ? 0 : position;
    eof_ = false;
}

std::int64_t BinaryStream::Length() const
{
    struct stat status {};
    const std::int64_t stored = fd_ >= 0 && fstat(fd_, &status) == 0 ? status.st_size : 0;
    // Counts held bytes not yet written: a 10-byte file with 4 bytes held at 8 has length 12.
    return held_.empty() ? stored : std::max(stored, heldAt_ + static_cast<std::int64_t>(held_.size()));
}

bool BinaryStream::Read(unsigned char* bytes, std::size_t count)
{
    // Flushing first lets a read see bytes written just before it.
    Flush();
    std::size_t done = 0;
    while (fd_ >= 0 && done < count) {
        const ssize_t got = pread(fd_, bytes + done, count - done, position_ + static_cast<std::int64_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail(errno);
        // A zero-byte pread is end of file. The partial count still advances the position, and
        // eof_ then reports the short read.
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    position_ += static_cast<std::int64_t>(done);
    eof_ = done < count;
    return !eof_;
}

void BinaryStream::Write(const unsigned char* bytes, std::size_t count)
{
    if (fd_ < 0 || !writable_) {
        Fail(EBADF);
        return;
    }
    // Holding 4 bytes at 100, a write at 104 extends the run, while a write at 50 flushes them
    // first.
    if (position_ != heldAt_ + static_cast<std::int64_t>(held_.size()))
        Flush();
    if (held_.empty())
        heldAt_ = position_;
    held_.insert(held_.end(), bytes, bytes + count);
    position_ += static_cast<std::int64_t>(count);
}

void BinaryStream::Flush() noexcept
{
    std::size_t done = 0;
    while (done < held_.size()) {
        const ssize_t put =
            pwrite(fd_, held_.data() + done, held_.size() - done, heldAt_ + static_cast<std::int64_t>(done));
        if (put < 0 && errno == EINTR)
            continue;
        // A pwrite that writes nothing is recorded as EIO, so the loop cannot spin forever.
        if (put <= 0) {
            Fail(put < 0 ? errno : EIO);
            break;
        }
        done += static_cast<std::size_t>(put);
    }
    held_.clear();
}

double BinaryStream::ReadDouble()
{
    unsigned char bytes[8];
    // A short read yields 0.0.
    if (!Read(bytes, sizeof bytes))
        return 0.0;
    std::uint64_t raw;
    std::memcpy(&raw, bytes, sizeof raw);
    return std::bit_cast<double>(ToBigEndian(raw));
}

bool BinaryStream::ReadBoolean()
{
    unsigned char byte = 0;
    return Read(&byte, 1) && byte != 0;
}

void BinaryStream::WriteDouble(double value)
{
    const std::uint64_t raw = ToBigEndian(std::bit_cast<std::uint64_t>(value));
    unsigned char bytes[8];
    std::memcpy(bytes, &raw, sizeof bytes);
    Write(bytes, sizeof bytes);
}

void BinaryStream::WriteBoolean(bool value)
{
    const unsigned char byte = value ? 1 : 0;
    Write(&byte, 1);
}

void BinaryStream::Close() noexcept
{
    Flush();
    // fd_ becomes -1 whatever close returns, so a second Close, as in the destructor, does
    // nothing.
    if (fd_ >= 0 && close(fd_) != 0 && errno != EINTR)
        Fail(errno);
    fd_ = -1;
}

void BinaryStream::Fail(int code) noexcept
{
    // Later errors never replace the first one.
    if (lastError_ == 0)
        lastError_ = code;
}

} // namespace rb
