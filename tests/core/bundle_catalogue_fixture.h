#pragma once
// A test over the committed asset bundle: the character and weapon catalogues are loaded once
// for the suite (detail files included) and cleared afterwards; every test starts with the
// default build state and the initial build variables.
#include "characters/character_manager.h"
#include "fresh_build_fixture.h"
#include "utils/background_tasks.h"
#include "utils/log.h"
#include "weapons/weapon_manager.h"

namespace qm {

class BundleCatalogueTest : public FreshBuildTest {
protected:
    static void SetUpTestSuite() {
        oldSink_ = logger().setSink([](const std::string&) {});  // a line per detail file
        CharacterManager::clearForTests();
        WeaponManager::clearForTests();
        CharacterManager::init();
        WeaponManager::init();
        runBackgroundTasks();  // so no task is left for another test
    }
    static void TearDownTestSuite() {
        runBackgroundTasks();
        CharacterManager::clearForTests();
        WeaponManager::clearForTests();
        logger().setSink(oldSink_);
    }
    static inline Logger::Sink oldSink_;
};

}  // namespace qm
