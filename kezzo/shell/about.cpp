/*
 * Builds the texts of the about box and runs the box modally over the form that owns it. Line
 * breaks, product name, version and the main text come from the shared state, so InitSharedState
 * has to run before any of these functions.
 */
#include "about.h"

#include "aboutbox.h"
#include "screens.h"
#include "state.h"

namespace kezzo {

std::string ContactText() {
    const std::string& n = G.CRLF;
    return "Veltrane Software" + n + "1208 Larkspur Row, Suite 4" + n + "Millbrook, OR 97999" + n + n +
           "Orders:\t\t(555) 014-2273" + n + "From abroad:\t+1 555 014 2274" + n + "Fax:\t\t(555) 014-2275" + n + n +
           "E-mail:" + n + "   Orders\torders@veltrane.example.com" + n + "   Support\tsupport@veltrane.example.com" + n +
           "   Mail list\tnews@veltrane.example.com";
}

std::string WebText() {
    const std::string& n = G.CRLF;
    return "Come and visit us on the web: news of our games, free demo versions and tips for better play." + n + n +
           "     http://www.veltrane.example.com/";
}

void ShowAboutBox(plat::Form* owner) {
    plat::AboutBox box(owner, {G.ProductName + " " + G.Version, G.AboutText, ContactText(), WebText()});
    box.Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The load step is called by hand before the box is shown; caption and icon come after it, so
    // these values are the last ones set.
    box.Form_Load();
    box.setCaption("About " + G.ProductName);
    box.setIcon(programIcon());
    box.showModal();
}

}  // namespace kezzo
