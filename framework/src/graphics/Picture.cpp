#include "rb/Picture.h"

#include "graphics/DoubledPicture.h"
#include "graphics/GraphicsSurface.h"
#include "graphics/QtPicture.h"
#include "rb/Graphics.h"

#include <QPainter>

#include <array>
#include <atomic>
#include <future>
#include <utility>

Q_LOGGING_CATEGORY(rbPicture, "rb.picture")

namespace rb {
namespace {

bool ValidSide(std::int32_t side)
{
    return side >= 1 && side <= Picture::kMaxSide;
}

bool EveryPixelOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

// How opaque a picture's mask makes it at each pixel: black 255, white 0.
QImage MaskOpacity(const QImage& mask)
{
    QImage opacity(mask.size(), QImage::Format_Alpha8);
    const int width = mask.width();
    for (int y = 0; y < mask.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        uchar* out = opacity.scanLine(y);
        for (int x = 0; x < width; ++x)
            out[x] = static_cast<uchar>(255 - qGray(line[x]));
    }
    return opacity;
}

// Cached until the mask is drawn into; a mask of one colour's is filled
// without making the mask's pixels.
const QImage& OpacityOf(const Picture& mask)
{
    PictureData& data = PictureAccess::DataAsIs(mask);
    if (!data.opacity.isNull())
        return data.opacity;
    if (data.plain) {
        data.opacity = QImage(data.Size(), QImage::Format_Alpha8);
        data.opacity.fill(255 - qGray(*data.plain));
    } else {
        data.opacity = MaskOpacity(PictureAccess::Data(mask).colour);
    }
    return data.opacity;
}

bool ShowsOpaque(const PictureData& data)
{
    return !data.mask && data.colour.format() == QImage::Format_RGB32;
}

// The last compositions, by the images they were made of: a picture made
// anew from the same colour and mask as one before (as the board makes its
// shadow at every paint) is composed once. Qt's cache keys change whenever an
// image is drawn into.
class Compositions {
public:
    QImage Of(const QImage& colour, const QImage& opacity)
    {
        for (const Entry& entry : entries_)
            if (entry.colour == colour.cacheKey() && entry.opacity == opacity.cacheKey())
                return entry.composed;
        Entry& entry = entries_[next_];
        next_ = (next_ + 1) % entries_.size();
        entry = {colour.cacheKey(), opacity.cacheKey(), Compose(colour, opacity)};
        return entry.composed;
    }

private:
    // Drawn rather than converted: Qt copies the opaque colour row by row.
    static QImage Compose(const QImage& colour, const QImage& opacity)
    {
        QImage composed(colour.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&composed);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, colour);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, opacity);
        return composed;
    }

    struct Entry {
        qint64 colour = 0;
        qint64 opacity = 0;
        QImage composed;
    };
    std::array<Entry, 2> entries_;
    std::size_t next_ = 0;
};

QImage Compose(const PictureData& data)
{
    static Compositions compositions;
    if (!data.mask)
        return data.colour;
    return compositions.Of(data.colour, OpacityOf(*data.mask));
}

int Mix(int source, int target, int alpha, int coverage)
{
    return (source * alpha + target * (coverage - alpha) + coverage / 2) / coverage;
}

// One row of a masked picture drawn into: a source pixel at least as opaque
// as the mask there replaces the colour, a less opaque one is weighed against
// the mask's opacity. Straight gives the source's straight colour and alpha.
template <typename Straight>
void FillRow(QRgb* line, const uchar* covered, int count, Straight straight)
{
    for (int x = 0; x < count; ++x) {
        const auto [s, alpha] = straight(x);
        if (alpha == 0)
            continue;
        const int coverage = covered[x];
        const QRgb d = line[x];
        if (alpha >= coverage)
            line[x] = s | 0xff000000u;
        else
            line[x] = qRgb(Mix(qRed(s), qRed(d), alpha, coverage), Mix(qGreen(s), qGreen(d), alpha, coverage),
                           Mix(qBlue(s), qBlue(d), alpha, coverage));
    }
}

