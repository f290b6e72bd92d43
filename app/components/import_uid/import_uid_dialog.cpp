/*
 * Builds the import dialog's widgets and keeps them in step with its owner ImportUid. The id field
 * writes each edit back to the owner. The count-down button passes its start and stop handles to
 * ImportUid::request. The card row is rebuilt from the owner's avatarSlots whenever slotsChanged
 * or languageChanged fires, and each card's tap calls setPanelFromUid for its slot. retranslate
 * and restyle set text and colours and rerun on language and theme changes; the constructor runs
 * these two and refillCards once, so a reopened dialog at once shows the last answer's characters.
 */
#include "components/import_uid/import_uid_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "characters/character_manager.h"
#include "components/argon_timer_button/argon_timer_button.h"
#include "components/common/raised_card.h"
#include "components/import_uid/import_uid.h"
#include "platform/image_component.h"
#include "platform/localization.h"
#include "platform/theme.h"

namespace qm::app {

namespace {

constexpr int kCardSide = 114;  // a 100 px picture inside the card's padding and shadow
// Also the width the showcase picture is scaled to fit.
constexpr int kContentWidth = 500;

// Four lines, each ending in a carriage return and a line feed: the key as it stands.
const QString& hintKey() {
    static const QString key = QStringLiteral(
        "Uid begins with 2 or 5 are not supported.\r\n"
        "Please make sure you have made your profiles public in the game.\r\n"
        "Only characters fully equiped and support by this app will be shown.\r\n"
        "Only characters and artifacts mainsstat and substats will be set.\r\n");
    return key;
}

// The character whose picture a card shows: the travellers' hydro form falls back to their own
// entry when the catalogue lacks it; null when neither is known.
qm::CharacterRef cardCharacter(const ShowcaseCard& card) {
    // pictureId is tried before avatarId; for every non-traveller card both hold the same id, so
    // an unknown one is looked up twice before null is returned.
    for (const std::string& id : {card.pictureId, card.avatarId}) {
        try {
            return qm::CharacterManager::getCharacter(id);
        } catch (const std::exception&) {
        }
    }
    return nullptr;
}

QLabel* plainLabel(QWidget* parent, const QString& style) {
    auto* l = new QLabel(parent);
    // The transparent background comes first, so a caller's style adds to it and can override it.
    l->setStyleSheet(QStringLiteral("background: transparent; ") + style);
    return l;
}

}  // namespace

ImportUidDialog::ImportUidDialog(ImportUid& owner, QWidget* anchor, ButtonClock* clock)
    : OverlayDialog(anchor, QStringLiteral("Import from uid")), owner_(owner) {
    setObjectName("importUidDialog");
    auto* content = new QWidget;
    content->setMinimumWidth(kContentWidth);
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(8, 8, 8, 8);
    col->setSpacing(0);

    // The id field: a caption over the digits, underlined, 100 x 50.
    auto* field = new QFrame(content);
    field->setObjectName("uidBox");
    field->setFixedSize(100, 50);
    auto* fieldCol = new QVBoxLayout(field);
    fieldCol->setContentsMargins(5, 3, 5, 3);
    fieldCol->setSpacing(0);
    uidCaption_ = plainLabel(field, QStringLiteral("font-size: 11px;"));
    uidField_ = new QLineEdit(field);
    uidField_->setObjectName("uidField");
    // The validator accepts 0 to 10 digits so the field can be empty while typing; isValidPlayerId
    // checks again before a request is sent.
    uidField_->setMaxLength(kMaxPlayerIdLength);
    uidField_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), uidField_));
    uidField_->setInputMethodHints(Qt::ImhDigitsOnly);
    uidField_->setFrame(false);
    fieldCol->addWidget(uidCaption_);
    fieldCol->addWidget(uidField_);
    col->addWidget(field, 0, Qt::AlignHCenter);
    // Every change, including one made by setUidText, updates the owner's build variable at once.
    connect(uidField_, &QLineEdit::textChanged, this, [this](const QString& text) { owner_.setImportUid(text); });

    col->addSpacing(10);
    buttonText_ = plainLabel(nullptr, QStringLiteral("color: white; font-size: 18px; font-weight: 300;"));
    buttonText_->setAlignment(Qt::AlignCenter);
    // Builds the widget the button shows during the count-down: the seconds left in a 26 px white
    // disc, made round by a 13 px radius.
    auto loader = [](int secondsLeft) -> QWidget* {
        auto* holder = new QWidget;
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(2, 2, 2, 2);
        auto* badge = new QLabel(QString::number(secondsLeft), holder);
        badge->setFixedSize(26, 26);
        badge->setAlignment(Qt::AlignCenter);
        badge->setStyleSheet(QStringLiteral("background: white; border-radius: 13px; color: #212121; "
                                            "font-size: 15px; font-weight: 300;"));
        row->addWidget(badge, 0, Qt::AlignCenter);
        return holder;
    };
    button_ = new ArgonTimerButton(buttonText_, ThemeSwitcher::instance().current().primary, loader,
                                   [this](ArgonTimerButton::StartFn start, ArgonTimerButton::StopFn stop,
                                          ButtonState state) {
                                       // idle is true only when the press came from the Idle
                                       // state, and request starts the count-down only then.
                                       owner_.request({std::move(start), std::move(stop), state == ButtonState::Idle});
                                   },
                                   content, clock);
    col->addWidget(button_, 0, Qt::AlignHCenter);

    col->addSpacing(10);
    cardScroll_ = new QScrollArea(content);
    cardScroll_->setObjectName("cardRow");
    cardScroll_->setFrameShape(QFrame::NoFrame);
    cardScroll_->setWidgetResizable(true);
    cardScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Cards sit in one horizontal row, so only the horizontal bar is ever used.
    cardScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A thin bar whose track and thumb always show.
    cardScroll_->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
        "QScrollBar:horizontal { height: 8px; background: #EEEEEE; border-radius: 4px; margin: 0; }"
        "QScrollBar::handle:horizontal { background: #9E9E9E; border-radius: 4px; min-width: 24px; }"
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; }"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }"));
    cardHost_ = new QWidget;
    cardLayout_ = new QHBoxLayout(cardHost_);
    cardLayout_->setContentsMargins(0, 0, 0, 6);
    cardLayout_->setSpacing(6);
    // The trailing stretch keeps the cards packed to the left; refillCards inserts each card
    // before it at count() - 1.
    cardLayout_->addStretch(1);
    cardScroll_->setWidget(cardHost_);
    // 114 for the card, 8 for the scroll bar and 6 for the bottom margin: 128 px.
    cardScroll_->setFixedHeight(kCardSide + 8 + 6);
    col->addWidget(cardScroll_);

    col->addSpacing(10);
    hint_ = plainLabel(content, QStringLiteral("color: #424242; font-size: 13px;"));
    hint_->setWordWrap(true);
    col->addWidget(hint_);
    col->addSpacing(10);
    clickHint_ = plainLabel(content, {});
    clickHint_->setWordWrap(true);
    // Its room is kept while it is hidden, so the dialog keeps its size when an answer comes.
    QSizePolicy keep = clickHint_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    clickHint_->setSizePolicy(keep);
    col->addWidget(clickHint_);
    col->addSpacing(8);

    strip_ = new QLabel(content);
    strip_->setObjectName("showcaseStrip");
    strip_->setFixedHeight(50);
    strip_->setAlignment(Qt::AlignCenter);
    const QImage picture = loadBundleImage(QStringLiteral("images/showcase.png"));
    // Without the picture the strip stays a plain bar in the theme's primary colour, which restyle
    // sets.
    if (!picture.isNull())
        strip_->setPixmap(QPixmap::fromImage(picture.scaled(QSize(kContentWidth, 50), Qt::KeepAspectRatio,
                                                            Qt::SmoothTransformation)));
    col->addWidget(strip_);
    body()->addWidget(content);

    connect(&owner_, &ImportUid::slotsChanged, this, &ImportUidDialog::refillCards);
    connect(&Localization::instance(), &Localization::languageChanged, this, &ImportUidDialog::retranslate);
    // The cards' pictures and tooltips name the characters in the UI language.
    connect(&Localization::instance(), &Localization::languageChanged, this, &ImportUidDialog::refillCards);
    connect(&ThemeSwitcher::instance(), &ThemeSwitcher::themeChanged, this, &ImportUidDialog::restyle);
    // All three calls are needed at construction because the connections above fire only on later
    // changes.
    retranslate();
    restyle();
    refillCards();
}

