#include "form.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QEventLoop>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <utility>

namespace plat {

namespace {
// Each byte becomes one character, and because c_str() is passed, the text ends at the first zero
// byte.
QString latin1(const std::string& s) { return QString::fromLatin1(s.c_str()); }

// Qt keeps Shift, Ctrl and Alt in bits 25 to 27, so the move down gives 1, 2 and 4. Ctrl+Shift is
// 0x06000000, which becomes 3. The mask drops the higher bits, such as Meta and the keypad flag.
int shiftState(Qt::KeyboardModifiers m) { return int(m >> 25) & 7; }

// Zero stands for a button that forms do not know; Canvas::report sends nothing for it.
int buttonCode(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return mouse::Left;
    case Qt::RightButton: return mouse::Right;
    case Qt::MiddleButton: return mouse::Middle;
    default: return 0;
    }
}

// Controls keep their presses and releases: nothing reaches the form under them.
void keepMouse(QWidget* control) { control->setAttribute(Qt::WA_NoMousePropagation); }
}  // namespace

// The drawing area: shows the form's surface (and the back colour where a grown window reaches
// past it), and reports presses and releases on itself to the form.
class Canvas : public QWidget {
public:
    Canvas(Form* form, const Surface& surface) : QWidget(form), form_(form), surface_(surface) {
        // Qt does not erase the canvas before painting, so paintEvent has to cover every pixel it
        // is asked for.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
    }

