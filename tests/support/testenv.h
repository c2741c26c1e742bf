// Test support: a started machine on a fresh copy of the program folder, with the virtual clock,
// the sound recorder, scripted message boxes and a catchable program end.
#pragma once

#include "msgbox.h"
#include "slots.h"
#include "surface.h"

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

namespace testenv {

// Thrown where the program would end.
struct ProgramEnded {};

// Installs the test platform: virtual clock, sound recorder, scripted message boxes (every box
// answers OK unless told otherwise), end-program hook throwing ProgramEnded.
void installTestPlatform();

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

// The machine after start-up: shared state set, window loaded (not shown).
class Machine {
public:
    Machine();
    // Start-up on a prepared folder (for files changed before the start).
    explicit Machine(std::unique_ptr<ProgramFolder> folder);
    ~Machine();
    zephran::Slots& w() { return *slots_; }
    const ProgramFolder& folder() const { return *folder_; }

private:
    void start();
    std::unique_ptr<ProgramFolder> folder_;
    std::unique_ptr<zephran::Slots> slots_;
};

struct MsgBoxes {
    static std::vector<plat::MsgBoxCall>& calls();
    static void answerNext(plat::MsgResult r);  // queued answers, then OK
    static void clear();
};

// Whether a w x h block of a surface at (x, y) equals a block of another picture at (sx, sy).
bool sameBlock(const plat::Surface& a, int x, int y, const plat::Surface& b, int sx, int sy, int w, int h);

}  // namespace testenv