void ImportUidDialog::setUidText(const QString& uid) {
    // Identical text is skipped, so no extra textChanged round trip reaches the owner.
    if (uidField_->text() != uid) uidField_->setText(uid);
}

QList<RaisedCard*> ImportUidDialog::cards() const { return cards_; }

void ImportUidDialog::refillCards() {
    // Old cards are deleted on a later pass of the event loop, after the current signal handling
    // has returned.
    for (RaisedCard* c : cards_) c->deleteLater();
    cards_.clear();
    for (const auto& [slot, avatarId] : owner_.avatarSlots()) {
        const std::optional<ShowcaseCard> card = showcaseCardFor(avatarId);
        if (!card) continue;  // a character the catalogue lacks cannot be shown
        ImageView* picture = nullptr;
        RaisedCard* widget = pictureCard(kCardSide, &picture, cardHost_);
        // A card whose character cannot be found keeps an empty picture and no tooltip but still
        // imports its slot when tapped.
        if (const qm::CharacterRef c = cardCharacter(*card)) {
            picture->setSource(QString::fromStdString(c->entity.imageurl), characterPlaceholder(*c));
            widget->setToolTip(QString::fromStdString(c->getName(getLanguageCode().toStdString())));
        }
        widget->setProperty("slot", slot);
        // cardId is "diy" for the travellers and for unsupported characters, so a tap on those
        // imports the user-defined character.
        widget->setProperty("characterId", QString::fromStdString(card->cardId));
        // The slot is copied into the lambda, because the structured binding refers to a map entry
        // that a later refill may replace.
        connect(widget, &RaisedCard::tapped, this, [this, slot = slot] { owner_.setPanelFromUid(slot); });
        cardLayout_->insertWidget(cardLayout_->count() - 1, widget);
        cards_.append(widget);
    }
    // The hint shows once any answer has arrived, even one that produced no cards.
    clickHint_->setVisible(owner_.showcaseData().has_value());
}