    // Puts a changed part of the surface on the window now.
    void present(const QRect& r) {
        if (r.isEmpty()) return;
        if (!presentDirectly(r)) repaint(r);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.drawImage(e->rect(), surface_.image(), e->rect());
        // With a surface 400 wide on a canvas 500 wide, a full repaint leaves the strip from x =
        // 400 to 499, which the loop fills. When the surface covers the exposed area the region is
        // empty and nothing is filled.
        const QRegion outside = QRegion(e->rect()) - QRegion(surface_.image().rect());
        for (const QRect& r : outside) p.fillRect(r, QColor(toQRgb(form_->backColor_)));
    }
    void mousePressEvent(QMouseEvent* e) override {
        // The release that follows is still reported, so a double click reaches the form as down,
        // up, up.
        if (!secondPressOfDoubleClick(e)) report(form_->onMouseDown, e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override { report(form_->onMouseUp, e); }
    // QWidget's own version forwards to mousePressEvent. The second press has just cleared
    // havePress_, so that extra call would pass for a fresh press and be reported.
    void mouseDoubleClickEvent(QMouseEvent*) override {}

private:
    // A part that no control covers goes straight from the surface into the window's backing
    // store and out to the window system: the pixels a paint event would copy, without the widget
    // repaint around it, which after every wait between two animation frames costs several times
    // the copy. False (nothing done) where only a repaint can show the part.
    bool presentDirectly(const QRect& r) {
        QWindow* native = window()->windowHandle();
        QBackingStore* store = backingStore();
        if (!native || !native->isExposed() || !store || !shownAsPlainArea() ||
            !surface_.image().rect().contains(r) || coveredByControl(r))
            return false;
        const QRect target = r.translated(mapTo(window(), QPoint(0, 0)));
        const QRegion region(target);
        store->beginPaint(region);
        QImage* shown = writableImage(store->paintDevice(), target);
        if (shown) copyRows(surface_.image(), r, *shown, target.topLeft());
        store->endPaint();
        if (shown) store->flush(region, native);
        return shown != nullptr;
    }

    bool shownAsPlainArea() const {
        return isVisible() && updatesEnabled() && !testAttribute(Qt::WA_NativeWindow);
    }

    // The backing store's picture where it takes the surface's pixels as they are: one device
    // pixel per pixel, 32-bit with opaque colours meaning the same, holding the target, and no
    // painter at work on it.
    static QImage* writableImage(QPaintDevice* device, const QRect& target) {
        if (!device || device->devType() != QInternal::Image || device->paintingActive()) return nullptr;
        auto* image = static_cast<QImage*>(device);
        const QImage::Format f = image->format();
        const bool sameBits = f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
                              f == QImage::Format_ARGB32_Premultiplied;
        if (!sameBits || image->devicePixelRatio() != 1.0 || !image->rect().contains(target)) return nullptr;
        return image;
    }

    static void copyRows(const QImage& from, const QRect& r, QImage& to, const QPoint& at) {
        const qsizetype bytes = qsizetype(r.width()) * 4;
        for (int row = 0; row < r.height(); ++row)
            std::memcpy(to.scanLine(at.y() + row) + at.x() * 4, from.constScanLine(r.y() + row) + r.x() * 4, size_t(bytes));
    }

    // Whether a shown control lies over part of r, so that only a repaint keeps it on top. A click
    // area paints nothing and covers nothing.
    bool coveredByControl(const QRect& r) const {
        for (QObject* child : children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control && control->isVisible() && control->geometry().intersects(r) && !control->isWindow() &&
                !qobject_cast<ClickArea*>(control))
                return true;
        }
        return false;
    }

    // The second press of a double click is a double click, not a MouseDown of its own; Qt only
    // says so after the press, so the press is judged by the same time and distance rules.
    bool secondPressOfDoubleClick(const QMouseEvent* e) {
        const QStyleHints* hints = QGuiApplication::styleHints();
        const QPoint at = e->position().toPoint();
        // The timestamps are unsigned, so a clock that ran backwards gives a huge difference and
        // the press counts as a first one. The distance is horizontal plus vertical: 3 across and
        // 4 down make 7.
        const bool second = havePress_ && e->button() == lastButton_ &&
                            e->timestamp() - lastTime_ < ulong(hints->mouseDoubleClickInterval()) &&
                            (at - lastAt_).manhattanLength() <= hints->mouseDoubleClickDistance();
        // A second press closes its pair, so the next one starts anew: of four quick presses in
        // one spot, the first and third are reported.
        havePress_ = !second;
        lastButton_ = e->button();
        lastTime_ = e->timestamp();
        lastAt_ = at;
        return second;
    }
    bool havePress_ = false;
    Qt::MouseButton lastButton_ = Qt::NoButton;
    ulong lastTime_ = 0;
    QPoint lastAt_;

    void report(const std::function<void(int, int, int, int)>& handler, QMouseEvent* e) {
        const int button = buttonCode(e->button());
        // An unset handler is skipped here, because calling an empty std::function throws.
        if (!handler || button == 0) return;
        // The canvas draws the surface unscaled from its corner, so these positions are surface
        // pixels too. In a sizable window they can lie beyond the surface's edge.
        const QPoint at = e->position().toPoint();
        handler(button, shiftState(e->modifiers()), at.x(), at.y());
    }
    Form* form_;
    const Surface& surface_;
};

QFont formFont(const std::string& name, double points, bool bold) {
    Font f;
    f.name = name;
    f.size = points;
    f.bold = bold;
    return toQFont(f);
}

namespace {
constexpr unsigned KeysymSuperL = 0xffeb;
constexpr unsigned KeysymSuperR = 0xffec;
}  // namespace

// Returns 0 for a key without a code, which Form::keyPressEvent takes as a sign to leave the key
// to Qt. The native key is tested first, so a logo key is recognised whatever Qt calls it.
int keyCodeOf(int qtKey, unsigned nativeKey) {
    if (nativeKey == KeysymSuperR) return key::RightWindows;
    if (nativeKey == KeysymSuperL) return key::LeftWindows;
    // Qt numbers letters and digits by their ASCII capitals and figures, so they pass unchanged: A
    // is 65 with or without Shift.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    // Function keys are consecutive on both sides: F5 is four past F1 and gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return key::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::Return;
    case Qt::Key_Super_R: return key::RightWindows;
    case Qt::Key_Super_L: return key::LeftWindows;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    default: return 0;
    }
}

// ---- controls

bool ClickRule::isClick(const QWidget& control, const QMouseEvent& release) {
    // The flag is cleared before the other tests, so the first release after a double click uses
    // it up even when it is another button or lies outside the control.
    const bool endsDoubleClick = std::exchange(secondPress_, false);
    // Qt sends the release to the control that took the press, wherever the pointer is by then.
    // Testing the position lets the user cancel a click by dragging off before letting go.
    return !endsDoubleClick && release.button() == Qt::LeftButton && control.rect().contains(release.position().toPoint());
}

