#include "app.h"

#include "help.h"
#include "random.h"
#include "sound.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <cstdlib>

namespace plat {

namespace {

std::function<void(int)> endHook;

// F1 anywhere in the program opens the help window.
class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            watched->isWidgetType()) {
            help::show();
            // Returning true consumes the key, so the widget never receives F1.
            return true;
        }
        return false;
    }
};

}  // namespace

void prepareProcess() {
    // Qt's own event loop in place of GLib's: a spin or a count-up passes pending events once a
    // step, and GLib's pass costs that step several times more processor.
    qputenv("QT_NO_GLIB", "1");
}

void initApplication(QApplication& app) {
    static bool done = false;
    if (done) return;
    done = true;
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    // The application is the filter's parent and deletes it.
    app.installEventFilter(new HelpKeyFilter(&app));
    Randomize();
}

void endProgram(int status) {
    if (endHook) endHook(status);
    sound::shutdown();
    std::_Exit(status);
}

void setEndProgramHook(std::function<void(int status)> hook) { endHook = std::move(hook); }

}  // namespace plat
