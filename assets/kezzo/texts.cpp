#include "generators.h"
#include "output.h"

#include <QDir>
#include <QFile>

void writeKezzoTexts(Output& out, const QString& textFolder) {
    QFile manual(QDir(textFolder).filePath("manual.doc"));
    if (manual.open(QIODevice::ReadOnly)) out.bytes("manual.doc", manual.readAll());
}
