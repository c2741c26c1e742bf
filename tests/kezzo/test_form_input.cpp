// What the tables need of a form: mouse presses and releases with button, shift and position,
// controls that keep their own presses, images that stretch and keep their colours when disabled,
// clearing to the persistent background, and a form that refuses to close.
#include "form.h"
#include "kezzoenv.h"

#include <QtTest>

namespace {
// One recorded call of a mouse handler, its fields in the handler's argument order so that
// push_back can take a braced list.
struct Press {
    int button, shift, x, y;
};

plat::Surface picture(int w, int h, plat::Color c) { return plat::Surface(w, h, c); }
}  // namespace

// A slot with a _data twin runs once for each row the twin adds. Every test builds its own tables
// and form, so no counter or handler carries over to the next.
class FormInputTest : public QObject {
    Q_OBJECT
private slots:
    void pressesOnTheDrawingAreaReachTheForm_data() {
        QTest::addColumn<int>("qtButton");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("shift");
        QTest::newRow("left") << int(Qt::LeftButton) << 0 << 1 << 0;
        QTest::newRow("right") << int(Qt::RightButton) << 0 << 2 << 0;
        // The shift value is a bit mask: Shift alone gives 1, Control and Alt together give 6,
        // that is 2 + 4.
        QTest::newRow("ctrl alt") << int(Qt::LeftButton) << int(Qt::ControlModifier | Qt::AltModifier) << 1 << 6;
        QTest::newRow("shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << 1 << 1;
    }
    void pressesOnTheDrawingAreaReachTheForm() {
        QFETCH(int, qtButton);
        QFETCH(int, modifiers);
        QFETCH(int, button);
        QFETCH(int, shift);
        // Declared ahead of the form, so it is set up before the form exists and torn down after
        // the form is gone.
        testenv::CardTables tables;
        plat::Form form(200, 100, false);
        std::vector<Press> downs, ups;
        form.onMouseDown = [&](int b, int s, int x, int y) { downs.push_back({b, s, x, y}); };
        form.onMouseUp = [&](int b, int s, int x, int y) { ups.push_back({b, s, x, y}); };
        form.show();
        QTest::mouseClick(form.drawingArea(), Qt::MouseButton(qtButton), Qt::KeyboardModifiers(modifiers), QPoint(37, 58));
        // A failed QCOMPARE returns from the test, so these two checks also keep downs[0] and
        // ups[0] from reading an empty vector.
        QCOMPARE(downs.size(), std::size_t(1));
        QCOMPARE(ups.size(), std::size_t(1));
        QCOMPARE(downs[0].button, button);
        QCOMPARE(downs[0].shift, shift);
        QCOMPARE(downs[0].x, 37);
        QCOMPARE(downs[0].y, 58);
        QCOMPARE(ups[0].button, button);
        form.hide();
    }

    void controlsKeepTheirPresses() {
        testenv::CardTables tables;
        plat::Form form(200, 100, false);
        int formPresses = 0, imageClicks = 0, buttonClicks = 0;
        // Presses and releases share one counter, so either half of a click that leaks from a
        // control to the form makes it non-zero.
        form.onMouseDown = [&](int, int, int, int) { ++formPresses; };
        form.onMouseUp = [&](int, int, int, int) { ++formPresses; };
        auto* label = form.addCaption(10, 10, 60, 17);
        label->setCaption("Credits:");
        auto* image = form.addImage(100, 10);
        image->setPicture(picture(32, 32, plat::rgb(255, 255, 0)));
        image->onClick = [&] { ++imageClicks; };
        auto* button = form.addButton(150, 10, 41, 33, "&Menu");
        button->onClick = [&] { ++buttonClicks; };
        form.show();
        QTest::mouseClick(label, Qt::RightButton);
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::mouseClick(image, Qt::RightButton);
        QTest::mouseClick(image, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(formPresses, 0);
        QCOMPARE(imageClicks, 1);
        QCOMPARE(buttonClicks, 1);

        // A disabled image must still keep the mouse from the form. The counters run on from
        // above, so 1 and 0 mean that neither of these clicks reached a handler.
        image->setEnabled(false);
        QTest::mouseClick(image, Qt::LeftButton);
        QTest::mouseClick(image, Qt::RightButton);
        QCOMPARE(imageClicks, 1);
        QCOMPARE(formPresses, 0);
        form.hide();
    }

    // A double click is one press and click, then a double click: its second press is no
    // MouseDown and its release no Click, on the drawing area and on every control with a Click
    // handler; a later press is one again.
    void doubleClickIsNoSecondPress() {
        testenv::CardTables tables;
        plat::Form form(200, 100, false);
        int downs = 0, ups = 0, clicks = 0, areaClicks = 0, labelClicks = 0;
        form.onMouseDown = [&](int, int, int, int) { ++downs; };
        form.onMouseUp = [&](int, int, int, int) { ++ups; };
        auto* image = form.addImage(100, 10);
        image->setPicture(picture(32, 32, plat::rgb(255, 255, 0)));
        image->onClick = [&] { ++clicks; };
        auto* area = form.addClickArea(10, 50, 40, 40);
        area->onClick = [&] { ++areaClicks; };
        auto* label = new plat::ClickLabel(form.drawingArea());
        label->setGeometry(60, 50, 40, 40);
        label->onClick = [&] { ++labelClicks; };
        form.show();
        // As a window system delivers a double click: press, release, press, double click, release.
        auto send = [](QWidget* w, QEvent::Type type, ulong time) {
            QMouseEvent e(type, QPointF(20, 20), w->mapToGlobal(QPointF(20, 20)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            // Fixed times make the sequence independent of the machine's speed: the second press
            // comes 60 ms after the first release, the last one 3850 ms after the release before
            // it.
            e.setTimestamp(time);
            QApplication::sendEvent(w, &e);
        };
        for (QWidget* w : {form.drawingArea(), static_cast<QWidget*>(image), static_cast<QWidget*>(area),
                           static_cast<QWidget*>(label)}) {
            send(w, QEvent::MouseButtonPress, 1000);
            send(w, QEvent::MouseButtonRelease, 1040);
            send(w, QEvent::MouseButtonPress, 1100);
            send(w, QEvent::MouseButtonDblClick, 1100);
            send(w, QEvent::MouseButtonRelease, 1150);
            send(w, QEvent::MouseButtonPress, 5000);  // a click of its own, well after
            send(w, QEvent::MouseButtonRelease, 5040);
        }
        // Only the drawing area feeds these two counters, as the controls keep their presses.
        // Downs are the presses at 1000 and 5000; ups are all three releases. A control's clicks
        // are its releases at 1040 and 5040.
        QCOMPARE(downs, 2);
        QCOMPARE(ups, 3);
        QCOMPARE(clicks, 2);
        QCOMPARE(areaClicks, 2);
        QCOMPARE(labelClicks, 2);
        form.hide();
    }

    void imagesStretchAndKeepTheirColoursWhenDisabled() {
        testenv::CardTables tables;
        plat::Form form(200, 100, false);
        plat::Surface speaker = picture(24, 22, plat::rgb(255, 0, 0));
        // The last pixel of the 24 by 22 picture. Stretched over 33 by 33 it must land on (32,
        // 32); a picture drawn at its own size would leave that corner without the blue.
        speaker.setPixel(23, 21, plat::rgb(0, 0, 255));
        auto* image = form.addStretchedImage(10, 10, 33, 33);
        image->setPicture(speaker);
        QCOMPARE(image->size(), QSize(33, 33));
        image->setEnabled(false);
        // grab renders the widget although the form was never shown. The exact colours below would
        // fail if the disabled image were drawn greyed.
        const QImage shown = image->grab().toImage();
        QCOMPARE(shown.size(), QSize(33, 33));
        QCOMPARE(shown.pixelColor(0, 0), QColor(255, 0, 0));
        QCOMPARE(shown.pixelColor(32, 32), QColor(0, 0, 255));
    }

    void clsClearsToTheBackgroundWithoutPainting() {
        testenv::CardTables tables;
        plat::Form form(100, 80, false);
        form.setBackColor(plat::rgb(0, 0, 0));
        int paints = 0;
        // The white pixel is the trace of a paint. The form is never shown, so the window system
        // adds no paints and the count comes from the explicit calls alone.
        form.onPaint = [&] {
            ++paints;
            form.surface().setPixel(50, 50, plat::rgb(255, 255, 255));
        };
        form.background().fillRect(6, 6, 60, 60, plat::rgb(0, 0, 255));
        form.refresh();
        QCOMPARE(paints, 1);
        QCOMPARE(form.surface().pixel(50, 50), plat::rgb(255, 255, 255));
        form.surface().setPixel(20, 20, plat::rgb(255, 0, 0));
        // Both marks made on the surface, the red and the white, must give way to the blue drawn
        // on the background. If cls ran onPaint, the white pixel would be back at (50, 50).
        form.cls();
        QCOMPARE(paints, 1);
        QCOMPARE(form.surface().pixel(20, 20), plat::rgb(0, 0, 255));
        QCOMPARE(form.surface().pixel(50, 50), plat::rgb(0, 0, 255));
        QCOMPARE(form.surface().pixel(70, 70), plat::rgb(0, 0, 0));
    }

    void formCanRefuseToClose() {
        testenv::CardTables tables;
        plat::Form form(100, 80, false);
        form.setWindowStyle({plat::Border::FixedSingle, false, false, false});
        QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
        form.onQueryUnload = [] { return true; };
        form.show();
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        // True from the handler means refuse; with no handler set, the same close call goes
        // through.
        form.onQueryUnload = nullptr;
        QVERIFY(form.close());
    }
};

QTEST_MAIN(FormInputTest)
#include "test_form_input.moc"
