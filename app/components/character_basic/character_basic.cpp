/*
 * Builds the character card: a wiki button, a name band with the element icon, a 200 px gap and a
 * fixed panel of five sliders, inside a scroll area over a background painted on this widget.
 * Sliders write GlobalState through the setter pointers in kRows. State and language changes run
 * refresh(), which rewrites row texts and the name, then calls updateBackground(). Theme changes
 * run restyle(). The splash pixmap is cached per character and size and reloaded on resize. When
 * no pixmap loads, paintEvent draws an element gradient with the name's initial instead.
 */
#include "components/character_basic/character_basic.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "calculator/global_state.h"
#include "characters/character_manager.h"
#include "components/common/full_page.h"
#include "components/common/raised_card.h"
#include "components/common/value_slider.h"
#include "components/main_frame/scroll_column.h"
#include "components/wikihome/wiki_page.h"
#include "platform/image_component.h"
#include "platform/localization.h"
#include "platform/panel_keys.h"
#include "platform/state_bridge.h"
#include "platform/theme.h"
#include "variables/build_variables.h"

namespace qm::app {

namespace {

// One table drives both directions: refresh() reads each row through get, and each slider writes
// through set, so adding a row means one entry here.
struct RowSpec {
    const char* key;
    int min;
    int max;
    int divisions;
    int (qm::GlobalState::*get)() const;
    void (qm::GlobalState::*set)(int);
};

// rowText() indexes rows_ by Row, and rows_ is filled in this order, so Row's values must follow
// it.
const RowSpec kRows[CharacterBasic::kRowCount] = {
    {"Lv", 1, 90, 9, &qm::GlobalState::level, &qm::GlobalState::setLevel},
    {"Normal Attack Lv", 1, 15, 14, &qm::GlobalState::natkLv, &qm::GlobalState::setNatkLv},
    {"Elemental Skill Lv", 1, 15, 14, &qm::GlobalState::eskillLv, &qm::GlobalState::setEskillLv},
    {"Elemental Burst Lv", 1, 15, 14, &qm::GlobalState::eburstLv, &qm::GlobalState::setEburstLv},
    {"Constellation", 0, 6, 6, &qm::GlobalState::cons, &qm::GlobalState::setCons},
};

// An open book, drawn: the game's icon font is not shipped.
QIcon bookIcon(const QColor& color) {
    // Drawn at 40×40 and shown at the 22×22 icon size, so Qt scales it down.
    QPixmap px(40, 40);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath left;
    left.moveTo(20, 11);
    left.cubicTo(15, 7, 9, 7, 5, 9);
    left.lineTo(5, 31);
    left.cubicTo(9, 29, 15, 29, 20, 33);
    // The right page mirrors the left around the spine at x = 20: control x values 15, 9, 5 become
    // 25, 31, 35.
    QPainterPath right;
    right.moveTo(20, 11);
    right.cubicTo(25, 7, 31, 7, 35, 9);
    right.lineTo(35, 31);
    right.cubicTo(31, 29, 25, 29, 20, 33);
    p.drawPath(left);
    p.drawPath(right);
    p.drawLine(QPointF(20, 11), QPointF(20, 33));
    return QIcon(px);
}

// Callers test the result instead of catching, so refresh() and updateBackground() share one
// fallback for unknown ids.
qm::CharacterRef characterOrNull(const std::string& id) {
    try {
        return qm::CharacterManager::getCharacter(id);
    } catch (const std::exception&) {
        return nullptr;  // an id the catalogue lacks: the card shows no picture, icon or name
    }
}

}  // namespace

CharacterBasic::CharacterBasic(QWidget* parent) : FramePanel(parent) {
    setObjectName("characterBasic");
    registerPanel(PanelKey::characterBasic, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = columnScrollArea(this);
    content_ = new QWidget;
    content_->setObjectName("characterContent");
    auto* col = new QVBoxLayout(content_);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addStretch(1);  // the content stands centred when the card is taller

    wikiButton_ = new QPushButton(content_);
    wikiButton_->setObjectName("wikiButton");
    wikiButton_->setIconSize(QSize(22, 22));
    wikiButton_->setCursor(Qt::PointingHandCursor);
    wikiButton_->setMinimumHeight(40);
    connect(wikiButton_, &QPushButton::clicked, this, &CharacterBasic::openWiki);
    col->addWidget(wikiButton_);

    band_ = new QWidget(content_);
    band_->setObjectName("nameBand");
    band_->setAttribute(Qt::WA_StyledBackground);
    auto* bandRow = new QHBoxLayout(band_);
    bandRow->setContentsMargins(8, 6, 8, 6);
    bandRow->setSpacing(8);
    elementIcon_ = containedPicture(100, band_);
    name_ = new QLabel(band_);
    name_->setObjectName("characterName");
    name_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Wrapping lets a long name take another line. refresh() then refits the card when it is at
    // natural height.
    name_->setWordWrap(true);
    bandRow->addStretch(1);
    bandRow->addWidget(elementIcon_);
    bandRow->addWidget(name_);
    bandRow->addStretch(1);
    col->addWidget(band_);

    col->addSpacing(200);  // the splash picture shows through

    panel_ = new QWidget(content_);
    panel_->setObjectName("levelPanel");
    panel_->setAttribute(Qt::WA_StyledBackground);
    // The fixed 400 px panel keeps its height regardless of the rows' texts. The stretches inside
    // share out the spare space.
    panel_->setFixedHeight(400);
    auto* rows = new QVBoxLayout(panel_);
    rows->setContentsMargins(16, 12, 16, 12);
    rows->setSpacing(2);
    for (int i = 0; i < kRowCount; ++i) {
        const RowSpec& spec = kRows[i];
        RowWidgets& r = rows_[i];
        r.text = new QLabel(panel_);
        r.text->setObjectName("rowText");
        r.text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        r.slider = new ValueSlider(spec.min, spec.max, spec.divisions, panel_);
        connect(r.slider, &ValueSlider::movedWhole, this,
                [setter = spec.set](int v) { (qm::GlobalState::instance().*setter)(v); });
        rows->addWidget(r.text);
        rows->addWidget(r.slider);
        // Stretches go between rows only, so the first and last rows sit against the panel's
        // margins.
        if (i + 1 < kRowCount) rows->addStretch(1);
    }
    col->addWidget(panel_);
    col->addStretch(1);
    scroll_->setWidget(content_);
    content_->setAutoFillBackground(false);  // setWidget turns it on; the splash shows through
    outer->addWidget(scroll_);
    // The background is painted on this widget, not on the scrolled content, so it must repaint
    // while the transparent content moves over it.
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });

