/*
 * Paints a slot machine's front as one picture and cuts three beacon pictures out of it, so that a
 * beacon laid over its place joins the cabinet without a seam. drawCabinet runs the paint helpers
 * in turn on one painter, body first, because the other parts lie on its lacquer. drawJackpotLight
 * copies a small rectangle of the finished cabinet and paints base, dome and, when lit, glare over
 * it in that rectangle's own coordinates. writeCabinetAndLights draws the cabinet once and uses
 * that same image for the output and for the beacon states. Positions are literal cabinet pixels,
 * so neighbouring parts have to move together.
 */
#include "cabinet.h"

#include "generators.h"
#include "output.h"
#include "paint.h"

#include <cmath>

using namespace art;

namespace {

constexpr int cabinetWidth = 353;
constexpr int cabinetHeight = 522;
constexpr int bodyRight = 344;  // columns right of it stay window colour for the lever
// The part of the cabinet the beacon pictures replace. Beacon code counts from its corner, so the
// dome's middle at x 16 is cabinet column 24 + 16 = 40, the centre of the seat in
// paintJackpotSurround.
const QRect jackpotLightRect(24, 4, 32, 41);
// Only y is used here: it is the row where the stripe pattern of the base marquee starts.
const QPoint bannerTileOrigin(250, 430);
const QRect bannerBand = span(30, 222, 339, 241);
// The windows are 95 apart and 64 wide, covering columns 55 to 118, 150 to 213 and 245 to 308. The
// 31 columns between two of them have to hold both chrome rings and the shadow.
const int reelLeft[3] = {55, 150, 245};
constexpr int reelTop = 83, reelWidth = 64, reelHeight = 132;

// The marquee texture behind the scrolling banner. It varies only from row to row, so the scrolled
// banner picture, whose tiles start wherever the text starts, meets the band around it without a seam.
QColor marqueeRow(int v) { return (v % 2) ? QColor(10, 16, 56) : QColor(22, 32, 96); }

// Fills the area with one-pixel rows whose colour depends on the distance from anchorY. Areas
// anchored to their own first row therefore all begin with the lighter stripe, wherever they
// stand.
void fillMarquee(QPainter& p, const QRect& area, int anchorY) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // C++ remainders take the sign of the dividend, so 10 is added before the second remainder to
    // keep the row in 0 to 9. Three rows above the anchor gives -3, then 7, a dark row.
    for (int y = area.top(); y <= area.bottom(); ++y)
        p.fillRect(QRect(area.left(), y, area.width(), 1), marqueeRow(((y - anchorY) % 10 + 10) % 10));
    p.restore();
}

// The width is bodyRight + 1 because bodyRight is the last body column: columns 0 to 344 are
// covered and 345 to 352 keep the background.
QPainterPath bodyShape() {
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, bodyRight + 1, cabinetHeight), 9, 9);
    return path;
}

// Two gradients fill the same shape: an opaque one across for the curved lacquer, then a
// translucent one downwards that lightens the top and darkens the foot. The rim comes last so that
// neither tints it.
void paintBody(QPainter& p) {
    QLinearGradient lacquer(0, 0, bodyRight, 0);
    lacquer.setColorAt(0.00, QColor(92, 0, 6));
    lacquer.setColorAt(0.10, QColor(178, 16, 22));
    lacquer.setColorAt(0.22, QColor(214, 40, 40));
    lacquer.setColorAt(0.40, QColor(160, 12, 18));
    lacquer.setColorAt(0.75, QColor(134, 6, 12));
    lacquer.setColorAt(0.92, QColor(170, 18, 24));
    lacquer.setColorAt(1.00, QColor(80, 0, 4));
    p.fillPath(bodyShape(), lacquer);
    QLinearGradient depth(0, 0, 0, cabinetHeight);
    depth.setColorAt(0.0, QColor(255, 255, 255, 40));
    depth.setColorAt(0.15, QColor(255, 255, 255, 0));
    depth.setColorAt(0.8, QColor(0, 0, 0, 0));
    depth.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.fillPath(bodyShape(), depth);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(chrome(QPointF(0, 0), QPointF(14, 30))), 3.0));
    QPainterPath rim;
    // A pen straddles its path, so a stroke 3 wide is inset by 1.5 to stay inside the body. On the
    // right the path runs at 343.5 and the stroke ends at 345, the body's edge.
    rim.addRoundedRect(QRectF(1.5, 1.5, bodyRight - 2.0, cabinetHeight - 3.0), 8, 8);
    p.drawPath(rim);
    p.setPen(QPen(QColor(60, 0, 0), 1.0));
    QPainterPath inner;
    // This thin dark line fills 3 to 4 from the left edge, directly inside the chrome stroke,
    // which ends at 3.
    inner.addRoundedRect(QRectF(3.5, 3.5, bodyRight - 6.0, cabinetHeight - 7.0), 6, 6);
    p.drawPath(inner);
    p.restore();
}

