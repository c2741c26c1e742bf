/*
 * Starts the slot machine for tests: both constructors run start(), which installs the test
 * platform before StartUp and throws when no window results.
 */
#include "testenv.h"

#include "startup.h"

#include <stdexcept>

namespace testenv {

Machine::Machine() : Machine(std::make_unique<ProgramFolder>()) {}

Machine::Machine(std::unique_ptr<ProgramFolder> folder) : folder_(std::move(folder)) { start(); }

Machine::~Machine() = default;

void Machine::start() {
    installTestPlatform();
    slots_.reset(zephran::StartUp(folder_->path()));
    if (!slots_) throw std::runtime_error("start-up failed");
}

}  // namespace testenv
