/*
 * Owns the one BuildVariables vars() returns; resetVars() restores defaults.
 */
#include "variables/build_variables.h"

namespace qm {

namespace {
BuildVariables g_vars;
}

BuildVariables& vars() { return g_vars; }

void resetVars() { g_vars = BuildVariables{}; }

}  // namespace qm