void goldPinstripe(QPainter& p, const QRectF& r) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 200, 70, 200), 1.0));
    p.drawRoundedRect(r, 4, 4);
    p.restore();
}

void paintJackpotSurround(QPainter& p) {
    // The program draws its grey meter frame over 59..263 x 1..47; a gold bezel shows around it.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(gold(QPointF(0, 0), QPointF(0, 50)));
    p.drawRoundedRect(QRectF(54, 0, 214, 51), 4, 4);
    p.setBrush(QColor(30, 0, 0));
    // The dark field leaves gold 3 wide on the left and 2 on the right. It starts at y 0 like the
    // gold, so no gold remains along the top.
    p.drawRect(QRectF(57, 0, 209, 49));
    p.restore();
    // The seat the beacon stands on.
    p.save();
    QRadialGradient seat(QPointF(40, 40), 20);
    seat.setColorAt(0, QColor(0, 0, 0, 150));
    seat.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(seat);
    p.drawEllipse(QPointF(40, 41), 20, 7);
    p.restore();
}

// Layers go from back to front: shadow, chrome plate, dark face, slit, arrows, gloss. The face is
// inset by 3, and that margin is what stays visible as the chrome border.
void paintCoinPlate(QPainter& p) {
    const QRectF plate(271, 1, 68, 47);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(plate.translated(1.5, 1.5), 6, 6);
    p.setBrush(chrome(plate.topLeft(), plate.bottomRight()));
    p.drawRoundedRect(plate, 6, 6);
    const QRectF face = plate.adjusted(3, 3, -3, -3);
    QLinearGradient faceFill(face.topLeft(), face.bottomLeft());
    faceFill.setColorAt(0, QColor(34, 34, 44));
    faceFill.setColorAt(0.5, QColor(8, 8, 14));
    faceFill.setColorAt(1, QColor(22, 22, 30));
    p.setBrush(faceFill);
    p.drawRoundedRect(face, 4, 4);
    // The slot itself: a lit slit across the top of the plate.
    const QRectF slit(287, 5, 26, 5);
    p.setBrush(QColor(120, 124, 136));
    p.drawRoundedRect(slit.adjusted(-1.5, -1, 1.5, 1), 3, 3);
    QLinearGradient glow(slit.topLeft(), slit.bottomLeft());
    glow.setColorAt(0, QColor(40, 10, 0));
    glow.setColorAt(0.5, QColor(255, 150, 30));
    glow.setColorAt(1, QColor(90, 30, 0));
    p.setBrush(glow);
    p.drawRoundedRect(slit, 2, 2);
    // Arrows pointing up at the slot, below the coin value.
    p.setBrush(QColor(255, 60, 30));
    // The arrows stand 14 to either side of x 300, the middle of the slit (287 to 313). Each has
    // its base at y 44 and its tip at 39.
    for (double x : {286.0, 314.0}) {
        QPainterPath arrow;
        arrow.moveTo(x - 4, 44);
        arrow.lineTo(x + 4, 44);
        arrow.lineTo(x, 39);
        arrow.closeSubpath();
        p.drawPath(arrow);
    }
    // The gloss is painted last because it also lies over the slit: it covers y 5 to 12 and the
    // slit 5 to 10.
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(QRectF(face.left() + 2, face.top() + 1, face.width() - 4, 7), 3, 3);
    p.restore();
}

// The strip starts at y 50 while the jackpot bezel reaches down to 51, so it has to be painted
// after paintJackpotSurround to keep its top edge.
void paintMeterStrip(QPainter& p) {
    const QRect strip = span(30, 50, 338, 74);
    p.fillRect(strip, QColor(6, 6, 10));
    bevelEdge(p, strip.adjusted(-2, -2, 2, 2), 2, QColor(50, 0, 4), QColor(214, 214, 224));
    p.setPen(QColor(30, 30, 40));
    p.drawLine(strip.topLeft(), strip.topRight());
}

