#pragma once
#include <QString>

namespace qm::app {

// Finds the folder holding assets/ and langs/ (beside the executable, else the compiled-in
// bundle folder), tells the core, and returns it.
QString locateBundle();

}  // namespace qm::app
