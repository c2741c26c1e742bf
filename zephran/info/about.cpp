// Help > About.
#include "about.h"

#include "graphics.h"
#include "infotext.h"
#include "slots.h"
#include "state.h"
#include "themes.h"

namespace zephran {

namespace {
// The values fill plat::AboutTexts by position, so their order must match its fields.
plat::AboutTexts aboutTexts() { return {G.ProductName + " " + G.Version, G.AboutText, contactText(), webText()}; }
}  // namespace

About::About(QWidget* owner) : plat::AboutBox(owner, aboutTexts()) {}

void Slots::mnuAbout_Click() {
    About dialog(this);
    dialog.Form_Load();
    // G.GameInfo.Title is read at each opening, so the caption shows its value at that moment.
    dialog.setCaption("About " + trimmed(G.GameInfo.Title));
    dialog.setIcon(graphics().Icon);
    dialog.showModal();
}

}  // namespace zephran
