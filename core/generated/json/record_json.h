#pragma once
// The one reader and writer that every catalogue record uses, driven by the record's table of
// (JSON key, member) pairs in declaration order, so a key can never be read and not written.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "generated/json/json_convert.h"
#include "utils/base_entity.h"
#include "utils/ordered_map.h"

namespace qm::recordjson {

template <typename Owner, typename T>
struct Field {
    const char* key;
    T Owner::*member;
};

template <typename Owner, typename T>
constexpr Field<Owner, T> field(const char* key, T Owner::*member) {
    return {key, member};
}

// The five keys every top-level catalogue record starts with.
inline constexpr auto kBaseEntityFields =
    std::tuple{field("id", &BaseEntity::id), field("ENname", &BaseEntity::eNname), field("CNname", &BaseEntity::cNname),
               field("JAname", &BaseEntity::jAname), field("imageurl", &BaseEntity::imageurl)};

template <typename T>
struct IsVector : std::false_type {};
template <typename E>
struct IsVector<std::vector<E>> : std::true_type {};

template <typename T>
struct IsRequired : std::false_type {};
template <typename T>
struct IsRequired<Required<T>> : std::true_type {
    using Inner = T;
};

inline std::string fieldName(std::string_view record, const char* key) {
    return std::string(record) + "." + key;
}

// A single value goes through the lenient conversion; a list must be a list, and every element
// must convert, or the whole record fails.
template <typename T>
std::optional<T> readValue(const Json* value, std::string_view record, const char* key) {
    if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        if (value == nullptr || value->is_null()) return std::nullopt;
        if (!value->is_array()) throw RecordReadError(fieldName(record, key) + " is not a list");
        T out;
        out.reserve(value->size());
        for (std::size_t i = 0; i < value->size(); ++i) {
            std::optional<E> item = jsonConvert().convert<E>((*value)[i]);
            if (!item)
                throw RecordReadError(fieldName(record, key) + "[" + std::to_string(i) + "] cannot be read");
            out.push_back(std::move(*item));
        }
        return out;
    } else {
        static const Json kNull;
        return jsonConvert().convert<T>(value == nullptr ? kNull : *value);
    }
}

template <typename R, typename Owner, typename T>
void readField(R& record, const Json& json, const Field<Owner, T>& f) {
    auto it = json.find(f.key);
    const Json* value = it == json.end() ? nullptr : &*it;
    if constexpr (IsRequired<T>::value) {
        if (auto v = readValue<typename IsRequired<T>::Inner>(value, R::kTypeName, f.key))
            (record.*f.member).set(std::move(*v));
    } else {
        if (auto v = readValue<T>(value, R::kTypeName, f.key)) record.*f.member = std::move(*v);
    }
}

inline void requireObject(const Json& json, std::string_view record) {
    if (!json.is_object()) throw RecordReadError(std::string(record) + ": not a JSON object");
}

template <typename R, typename... F>
R readRecord(const Json& json, const std::tuple<F...>& fields) {
    requireObject(json, R::kTypeName);
    R record;
    std::apply([&](const auto&... f) { (readField(record, json, f), ...); }, fields);
    return record;
}

template <typename T>
Json writeValue(const T& value) {
    if constexpr (IsVector<T>::value) {
        Json out = Json::array();
        for (const auto& item : value) out.push_back(writeValue(item));
        return out;
    } else if constexpr (IsRequired<T>::value) {
        return writeValue(value.get());
    } else if constexpr (requires { value.toJson(); }) {
        return value.toJson();
    } else {
        return Json(value);
    }
}

template <typename R, typename... F>
Json writeRecord(const R& record, const std::tuple<F...>& fields) {
    Json out = Json::object();
    std::apply([&](const auto&... f) { ((out[f.key] = writeValue(record.*f.member)), ...); }, fields);
    return out;
}

// A record whose JSON object is itself the map: every member whose name keyOf accepts and whose
// value converts becomes an entry, in the object's order; the others are skipped.
template <typename K, typename V, typename KeyOf>
OrderedMap<K, V> readMap(const Json& json, std::string_view record, KeyOf keyOf) {
    requireObject(json, record);
    OrderedMap<K, V> out;
    for (const auto& [name, value] : json.items()) {
        std::optional<K> key = keyOf(name);
        if (!key) continue;
        if (std::optional<V> v = jsonConvert().convert<V>(value)) out.put(*key, std::move(*v));
    }
    return out;
}

template <typename K, typename V, typename NameOf>
Json writeMap(const OrderedMap<K, V>& map, NameOf nameOf) {
    Json out = Json::object();
    for (const auto& [key, value] : map) out[std::string(nameOf(key))] = writeValue(value);
    return out;
}

inline std::optional<std::string> anyName(const std::string& name) { return name; }
inline const std::string& sameName(const std::string& name) { return name; }

}  // namespace qm::recordjson
