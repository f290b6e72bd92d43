/*
 * Checks that a default-built main window is titled Quillmark.
 */
#include <gtest/gtest.h>

#include "main_window.h"

namespace qm::app {
namespace {

TEST(MainWindow, IsTitledQuillmark) {
    MainWindow w;
    EXPECT_EQ(w.windowTitle(), "Quillmark");
}

}  // namespace
}  // namespace qm::app
