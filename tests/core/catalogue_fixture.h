/*
 * Gives each test its own empty temporary folder as the bundle root and empties the character,
 * weapon and artifact catalogues, so a test writes only the files it needs and then calls a
 * manager's init itself. Development logging is switched on and every log line is collected in
 * logLines_ for logged() to search, while the JSON converter's console output is dropped. TearDown
 * undoes SetUp in reverse order and then deletes the folder.
 */
#pragma once
// A test over a small bundle written to a fresh folder: the catalogues start empty, the bundle
// root points at the folder, and log lines are kept. Everything is put back afterwards.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "artifacts/artifact_manager.h"
#include "characters/character_manager.h"
#include "generated/json/json_convert.h"
#include "utils/asset_text.h"
#include "utils/background_tasks.h"
#include "utils/log.h"
#include "weapons/weapon_manager.h"

namespace qm {

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        // The process id and a counter that rises with each test keep folder names apart across
        // test processes running side by side and across tests in one run; for example, the second
        // test in process 4242 gets qm-catalogue-4242-2.
        dir_ = std::filesystem::temp_directory_path() /
               ("qm-catalogue-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(dir_);
        oldRoot_ = bundleRoot();
        setBundleRoot(dir_.string());
        clearCatalogues();
        wasDev_ = logger().development();
        logger().setDevelopment(true);
        oldSink_ = logger().setSink([this](const std::string& l) { logLines_.push_back(l); });
        oldConsole_ = jsonConvert().setConsole([](const std::string&) {});
    }
    void TearDown() override {
        clearCatalogues();
        jsonConvert().setConsole(oldConsole_);
        logger().setSink(oldSink_);
        logger().setDevelopment(wasDev_);
        setBundleRoot(oldRoot_);
        std::filesystem::remove_all(dir_);
    }
    static void clearCatalogues() {
        // Queued background tasks run before the catalogues are emptied, so no load queued by a
        // test is still waiting when the next test starts.
        runBackgroundTasks();
        CharacterManager::clearForTests();
        WeaponManager::clearForTests();
        ArtifactManager::clearForTests();
    }

    // Paths are relative to the test folder, and any missing parent folders are created first.
    void write(const std::string& path, const std::string& text) {
        const auto file = dir_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void write(const std::string& path, const Json& json) { write(path, json.dump()); }
    void remove(const std::string& path) { std::filesystem::remove(dir_ / path); }

    // True if any kept line contains text as a substring.
    bool logged(const std::string& text) const {
        for (const auto& l : logLines_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    // A level row with the given level text and a few stats.
    static Json row(const std::string& level, double hp = 0, double atk = 0, double def = 0, double er = 0) {
        return Json{{"level", level}, {"base_hp", hp}, {"base_attack", atk}, {"base_defense", def},
                    {"charge_efficiency", er}};
    }

    std::filesystem::path dir_;
    std::vector<std::string> logLines_;

private:
    std::string oldRoot_;
    Logger::Sink oldSink_;
    JsonConvert::Console oldConsole_;
    bool wasDev_ = true;
};

}  // namespace qm