void paintReelHousing(QPainter& p) {
    const QRect housing = span(33, 77, 335, 220);
    chromeRing(p, housing, 3);
    const QRect glass = housing.adjusted(3, 3, -3, -3);
    QLinearGradient back(glass.topLeft(), glass.bottomLeft());
    back.setColorAt(0, QColor(10, 10, 30));
    back.setColorAt(0.5, QColor(28, 28, 60));
    back.setColorAt(1, QColor(6, 6, 20));
    p.fillRect(glass, back);
    for (int x : reelLeft) {
        const QRect window(x, reelTop, reelWidth, reelHeight);
        p.fillRect(window.adjusted(-7, -4, 9, 6), QColor(0, 0, 0, 120));  // drop shadow
        // The ring is 5 thick but grown by 6 at the sides, which leaves one free column on each
        // side for the drum's rim. For the first reel these are columns 54 and 119.
        chromeRing(p, window.adjusted(-6, -5, 6, 5), 5);
        // The drum's rim, just outside the window the reels are copied into.
        p.fillRect(QRect(x - 1, reelTop, 1, reelHeight), QColor(30, 30, 30));
        p.fillRect(QRect(x + reelWidth, reelTop, 1, reelHeight), QColor(30, 30, 30));
    }
    // Pay-line pointers at both ends of the line the program draws at y 149.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 0, 0), 0.8));
    p.setBrush(QColor(255, 40, 30));
    QPainterPath left;
    left.moveTo(37, 142.5);
    // The tip is at 149.5, the middle of pixel row 149, so the pointer is symmetric about the pay
    // line. The right pointer mirrors this one about x 184.
    left.lineTo(47, 149.5);
    left.lineTo(37, 156.5);
    left.closeSubpath();
    p.drawPath(left);
    QPainterPath right;
    right.moveTo(331, 142.5);
    right.lineTo(321, 149.5);
    right.lineTo(331, 156.5);
    right.closeSubpath();
    p.drawPath(right);
    p.restore();
}

void paintBannerBand(QPainter& p) {
    p.fillRect(span(27, 221, 29, 242), QColor(20, 20, 28));
    p.fillRect(span(340, 221, 342, 242), QColor(20, 20, 28));
    fillMarquee(p, bannerBand, bannerBand.top());
}

void paintPayTableFrame(QPainter& p) {
    // The program fills 36..328 x 245..421 grey; this is the bezel around it.
    chromeRing(p, span(30, 242, 334, 426), 4);
    // Drawn after the ring because its top edge at y 244 falls within the ring's four rows, which
    // begin at 242.
    bevelEdge(p, span(34, 243 + 1, 330, 423), 2, QColor(40, 40, 48), QColor(230, 230, 236));
}

void paintMarqueeBulbs(QPainter& p, const QRect& panel) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor colours[3] = {QColor(255, 230, 90), QColor(255, 255, 255), QColor(255, 120, 40)};
    int k = 0;
    // Bulbs stand every 16 pixels and the colours repeat after three. With the panel starting at
    // 30 the first is at 38 and the nineteenth at 326, which keeps the row clear of the right
    // edge.
    for (double x = panel.left() + 8; x < panel.right() - 4; x += 16, ++k) {
        const QPointF c(x, panel.bottom() - 5);
        p.setBrush(QColor(0, 0, 0, 120));
        p.drawEllipse(c + QPointF(0.8, 0.8), 3.6, 3.6);
        p.setBrush(sphere(c, 3.4, colours[k % 3]));
        p.drawEllipse(c, 3.4, 3.4);
    }
    p.restore();
}

void paintBaseMarquee(QPainter& p) {
    // The banner's background tile is taken from the top-left of this panel.
    const QRect panel = span(30, 430, 339, 473);
    chromeRing(p, panel.adjusted(-3, -3, 3, 3), 3);
    fillMarquee(p, panel, bannerTileOrigin.y());
    const QFont f = font("Liberation Sans", 15, QFont::Black, true);
    const QPainterPath words = textPath("PROGRESSIVE  JACKPOT", f, QPointF(184.5, 451));
    p.save();
    // Shifting the painter lets the same path serve as its own shadow. The shift has to be undone
    // before the gold lettering is drawn, or both would coincide.
    p.translate(1.5, 1.5);
    p.fillPath(words, QColor(0, 0, 0));
    p.restore();
    fillOutlined(p, words, gold(QPointF(0, 444), QPointF(0, 458)), QColor(90, 40, 0), 0.8);
    sparkle(p, QPointF(44, 450), 7, QColor(255, 250, 200));
    sparkle(p, QPointF(325, 450), 7, QColor(255, 250, 200));
    paintMarqueeBulbs(p, panel);
}

