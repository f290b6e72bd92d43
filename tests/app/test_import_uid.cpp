// The showcase import dialog against a fake showcase server on 127.0.0.1: the request, the
// cards, the import of a character, failures, the stored player id and the review prompt.
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QKeyEvent>
#include <QApplication>

#include "app/app_test_support.h"
#include "app/fake_http_server.h"
#include "app/showcase_fixture.h"
#include "calculator/init_data.h"
#include "components/argon_timer_button/argon_timer_button.h"
#include "components/argon_timer_button/button_clock.h"
#include "components/common/raised_card.h"
#include "components/footer_panel/action_button.h"
#include "components/footer_panel/footer_panel.h"
#include "components/home_page/my_home_page.h"
#include "components/import_uid/import_uid.h"
#include "components/import_uid/import_uid_dialog.h"
#include "components/skill_damage/bar_widgets.h"
#include "components/skill_damage/skill_damage.h"
#include "platform/panel_keys.h"
#include "platform/stat_bar.h"
#include "platform/store_review.h"

namespace qm::app::test {
namespace {

// The player id used in every test. kPath is the showcase path built from it, and SetUp routes it
// to kShowcaseAnswer.
const QString kUid = QStringLiteral("812345678");
const QString kPath = QStringLiteral("/api/uid/812345678/");

// Types `text` into `w` key by key.
void type(QWidget* w, const QString& text) {
    // Sends only KeyPress events, each with key code 0 and one character as its text. The field's
    // input filtering therefore handles each character as if it were typed.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
    }
}

// A store whose review is offered.
class AvailableReview : public StoreReview {
public:
    // Counts requestReview calls instead of showing any prompt.
    bool isAvailable() const override { return true; }
    void requestReview() override { ++requests; }
    int requests = 0;
};

class ImportUidTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        qm::initData();
        AppSettings s = appSettings();
        s.showcaseServer = server.baseUrl();
        // The mirror sits under "/cn" on the same fake server, so requests to it can be told apart
        // by their path.
        s.showcaseMirror = server.baseUrl() + "/cn";
        setAppSettings(s);
        server.route("GET", kPath, 200, kShowcaseAnswer);
        host.resize(1000, 800);
        messages().attach(&host);
        ImportUid::Services services;
        services.prefs = prefs.get();
        // A delay of 0 lets the review check follow the import right away.
        services.reviewDelayMs = 0;
        // The import button's timing follows this clock, which the tests move forward with
        // advance().
        services.clock = &clock;
        importer = std::make_unique<ImportUid>(&host, services);
    }
    void TearDown() override {
        importer.reset();
        // Some tests point the instance at a local AvailableReview that no longer exists once the
        // test body returns, so the pointer is cleared here.
        StoreReview::setInstance(nullptr);
        AppTest::TearDown();
    }
    // A null uid leaves the field as the dialog filled it; any other value, even an empty one,
    // replaces that text. The returned dialog may be null.
    ImportUidDialog* open(const QString& uid = kUid) {
        importer->showImportUIDDialog();
        ImportUidDialog* d = importer->dialog();
        if (d && !uid.isNull()) d->uidField()->setText(uid);
        return d;
    }
    // Presses "import" and waits for the answer; returns whether it was a success.
    bool press() {
        bool ended = false, ok = false;
        // The lambda captures locals by reference, so it is disconnected below; otherwise a later
        // press would write into a finished call's frame.
        auto c = QObject::connect(importer.get(), &ImportUid::requestFinished, [&](bool r) { ended = true, ok = r; });
        importer->dialog()->importButton()->click();
        const bool finished = waitUntil([&] { return ended; });
        QObject::disconnect(c);
        // EXPECT rather than ASSERT, so a timeout still returns false to the caller.
        EXPECT_TRUE(finished);
        return ok;
    }
    QStringList cardIds() const {
        QStringList ids;
        for (RaisedCard* c : importer->dialog()->cards()) ids << c->property("characterId").toString();
        return ids;
    }

    FakeHttpServer server;
    ManualButtonClock clock;
    QWidget host;
    std::unique_ptr<ImportUid> importer;
};

