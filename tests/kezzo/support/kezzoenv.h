// Test support of the card tables: the shared state started on a fresh copy of the program folder.
#pragma once

#include "testkit.h"

#include <memory>

namespace testenv {

// The shared state after the first steps of Main, on its own program folder, with the test
// platform installed. No screen is open.
class CardTables {
public:
    CardTables();
    explicit CardTables(std::unique_ptr<ProgramFolder> folder);
    const ProgramFolder& folder() const { return *folder_; }

private:
    std::unique_ptr<ProgramFolder> folder_;
};

}  // namespace testenv
