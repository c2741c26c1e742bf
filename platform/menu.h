// Menus: top-level menus and items with check marks, enable flags, click and open handlers.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace plat {

// One clickable item. Its check mark changes only by code, never by the click itself.
class MenuItem {
public:
    explicit MenuItem(QAction* action);
    void setChecked(bool on);
    bool checked() const { return checked_; }
    void setEnabled(bool on);
    bool enabled() const;
    void setCaption(const std::string& caption);
    std::string caption() const;
    // Runs the click handler, as a click on an enabled item does.
    void click();
    std::function<void()> onClick;
    QAction* action() const { return action_; }

private:
    QAction* action_;
    bool checked_ = false;
};

class Menu {
public:
    explicit Menu(QMenu* menu);
    MenuItem* addItem(const std::string& caption);
    Menu* addSubmenu(const std::string& caption);
    void addSeparator();
    void setEnabled(bool on);
    bool enabled() const;
    std::string caption() const;
    // Runs just before the menu opens.
    std::function<void()> onOpen;
    void open();  // runs onOpen, as opening the menu does (tests)
    QMenu* qmenu() const { return menu_; }

private:
    QMenu* menu_;
    std::vector<std::unique_ptr<MenuItem>> items_;
    std::vector<std::unique_ptr<Menu>> submenus_;
};

// "&File" style captions: '&' marks the access key, as in Qt.
Menu* addMenu(QMenuBar* bar, const std::string& caption, std::vector<std::unique_ptr<Menu>>& owner);

}  // namespace plat
