#pragma once
// Settings of the build: the outside services' base addresses, the hit-counter namespace, the
// wiki image hosts, the upload token and the unreleased-content access code.
//
// Each value is resolved in this order, the later one winning:
//   1. the compiled-in default (none for the upload token),
//   2. the build's settings file "app_settings.ini" in the bundle folder (section [services]),
//      or the file that QM_SETTINGS_FILE names,
//   3. an environment variable (QM_CONTENT_SERVER, QM_SHOWCASE_SERVER, QM_SHOWCASE_MIRROR,
//      QM_HIT_COUNTER, QM_HIT_COUNTER_NAMESPACE, QM_WIKI_IMAGE_HOST, QM_WIKI_IMAGE_HOST_CN,
//      QM_UPLOAD_TOKEN, QM_SPOILER_CODE).
// Tests point the services at a fake server on 127.0.0.1 this way. The upload token lives only
// in the settings file (or the environment); it is never logged.
#include <QString>

namespace qm::app {

// The program's version: the app bar badge, the update check and the showcase request's
// user agent show it.
inline constexpr const char* kAppVersion = "3.6";

struct AppSettings {
    QString contentServer;      // the makers' content server ("/api/version", "/api/dbuilds/")
    QString showcaseServer;     // the showcase web API ("/api/uid/<id>/")
    QString showcaseMirror;     // the makers' mirror of it, asked in China data mode
    QString hitCounter;         // the hit-counter service ("/hit/<namespace>/windowscounter")
    QString hitCounterNamespace;
    QString wikiImageHost;      // international wiki image site, ends in "/"
    QString wikiImageHostCn;    // its China mirror, ends in "/"
    QString uploadToken;        // bearer token of the build upload; empty when none is configured
    QString spoilerCode;        // pasting it switches the unreleased-content mode on

    // Base addresses come without a trailing "/" (the wiki hosts keep theirs), so a path
    // "/api/version" appends cleanly.
    QString contentUrl(const QString& path) const { return contentServer + path; }
};

// The settings in force (the defaults until loadAppSettings runs).
const AppSettings& appSettings();

// Resolves the settings (defaults, settings file, environment) and makes them the ones in force.
// `settingsFile` empty means QM_SETTINGS_FILE, else "app_settings.ini" in the bundle folder.
// A missing file leaves the defaults; returns the settings now in force.
const AppSettings& loadAppSettings(const QString& settingsFile = {});

// Tests: put these settings in force.
void setAppSettings(const AppSettings& settings);

}  // namespace qm::app
