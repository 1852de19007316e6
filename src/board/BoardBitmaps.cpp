/*
 * Draws the stones, marks and wood of a board in code and keeps the results as pixmaps. image()
 * looks in m_images by kind and device pixel size, and on a miss has drawImage() paint the
 * picture. texture() draws one square of wood on first use, stretches it to the size asked for and
 * keeps the latest result. When a stone or the texture cannot be made, a flag is cleared and later
 * requests return a null pixmap at once.
 */
#include "board/BoardBitmaps.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace kel {

namespace {

// The noise is worked out pixel by pixel at this fixed side, so a new board size costs a scaling
// instead of another 262,144 pixels of noise.
constexpr int kWoodSourceSize = 512;
// Once this many images are held, the next miss empties the whole map before adding its own.
constexpr qsizetype kMaxCachedImages = 64;

QImage transparentImage(int side)
{
    // A new QImage has uninitialised pixels, hence the fill. It is null when its memory cannot be
    // allocated, and drawImage() hands that on.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull())
        image.fill(Qt::transparent);
    return image;
}

// A stone lit from the upper left, with a soft shadow to the lower right,
// all inside its square.
void drawStone(QPainter& painter, int side, const QColor& light, const QColor& middle,
               const QColor& dark, const QColor& outline)
{
    // For a side of 100 the radius is 45.5 and the shadow moves by 3 and 3.5, so it ends at 98.5
    // across and 99 down, still inside the square. Larger factors would clip it.
    const QPointF centre(side / 2.0, side / 2.0);
    const double radius = side * 0.455;
    const QPointF shadowOffset(side * 0.03, side * 0.035);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawEllipse(centre + shadowOffset, radius, radius);

    // The farthest rim point lies about 1.53 radii from the highlight, just beyond the gradient's
    // 1.45, so the lower right rim reaches the full dark colour.
    const QPointF highlight = centre + QPointF(-0.35 * radius, -0.4 * radius);
    QRadialGradient gradient(highlight, radius * 1.45, highlight);
    gradient.setColorAt(0.0, light);
    gradient.setColorAt(0.35, middle);
    gradient.setColorAt(1.0, dark);
    painter.setBrush(gradient);
    // An invalid outline colour means none: the NoPen set for the shadow then stays in force.
    if (outline.isValid())
        painter.setPen(QPen(outline, std::max(1.0, side / 36.0)));
    painter.drawEllipse(centre, radius, radius);
}

void drawMarker(QPainter& painter, int side)
{
    const QPointF centre(side / 2.0, side / 2.0);
    const double radius = side * 0.16;
    painter.setPen(QPen(QColor(120, 0, 0), std::max(1.0, side / 30.0)));
    painter.setBrush(QColor(225, 30, 30));
    painter.drawEllipse(centre, radius, radius);
}

void drawMark(QPainter& painter, int side, const QColor& fill)
{
    const double half = side * 0.22;
    const QRectF square(side / 2.0 - half, side / 2.0 - half, 2 * half, 2 * half);
    painter.setPen(QPen(fill.darker(170), std::max(1.0, side / 30.0)));
    painter.setBrush(fill);
    painter.drawRoundedRect(square, side * 0.05, side * 0.05);
}

QImage drawImage(BoardBitmaps::Image which, int side)
{
    QImage image = transparentImage(side);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    using Image = BoardBitmaps::Image;
    switch (which) {
    case Image::BlackStone:
        drawStone(painter, side, QColor(112, 112, 112), QColor(40, 40, 42), QColor(4, 4, 6),
                  QColor());
        break;
    case Image::WhiteStone:
        drawStone(painter, side, QColor(255, 255, 255), QColor(240, 238, 230),
                  QColor(178, 175, 164), QColor(125, 122, 112));
        break;
    case Image::SentStone:
        drawStone(painter, side, QColor(205, 205, 205, 230), QColor(160, 160, 160, 230),
                  QColor(105, 105, 105, 230), QColor());
        break;
    case Image::LastMove: drawMarker(painter, side); break;
    case Image::MarkYellow: drawMark(painter, side, QColor(245, 208, 0)); break;
    case Image::MarkBlue: drawMark(painter, side, QColor(40, 95, 225)); break;
    case Image::MarkRed: drawMark(painter, side, QColor(220, 35, 35)); break;
    }
    return image;
}

// Smooth value noise on a lattice, repeatable from run to run.
double latticeValue(int x, int y)
{
    // Unsigned arithmetic wraps on overflow, so the hash is well defined for large and negative
    // coordinates. Its low 16 bits are scaled to the range 0 to 1; point (0, 0) gives 0.
    quint32 h = static_cast<quint32>(x) * 374761393u + static_cast<quint32>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

double valueNoise(double x, double y)
{
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const double fx = x - ix;
    const double fy = y - iy;
    // Eases the blend between lattice points: 0.25 becomes about 0.156. The slope is zero at both
    // ends, so neighbouring cells meet without a crease.
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top =
        latticeValue(ix, iy) + sx * (latticeValue(ix + 1, iy) - latticeValue(ix, iy));
    const double bottom =
        latticeValue(ix, iy + 1) + sx * (latticeValue(ix + 1, iy + 1) - latticeValue(ix, iy + 1));
    return top + sy * (bottom - top);
}

double fractalNoise(double x, double y)
{
    // The four amplitudes, 0.5 down to 0.0625, add up to 0.9375, which is the upper bound of the
    // result.
    double sum = 0;
    double amplitude = 0.5;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amplitude * valueNoise(x, y);
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    return sum;
}

// Straight-grained light wood: soft growth lines running down the board,
// gently wavering, with fine fibres and slow variations of shade.
QImage drawWood(int side)
{
    QImage wood(side, side, QImage::Format_RGB32);
    if (wood.isNull())
        return wood;
    const QColor light(236, 200, 134);
    const QColor dark(200, 152, 86);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(wood.scanLine(y));
        const double v = static_cast<double>(y) / side;
        for (int x = 0; x < side; ++x) {
            const double u = static_cast<double>(x) / side;
            // About 22 growth lines cross the width, each pushed sideways by at most 1.5 line
            // spacings.
            const double grain = u * 22.0 + 1.6 * fractalNoise(u * 2.5, v * 0.9);
            // The cube narrows the dark lines: a point halfway up the wave, 0.5, falls to 0.125.
            const double ring = std::pow(0.5 + 0.5 * std::sin(2 * M_PI * grain), 3.0);
            // With 260 cells across but 6 down, the noise stretches into thin upright streaks.
            const double fibre = valueNoise(u * 260.0, v * 6.0);
            // The offsets read another region of the lattice, so the shading does not follow the
            // waver of the grain.
            const double patch = fractalNoise(u * 5.0 + 17.0, v * 1.5 + 5.0);
            // The sum runs from about -0.17 to 0.85, so the clamp acts at the light end, where a
            // negative value would overshoot the light colour.
            const double t =
                std::clamp(0.38 * ring + 0.12 * fibre + 0.55 * (patch - 0.3), 0.0, 1.0);
            line[x] = qRgb(static_cast<int>(light.red() + t * (dark.red() - light.red())),
                           static_cast<int>(light.green() + t * (dark.green() - light.green())),
                           static_cast<int>(light.blue() + t * (dark.blue() - light.blue())));
        }
    }
    return wood;
}

} // namespace

