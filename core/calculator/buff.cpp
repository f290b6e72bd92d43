/*
 * Loads buff records from the buff-list JSON into one process-wide pool and answers queries over
 * it. initFromText checks each record field by field, builds a Buff and hands it to registerBuff.
 * registerBuff drops, with a log line, any buff whose display lacks a required parameter or whose
 * id is already present. Enum values and their names share order through the two name arrays,
 * which both the text forms and the name lookups index by enum value. Queries read the same static
 * vector, so they see only what has been registered.
 */
#include "calculator/buff.h"

#include <algorithm>
#include <stdexcept>

#include "utils/asset_text.h"
#include "utils/json_text.h"
#include "utils/log.h"

namespace qm {

namespace {
// Ordered exactly as BuffSource and BuffDisplay in buff.h; toString and the FromName lookups turn
// enum values into indices here, so reordering either side mislabels every buff.
constexpr std::string_view kSourceNames[] = {"weapon", "artifact", "selfTalent", "selfConstellation",
                                             "otherCharacter", "custom"};
constexpr std::string_view kDisplayNames[] = {"none", "staticFilterChip"};

std::vector<Buff>& pool() {
    static std::vector<Buff> p;
    return p;
}

// Map values print bare, as the record's own text form shows them.
std::string valueText(const nlohmann::ordered_json& v) {
    // Strings come back without the quotes dump would add, so a message "hi" prints as hi, while 3
    // or true print as 3 and true.
    if (v.is_string()) return v.get<std::string>();
    return v.dump();
}

const nlohmann::ordered_json& requiredField(const nlohmann::ordered_json& record, const char* key) {
    auto it = record.find(key);
    // Throwing here aborts initFromText partway through the list; buffs registered from earlier
    // records stay in the pool.
    if (it == record.end()) throw std::runtime_error(std::string("buff record lacks \"") + key + "\"");
    return *it;
}

std::string requiredString(const nlohmann::ordered_json& record, const char* key) {
    const auto& v = requiredField(record, key);
    if (!v.is_string()) throw std::runtime_error(std::string("buff record: \"") + key + "\" is not a string");
    return v.get<std::string>();
}
}  // namespace

std::string toString(BuffSource s) { return "BuffSource." + std::string(kSourceNames[static_cast<int>(s)]); }
std::string toString(BuffDisplay d) { return "BuffDisplay." + std::string(kDisplayNames[static_cast<int>(d)]); }

BuffSource buffSourceFromName(std::string_view name) {
    for (int i = 0; i < 6; ++i)
        if (kSourceNames[i] == name) return static_cast<BuffSource>(i);
    return BuffSource::custom;
}

BuffDisplay buffDisplayFromName(std::string_view name) {
    for (int i = 0; i < 2; ++i)
        if (kDisplayNames[i] == name) return static_cast<BuffDisplay>(i);
    return BuffDisplay::none;
}

const std::vector<std::string>& requiredParams(BuffDisplay d) {
    static const std::vector<std::string> none;
    static const std::vector<std::string> chip{"message"};
    return d == BuffDisplay::staticFilterChip ? chip : none;
}

// Depends on id alone, matching operator==, so buffs that compare equal always hash alike.
std::size_t Buff::hash() const { return std::hash<std::string>{}(id) + 629; }

// Joins id, owner, source and display names, the required-parameter keys, the displayParams map
// and order; a chip buff might print as x, y, weapon, staticFilterChip, [message], {message: hi},
// 3.
std::string Buff::toString() const {
    std::string params = "[";
    const auto& req = requiredParams(display);
    for (std::size_t i = 0; i < req.size(); ++i) params += (i ? ", " : "") + req[i];
    params += "]";
    std::string map = "{";
    bool first = true;
    for (const auto& [k, v] : displayParams.items()) {
        map += (first ? "" : ", ") + k + ": " + valueText(v);
        first = false;
    }
    map += "}";
    return id + ", " + belongTo + ", " + std::string(kSourceNames[static_cast<int>(source)]) + ", " +
           std::string(kDisplayNames[static_cast<int>(display)]) + ", " + params + ", " + map + ", " +
           std::to_string(order);
}

bool BuffPool::isValid(const Buff& buff) {
    for (const auto& key : requiredParams(buff.display))
        if (!buff.displayParams.contains(key)) return false;
    return true;
}

void BuffPool::registerBuff(Buff buff) {
    if (!isValid(buff)) {
        logger().e("invalid buff: " + buff.toString());
        return;
    }
    auto& p = pool();
    // Uses Buff::operator==, so only the id is compared: the first record with a given id wins and
    // later ones are logged and dropped, each check scanning the whole pool.
    if (std::find(p.begin(), p.end(), buff) != p.end()) {
        logger().e("already registered buff: " + buff.toString());
        return;
    }
    logger().d("registered buff: " + buff.toString());
    p.push_back(std::move(buff));
}

void BuffPool::init() { initFromText(loadLibJsonString("assets/bufflist.json")); }

void BuffPool::initFromText(const std::string& text) {
    const auto root = parseJsonText<nlohmann::ordered_json>(text);  // throws on text that is not JSON
    if (!root.is_object()) throw std::runtime_error("buff list: root is not an object");
    auto dataIt = root.find("data");
    if (dataIt == root.end() || !dataIt->is_array()) throw std::runtime_error("buff list: \"data\" is not a list");
    logger().d("loaded buffs: " + std::to_string(dataIt->size()));
    for (const auto& record : *dataIt) {
        if (!record.is_object()) throw std::runtime_error("buff list: a record is not an object");
        Buff b(requiredString(record, "id"));
        b.belongTo = requiredString(record, "belongTo");
        b.source = buffSourceFromName(requiredString(record, "source"));
        b.display = buffDisplayFromName(requiredString(record, "display"));
        const auto& params = requiredField(record, "displayParams");
        if (!params.is_object()) throw std::runtime_error("buff list: \"displayParams\" is not an object");
        b.displayParams = params;
        const auto& order = requiredField(record, "order");
        if (!order.is_number_integer()) throw std::runtime_error("buff list: \"order\" is not an integer");
        const auto o = order.get<long long>();
        // Checked on the long long before narrowing, so an order such as 3000000000 is rejected
        // instead of wrapping.
        if (o < INT32_MIN || o > INT32_MAX) throw std::runtime_error("buff list: \"order\" out of range");
        b.order = static_cast<int>(o);
        registerBuff(std::move(b));
    }
}

std::vector<Buff> BuffPool::getSelfConstellationBuff(std::string_view characterId) {
    std::vector<Buff> out;
    for (const auto& b : pool())
        if (b.source == BuffSource::selfConstellation && b.belongTo == characterId) out.push_back(b);
    std::stable_sort(out.begin(), out.end(), [](const Buff& a, const Buff& b) { return a.order < b.order; });
    return out;
}

const std::vector<Buff>& BuffPool::all() { return pool(); }

void BuffPool::clearForTests() { pool().clear(); }

}  // namespace qm
