// zephran_assets_gen OUTPUT_FOLDER: draws and synthesises every data file of the slot machine.
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

#include "generators.h"
#include "output.h"

void writeManual(Output& out) {
    QFile source(":/ZEPHRAN.HLP.html");
    source.open(QIODevice::ReadOnly);
    out.bytes("ZEPHRAN.HLP", source.readAll());
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // fonts need a running application
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: zephran_assets_gen OUTPUT_FOLDER\n");
        return 2;
    }
    Output out(args[1]);
    writeCabinetAndLights(out);
    writeLever(out);
    writeTitleAndIcon(out);
    writeDigitStrips(out);
    writeSymbolSheets(out);
    writeCatalogIcons(out);
    writeSounds(out);
    writeManual(out);
    return out.ok() ? 0 : 1;
}
