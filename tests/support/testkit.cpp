/*
 * Puts the programs on a test platform and gives tests the means to drive and observe them.
 * Message boxes meet in two shared queues: the installed hook records each call and takes the next
 * scripted answer, so answers must be queued before the box opens. Checks that end the process or
 * change its user run in a forked child, whose exit status carries the result back. Folder helpers
 * work on temporary copies, and the widget helpers send events straight to the focused widget, a
 * window or the active modal dialog.
 */
#include "testkit.h"

#include "app.h"
#include "clock.h"
#include "random.h"
#include "sound.h"

#include <QApplication>
#include <QDir>
#include <QExposeEvent>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <stdexcept>

namespace testenv {

namespace {
std::vector<plat::MsgBoxCall> boxCalls;
std::deque<plat::MsgResult> answers;
}  // namespace

void installTestPlatform() {
    plat::initApplication(*qApp);
    plat::virtual_clock::install();
    plat::sound::useRecorder();
    plat::random_script::clear();
    MsgBoxes::clear();
    // Answers are used up in the order they were queued. With one Cancel queued, the first box
    // gets Cancel and the second OK.
    plat::setMsgBoxHook([](const plat::MsgBoxCall& call) {
        boxCalls.push_back(call);
        if (answers.empty()) return plat::MsgResult::OK;
        const auto r = answers.front();
        answers.pop_front();
        return r;
    });
    plat::setEndProgramHook([](int) { qFatal("The program ended during a test that did not expect it."); });
}

// The caller's process stays as it was: the hook set below replaces the failing one in the child
// only.
bool endsProgram(const std::function<void()>& action, const std::function<bool()>& check, int status) {
    // Statuses the program never ends with.
    constexpr int Returned = 125, CheckFailed = 126;
    // Output still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // The end goes on past the hook as in the program, so the status is the program's own.
        plat::setEndProgramHook([check](int) {
            // _Exit runs no destructors or exit handlers, so the child leaves the parent's
            // temporary folders alone.
            if (check && !check()) std::_Exit(CheckFailed);
        });
        action();
        std::_Exit(Returned);
    }
    int childStatus = 0;
    if (waitpid(child, &childStatus, 0) != child) return false;
    // A child killed by a signal counts as false, whatever status was asked for.
    return WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == status;
}

// Reads the status word by word, so the field must be given with its colon, as in "VmRSS:".
std::int64_t memoryKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    std::int64_t kb = 0;
    while (status >> key)
        if (key == field && status >> kb) return kb;
    return -1;
}

// Writing 5 to clear_refs makes Linux set VmHWM back to the present resident size.
bool resetPeakResident() { return bool(std::ofstream("/proc/self/clear_refs") << "5"); }

ProgramFolder::ProgramFolder() : dir_(std::make_unique<QTemporaryDir>()) {
    const QDir source(PROGRAM_DIR);
    for (const QString& name : source.entryList(QDir::Files)) {
        const QFileInfo info(source.filePath(name));
        // Both conditions must hold: an executable file with a dot in its name is still copied.
        if (info.isExecutable() && !name.contains('.')) continue;  // the programs themselves
        // Saved games, banner texts and statistics of someone who played from the build folder.
        if (name.endsWith(".SAV", Qt::CaseInsensitive) || name.endsWith(".BAN", Qt::CaseInsensitive) ||
            name.compare("STATS.DAT", Qt::CaseInsensitive) == 0)
            continue;
        // A plain copy: the file system need not flush each one to disk.
        std::error_code ignored;
        // A file that fails to copy is simply absent from the folder; the constructor does not
        // throw for it.
        std::filesystem::copy_file(info.filePath().toStdString(), dir_->filePath(name).toStdString(), ignored);
    }
}

std::string ProgramFolder::path() const { return dir_->path().toStdString(); }

std::string ProgramFolder::file(const std::string& name) const {
    return dir_->filePath(QString::fromStdString(name)).toStdString();
}

void ProgramFolder::remove(const std::string& name) const { QFile::remove(QString::fromStdString(file(name))); }

