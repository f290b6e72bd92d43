#pragma once
// A test that starts and ends with the default build state and the initial build variables.
#include <gtest/gtest.h>

#include "calculator/global_state.h"
#include "variables/build_variables.h"

namespace qm {

class FreshBuildTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        GlobalState::instance().resetForTests();
        resetVars();
    }
    GlobalState& gs = GlobalState::instance();
    BuildVariables& v = vars();
};

}  // namespace qm
