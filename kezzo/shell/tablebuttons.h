// What the two tables' "&Credit" button and sound icon do alike.
#pragma once

#include <string>

namespace kezzo {

// Asks whether to add 100 credits; on Yes adds them (to Credits and Borrowed) and returns true.
bool OfferExtraCredits();
// The credit line as "&Credit" writes it (one space after the colon).
std::string CreditLineAfterOffer();
// The credit line as every other action writes it (two spaces).
std::string CreditLine();
// Switches the sound flag and says which way it went.
void ToggleSound();

}  // namespace kezzo