ImageBox::ImageBox(QWidget* parent) : QLabel(parent) { keepMouse(this); }

void ImageBox::setPicture(const Surface& picture) {
    picture_ = picture.image();
    // Once a stretched size is set, a new picture leaves the control's size alone and is scaled to
    // it.
    if (!stretched_) resize(picture_.size());
    update();
}

void ImageBox::setStretchedSize(int width, int height) {
    // Nothing sets this back, so the control stays stretched for the rest of its life.
    stretched_ = true;
    resize(width, height);
    update();
}

// repaint() draws before it returns, while the update() in the setters waits for the event loop.
// Code that changes a picture and keeps running needs this call to make it visible.
void ImageBox::refresh() { repaint(); }

// QLabel's painting is left out on purpose of the result: it would draw a frame, and its own
// content, not picture_. Stretching fills the whole control and does not keep the proportions.
void ImageBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    if (stretched_) p.drawImage(rect(), picture_);
    else p.drawImage(0, 0, picture_);
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    // Marks the release still to come, so that mouseReleaseEvent does not take it for another
    // click.
    clicks_.doubleClicked();
}

void ImageBox::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (clicks_.isClick(*this, *e) && onClick) onClick();
}

Label::Label(QWidget* parent) : QLabel(parent) {
    keepMouse(this);
    setWordWrap(true);
    // Without this QLabel guesses the format, and a caption that looks like markup would be
    // rendered instead of shown as written.
    setTextFormat(Qt::PlainText);
    setAlign(Align::Left);
    applyColours();
}

void Label::setCaption(const std::string& caption) {
    // The caption is kept as given, so caption() returns the CR LF pairs that the displayed text
    // has as single line feeds.
    caption_ = caption;
    setText(latin1(caption).replace("\r\n", "\n"));
}

void Label::setForeColor(Color c) {
    fore_ = c;
    applyColours();
}

void Label::setBackColor(Color c) {
    back_ = c;
    transparent_ = false;
    applyColours();
}

void Label::setTransparent() {
    // The back colour is remembered but no longer filled in; setBackColor turns the filling on
    // again.
    transparent_ = true;
    applyColours();
}

void Label::setFontSpec(const std::string& name, double points, bool bold) { setFont(formFont(name, points, bold)); }

void Label::setAlign(Align a) {
    const Qt::Alignment h = a == Align::Right ? Qt::AlignRight : a == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    setAlignment(h | Qt::AlignTop);
}

void Label::refresh() { repaint(); }

// Rebuilds the look from the three stored fields, so the colour setters may be called in any
// order.
void Label::applyColours() {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(toQRgb(fore_)));
    p.setColor(QPalette::Window, QColor(toQRgb(back_)));
    setPalette(p);
    setAutoFillBackground(!transparent_);
}

Button::Button(QWidget* parent, const std::string& caption) : QPushButton(latin1(caption), parent) {
    keepMouse(this);
    // In a dialog Qt would otherwise let a button become the default by taking the focus, and
    // Enter would follow it.
    setAutoDefault(false);
    setFont(formFont("MS Sans Serif", 8.25, false));
    // Mouse, access key and QPushButton::click() all arrive through this signal. Button::click()
    // hides the Qt method and calls onClick directly, without the signal.
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick) onClick();
    });
}

ClickArea::ClickArea(QWidget* parent) : QWidget(parent) {
    // Nothing paints this widget, so the canvas beneath stays visible through it.
    setAttribute(Qt::WA_NoSystemBackground);
    keepMouse(this);
}

void ClickArea::mouseReleaseEvent(QMouseEvent* e) {
    if (clicks_.isClick(*this, *e)) click();
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent*) { clicks_.doubleClicked(); }

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) { keepMouse(this); }

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (clicks_.isClick(*this, *e) && onClick) onClick();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    clicks_.doubleClicked();
}

// ---- Form

