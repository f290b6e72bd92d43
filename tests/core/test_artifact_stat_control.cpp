/*
 * Checks artifactstatcontrol, which stores a set key for slot A or B in the build variables and
 * then recomputes the set flags from the two stored keys. Each test starts and ends with
 * resetVars. choose sets both slots and reads back the names of the flags that are on through the
 * member-pointer table kFlags, so tests compare whole sets of names and a stray flag shows up as a
 * difference. The cases cover each set's two- and four-piece flags, two different sets, and the
 * flags the recompute treats separately: deepwood4On, golden4pofffieldOn and keys sent for other
 * slots.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "artifacts/artifact_stat_control.h"
#include "variables/build_variables.h"

namespace qm {
namespace {

using V = BuildVariables;

// Pairs a flag's printed name with its member, so a failed comparison lists names rather than
// values.
struct NamedFlag {
    std::string name;
    bool V::*flag;
};

// Every set flag, as the build variables name them.
const std::vector<NamedFlag> kFlags = {
    {"blizzard2pOn", &V::blizzard2pOn}, {"blizzard4pOn", &V::blizzard4pOn},
    {"blizzard4pfrozenOn", &V::blizzard4pfrozenOn}, {"troupe2pOn", &V::troupe2pOn}, {"troupe4pOn", &V::troupe4pOn},
    {"royal2pOn", &V::royal2pOn}, {"royal4pOn", &V::royal4pOn}, {"gladiator2pOn", &V::gladiator2pOn},
    {"gladiator4pOn", &V::gladiator4pOn}, {"maiden2pOn", &V::maiden2pOn}, {"maiden4pOn", &V::maiden4pOn},
    {"thunderbird2pOn", &V::thunderbird2pOn}, {"thunderbird4pOn", &V::thunderbird4pOn},
    {"thundersoother4pOn", &V::thundersoother4pOn}, {"reminiscenceofshime2pOn", &V::reminiscenceofshime2pOn},
    {"reminiscenceofshime4pOn", &V::reminiscenceofshime4pOn}, {"witch2pOn", &V::witch2pOn},
    {"witch4pOn", &V::witch4pOn}, {"tsuba2pOn", &V::tsuba2pOn}, {"tsuba4pOn", &V::tsuba4pOn},
    {"pale2pOn", &V::pale2pOn}, {"pale4pOn", &V::pale4pOn}, {"husk2pOn", &V::husk2pOn}, {"husk4pOn", &V::husk4pOn},
    {"blood2pOn", &V::blood2pOn}, {"viridescent2pOn", &V::viridescent2pOn}, {"archaic2pOn", &V::archaic2pOn},
    {"tenacity2pOn", &V::tenacity2pOn}, {"tenacity4pOn", &V::tenacity4pOn}, {"bolide2pOn", &V::bolide2pOn},
    {"bolide4pOn", &V::bolide4pOn}, {"echo2pOn", &V::echo2pOn}, {"echo4pOn", &V::echo4pOn},
    {"vermillion2pOn", &V::vermillion2pOn}, {"vermillion4pOn", &V::vermillion4pOn},
    {"heartofdepth2pOn", &V::heartofdepth2pOn}, {"heartofdepth4pOn", &V::heartofdepth4pOn},
    {"oceanhued2pOn", &V::oceanhued2pOn}, {"oceanhued4pOn", &V::oceanhued4pOn},
    {"glideddream2pOn", &V::glideddream2pOn}, {"glideddream4pOn", &V::glideddream4pOn},
    {"deepwood2pOn", &V::deepwood2pOn}, {"deepwood4On", &V::deepwood4On}, {"desert2pOn", &V::desert2pOn},
    {"desert4pOn", &V::desert4pOn}, {"flower2pOn", &V::flower2pOn}, {"flower4pOn", &V::flower4pOn},
    {"nymph2pOn", &V::nymph2pOn}, {"nymph4pOn", &V::nymph4pOn}, {"glow2pOn", &V::glow2pOn},
    {"glow4pOn", &V::glow4pOn}, {"marechaussee2pOn", &V::marechaussee2pOn},
    {"marechaussee4pOn", &V::marechaussee4pOn}, {"golden2pOn", &V::golden2pOn}, {"golden4pOn", &V::golden4pOn},
    {"golden4pofffieldOn", &V::golden4pofffieldOn}, {"daypast2pOn", &V::daypast2pOn},
    {"daypast4pOn", &V::daypast4pOn}, {"nighttime2pOn", &V::nighttime2pOn}, {"nighttime4pOn", &V::nighttime4pOn},
    {"fragment2pOn", &V::fragment2pOn}, {"fragment4pOn", &V::fragment4pOn}, {"reverie2pOn", &V::reverie2pOn},
    {"reverie4pOn", &V::reverie4pOn},
};

// Reads the global variables through each member pointer; a std::set keeps the result in name
// order, so comparisons ignore the table's order.
std::set<std::string> flagsOn() {
    std::set<std::string> on;
    for (const auto& f : kFlags)
        if (vars().*f.flag) on.insert(f.name);
    return on;
}

class ArtifactStatControlTest : public ::testing::Test {
protected:
    void SetUp() override { resetVars(); }
    void TearDown() override { resetVars(); }

    // After the second call the flags reflect both stored keys, since each call recomputes from A
    // and B together.
    static std::set<std::string> choose(const std::string& a, const std::string& b) {
        artifactstatcontrol("A", a);
        artifactstatcontrol("B", b);
        return flagsOn();
    }
};

// One row per set: the flags of two choices of it, and of one choice beside another set.
struct SetRow {
    std::string key;
    // both holds the flags when A and B name the set; one holds them when only one slot does.
    std::set<std::string> both;
    std::set<std::string> one;
};

// blizzard's four-piece case also raises the frozen flag. thundersoother has no two-piece flag, so
// its one set is empty. blood, viridescent and archaic have only a two-piece flag, so both equals
// one.
const std::vector<SetRow> kSetRows = {
    {"blizzard", {"blizzard2pOn", "blizzard4pOn", "blizzard4pfrozenOn"}, {"blizzard2pOn"}},
    {"troupe", {"troupe2pOn", "troupe4pOn"}, {"troupe2pOn"}},
    {"royal", {"royal2pOn", "royal4pOn"}, {"royal2pOn"}},
    {"gladiator", {"gladiator2pOn", "gladiator4pOn"}, {"gladiator2pOn"}},
    {"maiden", {"maiden2pOn", "maiden4pOn"}, {"maiden2pOn"}},
    {"thunderbird", {"thunderbird2pOn", "thunderbird4pOn"}, {"thunderbird2pOn"}},
    {"thundersoother", {"thundersoother4pOn"}, {}},
    {"reminiscenceofshime", {"reminiscenceofshime2pOn", "reminiscenceofshime4pOn"}, {"reminiscenceofshime2pOn"}},
    {"witch", {"witch2pOn", "witch4pOn"}, {"witch2pOn"}},
    {"tsuba", {"tsuba2pOn", "tsuba4pOn"}, {"tsuba2pOn"}},
    {"pale", {"pale2pOn", "pale4pOn"}, {"pale2pOn"}},
    {"husk", {"husk2pOn", "husk4pOn"}, {"husk2pOn"}},
    {"blood", {"blood2pOn"}, {"blood2pOn"}},
    {"viridescent", {"viridescent2pOn"}, {"viridescent2pOn"}},
    {"archaic", {"archaic2pOn"}, {"archaic2pOn"}},
    {"tenacity", {"tenacity2pOn", "tenacity4pOn"}, {"tenacity2pOn"}},
    {"bolide", {"bolide2pOn", "bolide4pOn"}, {"bolide2pOn"}},
    {"echo", {"echo2pOn", "echo4pOn"}, {"echo2pOn"}},
    {"vermillion", {"vermillion2pOn", "vermillion4pOn"}, {"vermillion2pOn"}},
    {"heartofdepth", {"heartofdepth2pOn", "heartofdepth4pOn"}, {"heartofdepth2pOn"}},
    {"oceanhued", {"oceanhued2pOn", "oceanhued4pOn"}, {"oceanhued2pOn"}},
    {"glideddream", {"glideddream2pOn", "glideddream4pOn"}, {"glideddream2pOn"}},
    {"deepwood", {"deepwood2pOn", "deepwood4On"}, {"deepwood2pOn"}},
    {"desert", {"desert2pOn", "desert4pOn"}, {"desert2pOn"}},
    {"flower", {"flower2pOn", "flower4pOn"}, {"flower2pOn"}},
    {"nymph", {"nymph2pOn", "nymph4pOn"}, {"nymph2pOn"}},
    {"glow", {"glow2pOn", "glow4pOn"}, {"glow2pOn"}},
    {"marechaussee", {"marechaussee2pOn", "marechaussee4pOn"}, {"marechaussee2pOn"}},
    {"golden", {"golden2pOn", "golden4pOn"}, {"golden2pOn"}},
    {"daypast", {"daypast2pOn", "daypast4pOn"}, {"daypast2pOn"}},
    {"nighttime", {"nighttime2pOn", "nighttime4pOn"}, {"nighttime2pOn"}},
    {"fragment", {"fragment2pOn", "fragment4pOn"}, {"fragment2pOn"}},
    {"reverie", {"reverie2pOn", "reverie4pOn"}, {"reverie2pOn"}},
};

TEST_F(ArtifactStatControlTest, EverySetGivesItsFlagsAndNoOthers) {
    for (const SetRow& row : kSetRows) {
        SCOPED_TRACE(row.key);
        // deepwood4On is only ever raised, so without a reset the deepwood row would leave it on
        // for every later comparison.
        resetVars();
        EXPECT_EQ(choose(row.key, row.key), row.both);

        // Beside a key that names no set, so one choice shows alone, in either slot.
        resetVars();
        // An empty key names no set, so only this set's two-piece flag can come on.
        EXPECT_EQ(choose(row.key, ""), row.one);
        resetVars();
        EXPECT_EQ(choose("", row.key), row.one);
    }
}

TEST_F(ArtifactStatControlTest, TwoSetsGiveBothTwoPieceFlags) {
    EXPECT_EQ(choose("witch", "blood"), (std::set<std::string>{"witch2pOn", "blood2pOn"}));
    EXPECT_EQ(choose("witch", "witch"), (std::set<std::string>{"witch2pOn", "witch4pOn"}));
}

TEST_F(ArtifactStatControlTest, DeepwoodFourPieceIsOnlyEverRaised) {
    // Starting with deepwood4On already on, choices without deepwood keep it, because the
    // recompute never lowers it.
    vars().deepwood4On = true;  // a teammate's Deepwood, switched in the common buff panel
    EXPECT_EQ(choose("blood", "blood"), (std::set<std::string>{"blood2pOn", "deepwood4On"}));
    EXPECT_EQ(choose("witch", "pale"), (std::set<std::string>{"witch2pOn", "pale2pOn", "deepwood4On"}));

    vars().deepwood4On = false;
    // With it off, a single deepwood choice leaves it off, and two deepwood choices raise it.
    EXPECT_EQ(choose("deepwood", "witch"), (std::set<std::string>{"deepwood2pOn", "witch2pOn"}));
    EXPECT_EQ(choose("deepwood", "deepwood"), (std::set<std::string>{"deepwood2pOn", "deepwood4On"}));
}

TEST_F(ArtifactStatControlTest, GoldenOffFieldSwitchIsClearedOnEveryCall) {
    choose("golden", "golden");
    vars().golden4pofffieldOn = true;
    // golden4pofffieldOn is cleared by a call for slot A and also by a call for slot C, which
    // stores nothing.
    artifactstatcontrol("A", "witch");
    EXPECT_FALSE(vars().golden4pofffieldOn);
    vars().golden4pofffieldOn = true;
    artifactstatcontrol("C", "golden");
    EXPECT_FALSE(vars().golden4pofffieldOn);
}

TEST_F(ArtifactStatControlTest, OtherSlotStoresNothingButRecomputes) {
    choose("witch", "witch");
    vars().witch4pOn = false;  // switched by the user in the options panel
    vars().pale2pOn = true;
    // Only exactly A and B store a key. C, lowercase a and empty leave both keys as witch, yet
    // each call still recomputes, turning the hand-cleared witch4pOn back on and the hand-set
    // pale2pOn off.
    for (const char* slot : {"C", "a", ""}) {
        SCOPED_TRACE(slot);
        artifactstatcontrol(slot, "pale");
        EXPECT_EQ(vars().currentartifactsetA, "witch");
        EXPECT_EQ(vars().currentartifactsetB, "witch");
        EXPECT_EQ(flagsOn(), (std::set<std::string>{"witch2pOn", "witch4pOn"}));
    }
}

TEST_F(ArtifactStatControlTest, UnknownSetKeyClearsTheSetItReplaced) {
    choose("witch", "witch");
    // Clearing B drops the four-piece flag, while A still gives the two-piece one.
    artifactstatcontrol("B", "");
    EXPECT_EQ(flagsOn(), (std::set<std::string>{"witch2pOn"}));
    // After this, neither slot holds a key that names a set, so no flag stays on.
    artifactstatcontrol("A", "Witch");  // keys are case-sensitive
    EXPECT_TRUE(flagsOn().empty());
}

TEST_F(ArtifactStatControlTest, InitialFlagsAgreeWithTwoBlizzardChoices) {
    const std::set<std::string> initial = flagsOn();
    // The flags that resetVars starts with are exactly those of blizzard in both slots.
    EXPECT_EQ(choose("blizzard", "blizzard"), initial);
}

}  // namespace
}  // namespace qm
