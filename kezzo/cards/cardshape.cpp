#include "cardshape.h"

namespace kezzo {

namespace {
constexpr int Right = CardWidth - 1, Bottom = CardHeight - 1;

// Distance of a pixel from the nearest end of its row (0 = outermost column).
int fromRowEnd(int x) { return x < Right - x ? x : Right - x; }
int fromColumnEnd(int y) { return y < Bottom - y ? y : Bottom - y; }
}  // namespace

bool CardMaskWhite(int x, int y) {
    const int col = fromRowEnd(x), row = fromColumnEnd(y);
    if (col == 0 || row == 0) return true;
    if (row == 1) return col <= 2;
    if (row == 2) return col <= 1;
    return false;
}

bool CardBlankBlack(int x, int y) {
    const int col = fromRowEnd(x), row = fromColumnEnd(y);
    return col <= 1 || row <= 1 || (col == 2 && row == 2);
}

}  // namespace kezzo
