/*
 * Asks or tells the user something in a modal Qt box and turns the pressed button into a
 * MsgResult. While a hook is set, msgBox() passes the whole request to it and returns its answer,
 * and no box is built.
 */
#include "msgbox.h"

#include "form.h"

#include <QApplication>
#include <QMessageBox>

namespace plat {

namespace {
std::function<MsgResult(const MsgBoxCall&)> hook;

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::None: break;
    }
    // Only None, or a value outside the enum, gets here.
    return QMessageBox::NoIcon;
}

// A message box centred on the screen on the size it takes when shown, which only the box's
// own show handler settles.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        // The base handler goes first: centring before it would use a size that may still change.
        QMessageBox::showEvent(e);
        centreFrameOnScreen(*this);
    }
};
}  // namespace

MsgResult msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
    if (hook) return hook(MsgBoxCall{text, buttons, icon, title});
    // The active window becomes the parent, so the box stays above it; with none active the box
    // stands alone.
    CentredBox box(qtIcon(icon), QString::fromLatin1(title.c_str()), QString::fromLatin1(text.c_str()),
                    QMessageBox::NoButton, QApplication::activeWindow());
    switch (buttons) {
    case MsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    // Takes Ok and any result not named above.
    default: return MsgResult::OK;
    }
}

void setMsgBoxHook(std::function<MsgResult(const MsgBoxCall&)> h) { hook = std::move(h); }

}  // namespace plat