// Colour drawn into a masked picture is weighed against the picture's own
// coverage there, so that a source as opaque as the mask replaces the colour.
// No composition mode of Qt's weighs so; an opaque source is drawn by Qt. The
// source shows through its mask, or through its own alpha.
void FillCoverage(PictureData& target, const PictureData& source, QPoint at)
{
    const QImage& coverage = OpacityOf(*target.mask);
    const QImage* opacity = source.mask ? &OpacityOf(*source.mask) : nullptr;
    const QRect area = QRect(at, source.colour.size()) & target.colour.rect();
    const int from = area.left() - at.x();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(target.colour.scanLine(y)) + area.left();
        const uchar* covered = coverage.constScanLine(y) + area.left();
        const auto* colour = reinterpret_cast<const QRgb*>(source.colour.constScanLine(y - at.y())) + from;
        if (opacity) {
            const uchar* alpha = opacity->constScanLine(y - at.y()) + from;
            FillRow(line, covered, area.width(), [&](int x) { return std::pair<QRgb, int>(colour[x], alpha[x]); });
        } else {
            FillRow(line, covered, area.width(),
                    [&](int x) { return std::pair<QRgb, int>(qUnpremultiply(colour[x]), qAlpha(colour[x])); });
        }
    }
}

class PictureSurface : public GraphicsSurface {
public:
    explicit PictureSurface(Ref<Picture> picture) : picture_(std::move(picture)) {}

    void DrawPicture(const Picture& picture, QPoint at) override
    {
        const PictureData& source = PictureAccess::Data(picture);
        const bool opaque = ShowsOpaque(source);
        if (opaque && at.isNull() && source.colour.size() == PictureAccess::DataAsIs(*picture_).Size()) {
            // An opaque picture over the whole of another replaces it: the
            // two share one image until either is drawn into, and pixels the
            // target had yet to make are never made.
            PictureData& target = PictureAccess::DataAsIs(*picture_);
            target.pending = nullptr;
            target.decoding = {};
            target.plain = source.plain;
            target.colour = source.colour;
            PictureChanged(*picture_);
            if (target.owner != nullptr)
                target.opacity = OpacityOf(picture);
            DrawDoubled(*picture_, picture, at);
            return;
        }
        PictureData& target = PictureAccess::Data(*picture_);
        target.plain.reset();
        if (target.mask && !opaque && &source != &target)
            FillCoverage(target, source, at);
        else
            QPainter(&target.colour).drawImage(at, ToQImage(picture));
        PictureChanged(*picture_);
        DrawDoubled(*picture_, picture, at);
    }

    QRgb Pixel(QPoint at) const override { return PictureAccess::Data(*picture_).colour.pixel(at); }

    QSize Size() const override { return PictureAccess::DataAsIs(*picture_).Size(); }

private:
    Ref<Picture> picture_;
};

class PlainColour : public PendingColour {
public:
    PlainColour(QSize size, QRgb colour) : size_(size), colour_(colour) {}

    QSize Size() const override { return size_; }

    QImage Make() const override
    {
        QImage image(size_, QImage::Format_RGB32);
        image.fill(colour_);
        return image;
    }

private:
    QSize size_;
    QRgb colour_;
};

std::unique_ptr<PictureData> PlainData(QSize size, QRgb colour)
{
    auto data = std::make_unique<PictureData>();
    data->pending = std::make_shared<PlainColour>(size, colour);
    data->plain = colour;
    return data;
}

// A new picture is white, its pixels made at their first use: one that a
// drawing over the whole of it replaces first (as the board's shadow, made
// anew at every paint) never makes them.
std::unique_ptr<PictureData> WhiteData(std::int32_t width, std::int32_t height, std::int32_t depth)
{
    if (depth != 32)
        throw UsageException("a picture's depth must be 32, not " + std::to_string(depth));
    if (!ValidSide(width) || !ValidSide(height))
        throw UsageException("a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                             " pixels is outside 1 to " + std::to_string(Picture::kMaxSide));
    return PlainData(QSize(width, height), qRgb(255, 255, 255));
}

// The mask of the picture's alpha, the picture's colour made opaque. An
// opaque picture's mask is black throughout, its pixels made at their first use.
Ref<Picture> MaskOfAlpha(const Picture& picture)
{
    if (const PictureData& data = PictureAccess::DataAsIs(picture); data.plain)
        return PlainPicture(data.Size(), qRgb(0, 0, 0));
    QImage& colour = PictureAccess::Data(picture).colour;
    if (colour.format() == QImage::Format_RGB32)
        return PlainPicture(colour.size(), qRgb(0, 0, 0));
    QImage opacity = colour.convertToFormat(QImage::Format_Alpha8);
    QImage grey = opacity.copy();
    grey.reinterpretAsFormat(QImage::Format_Grayscale8);
    grey.invertPixels();
    colour.convertTo(QImage::Format_RGB32);
    auto mask = PictureFromImage(grey.convertToFormat(QImage::Format_RGB32));
    PictureAccess::DataAsIs(*mask).opacity = std::move(opacity);
    return mask;
}

// A file's pixels as a picture keeps them; a picture that does not decode
// after all shows clear.
class PngPixels : public PendingColour {
public:
    explicit PngPixels(std::shared_ptr<const PngFile> png) : png_(std::move(png)) {}

    QSize Size() const override { return png_->Size(); }

    QImage Make() const override
    {
        std::string complaint;
        QImage image = png_->Decode(complaint);
        if (!image.isNull())
            return PictureColour(std::move(image));
        qCWarning(rbPicture, "picture '%s': %s; it shows clear", png_->Name().c_str(), complaint.c_str());
        QImage clear(png_->Size(), QImage::Format_ARGB32_Premultiplied);
        clear.fill(Qt::transparent);
        return clear;
    }

private:
    std::shared_ptr<const PngFile> png_;
};

} // namespace

