// Test support of the slot machine: a started machine on a fresh copy of the program folder.
#pragma once

#include "slots.h"
#include "testkit.h"

#include <memory>

namespace testenv {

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

}  // namespace testenv
