/*
 * Keeps a 32-bit picture in memory and draws lines, boxes, text and copies into it. Drawing clips
 * to the picture, writes the pixels and hands the touched rectangle to changed(), which tells the
 * listener at once or, while a HeldChanges object lives, adds it to one area reported at the end.
 * Pixels are written as raw QRgb values, so img_ must stay in Format_RGB32; loaded and assigned
 * QImages are converted on the way in.
 */
#include "surface.h"

#include "files.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

namespace plat {

namespace {

constexpr Color palette[16] = {
    rgb(0, 0, 0),       rgb(0, 0, 128),     rgb(0, 128, 0),   rgb(0, 128, 128),
    rgb(128, 0, 0),     rgb(128, 0, 128),   rgb(128, 128, 0), rgb(192, 192, 192),
    rgb(128, 128, 128), rgb(0, 0, 255),     rgb(0, 255, 0),   rgb(0, 255, 255),
    rgb(255, 0, 0),     rgb(255, 0, 255),   rgb(255, 255, 0), rgb(255, 255, 255),
};

QImage blankImage(int w, int h, Color fill) {
    // Negative sizes count as 0, which yields a null image; filling that does nothing.
    QImage img(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
    img.fill(toQRgb(fill));
    return img;
}

// The Qt font and its metrics for the last font description asked for; drawing code prints
// many texts in a row in one font.
struct FontCache {
    Font spec;
    QFont font;
    std::optional<QFontMetrics> metrics;
};

// The reference points to the one shared cache, so its content holds only until a call with
// another font.
const FontCache& cached(const Font& f) {
    static FontCache cache;
    if (!cache.metrics || cache.spec.name != f.name || cache.spec.size != f.size || cache.spec.bold != f.bold ||
        cache.spec.italic != f.italic) {
        cache.spec = f;
        cache.font = toQFont(f);
        cache.metrics.emplace(cache.font);
    }
    return cache;
}

}  // namespace

// The mask keeps the index in the table: 17 gives entry 1 and -1 gives entry 15.
Color QBColor(int index) { return palette[index & 15]; }

// Color has red in the low byte, QRgb in the third: 0x0000FF becomes 0xFFFF0000, with the alpha
// that qRgb() adds.
QRgb toQRgb(Color c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Color fromQRgb(QRgb c) { return rgb(qRed(c), qGreen(c), qBlue(c)); }

QFont toQFont(const Font& f) {
    QFont q(QString::fromStdString(f.name));
    // Points become pixels at 96 per inch: 8 points give 10.67, rounded to 11. Qt takes no pixel
    // size below 1.
    q.setPixelSize(std::max(1, int(std::lround(f.size * 96.0 / 72.0))));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setStyleStrategy(QFont::PreferAntialias);
    return q;
}

Surface::Surface(int width, int height, Color fill) : img_(blankImage(width, height, fill)), back_(fill) {}

bool Surface::load(const std::string& path) {
    // Through the layer's file reading, which never waits on a pipe under a picture's name.
    const auto bytes = readFile(path);
    // Decoded apart from img_, so a failed load leaves the old picture untouched.
    QImage loaded;
    if (!bytes || !loaded.loadFromData(bytes->data(), qsizetype(bytes->size()))) return false;
    img_ = loaded.convertToFormat(QImage::Format_RGB32);
    changed(img_.rect());
    return true;
}

void Surface::assign(const Surface& other) {
    // Qt shares the pixels until one side writes; the back colour and font stay this surface's
    // own.
    img_ = other.img_;
    changed(img_.rect());
}

void Surface::assign(const QImage& image) {
    img_ = image.convertToFormat(QImage::Format_RGB32);
    changed(img_.rect());
}

void Surface::resize(int width, int height) {
    if (width == img_.width() && height == img_.height()) return;
    // The old picture stays at the top left; a larger size adds back colour to the right and
    // below, a smaller one cuts the picture off.
    QImage grown = blankImage(width, height, back_);
    if (!img_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, img_);
    }
    img_ = grown;
    changed(img_.rect());
}

void Surface::clear() { fill(back_); }

void Surface::fill(Color c) {
    img_.fill(toQRgb(c));
    changed(img_.rect());
}

// Both corners are included, in either order: x from 4 to 2 fills columns 2, 3 and 4.
void Surface::fillRect(int x1, int y1, int x2, int y2, Color c) {
    QRect r = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                  .intersected(img_.rect());
    if (r.isEmpty()) return;
    const QRgb v = toQRgb(c);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img_.scanLine(y));
        std::fill(row + r.left(), row + r.right() + 1, v);
    }
    changed(r);
}

