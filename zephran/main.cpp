// zephran: the slot machine.
#include "app.h"
#include "sound.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Called ahead of the QApplication constructor, so its effects are in place before Qt starts.
    plat::prepareProcess();
    QApplication app(argc, argv);
    plat::initApplication(app);
    plat::sound::useDevice();
    // applicationDirPath needs the QApplication constructed above.
    return zephran::Main(QCoreApplication::applicationDirPath().toStdString());
}
