/*
 * Checks ArtifactManager against small bundles. init reads assets/artifactlist.json into thin
 * entries and queues a background task per entry, which fills that entry from
 * assets/artifact/<id>.json. The tests cover that two-step load, a non-boolean spoiler stopping
 * the list load at that element, and a missing detail file being recorded while the thin entry
 * stays.
 */
#include <gtest/gtest.h>

#include "artifacts/artifact_manager.h"
#include "catalogue_fixture.h"
#include "utils/errors.h"

namespace qm {
namespace {

class ArtifactCatalogueTest : public CatalogueTest {
protected:
    // spoiler defaults to false; passing nullptr leaves the key out, which the bad-spoiler test
    // uses for its missing case.
    static Json thin(const std::string& id, Json spoiler = false) {
        Json a{{"id", id}, {"ENname", "set " + id}, {"level", Json::array({4, 5})}};
        if (!spoiler.is_null()) a["spoiler"] = spoiler;
        return a;
    }
    static Json detail(const std::string& id) {
        // The detail file carries no spoiler, so any spoiler flag seen after loading comes from
        // the list entry.
        Json a = thin(id, nullptr);
        a["skill"] = Json{{"2", Json{{"DescriptionEN", ""}}}};
        a["suit"] = Json{{"EQUIP_BRACER", Json{{"ENname", "flower " + id}, {"maxLevel", 20}}}};
        return a;
    }
};

TEST_F(ArtifactCatalogueTest, ListEntriesLoadThinAndDetailsFillThem) {
    write("assets/artifactlist.json", Json{{"data", Json::array({thin("14001"), thin("15001", true)})}});
    write("assets/artifact/14001.json", detail("14001"));
    write("assets/artifact/15001.json", detail("15001"));
    ArtifactManager::init();
    EXPECT_FALSE(ArtifactManager::loadError());
    const ArtifactRef list = ArtifactManager::getArtifact("14001");
    EXPECT_FALSE(list->loaded);
    EXPECT_EQ(list->getName("en"), "set 14001");
    EXPECT_THROW(list->entity.skill.get(), UnsetFieldError);
    EXPECT_THROW(list->entity.suit.get(), UnsetFieldError);

    // One detail task runs per list entry, so two run here.
    EXPECT_EQ(runBackgroundTasks(), 2u);
    const ArtifactRef full = ArtifactManager::getArtifact("14001");
    EXPECT_TRUE(full->loaded);
    EXPECT_EQ(full->entity.suit.get().suitProp.find(ArtifactType::flower)->eNname, "flower 14001");
    EXPECT_TRUE(ArtifactManager::getArtifact("15001")->spoiler);  // kept from the list entry
    EXPECT_TRUE(logged("loaded artifact: 14001"));

    // getArtifacts hands back a copy: adding to it leaves the catalogue at two entries and x
    // unknown.
    auto copy = ArtifactManager::getArtifacts();
    copy.put("x", full);
    EXPECT_EQ(ArtifactManager::getArtifacts().size(), 2u);
    EXPECT_THROW(ArtifactManager::getArtifact("x"), LookupError);
}

TEST_F(ArtifactCatalogueTest, BadSpoilerEndsTheLoadAtThatElement) {
    const std::pair<const char*, Json> cases[] = {
        {"missing", thin("15002", nullptr)},
        {"text", thin("15002", "true")},
        {"number", thin("15002", 1)},
    };
    for (const auto& [name, bad] : cases) {
        // Each case calls init again, so the previous case's entries are cleared first.
        ArtifactManager::clearForTests();
        write("assets/artifactlist.json", Json{{"data", Json::array({thin("14001"), bad, thin("15003")})}});
        ArtifactManager::init();
        EXPECT_TRUE(ArtifactManager::loadError().has_value()) << name;
        std::vector<std::string> ids;
        for (const auto& [id, a] : ArtifactManager::getArtifacts()) ids.push_back(id);
        // The element before the bad spoiler is kept, and the one after it is never read.
        EXPECT_EQ(ids, std::vector<std::string>{"14001"}) << name;
        runBackgroundTasks();
    }
    EXPECT_TRUE(logged("load artifacts exception: "));
}

TEST_F(ArtifactCatalogueTest, DetailFailuresAreKeptAndTheListEntryStays) {
    // No detail file is written, so the queued load for 14001 fails.
    write("assets/artifactlist.json", Json{{"data", Json::array({thin("14001")})}});
    ArtifactManager::init();
    runBackgroundTasks();
    EXPECT_NE(ArtifactManager::detailLoadErrors().find("14001"), nullptr);
    EXPECT_FALSE(ArtifactManager::getArtifact("14001")->loaded);
    // A caller that waits gets the error itself.
    EXPECT_THROW(ArtifactManager::loadFromRemote(ArtifactManager::getArtifact("14001")), AssetError);
}

}  // namespace
}  // namespace qm
