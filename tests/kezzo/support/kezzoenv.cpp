/*
 * Installs the test platform before starting the shared state on the folder the object owns.
 */
#include "kezzoenv.h"

#include "state.h"

namespace testenv {

CardTables::CardTables() : CardTables(std::make_unique<ProgramFolder>()) {}

CardTables::CardTables(std::unique_ptr<ProgramFolder> folder) : folder_(std::move(folder)) {
    installTestPlatform();
    kezzo::InitSharedState(folder_->path());
}

}  // namespace testenv