void Surface::line(int x1, int y1, int x2, int y2, Color c) {
    if (y1 == y2) {
        row(y1, x1, x2, c);
        return;
    }
    const QRect box = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    if (!box.intersects(img_.rect())) return;
    // Bresenham from the start pixel up to, not including, the end pixel.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    // dy is kept negative, so err balances both axes. From (0,0) to (3,1), dx = 3, dy = -1 and err
    // = 2 set the pixels (0,0), (1,0) and (2,1).
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    const QRgb v = toQRgb(c);
    // bits() detaches a shared image once, so the loop can write through the raw pointer.
    uchar* bits = img_.bits();
    const qsizetype stride = img_.bytesPerLine();
    while (x != x2 || y != y2) {
        if (img_.valid(x, y)) {
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = v;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
    if (left <= right) changed(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void Surface::row(int y, int x1, int x2, Color c) {
    // The pixels from x1 towards x2, x2 itself left out.
    int from = x1 < x2 ? x1 : x2 + 1;
    // From 2 to 5 gives columns 2 to 4; from 5 to 2 gives columns 3 to 5.
    int to = x1 < x2 ? x2 - 1 : x1;
    from = std::max(from, 0);
    to = std::min(to, img_.width() - 1);
    if (x1 == x2 || y < 0 || y >= img_.height() || from > to) return;
    auto* pixels = reinterpret_cast<QRgb*>(img_.scanLine(y));
    std::fill(pixels + from, pixels + to + 1, toQRgb(c));
    changed(QRect(from, y, to - from + 1, 1));
}

void Surface::setPixel(int x, int y, Color c) {
    if (!img_.valid(x, y)) return;
    reinterpret_cast<QRgb*>(img_.scanLine(y))[x] = toQRgb(c);
    changed(QRect(x, y, 1, 1));
}

Color Surface::pixel(int x, int y) const {
    if (!img_.valid(x, y)) return 0;
    return fromQRgb(img_.pixel(x, y));
}

void Surface::print(int x, int y, const std::string& text, Color c) {
    if (img_.isNull() || text.empty()) return;
    const FontCache& fc = cached(font_);
    const QFontMetrics& fm = *fc.metrics;
    const QString s = QString::fromLatin1(text.data(), int(text.size()));
    {
        QPainter p(&img_);
        p.setFont(fc.font);
        p.setPen(QColor(toQRgb(c)));
        // drawText() wants the baseline, while y is the top of the text.
        p.drawText(x, y + fm.ascent(), s);
    }
    // Two pixels more on each side, as glyphs can reach past their measured box.
    changed(QRect(x - 2, y - 2, fm.horizontalAdvance(s) + 4, fm.height() + 4));
}

int Surface::textWidth(const std::string& text) const {
    return cached(font_).metrics->horizontalAdvance(QString::fromLatin1(text.data(), int(text.size())));
}

int Surface::textHeight() const { return cached(font_).metrics->height(); }

void Surface::changed(const QRect& r) {
    if (hold_.depth > 0) {
        hold_.area |= r.intersected(img_.rect());
        return;
    }
    if (listener_) listener_(r.intersected(img_.rect()));
}

HeldChanges::HeldChanges(Surface& s) : surface_(s) { ++surface_.hold_.depth; }

HeldChanges::~HeldChanges() {
    Surface::Hold& hold = surface_.hold_;
    if (--hold.depth > 0) return;
    // Emptied before the report, so a hold opened by the listener starts afresh.
    const QRect area = std::exchange(hold.area, QRect());
    if (!area.isEmpty()) surface_.changed(area);
}

void bitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
    // Clip the source rectangle to the source picture, then the target to the target picture.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    // A part cut off the source moves the target as well: sy = -3, dy = 10, h = 8 becomes sy = 0,
    // dy = 13, h = 5.
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    w = std::min(w, src.width() - sx);
    h = std::min(h, src.height() - sy);
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min(w, dst.width() - dx);
    h = std::min(h, dst.height() - dy);
    if (w <= 0 || h <= 0) return;

    const QImage& s = src.image();
    QImage& d = dst.image();
    const bool same = &s == &d;
    QImage copy;
    // Within one picture the two areas may overlap, so rows are read from a copy made before any
    // is written.
    if (same) copy = s.copy(sx, sy, w, h);
    // Row addresses from the first one: each scanLine() call on the target would check for sharing.
    uchar* out0 = d.bits() + dy * d.bytesPerLine() + dx * 4;
    const uchar* in0 = same ? copy.constBits() : s.constBits() + sy * s.bytesPerLine() + sx * 4;
    const qsizetype inStride = same ? copy.bytesPerLine() : s.bytesPerLine();
    for (int row = 0; row < h; ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(in0 + row * inStride);
        auto* out = reinterpret_cast<QRgb*>(out0 + row * d.bytesPerLine());
        switch (rop) {
        case Rop::SrcCopy: std::copy(in, in + w, out); break;
        case Rop::SrcAnd:
            // White in the source keeps the target pixel and black clears it; the OR holds the
            // alpha byte at 255.
            for (int i = 0; i < w; ++i) out[i] = (out[i] & in[i]) | 0xFF000000u;
            break;
        case Rop::SrcPaint:
            for (int i = 0; i < w; ++i) out[i] = out[i] | in[i];
            break;
        }
    }
    dst.changed(QRect(dx, dy, w, h));
}

void stretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw,
                int sh, Rop rop) {
    bitBlt(dst, dx, dy, std::min(dw, sw), std::min(dh, sh), src, sx, sy, rop);
}

}  // namespace plat