TEST_F(ImportUidTest, TheRequestIsThePathWithTheOneUserAgentAndShowsACardPerKnownCharacter) {
    ImportUidDialog* dialog = open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->titleText(), "Import from uid");
    // The hint stays hidden until there are cards to tap.
    EXPECT_FALSE(dialog->clickHint()->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->cards().isEmpty());

    bool ended = false;
    QObject::connect(importer.get(), &ImportUid::requestFinished, [&] { ended = true; });
    dialog->importButton()->click();
    // The loading message and the busy state with its 100-second count-down start on the click,
    // before any answer arrives.
    EXPECT_EQ(messages().currentText(), "Loading.....");
    EXPECT_EQ(dialog->importButton()->state(), ButtonState::Busy);
    EXPECT_EQ(dialog->importButton()->secondsLeft(), 100);
    ASSERT_TRUE(waitUntil([&] { return ended; }));

    ASSERT_EQ(server.count(kPath), 1);
    const RecordedRequest& r = server.requests().last();
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.headers.value("user-agent"), "Quillmark3.6windows");
    // The player id is stored when the request is made.
    EXPECT_EQ(prefs->getString(prefkeys::uid), kUid);

    EXPECT_EQ(messages().currentKind(), MessageKind::none);  // "Loading....." ended
    EXPECT_EQ(dialog->importButton()->secondsLeft(), 0);      // the count-down stopped
    // The count-down has already stopped. One more second on the clock returns the button to Idle.
    clock.advance(1000);
    EXPECT_EQ(dialog->importButton()->state(), ButtonState::Idle);
    // Five characters, one unknown to the catalogue; Lisa is not supported.
    EXPECT_EQ(cardIds(), (QStringList{"10000037", "diy", "10000054", "10000002"}));
    EXPECT_TRUE(dialog->clickHint()->isVisibleTo(dialog));
    // All five characters get an avatar slot, even though only four of them get a card.
    EXPECT_EQ(importer->avatarSlots().size(), 5u);
}

TEST_F(ImportUidTest, TheCardsNameTheirCharactersInTheUiLanguage) {
    ImportUidDialog* dialog = open();
    ASSERT_TRUE(press());
    const auto tips = [&] {
        QStringList out;
        for (RaisedCard* c : dialog->cards()) out << c->toolTip();
        return out;
    };
    EXPECT_EQ(tips().first(), "Ganyu");
    Localization::instance().setLanguage("zh");
    EXPECT_EQ(tips().first(), "甘雨");
    // Switching the language changes the card names but not the order of the cards.
    EXPECT_EQ(cardIds(), (QStringList{"10000037", "diy", "10000054", "10000002"}));
    Localization::instance().setLanguage("en");
}

TEST_F(ImportUidTest, ATapImportsTheCharacterAndTheDamageBarsFollow) {
    SkillDamage panel;
    // Searches again on every call, because the bars may be rebuilt after an import.
    const auto firstBar = [&]() -> skilldamage::DamageBar* {
        const auto all = panel.cardWidget(Card::normal)->findChildren<skilldamage::DamageBar*>();
        return all.isEmpty() ? nullptr : all.front();
    };
    ASSERT_TRUE(firstBar());
    // The value from before the import, used to show that the bars change.
    const QString before = firstBar()->valueText(1);

    ImportUidDialog* dialog = open();
    ASSERT_TRUE(press());
    dialog->cards()[0]->tap();
    auto& gs = qm::GlobalState::instance();
    EXPECT_EQ(gs.currentCharacter(), "10000037");
    EXPECT_EQ(gs.level(), 90);
    EXPECT_EQ(gs.cons(), 6);
    EXPECT_EQ(gs.weaponRef(), 3);
    EXPECT_EQ(gs.artifactSetA(), "blizzard");
    EXPECT_EQ(gs.getArtifactMainAttr(qm::ArtifactType::circlet), qm::ArtifactAttr::cdPercent);
    ASSERT_TRUE(firstBar());
    EXPECT_NE(firstBar()->valueText(1), before);
    EXPECT_EQ(ThemeSwitcher::instance().currentId(), qm::themeId(qm::ElementType::ice));

    // The footer's damage scale rescales the bars just drawn.
    FooterPanel footer([] {});
    const double wide = firstBar()->bar(2)->targetWidth();
    // The test expects the slider value 5 to halve the bar's target width.
    footer.dmgScaleSlider()->setValue(5);
    EXPECT_NEAR(firstBar()->bar(2)->targetWidth(), wide / 2, 1e-9);

    dialog->cards()[1]->tap();  // Lisa: the user-defined character
    EXPECT_EQ(gs.currentCharacter(), "diy");
    EXPECT_EQ(qm::vars().currentcharacter, "diy");
    // The user-defined character takes the default theme, 0.
    EXPECT_EQ(ThemeSwitcher::instance().currentId(), 0);
}

