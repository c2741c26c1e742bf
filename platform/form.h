// Forms: windows whose drawing area is a surface that code draws on at any moment, with a Paint
// handler, a background, controls, menus, modal show and dialogs laid out in twips.
#pragma once

#include "menu.h"
#include "surface.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QExposeEvent;

namespace plat {

constexpr int TwipsPerPixel = 15;
constexpr int twips(int t) { return t / TwipsPerPixel; }

// The click rule of every control with a Click handler: a click is the left button released
// over the control, but the release that ends a double click is none, since the double click's
// second press is no click of its own.
class ClickRule {
public:
    void doubleClicked() { secondPress_ = true; }
    bool isClick(const QWidget& control, const QMouseEvent& release);

private:
    bool secondPress_ = false;
};

// Image control: shows a picture, sized to it, or stretched to the control's size. Disabled, it
// answers no click and its picture keeps its colours. A press on it never reaches the form.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent);
    void setPicture(const Surface& picture);
    // The picture drawn at this size from now on (a stretched image control).
    void setStretchedSize(int width, int height);
    void refresh();  // puts the picture on the screen now
    const QImage& picture() const { return picture_; }
    std::function<void()> onClick;  // left button released over the image

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QImage picture_;
    bool stretched_ = false;
    ClickRule clicks_;
};

enum class Align { Left, Right, Centre };

// Label control: a caption in a font and colours, on a transparent or a filled background, wrapped
// at its width. A press on it never reaches the form.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
    void setCaption(const std::string& caption);  // CR LF pairs break lines
    std::string caption() const { return caption_; }
    void setForeColor(Color c);
    void setBackColor(Color c);  // a filled background
    void setTransparent();       // the form shows through (the default)
    void setFontSpec(const std::string& name, double points, bool bold = true);
    void setAlign(Align a);
    void refresh();  // puts it on the screen now

private:
    void applyColours();
    std::string caption_;
    Color fore_ = 0;
    Color back_ = 0;
    bool transparent_ = true;
};

// Command button with an access key ("&Menu"); clicked by the left button or its access key.
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const std::string& caption);
    std::function<void()> onClick;
    void click() { if (isEnabled() && onClick) onClick(); }
};

// A control that reports getting the focus (its GotFocus handler), after its own focus handling.
template <class Control>
class FocusReporting : public Control {
public:
    FocusReporting(QWidget* parent, std::function<void()> gotFocus)
        : Control(parent), gotFocus_(std::move(gotFocus)) {}

protected:
    void focusInEvent(QFocusEvent* e) override {
        Control::focusInEvent(e);
        gotFocus_();
    }

private:
    std::function<void()> gotFocus_;
};

// A transparent area that reports clicks (a label with no caption and no background). It paints
// nothing, so drawing under it reaches the window as if it were not there.
class ClickArea : public QWidget {
    Q_OBJECT
public:
    explicit ClickArea(QWidget* parent);
    std::function<void()> onClick;
    void click() { if (onClick) onClick(); }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    ClickRule clicks_;
};

// A label that reports clicks.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent);
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    ClickRule clicks_;
};

// Key codes of the forms runtime for the keys the programs use.
namespace key {
constexpr int Return = 13;
constexpr int F1 = 112;
constexpr int RightWindows = 92;
constexpr int LeftWindows = 91;
}  // namespace key
// The key code of a Qt key. The native key (the X11 keysym) decides where Qt's key does not:
// on the usual X11 keyboard maps the Windows logo keys arrive as Qt::Key_Meta.
int keyCodeOf(int qtKey, unsigned nativeKey = 0);

class Canvas;

// Mouse buttons and shift state as form mouse handlers receive them.
namespace mouse {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
}  // namespace mouse
namespace shift {
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
}  // namespace shift

enum class Border { FixedSingle, Sizable };
struct WindowStyle {
    Border border = Border::FixedSingle;
    bool controlBox = true;  // the title bar's close button (and system menu)
    bool minButton = true;
    bool maxButton = false;
};

