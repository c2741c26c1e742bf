/*
 * Wraps Qt's menus and actions in objects that forward clicks and openings to replaceable
 * handlers. A Menu owns its items and submenus through unique_ptr, so the pointers it hands out
 * stay valid while its lists grow; the Qt objects belong to the Qt menu or bar that made them.
 */
#include "menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace plat {

namespace {
QString q(const std::string& s) { return QString::fromLatin1(s.c_str()); }
}  // namespace

MenuItem::MenuItem(QAction* action) : action_(action) {
    // Only a checked item is checkable, so an unchecked item shows no empty check box.
    action_->setCheckable(false);
    // The lambda holds this, so the item must keep its address and live as long as the action can
    // trigger.
    QObject::connect(action_, &QAction::triggered, [this] {
        // Qt has already flipped a checkable action when this signal arrives, so the stored state
        // goes back before the handler runs.
        action_->setChecked(checked_);  // only code moves the check mark
        click();
    });
}

void MenuItem::setChecked(bool on) {
    checked_ = on;
    action_->setCheckable(on);
    action_->setChecked(on);
}

void MenuItem::setEnabled(bool on) { action_->setEnabled(on); }

bool MenuItem::enabled() const { return action_->isEnabled(); }

void MenuItem::setCaption(const std::string& caption) { action_->setText(q(caption)); }

std::string MenuItem::caption() const { return action_->text().toStdString(); }

// Does not look at the enabled flag; with an empty handler it does nothing.
void MenuItem::click() {
    if (onClick) onClick();
}

Menu::Menu(QMenu* menu) : menu_(menu) {
    QObject::connect(menu_, &QMenu::aboutToShow, [this] {
        if (onOpen) onOpen();
    });
}

MenuItem* Menu::addItem(const std::string& caption) {
    items_.push_back(std::make_unique<MenuItem>(menu_->addAction(q(caption))));
    return items_.back().get();
}

Menu* Menu::addSubmenu(const std::string& caption) {
    submenus_.push_back(std::make_unique<Menu>(menu_->addMenu(q(caption))));
    return submenus_.back().get();
}

void Menu::addSeparator() { menu_->addSeparator(); }

void Menu::setEnabled(bool on) { menu_->menuAction()->setEnabled(on); }

bool Menu::enabled() const { return menu_->menuAction()->isEnabled(); }

std::string Menu::caption() const { return menu_->title().toStdString(); }

void Menu::open() {
    if (onOpen) onOpen();
}

Menu* addMenu(QMenuBar* bar, const std::string& caption, std::vector<std::unique_ptr<Menu>>& owner) {
    owner.push_back(std::make_unique<Menu>(bar->addMenu(q(caption))));
    return owner.back().get();
}

}  // namespace plat
