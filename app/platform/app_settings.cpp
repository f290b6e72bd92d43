/*
 * Resolves the service settings in three layers: compiled-in defaults, then the [services] group
 * of an INI file, then environment variables. A later layer overwrites a field only when it
 * supplies that field. One table ties each field to its file key and its variable name, so both
 * layers walk it through pointers to members. The result is normalised, kept in a function-local
 * static and pushed to the core, so the core's wiki image hosts match the settings in force.
 */
#include "platform/app_settings.h"

#include <QFileInfo>
#include <QSettings>

#include "utils/asset_text.h"
#include "utils/log.h"
#include "utils/text_helpers.h"

namespace qm::app {

namespace {

AppSettings defaults() {
    AppSettings s;
    s.contentServer = "https://api.quillmark.app";
    s.showcaseServer = "https://showcase.quillmark.app";
    s.showcaseMirror = "https://showcase-cn.quillmark.app";
    s.hitCounter = "https://hits.quillmark.app";
    s.hitCounterNamespace = "quillmark";
    s.wikiImageHost = "https://wiki.quillmark.app/";
    s.wikiImageHostCn = "https://wiki-cn.quillmark.app/";
    s.spoilerCode = "qvx";
    return s;
}

AppSettings& current() {
    // Set from the defaults on first use, so appSettings() has values before any load.
    static AppSettings s = defaults();
    return s;
}

// The core builds remote picture addresses from these.
void publish(const AppSettings& s) {
    qm::WikiImageHosts hosts;
    hosts.international = s.wikiImageHost.toStdString();
    hosts.china = s.wikiImageHostCn.toStdString();
    qm::setWikiImageHosts(hosts);
}

struct Field {
    const char* fileKey;
    const char* envName;
    QString AppSettings::*member;
};

// Adding a field takes one row here. The upload token has no default, so it stays empty unless the
// file or the environment sets it.
constexpr Field kFields[] = {
    {"content_server", "QM_CONTENT_SERVER", &AppSettings::contentServer},
    {"showcase_server", "QM_SHOWCASE_SERVER", &AppSettings::showcaseServer},
    {"showcase_mirror", "QM_SHOWCASE_MIRROR", &AppSettings::showcaseMirror},
    {"hit_counter", "QM_HIT_COUNTER", &AppSettings::hitCounter},
    {"hit_counter_namespace", "QM_HIT_COUNTER_NAMESPACE", &AppSettings::hitCounterNamespace},
    {"wiki_image_host", "QM_WIKI_IMAGE_HOST", &AppSettings::wikiImageHost},
    {"wiki_image_host_cn", "QM_WIKI_IMAGE_HOST_CN", &AppSettings::wikiImageHostCn},
    {"upload_token", "QM_UPLOAD_TOKEN", &AppSettings::uploadToken},
    {"spoiler_code", "QM_SPOILER_CODE", &AppSettings::spoilerCode},
};

// Removes every trailing slash, so a value ending in "//" loses both.
QString withoutTrailingSlash(QString url) {
    while (url.endsWith('/')) url.chop(1);
    return url;
}

}  // namespace

const AppSettings& appSettings() { return current(); }

void setAppSettings(const AppSettings& settings) {
    current() = settings;
    publish(settings);
}

const AppSettings& loadAppSettings(const QString& settingsFile) {
    AppSettings s = defaults();
    QString file = settingsFile;
    if (file.isEmpty()) file = qEnvironmentVariable("QM_SETTINGS_FILE");
    // Relies on locateBundle having set the bundle root first, as main does.
    if (file.isEmpty()) file = QString::fromStdString(qm::bundleRoot()) + "/app_settings.ini";

    if (QFileInfo::exists(file)) {
        QSettings ini(file, QSettings::IniFormat);
        ini.beginGroup("services");
        for (const Field& f : kFields)
            if (ini.contains(f.fileKey)) s.*f.member = ini.value(f.fileKey).toString().trimmed();
        ini.endGroup();
    } else {
        qm::logger().i("no settings file at " + file.toStdString() + "; using the defaults");
    }
    // Runs after the file, so a set variable beats a file value; both layers trim their values.
    for (const Field& f : kFields)
        if (qEnvironmentVariableIsSet(f.envName)) s.*f.member = qEnvironmentVariable(f.envName).trimmed();

    for (QString* base : {&s.contentServer, &s.showcaseServer, &s.showcaseMirror, &s.hitCounter})
        *base = withoutTrailingSlash(*base);
    for (QString* host : {&s.wikiImageHost, &s.wikiImageHostCn})
        if (!host->isEmpty() && !host->endsWith('/')) host->append('/');

    setAppSettings(s);
    return current();
}

}  // namespace qm::app
