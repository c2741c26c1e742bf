// Test support for both programs: the test platform (virtual clock, sound recorder, scripted message
// boxes, a catchable program end), a fresh copy of the program folder, and modal-dialog helpers.
#pragma once

#include "msgbox.h"
#include "surface.h"

#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace testenv {

// Installs the test platform: virtual clock, sound recorder, scripted message boxes (every box
// answers OK unless told otherwise), and an end of the program that fails the test loudly.
void installTestPlatform();

// Whether the action ends the program with the exit status, with check() true at that moment
// when given. The action runs in a copy of the test process, which the end of the program ends
// there and then; the status is the one that copy exits with.
bool endsProgram(const std::function<void()>& action, const std::function<bool()>& check = {}, int status = 0);

// A field of this process's memory status in kB ("VmRSS:" resident now, "VmHWM:" its peak);
// -1 when the status has none.
std::int64_t memoryKb(const std::string& field);
// Starts the peak of resident memory afresh from what is resident now.
bool resetPeakResident();

// A temporary copy of the built program folder (pictures, waves, help file).
class ProgramFolder {
public:
    ProgramFolder();
    std::string path() const;
    std::string file(const std::string& name) const;  // full path of a file in it
    void remove(const std::string& name) const;
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

// A small disk of its own (a memory file system, mounted by the test, which runs as root),
// for writes that fail because the disk is full.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes = 64);
    ~SmallDisk();
    bool mounted() const { return mounted_; }
    std::string path() const;
    std::string file(const std::string& name) const;
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    // Fills what room is left with a file of its own.
    void fill() const;

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// An ordinary user (no root), for files the player protected: root could write them anyway.
namespace ordinary_user {
// Hands a file or folder to the user; nothing to do when the tests do not run as root.
void own(const std::string& path);
// The check's result in a copy of the test process that runs as the user (as the tests' own
// user when that is not root); nothing when the copy cannot become the user or cannot reach the
// folder the check works in.
std::optional<bool> run(const std::string& folder, const std::function<bool()>& check);
}  // namespace ordinary_user

struct MsgBoxes {
    static std::vector<plat::MsgBoxCall>& calls();
    static void answerNext(plat::MsgResult r);  // queued answers, then OK
    static void clear();
};

// A key pressed and released as the window system delivers it: to the widget with the focus
// (else the active window), with the native key (the X11 keysym) beside Qt's key.
void pressKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, unsigned nativeKey = 0);

// The window system's word that this part of a shown top-level window (in the window's own
// coordinates, its menu bar included) is exposed, as when another window over it moved away.
void expose(QWidget* window, const QRect& part);

// Whether a w x h block of a surface at (x, y) equals a block of another picture at (sx, sy).
bool sameBlock(const plat::Surface& a, int x, int y, const plat::Surface& b, int sx, int sy, int w, int h);

// The controls of a dialog, hidden ones too, that reach past what holds them: the dialog's
// drawing area or the frame (group box) they sit in.
std::vector<QWidget*> controlsPastTheirEdge(const QWidget& dialog);

// Runs the action on the modal dialog once its event loop runs and the dialog is the active
// window (null when none is showing);
// a dialog the action leaves open is hidden afterwards, so the modal show returns. Nothing
// runs when no event loop ran before this object goes out of scope.
class OnModal {
public:
    explicit OnModal(std::function<void(QWidget*)> action);
    ~OnModal();
    bool ran() const { return ran_; }

private:
    std::unique_ptr<QTimer> timer_;
    bool ran_ = false;
};

}  // namespace testenv