    connect(&StateBridge::instance(), &StateBridge::changed, this, &CharacterBasic::refresh);
    connect(&Localization::instance(), &Localization::languageChanged, this, &CharacterBasic::refresh);
    connect(&ThemeSwitcher::instance(), &ThemeSwitcher::themeChanged, this, &CharacterBasic::restyle);
    restyle();
    // At construction the size may still be zero, so updateBackground() loads no picture until the
    // first resize.
    refresh();
}

QString CharacterBasic::rowText(Row row) const { return rows_[row].text->text(); }

QString CharacterBasic::nameText() const { return name_->text(); }

void CharacterBasic::refresh() {
    const auto& gs = qm::GlobalState::instance();
    // Language changes also arrive here, so the button text is retranslated on every refresh.
    wikiButton_->setText(tl(QStringLiteral("Vellmar Wiki")));
    for (int i = 0; i < kRowCount; ++i) showWholeRow(rows_[i].text, kRows[i].key, rows_[i].slider, (gs.*kRows[i].get)());

    // The previous name is kept to detect a change that may alter the wrapped height.
    const QString shownName = name_->text();
    const qm::CharacterRef shown = characterOrNull(qm::vars().currentcharacter);
    if (shown) {
        // The name is taken in the current language code. An empty icon path hides the element
        // icon.
        const QString name = QString::fromStdString(shown->getName(getLanguageCode().toStdString()));
        const std::string_view icon = qm::info(shown->elementType).icon;
        name_->setText(name);
        elementIcon_->setVisible(!icon.empty());
        if (!icon.empty())
            elementIcon_->setSource(QString::fromUtf8(icon.data(), int(icon.size())),
                                    {QString::fromUtf8(qm::key(shown->elementType).data()).toUpper(), shown->elementType, {}});
    } else {
        // An id the catalogue lacks is shown as the raw id, with no icon.
        name_->setText(QString::fromStdString(qm::vars().currentcharacter));
        elementIcon_->setVisible(false);
    }
    // At its natural height the card follows its name, which may take another line.
    if (natural_ && name_->text() != shownName) fitNaturalHeight();
    updateBackground();
}

