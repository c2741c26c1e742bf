// Pictures: off-screen and on-screen drawing surfaces, colours, fonts and rectangle copies.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>
#include <string>

namespace plat {

// A colour value laid out as 0x00BBGGRR.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b) { return Color(r) | (Color(g) << 8) | (Color(b) << 16); }
// One of the 16 standard palette colours (0 black ... 7 light grey, 8 dark grey ... 15 white).
Color QBColor(int index);
QRgb toQRgb(Color c);
Color fromQRgb(QRgb c);

// Raster operations of a rectangle copy.
enum class Rop { SrcCopy, SrcAnd, SrcPaint };

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
};
// The Qt font for a font description (point sizes become pixel heights as on a 96 dpi screen).
class QFont toQFont(const Font& f);

// A picture with its own bitmap. Every drawing call notifies the change listener with the
// rectangle it touched, so a window surface can put the change on the screen at once.
class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Color fill = rgb(255, 255, 255));

    int width() const { return img_.width(); }
    int height() const { return img_.height(); }
    bool isNull() const { return img_.isNull(); }

    // Loads a picture file; false (and the picture unchanged) when it cannot be read.
    bool load(const std::string& path);
    void assign(const Surface& other);  // takes the other's picture, keeps the listener
    void assign(const QImage& image);
    // New size; what fits stays, new area gets the back colour.
    void resize(int width, int height);

    void setBackColor(Color c) { back_ = c; }
    Color backColor() const { return back_; }
    void clear();  // whole picture in the back colour
    void fill(Color c);
    // Filled rectangle given by two corners; covers both corner pixels.
    void fillRect(int x1, int y1, int x2, int y2, Color c);
    // One-pixel line that covers its start pixel and not its end pixel.
    void line(int x1, int y1, int x2, int y2, Color c);
    void setPixel(int x, int y, Color c);
    Color pixel(int x, int y) const;

    Font& font() { return font_; }
    const Font& font() const { return font_; }
    // Transparent text with its top-left corner at (x, y), in the current font.
    void print(int x, int y, const std::string& text, Color c);
    int textWidth(const std::string& text) const;
    int textHeight() const;

    const QImage& image() const { return img_; }
    QImage& image() { return img_; }

    void setChangeListener(std::function<void(const QRect&)> f) { listener_ = std::move(f); }
    void changed(const QRect& r);

private:
    void row(int y, int x1, int x2, Color c);
    friend class HeldChanges;
    // Held notices belong to this surface object; a copy starts with none.
    struct Hold {
        int depth = 0;
        QRect area;
        Hold() = default;
        Hold(const Hold&) {}
        Hold& operator=(const Hold&) { return *this; }
    };
    QImage img_;
    Color back_ = rgb(255, 255, 255);
    Font font_;
    std::function<void(const QRect&)> listener_;
    Hold hold_;
};

// Holds back a surface's change notices while it lives and gives the listener their union at its
// end, so that several drawing calls reach the screen together.
class HeldChanges {
public:
    explicit HeldChanges(Surface& s);
    ~HeldChanges();
    HeldChanges(const HeldChanges&) = delete;
    HeldChanges& operator=(const HeldChanges&) = delete;

private:
    Surface& surface_;
};

// Copies a w x h rectangle from src at (sx, sy) to dst at (dx, dy), clipped to both pictures.
void bitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
            Rop rop = Rop::SrcCopy);
// The stretching copy; only the 1:1 scale is ever used, so it is a rectangle copy.
void stretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy,
                int sw, int sh, Rop rop = Rop::SrcCopy);

}  // namespace plat
