/*
 * Offers extra credits, words the credit line and flips the sound flag, all on the shared state G.
 * Changing the credits redraws nothing here, so the caller must show the new line itself.
 */
#include "tablebuttons.h"

#include "msgbox.h"
#include "state.h"

namespace kezzo {

bool OfferExtraCredits() {
    const std::string question = "You currently have " + std::to_string(G.Credits) +
                                 " credits.  Would you like to add an extra 100 credits to your bank?";
    if (plat::msgBox(question, plat::MsgButtons::YesNo, plat::MsgIcon::Information, "Add Credits") != plat::MsgResult::Yes)
        return false;
    // Counted apart from Credits so that added credits can be told from won ones.
    G.Borrowed += 100;
    G.Credits += 100;
    return true;
}

std::string CreditLineAfterOffer() { return "Credits: " + std::to_string(G.Credits); }

std::string CreditLine() { return "Credits:  " + std::to_string(G.Credits); }

void ToggleSound() {
    G.SoundOn = G.SoundOn == 1 ? 0 : 1;
    plat::msgBox(G.SoundOn == 1 ? "Sound Now On" : "Sound Now Off", plat::MsgButtons::OK, plat::MsgIcon::Information,
                 "Sound On/Off");
}

}  // namespace kezzo
