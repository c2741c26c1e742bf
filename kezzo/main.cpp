// kezzo: video poker and blackjack.
#include "app.h"
#include "sound.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    plat::prepareProcess();
    QApplication app(argc, argv);
    plat::initApplication(app);
    plat::sound::useDevice();
    // The folder comes from applicationDirPath, which needs a live QApplication, so it is read
    // after app is constructed.
    return kezzo::Main(QCoreApplication::applicationDirPath().toStdString());
}
