// Long lines of text laid out once and drawn a part at a time.
#pragma once

#include "surface.h"

#include <QGlyphRun>
#include <QList>
#include <string>

namespace plat {

// A line of text in one font. Drawing it puts every glyph where Surface::print of the whole
// line would, but only the glyphs that reach into the target are drawn, so the cost of a
// draw follows the target's width, not the line's length.
class TextLine {
public:
    TextLine() = default;
    TextLine(const std::string& text, const Font& font);

    bool isEmpty() const { return runs_.isEmpty(); }
    // Transparent text with the line's top-left corner at (x, y) of the target.
    void draw(Surface& target, int x, int y, Color c) const;

private:
    struct Run {
        QGlyphRun glyphs;
        qreal left = 0;   // the run's first and last glyph positions
        qreal right = 0;
    };
    QList<Run> runs_;
    qreal baselineShift_ = 0;  // from the layout's baseline to the one print uses
    qreal widestGlyph_ = 0;
};

}  // namespace plat
