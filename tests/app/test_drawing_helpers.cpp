// The stat bar and the image helper.
#include "app/app_test_support.h"
#include "platform/image_component.h"
#include "platform/stat_bar.h"

namespace qm::app::test {
namespace {

using DrawingHelpers = AppTest;

TEST_F(DrawingHelpers, StatBarWidthFollowsTheValueAndTheBarScaleAndAnimates) {
    std::unique_ptr<StatBar> bar(buildstatbarwithstat("Healing: 1000.0", Qt::green, 1000));
    EXPECT_EQ(bar->label(), "Healing: 1000.0");
    // At the default scale a value of 1000 draws a 20 px bar.
    EXPECT_DOUBLE_EQ(bar->bar()->targetWidth(), 20);
    EXPECT_TRUE(bar->bar()->animating());
    // waitUntil turns the event loop until the animation ends or 2000 ms pass; the animation
    // itself lasts 500 ms.
    ASSERT_TRUE(waitUntil([&] { return !bar->bar()->animating(); }, 2000));
    EXPECT_DOUBLE_EQ(bar->bar()->drawnWidth(), 20);

    qm::GlobalState::instance().setDmgScale(20);
    bar->update("Healing: 1000.0", Qt::green, 1000);
    // A scale of 20 doubles the target to 40 for the same value.
    EXPECT_DOUBLE_EQ(bar->bar()->targetWidth(), 40);
    // 150 ms into the 500 ms animation, the drawn width lies between the old 20 and the new 40.
    pump(150);
    EXPECT_GT(bar->bar()->drawnWidth(), 20);  // on its way from the old width
    EXPECT_LT(bar->bar()->drawnWidth(), 40);
    // A linear curve gives 0.5 at half its time; the ease-in curve stays below that, here under
    // 0.35.
    EXPECT_LT(AnimatedBar::easeIn().valueForProgress(0.5), 0.35);  // ease-in: slow start
    ASSERT_TRUE(waitUntil([&] { return !bar->bar()->animating(); }, 2000));
    EXPECT_DOUBLE_EQ(bar->bar()->drawnWidth(), 40);
    EXPECT_EQ(AnimatedBar::kDurationMs, 500);
}

TEST_F(DrawingHelpers, RemoteAddressesFollowTheDataSource) {
    // The settings are copied, changed and written back, so the two hosts below are the ones in
    // effect.
    AppSettings s = appSettings();
    s.wikiImageHost = "https://img.example/";
    s.wikiImageHostCn = "https://img-cn.example/";
    setAppSettings(s);
    // A relative path is appended to the host as it is, so a host ending in "/" and a path
    // starting with "/" keep both slashes.
    EXPECT_EQ(remoteImageUrl("/a/b.png").toString(), "https://img.example//a/b.png");
    // An address that already has an http or https scheme is kept unchanged.
    EXPECT_EQ(remoteImageUrl("https://x.example/c.png").toString(), "https://x.example/c.png");
    EXPECT_EQ(remoteImageUrl("http://x.example/c.png").toString(), "http://x.example/c.png");
    qm::GlobalState::instance().setCnMode(true);
    // In CN mode a relative path takes the second host.
    EXPECT_EQ(remoteImageUrl("c.png").toString(), "https://img-cn.example/c.png");
}

TEST_F(DrawingHelpers, AMissingPictureIsAPlaceholderInTheElementColourAndEmptyIsTransparent) {
    // An empty path gives a 1 x 1 fully transparent picture.
    const QImage empty = getImage("", {}).toImage();
    EXPECT_EQ(empty.size(), QSize(1, 1));
    EXPECT_EQ(qAlpha(empty.pixel(0, 0)), 0);

    ImageOptions o;
    o.width = 50;  // the height defaults to the width
    const QImage ph = getImage("images/not_in_the_bundle.png", o, {"Ganyu", qm::ElementType::ice, "bow"}).toImage();
    ASSERT_EQ(ph.size(), QSize(50, 50));
    const QColor corner = ph.pixelColor(8, 8);  // inside the rounded square, away from text
    EXPECT_EQ(corner.alpha(), 255);
    EXPECT_GT(corner.blue(), corner.red());  // light blue of ice
    const QImage fire = getImage("images/none.png", o, {"Hu Tao", qm::ElementType::fire, "pole"}).toImage();
    EXPECT_GT(fire.pixelColor(8, 8).red(), fire.pixelColor(8, 8).blue());

    // The component form of the same missing picture reports the placeholder and takes its 50 x 50
    // size.
    std::unique_ptr<ImageView> view(getImageComponent("images/none.png", o, {"Ganyu", qm::ElementType::ice, "bow"}));
    EXPECT_TRUE(view->showsPlaceholder());
    EXPECT_EQ(view->size(), QSize(50, 50));
}

// A 100 px picture that the bundle lacks, of a bow.
const PlaceholderSpec kBow{"Amos' Bow", qm::ElementType::diy, "bow"};
// Builds a view for a path the bundle lacks, 100 px wide and so also 100 px high.
std::unique_ptr<ImageView> missingBowPicture() {
    ImageOptions o;
    o.width = 100;
    return std::unique_ptr<ImageView>(getImageComponent("images/none.png", o, kBow));
}

TEST_F(DrawingHelpers, SettingTheSamePictureAgainDrawsNothing) {
    const std::unique_ptr<ImageView> view = missingBowPicture();
    // The pixmap's cache key identifies one drawing, so an unchanged key after setSource means
    // nothing was redrawn.
    const qint64 drawn = view->pixmap().cacheKey();
    view->setSource("images/none.png", kBow);
    EXPECT_EQ(view->pixmap().cacheKey(), drawn);
    // A change of element alone is enough to draw again.
    view->setSource("images/none.png", {"Amos' Bow", qm::ElementType::fire, "bow"});
    EXPECT_NE(view->pixmap().cacheKey(), drawn);
}

TEST_F(DrawingHelpers, APlaceholderWritesItsWeaponTypeInTheUiLanguage) {
    const std::unique_ptr<ImageView> view = missingBowPicture();
    const QImage english = view->pixmap().toImage();

    Localization::instance().setLanguage("zh");
    EXPECT_EQ(tl("bow"), "弓");
    const QImage chinese = view->pixmap().toImage();
    EXPECT_NE(chinese, english);
    // The redrawn picture equals a fresh drawPlaceholder at the same size, so the view redraws
    // from its spec in the new language.
    EXPECT_EQ(chinese, drawPlaceholder(QSize(100, 100), kBow));
    // Only the weapon-type band differs: the initial stands as it was.
    EXPECT_EQ(chinese.copy(0, 0, 100, 70), english.copy(0, 0, 100, 70));
    Localization::instance().setLanguage("en");
    // Back in English, the picture is identical to the first one.
    EXPECT_EQ(view->pixmap().toImage(), english);
}

}  // namespace
}  // namespace qm::app::test
