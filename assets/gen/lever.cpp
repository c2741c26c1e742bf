// The lever at rest. The rod is shaded per pixel as a tube, so every row of its straight part is
// identical: the pull animation copies the top rows lower and they must line up with the rod below.
#include "generators.h"
#include "output.h"
#include "paint.h"

#include <algorithm>
#include <cmath>

using namespace art;

namespace {

constexpr int leverWidth = 102, leverHeight = 226;
constexpr double rodX = 71.5;       // centre line of the straight rod
constexpr double rodHalf = 6.0;     // half its thickness
// The return stroke of the pull leaves rod rows drawn down to row 209, so the bend, the arm and the
// hub all sit below it.
constexpr double rodBottom = 213;   // where the bend starts
constexpr double bendRadius = 4;
constexpr double armY = rodBottom + bendRadius;
constexpr double armEnd = 20;       // where the arm enters the hub
const QPointF ballCentre(71.5, 28);
constexpr double ballRadius = 26;

// Chrome across the tube, t from -1 (lit side) to 1.
QColor tubeShade(double t) {
    struct Stop {
        double t;
        QColor c;
    };
    static const Stop stops[] = {{-1.0, QColor(78, 80, 90)},    {-0.7, QColor(196, 200, 212)},
                                 {-0.4, QColor(255, 255, 255)}, {-0.15, QColor(200, 204, 216)},
                                 {0.15, QColor(96, 100, 112)},  {0.5, QColor(150, 154, 168)},
                                 {0.8, QColor(86, 88, 100)},    {1.0, QColor(40, 42, 50)}};
    t = std::clamp(t, -1.0, 1.0);
    for (std::size_t i = 1; i < std::size(stops); ++i)
        if (t <= stops[i].t) return mix(stops[i - 1].c, stops[i].c, (t - stops[i - 1].t) / (stops[i].t - stops[i - 1].t));
    return stops[std::size(stops) - 1].c;
}

// Signed distance of a pixel centre from the tube's centre line, across the tube (positive on the shadow
// side), or a large value off the tube's length.
double tubeOffset(double x, double y) {
    const QPointF bendCentre(rodX - bendRadius, rodBottom);
    if (y <= rodBottom) return x - rodX;
    if (x >= bendCentre.x()) return std::hypot(x - bendCentre.x(), y - bendCentre.y()) - bendRadius;
    if (x >= armEnd - 2) return y - armY;
    return 1e9;
}

void blend(QImage& image, int x, int y, const QColor& c, double coverage) {
    const QColor under = image.pixelColor(x, y);
    image.setPixelColor(x, y, mix(under, c, coverage));
}

void paintShadow(QImage& image) {
    // A soft shadow on the window colour, right of the rod and below the arm.
    for (int y = 50; y < leverHeight; ++y)
        for (int x = 0; x < leverWidth; ++x) {
            const double o = tubeOffset(x + 0.5 - 4, y + 0.5 - 3);
            if (std::abs(o) > 1e8) continue;
            const double strength = 0.35 * std::clamp(rodHalf + 2 - std::abs(o), 0.0, 2.0) / 2.0;
            if (strength > 0) blend(image, x, y, QColor(40, 10, 0), strength);
        }
}

void paintTube(QImage& image) {
    for (int y = 40; y < leverHeight; ++y)
        for (int x = 0; x < leverWidth; ++x) {
            const double o = tubeOffset(x + 0.5, y + 0.5);
            const double coverage = std::clamp(rodHalf + 0.5 - std::abs(o), 0.0, 1.0);
            if (coverage > 0) blend(image, x, y, tubeShade(o / rodHalf), coverage);
        }
}

void paintHub(QPainter& p) {
    p.setPen(QPen(QColor(30, 30, 36), 1));
    p.setBrush(chrome(QPointF(0, 210), QPointF(0, 226)));
    p.drawRoundedRect(QRectF(-4, 210.5, 16, 15), 3, 3);
    const QPointF boss(12, armY + 1);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(boss + QPointF(1.5, 1.5), 7, 7);
    QRadialGradient metal(boss, 7, boss + QPointF(-3, -3));
    metal.setColorAt(0, QColor(255, 255, 255));
    metal.setColorAt(0.45, QColor(180, 184, 196));
    metal.setColorAt(0.8, QColor(100, 104, 116));
    metal.setColorAt(1, QColor(60, 62, 72));
    p.setBrush(metal);
    p.drawEllipse(boss, 7, 7);
    p.setBrush(QColor(30, 30, 36));
    p.drawEllipse(boss, 3.5, 3.5);
    p.setBrush(sphere(boss, 2.8, QColor(170, 172, 184)));
    p.drawEllipse(boss, 2.8, 2.8);
}

void paintBall(QPainter& p) {
    p.setPen(Qt::NoPen);
    // The collar where the rod enters the ball.
    const QRectF collar(rodX - 9, 47, 18, 10);
    p.setBrush(chrome(collar.topLeft(), collar.topRight()));
    p.drawRoundedRect(collar, 3, 3);
    QRadialGradient black(ballCentre, ballRadius, ballCentre + QPointF(-9, -10));
    black.setColorAt(0, QColor(96, 96, 110));
    black.setColorAt(0.3, QColor(30, 30, 38));
    black.setColorAt(0.8, QColor(6, 6, 8));
    black.setColorAt(1, QColor(0, 0, 0));
    p.setBrush(black);
    p.drawEllipse(ballCentre, ballRadius, ballRadius);
    // Rim light from the cabinet side and a window reflection.
    p.save();
    QPainterPath ball;
    ball.addEllipse(ballCentre, ballRadius, ballRadius);
    p.setClipPath(ball);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 130, 160, 140), 2.5));
    p.drawArc(QRectF(ballCentre.x() - ballRadius + 1.5, ballCentre.y() - ballRadius + 1.5, 2 * ballRadius - 3,
                     2 * ballRadius - 3),
              -20 * 16, -110 * 16);
    p.restore();
    p.setBrush(QColor(255, 255, 255, 210));
    p.save();
    p.translate(ballCentre + QPointF(-9, -12));
    p.rotate(-35);
    p.drawEllipse(QPointF(0, 0), 8.5, 4.5);
    p.restore();
    sparkle(p, ballCentre + QPointF(-11, -13), 6, QColor(255, 255, 255));
}

QImage drawLever() {
    QImage image = canvas(leverWidth, leverHeight, windowBrown);
    paintShadow(image);
    paintTube(image);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintHub(p);
    paintBall(p);
    return image;
}

}  // namespace

void writeLever(Output& out) {
    out.picture("LEVER.BMP", drawLever());
    out.picture("LEVERBG.BMP", canvas(103, 72, windowBrown));
}
