#include "rb/Canvas.h"

#include "core/ScreenScale.h"
#include "graphics/CanvasBacking.h"
#include "graphics/CanvasWidget.h"
#include "graphics/DoubledPicture.h"
#include "graphics/GraphicsSurface.h"
#include "graphics/QtPicture.h"
#include "rb/Graphics.h"
#include "window/ControlWidget.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace rb {
namespace {

// The design units whose image pixels a drawing there may change: those of
// its rectangle, and their neighbours where the image is scaled.
QRect Touched(const CanvasBacking& backing, const QRect& drawn)
{
    return backing.ToImage().isIdentity() ? drawn : drawn.adjusted(-1, -1, 1, 1);
}

// Every pixel of the image that the design units touch: drawing, clearing
// and putting the backdrop back all cover these, so that a pixel shared by
// two units is never left out between them.
QRect Covering(const CanvasBacking& backing, const QRect& design)
{
    return backing.ToImage().mapRect(QRectF(design)).toAlignedRect();
}

QRegion Covering(const CanvasBacking& backing, const QRegion& design)
{
    QRegion pixels;
    for (const QRect& rect : design)
        pixels += Covering(backing, rect);
    return pixels;
}

bool LiesOpaqueUnder(const QImage& shown, const Picture& backdrop, QSize designSize)
{
    return shown.format() == QImage::Format_RGB32 && backdrop.Width() >= designSize.width() &&
           backdrop.Height() >= designSize.height();
}

// A clear image whose memory the system gives zeroed: none of it is touched
// until something is drawn, and a backdrop laid over the whole replaces it
// untouched.
QImage ClearImage(QSize size)
{
    if (size.isEmpty())
        return {};
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    void* bits = std::calloc(static_cast<std::size_t>(size.height()), static_cast<std::size_t>(bytesPerLine));
    if (bits == nullptr)
        throw std::bad_alloc();
    return QImage(
        static_cast<uchar*>(bits), size.width(), size.height(), bytesPerLine, QImage::Format_ARGB32_Premultiplied,
        [](void* memory) { std::free(memory); }, bits);
}

// The opaque backdrop laid under the whole image from now on, by its pixels
// key (0 for none), nothing drawn over it yet.
void Lay(CanvasBacking& backing, std::uint64_t key)
{
    backing.laid = key;
    backing.overLaid = QRegion();
    backing.under.Reset(key != 0 ? backing.image.size() : QSize());
}

// The opaque backdrop becomes the image, which holds the only copy of its
// pixels from then on (with the tiles where something is drawn over it): the
// picture lets its own go where it can make them again.
void LayWhole(CanvasBacking& backing, const Picture& backdrop, const Picture& shown)
{
    const QSize size = backing.image.size();
    backing.image = QImage(); // gone before the opaque one is made, not held beside it
    const QImage& pixels = ToQImage(shown);
    if (QSize(backdrop.Width(), backdrop.Height()) == backing.designSize && pixels.size() == size) {
        backing.image = pixels;
    } else {
        backing.image = QImage(size, QImage::Format_RGB32);
        QPainter painter(&backing.image);
        DrawInDesignUnits(painter, backing);
        DrawShown(painter, QPointF(0, 0), backdrop);
    }
    ForgetPixels(shown);
    Lay(backing, PixelsKey(shown));
}

class CanvasSurface : public GraphicsSurface {
public:
    CanvasSurface(Ref<Canvas> canvas, QRegion clip, bool showAtOnce)
        : canvas_(std::move(canvas)), clip_(std::move(clip)), showAtOnce_(showAtOnce)
    {
    }

    void DrawPicture(const Picture& picture, QPoint at) override
    {
        CanvasBacking& backing = canvas_->Backing();
        if (backing.image.isNull())
            return;
        const QRect drawn =
            QRect(at, QSize(picture.Width(), picture.Height())) & QRect(QPoint(0, 0), backing.designSize);
        if (backing.laid != 0) {
            const QRegion over = QRegion(Touched(backing, drawn)) & clip_;
            backing.under.Save(backing.image, Covering(backing, over.boundingRect()));
            backing.overLaid += over;
        }
        {
            QPainter painter(&backing.image);
            painter.setClipRegion(Covering(backing, clip_)); // in the image's pixels: set before the scale
            DrawInDesignUnits(painter, backing);
            DrawShown(painter, at, picture);
        }
        if (!showAtOnce_)
            return;
        backing.drawnAtOnce += drawn;
        if (backing.widget)
            backing.widget->update(ScreenScale::Of(*canvas_).Covering(drawn));
    }