void paintCoinTray(QPainter& p) {
    const QRectF tray(40, 482, 265 + 24, 28);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(chrome(tray.topLeft(), tray.bottomLeft()));
    p.drawRoundedRect(tray, 8, 8);
    const QRectF well = tray.adjusted(5, 4, -5, -4);
    QLinearGradient dark(well.topLeft(), well.bottomLeft());
    dark.setColorAt(0, QColor(0, 0, 0));
    dark.setColorAt(1, QColor(46, 46, 56));
    p.setBrush(dark);
    p.drawRoundedRect(well, 6, 6);
    // A few coins waiting in the tray.
    const QPointF coins[] = {{150, 502}, {163, 500}, {176, 503}, {226, 501}, {95, 503}};
    // The three coins at the left centre are 13 apart and 16 wide, so later ones overlap earlier
    // ones. The array order decides which lies on top.
    for (const QPointF& c : coins) {
        p.setBrush(QColor(90, 50, 0));
        // A brown ellipse 1.5 lower shows below the gold one as the coin's edge.
        p.drawEllipse(c + QPointF(0, 1.5), 8, 3.2);
        p.setBrush(gold(c - QPointF(0, 3), c + QPointF(0, 3)));
        p.drawEllipse(c, 8, 3.2);
    }
    p.restore();
}

void paintLeverMount(QPainter& p) {
    // The plate the lever's hub is bolted to; the hub itself is part of the lever picture.
    const QRectF plate(335.5, 300, 9, 70);
    p.save();
    p.setPen(QPen(QColor(40, 40, 48), 1));
    p.setBrush(chrome(plate.topLeft(), plate.topRight()));
    p.drawRoundedRect(plate, 2, 2);
    p.setPen(Qt::NoPen);
    // One screw sits 6 from each end of the plate, which runs from 300 to 370.
    for (double y : {306.0, 364.0}) {
        p.setBrush(sphere(QPointF(340, y), 2.4, QColor(150, 150, 160)));
        p.drawEllipse(QPointF(340, y), 2.4, 2.4);
    }
    p.restore();
}

void paintSideTrims(QPainter& p) {
    // Half-pixel coordinates put the one-pixel pen exactly on whole pixels, so the straight lines
    // stay sharp. The bulbs below stand at x 16.5, midway between the stripe's sides at 8.5 and
    // 24.5.
    goldPinstripe(p, QRectF(8.5, 80.5, 16, 340));
    p.save();
    p.setPen(Qt::NoPen);
    const QColor colours[2] = {QColor(255, 220, 60), QColor(255, 255, 255)};
    int k = 0;
    // Sixteen bulbs fit: the last is at 92 + 15 x 21.5 = 414.5, and its socket of radius 5 ends at
    // 419.5, just inside the pinstripe's bottom at 420.5.
    for (double y = 92; y < 420; y += 21.5, ++k) {
        const QPointF c(16.5, y);
        p.setBrush(QColor(60, 0, 0));
        p.drawEllipse(c, 5, 5);
        p.setBrush(sphere(c, 3.8, colours[k % 2]));
        p.drawEllipse(c, 3.8, 3.8);
    }
    p.restore();
}

}  // namespace

QImage drawCabinet() {
    QImage image = canvas(cabinetWidth, cabinetHeight, windowBrown);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintBody(p);
    paintJackpotSurround(p);
    paintCoinPlate(p);
    paintMeterStrip(p);
    paintReelHousing(p);
    paintPayTableFrame(p);
    paintBannerBand(p);
    paintBaseMarquee(p);
    paintCoinTray(p);
    paintSideTrims(p);
    paintLeverMount(p);
    // Ends painting before the image is handed back, so that no painter is still active on it.
    p.end();
    return image;
}