Form::Form(int clientWidth, int clientHeight, bool withMenuBar) : surface_(clientWidth, clientHeight, backColor_) {
    // Qt deletes the canvas with the form. It reads surface_ by reference, so later drawing needs
    // no copying across.
    canvas_ = new Canvas(this, surface_);
    canvas_->setFixedSize(clientWidth, clientHeight);
    setCentralWidget(canvas_);
    // From here on each change the surface announces goes to present(), which needs canvas_ to
    // exist already.
    surface_.setChangeListener([this](const QRect& r) { present(r); });
    if (withMenuBar) menuBar();  // the bar exists before any menu is added, so the size below includes it
    setWindowStyle(WindowStyle{});
}

// Without a control box the minimise and maximise settings have no effect. Changing window flags
// makes Qt hide a visible window, so a form already on the screen must be shown again afterwards.
void Form::setWindowStyle(const WindowStyle& style) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style.controlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style.minButton) flags |= Qt::WindowMinimizeButtonHint;
        if (style.maxButton) flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
    const bool sizable = style.border == Border::Sizable;
    // The fixed constraint holds the window at its layout's size, which is the canvas plus any
    // menu bar.
    layout()->setSizeConstraint(sizable ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
    if (sizable) {
        // The drawing area keeps its size; a larger window shows the back colour around it.
        canvas_->setMinimumSize(0, 0);
        canvas_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        canvas_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // The menu bar takes its height from the window, so it is added: a 400 by 300 surface
        // under a bar of 22 needs 400 by 322.
        resize(surface_.width(), surface_.height() + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
    }
}

// The listener holds a pointer to this form and surface_ outlives this body, so it is detached
// before the members go.
Form::~Form() { surface_.setChangeListener({}); }

QWidget* Form::drawingArea() const { return canvas_; }

void Form::setBackColor(Color c) {
    backColor_ = c;
    surface_.setBackColor(c);
}

void Form::setBackgroundPicture(const Surface& picture) { background_.assign(picture); }

Surface& Form::background() {
    // Made on first use in the surface's size and the back colour of that moment; a later
    // setBackColor does not refill it.
    if (background_.isNull()) background_.assign(Surface(surface_.width(), surface_.height(), backColor_));
    return background_;
}

void Form::paintBackground() {
    // The fill comes first because a background picture may be smaller than the surface, and old
    // drawing would remain around it.
    surface_.fill(backColor_);
    if (!background_.isNull())
        bitBlt(surface_, 0, 0, background_.width(), background_.height(), background_, 0, 0);
}

void Form::refresh() {
    // The batch keeps the bare background from flashing up before onPaint has drawn. A handler
    // that calls refresh() unconditionally would recurse without end; cls() is fine there.
    batch([this] {
        paintBackground();
        if (onPaint) onPaint();
    });
}

void Form::cls() {
    batch([this] { paintBackground(); });
}

void Form::batch(const std::function<void()>& draw) {
    const bool outer = !batching_;
    batching_ = true;
    draw();
    if (!outer) return;
    batching_ = false;
    const QRect r = pending_;
    pending_ = QRect();
    canvas_->present(r);
}

void Form::present(const QRect& r) {
    if (batching_) {
        pending_ |= r;
        return;
    }
    canvas_->present(r);
}

void Form::setCaption(const std::string& caption) { setWindowTitle(latin1(caption)); }

std::string Form::caption() const { return windowTitle().toLatin1().toStdString(); }

void Form::setIcon(const Surface& icon) { setWindowIcon(QIcon(QPixmap::fromImage(icon.image()))); }

bool Form::minimised() const { return isMinimized(); }

void Form::centreOnScreen() {
    // Without a screen the request is dropped, not remembered for the first show.
    if (!QGuiApplication::primaryScreen()) return;
    // Before the first show the window still has Qt's default size; settle the fixed size first.
    // The frame may only be known once shown, so the first show centres again.
    if (layout()) layout()->activate();
    centred_ = true;
    centreFrameOnScreen(*this);
}

// Waits in a nested event loop that sleeps between events. No window modality is set, so other
// windows still respond, and minimising does not end the wait since Qt counts a minimised window
// as visible.
void Form::showModal() {
    show();
    canvas_->setFocus();
    QEventLoop loop;
    while (isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

// menuBar() creates the bar when the form was built without one. The plat:: is needed because this
// method hides the free function of the same name.
Menu* Form::addMenu(const std::string& caption) { return plat::addMenu(menuBar(), caption, menus_); }

ImageBox* Form::addImage(int x, int y) {
    // The canvas is the parent, so positions are surface pixels and Qt deletes the control. As
    // with any Qt child, one added after the form is shown stays hidden until it is shown itself.
    auto* image = new ImageBox(canvas_);
    image->move(x, y);
    return image;
}

ClickArea* Form::addClickArea(int x, int y, int w, int h) {
    auto* area = new ClickArea(canvas_);
    area->setGeometry(x, y, w, h);
    return area;
}

ImageBox* Form::addStretchedImage(int x, int y, int w, int h) {
    auto* image = addImage(x, y);
    image->setStretchedSize(w, h);
    return image;
}

QLabel* Form::addLabel(int x, int y, int w, int h) {
    auto* label = new QLabel(canvas_);
    // A plain QLabel does not do this for itself, unlike the control classes above, whose
    // constructors do.
    keepMouse(label);
    label->setGeometry(x, y, w, h);
    return label;
}

Label* Form::addCaption(int x, int y, int w, int h) {
    auto* label = new Label(canvas_);
    label->setGeometry(x, y, w, h);
    return label;
}

Button* Form::addButton(int x, int y, int w, int h, const std::string& caption) {
    auto* button = new Button(canvas_, caption);
    button->setGeometry(x, y, w, h);
    return button;
}

void Form::closeEvent(QCloseEvent* e) {
    // A veto leaves before onUnload. Hiding the form directly sends no close event and so asks
    // neither handler.
    if (onQueryUnload && onQueryUnload()) {
        e->ignore();
        return;
    }
    e->accept();
    // Runs while the window is still visible, since Qt hides it after this event returns;
    // showModal therefore returns later than this handler.
    if (onUnload) onUnload();
}

void Form::keyPressEvent(QKeyEvent* e) {
    int code = keyCodeOf(e->key(), e->nativeVirtualKey());
    if (!onKeyDown || code == 0) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    onKeyDown(code, int(e->modifiers() >> 25));
}

void Form::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The window system's exposures arrive at the native window, not at the widget.
    if (QWindow* native = windowHandle()) native->installEventFilter(this);
    if (shownOnce_) return;
    // Later shows stop above and keep the surface as it is, without centring the form again or
    // running onPaint.
    shownOnce_ = true;
    if (centred_) centreOnScreen();
    refresh();
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle()) exposed(*static_cast<QExposeEvent*>(event));
    return QMainWindow::eventFilter(watched, event);
}

// An exposure that only brings the window onto the screen is left alone: the first show has
// painted in showEvent, and after a restore the window system exposes the content again.
void Form::exposed(const QExposeEvent& e) {
    // The state is updated even when nothing is painted. The first exposure turns it from false to
    // true and stops; one after another window moved away finds true and true and goes on;
    // minimising turns it to false, so the restore counts as a first one again.
    const bool wasOnScreen = std::exchange(onScreen_, windowHandle()->isExposed());
    if (!wasOnScreen || !onScreen_) return;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QRegion part = e.region();  // a widget window has no other word of the exposed part
    QT_WARNING_POP
    if (part.intersects(canvas_->geometry())) refresh();
}

// ---- Dialog

Dialog::Dialog(QWidget* owner, int widthTwips, int heightTwips, bool controlBox)
    : QDialog(owner), controlBox_(controlBox) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (controlBox) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    setWindowFlags(flags);
    setFixedSize(twips(widthTwips), twips(heightTwips));
}

