// Symbol sheets: eight symbols three to a row on white, in 64-pixel and 32-pixel cells.
#include "generators.h"
#include "output.h"
#include "paint.h"
#include "symbols.h"

using namespace art;

namespace {

struct ThemeSheets {
    const char* big;
    const char* small;
    ThemeSymbols symbols;
    // The game-2 pay table shows small tile 6 in the three-sevens row and tile 7 beside the bonus caption.
    bool swapSmallSixAndSeven;
};

QImage drawSheet(const ThemeSymbols& symbols, int cell, bool small, bool swapSixAndSeven) {
    QImage sheet = canvas(cell * 3, cell * 3, Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int position = 0; position < 8; ++position) {
        int symbol = position;
        if (swapSixAndSeven && position >= 6) symbol = 13 - position;
        p.save();
        p.setClipRect(QRect((position % 3) * cell, (position / 3) * cell, cell, cell));
        p.translate((position % 3) * cell, (position / 3) * cell);
        p.scale(cell / 64.0, cell / 64.0);
        symbols[std::size_t(symbol)](p, small);
        p.restore();
    }
    return sheet;
}

}  // namespace

void writeSymbolSheets(Output& out) {
    const ThemeSheets themes[] = {
        {"HIGH", "HIGHB", zephranSymbols(), false},
        {"BBANK", "BBANKB", duzedSymbols(), false},
        {"S&S0", "S&S0B", dizidSymbols(), true},
        {"S&S1", "S&S1B", zidozSymbols(), true},
    };
    for (const ThemeSheets& t : themes) {
        out.picture(QString(t.big) + ".BMP", drawSheet(t.symbols, 64, false, false));
        out.picture(QString(t.small) + ".BMP", drawSheet(t.symbols, 32, true, t.swapSmallSixAndSeven));
    }
}