namespace {

QPainterPath domeShape() {
    QPainterPath dome;
    dome.moveTo(6, 31);
    dome.lineTo(6, 15);
    // The curve does not reach its control points: at its middle y is (15 + 3 x 1.5 + 3 x 1.5 +
    // 15) / 8, about 4.9, so the dome keeps clear of the picture's top.
    dome.cubicTo(6, 1.5, 26, 1.5, 26, 15);
    dome.lineTo(26, 31);
    dome.closeSubpath();
    return dome;
}

void paintBeaconBase(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(QPointF(16.5, 38.5), 14, 2.6);
    p.setBrush(chrome(QPointF(3, 0), QPointF(30, 0)));
    p.drawRoundedRect(QRectF(3, 31, 26, 7.5), 2, 2);
    // Covers the seam at y 31 where dome and base meet. It extends 2 beyond the dome on each side,
    // and those ends stay visible once the dome is painted.
    p.setBrush(QColor(40, 40, 48));
    p.drawRect(QRectF(4, 30.2, 24, 1.2));
}

// The turning beam, added as light over whatever lies behind it: a cone sweeping out to one side.
void paintGlare(QPainter& p, double side) {
    p.save();
    // Plus adds the colours to what is there, so the glare can only brighten. The restore at the
    // end returns to normal painting for the sparkle that follows.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setPen(Qt::NoPen);
    const QPointF source(16 + side * 6, 16);
    QPainterPath beam;
    beam.moveTo(source);
    beam.lineTo(source.x() + side * 26, source.y() - 14);
    beam.lineTo(source.x() + side * 26, source.y() + 12);
    beam.closeSubpath();
    // The light has faded to nothing at 22 from the source, while the cone's straight end is 26
    // away, so that end never shows as an edge.
    QRadialGradient fade(source, 22);
    fade.setColorAt(0, QColor(255, 230, 170, 255));
    fade.setColorAt(0.4, QColor(230, 120, 60, 150));
    fade.setColorAt(1, QColor(120, 30, 10, 0));
    p.setBrush(fade);
    p.drawPath(beam);
    QRadialGradient halo(source, 9);
    halo.setColorAt(0, QColor(255, 240, 200, 230));
    halo.setColorAt(1, QColor(255, 120, 60, 0));
    p.setBrush(halo);
    p.drawEllipse(source, 9, 9);
    p.restore();
}

// State 0 is the dark dome, 1 puts the bright band on the left, and any other value on the right.
// drawJackpotLight uses the same rule for the glare, so the two must change together.
void paintDome(QPainter& p, int state) {
    const bool lit = state != 0;
    const QPainterPath dome = domeShape();
    QLinearGradient glass(6, 0, 26, 0);
    if (lit) {
        glass.setColorAt(0, QColor(200, 20, 10));
        glass.setColorAt(0.5, QColor(255, 70, 40));
        glass.setColorAt(1, QColor(190, 16, 8));
    } else {
        glass.setColorAt(0, QColor(70, 0, 0));
        glass.setColorAt(0.45, QColor(130, 10, 10));
        glass.setColorAt(1, QColor(50, 0, 0));
    }
    fillOutlined(p, dome, glass, lit ? QColor(120, 0, 0) : QColor(30, 0, 0), 1.0);
    p.save();
    // The band and ribs are plain rectangles; the clip gives them the dome's outline, and the
    // restore below removes it.
    p.setClipPath(dome);
    p.setPen(Qt::NoPen);
    // The reflector behind the glass: a bright band on the lit side.
    if (lit) {
        const double side = state == 1 ? -1 : 1;
        // The gradient runs inwards from the lit side: for side -1 from x 7 to 19, for side 1 from
        // 25 to 13. It ends transparent, so the glass colour takes over.
        QLinearGradient band(16 + side * 9, 0, 16 - side * 3, 0);
        band.setColorAt(0, QColor(255, 255, 230));
        band.setColorAt(0.45, QColor(255, 200, 110));
        band.setColorAt(1, QColor(255, 70, 40, 0));
        p.setBrush(band);
        p.drawRect(QRectF(6, 3, 20, 28));
    }
    p.setBrush(QColor(0, 0, 0, lit ? 40 : 70));
    for (double y = 12; y < 31; y += 4) p.drawRect(QRectF(6, y, 20, 1));  // fresnel ribs
    p.restore();
    // The restore also brought back the earlier pen, so outlines have to be turned off again.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, lit ? 200 : 120));
    p.drawRoundedRect(QRectF(9, 7, 2.5, 16), 1.2, 1.2);
    p.drawEllipse(QPointF(12.5, 6.5), 2.2, 1.4);
}

}  // namespace

QImage drawJackpotLight(const QImage& cabinet, int state) {
    // The copy has its own pixels: the cabinet stays unlit for the next state, and whatever the
    // beacon leaves uncovered matches it exactly.
    QImage image = cabinet.copy(jackpotLightRect);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintBeaconBase(p);
    paintDome(p, state);
    if (state != 0) {
        paintGlare(p, state == 1 ? -1 : 1);
        sparkle(p, QPointF(state == 1 ? 7.5 : 24.5, 14), 5, QColor(255, 255, 235));
    }
    return image;
}

void writeCabinetAndLights(Output& out) {
    const QImage cabinet = drawCabinet();
    out.picture("CABINET.BMP", cabinet);
    for (int state = 0; state < 3; ++state)
        out.picture(QString("LIGHT%1.BMP").arg(state), drawJackpotLight(cabinet, state));
}
