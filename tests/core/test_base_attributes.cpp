/*
 * Tests the base-attributes stage, which turns one build's switches, stacks, levels, weapon and
 * artifact pieces into base, bonus and total ATK, HP, DEF, EM and Energy Recharge, plus a few
 * derived flags and talent ratios. Each test writes the fixture's build variables v and global
 * state gs, then calls run(), which builds a fresh BuildContext and calls baseAttributesStage
 * once, so every expectation reads what that one call left in v. The table-driven tests reset the
 * variables before each case, so one case's switches never reach the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fresh_build_fixture.h"
#include "buildcalc/stages.h"
#include "characters/character.h"
#include "variables/build_variables.h"

namespace qm {
namespace {

// The stage over a build without catalogue entries (every catalogue figure 0, Energy Recharge
// 100), so each term shows through the manual base ATK and the switches alone.
class BaseAttributesTest : public FreshBuildTest {
protected:
    // The context takes character_ as a raw pointer. Until character() installs one it is null,
    // and that is the build without catalogue entries most tests use. The weapon id and refinement
    // go into the context, not into v, so a weapon-bound term only shows when its id is passed
    // here.
    void run(const std::string& weaponId = "diy", int r = 1) {
        BuildContext ctx;
        ctx.character = character_.get();
        ctx.weaponId = weaponId;
        ctx.r = r;
        baseAttributesStage(ctx);
    }
    // A catalogue character with these base stats at the build's level 80.
    void character(double hp, double def) {
        const Json row{{"level", "80"}, {"base_hp", hp}, {"base_defense", def}};
        // Each call replaces the previous character, so every later run() in the same test reads
        // these base HP and DEF figures.
        character_ = std::make_shared<const Character>(
            Character::fromJson(Json{{"id", "1"}, {"leveldata", Json::array({row})}}, 0, false, true));
    }
    // Shared by character() and run(). Later calls to run() use whatever character was installed
    // last.
    std::shared_ptr<const Character> character_;
    // The manual base ATK only takes effect while manualbasicatkOn is true, so the switch and the
    // value are always set together.
    void manualBaseAtk(int atk) {
        v.manualbasicatkOn = true;
        v.manualbasicatk = atk;
    }
};

TEST_F(BaseAttributesTest, AnyBuffFlag) {
    run();
    EXPECT_FALSE(v.anybuffselected);
    // Switches outside the list never count.
    v.superconductOn = v.daypast4pOn = v.xianyuntalent1On = v.xianyuntalent2On = v.xianyunc2On = true;
    run();
    EXPECT_FALSE(v.anybuffselected);

    v.allthingsareoftheearthOn = true;
    v.currentcharacter = "10000082";  // Baizhu's own talent is no team buff for Baizhu
    run();
    EXPECT_FALSE(v.anybuffselected);
    v.currentcharacter = "10000037";
    run();
    EXPECT_TRUE(v.anybuffselected);

    // Clears the Baizhu talent switch, so the next check sees only raideneOn.
    resetVars();
    v.raideneOn = true;
    v.currentcharacter = "10000052";
    // Like Baizhu's talent above, this switch does not count while 10000052 is the current
    // character.
    run();
    EXPECT_FALSE(v.anybuffselected);

    // Any one of these four switches alone sets the flag. Member pointers let one loop turn on a
    // single field of a freshly reset build.
    for (bool BuildVariables::*sw : {&BuildVariables::vsetOn, &BuildVariables::kujouc6On,
                                     &BuildVariables::freedomswornbuffOn, &BuildVariables::manualERpercentOn}) {
        resetVars();
        v.*sw = true;
        run();
        EXPECT_TRUE(v.anybuffselected);
    }
}

TEST_F(BaseAttributesTest, DefReduction) {
    gs.setEnemyDefence(10);
    v.ayakac4On = true;
    v.nahidaconstellation2On1 = true;
    run();
    EXPECT_EQ(v.defReduction, 40);  // Ayaka's constellation counts only for Ayaka
    // With this character current the Ayaka constellation adds its 30, raising the reduction from
    // 40 to 70.
    v.currentcharacter = "10000002";
    run();
    EXPECT_EQ(v.defReduction, 70);
}

TEST_F(BaseAttributesTest, WithoutCatalogueEntriesEverythingIsZeroButEnergyRecharge) {
    run();
    EXPECT_DOUBLE_EQ(v.baseER, 100);
    EXPECT_DOUBLE_EQ(v.totalER, 100);
    EXPECT_EQ(v.baseATK, 0);
    EXPECT_EQ(v.baseHP, 0);
    EXPECT_EQ(v.baseEM, 0);
    EXPECT_DOUBLE_EQ(v.characterHPpercent, 0);
    // The default pieces' main stats: plume 311 flat ATK; the sands' ATK% scales a base of 0.
    EXPECT_DOUBLE_EQ(v.totalATK, 311);
    // This 4780 comes from the default flower's flat HP main stat alone, because any HP percent
    // scales a base of 0.
    EXPECT_DOUBLE_EQ(v.totalHP, 4780);
}

// ATK terms of weapons, sets and supporters, on a base ATK of 1000 and nothing else but the
// default pieces (311 flat ATK, 46.6 % ATK = 466).
TEST_F(BaseAttributesTest, AtkTerms) {
    // Each case gives a weapon id and refinement for run(), plus a setter that is applied after
    // the reset and the manual base ATK of 1000.
    struct Case {
        const char* what;
        std::string weapon;
        int r;
        std::function<void(BuildVariables&)> set;
        double bonus;  // above the pieces' 777
    };
    const auto none = [](BuildVariables&) {};
    const Case cases[] = {
        {"no buff", "diy", 1, none, 0},
        {"elegy only: its own refinement", "diy", 1,
         [](BuildVariables& v) {
             // Elegy follows its own refinement: 20 % of 1000 = 200 at refinement 1. The
             // freedom-sworn refinement of 5 is ignored because that buff is off.
             v.elegyfortheendbuffOn = true;
             v.elegyfortheendref = 1;
             v.freedomswornref = 5;
         },
         200},
        {"freedom-sworn only: its own refinement", "diy", 1,
         [](BuildVariables& v) {
             // At refinement 2 freedom-sworn gives 25 % = 250. The elegy refinement of 5 does not
             // count.
             v.freedomswornbuffOn = true;
             v.elegyfortheendref = 5;
             v.freedomswornref = 2;
         },
         250},
        {"both: one term from the higher refinement", "diy", 1,
         [](BuildVariables& v) {
             // With both on, a single term comes from the higher refinement, 4: 35 % = 350, not
             // the sum of two terms.
             v.elegyfortheendbuffOn = v.freedomswornbuffOn = true;
             v.elegyfortheendref = 3;
             v.freedomswornref = 4;
         },
         350},
        {"engulfing lightning capped at 10r + 70", "diy", 1,
         [](BuildVariables& v) {
             // At 400 % ER the share would be above the cap of 10 × 1 + 70 = 80 %, so the term is
             // 800.
             v.engulfinglightning1On = true;
             v.manualERpercentOn = true;
             v.manualERpercent = 300;  // total ER 400
         },
         800},
        {"engulfing lightning below its cap", "diy", 1,
         [](BuildVariables& v) {
             v.engulfinglightning1On = true;
             v.manualERpercentOn = true;
             v.manualERpercent = 100;  // (200 - 100) x 28 / 100 = 28 %
         },
         280},
        {"polar star at 4 stacks", "15507", 1, [](BuildVariables& v) { v.polarstarstack = 4; }, 480},
        {"polar star at 3 stacks", "15507", 1, [](BuildVariables& v) { v.polarstarstack = 3; }, 300},
        {"a weapon term needs its weapon", "diy", 1, [](BuildVariables& v) { v.polarstarstack = 4; }, 0},
        {"unforged with its shield", "12504", 2, none, 500},
        {"memory of dust without its shield", "14504", 1, [](BuildVariables& v) { v.unforgedshieldOn = false; },
         200},
        {"wolf and its switch", "12502", 1, [](BuildVariables& v) { v.wolfOn = true; }, 600},
        {"first great magic, 2 stacks", "15512", 1, [](BuildVariables& v) { v.thefirstgreatmagicstack = 2; }, 320},
        {"nymph at 2 stacks", "diy", 1,
         [](BuildVariables& v) {
             // Two stacks give 16 % = 160. The next case shows that four stacks give nothing.
             v.nymph4pOn = true;
             v.nymph4pstack = 2;
         },
         160},
        {"nymph at 4 stacks gives nothing", "diy", 1,
         [](BuildVariables& v) {
             v.nymph4pOn = true;
             v.nymph4pstack = 4;
         },
         0},
        {"bennett burst level 8 with c1", "diy", 1,
         [](BuildVariables& v) {
             v.bennetqOn = v.bennetc1On = true;  // 500 x (89.6 + 20) / 100
         },
         548},
        {"bennett level beyond the table reads level 15", "diy", 1,
         [](BuildVariables& v) {
             v.bennetqOn = true;
             v.bennetqlv = 30;  // 500 x 133 / 100
         },
         665},
        {"kujo skill level 1", "diy", 1,
         [](BuildVariables& v) {
             v.kujoeOn = true;
             v.kujoelv = 1;  // 869 x 42.96 / 100
         },
         869 * 42.96 / 100},
        {"navia counts party members without a switch", "diy", 1,
         [](BuildVariables& v) { v.currentcharacter = "10000091"; }, 400},
        {"keqing c4 only for keqing", "diy", 1, [](BuildVariables& v) { v.keqingc4On = true; }, 0},
    };
    // Each case starts from reset variables and a base ATK of 1000 before its setter runs, so
    // earlier cases cannot add to its term.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetVars();
        manualBaseAtk(1000);
        c.set(v);
        run(c.weapon, c.r);
        EXPECT_EQ(v.baseATK, 1000);
        // Subtracting the default pieces' 777 (plume 311 + 46.6 % of 1000) leaves only the case's
        // own term.
        EXPECT_DOUBLE_EQ(v.bonusATK - 777, c.bonus);
        EXPECT_DOUBLE_EQ(v.totalATK, 1000 + v.bonusATK);
    }
}

// The ratios are filled for every character, whoever is current, from skill level 3 and burst
// level 10.
TEST_F(BaseAttributesTest, EarlyTalentValuesForEveryCharacterAtTheBuildsLevels) {
    gs.setEskillLv(3);
    gs.setEburstLv(10);
    run();  // the current character is none of theirs
    EXPECT_DOUBLE_EQ(v.ittoDEFtoATKratio, 103.68);
    EXPECT_DOUBLE_EQ(v.xiaobaneofallevilratio, 95.2);
    EXPECT_DOUBLE_EQ(v.ayatonamisenratio, 0.65);
    EXPECT_DOUBLE_EQ(v.ayatosuiyuuratio, 20);
    gs.setEburstLv(0);  // outside the tables: read as level 1, never a failure
    gs.setEskillLv(99);
    run();
    EXPECT_DOUBLE_EQ(v.ittoDEFtoATKratio, 57.6);
    EXPECT_DOUBLE_EQ(v.ayatonamisenratio, 1.5);
}

// Hu Tao's Paramita: a talent share of total HP, at most four times base ATK.
TEST_F(BaseAttributesTest, HuTaoParamitaIsCapped) {
    manualBaseAtk(1000);
    v.currentcharacter = "10000046";
    v.hutaoparamitaOn = true;
    gs.setEskillLv(10);  // 6.26 % of total HP: 4780 x 6.26 / 100
    run();
    EXPECT_DOUBLE_EQ(v.bonusATK - 777, 4780 * 6.26 / 100);
    manualBaseAtk(50);  // capped at four times base ATK
    run();
    // With base ATK 50 the Paramita term is capped at 4 × 50 = 200. The plume adds 311 and the
    // sands' 46.6 % of 50 = 23.3, which truncates to 23.
    EXPECT_DOUBLE_EQ(v.bonusATK, 311 + 23 + 200);
}

// HP terms on a base HP of 1000 (the flower's 4780 aside).
TEST_F(BaseAttributesTest, HpTerms) {
    struct Case {
        const char* what;
        std::string weapon;
        // Setters also receive gs because some cases write artifact sub stats, which live in the
        // global state.
        std::function<void(BuildVariables&, GlobalState&)> set;
        double bonus;
    };
    const auto none = [](BuildVariables&, GlobalState&) {};
    // Returns a setter with Ayato current and c2 on at the given stacks. Two stacks give nothing
    // and three give 50 % of 1000 = 500.
    const auto ayato = [](int stacks) {
        return [stacks](BuildVariables& v, GlobalState&) {
            v.currentcharacter = "10000066";
            v.ayatoc2On = true;
            v.ayatonamisenstack = stacks;
        };
    };
    // Yelan's share follows the party's element count: 1 → 6 %, 2 → 12 %, 3 → 18 %, 4 → 30 % of
    // 1000.
    const auto yelan = [](int party) {
        return [party](BuildVariables& v, GlobalState&) {
            v.currentcharacter = "10000060";
            v.yelanpartynum = party;
        };
    };
    const Case cases[] = {
        {"nothing", "diy", none, 0},
        {"sub-stat percent truncated after scaling", "diy",
         [](BuildVariables&, GlobalState& gs) {
             // A 4.66 % HP sub stat on a base of 1000 is 46.6, which truncates to 46.
             gs.setArtifactAttrOn(ArtifactType::plume, ArtifactAttr::hpPercent, true);
             gs.setArtifactAttrValue(ArtifactType::plume, ArtifactAttr::hpPercent, 4.66);
         },
         46},
        {"ayato c2 at 2 stacks", "diy", ayato(2), 0},
        {"ayato c2 at 3 stacks", "diy", ayato(3), 500},
        {"yelan, 1 element", "diy", yelan(1), 60},
        {"yelan, 2 elements", "diy", yelan(2), 120},
        {"yelan, 3 elements", "diy", yelan(3), 180},
        {"yelan, 4 elements", "diy", yelan(4), 300},
        {"homa", "13501", none, 200},
        {"khaj", "11511", none, 200},
        {"a weapon's HP needs its weapon", "diy", [](BuildVariables& v, GlobalState&) { v.reedseahpOn = true; }, 0},
        {"furina c2 only for furina", "diy", [](BuildVariables& v, GlobalState&) { v.furinac2On = true; }, 0},
        {"furina c2, 400 over the limit", "diy",
         [](BuildVariables& v, GlobalState&) {
             v.currentcharacter = "10000089";
             v.furinac2On = true;
         },
         1400},
    };
    // Installed once before the loop, so every case reads base HP 1000 from this character.
    character(1000, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from reset(). The sub-stat case writes to gs, not only to v.
        reset();
        c.set(v, gs);
        run(c.weapon);
        EXPECT_EQ(v.baseHP, 1000);
        EXPECT_NEAR(v.bonusHP - 4780, c.bonus, 1e-9);
        EXPECT_DOUBLE_EQ(v.totalHP, 1000 + v.bonusHP);
    }
}

TEST_F(BaseAttributesTest, EulasGrimheartDefCountsOnlyForEula) {
    character(0, 1000);
    v.eulagrimheart2On = true;
    v.eulagrimheartstack = 2;
    // The Grimheart stacks add nothing while another character is current, so DEF stays at the
    // base 1000.
    run();
    EXPECT_DOUBLE_EQ(v.totalDEF, 1000);
    v.currentcharacter = "10000051";
    run();
    // With Eula current, two stacks raise DEF by 600.
    EXPECT_DOUBLE_EQ(v.totalDEF, 1600);
    v.goroue1On = true;
    v.gorouelv = 0;  // outside the table: level 1's 206
    run();
    EXPECT_DOUBLE_EQ(v.totalDEF, 1806);
}

TEST_F(BaseAttributesTest, ArtifactPercentsAreTruncatedAfterScaling) {
    manualBaseAtk(1000);
    gs.setArtifactAttrOn(ArtifactType::flower, ArtifactAttr::atkPercent, true);
    gs.setArtifactAttrValue(ArtifactType::flower, ArtifactAttr::atkPercent, 4.66);  // 46.6 -> 46
    gs.setArtifactAttrOn(ArtifactType::flower, ArtifactAttr::atk, true);
    gs.setArtifactAttrValue(ArtifactType::flower, ArtifactAttr::atk, 16.9);  // 16.9 -> 16
    run();
    // 777 from the default pieces, plus 46.6 % of 1000 truncated to 46, plus the flat 16.9
    // truncated to 16.
    EXPECT_DOUBLE_EQ(v.bonusATK, 777 + 46 + 16);
}

TEST_F(BaseAttributesTest, ElementalMastery) {
    struct Case {
        const char* what;
        std::function<void(BuildVariables&)> set;
        int bonus;
        int talent;
    };
    const Case cases[] = {
        {"dendro resonance", [](BuildVariables& v) { v.dendro2On = true; }, 50, 0},
        {"dendro resonance, both extras",
         [](BuildVariables& v) { v.dendro2On = v.dendro2p1On = v.dendro2p2On = true; }, 100, 0},
        {"gilded dreams, 2 of the same element",
         [](BuildVariables& v) {
             // Two party members of the same element give 50 EM.
             v.glideddream4pOn = true;
             v.glideddream4psamecount = 2;
         },
         50, 0},
        {"elegy", [](BuildVariables& v) {
             // Elegy at refinement 2 gives 125 EM.
             v.elegyfortheendbuffOn = true;
             v.elegyfortheendref = 2;
         },
         125, 0},
        {"tighnari c4 counts for the party", [](BuildVariables& v) { v.tighnaric4On1 = v.tighnaric4On2 = true; },
         120, 0},
        // Nahida's talent: a quarter of the party's highest EM, rounded half away, at most 250.
        {"nahida 994", [](BuildVariables& v) {
             // With nahidaemashighestOn off, the party's highest EM is the given 994. 994 / 4 =
             // 248.5 rounds half away from zero to 249.
             v.currentcharacter = "10000073";
             v.nahidaemashighestOn = false;
             v.nahidapartyhighestem = 994;
         },
         0, 249},
        {"nahida 998", [](BuildVariables& v) {
             // 998 / 4 = 249.5 rounds up to exactly the cap of 250.
             v.currentcharacter = "10000073";
             v.nahidaemashighestOn = false;
             v.nahidapartyhighestem = 998;
         },
         0, 250},
        {"nahida 1010", [](BuildVariables& v) {
             // 1010 / 4 = 252.5 would round to 253, so the cap of 250 applies.
             v.currentcharacter = "10000073";
             v.nahidaemashighestOn = false;
             v.nahidapartyhighestem = 1010;
         },
         0, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetVars();
        c.set(v);
        run();
        EXPECT_EQ(v.bonusEM, c.bonus);
        EXPECT_EQ(v.nahidatalentEM, c.talent);
        // The talent EM is kept apart from bonusEM, and the total adds all three parts.
        EXPECT_EQ(v.totalEM, v.baseEM + v.bonusEM + v.nahidatalentEM);
    }
}

TEST_F(BaseAttributesTest, NahidaAscensionMasteryAndHerOwnHighest) {
    v.currentcharacter = "10000073";
    gs.setLevel(90);
    v.manualEMOn = true;
    v.manualEM = 500;
    run();
    EXPECT_EQ(v.baseEM, 115);
    // With her own EM counted as the party's highest, this is base 115 + manual 500 = 615. A
    // quarter of it is 153.75, rounded to 154, giving a total of 115 + 500 + 154 = 769.
    EXPECT_EQ(v.partyhighestEM, 615);
    EXPECT_EQ(v.nahidatalentEM, 154);  // 153.75
    EXPECT_EQ(v.totalEM, 769);
    gs.setLevel(85);  // between two ascension levels: the lower one's value
    run();
    EXPECT_EQ(v.baseEM, 86);
}

TEST_F(BaseAttributesTest, DefaultBuildCountsNoEffectOfAnotherWeapon) {
    // The switches and stacks start as the weapon-effect reset leaves them for "15502".
    EXPECT_TRUE(v.amos1On);
    EXPECT_TRUE(v.amos2On);
    EXPECT_FALSE(v.hunterOn);
    EXPECT_FALSE(v.khajmaxOn);
    EXPECT_EQ(v.thefirstgreatmagicstack, 0);
    EXPECT_EQ(v.weapon14514stack, 0);
    EXPECT_EQ(v.weapon14513stack, 0);
    EXPECT_EQ(v.weapon14426stack, 0);
    EXPECT_EQ(v.weapon11513skillstack, 0);
    EXPECT_EQ(v.weapon11513hpstack, 0);
    EXPECT_EQ(v.weapon12512stack, 0);
    EXPECT_EQ(v.khajstack, 3);  // the reset leaves this one alone
    run("15502");
    EXPECT_EQ(v.bonusEM, 0);  // no Khaj max-stack mastery from the default HP
}

}  // namespace
}  // namespace qm