// The cache key is the id followed by the size, for example "@400x900", so refresh() on every
// state change reloads nothing unless the character or size changed.
void CharacterBasic::updateBackground() {
    const std::string& id = qm::GlobalState::instance().currentCharacter();
    const QString key = QString::fromStdString(id) + QStringLiteral("@%1x%2").arg(width()).arg(height());
    if (key == backgroundFor_) return;
    backgroundFor_ = key;
    const qm::CharacterRef c = characterOrNull(id);
    backgroundPath_ = c ? QString::fromStdString(c->entity.imagelargeurl) : QString();
    // Cleared before loading, so a failed load leaves it null and paintEvent falls back to the
    // gradient.
    background_ = QPixmap();
    // The element and initial are drawn only when the path is non-empty. The diy fallback for a
    // missing character is therefore never painted.
    backgroundElement_ = c ? c->elementType : qm::ElementType::diy;
    // The first letter of the trimmed English name, uppercased: "  rose" gives "R".
    backgroundInitial_ = c ? QString::fromStdString(c->entity.eNname).trimmed().left(1).toUpper() : QString();
    // Skips loading before the widget has a size. resizeEvent retries once it does.
    if (c && width() > 0 && height() > 0) {
        ImageOptions o;
        o.width = width();
        o.height = height();
        o.fit = ImageFit::cover;
        background_ = getBundleImage(backgroundPath_, o);
    }
    update();
}

// The button uses the primary colour at alpha 70 of 255 and turns solid primary on hover. The band
// is black at 77 and the panel white at 204, roughly 30 % and 80 %.
void CharacterBasic::restyle() {
    const Theme& t = ThemeSwitcher::instance().current();
    QColor translucent = t.primary;
    translucent.setAlpha(70);
    setStyleSheet(QStringLiteral("QPushButton#wikiButton { background: %1; color: white; border: none;"
                                 " font-size: 16px; padding: 8px; }"
                                 "QPushButton#wikiButton:hover { background: %2; }"
                                 "QWidget#nameBand { background: rgba(0, 0, 0, 77); }"
                                 "QLabel#characterName { color: white; font-size: 30px; }"
                                 "QWidget#levelPanel { background: rgba(255, 255, 255, 204); }"
                                 "QLabel#rowText { color: #212121; font-size: 16px; }")
                      .arg(translucent.name(QColor::HexArgb), t.primary.name()));
    wikiButton_->setIcon(bookIcon(Qt::white));
    // Sliders are not styled by the sheet, so their colours are set directly on every theme
    // change.
    for (const RowWidgets& r : rows_) r.slider->setColors(t.primary, t.secondary);
    update();
}

void CharacterBasic::openWiki() { FullPage::push(this, new WikiPage, QStringLiteral("Vellmar Wiki")); }

// Wider than 1200 px, the card takes the column height h, truncated toward zero (812.7 becomes
// 812). At 1200 or less it sizes to its content, and natural_ makes later name changes refit.
void CharacterBasic::setColumnHeight(double h, int windowWidth) {
    natural_ = windowWidth <= 1200;
    if (natural_)
        fitNaturalHeight();
    else
        setFixedHeight(static_cast<int>(h));
}

void CharacterBasic::fitNaturalHeight() {
    // adjustSize() brings the content's layout up to date before its size hint is read.
    content_->adjustSize();
    setFixedHeight(content_->sizeHint().height());
}

void CharacterBasic::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The secondary colour is filled first, so it shows wherever nothing else is drawn.
    p.fillRect(rect(), ThemeSwitcher::instance().current().secondary);
    if (!background_.isNull()) {
        // Drawn unscaled, because the pixmap was loaded at this widget's size.
        p.drawPixmap(0, 0, background_);
        return;
    }
    if (backgroundPath_.isEmpty()) return;
    // The splash picture is not in the bundle: the element's colours and the name's initial,
    // large and faint in the gap between the name band and the sliders.
    const qm::Swatch& sw = *qm::info(backgroundElement_).color;
    QLinearGradient g(0, 0, 0, height());
    // The gradient runs from the element's light shade 200 at the top to shade 700 at the bottom.
    g.setColorAt(0, argb(sw.shade(200)));
    g.setColorAt(1, argb(sw.shade(700)));
    p.fillRect(rect(), g);
    if (backgroundInitial_.isEmpty()) return;
    // The bottom edge of the name band, in this widget's coordinates. The 200 px text box matches
    // the 200 px spacing, and it moves with scrolling because the mapping goes through the
    // content.
    const int gapTop = band_->mapTo(this, QPoint(0, band_->height())).y();
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(180);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 110));
    p.drawText(QRect(0, gapTop, width(), 200), Qt::AlignCenter, backgroundInitial_);
}

void CharacterBasic::resizeEvent(QResizeEvent* event) {
    // The base handler runs first. Then the new size becomes part of the cache key, and the
    // picture reloads at that size.
    FramePanel::resizeEvent(event);
    updateBackground();
}

}  // namespace qm::app
