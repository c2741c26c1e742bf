/*
 * Text is shaped once in the constructor and kept as glyph runs, each with the x of its first and
 * last glyph. Draw turns the target's width into a window in line coordinates, drops runs outside
 * it and cuts the others by binary search, then gives the surface one change notice for what it
 * painted.
 */
#include "textline.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <limits>

namespace plat {

TextLine::TextLine(const std::string& text, const Font& font) {
    if (text.empty()) return;
    const QFont qfont = toQFont(font);
    const QFontMetrics metrics(qfont);
    QTextLayout layout(QString::fromLatin1(text.data(), int(text.size())), qfont);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<int>::max() / 4);
    layout.endLayout();
    // Glyph positions include the layout's own ascent. With a metrics ascent of 11 and a line
    // ascent of 12 the shift is -1, which puts the baseline at y + 11.
    baselineShift_ = metrics.ascent() - line.ascent();
    widestGlyph_ = metrics.maxWidth() + metrics.height();  // a glyph's ink can pass its advance
    for (const QGlyphRun& glyphs : layout.glyphRuns()) {
        const QList<QPointF> positions = glyphs.positions();
        if (positions.isEmpty()) continue;
        runs_.append({glyphs, positions.first().x(), positions.last().x()});
    }
}

void TextLine::draw(Surface& target, int x, int y, Color c) const {
    if (runs_.isEmpty() || target.isNull()) return;
    // At x = -50, width 100 and a widest glyph of 30, positions 20 to 180 can show.
    const qreal from = -x - widestGlyph_, to = target.width() - x + widestGlyph_;
    QRect touched;
    {
        QPainter p(&target.image());
        p.setPen(QColor(toQRgb(c)));
        const QPointF origin(x, y + baselineShift_);
        for (const Run& run : runs_) {
            if (run.right < from || run.left > to) continue;
            // Latin-1 text runs left to right, so the positions ascend.
            const QList<QPointF> positions = run.glyphs.positions();
            const QList<quint32> indexes = run.glyphs.glyphIndexes();
            const auto first = std::lower_bound(positions.begin(), positions.end(), from,
                                                [](const QPointF& at, qreal v) { return at.x() < v; });
            const auto last = std::upper_bound(first, positions.end(), to,
                                               [](qreal v, const QPointF& at) { return v < at.x(); });
            // A run can span the window and still have no glyph position in it.
            if (first == last) continue;
            const auto begin = qsizetype(first - positions.begin()), count = qsizetype(last - first);
            QGlyphRun part = run.glyphs;
            // Indexes and positions are paired by place, so both are cut with the same start and
            // count.
            part.setGlyphIndexes(indexes.mid(begin, count));
            part.setPositions(positions.mid(begin, count));
            p.drawGlyphRun(origin, part);
            touched |= part.boundingRect().translated(origin).toAlignedRect();
        }
    }
    // The painter has ended with its block, so the listener sees finished pixels.
    if (!touched.isEmpty()) target.changed(touched.adjusted(-2, -2, 2, 2));
}

}  // namespace plat
