#include "generators.h"
#include "output.h"

#include <QDir>
#include <QFile>

namespace {

// The text pane shows the file unchanged, so every line ends in CR LF whatever the checkout did.
QByteArray withCrLf(QByteArray text) {
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    text.replace("\n", "\r\n");
    return text;
}

}  // namespace

void writeKezzoTexts(Output& out, const QString& textFolder) {
    QFile manual(QDir(textFolder).filePath("manual.doc"));
    if (manual.open(QIODevice::ReadOnly)) out.bytes("manual.doc", withCrLf(manual.readAll()));
}