    // What was drawn at the unit's middle, as it shows over the window's
    // white: a premultiplied pixel lets the white through where it is not
    // opaque.
    QRgb Pixel(QPoint at) const override
    {
        const CanvasBacking& backing = canvas_->Backing();
        const QPointF middle = backing.ToImage().map(QPointF(at) + QPointF(0.5, 0.5));
        const QPoint pixel(std::clamp(static_cast<int>(std::floor(middle.x())), 0, backing.image.width() - 1),
                           std::clamp(static_cast<int>(std::floor(middle.y())), 0, backing.image.height() - 1));
        const QRgb shown = backing.image.pixel(pixel);
        const int white = 255 - qAlpha(shown);
        return qRgb(qRed(shown) + white, qGreen(shown) + white, qBlue(shown) + white);
    }

    QSize Size() const override { return canvas_->Backing().designSize; }

private:
    Ref<Canvas> canvas_;
    QRegion clip_;
    bool showAtOnce_;
};

} // namespace

QTransform CanvasBacking::ToImage() const
{
    if (designSize.isEmpty())
        return {};
    return QTransform::fromScale(double(image.width()) / designSize.width(),
                                 double(image.height()) / designSize.height());
}

void FitBacking(CanvasBacking& backing, QSize designSize)
{
    QSize deviceSize = designSize;
    if (backing.widget) {
        const double ratio = backing.widget->devicePixelRatio();
        deviceSize = QSize(static_cast<int>(std::lround(backing.widget->width() * ratio)),
                           static_cast<int>(std::lround(backing.widget->height() * ratio)));
    }
    if (backing.designSize == designSize && backing.image.size() == deviceSize)
        return;
    backing.designSize = designSize;
    backing.image = QImage(); // gone before the new one is made
    backing.image = ClearImage(deviceSize);
    backing.drawnAtOnce = QRegion();
    Lay(backing, 0);
}

void LayBackdrop(CanvasBacking& backing, const Picture* backdrop, const QRegion& region)
{
    const Picture* shownPicture = backdrop ? &ShownPicture(*backdrop, backing.ToImage().m11()) : nullptr;
    if (shownPicture && backing.laid == PixelsKey(*shownPicture)) {
        for (const QRect& rect : region& backing.overLaid)
            backing.under.Restore(backing.image, Covering(backing, rect));
        backing.overLaid -= region;
        return;
    }
    const QImage* shown = shownPicture ? &ToQImage(*shownPicture) : nullptr;
    const bool opaque = shown && LiesOpaqueUnder(*shown, *backdrop, backing.designSize);
    if (opaque && region.contains(QRect(QPoint(0, 0), backing.designSize))) {
        LayWhole(backing, *backdrop, *shownPicture);
        return;
    }
    Lay(backing, 0);
    if (!opaque && backing.image.format() == QImage::Format_RGB32)
        backing.image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Rectangle by rectangle: Qt blits within a rectangular clip, where a
    // clip of many rectangles takes its slower path, split over threads.
    QPainter painter(&backing.image);
    for (const QRect& rect : region) {
        const QRect pixels = Covering(backing, rect);
        painter.resetTransform();
        painter.setClipRect(pixels);
        if (!opaque) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(pixels, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        if (shown) {
            DrawInDesignUnits(painter, backing);
            DrawShown(painter, QPointF(0, 0), *backdrop);
        }
    }
}

void DrawInDesignUnits(QPainter& painter, const CanvasBacking& backing)
{
    painter.setTransform(backing.ToImage());
}

Ref<Graphics> CanvasGraphics(Canvas& canvas, const QRegion& clip, bool showAtOnce)
{
    return New<Graphics>(std::make_unique<CanvasSurface>(Ref<Canvas>(&canvas), clip, showAtOnce));
}

Canvas::Canvas() : backing_(std::make_unique<CanvasBacking>()) {}

Canvas::~Canvas()
{
    if (auto* widget = WidgetAs<CanvasWidget>(*this))
        widget->Forget();
}

void Canvas::Backdrop(Ref<Picture> picture)
{
    // Shown at the next paint: its pixels are decoded meanwhile.
    if (picture)
        DecodeAhead(*picture);
    backdrop_ = std::move(picture);
    Refresh(true);
}

Ref<Graphics> Canvas::Graphics()
{
    FitBacking(*backing_, QSize(Width(), Height()));
    return CanvasGraphics(*this, QRegion(QRect(QPoint(0, 0), backing_->designSize)), true);
}

std::string_view Canvas::EventSignature(std::string_view event) const
{
    return event == "Paint" ? "( Graphics )" : RectControl::EventSignature(event);
}

void Canvas::MakeWidget()
{
    auto* widget = new CanvasWidget(*this, ControlWidget::ParentFor(*this));
    backing_->widget = widget;
    ControlWidget::Attach(*this, widget);
}

} // namespace rb
