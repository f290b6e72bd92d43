/*
 * Turns a showcase answer into a calculator build and applies it. isValidPlayerId and showcaseUrl
 * check the id and build the request address. avatarIdsOf and showcaseCardFor map the answer's
 * list to per-slot ids and cards. readShowcaseCharacter reads one list entry into a ShowcaseBuild,
 * and applyShowcaseBuild writes that build into GlobalState within one batch. A required value
 * that is missing or malformed throws ShowcaseError, naming its dotted path; unknown tags and
 * catalogue misses become warnings or fallbacks, logged only when the build is applied.
 */
#include "components/import_uid/showcase_import.h"

#include <QStringList>
#include <cmath>
#include <map>

#include "artifacts/artifact_stat_control.h"
#include "buildcalc/weapon_stat_control.h"
#include "calculator/global_state.h"
#include "characters/character_manager.h"
#include "platform/app_settings.h"
#include "utils/log.h"
#include "variables/build_variables.h"
#include "variables/character_info_table.h"
#include "weapons/weapon_manager.h"

namespace qm::app {

namespace {

using A = ArtifactAttr;

// Searched linearly by setKeyOfShowcaseSetId; an id not listed gives the empty key, which counts
// as no set.
constexpr std::pair<std::string_view, std::string_view> kSetIds[] = {
    {"14001", "blizzard"},       {"15003", "troupe"},       {"15007", "royal"},
    {"15001", "gladiator"},      {"14004", "maiden"},       {"15005", "thunderbird"},
    {"14002", "thundersoother"}, {"15019", "reminiscenceofshime"},
    {"15006", "witch"},          {"15020", "tsuba"},        {"15018", "pale"},
    {"15021", "husk"},           {"15008", "blood"},        {"15002", "viridescent"},
    {"15014", "archaic"},        {"15017", "tenacity"},     {"15015", "bolide"},
    {"15024", "echo"},           {"15023", "vermillion"},   {"15016", "heartofdepth"},
    {"15022", "oceanhued"},      {"15026", "glideddream"},  {"15025", "deepwood"},
    {"15027", "desert"},         {"15028", "flower"},       {"15029", "nymph"},
    {"15030", "glow"},           {"15031", "marechaussee"}, {"15032", "golden"},
    {"15033", "daypast"},        {"15034", "nighttime"},
};

// The tags a sub stat can have; any other sub-stat tag is skipped.
constexpr std::pair<std::string_view, A> kSubTags[] = {
    {"FIGHT_PROP_ATTACK_PERCENT", A::atkPercent}, {"FIGHT_PROP_HP_PERCENT", A::hpPercent},
    {"FIGHT_PROP_DEFENSE_PERCENT", A::defPercent}, {"FIGHT_PROP_CRITICAL_HURT", A::cdPercent},
    {"FIGHT_PROP_CRITICAL", A::crPercent},         {"FIGHT_PROP_ELEMENT_MASTERY", A::em},
    {"FIGHT_PROP_CHARGE_EFFICIENCY", A::erPercent}, {"FIGHT_PROP_ATTACK", A::atk},
    {"FIGHT_PROP_HP", A::hp},                      {"FIGHT_PROP_DEFENSE", A::def},
};

// Linear search; a nullopt result makes readPiece warn and skip that sub stat.
std::optional<A> subStatOf(std::string_view tag) {
    for (const auto& [t, a] : kSubTags)
        if (t == tag) return a;
    return std::nullopt;
}

// The main stat of a tag: the core's table, plus the healing bonus, which it lacks.
std::optional<A> mainStatOf(std::string_view tag) {
    // The healing tag is checked first; every other tag goes to the core's table, where nullopt
    // means unknown.
    if (tag == "FIGHT_PROP_HEAL_ADD") return A::healingBonus;
    return artifactAttrTryFromAmbrTag(tag);
}

// For example, fail("a.b", "missing") throws with the message: The showcase value "a.b" is
// missing.
[[noreturn]] void fail(const std::string& what, const std::string& expected) {
    throw ShowcaseError("The showcase value \"" + what + "\" is " + expected);
}

// A non-object is reported at path, and a missing key at path plus "." plus the key.
const OrderedJson& member(const OrderedJson& object, const char* key, const std::string& path) {
    if (!object.is_object()) fail(path, "not an object");
    const auto it = object.find(key);
    if (it == object.end()) fail(path + "." + key, "missing");
    return *it;
}

// A whole number, also when written as a decimal text ("81").
int wholeNumber(const OrderedJson& v, const std::string& path) {
    // Values are bounded to ±1,000,000 so the cast to int cannot overflow: 81 and 81.0 are
    // accepted, 81.5 is refused, and the text " 81 " is trimmed and accepted.
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n < -1'000'000 || n > 1'000'000) fail(path, "out of range");
        return static_cast<int>(n);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::trunc(d) == d && std::fabs(d) <= 1'000'000) return static_cast<int>(d);
    }
    if (v.is_string()) {
        bool ok = false;
        const int n = QString::fromStdString(v.get<std::string>()).trimmed().toInt(&ok);
        if (ok && n >= -1'000'000 && n <= 1'000'000) return n;
    }
    fail(path, "not a whole number");
}

