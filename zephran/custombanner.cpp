/*
 * Shows G.BannerText in a multi-line box and hands the edited text back in G.NewBannerText,
 * without changing G.BannerText here. The constructor builds the controls and then runs Form_Load,
 * so the box is filled before the dialog is first shown. The text goes through bannerToBox on its
 * way in and through boxToBanner when OK is clicked or Enter is pressed.
 */
#include "custombanner.h"

#include "state.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zephran {

namespace {

constexpr int DialogWidth = 7365;
constexpr int DialogHeight = 2250;
constexpr int SpacesAfterText = 20;

std::string withoutSurroundingSpaces(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    // Text that is empty or all spaces has no first character to cut from, and substr would throw
    // on npos.
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Enter in the text box presses the default button, as in a dialog with a default button;
// Ctrl+Enter still breaks the line.
class EnterPressesDefault : public QObject {
public:
    EnterPressesDefault(QObject* parent, QPushButton* button) : QObject(parent), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && !(key->modifiers() & Qt::ControlModifier)) {
                button_->click();
                // The key press stops here, so Enter adds no line break to the text that the click
                // has just read.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton* button_;
};

}  // namespace

QString bannerToBox(const std::string& text) {
    QString box = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    box.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return box;
}

std::string boxToBanner(const QString& text) {
    QString banner = text;
    banner.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return banner.toLatin1().toStdString();
}

CustomBanner::CustomBanner(QWidget* owner) : plat::Dialog(owner, DialogWidth, DialogHeight, false) {
    setCaption("Change the Banner Text");
    setFont(plat::formFont("MS Sans Serif", 8.25, true));
    setBackColor(plat::fromQRgb(palette().color(QPalette::Base).rgb()));

    Text1 = new QPlainTextEdit(this);
    Text1->setFont(plat::formFont("MS Sans Serif", 12));
    place(Text1, 240, 120, 6855, 1455);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setFont(plat::formFont("MS Sans Serif", 12, true));
    Command1->setDefault(true);
    place(Command1, 1440, 1680, 4455, 495);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Text1->installEventFilter(new EnterPressesDefault(this, Command1));

    Form_Load();
}

void CustomBanner::Form_Load() {
    Text1->setPlainText(bannerToBox(G.BannerText));
    centreOnScreen();
}

void CustomBanner::Command1_Click() {
    // Spaces are trimmed before the 20 are added, so they don't pile up when such a text is edited
    // again: "  Hi  " becomes "Hi" and 20 spaces, 22 characters. An empty box gives just the 20
    // spaces.
    G.NewBannerText = withoutSurroundingSpaces(boxToBanner(Text1->toPlainText())) + std::string(SpacesAfterText, ' ');
    hide();
}

}  // namespace zephran