void Dialog::setSizableBorder() {
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Dialog::setCaption(const std::string& caption) { setWindowTitle(latin1(caption)); }

std::string Dialog::caption() const { return windowTitle().toLatin1().toStdString(); }

void Dialog::centreOnScreen() {
    if (!QGuiApplication::primaryScreen()) return;
    centred_ = true;
    centreFrameOnScreen(*this);
}

void centreFrameOnScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect s = screen->geometry();
    // Before the first show the frame is not known and this is the bare window size, which is why
    // both window classes centre again when shown. An 806 by 625 frame on a 1920 by 1080 screen at
    // the origin goes to (557, 227).
    const QSize outer = window.frameGeometry().size();
    window.move(s.x() + (s.width() - outer.width()) / 2, s.y() + (s.height() - outer.height()) / 2);
}

void Dialog::showModal() {
    exec();
    // An owner that is missing or is not a Form gives null here and nothing is repainted.
    if (auto* form = qobject_cast<Form*>(parentWidget())) form->refresh();
}

void Dialog::place(QWidget* w, int leftTwips, int topTwips, int widthTwips, int heightTwips) {
    // Each value is rounded down separately, so edges can differ by a pixel: left 100 and width
    // 100 give 6 + 6 = 12, while 200 twips are 13.
    w->setGeometry(twips(leftTwips), twips(topTwips), twips(widthTwips), twips(heightTwips));
}