TEST_F(ImportUidTest, FailuresEndTheLoadingAndTheCountDownInRedAndKeepTheCharacters) {
    ImportUidDialog* dialog = open();
    ASSERT_TRUE(press());
    ASSERT_EQ(dialog->cards().size(), 4);

    struct Case {
        FakeRoute route;
        QString message;
    };
    // The three answers fail in different ways: a 404, an HTML body that is not JSON, and JSON
    // that is an array rather than an object.
    FakeRoute notFound{404, R"({"error":"no such player"})"};
    FakeRoute notJson{200, "<html>rate limited</html>", "text/html"};
    FakeRoute list{200, "[1,2,3]"};
    for (const Case& c : {Case{notFound, "Failed to get (HTTP 404)"},
                          Case{notJson, "The showcase answer could not be read."},
                          Case{list, "The showcase answer could not be read."}}) {
        server.route("GET", kPath, c.route);
        EXPECT_FALSE(press());
        EXPECT_EQ(messages().currentKind(), MessageKind::error);
        EXPECT_EQ(messages().currentText(), c.message);
        EXPECT_EQ(dialog->importButton()->secondsLeft(), 0);
        // A failed request keeps the cards from the earlier successful answer.
        EXPECT_EQ(dialog->cards().size(), 4);  // the earlier answer stays
    }

    AppSettings s = appSettings();
    s.showcaseServer = "http://127.0.0.1:9";  // nothing listens
    setAppSettings(s);
    EXPECT_FALSE(press());
    EXPECT_EQ(messages().currentKind(), MessageKind::error);
    // Only the prefix is checked, since the detail given for a refused connection is not fixed
    // here.
    EXPECT_TRUE(messages().currentText().startsWith("Failed to get ("));
    EXPECT_EQ(dialog->importButton()->secondsLeft(), 0);
    clock.advance(1000);
    EXPECT_EQ(dialog->importButton()->state(), ButtonState::Idle);
}

TEST_F(ImportUidTest, ASecondPressWhileARequestRunsStartsNothing) {
    FakeRoute slow{200, kShowcaseAnswer};
    slow.delayMs = 300;
    server.route("GET", kPath, slow);
    ImportUidDialog* dialog = open();
    dialog->importButton()->click();
    // With a 300 ms delay the first request is still out, so the next two clicks happen while it
    // is running.
    ASSERT_TRUE(importer->requestRunning());
    dialog->importButton()->click();
    dialog->importButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !importer->requestRunning(); }));
    // Keeps pumping after the request ends, so any late extra request would be counted.
    pump(100);
    EXPECT_EQ(server.count(kPath), 1);
    EXPECT_EQ(dialog->cards().size(), 4);
}

