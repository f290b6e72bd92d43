#pragma once
// The artifact world: attributes, slots, sets, and one equipped piece with its main-stat table.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/errors.h"

namespace qm {

enum class ArtifactAttr {
    atkPercent, hpPercent, defPercent, crPercent, cdPercent, em, erPercent, hp, atk, def,
    physicalDmg, pyroDmg, hydroDmg, cryoDmg, electroDmg, anemoDmg, geoDmg, dendroDmg, healingBonus
};
inline constexpr int kArtifactAttrCount = 19;

struct ArtifactAttrInfo {
    std::string_view name;   // value name: "cdPercent"
    std::string_view label;  // display text and translation key
    bool isPercent;
    double maxSub;           // upper end of the sub-stat slider; -1 for main-only attributes
    bool mainOnly;
    std::string_view tag;    // saved-build key word; "" for main-only attributes
};

const ArtifactAttrInfo& info(ArtifactAttr a);
const std::array<ArtifactAttr, kArtifactAttrCount>& allArtifactAttrs();
// The ten attributes that can be sub stats, in enumeration order.
const std::vector<ArtifactAttr>& subArtifactAttrs();
std::string toString(ArtifactAttr a);  // "ArtifactAttr.hp"

// The value whose name equals the text exactly; LookupError otherwise.
ArtifactAttr artifactAttrFromName(std::string_view name);
std::optional<ArtifactAttr> artifactAttrTryFromName(std::string_view name);
// The showcase's property tag; every tag outside the list (and the empty text) gives cdPercent.
ArtifactAttr artifactAttrFromAmbrTag(std::string_view tag);
// As above, but none for a tag outside the list, so an importer can skip it.
std::optional<ArtifactAttr> artifactAttrTryFromAmbrTag(std::string_view tag);

enum class ArtifactType { flower, plume, sands, goblet, circlet };
inline constexpr int kArtifactTypeCount = 5;

struct ArtifactTypeInfo {
    std::string_view name;   // "flower"
    int slot;                // 1..5
    std::string_view label;  // "Flower"
    std::string_view icon;
    std::vector<ArtifactAttr> mainAttrs;  // in the order the editor offers them
    std::string_view ambrType;            // "bracer", "necklace", "shoes", "ring", "dress"
};

const ArtifactTypeInfo& info(ArtifactType t);
const std::array<ArtifactType, kArtifactTypeCount>& allArtifactTypes();
std::string toString(ArtifactType t);  // "ArtifactType.flower"
// Lower-cased, first "equip_" removed; then dress/ring/shoes/necklace/bracer. None otherwise.
std::optional<ArtifactType> artifactTypeFromAmbrType(std::string_view slotName);
inline std::string_view toAmbrType(ArtifactType t) { return info(t).ambrType; }

enum class ArtifactSet {
    blizzard, troupe, royal, gladiator, maiden, thunderbird, thundersoother, reminiscenceofshime, tsuba,
    witch, echo, vermillion, pale, husk, blood, viridescent, archaic, tenacity, bolide, heartofdepth,
    oceanhued, glideddream, deepwood, desert, flower, nymph, glow, marechaussee, golden, daypast, nighttime,
    fragment, reverie
};
inline constexpr int kArtifactSetCount = 33;

struct ArtifactSetInfo {
    std::string_view name;   // the set key: "blizzard"
    std::string_view label;  // "Blizzard Strayer"
};

const ArtifactSetInfo& info(ArtifactSet s);
const std::array<ArtifactSet, kArtifactSetCount>& allArtifactSets();
std::string toString(ArtifactSet s);  // "ArtifactSet.blizzard"
std::optional<ArtifactSet> artifactSetFromName(std::string_view key);

// Main-stat value by rarity (4, 5) and level (1, 4, 8, 12, 16, 20). Attributes without a row
// (flat DEF) give 0; any other rarity or level is a LookupError.
double mainStatValue(ArtifactAttr attr, int star, int level);
// Whether the main-stat table has a column for this rarity and level.
bool isMainStatLevel(int star, int level);

// One equipped piece.
class ArtifactAttribute {
public:
    explicit ArtifactAttribute(ArtifactAttr main) : mainPropId(main) {}

    int star = 5;
    int level = 20;
    ArtifactAttr mainPropId;

    // The main-stat value when attr is the main attribute, else 0. A rarity or level outside the
    // table (a showcase piece at level 17, a pasted build) reads the nearest column below: rarity
    // clamped to 4..5, the highest table level not above the piece's (at least level 1).
    double getMainAttrValue(ArtifactAttr attr) const;
    // The stored sub value when switched on (or forceValue), else 0.
    double getAttrValue(ArtifactAttr attr, bool forceValue = false) const;
    bool isAttrOn(ArtifactAttr attr) const { return subOn_[idx(attr)]; }
    // onSwitch >= 0: on exactly when 1; value >= 0: stored. Negative arguments leave that part.
    void setSecondary(ArtifactAttr attr, int onSwitch, double value);
    // Switched-on attributes that can be sub stats.
    int attrOnCount() const;

private:
    static int idx(ArtifactAttr a) { return static_cast<int>(a); }
    std::array<bool, kArtifactAttrCount> subOn_{};
    std::array<double, kArtifactAttrCount> subValue_{};
};

}  // namespace qm
