// The coin column both tables stand their bets on, and the picture helpers under it.
#include "form.h"
#include "kezzoenv.h"
#include "tableparts.h"

#include <QtTest>

using namespace kezzo;

namespace {
// x and createdX must differ, or places() could not tell a tile moved into the column from one
// still where it was created. The rows are 40 apart, so tiles of 32 pixels do not overlap.
const CoinColumn::Layout Column = {
    .x = 60, .createdX = 50, .y = {10, 50, 90, 130, 170}, .tile = "NOTILE", .litTile = "NOLIT", .stretched = false};

// Where each tile stands: 'c' in the column, 'd' at the place it was created, 'o' off the
// window, '?' anywhere else.
std::string places(const CoinColumn& coins) {
    std::string where;
    // Images 0 to 4 are the tiles and 5 to 9 their lit twins at the same heights, hence k % 5:
    // image 7 belongs at y[2] = 90.
    for (int k = 0; k < 10; ++k) {
        const QPoint at = coins.Image[std::size_t(k)]->pos();
        if (at.y() != Column.y[std::size_t(k % 5)]) where += '?';
        else where += at.x() == Column.x ? 'c' : at.x() == Column.createdX ? 'd' : at.x() == 2000 ? 'o' : '?';
    }
    return where;
}
}  // namespace

class TablePartsTest : public QObject {
    Q_OBJECT
private slots:
    void lightingMovesTheTileAndItsTwin() {
        testenv::CardTables tables;
        plat::Form form(120, 220, false);
        CoinColumn coins(&form, Column, [](int) {});
        QCOMPARE(places(coins), std::string("dddddooooo"));
        QCOMPARE(coins.CoinLit, (std::array<int, 6>{}));

        // Unlighting brings tiles 1 to 4 from their created place into the column. Lighting tile 0
        // then sends it off the window and puts its twin, image 5, in its place.
        for (int tile = 1; tile < 5; ++tile) coins.unlight(tile);
        coins.light(0);
        QCOMPARE(places(coins), std::string("occcccoooo"));
        // The lit mark of tile k stands at index k + 1, so light(0) sets entry 1 and light(3) sets
        // entry 4.
        QCOMPARE(coins.CoinLit, (std::array<int, 6>{0, 1, 0, 0, 0, 0}));

        coins.light(3);  // the tile that was lit goes back
        QCOMPARE(places(coins), std::string("cccocoooco"));
        QCOMPARE(coins.CoinLit, (std::array<int, 6>{0, 0, 0, 0, 1, 0}));

        coins.light(3);  // lighting the lit tile again keeps it lit
        QCOMPARE(places(coins), std::string("cccocoooco"));
        QCOMPARE(coins.CoinLit, (std::array<int, 6>{0, 0, 0, 0, 1, 0}));
    }

    void aClickNamesTheTileItLandsOn() {
        testenv::CardTables tables;
        plat::Form form(120, 220, false);
        std::vector<int> clicked;
        CoinColumn coins(&form, Column, [&](int k) { clicked.push_back(k); });
        form.show();
        for (int tile = 0; tile < 5; ++tile) {
            // The tile is clicked while it still stands in view; light() then swaps in its twin
            // for the second click.
            QTest::mouseClick(coins.Image[std::size_t(tile)], Qt::LeftButton);
            coins.light(tile);
            QTest::mouseClick(coins.Image[std::size_t(tile + 5)], Qt::LeftButton);
            QTest::mouseClick(coins.Image[std::size_t(tile + 5)], Qt::RightButton);  // no click
        }
        QCOMPARE(clicked, (std::vector<int>{0, 5, 1, 6, 2, 7, 3, 8, 4, 9}));
    }

    void missingPicturesLeaveClickablePlaces_data() {
        QTest::addColumn<bool>("stretched");
        QTest::newRow("own size") << false;
        QTest::newRow("stretched") << true;
    }
    void missingPicturesLeaveClickablePlaces() {
        QFETCH(bool, stretched);
        testenv::CardTables tables;
        plat::Form form(120, 220, false);
        auto layout = Column;
        layout.stretched = stretched;
        int clicks = 0;
        CoinColumn coins(&form, layout, [&](int) { ++clicks; });
        form.show();
        for (auto* image : coins.Image) QCOMPARE(image->size(), QSize(32, 32));
        // The last pixel of a 32 x 32 square, so the click shows that the place takes clicks up to
        // its corner.
        QTest::mouseClick(coins.Image[2], Qt::LeftButton, {}, QPoint(31, 31));
        QCOMPARE(clicks, 1);
        QCOMPARE(tableTile(&form, 0, 0, "NOPICTURE.BMP")->size(), QSize(32, 32));
        // A picture given a size keeps it when the file is missing, while a tile falls back to 32
        // x 32.
        QCOMPARE(tablePicture(&form, 0, 0, 33, 33, "NOPICTURE.BMP")->size(), QSize(33, 33));
    }
};

QTEST_MAIN(TablePartsTest)
#include "test_tableparts.moc"