// Any JSON number is accepted as it is; text must parse and be finite, so "inf" is refused.
double number(const OrderedJson& v, const std::string& path) {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) {
        bool ok = false;
        const double d = QString::fromStdString(v.get<std::string>()).trimmed().toDouble(&ok);
        if (ok && std::isfinite(d)) return d;
    }
    fail(path, "not a number");
}

// ⌈n / step⌉ × step
int roundUp(int n, int step) { return static_cast<int>(std::ceil(static_cast<double>(n) / step)) * step; }

// The weapon-class word of the user-defined weapon a character without a known weapon gets.
std::string weaponClassOf(const std::string& cardId, const std::string& avatarId) {
    // cardId may be "diy", which rarely resolves; avatarId is then tried, and sword is the last
    // resort when neither gives a concrete weapon type.
    for (const std::string& id : {cardId, avatarId}) {
        try {
            const WeaponType t = CharacterManager::getCharacter(id)->weaponType;
            if (t != WeaponType::diy) return std::string(key(t));
        } catch (const std::exception&) {
        }
    }
    return std::string(key(WeaponType::sword));
}

bool weaponKnown(const std::string& id) {
    try {
        WeaponManager::getWeapon(id);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void readWeapon(const OrderedJson& equipList, const std::string& path, ShowcaseBuild& b, const std::string& avatarId) {
    const OrderedJson* weapon = nullptr;
    // Only the first item carrying a "weapon" key is read; any later one is ignored.
    for (const OrderedJson& item : equipList)
        if (item.is_object() && item.contains("weapon")) {
            weapon = &item;
            break;
        }
    qm::logger().i("weapon: " + (weapon ? weapon->dump() : std::string("{}")));
    const std::string fallback = weaponClassOf(b.character, avatarId);
    // Without a weapon or its itemId, only the fallback name is set: weaponFromAnswer stays false
    // and level and refinement stay unset.
    if (!weapon || !weapon->contains("itemId")) {
        b.weapon = fallback;
        return;
    }
    const std::string wpath = path + ".weapon";
    // Set before the catalogue check, so a fallback used for an unknown id still counts as taken
    // from the answer.
    b.weaponFromAnswer = true;
    const std::string id = std::to_string(wholeNumber(weapon->at("itemId"), wpath + ".itemId"));
    if (weaponKnown(id)) {
        b.weapon = id;
    } else {
        b.weapon = fallback;
        b.warnings.push_back("weapon " + id + " is not in the catalogue; the user-defined " + fallback + " is used");
    }
    const OrderedJson& inner = member(*weapon, "weapon", wpath);
    // The level is rounded up to a step of 5 and kept in 1..90: 83 becomes 85, and 0 becomes 1.
    b.weaponLv = std::clamp(roundUp(wholeNumber(member(inner, "level", wpath + ".weapon"), wpath + ".weapon.level"), 5), 1, 90);
    if (inner.contains("affixMap")) {
        const OrderedJson& affix = inner.at("affixMap");
        if (!affix.is_object()) fail(wpath + ".weapon.affixMap", "not an object");
        if (!affix.empty())
            b.weaponRef = std::clamp(wholeNumber(affix.begin().value(), wpath + ".weapon.affixMap") + 1, 1, 5);
    }
}

void readPiece(const OrderedJson& flat, ArtifactType slot, const std::string& path, ShowcaseBuild& b) {
    // Pieces are indexed by the slot's enum value; a repeated slot would overwrite the earlier
    // piece.
    ShowcaseBuild::Piece& piece = b.pieces[static_cast<std::size_t>(slot)];
    piece.present = true;

    // "UI_RelicIcon_15031_4": the third part is the set id.
    std::string setKey;
    if (const auto icon = flat.find("icon"); icon != flat.end() && icon->is_string()) {
        const QStringList parts = QString::fromStdString(icon->get<std::string>()).split('_');
        if (parts.size() > 2) setKey = setKeyOfShowcaseSetId(parts[2].toStdString());
    }
    // The key is pushed even when empty, so setKeys gets one entry for each piece read.
    b.setKeys.push_back(setKey);

    if (const auto main = flat.find("reliquaryMainstat"); main != flat.end()) {
        const OrderedJson& tagValue = member(*main, "mainPropId", path + ".reliquaryMainstat");
        if (!tagValue.is_string()) fail(path + ".reliquaryMainstat.mainPropId", "not a text");
        const std::string tag = tagValue.get<std::string>();
        // An empty main-stat tag leaves the main stat unset, with no warning.
        if (!tag.empty()) {
            const std::optional<A> attr = mainStatOf(tag);
            const auto& allowed = info(slot).mainAttrs;
            if (!attr)
                b.warnings.push_back("main stat tag " + tag + " of the " + std::string(info(slot).name) +
                                     " is unknown; skipped");
            else if (std::find(allowed.begin(), allowed.end(), *attr) == allowed.end())
                b.warnings.push_back("main stat " + std::string(info(*attr).name) + " cannot be the " +
                                     std::string(info(slot).name) + "'s; skipped");
            else
                piece.main = attr;
        }
    }

    if (const auto subs = flat.find("reliquarySubstats"); subs != flat.end()) {
        if (!subs->is_array()) fail(path + ".reliquarySubstats", "not a list");
        for (std::size_t i = 0; i < subs->size(); ++i) {
            const std::string spath = path + ".reliquarySubstats[" + std::to_string(i) + "]";
            const OrderedJson& tagValue = member((*subs)[i], "appendPropId", spath);
            // A tag that is not text is dumped as JSON, so the warning still shows it.
            const std::string tag = tagValue.is_string() ? tagValue.get<std::string>() : tagValue.dump();
            const std::optional<A> attr = subStatOf(tag);
            if (!attr) {
                b.warnings.push_back("sub stat tag " + tag + " is unknown; skipped");
                continue;
            }
            const double value = number(member((*subs)[i], "statValue", spath), spath + ".statValue");
            // A negative value aborts the whole import, while an unknown tag only warns.
            if (value < 0) fail(spath + ".statValue", "negative");
            piece.subs.emplace_back(*attr, value);
        }
    }
}

}  // namespace

// The length counts UTF-16 units, and only the ASCII digits 0 to 9 pass.
bool isValidPlayerId(const QString& uid) {
    if (uid.isEmpty() || uid.size() > kMaxPlayerIdLength) return false;
    for (const QChar c : uid)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

QUrl showcaseUrl(const QString& uid, bool cnMode) {
    if (!isValidPlayerId(uid)) return {};
    // Encoding leaves digits unchanged, since they are unreserved characters.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(uid));
    const AppSettings& s = appSettings();
    // The mirror takes "<mirror>/<id>"; the server takes "<server>/api/uid/<id>/" with a trailing
    // slash.
    return cnMode ? QUrl(s.showcaseMirror + "/" + encoded, QUrl::StrictMode)
                  : QUrl(s.showcaseServer + "/api/uid/" + encoded + "/", QUrl::StrictMode);
}

QByteArray showcaseUserAgent() { return QByteArrayLiteral("Quillmark") + kAppVersion + "windows"; }

std::string setKeyOfShowcaseSetId(std::string_view setId) {
    for (const auto& [id, key] : kSetIds)
        if (id == setId) return std::string(key);
    return {};
}

// For keys [a, a, b, b, c] the counts are a 2, b 2, c 1, giving {a, b}. For [a, a, a, a, b] the
// first run of 4 gives {a, a}. A third pair would replace b. Empty keys are counted too, but
// choosing them reads as no set.
std::pair<std::string, std::string> chooseSets(const std::vector<std::string>& setKeys) {
    std::vector<std::pair<std::string, int>> counts;  // in order of first appearance
    for (const std::string& k : setKeys) {
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == k; });
        if (it == counts.end())
            counts.emplace_back(k, 1);
        else
            ++it->second;
    }
    std::optional<std::string> a, b;
    for (const auto& [k, n] : counts) {
        if (n >= 4) return {k, k};
        if (n >= 2) {
            if (!a)
                a = k;
            else
                b = k;
        }
    }
    return {a.value_or(""), b.value_or("")};
}

