#pragma once
// Catalogue buffs: records of the buff list, their classification and the pool that holds them.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace qm {

enum class BuffSource { weapon, artifact, selfTalent, selfConstellation, otherCharacter, custom };
enum class BuffDisplay { none, staticFilterChip };

std::string toString(BuffSource s);   // "BuffSource.weapon"
std::string toString(BuffDisplay d);  // "BuffDisplay.none"
// The first value whose name equals the text; custom / none otherwise.
BuffSource buffSourceFromName(std::string_view name);
BuffDisplay buffDisplayFromName(std::string_view name);
// The displayParams keys a display needs.
const std::vector<std::string>& requiredParams(BuffDisplay d);

struct Buff {
    Buff() = default;
    explicit Buff(std::string id_) : id(std::move(id_)) {}

    std::string id;
    std::string belongTo;
    BuffSource source = BuffSource::custom;
    BuffDisplay display = BuffDisplay::none;
    nlohmann::ordered_json displayParams = nlohmann::ordered_json::object();
    int order = 0;

    // Buffs are the same buff when their ids are equal; no other field takes part.
    bool operator==(const Buff& other) const { return id == other.id; }
    std::size_t hash() const;
    std::string toString() const;
};

// The loaded buff list: at most one buff per id, in file order. Filled once at start-up.
class BuffPool {
public:
    // Reads "assets/bufflist.json" into the pool. Throws on an unreadable file or a malformed
    // record; the buffs registered before the bad record stay.
    static void init();
    // Loads from JSON text instead of the bundle file (same rules as init).
    static void initFromText(const std::string& text);
    // The character's constellation buffs sorted by order (stable: equal orders keep file order).
    static std::vector<Buff> getSelfConstellationBuff(std::string_view characterId);
    static bool isValid(const Buff& buff);
    static const std::vector<Buff>& all();
    static void clearForTests();

private:
    static void registerBuff(Buff buff);
};

}  // namespace qm

template <>
struct std::hash<qm::Buff> {
    std::size_t operator()(const qm::Buff& b) const noexcept { return b.hash(); }
};
