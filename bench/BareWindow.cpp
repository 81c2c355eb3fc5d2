// The start-up benchmark's baseline: a bare Qt Widgets program that opens one
// 1000 x 800 window, paints one picture and ends at its first paint; with a
// scale, the window and the picture scaled by it, drawn smoothly.
// Usage: bench_BareWindow <picture.png> [scale]

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class PictureWindow : public QWidget {
public:
    PictureWindow(QImage picture, double scale) : picture_(std::move(picture)), scale_(scale)
    {
        setFixedSize((QSizeF(1000, 800) * scale).toSize());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.scale(scale_, scale_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, scale_ != 1.0);
        painter.drawImage(0, 0, picture_);
        QCoreApplication::exit(0);
    }

private:
    QImage picture_;
    double scale_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const double scale = argc == 3 ? std::atof(argv[2]) : 1.0;
    if ((argc != 2 && argc != 3) || !(scale > 0.0 && scale <= 1.0)) {
        std::fprintf(stderr, "usage: %s <picture.png> [scale, above 0 and at most 1]\n", argv[0]);
        return 2;
    }
    QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read the picture %s\n", argv[0], argv[1]);
        return 2;
    }
    PictureWindow window(std::move(picture), scale);
    window.show();
    return QApplication::exec();
}