void ImportUidDialog::retranslate() {
    uidCaption_->setText(tl(QStringLiteral("UID:")));
    buttonText_->setText(tl(QStringLiteral("import")));
    // The key must match exactly, carriage returns included; they are removed afterwards so that
    // only line feeds break the text.
    QString hint = tl(hintKey());
    hint.remove(QLatin1Char('\r'));
    hint_->setText(hint.trimmed());
    clickHint_->setText(tl(QStringLiteral("Click the character icon to set the stats")));
}

void ImportUidDialog::restyle() {
    const Theme& t = ThemeSwitcher::instance().current();
    button_->setColor(t.primary);
    // On a white dialog a light on-error colour would not show; the error colour stands in.
    const QColor hintColour = t.onError.lightness() > 200 ? t.error : t.onError;
    clickHint_->setStyleSheet(QStringLiteral("background: transparent; color: %1; font-size: 15px;").arg(hintColour.name()));
    // %1 appears twice, so the field's underline and the strip behind the picture share the
    // primary colour.
    setStyleSheet(QStringLiteral("QFrame#uidBox { border-bottom: 2px solid %1; background: transparent; }"
                                 "QLabel { background: transparent; }"
                                 "QLineEdit#uidField { font-size: 15px; background: transparent; color: #212121; }"
                                 "QLabel#showcaseStrip { background: %1; }")
                      .arg(t.primary.name()));
}

}  // namespace qm::app