std::vector<std::string> avatarIdsOf(const OrderedJson& answer) {
    std::vector<std::string> ids;
    // An answer without a list, or with a list that is not an array, yields no ids and therefore
    // no slots.
    if (!answer.is_object()) return ids;
    const auto list = answer.find("avatarInfoList");
    if (list == answer.end() || !list->is_array()) return ids;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const OrderedJson& entry = (*list)[i];
        // Numeric ids become decimal text, so ids written as numbers and as text compare alike.
        const OrderedJson* id = entry.is_object() && entry.contains("avatarId") ? &entry.at("avatarId") : nullptr;
        if (id && id->is_number_integer())
            ids.push_back(std::to_string(id->get<long long>()));
        else if (id && id->is_string())
            ids.push_back(id->get<std::string>());
        else
            ids.emplace_back();  // keeps the slot numbers in step with the list; no card
    }
    return ids;
}

std::optional<ShowcaseCard> showcaseCardFor(const std::string& avatarId) {
    // The empty ids that avatarIdsOf pushes for unreadable entries end here, with no card.
    if (avatarId.empty()) return std::nullopt;
    CharacterRef character;
    try {
        character = CharacterManager::getCharacter(avatarId);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // All three ids start as the avatar id; only the travellers and unsupported characters change
    // them.
    ShowcaseCard card{avatarId, avatarId, avatarId};
    if (avatarId == "10000005" || avatarId == "10000007") {
        // The travellers: the picture of their hydro form, imported as the user-defined character.
        card.pictureId = avatarId + "-hydro";
        card.cardId = "diy";
    } else if (!character->supported) {
        card.cardId = "diy";
    }
    return card;
}

ShowcaseBuild readShowcaseCharacter(const OrderedJson& answer, int slot, const std::string& cardId,
                                    const std::string& avatarId) {
    const OrderedJson& list = member(answer, "avatarInfoList", "answer");
    if (!list.is_array() || slot < 0 || static_cast<std::size_t>(slot) >= list.size())
        throw ShowcaseError("The showcase has no character at position " + std::to_string(slot + 1));
    const std::string path = "avatarInfoList[" + std::to_string(slot) + "]";
    const OrderedJson& entry = list[static_cast<std::size_t>(slot)];

    ShowcaseBuild b;
    b.character = cardId;

    const OrderedJson& levelValue = member(member(member(entry, "propMap", path), "4001", path + ".propMap"), "val",
                                           path + ".propMap.4001");
    // The level is rounded up to a step of 10 and kept in 1..90: 75 becomes 80, and 90 stays 90.
    b.level = std::clamp(roundUp(wholeNumber(levelValue, path + ".propMap.4001.val"), 10), 1, 90);

    if (const auto talents = entry.find("talentIdList"); talents != entry.end()) {
        if (!talents->is_array()) fail(path + ".talentIdList", "not a list");
        // The constellation count is the list's length, capped at 6; without the list it keeps its
        // default.
        b.cons = static_cast<int>(std::min<std::size_t>(talents->size(), 6));
    }

    const OrderedJson& skills = member(entry, "skillLevelMap", path);
    if (!skills.is_object()) fail(path + ".skillLevelMap", "not an object");
    std::vector<int> levels;
    // Talent levels are taken by position, in the object's iteration order; the check below needs
    // at least 3 of them, or 4 for cardId "10000002".
    for (const auto& [k, v] : skills.items()) levels.push_back(wholeNumber(v, path + ".skillLevelMap." + k));
    const bool ayaka = cardId == "10000002";  // her first talent is the dash; the normal attack comes fourth
    if (levels.size() < (ayaka ? 4u : 3u)) fail(path + ".skillLevelMap", "missing talent levels");
    b.natkLv = ayaka ? levels[3] : levels[0];
    b.eskillLv = levels[1];
    b.eburstLv = levels[2];
    if (const CharacterInfo* row = findCharacterInfo(cardId)) {
        // constype picks which talents the 3rd and 5th constellations raise by 3. With 1, the 3rd
        // raises the skill and the 5th the burst; with 2, the 3rd raises the burst and the 5th the
        // skill; with 3, the 3rd raises the normal attack and the 5th the burst. Any other value
        // adds nothing. For example, constype 1 at 5 constellations turns skill 9 into 12 and
        // burst 10 into 13.
        int* third = row->constype == 1 ? &b.eskillLv : row->constype == 2 ? &b.eburstLv : &b.natkLv;
        int* fifth = row->constype == 2 ? &b.eskillLv : &b.eburstLv;
        if (row->constype >= 1 && row->constype <= 3) {
            if (b.cons >= 3) *third += 3;
            if (b.cons >= 5) *fifth += 3;
        }
    }
    // The clamp applies after the bonuses, so 13 + 3 ends at 15.
    for (int* lv : {&b.natkLv, &b.eskillLv, &b.eburstLv}) *lv = std::clamp(*lv, 1, 15);

    const OrderedJson& equipList = member(entry, "equipList", path);
    if (!equipList.is_array()) fail(path + ".equipList", "not a list");
    readWeapon(equipList, path + ".equipList", b, avatarId);

    // For each slot only the first matching item is read; a slot with no match keeps its piece
    // absent.
    for (ArtifactType slotType : allArtifactTypes()) {
        for (std::size_t i = 0; i < equipList.size(); ++i) {
            const OrderedJson& item = equipList[i];
            if (!item.is_object() || !item.contains("flat") || !item.at("flat").is_object()) continue;
            const OrderedJson& flat = item.at("flat");
            const auto type = flat.find("equipType");
            if (type == flat.end() || !type->is_string()) continue;
            if (artifactTypeFromAmbrType(type->get<std::string>()) != slotType) continue;
            readPiece(flat, slotType, path + ".equipList[" + std::to_string(i) + "].flat", b);
            break;
        }
    }
    std::tie(b.setA, b.setB) = chooseSets(b.setKeys);
    return b;
}

void applyShowcaseBuild(const ShowcaseBuild& b) {
    // Warnings gathered while reading are logged here, only when a build is actually applied.
    for (const std::string& w : b.warnings) qm::logger().e("showcase import: " + w);

    std::string setnames;
    for (const std::string& k : b.setKeys) setnames += (setnames.empty() ? "" : ",") + k;
    qm::logger().i("setnames:[" + setnames + "]");
    qm::logger().i("Input: [" + setnames + "]");
    qm::logger().i("SetA: " + b.setA);
    qm::logger().i("SetB: " + b.setB);

    GlobalState& gs = GlobalState::instance();
    GlobalState::Batch batch(gs);
    // The build variable's current character is set as well as the state's.
    vars().currentcharacter = b.character;
    gs.setCurrentCharacter(b.character);
    gs.setLevel(b.level);
    gs.setCons(b.cons);
    gs.setNatkLv(b.natkLv);
    gs.setEskillLv(b.eskillLv);
    gs.setEburstLv(b.eburstLv);

    gs.setWeaponSelect(b.weapon);
    // Level and refinement are set only when the answer gave them; otherwise the state keeps its
    // values.
    if (b.weaponLv) gs.setWeaponLv(*b.weaponLv);
    if (b.weaponRef) gs.setWeaponRef(*b.weaponRef);
    // weaponstatcontrol runs only for a weapon taken from the answer, which includes a fallback
    // used for an unknown id.
    if (b.weaponFromAnswer) weaponstatcontrol();

    for (ArtifactType slot : allArtifactTypes()) {
        // Each slot is reset first, so a slot without a piece in the answer ends up cleared rather
        // than keeping old stats.
        gs.resetArtifactAttr(slot);
        const ShowcaseBuild::Piece& piece = b.pieces[static_cast<std::size_t>(slot)];
        if (piece.main) gs.setArtifactMainAttr(slot, *piece.main);
        for (const auto& [attr, value] : piece.subs) {
            gs.setArtifactAttrOn(slot, attr, true);
            gs.setArtifactAttrValue(slot, attr, value);
        }
    }

    gs.setArtifactSetA(b.setA);
    gs.setArtifactSetB(b.setB);
    // Both set effects are applied, with an empty key when chooseSets found no pair.
    artifactstatcontrol("A", b.setA);
    artifactstatcontrol("B", b.setB);
}

}  // namespace qm::app
