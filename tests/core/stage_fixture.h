#pragma once
// A build for the stages after the base attributes: the totals are set directly, the default
// set flags are off and the default goblet and circlet carry HP%, so no main stat reaches a
// critical value or a DMG bonus unless a test puts it there.
#include <string>

#include "buildcalc/stages.h"
#include "fresh_build_fixture.h"

namespace qm {

// The eight resistance multipliers.
inline constexpr double BuildVariables::* kResMultipliers[] = {
    &BuildVariables::physicalRESmultiplier, &BuildVariables::pyroRESmultiplier,
    &BuildVariables::hydroRESmultiplier,    &BuildVariables::dendroRESmultiplier,
    &BuildVariables::electroRESmultiplier,  &BuildVariables::anemoRESmultiplier,
    &BuildVariables::cryoRESmultiplier,     &BuildVariables::geoRESmultiplier,
};

class StageTest : public FreshBuildTest {
protected:
    void SetUp() override {
        FreshBuildTest::SetUp();
        v.blizzard2pOn = v.blizzard4pOn = v.blizzard4pfrozenOn = false;
        gs.setArtifactMainAttr(ArtifactType::goblet, ArtifactAttr::hpPercent);
        gs.setArtifactMainAttr(ArtifactType::circlet, ArtifactAttr::hpPercent);
        for (ElementType e : kAllElementTypes) gs.setEnemyResistance(e, 0);
    }

    // The weapon is both the context's catalogue id and GlobalState's selection (which calcDMG
    // reads).
    void weapon(const std::string& id, int r = 1) {
        gs.setWeaponSelect(id);
        gs.setWeaponRef(r);
        ctx.weaponId = id;
        ctx.r = r;
    }
    void character(const std::string& id) {
        v.currentcharacter = id;
        gs.setCurrentCharacter(id);
    }

    void critical() { criticalStage(ctx); }
    void bonuses() { damageBonusStage(ctx); }
    void reactions() { reactionStage(ctx); }
    // The stages that read the totals, in their order.
    void afterTotals() {
        critical();
        bonuses();
        reactions();
    }

    BuildContext ctx{.weaponId = "diy"};
};

}  // namespace qm
