/*
 * Builds the one table of saved-build keys, and with it captures the build and writes it out. Each
 * entry has a name, a JSON kind, a rule for when the key is missing, an initial value, a writer
 * from SavedBuild to JSON and a reader that checks a value and stores it into a SavedBuild. A
 * reader returns an error text, or an empty one on success. Buff entries also carry a function
 * that copies their field between two BuildVariables. captureBuild takes a snapshot of GlobalState
 * and the build variables, and toSavedJson walks the table in order, so table order is the
 * exported key order.
 */
#include "calculator/saved_build.h"

#include <climits>
#include <string_view>

#include "calculator/global_state.h"

namespace qm {

namespace {

using json = nlohmann::json;
using V = BuildVariables;
using S = SavedBuild;

struct IntRange {
    // The default range is the whole int range, so such a key still rejects a number that does not
    // fit in an int.
    long long min = INT_MIN;
    long long max = INT_MAX;
};

std::string outside(long long v, IntRange r) {
    // For example, 95 with range 1 to 90 gives "95 is outside 1 to 90".
    return std::to_string(v) + " is outside " + std::to_string(r.min) + " to " + std::to_string(r.max);
}

std::string storeInt(int& target, const json& v, IntRange range) {
    // Read as long long so that an out-of-range value is caught before it is narrowed to int.
    const long long n = v.get<long long>();
    // On a failed check the target keeps its previous value and the message is returned.
    if (n < range.min || n > range.max) return outside(n, range);
    target = static_cast<int>(n);
    // An empty string means the value was accepted.
    return {};
}

SavedKey stateString(std::string name, std::string S::*field,
                     std::function<std::string(const std::string&)> check = nullptr,
                     WhenMissing missing = WhenMissing::required) {
    // State keys take no copy function and no initial value (nullptr), unless stateInt is given
    // one.
    return {std::move(name), SavedKind::string, missing, nullptr,
            [field](const S& b) { return json(b.*field); },
            [field, check](S& b, const json& v) {
                // get_ref needs a JSON string; nlohmann throws type_error for any other type.
                const auto& s = v.get_ref<const std::string&>();
                if (check)
                    if (std::string problem = check(s); !problem.empty()) return problem;
                b.*field = s;
                return std::string();
            },
            nullptr};
}

SavedKey stateInt(std::string name, int S::*field, IntRange range, WhenMissing missing = WhenMissing::required,
                  json initial = nullptr) {
    return {std::move(name), SavedKind::integer, missing, std::move(initial),
            [field](const S& b) { return json(b.*field); },
            [field, range](S& b, const json& v) { return storeInt(b.*field, v, range); },
            nullptr};
}

template <typename T>
std::function<void(const V&, V&)> copyOf(T V::*field) {
    // Copies one build-variable field from one BuildVariables into another, for buff keys only.
    return [field](const V& from, V& to) { to.*field = from.*field; };
}

SavedKey buffBool(std::string name, bool V::*field, WhenMissing missing = WhenMissing::keepCurrent) {
    // The initial value is that field's value in a default-constructed BuildVariables; a missing
    // buff key keeps the current value unless another rule is passed.
    return {std::move(name), SavedKind::boolean, missing, json(BuildVariables{}.*field),
            [field](const S& b) { return json(b.variables.*field); },
            [field](S& b, const json& v) {
                b.variables.*field = v.get<bool>();
                return std::string();
            },
            copyOf(field)};
}

SavedKey buffInt(std::string name, int V::*field, IntRange range = {},
                 WhenMissing missing = WhenMissing::keepCurrent) {
    return {std::move(name), SavedKind::integer, missing, json(BuildVariables{}.*field),
            [field](const S& b) { return json(b.variables.*field); },
            [field, range](S& b, const json& v) { return storeInt(b.variables.*field, v, range); },
            copyOf(field)};
}

SavedKey buffNumber(std::string name, double V::*field) {
    return {std::move(name), SavedKind::number, WhenMissing::keepCurrent, json(BuildVariables{}.*field),
            [field](const S& b) { return json(b.variables.*field); },
            [field](S& b, const json& v) {
                b.variables.*field = v.get<double>();
                return std::string();
            },
            copyOf(field)};
}

// The empty text is no set: an imported build whose pieces pair up with no set holds it.
std::string knownSet(const std::string& key) {
    // Any non-empty name that artifactSetFromName does not resolve is rejected, for example "xyz"
    // gives "\"xyz\" is no artifact set".
    return key.empty() || artifactSetFromName(key) ? std::string() : "\"" + key + "\" is no artifact set";
}

// The drop-down choices of the common buffs: supporter talent levels, refinements, counts.
constexpr IntRange kSupporterLevel{1, 13};
constexpr IntRange kRefinement{1, 5};

void addArtifactKeys(std::vector<SavedKey>& keys) {
    // For each slot the keys are pushed in a fixed order: star, level, main attribute, then an On
    // and a value key per sub attribute; this order is the export order.
    for (ArtifactType t : allArtifactTypes()) {
        const auto slot = static_cast<std::size_t>(t);
        const ArtifactTypeInfo& ti = info(t);
        // Key prefixes come from the slot info: the first letter of the type name for star and
        // level, and the slot number for the other keys.
        const std::string letter(1, ti.name.front());
        const std::string n = std::to_string(ti.slot);

        keys.push_back({letter + "star", SavedKind::integer, WhenMissing::required, nullptr,
                        [slot](const S& b) { return json(b.artifacts[slot].star); },
                        [slot](S& b, const json& v) {
                            const long long star = v.get<long long>();
                            // Only rarities 4 and 5 are accepted, matching the clamp that
                            // setArtifactStar applies.
                            if (star != 4 && star != 5) return std::to_string(star) + " is no rarity (4 or 5)";
                            b.artifacts[slot].star = static_cast<int>(star);
                            return std::string();
                        },
                        nullptr});
        keys.push_back({letter + "lv", SavedKind::integer, WhenMissing::required, nullptr,
                        [slot](const S& b) { return json(b.artifacts[slot].level); },
                        [slot](S& b, const json& v) {
                            const long long lv = v.get<long long>();
                            // Values outside 0 to 20 are refused before the int cast;
                            // isMainStatLevel with rarity 5 decides the rest.
                            if (lv < 0 || lv > 20 || !isMainStatLevel(5, static_cast<int>(lv)))
                                return std::to_string(lv) + " is no artifact level (1, 4, 8, 12, 16 or 20)";
                            b.artifacts[slot].level = static_cast<int>(lv);
                            return std::string();
                        },
                        nullptr});

        // Flower and plume have one possible main attribute; their key is written, not read.
        const bool fixedMain = ti.mainAttrs.size() == 1;
        // For a slot with a single possible main attribute the key is notRead, so its written
        // value is never parsed back.
        keys.push_back({"artifact" + n + "mainstatcat", SavedKind::mainAttr,
                        fixedMain ? WhenMissing::notRead : WhenMissing::required, nullptr,
                        [slot](const S& b) { return json(std::string(info(b.artifacts[slot].mainPropId).name)); },
                        [slot, t](S& b, const json& v) {
                            const auto& allowed = info(t).mainAttrs;
                            // An integer is a 1-based index into the slot's allowed main
                            // attributes: with three allowed, 2 selects allowed[1] and 4 is "4 is
                            // outside 1 to 3".
                            if (v.is_number_integer()) {
                                const long long k = v.get<long long>();
                                if (k < 1 || k > static_cast<long long>(allowed.size()))
                                    return outside(k, {1, static_cast<long long>(allowed.size())});
                                b.artifacts[slot].mainPropId = allowed[static_cast<std::size_t>(k - 1)];
                                return std::string();
                            }
                            // Otherwise the value must be a string naming an artifact attribute.
                            const auto& name = v.get_ref<const std::string&>();
                            const auto attr = artifactAttrTryFromName(name);
                            if (!attr) return "\"" + name + "\" is no artifact attribute";
                            b.artifacts[slot].mainPropId = *attr;
                            return std::string();
                        },
                        nullptr});

        for (ArtifactAttr a : subArtifactAttrs()) {
            const std::string stem = "stat" + n + std::string(info(a).tag);
            keys.push_back({stem + "On", SavedKind::boolean, WhenMissing::required, nullptr,
                            [slot, a](const S& b) { return json(b.artifacts[slot].isAttrOn(a)); },
                            [slot, a](S& b, const json& v) {
                                // Only the on flag changes here; the -1 keeps the value that the
                                // paired value key sets.
                                b.artifacts[slot].setSecondary(a, v.get<bool>() ? 1 : 0, -1);
                                return std::string();
                            },
                            nullptr});
            // A switched-off sub stat is written as 0; a negative value leaves the stored one.
            keys.push_back({stem, SavedKind::number, WhenMissing::required, nullptr,
                            [slot, a](const S& b) { return json(b.artifacts[slot].getAttrValue(a)); },
                            [slot, a](S& b, const json& v) {
                                // Only the value changes here; the -1 keeps the flag set by the On
                                // key.
                                b.artifacts[slot].setSecondary(a, -1, v.get<double>());
                                return std::string();
                            },
                            nullptr});
        }
    }
}

std::vector<SavedKey> makeKeys() {
    std::vector<SavedKey> k;
    // Room for the core table plus the five keys appended at the end.
    k.reserve(kSavedBuildCoreKeyCount + 5);

    // State
    k.push_back(stateString("character", &S::character, nullptr, WhenMissing::keepCurrent));
    k.push_back(stateInt("level", &S::level, {1, 90}));
    k.push_back(stateInt("normalatklv", &S::natkLv, {1, 15}));
    k.push_back(stateInt("eskilllv", &S::eskillLv, {1, 15}));
    k.push_back(stateInt("eburstlv", &S::eburstLv, {1, 15}));
    k.push_back(stateInt("Constellation", &S::cons, {0, 6}));
    k.push_back(stateString("weapon", &S::weapon, nullptr, WhenMissing::keepCurrent));
    k.push_back(stateInt("weaponlv", &S::weaponLv, {1, 90}));
    k.push_back(stateInt("weaponref", &S::weaponRef, kRefinement));
    // Both set keys are required and checked with knownSet, which also accepts an empty name.
    k.push_back(stateString("artifactAselect", &S::artifactSetA, knownSet));
    k.push_back(stateString("artifactBselect", &S::artifactSetB, knownSet));
    // These missing-key initial values, 80, 0 and 1, equal the enemy defaults that
    // GlobalState::setDefaults writes.
    k.push_back(stateInt("enemylv", &S::enemyLevel, {1, 100}, WhenMissing::initialValue, 80));
    k.push_back(stateInt("enemydefinput", &S::enemyDefence, {0, 100}, WhenMissing::initialValue, 0));
    k.push_back(stateInt("enemytype", &S::enemyType, {1, 186}, WhenMissing::initialValue, 1));

    // Saved buff inputs
    k.push_back(buffBool("vsetOn", &V::vsetOn));
    k.push_back(buffBool("pyro2On", &V::pyro2On));
    k.push_back(buffBool("hydro2On", &V::hydro2On));
    k.push_back(buffBool("tena4pOn", &V::tena4pOn));
    k.push_back(buffBool("nob4pOn", &V::nob4pOn));
    k.push_back(buffBool("cryo2On", &V::cryo2On));
    k.push_back(buffBool("geo2On", &V::geo2On));
    k.push_back(buffBool("dendro2On", &V::dendro2On));
    k.push_back(buffBool("dendro2p1On", &V::dendro2p1On));
    k.push_back(buffBool("dendro2p2On", &V::dendro2p2On));
    k.push_back(buffBool("deepwood4On", &V::deepwood4On));
    k.push_back(buffBool("zhonglieOn", &V::zhonglieOn));
    k.push_back(buffBool("dragonslayerOn", &V::dragonslayerOn));
    // Buff integers without a range accept any int value.
    k.push_back(buffInt("bennetbasicatk", &V::bennetbasicatk));
    k.push_back(buffInt("kujobasicatk", &V::kujobasicatk));
    // Supporter talent-level keys share the 1 to 13 range; refinement keys use 1 to 5.
    k.push_back(buffInt("bennetqlv", &V::bennetqlv, kSupporterLevel));
    k.push_back(buffInt("kujoelv", &V::kujoelv, kSupporterLevel));
    k.push_back(buffBool("bennetqOn", &V::bennetqOn));
    k.push_back(buffBool("bennetc1On", &V::bennetc1On));
    k.push_back(buffBool("kujoeOn", &V::kujoeOn));
    k.push_back(buffBool("kazuhatOn", &V::kazuhatOn));
    k.push_back(buffInt("kazuhaem", &V::kazuhaem));
    k.push_back(buffBool("allthingsareoftheearthOn", &V::allthingsareoftheearthOn));
    k.push_back(buffInt("baizhuhp", &V::baizhuhp));
    k.push_back(buffBool("superconductOn", &V::superconductOn));
    k.push_back(buffBool("raideneOn", &V::raideneOn));
    k.push_back(buffInt("raidenelv", &V::raidenelv, kSupporterLevel));
    k.push_back(buffBool("goroue1On", &V::goroue1On));
    k.push_back(buffBool("goroue3On", &V::goroue3On));
    k.push_back(buffBool("goroutalentOn", &V::goroutalentOn));
    k.push_back(buffInt("gorouelv", &V::gorouelv, kSupporterLevel));
    k.push_back(buffBool("shenheepressOn", &V::shenheepressOn));
    k.push_back(buffBool("shenheeholdOn", &V::shenheeholdOn));
    k.push_back(buffBool("shenheqOn", &V::shenheqOn));
    k.push_back(buffInt("shenheatk", &V::shenheatk));
    k.push_back(buffInt("shenheelv", &V::shenheelv, kSupporterLevel));
    k.push_back(buffInt("shenheqlv", &V::shenheqlv, kSupporterLevel));
    k.push_back(buffBool("yunjinqOn", &V::yunjinqOn));
    k.push_back(buffInt("yunjinqlv", &V::yunjinqlv, kSupporterLevel));
    k.push_back(buffInt("yunjindef", &V::yunjindef));
    k.push_back(buffInt("yunjinpartynum", &V::yunjinpartynum, {1, 4}));
    k.push_back(buffBool("yunjinc2On", &V::yunjinc2On));
    k.push_back(buffInt("monaqlv", &V::monaqlv, kSupporterLevel));
    k.push_back(buffBool("monaqOn", &V::monaqOn));
    k.push_back(buffBool("elegyfortheendbuffOn", &V::elegyfortheendbuffOn));
    k.push_back(buffBool("freedomswornbuffOn", &V::freedomswornbuffOn));
    k.push_back(buffInt("elegyfortheendref", &V::elegyfortheendref, kRefinement));
    k.push_back(buffInt("freedomswornref", &V::freedomswornref, kRefinement));
    k.push_back(buffInt("faruzanqlv", &V::faruzanqlv, kSupporterLevel));
    k.push_back(buffBool("faruzanqOn", &V::faruzanqOn));
    k.push_back(buffBool("faruzantalentOn", &V::faruzantalentOn));
    k.push_back(buffInt("faruzanbasicatk", &V::faruzanbasicatk));
    k.push_back(buffBool("faruzanc6On", &V::faruzanc6On));
    k.push_back(buffBool("gorouc6On", &V::gorouc6On));
    k.push_back(buffBool("kujouc6On", &V::kujouc6On));
    // Counts have their own small ranges, such as 1 to 5 here and 1 to 4 for the party size.
    k.push_back(buffInt("mikascount", &V::mikascount, {1, 5}));
    k.push_back(buffBool("mikasOn", &V::mikasOn));
    k.push_back(buffBool("mikac6On", &V::mikac6On));
    k.push_back(buffBool("nahidaconstellation2On1", &V::nahidaconstellation2On1));
    k.push_back(buffBool("nahidaconstellation2On2", &V::nahidaconstellation2On2));
    k.push_back(buffBool("manualatkOn", &V::manualatkOn));
    k.push_back(buffInt("manualatk", &V::manualatk));
    k.push_back(buffBool("manualbasicatkOn", &V::manualbasicatkOn));
    k.push_back(buffInt("manualbasicatk", &V::manualbasicatk));
    k.push_back(buffBool("manualatkpercentOn", &V::manualatkpercentOn));
    k.push_back(buffInt("manualatkpercent", &V::manualatkpercent));
    k.push_back(buffBool("manualCRpercentOn", &V::manualCRpercentOn));
    k.push_back(buffInt("manualCRpercent", &V::manualCRpercent));
    k.push_back(buffBool("manualCDpercentOn", &V::manualCDpercentOn));
    k.push_back(buffInt("manualCDpercent", &V::manualCDpercent));
    k.push_back(buffBool("manualEMOn", &V::manualEMOn));
    k.push_back(buffInt("manualEM", &V::manualEM));
    k.push_back(buffBool("manualDMGpercentOn", &V::manualDMGpercentOn));
    k.push_back(buffInt("manualDMGpercent", &V::manualDMGpercent));
    k.push_back(buffBool("manualresdebuffOn", &V::manualresdebuffOn));
    k.push_back(buffInt("manualresdebuff", &V::manualresdebuff));
    k.push_back(buffBool("manualhppercentOn", &V::manualhppercentOn));
    k.push_back(buffInt("manualhppercent", &V::manualhppercent));
    k.push_back(buffBool("manualdefpercentOn", &V::manualdefpercentOn));
    k.push_back(buffInt("manualdefpercent", &V::manualdefpercent));
    k.push_back(buffBool("manualERpercentOn", &V::manualERpercentOn));
    k.push_back(buffInt("manualERpercent", &V::manualERpercent));
    k.push_back(buffNumber("manualnormalatk", &V::manualnormalatk));
    k.push_back(buffNumber("manualchargedatk", &V::manualchargedatk));
    k.push_back(buffNumber("manualplungeatk", &V::manualplungeatk));
    k.push_back(buffNumber("manualelementalskill", &V::manualelementalskill));
    k.push_back(buffNumber("manualelementalburst", &V::manualelementalburst));

    // The artifact keys go after the buff keys and before the appended keys, which fixes their
    // place in the export.
    addArtifactKeys(k);

    // Xianyun's common-buff inputs, after the fixed 216 so older readers and builds keep working;
    // a build without them gets the initial values.
    k.push_back(buffBool("xianyuntalent1On", &V::xianyuntalent1On, WhenMissing::initialValue));
    k.push_back(buffInt("xianyuntalent1count", &V::xianyuntalent1count, {1, 4}, WhenMissing::initialValue));
    k.push_back(buffBool("xianyuntalent2On", &V::xianyuntalent2On, WhenMissing::initialValue));
    k.push_back(buffBool("xianyunc2On", &V::xianyunc2On, WhenMissing::initialValue));
    k.push_back(buffInt("xianyunatk", &V::xianyunatk, {}, WhenMissing::initialValue));
    return k;
}

}  // namespace

const std::vector<SavedKey>& savedBuildKeys() {
    // Built on the first call and shared afterwards; the language makes this initialisation run
    // once even with several threads.
    static const std::vector<SavedKey> keys = makeKeys();
    return keys;
}

SavedBuild captureBuild() {
    // Reads only getters, so capturing never notifies listeners.
    const GlobalState& gs = GlobalState::instance();
    SavedBuild b;
    b.character = gs.currentCharacter();
    b.level = gs.level();
    b.natkLv = gs.natkLv();
    b.eskillLv = gs.eskillLv();
    b.eburstLv = gs.eburstLv();
    b.cons = gs.cons();
    b.weapon = gs.weaponSelect();
    b.weaponLv = gs.weaponLv();
    b.weaponRef = gs.weaponRef();
    b.artifactSetA = gs.artifactSetA();
    b.artifactSetB = gs.artifactSetB();
    b.enemyLevel = gs.enemyLevel();
    b.enemyDefence = gs.enemyDefence();
    b.enemyType = gs.enemyType();
    for (ArtifactType t : allArtifactTypes())
        b.artifacts[static_cast<std::size_t>(t)] = gs.getArtifactAttribute(t);
    // The current build variables are copied into the snapshot, so later edits do not change it.
    b.variables = vars();
    return b;
}

nlohmann::ordered_json toSavedJson(const SavedBuild& build) {
    // ordered_json keeps insertion order, so keys come out in table order; a repeated name would
    // overwrite the earlier value.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // Every key is written, including the notRead main attributes of fixed-main slots.
    for (const SavedKey& key : savedBuildKeys()) out[key.name] = key.write(build);
    return out;
}

// Captures the current state and writes it out in one step.
nlohmann::ordered_json exportdata() { return toSavedJson(captureBuild()); }

}  // namespace qm
