#pragma once
// Images of catalogue items (getImageComponent).
//
// A path is an asset of the bundle ("images/....png") or, with `remote`, a picture of the wiki
// image site (a relative path is appended to the wiki base address, which the data-source
// switch chooses). Game pictures are not shipped, so a picture the bundle lacks is drawn as a clean
// placeholder from what the caller knows of the item: its element colour, the initial of its
// name and its weapon type. An empty path gives a transparent image.
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QUrl>

#include "utils/element_type.h"

namespace qm {
class Character;
}

namespace qm::app {

enum class ImageFit { cover, contain, fill };

struct ImageOptions {
    int width = 0;   // 0: the picture's own size (the placeholder is 64 px then)
    int height = 0;  // 0: the width
    ImageFit fit = ImageFit::cover;
    Qt::Alignment alignment = Qt::AlignCenter;
    bool remote = false;
};

// What the placeholder shows.
struct PlaceholderSpec {
    QString name;                                   // its first letter is drawn large
    qm::ElementType element = qm::ElementType::diy; // background colour (grey for none)
    QString weaponType;                             // "sword", "bow", ... drawn small, translated; may be empty
    bool operator==(const PlaceholderSpec&) const = default;
};

// The placeholder of a character's picture: the initial of its English name, its element and
// its weapon type.
PlaceholderSpec characterPlaceholder(const qm::Character& character);

// The address of a remote picture: an "http://" or "https://" path unchanged, else the wiki
// image base address (qm::getUrlEndpoint: the China mirror while GlobalState::cnMode is on)
// followed by the path as it is (a leading "/" gives two slashes after the host).
QUrl remoteImageUrl(const QString& path);

// The picture of `path` from the bundle, or a null image when the bundle lacks it.
QImage loadBundleImage(const QString& path);
// The bundle's picture of `path` scaled as the options say, or a null pixmap when the bundle
// lacks it.
QPixmap getBundleImage(const QString& path, const ImageOptions& options = {});
// The self-drawn placeholder, its weapon-type word in the UI language.
QImage drawPlaceholder(const QSize& size, const PlaceholderSpec& spec);
// A fully transparent image of the given size (1 x 1 by default).
QImage transparentImage(const QSize& size = QSize(1, 1));

// The picture as a pixmap: the bundle's picture scaled as the options say, else the placeholder;
// an empty path gives the transparent image. A remote path gives the placeholder (remote
// pictures come through ImageView).
QPixmap getImage(const QString& path, const ImageOptions& options = {}, const PlaceholderSpec& spec = {});

// A widget showing one picture at the options' size. A remote picture is asked for through the
// HTTP adapter; the placeholder shows until it arrives and stays when it fails. A placeholder
// follows the language (its weapon-type word).
class ImageView : public QLabel {
    Q_OBJECT
public:
    ImageView(const QString& path, const ImageOptions& options, const PlaceholderSpec& spec, QWidget* parent = nullptr);
    // Shows the picture of `path`; the same bundle path and placeholder as shown now change
    // nothing, so a panel may set its picture on every refresh.
    void setSource(const QString& path, const PlaceholderSpec& spec);
    QString path() const { return path_; }
    // Whether what is shown now is the placeholder (or the transparent image).
    bool showsPlaceholder() const { return placeholder_; }

private:
    void load();

    QString path_;
    ImageOptions options_;
    PlaceholderSpec spec_;
    bool placeholder_ = true;
    int generation_ = 0;
};

// The widget form (`imageWrap`).
ImageView* getImageComponent(const QString& path, const ImageOptions& options = {}, const PlaceholderSpec& spec = {},
                             QWidget* parent = nullptr);

}  // namespace qm::app