void Dialog::setBackColor(Color c) {
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(toQRgb(c)));
    setPalette(p);
    setAutoFillBackground(true);
}

void Dialog::setDefaultButton(QPushButton* button) {
    // The previous button loses its mark first, so two are never marked through this method. The
    // dialog keeps a plain pointer, so pass null before deleting the button.
    if (default_ && default_ != button) default_->setDefault(false);
    default_ = button;
    if (button) button->setDefault(true);
}

void Dialog::enterPressesDefault(QPlainTextEdit* box) {
    enterBoxes_.push_back(box);
    // The box would take Enter as text before the dialog's keyPressEvent saw it, so the key is
    // caught on its way in.
    box->installEventFilter(this);
}

void Dialog::clearIcon() {
    // An empty icon would make Qt fall back to an inherited one; a transparent picture counts as
    // an icon and shows nothing.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    setWindowIcon(QIcon(blank));
}

void Dialog::pressDefault() {
    // A hidden or disabled default makes Enter do nothing. The call goes through QPushButton, so
    // it emits clicked and reaches a Button's onClick.
    if (default_ && default_->isVisible() && default_->isEnabled()) default_->click();
}

void Dialog::showEvent(QShowEvent* e) {
    if (centred_) centreOnScreen();  // on the frame it shows with
    // Qt would make a focused button the default; here only setDefaultButton does.
    for (auto* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(button == default_);
    }
    QDialog::showEvent(e);
    // The focus goes where the tab order leads, except that the default button stands in for
    // any other button there, so that Enter at the open presses the default.
    QWidget* target = focusWidget() ? focusWidget() : firstInTabOrder();
    if (default_ && default_->isVisible() && qobject_cast<QPushButton*>(target)) target = default_;
    if (target) target->setFocus();
}

QWidget* Dialog::firstInTabOrder() const {
    // The focus chain is a ring, so coming back to the dialog ends the search. Widgets that belong
    // to another window are passed over.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() == this && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
    }
    return nullptr;
}

void Dialog::keyPressEvent(QKeyEvent* e) {
    // Other keys go to QDialog, which turns Escape into reject(). Enter is kept from it, because
    // QDialog has its own choice of button to press.
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(e);
        return;
    }
    // A focused button that is not the default ignores Enter and lands here.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    // A focused button that is hidden or disabled does not count, and Enter falls to the default
    // button.
    if (focused && focused->isVisible() && focused->isEnabled())
        focused->click();
    else
        pressDefault();
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        std::find(enterBoxes_.begin(), enterBoxes_.end(), watched) != enterBoxes_.end()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Tested before plain Enter, which would match as well and press the button.
        if (enter && (key->modifiers() & Qt::ControlModifier)) {
            static_cast<QPlainTextEdit*>(watched)->insertPlainText("\n");
            return true;
        }
        if (enter) {
            // The key is used up even when there is no button to press, so a plain Enter never
            // breaks the line.
            pressDefault();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Dialog::reject() {
    // Escape and the window's close request both end up here. Without a control box a button wired
    // to reject() does nothing either; such a dialog is closed with hide(), accept() or done().
    if (controlBox_) QDialog::reject();
}

}  // namespace plat
