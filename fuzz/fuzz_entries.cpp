#include "fuzz_entries.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "artifacts/artifact_manager.h"
#include "buildcalc/buildcalc.h"
#include "calculator/buff.h"
#include "calculator/build_reader.h"
#include "calculator/global_state.h"
#include "calculator/saved_build.h"
#include "characters/character_manager.h"
#include "generated/json/json_convert.h"
#include "utils/asset_text.h"
#include "utils/background_tasks.h"
#include "utils/calc_dmg.h"
#include "utils/json_text.h"
#include "utils/log.h"
#include "variables/build_variables.h"
#include "variables/talent_tables.h"
#include "weapons/weapon_manager.h"

namespace qm::fuzz {

namespace {

namespace fs = std::filesystem;

// A broken invariant: print what broke and stop, so the fuzzer keeps the input.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what.c_str());
    std::abort();
}

std::string dumped(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The input as the core's parser reads it, or none when it refuses it (the readers never see
// such text: their callers parse first).
std::optional<Json> parsed(std::string_view data) {
    try {
        return parseJsonText<Json>(data);
    } catch (const nlohmann::ordered_json::exception&) {
    } catch (const JsonDepthError&) {
    }
    return std::nullopt;
}

// What the catalogue readers may throw for a bad record.
template <typename Fn>
void expectingRecordErrors(Fn fn) {
    try {
        fn();
    } catch (const RecordReadError&) {
    } catch (const UnsetFieldError&) {
    }
}

// Writing a record and reading the text back gives the same record: the key tables of the reader
// and the writer agree, and a value the reader stored survives the writer.
template <typename Record>
void roundTrip(const Record& record) {
    Json written;
    try {
        written = record.toJson();
    } catch (const UnsetFieldError&) {
        return;  // a record read without a required field cannot be written
    }
    const Json again = Record::fromJson(written).toJson();
    if (dumped(written) != dumped(again)) fail("record round trip: " + dumped(written) + " vs " + dumped(again));
}

const int kLevels[] = {INT_MIN, -1, 0, 1, 20, 40, 50, 60, 70, 80, 89, 90, 100, INT_MAX};
// The levels a catalogue's rows name, besides the fixed ones: the rows are found by level text.
void addLevel(std::vector<int>& levels, const std::string& text) {
    int level = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (ec == std::errc() && end == text.data() + text.size()) levels.push_back(level);
}

const char* const kLanguages[] = {"en", "cn", "jp", "", "xx"};

void characterRecord(std::string_view data) {
    const std::optional<Json> json = parsed(data);
    if (!json) return;
    expectingRecordErrors([&] {
        const Character c = Character::fromJson(*json, 0, false, true);
        std::vector<int> levels(std::begin(kLevels), std::end(kLevels));
        for (const CharacterLeveldata& row : c.entity.leveldata) addLevel(levels, row.level);
        for (int level : levels) {
            (void)c.getBaseHp(level);
            (void)c.getBaseAtk(level);
            (void)c.getBaseDef(level);
            (void)c.getAtkPercent(level);
            (void)c.getChargeEfficiency(level);
        }
        for (const char* language : kLanguages) (void)c.getName(language);
        roundTrip(c.entity);
    });
}

void weaponRecord(std::string_view data) {
    const std::optional<Json> json = parsed(data);
    if (!json) return;
    expectingRecordErrors([&] {
        const Weapon w = Weapon::fromJson(*json, false);
        std::vector<int> levels(std::begin(kLevels), std::end(kLevels));
        for (const WeaponLeveldata& row : w.entity.leveldata) addLevel(levels, row.level);
        for (int level : levels) {
            (void)w.getAtk(level);
            (void)w.getAtkPercent(level);
            (void)w.getHpPercent(level);
            (void)w.getDefPercent(level);
            (void)w.getCritical(level);
            (void)w.getCriticalDamage(level);
            (void)w.getChargeEfficiency(level);
            (void)w.getElementMastery(level);
            (void)w.getPhysicalDamage(level);
            (void)w.getIceDamage(level);
        }
        for (const char* language : kLanguages) (void)w.getName(language);
        roundTrip(w.entity);
    });
}

void artifactRecord(std::string_view data) {
    const std::optional<Json> json = parsed(data);
    if (!json) return;
    expectingRecordErrors([&] {
        const Artifact a = Artifact::fromJson(*json, false);
        for (const char* language : kLanguages) (void)a.getName(language);
        roundTrip(a.entity);
    });
}

// The real bundle's folder, and a scratch bundle for the list target.
std::string& realRoot() {
    static std::string root;
    return root;
}
fs::path& scratchRoot() {
    static fs::path root;
    return root;
}

// Which catalogues are loaded: the list target fills them from the scratch bundle, the saved
// build target wants the real ones.
enum class Loaded { none, real, scratch };
Loaded gLoaded = Loaded::none;

void clearCatalogues() {
    runBackgroundTasks();
    CharacterManager::clearForTests();
    WeaponManager::clearForTests();
    ArtifactManager::clearForTests();
    gLoaded = Loaded::none;
}

// The detail files the scratch bundle holds: the two that every load starts with, and a few that
// a fuzzed list may name.
const char* const kScratchFiles[] = {
    "assets/character/10000037.json", "assets/character/10000046.json", "assets/weapon/15502.json",
    "assets/weapon/13501.json",       "assets/artifact/15002.json",     "assets/artifact/15003.json",
};

void makeScratchBundle() {
    if (!scratchRoot().empty()) return;
    char pattern[] = "/tmp/qm-fuzz-bundle-XXXXXX";
    if (mkdtemp(pattern) == nullptr) fail("no scratch folder");
    scratchRoot() = pattern;
    for (const char* file : kScratchFiles) {
        const fs::path to = scratchRoot() / file;
        fs::create_directories(to.parent_path());
        fs::copy_file(fs::path(realRoot()) / file, to, fs::copy_options::overwrite_existing);
    }
}

// The first few entries of a list or map, so one input cannot make a run slow.
template <typename C>
std::vector<typename C::value_type> limited(const C& items) {
    std::vector<typename C::value_type> out;
    for (const auto& item : items) {
        if (out.size() == 4) break;
        out.push_back(item);
    }
    return out;
}

// A recomputation and one hit at the level a catalogue row names (the character's or the
// weapon's level), when it is a number.
void recomputeAt(const std::string& levelText, bool weaponLevel) {
    std::vector<int> levels;
    addLevel(levels, levelText);
    GlobalState& gs = GlobalState::instance();
    for (int level : levels) {
        if (weaponLevel) gs.setWeaponLv(level);
        else gs.setLevel(level);
        buildcalc();
        (void)calcDMG({{100, Scaling::allatk}, {100, Scaling::allHP}, {100, Scaling::alldef}}, {}, ElementType::ice,
                      AttackKind::normal, CritMode::exp, 0, {.bonusstring = BonusMarker::hp10});
    }
}

// A list file: the first byte picks the catalogue, the rest is the file's text. The catalogue
// loads it the way start-up does, runs the detail loads it starts, then serves lookups.
void catalogueList(std::string_view data) {
    if (data.empty()) return;
    const int which = static_cast<unsigned char>(data[0]) % 3;
    const char* const lists[] = {"assets/characterlist.json", "assets/weaponlist.json", "assets/artifactlist.json"};
    clearCatalogues();
    GlobalState::instance().resetForTests();  // no loaded flags: only recomputeAt recomputes
    resetVars();
    {
        std::ofstream out(scratchRoot() / lists[which], std::ios::binary | std::ios::trunc);
        out.write(data.data() + 1, static_cast<std::streamsize>(data.size() - 1));
    }
    setBundleRoot(scratchRoot().string());
    gLoaded = Loaded::scratch;
    switch (which) {
        case 0: {
            CharacterManager::init();
            runBackgroundTasks();
            for (const auto& [id, c] : CharacterManager::getSortedCharacters()) {
                (void)CharacterManager::getCharacter(id);
                try {
                    CharacterManager::loadFromRemote(c);
                } catch (const std::exception&) {  // a missing or malformed detail file
                }
            }
            // The figures of the list reach the recomputation as the current character's.
            for (const auto& [id, c] : limited(CharacterManager::getCharacters())) {
                GlobalState::instance().setCurrentCharacter(id);
                vars().currentcharacter = id;
                for (const CharacterLeveldata& row : limited(c->entity.leveldata)) recomputeAt(row.level, false);
            }
            break;
        }
        case 1: {
            WeaponManager::init();
            runBackgroundTasks();
            for (const auto& [id, w] : WeaponManager::getWeapons()) (void)WeaponManager::getWeapon(id);
            for (const auto& [id, w] : limited(WeaponManager::getWeapons())) {
                GlobalState::instance().setWeaponSelect(id);
                for (const WeaponLeveldata& row : limited(w->entity.leveldata)) recomputeAt(row.level, true);
            }
            break;
        }
        default: {
            ArtifactManager::init();
            runBackgroundTasks();
            for (const auto& [id, a] : ArtifactManager::getArtifacts()) (void)ArtifactManager::getArtifact(id);
            break;
        }
    }
    setBundleRoot(realRoot());
}

void buffList(std::string_view data) {
    BuffPool::clearForTests();
    if (!parsed(data)) {
        // Not JSON, a number JSON cannot hold, or too deep: the parser's error, and no buff.
        try {
            BuffPool::initFromText(std::string(data));
        } catch (const nlohmann::ordered_json::exception&) {
        } catch (const JsonDepthError&) {
        }
        if (!BuffPool::all().empty()) fail("a buff from text that is not JSON");
        return;
    }
    try {
        BuffPool::initFromText(std::string(data));
    } catch (const std::runtime_error&) {
        // A malformed record: the buffs before it stay, and are used below.
    }
    for (const Buff& b : BuffPool::all()) {
        (void)b.toString();
        (void)std::hash<Buff>{}(b);
        for (const Buff& c : BuffPool::getSelfConstellationBuff(b.belongTo))
            if (c.belongTo != b.belongTo || c.source != BuffSource::selfConstellation) fail("constellation buff filter");
    }
}

// The lenient conversions. First byte even: the rest is JSON, and every value in it is
// converted to each type. Odd: the rest is a JSON text value (the text a number may be written
// as). A real's text form reads back as the same real.
template <typename T>
void convertEach(const Json& value) {
    (void)jsonConvert().convert<T>(value);
}

void convertAll(const Json& value, int depth) {
    (void)jsonTextForm(value);
    convertEach<std::string>(value);
    convertEach<std::int64_t>(value);
    convertEach<double>(value);
    convertEach<bool>(value);
    convertEach<Json>(value);
    if (value.is_number_float()) {
        const double d = value.get<double>();
        const std::optional<double> back = jsonConvert().convert<double>(Json(jsonTextForm(value)));
        if (!back || (*back != d && !(std::isnan(*back) && std::isnan(d))))
            fail("real text round trip: " + jsonTextForm(value));
    }
    if (depth < 8 && value.is_structured())
        for (const auto& item : value) convertAll(item, depth + 1);
}

void lenientConvert(std::string_view data) {
    if (data.empty()) return;
    const std::string_view rest = data.substr(1);
    if (data[0] % 2 == 0) {
        if (const std::optional<Json> json = parsed(rest)) convertAll(*json, 0);
        return;
    }
    const Json text(std::string{rest});
    convertEach<std::int64_t>(text);
    convertEach<double>(text);
    convertEach<bool>(text);
    // A whole number's text reads back as that number.
    if (const std::optional<std::int64_t> n = jsonConvert().convert<std::int64_t>(text)) {
        const std::optional<std::int64_t> back = jsonConvert().convert<std::int64_t>(Json(std::to_string(*n)));
        if (back != n) fail("integer text round trip: " + std::to_string(*n));
    }
}

void loadRealCatalogues() {
    if (gLoaded == Loaded::real) return;
    clearCatalogues();
    setBundleRoot(realRoot());
    CharacterManager::init();
    WeaponManager::init();
    ArtifactManager::init();
    runBackgroundTasks();
    for (const auto& [id, c] : CharacterManager::getCharacters())
        if (hasTalentTable(id)) CharacterManager::loadFromRemote(c);
    gLoaded = Loaded::real;
}

void freshBuild() {
    GlobalState& gs = GlobalState::instance();
    gs.resetForTests();
    resetVars();
    gs.setCharacterLoaded(true);
    gs.setWeaponLoaded(true);
    gs.setArtifactLoaded(true);  // the recomputation listener runs from here on
}

// The text a user pastes: refused whole with SavedBuildError and the build untouched, or applied;
// an applied build then recomputes, computes hits, and its own export reads back.
void savedBuild(std::string_view data) {
    loadRealCatalogues();
    freshBuild();
    const std::string before = dumped(exportdata());
    try {
        setBuild(data);
    } catch (const SavedBuildError&) {
        if (dumped(exportdata()) != before) fail("a refused build changed the current build");
        return;
    }
    for (ElementType e : {ElementType::ice, ElementType::physical, ElementType::grass})
        for (CritMode m : {CritMode::nc, CritMode::exp, CritMode::c})
            (void)calcDMG({{vars().normal1hitratio, Scaling::allatk}, {100, Scaling::allEM}}, {10}, e,
                          AttackKind::normal, m, 5, {.bonusstring = BonusMarker::em100});
    const std::string text = dumped(exportdata());
    try {
        readSavedBuild(text);
    } catch (const SavedBuildError& e) {
        fail(std::string("an applied build's export is refused: ") + e.what() + " in " + text);
    }
}

constexpr std::array kTargets{
    Target{"character_record", characterRecord}, Target{"weapon_record", weaponRecord},
    Target{"artifact_record", artifactRecord},   Target{"catalogue_list", catalogueList},
    Target{"buff_list", buffList},               Target{"lenient_convert", lenientConvert},
    Target{"saved_build", savedBuild},
};

}  // namespace

std::span<const Target> targets() { return kTargets; }

const Target* findTarget(std::string_view name) {
    for (const Target& t : kTargets)
        if (name == t.name) return &t;
    return nullptr;
}

namespace {
bool gSetUp = false;
Logger::Sink gOldSink;
JsonConvert::Console gOldConsole;
}  // namespace

void setUp() {
    if (gSetUp) return;
    gSetUp = true;
    gOldSink = logger().setSink([](const std::string&) {});
    gOldConsole = jsonConvert().setConsole([](const std::string&) {});
    realRoot() = bundleRoot();
    makeScratchBundle();
    // A fuzz program ends by exit(), never through tearDown: remove the scratch bundle then. The
    // path was made before this registration, so it outlives the handler.
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit([] {
            std::error_code ignored;
            if (!scratchRoot().empty()) fs::remove_all(scratchRoot(), ignored);
        });
    }
}

void tearDown() {
    if (!gSetUp) return;
    gSetUp = false;
    clearCatalogues();
    BuffPool::clearForTests();
    GlobalState::instance().resetForTests();
    resetVars();
    setBundleRoot(realRoot());
    std::error_code ignored;
    fs::remove_all(scratchRoot(), ignored);
    scratchRoot().clear();
    logger().setSink(gOldSink);
    jsonConvert().setConsole(gOldConsole);
}

}  // namespace qm::fuzz