void ProgramFolder::write(const std::string& name, const std::string& bytes) const {
    QFile f(QString::fromStdString(file(name)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write " + name);
    f.write(bytes.data(), qint64(bytes.size()));
}

// A missing file and an empty one both give an empty string.
std::string ProgramFolder::read(const std::string& name) const {
    QFile f(QString::fromStdString(file(name)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

SmallDisk::SmallDisk(int kilobytes) {
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    // Without the right to mount, mounted_ stays false and the paths lead to a plain temporary
    // folder with no size limit.
    mounted_ = dir_.isValid() && ::mount("tmpfs", dir_.path().toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) == 0;
}

// Runs before dir_ is destroyed, so the mount is gone when the folder is removed. MNT_DETACH lets
// go even while a file in it is open.
SmallDisk::~SmallDisk() {
    if (mounted_) ::umount2(dir_.path().toLocal8Bit().constData(), MNT_DETACH);
}

std::string SmallDisk::path() const { return dir_.path().toStdString(); }

std::string SmallDisk::file(const std::string& name) const {
    return dir_.filePath(QString::fromStdString(name)).toStdString();
}

void SmallDisk::write(const std::string& name, const std::string& bytes) const {
    QFile f(QString::fromStdString(file(name)));
    // QFile buffers, so a full disk may show only at the flush; success needs all three steps.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) ||
        !f.flush())
        throw std::runtime_error("cannot write " + name);
}

std::string SmallDisk::read(const std::string& name) const {
    QFile f(QString::fromStdString(file(name)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

// Needs mounted() to be true, since only the mount's size ends the loop. Unbuffered blocks meet
// the limit directly: an empty 64 kB disk takes at most 128 of them.
void SmallDisk::fill() const {
    QFile f(QString::fromStdString(file("FILLER")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(512, 'x');
    while (f.write(block) == block.size()) {
    }
}

namespace ordinary_user {

namespace {
constexpr uid_t Nobody = 65534;
}

void own(const std::string& path) {
    // lchown changes a symbolic link itself, not its target, and a folder's contents keep their
    // owner.
    if (::geteuid() == 0 && ::lchown(path.c_str(), Nobody, Nobody) != 0)
        throw std::runtime_error("cannot hand " + path + " to an ordinary user");
}

// A failed fork, a crash in the check and a false result all give false; nullopt is kept for
// CannotRun.
std::optional<bool> run(const std::string& folder, const std::function<bool()>& check) {
    constexpr int Held = 0, Failed = 1, CannotRun = 2;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // The order matters: once setuid has given up root, the groups could no longer be changed.
        // The last geteuid confirms that root is really gone.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0 || ::geteuid() == 0))
            std::_Exit(CannotRun);
        // access() judges by the real user id, which setuid changed too when called as root.
        if (::access(folder.c_str(), R_OK | X_OK) != 0) std::_Exit(CannotRun);
        std::_Exit(check() ? Held : Failed);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    if (WIFEXITED(status) && WEXITSTATUS(status) == CannotRun) return std::nullopt;
    return WIFEXITED(status) && WEXITSTATUS(status) == Held;
}

}  // namespace ordinary_user

// Hands out the live record, so later boxes appear in it and clear() empties it.
std::vector<plat::MsgBoxCall>& MsgBoxes::calls() { return boxCalls; }
void MsgBoxes::answerNext(plat::MsgResult r) { answers.push_back(r); }
void MsgBoxes::clear() {
    boxCalls.clear();
    answers.clear();
}

void pressKey(int qtKey, Qt::KeyboardModifiers modifiers, unsigned nativeKey) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (!target) return;
    // The press may destroy its target, for example by closing a dialog; the release is then left
    // out.
    QPointer<QWidget> alive(target);
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, 0, nativeKey, 0);
    QApplication::sendEvent(target, &press);
    if (!alive) return;
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, 0, nativeKey, 0);
    QApplication::sendEvent(target, &release);
}

void expose(QWidget* window, const QRect& part) {
    QExposeEvent e{QRegion(part)};
    // windowHandle() is null until the window has a native window, so it must have been shown
    // first.
    QGuiApplication::sendEvent(window->windowHandle(), &e);
}

// Stops at the first differing pixel. An empty block counts as equal, and coordinates are not
// checked here.
bool sameBlock(const plat::Surface& a, int x, int y, const plat::Surface& b, int sx, int sy, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (a.pixel(x + i, y + j) != b.pixel(sx + i, sy + j)) return false;
    return true;
}

namespace {
void collectPastTheirEdge(const QWidget& holder, std::vector<QWidget*>& past) {
    for (QWidget* control : holder.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow()) continue;
        // geometry() is relative to the holder, as is rect(), so no mapping is needed.
        if (!holder.rect().contains(control->geometry())) past.push_back(control);
        // Only group boxes are entered; the inner parts of other controls are not looked at.
        if (qobject_cast<QGroupBox*>(control)) collectPastTheirEdge(*control, past);
    }
}
}  // namespace

std::vector<QWidget*> controlsPastTheirEdge(const QWidget& dialog) {
    std::vector<QWidget*> past;
    collectPastTheirEdge(dialog, past);
    return past;
}

// A zero timer fires only from an event loop, so the object can be made just before the call that
// opens the dialog and blocks.
OnModal::OnModal(std::function<void(QWidget*)> action) : timer_(std::make_unique<QTimer>()) {
    timer_->setSingleShot(true);
    QObject::connect(timer_.get(), &QTimer::timeout, [this, action = std::move(action)] {
        // Set before the action, so ran() is true even when no dialog was found or a check failed.
        ran_ = true;
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog) {
            dialog->activateWindow();
            // So that focus moves as on a desktop; a dialog that never gets there fails the test.
            if (!QTest::qWaitForWindowActive(dialog))
                QTest::qFail("the dialog did not become the active window", __FILE__, __LINE__);
        }
        action(dialog);
        if (dialog && dialog->isVisible()) dialog->hide();
    });
    timer_->start(0);
}

OnModal::~OnModal() = default;

}  // namespace testenv