BoardBitmaps::BoardBitmaps() = default;

QPixmap BoardBitmaps::image(Image which, int cellSize, qreal devicePixelRatio)
{
    const bool isStone =
        which == Image::BlackStone || which == Image::WhiteStone || which == Image::SentStone;
    if (cellSize <= 0 || (isStone && !m_bStonesAvailable))
        return {};
    // A cell of 25 at ratio 1.5 gives 37.5, rounded to 38; the lower bound keeps at least one
    // pixel at tiny ratios.
    const int devicePixels =
        std::max(1, static_cast<int>(std::lround(cellSize * devicePixelRatio)));
    const Key key{which, devicePixels};
    if (const auto found = m_images.constFind(key); found != m_images.constEnd())
        return found.value();

    QPixmap pixmap = QPixmap::fromImage(drawImage(which, devicePixels));
    if (pixmap.isNull()) {
        // A mark that fails is not remembered and is drawn afresh on the next request.
        if (isStone)
            m_bStonesAvailable = false;
        return {};
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // Resizing a window passes through many cell sizes: keep only recent ones.
    if (m_images.size() >= kMaxCachedImages)
        m_images.clear();
    m_images.insert(key, pixmap);
    return pixmap;
}

QPixmap BoardBitmaps::texture(QSize size, qreal devicePixelRatio)
{
    if (!m_bTextureAvailable || size.isEmpty())
        return {};
    // QPixmap::size() counts device pixels, so the comparison needs the scaled size: 400 by 400 at
    // ratio 1.5 is 600 by 600.
    const QSize devicePixels = (QSizeF(size) * devicePixelRatio).toSize();
    if (!m_wood.isNull() && m_wood.size() == devicePixels)
        return m_wood;
    if (m_woodSource.isNull()) {
        m_woodSource = drawWood(kWoodSourceSize);
        if (m_woodSource.isNull()) {
            m_bTextureAvailable = false;
            return {};
        }
    }
    m_wood = QPixmap::fromImage(
        m_woodSource.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (m_wood.isNull()) {
        m_bTextureAvailable = false;
        return {};
    }
    m_wood.setDevicePixelRatio(devicePixelRatio);
    return m_wood;
}

} // namespace kel