// A main window with an optional menu bar and a drawing area of the given client size. What code
// draws on surface() shows at once. refresh(), the first show, and every exposure of the drawing
// area by the window system (another window over it moved away or closed, the window restored)
// clear the surface to the persistent background (colour, picture and what was drawn into
// background()) and run onPaint; cls() clears without onPaint.
class Form : public QMainWindow {
    Q_OBJECT
public:
    Form(int clientWidth, int clientHeight, bool withMenuBar = true);
    ~Form() override;

    Surface& surface() { return surface_; }
    QWidget* drawingArea() const;

    void setWindowStyle(const WindowStyle& style);
    void setBackColor(Color c);
    Color backColor() const { return backColor_; }
    void setBackgroundPicture(const Surface& picture);
    // The persistent background: drawing into it survives every repaint. It shows on the window at
    // the next refresh() or cls().
    Surface& background();
    void refresh();
    void cls();
    void setCaption(const std::string& caption);
    std::string caption() const;
    void setIcon(const Surface& icon);
    bool minimised() const;
    void centreOnScreen();
    // Shows the window and returns when it is hidden or closed.
    void showModal();

    Menu* addMenu(const std::string& caption);
    ImageBox* addImage(int x, int y);
    ImageBox* addStretchedImage(int x, int y, int w, int h);
    ClickArea* addClickArea(int x, int y, int w, int h);
    QLabel* addLabel(int x, int y, int w, int h);
    Label* addCaption(int x, int y, int w, int h);
    Button* addButton(int x, int y, int w, int h, const std::string& caption);

    std::function<void()> onPaint;
    std::function<void()> onUnload;
    // Asked before the window closes by its close box; true keeps it open.
    std::function<bool()> onQueryUnload;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    // Presses and releases on the drawing area itself (not on its controls), in client pixels.
    std::function<void(int button, int shift, int x, int y)> onMouseDown;
    std::function<void(int button, int shift, int x, int y)> onMouseUp;

    // Runs several drawing calls and puts them on the screen together.
    void batch(const std::function<void()>& draw);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Canvas;
    void present(const QRect& r);
    void paintBackground();
    void exposed(const QExposeEvent& e);
    Surface surface_;
    Surface background_;
    Color backColor_ = rgb(192, 192, 192);
    Canvas* canvas_;
    std::vector<std::unique_ptr<Menu>> menus_;
    bool shownOnce_ = false;
    bool centred_ = false;
    bool batching_ = false;
    QRect pending_;
    bool onScreen_ = false;  // exposed by the window system at its last word
};

// A dialog laid out in twips. Its own buttons hide it; showModal returns when it is hidden.
// Enter presses the button that has the focus, otherwise the default button; a button never
// becomes the default by taking the focus.
class Dialog : public QDialog {
    Q_OBJECT
public:
    // Width and height in twips are the drawing area inside the border and title bar. Nothing
    // grows it: a control that reaches past it is cut at the edge. Without a control box the
    // title bar has no close button.
    Dialog(QWidget* owner, int widthTwips, int heightTwips, bool controlBox);
    // The ordinary resizable border with minimise and maximise buttons; nothing inside follows
    // the size. Without it the size is fixed.
    void setSizableBorder();
    void setCaption(const std::string& caption);
    std::string caption() const;
    void centreOnScreen();
    // Modal show; afterwards the owner form is painted again (it was covered).
    void showModal();
    // Places a child at a position and size in twips (relative to parent, or to the dialog).
    static void place(QWidget* w, int leftTwips, int topTwips, int widthTwips, int heightTwips);
    void setBackColor(Color c);
    // The button Enter presses (null for none). It takes the focus when the dialog opens
    // with the focus on another button.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return default_; }
    // Enter in this multi-line box presses the default button; Ctrl+Enter breaks the line.
    void enterPressesDefault(QPlainTextEdit* box);
    // The title bar shows no icon (not even the owner's).
    void clearIcon();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;  // Escape does nothing without a control box

private:
    void pressDefault();
    QWidget* firstInTabOrder() const;
    bool controlBox_;
    bool centred_ = false;
    QPushButton* default_ = nullptr;
    std::vector<QObject*> enterBoxes_;
};

// Moves a top-level window so that its frame is centred on the primary screen, halves rounded down.
void centreFrameOnScreen(QWidget& window);

// The Qt font for a font name and size in points, bold or not.
class QFont formFont(const std::string& name, double points, bool bold = false);

}  // namespace plat
