// Every shell test runs against the page handler that the program runs: all of the shell's
// clause groups and service operations are installed once, before the first test, so that no
// test's outcome depends on which other tests happened to install clauses before it.
#include <gtest/gtest.h>

#include "shell/shell_install.h"

namespace {

class ProgramClauses : public ::testing::Environment {
public:
    void SetUp() override { shell::install_shell(); }
};

const auto* const kProgramClauses = ::testing::AddGlobalTestEnvironment(new ProgramClauses);

}  // namespace
