/*
 * Carries the banner text from G.BannerText into an edit box and, on OK, into G.NewBannerText;
 * G.BannerText itself is not changed here. The box works with single line feeds while the stored
 * form uses CR LF, so the length limit is checked on the box text but counted in stored
 * characters. The constructor runs Form_Load itself, after the limit is connected, so the loaded
 * text is limited too.
 */
#include "custombanner.h"

#include "state.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace zephran {

namespace {

constexpr int DialogWidth = 7365;
constexpr int DialogHeight = 2250;

// Strips spaces only, not line ends. Text of nothing but spaces returns early, because substr
// would throw on npos.
std::string withoutSurroundingSpaces(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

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

// A line break counts two and is kept or dropped whole: with 65534 counted, a break would make
// 65536, so the cut falls before it.
QString withinBannerLength(const QString& text) {
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        length += text[i] == QLatin1Char('\n') ? 2 : 1;
        if (length > MaxBannerLength) return text.left(i);
    }
    return text;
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
    place(Command1, 1440, 1680, 4455, 495);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    setDefaultButton(Command1);
    Text1->setTabChangesFocus(true);
    enterPressesDefault(Text1);
    clearIcon();
    // setPlainText fires textChanged again; that second pass finds nothing to cut and returns,
    // which ends the recursion. The cursor is then put at the end.
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = Text1->toPlainText();
        const QString kept = withinBannerLength(text);
        if (kept.size() == text.size()) return;
        Text1->setPlainText(kept);
        Text1->moveCursor(QTextCursor::End);
    });

    Form_Load();
}

void CustomBanner::Form_Load() {
    Text1->setPlainText(bannerToBox(G.BannerText));
    centreOnScreen();
}

void CustomBanner::Command1_Click() {
    G.NewBannerText = withoutSurroundingSpaces(boxToBanner(Text1->toPlainText())) + std::string(SpacesAfterText, ' ');
    hide();
}

}  // namespace zephran
