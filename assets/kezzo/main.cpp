// kezzo_assets_gen OUTPUT_FOLDER TEXT_FOLDER: draws and synthesises every data file of the card tables.
#include <QGuiApplication>

#include <cstdio>

#include "generators.h"
#include "output.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // fonts need a running application
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kezzo_assets_gen OUTPUT_FOLDER TEXT_FOLDER\n");
        return 2;
    }
    Output out(args[1]);
    writeCardArt(out);
    writeShellArt(out, args[1]);
    writePokerArt(out);
    writeBlackjackArt(out);
    writeKezzoSounds(out);
    writeKezzoTexts(out, args[2]);
    return out.ok() ? 0 : 1;
}
