/*
 * Shows the program's help file as HTML in one reusable browser window and lets code raise F1 by
 * itself. setHelpFile() stores the path that show() reads afresh at each call, so an edited file
 * appears at the next opening.
 */
#include "help.h"

#include "files.h"
#include "msgbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>

namespace plat::help {

namespace {
std::string file;
int shown = 0;
// Qt deletes the window when it is closed; QPointer then turns null, and the next show() builds a
// new one.
QPointer<QTextBrowser> window;
}  // namespace

void setHelpFile(const std::string& path) { file = path; }

const std::string& helpFile() { return file; }

void sendF1() {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (!target) {
        show();
        return;
    }
    // sendEvent() delivers before it returns, so the event may live on the stack.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

void show() {
    if (file.empty()) return;  // a program without a help file has no F1
    // Counted before the read, so a file that cannot be opened counts too.
    ++shown;
    const auto text = readFile(file);
    if (!text) {
        msgBox("Cannot open the help file " + file + ".", MsgButtons::OK, MsgIcon::Exclamation, "Help");
        return;
    }
    if (!window) {
        window = new QTextBrowser;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setOpenLinks(false);
        window->resize(560, 620);
    }
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(text->data()), qsizetype(text->size()));
    window->setHtml(html);
    window->setWindowTitle(window->documentTitle().isEmpty() ? QStringLiteral("Help") : window->documentTitle());
    window->show();
    window->raise();
    window->activateWindow();
}

int timesShown() { return shown; }

}  // namespace plat::help