Picture::Picture(std::int32_t width, std::int32_t height, std::int32_t depth) : data_(WhiteData(width, height, depth))
{
}

Picture::Picture(std::unique_ptr<PictureData> data) : data_(std::move(data)) {}

Picture::~Picture()
{
    if (data_->mask)
        PictureAccess::DataAsIs(*data_->mask).owner = nullptr;
}

std::int32_t Picture::Width() const
{
    return data_->Size().width();
}

std::int32_t Picture::Height() const
{
    return data_->Size().height();
}

Ref<Graphics> Picture::Graphics()
{
    return New<rb::Graphics>(std::make_unique<PictureSurface>(Ref<Picture>(this)));
}

Ref<Picture> Picture::Mask(bool create)
{
    if (!data_->mask && create) {
        data_->mask = MaskOfAlpha(*this);
        PictureAccess::DataAsIs(*data_->mask).owner = this;
        DoubleMask(*this);
        PictureChanged(*this);
    }
    return data_->mask;
}

const QImage& ToQImage(const Picture& picture)
{
    PictureData& data = PictureAccess::Data(picture);
    if (data.composed.isNull())
        data.composed = Compose(data);
    return data.composed;
}

std::uint64_t NewPixelsKey()
{
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

void PictureChanged(const Picture& picture)
{
    PictureData& data = PictureAccess::DataAsIs(picture);
    data.composed = QImage();
    data.opacity = QImage();
    data.source = nullptr;
    data.key = NewPixelsKey();
    if (data.owner != nullptr)
        PictureChanged(*data.owner);
}

QImage PictureColour(QImage image)
{
    if (image.format() == QImage::Format_RGB32)
        return image;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (!image.hasAlphaChannel() || EveryPixelOpaque(image))
        image.convertTo(QImage::Format_RGB32);
    return image;
}

Ref<Picture> PictureFromImage(const QImage& image)
{
    auto data = std::make_unique<PictureData>();
    data->colour = PictureColour(image);
    return New<Picture>(std::move(data));
}

Ref<Picture> PictureFromPending(std::shared_ptr<const PendingColour> pending)
{
    auto data = std::make_unique<PictureData>();
    data->pending = std::move(pending);
    return New<Picture>(std::move(data));
}

Ref<Picture> PlainPicture(QSize size, QRgb colour)
{
    return New<Picture>(PlainData(size, colour));
}

Ref<Picture> PictureFromPng(std::shared_ptr<const PngFile> png)
{
    return PictureFromPending(std::make_shared<PngPixels>(std::move(png)));
}

void DecodeAhead(const Picture& picture)
{
    PictureData& data = PictureAccess::DataAsIs(picture);
    // Only what will show: the doubled rendering where the screens want it.
    if (data.doubled && DoubledWanted()) {
        DecodeAhead(*data.doubled);
        return;
    }
    if (data.pending && !data.decoding.valid())
        data.decoding = std::async(std::launch::async, [pending = data.pending] { return pending->Make(); }).share();
}

std::uint64_t PixelsKey(const Picture& picture)
{
    return PictureAccess::DataAsIs(picture).key;
}

void ForgetPixels(const Picture& picture)
{
    PictureData& data = PictureAccess::DataAsIs(picture);
    if (!data.source || data.mask)
        return;
    data.pending = std::move(data.source);
    data.colour = QImage();
    data.composed = QImage();
    data.opacity = QImage();
}

PictureData& PictureAccess::Data(const Picture& picture)
{
    PictureData& data = *picture.data_;
    if (data.pending) {
        data.colour = data.decoding.valid() ? data.decoding.get() : data.pending->Make();
        data.source = std::move(data.pending);
        data.pending = nullptr;
        data.decoding = {};
    }
    return data;
}

} // namespace rb
