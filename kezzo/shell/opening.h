// The title screen: the two table pictures, the blinking banner, the text pane with the welcome
// text or the manual, and "&Manual", "&About", "&Quit".
#pragma once

#include "screens.h"
#include "timer.h"

#include <QPlainTextEdit>
#include <string>

namespace kezzo {

std::string WelcomeText();
// The banner's four captions in ring order.
const std::string& BannerEntry(int entry);  // 1..4

class Opening : public ScreenForm {
    Q_OBJECT
public:
    Opening();
    void Form_Load() override;

    void Image1_Click();  // poker picture
    void Image4_Click();  // blackjack picture
    void cmdManual_Click();
    void cmdCatalog_Click();  // "&About"
    void cmdQuit_Click();
    void Timer1_Timer();  // banner blink
    void Timer2_Timer();  // banner caption ring

    plat::Label* Label1;  // heading of the text pane
    plat::Label* Label2;
    plat::Label* Label3;
    plat::Label* Label4;  // the banner
    plat::ImageBox* Image1;
    plat::ImageBox* Image4;
    QPlainTextEdit* Text1;
    plat::Button* cmdManual;
    plat::Button* cmdCatalog;
    plat::Button* cmdQuit;
    plat::Timer Timer1;
    plat::Timer Timer2;

private:
    void setPane(const std::string& text);
};

}  // namespace kezzo
