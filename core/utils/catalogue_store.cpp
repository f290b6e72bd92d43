/*
 * Reads bundle JSON for the catalogues and checks its shape. Each missing key or wrong JSON kind
 * becomes a std::runtime_error whose message names the key and shows the offending value.
 */
#include "utils/catalogue_store.h"

#include <stdexcept>

#include "utils/json_text.h"

namespace qm {

namespace {
const Json& member(const Json& element, const char* key) {
    auto it = element.find(key);
    if (it == element.end()) throw std::runtime_error(std::string("type error: no \"") + key + "\" in a list element");
    return *it;
}

[[noreturn]] void typeError(const char* key, const char* kind, const Json& value) {
    throw std::runtime_error(std::string("type error: \"") + key + "\" is not " + kind + ": " + value.dump());
}
}  // namespace

Json loadAssetObject(const std::string& path) {
    Json json = parseJsonText<Json>(loadLibJsonString(path));
    // Errors from reading the file or parsing the text reach the caller unchanged.
    if (!json.is_object()) throw std::runtime_error(path + ": the top level is not an object");
    return json;
}

void forEachListElement(const std::string& path, const std::function<void(const Json&)>& fn) {
    const Json list = loadAssetObject(path);
    auto data = list.find("data");
    if (data == list.end() || !data->is_array()) throw std::runtime_error(path + ": no \"data\" list");
    // A non-object element stops the walk after fn has already been called for the elements before
    // it.
    for (const Json& element : *data) {
        if (!element.is_object()) throw std::runtime_error(path + ": a list element is not an object");
        fn(element);
    }
}

bool requireBool(const Json& element, const char* key) {
    const Json& v = member(element, key);
    if (!v.is_boolean()) typeError(key, "a bool", v);
    return v.get<bool>();
}

int requireInt(const Json& element, const char* key) {
    const Json& v = member(element, key);
    if (!v.is_number_integer()) typeError(key, "an int", v);
    const auto n = v.get<std::int64_t>();
    // is_number_integer also accepts values outside int, and these are refused rather than
    // truncated: 3000000000 is a type error.
    if (n < INT32_MIN || n > INT32_MAX) typeError(key, "an int", v);
    return static_cast<int>(n);
}

std::string requireString(const Json& element, const char* key) {
    const Json& v = member(element, key);
    if (!v.is_string()) typeError(key, "a string", v);
    return v.get<std::string>();
}

}  // namespace qm
