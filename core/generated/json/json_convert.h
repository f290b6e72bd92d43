#pragma once
// Lenient reading of catalogue JSON: every field value is coerced to the field's type, and a
// value that cannot be coerced gives no value (the field keeps its default) instead of failing.
// Failures are written as one plain console line each, not to the program's logger.
#include <nlohmann/json.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "utils/ordered_map.h"

namespace qm {

// Catalogue JSON keeps the key order of its files.
using Json = nlohmann::ordered_json;

// Reading a record field that has no default and was never set.
class UnsetFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A record reader that cannot go on: a list field that is not a list, or a list element that
// gives no value.
class RecordReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A record field without a default: unset until a value is stored; reading it unset fails with
// an error naming the field.
template <typename T>
class Required {
public:
    explicit Required(const char* name) : name_(name) {}

    bool isSet() const { return value_.has_value(); }
    const T& get() const {
        if (!value_) throw UnsetFieldError(std::string(name_) + " is unset");
        return *value_;
    }
    T& get() {
        if (!value_) throw UnsetFieldError(std::string(name_) + " is unset");
        return *value_;
    }
    void set(T value) { value_ = std::move(value); }
    void reset() { value_.reset(); }
    Required& operator=(T value) {
        set(std::move(value));
        return *this;
    }
    const char* name() const { return name_; }

    bool operator==(const Required& other) const { return value_ == other.value_; }

private:
    const char* name_;
    std::optional<T> value_;
};

// The type names the conversion dispatches on: "String", "int", "double", "bool", "Map" and the
// record types' own names (kTypeName).
template <typename T>
constexpr std::string_view jsonTypeName() {
    if constexpr (std::is_same_v<T, std::string>) return "String";
    else if constexpr (std::is_same_v<T, std::int64_t>) return "int";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, Json>) return "Map";
    else return T::kTypeName;
}

// The text form of any JSON value: a text as it is, an integer as its digits, a real as its
// shortest round-trip text with at least one decimal ("2.0"), arrays "[a, b]", objects "{k: v}".
std::string jsonTextForm(const Json& value);

class JsonConvert {
public:
    using Reader = std::function<std::any(const Json&)>;
    using Console = std::function<void(const std::string&)>;

    // Coerces one JSON value to T; no value for null and for anything that cannot be coerced.
    // Never throws.
    template <typename T>
    std::optional<T> convert(const Json& value) const;

    // The coercion proper; may throw.
    template <typename T>
    std::optional<T> _asT(const Json& value) const;

    // The record readers by type name, in registration order.
    const OrderedMap<std::string, Reader>& convertFuncMap() const { return funcs_; }

    // Where failure lines go (standard output by default); returns the previous sink.
    Console setConsole(Console console);

private:
    friend JsonConvert& jsonConvert();
    JsonConvert();

    std::any readRecord(std::string_view typeName, const Json& value) const;
    std::optional<std::int64_t> asInt(const std::string& text) const;
    double asDouble(const std::string& text) const;
    void report(std::string_view typeName, const std::exception& error) const;

    // Record conversions under way, innermost last: the stack the failure lines print.
    class Frame {
    public:
        explicit Frame(std::string_view typeName);
        ~Frame();
    };

    OrderedMap<std::string, Reader> funcs_;
    Console console_;
};

// The program's one conversion service, created at first use.
JsonConvert& jsonConvert();

template <typename T>
std::optional<T> JsonConvert::convert(const Json& value) const {
    if (value.is_null()) return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) return value.get<std::string>();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
        if (value.is_number_unsigned() && value.get<std::uint64_t>() <= INT64_MAX)
            return static_cast<std::int64_t>(value.get<std::uint64_t>());
    } else if constexpr (std::is_same_v<T, double>) {
        if (value.is_number_float()) return value.get<double>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
    }
    try {
        return _asT<T>(value);
    } catch (const std::exception& e) {
        report(jsonTypeName<T>(), e);
        return std::nullopt;
    }
}

template <typename T>
std::optional<T> JsonConvert::_asT(const Json& value) const {
    constexpr std::string_view name = jsonTypeName<T>();
    // The text form is made only where it is read: for a record it would be the whole subtree.
    if constexpr (std::is_same_v<T, std::string>) {
        return jsonTextForm(value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return asInt(jsonTextForm(value));
    } else if constexpr (std::is_same_v<T, double>) {
        return asDouble(jsonTextForm(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::string text = jsonTextForm(value);
        if (text == "0" || text == "1") return text == "1";
        return text == "true";
    } else if constexpr (std::is_same_v<T, Json>) {
        if (!value.is_object()) throw std::runtime_error("not a JSON object: " + jsonTextForm(value));
        return value;
    } else {
        Frame frame(name);
        return std::any_cast<T>(readRecord(name, value));
    }
}

}  // namespace qm
