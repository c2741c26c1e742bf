// LED seven-segment digit strips: lit segments with a hot core and glow, unlit ones in a dark shade.
#include "generators.h"
#include "output.h"
#include "paint.h"

#include <array>
#include <utility>

using namespace art;

namespace {

// Segments a..g: top, upper right, lower right, bottom, lower left, upper left, middle.
constexpr std::array<unsigned, 10> segmentsOfDigit = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// One segment as a hexagon in the 16 x 21 cell, slanted a little like a real LED display.
QPolygonF segmentShape(int segment) {
    constexpr double l = 2.6, r = 12.9, top = 2.6, mid = 10.5, bottom = 18.4, h = 1.3, gap = 0.55;
    auto horizontal = [&](double y) {
        return QPolygonF({{l + gap, y}, {l + gap + h, y - h}, {r - gap - h, y - h}, {r - gap, y},
                          {r - gap - h, y + h}, {l + gap + h, y + h}});
    };
    auto vertical = [&](double x, double y1, double y2) {
        return QPolygonF({{x, y1 + gap}, {x + h, y1 + gap + h}, {x + h, y2 - gap - h}, {x, y2 - gap},
                          {x - h, y2 - gap - h}, {x - h, y1 + gap + h}});
    };
    QPolygonF shape;
    switch (segment) {
        case 0: shape = horizontal(top); break;
        case 1: shape = vertical(r, top, mid); break;
        case 2: shape = vertical(r, mid, bottom); break;
        case 3: shape = horizontal(bottom); break;
        case 4: shape = vertical(l, mid, bottom); break;
        case 5: shape = vertical(l, top, mid); break;
        default: shape = horizontal(mid); break;
    }
    // Lean the glyph forward around the cell's middle row.
    QTransform slant;
    slant.translate(0, mid);
    slant.shear(-0.08, 0);
    slant.translate(0, -mid);
    return slant.map(shape);
}

struct LedColours {
    QColor lit, core, glow, unlit;
};

LedColours ledColours(const QColor& base, double unlitLevel) {
    QColor core = lighter(base, 0.45);
    core.setAlpha(190);
    return {base, core, base, darker(base, 1.0 - unlitLevel)};
}

void paintGlyph(QPainter& p, unsigned lit, const LedColours& c, bool drawUnlit) {
    p.setPen(Qt::NoPen);
    for (int s = 0; s < 7; ++s) {
        if ((lit >> s) & 1u) continue;
        if (!drawUnlit) continue;
        p.setBrush(c.unlit);
        p.drawPolygon(segmentShape(s));
    }
    for (int s = 0; s < 7; ++s) {
        if (!((lit >> s) & 1u)) continue;
        const QPolygonF shape = segmentShape(s);
        for (const auto& [width, alpha] : {std::pair{2.6, 35}, std::pair{1.3, 70}}) {
            QColor glow = c.glow;
            glow.setAlpha(alpha);
            p.setPen(QPen(glow, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(shape);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(c.lit);
        p.drawPolygon(shape);
        // The hot core along the segment's middle.
        const QRectF box = shape.boundingRect();
        const bool horizontal = box.width() > box.height();
        QTransform shrink;
        shrink.translate(box.center().x(), box.center().y());
        shrink.scale(horizontal ? 0.8 : 0.4, horizontal ? 0.4 : 0.8);
        shrink.translate(-box.center().x(), -box.center().y());
        p.setBrush(c.core);
        p.drawPolygon(shrink.map(shape));
    }
}

// A whole strip drawn in cell units (16 x 21) and scaled: digits 0..9, the blank cell, the point.
QImage drawStrip(const QColor& base, double scale, double unlitLevel, bool unlitCell, const QPointF& point) {
    const int cell = int(16 * scale);
    const int width = int(16 * scale) * 11 + (scale > 1 ? 10 : 5);
    QImage image = canvas(width, int(21 * scale), Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const LedColours colours = ledColours(base, unlitLevel);
    for (int d = 0; d <= 10; ++d) {
        if (d == 10 && !unlitCell) continue;
        p.save();
        // Every cell keeps its first and last column black.
        p.setClipRect(QRect(cell * d + int(scale), 0, cell - 2 * int(scale), image.height()));
        p.translate(cell * d, 0);
        p.scale(scale, scale);
        paintGlyph(p, d < 10 ? segmentsOfDigit[std::size_t(d)] : 0u, colours, true);
        p.restore();
    }
    // The point lives in the strip's last columns and must not light the cell before it.
    const int pointLeft = cell * 11;
    p.setClipRect(QRect(pointLeft, 0, width - pointLeft, image.height()));
    const double radius = 1.45 * scale;
    QColor halo = base;
    halo.setAlpha(80);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(point, radius + 0.8 * scale, radius + 0.8 * scale);
    p.setBrush(colours.lit);
    p.drawEllipse(point, radius, radius);
    p.setBrush(colours.core);
    p.drawEllipse(point, radius * 0.5, radius * 0.5);
    return image;
}

}  // namespace

void writeDigitStrips(Output& out) {
    const QColor colours[7] = {QColor(50, 110, 255), QColor(0, 240, 255),  QColor(30, 255, 40),
                               QColor(200, 70, 255), QColor(255, 36, 24),  QColor(245, 245, 255),
                               QColor(255, 228, 0)};
    for (int i = 0; i < 7; ++i)
        out.picture(QString("DIGITS%1.BMP").arg(i), drawStrip(colours[i], 1.0, 0.2, true, QPointF(178.0, 18.3)));
    out.picture("DIGITAL.BMP", drawStrip(QColor(255, 30, 20), 2.0, 0.09, false, QPointF(356.0, 37.0)));
}
