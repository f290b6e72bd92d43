#pragma once
// Shared set-up of the app tests: a fresh build state, a preferences store in a temporary
// folder, English texts, the fallback theme, and services pointed at nothing reachable unless
// a test starts a FakeHttpServer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "calculator/global_state.h"
#include "platform/app_settings.h"
#include "platform/bottom_messages.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/state_bridge.h"
#include "platform/theme.h"
#include "variables/build_variables.h"

namespace qm::app::test {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        qm::GlobalState::instance().resetForTests();
        qm::resetVars();
        StateBridge::instance().reattach();
        prefs = std::make_unique<Preferences>(dir.path());
        Preferences::setInstance(prefs.get());
        Localization::instance().init(prefs.get());
        Localization::instance().setLanguage("en");
        ThemeSwitcher::instance().init(prefs.get());
        messages().attach(nullptr);
        AppSettings s = appSettings();
        // Port 9 on the loopback: nothing listens, so a stray request fails at once.
        s.contentServer = s.showcaseServer = s.showcaseMirror = s.hitCounter = "http://127.0.0.1:9";
        s.hitCounterNamespace = "test";
        setAppSettings(s);
    }
    void TearDown() override {
        messages().attach(nullptr);
        Preferences::setInstance(nullptr);
    }

    QTemporaryDir dir;
    std::unique_ptr<Preferences> prefs;
};

// Runs the event loop until `done` holds or `timeoutMs` passed; returns `done()`.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Runs the event loop for `ms`.
inline void pump(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace qm::app::test
