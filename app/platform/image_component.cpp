/*
 * Makes picture pixmaps from the bundle folder or a remote host, sized by ImageOptions, and draws
 * a placeholder when no picture is available. getImage and getBundleImage return finished pixmaps.
 * ImageView shows one at once; for remote options it also starts an HTTP fetch whose decoded
 * picture replaces the placeholder. A generation counter ties each reply to the load that started
 * it.
 */
#include "platform/image_component.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyle>

#include "calculator/global_state.h"
#include "characters/character.h"
#include "platform/http_client.h"
#include "platform/localization.h"
#include "utils/asset_text.h"
#include "utils/text_helpers.h"

namespace qm::app {

namespace {

constexpr int kDefaultSide = 64;

// With neither side set, the natural size is used, or 64×64 when it is invalid. Setting one side
// makes a square: width 80 and height 0 give 80×80.
QSize targetSize(const ImageOptions& o, const QSize& natural) {
    if (o.width <= 0 && o.height <= 0) return natural.isValid() ? natural : QSize(kDefaultSide, kDefaultSide);
    const int w = o.width > 0 ? o.width : o.height;
    const int h = o.height > 0 ? o.height : w;
    return {w, h};
}

// Scales `img` into `size` as the fit says and places it by the alignment.
QImage fitted(const QImage& img, const QSize& size, const ImageOptions& o) {
    if (img.size() == size) return img;
    // Cover (expanding) is the default: the scaled picture may overhang the box, and the alignment
    // picks which part stays on the transparent canvas.
    Qt::AspectRatioMode mode = Qt::KeepAspectRatioByExpanding;
    if (o.fit == ImageFit::contain) mode = Qt::KeepAspectRatio;
    if (o.fit == ImageFit::fill) mode = Qt::IgnoreAspectRatio;
    const QImage scaled = img.scaled(size, mode, Qt::SmoothTransformation);
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    const QRect r = QStyle::alignedRect(Qt::LeftToRight, o.alignment, scaled.size(), QRect(QPoint(0, 0), size));
    p.drawImage(r.topLeft(), scaled);
    return out;
}

}  // namespace

PlaceholderSpec characterPlaceholder(const qm::Character& c) {
    const std::string_view weapon = qm::key(c.weaponType);
    // The initial comes from the English name, so the placeholder letter stays the same in every
    // UI language.
    return {QString::fromStdString(c.entity.getName("en")), c.elementType,
            QString::fromUtf8(weapon.data(), static_cast<int>(weapon.size()))};
}

QUrl remoteImageUrl(const QString& path) {
    if (path.startsWith("http://") || path.startsWith("https://")) return QUrl(path);
    return QUrl(QString::fromStdString(qm::getUrlEndpoint()) + path);
}

QImage loadBundleImage(const QString& path) {
    QString rel = path;
    while (rel.startsWith('/')) rel.remove(0, 1);
    // Leading slashes are stripped so the path stays relative, and any path containing ".." is
    // refused.
    if (rel.isEmpty() || rel.contains("..")) return {};
    const QString root = QString::fromStdString(qm::bundleRoot());
    // Pictures may lie at the bundle's top or under assets/.
    for (const QString& candidate : {root + "/" + rel, root + "/assets/" + rel}) {
        if (!QFile::exists(candidate)) continue;
        QImage img(candidate);
        if (!img.isNull()) return img;
    }
    return {};
}

QImage transparentImage(const QSize& size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage drawPlaceholder(const QSize& size, const PlaceholderSpec& spec) {
    QImage img = transparentImage(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Swatch& sw = *qm::info(spec.element).color;
    const QRectF r(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    const double side = std::min(size.width(), size.height());
    // The corner radius is 18% of the shorter side, so a 64 px square gets 11.52 px corners.
    const double radius = side * 0.18;
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor::fromRgba(sw.shade(300)));
    g.setColorAt(1, QColor::fromRgba(sw.shade(700)));
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, g);
    p.setPen(QPen(QColor::fromRgba(sw.shade(800)), 1));
    p.drawPath(path);

    const QString initial = spec.name.trimmed().left(1).toUpper();
    // Below 40 px there is no room for the weapon band, so the initial fills the whole tile.
    const bool hasType = !spec.weaponType.isEmpty() && side >= 40;
    const QRectF initialBox = hasType ? QRectF(r.left(), r.top(), r.width(), r.height() * 0.72) : r;
    if (!initial.isEmpty()) {
        QFont f;
        f.setBold(true);
        // For a side of 64 the initial is 29 px with the band (64×0.46) or 33 px without it
        // (64×0.52), and never below 6 px.
        f.setPixelSize(std::max(6, static_cast<int>(side * (hasType ? 0.46 : 0.52))));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(initialBox, Qt::AlignCenter, initial);
    }
    if (hasType) {
        const QRectF band(r.left(), r.top() + r.height() * 0.72, r.width(), r.height() * 0.28);
        QPainterPath clip;
        clip.addRect(band);
        p.fillPath(path.intersected(clip), QColor(0, 0, 0, 70));
        QFont f;
        f.setPixelSize(std::max(6, static_cast<int>(side * 0.15)));
        p.setFont(f);
        p.setPen(Qt::white);
        // The weapon word is translated at draw time, which is why ImageView redraws its
        // placeholder when the language changes.
        p.drawText(band, Qt::AlignCenter, tl(spec.weaponType));
    }
    return img;
}

QPixmap getBundleImage(const QString& path, const ImageOptions& options) {
    const QImage img = loadBundleImage(path);
    if (img.isNull()) return {};
    return QPixmap::fromImage(fitted(img, targetSize(options, img.size()), options));
}

QPixmap getImage(const QString& path, const ImageOptions& options, const PlaceholderSpec& spec) {
    // An empty path gives a transparent pixmap. With no size options that pixmap is 1×1, since 1×1
    // is passed as the natural size.
    if (path.isEmpty()) return QPixmap::fromImage(transparentImage(targetSize(options, QSize(1, 1))));
    if (!options.remote)
        if (const QPixmap picture = getBundleImage(path, options); !picture.isNull()) return picture;
    // An invalid natural size makes an unsized placeholder 64×64.
    return QPixmap::fromImage(drawPlaceholder(targetSize(options, {}), spec));
}

ImageView::ImageView(const QString& path, const ImageOptions& options, const PlaceholderSpec& spec, QWidget* parent)
    : QLabel(parent), path_(path), options_(options), spec_(spec) {
    setAlignment(options.alignment);
    load();
    connect(&Localization::instance(), &Localization::languageChanged, this, [this] {
        // Only a placeholder with a weapon word has text that depends on the language. An empty
        // path shows a transparent image, not a placeholder.
        if (placeholder_ && !spec_.weaponType.isEmpty() && !path_.isEmpty())
            setPixmap(QPixmap::fromImage(drawPlaceholder(targetSize(options_, {}), spec_)));
    });
}

void ImageView::setSource(const QString& path, const PlaceholderSpec& spec) {
    // A remote view reloads even for the same source, so it fetches the picture again.
    if (path == path_ && spec == spec_ && !options_.remote) return;
    path_ = path;
    spec_ = spec;
    load();
}

void ImageView::load() {
    // Bumping the generation makes any reply still in flight from an earlier load fail the check
    // in the callback.
    const int gen = ++generation_;
    QPixmap px = options_.remote || path_.isEmpty() ? QPixmap() : getBundleImage(path_, options_);
    placeholder_ = px.isNull();
    if (placeholder_) px = getImage(path_, options_, spec_);
    setPixmap(px);
    setFixedSize(px.size());
    if (!options_.remote || path_.isEmpty()) return;

    QPointer<ImageView> self(this);
    HttpClient::instance().get(remoteImageUrl(path_), {}, [self, gen](const HttpResponse& r) {
        // A destroyed view, a newer load or any status other than 200 leaves the current pixmap as
        // it is.
        if (!self || self->generation_ != gen || !r.ok()) return;
        QImage img;
        if (!img.loadFromData(r.body)) return;  // a failed picture keeps the placeholder
        const QPixmap loaded = QPixmap::fromImage(fitted(img, targetSize(self->options_, img.size()), self->options_));
        self->setPixmap(loaded);
        self->placeholder_ = false;
    }, this);
}

ImageView* getImageComponent(const QString& path, const ImageOptions& options, const PlaceholderSpec& spec,
                             QWidget* parent) {
    return new ImageView(path, options, spec, parent);
}

}  // namespace qm::app