TEST_F(ImportUidTest, ThePlayerIdIsDigitsOnlyAlsoWhenReadBack) {
    // Typed: the field takes digits only, at most 10.
    ImportUidDialog* dialog = open(QString());
    // The letters and the slash are dropped, leaving 8123456789012, and only the first 10 digits,
    // 8123456789, are kept.
    type(dialog->uidField(), "81ab2/3456789012");
    EXPECT_EQ(dialog->uidField()->text(), "8123456789");
    EXPECT_EQ(importer->importUid(), "8123456789");

    // An empty id sends nothing.
    dialog->uidField()->clear();
    // With the field empty, the click must send nothing and show an error instead.
    dialog->importButton()->click();
    pump(50);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(messages().currentKind(), MessageKind::error);
    dialog->dismiss();

    // Read back from the store: a valid id fills the field, anything else is ignored.
    struct Case {
        QString stored;
        QString shown;
    };
    // Only the nine-digit id is shown. A path-like text, an 11-digit id and one with a leading
    // space are all ignored.
    for (const Case& c : {Case{"712345678", "712345678"}, Case{"1/../../admin?x=", ""}, Case{"12345678901", ""},
                          Case{" 7123", ""}}) {
        // An id already typed in this run wins over the stored one, so it is cleared so that each
        // case reads the store.
        qm::vars().importUid.clear();
        prefs->setString(prefkeys::uid, c.stored);
        ImportUidDialog* d = open(QString());
        EXPECT_EQ(d->uidField()->text(), c.shown) << c.stored.toStdString();
        EXPECT_EQ(importer->importUid(), c.shown);
        d->dismiss();
        // Delivers pending DeferredDelete events, so any dialog that dismiss queued for deletion
        // is gone before the next open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // What was typed in this run wins over the store.
    importer->setImportUid("555");
    EXPECT_EQ(open(QString())->uidField()->text(), "555");
}

TEST_F(ImportUidTest, ChinaDataSourceAsksTheMirror) {
    // The mirror path has no trailing slash, unlike kPath.
    server.route("GET", "/cn/" + kUid, 200, kShowcaseAnswer);
    qm::GlobalState::instance().setCnMode(true);
    open();
    ASSERT_TRUE(press());
    EXPECT_EQ(server.count("/cn/" + kUid), 1);
    EXPECT_EQ(server.requests().last().headers.value("user-agent"), "Quillmark3.6windows");
    EXPECT_EQ(server.count(kPath), 0);
}

TEST_F(ImportUidTest, TheDesktopStoreHasNoReviewSoTheDateIsNeverWritten) {
    // requested starts as true, so the false checked below can only come from the signal.
    bool checked = false, requested = true;
    QObject::connect(importer.get(), &ImportUid::reviewChecked, [&](bool r) { checked = true, requested = r; });
    open();
    ASSERT_TRUE(press());
    ASSERT_TRUE(waitUntil([&] { return checked; }));
    EXPECT_FALSE(requested);
    EXPECT_FALSE(prefs->contains(prefkeys::lastReviewDate));
}

TEST_F(ImportUidTest, WhereAReviewIsOfferedItIsAskedForAtMostOnceAYear) {
    AvailableReview review;
    StoreReview::setInstance(&review);
    int checks = 0;
    QObject::connect(importer.get(), &ImportUid::reviewChecked, [&] { ++checks; });
    open();
    ASSERT_TRUE(press());
    ASSERT_TRUE(waitUntil([&] { return checks == 1; }));
    // The written date must be a valid ISO date.
    EXPECT_EQ(review.requests, 1);  // the default date lies far back
    const auto written = prefs->getString(prefkeys::lastReviewDate);
    ASSERT_TRUE(written);
    EXPECT_TRUE(QDateTime::fromString(*written, Qt::ISODate).isValid());

    // A second import within the year checks again but asks for no new review.
    ASSERT_TRUE(press());
    ASSERT_TRUE(waitUntil([&] { return checks == 2; }));
    EXPECT_EQ(review.requests, 1);

    // Setting the date 366 days back makes the next import ask for a review again.
    prefs->setString(prefkeys::lastReviewDate, QDateTime::currentDateTime().addDays(-366).toString(Qt::ISODate));
    ASSERT_TRUE(press());
    ASSERT_TRUE(waitUntil([&] { return checks == 3; }));
    EXPECT_EQ(review.requests, 2);
}

TEST_F(ImportUidTest, TheFooterOfTheHomePageOpensTheDialogAndItsTextsAreTranslated) {
    MyHomePage::Services services;
    services.prefs = prefs.get();
    // No load steps are given, so the page starts without loading any data.
    services.loadSteps = [] { return std::vector<qm::InitDataStep>{}; };
    services.autoSaveDelayMs = services.autoSavePeriodMs = 3'600'000;
    MyHomePage page(services);
    // The footer is looked up through the panel registered under footerPanel.
    auto* footer = panelAs<FooterPanel>(PanelKey::footerPanel);
    ASSERT_TRUE(footer);
    footer->importButton()->click();
    ASSERT_TRUE(page.importUid()->dialog());
    EXPECT_TRUE(page.importUid()->dialog()->isOpen());
    EXPECT_TRUE(page.importUid()->dialog()->hintLabel()->text().startsWith("Uid begins with 2 or 5"));
    Localization::instance().setLanguage("zh");
    EXPECT_EQ(page.importUid()->dialog()->titleText(), "从UID导入");
    EXPECT_TRUE(page.importUid()->dialog()->hintLabel()->text().startsWith("不支持以2或5开头的UID。"));
    Localization::instance().setLanguage("ja");
    EXPECT_EQ(page.importUid()->dialog()->titleText(), "UIDからインポート");
    Localization::instance().setLanguage("en");
}

}  // namespace
}  // namespace qm::app::test
