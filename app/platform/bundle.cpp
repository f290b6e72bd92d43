/*
 * Takes the first candidate folder that has an assets subfolder: the executable's folder, its
 * parent, a share folder under that parent, then a compiled-in path. It records that folder's
 * canonical path in the core; with no match, the core's current root is returned unchanged.
 */
#include "platform/bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "utils/asset_text.h"

namespace qm::app {

QString locateBundle() {
    QStringList candidates;
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        candidates << exeDir << exeDir + "/.." << exeDir + "/../share/quillmark";
    }
#ifdef QM_BUNDLE_DIR
    candidates << QStringLiteral(QM_BUNDLE_DIR);
#endif
    for (const QString& c : candidates) {
        if (QFileInfo(c + "/assets").isDir()) {
            const QString root = QDir(c).canonicalPath();
            qm::setBundleRoot(root.toStdString());
            return root;
        }
    }
    return QString::fromStdString(qm::bundleRoot());
}

}  // namespace qm::app
