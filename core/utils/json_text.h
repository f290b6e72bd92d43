#pragma once
// Parsing JSON text that comes from outside (bundle files, the buff list, a pasted build). The
// values and the parse errors are those of nlohmann's parse (a duplicate key keeps its first
// place and its last value), with two differences:
// - nesting deeper than kMaxJsonDepth is refused, since the walks over a tree (copies, text
//   forms, dumps) recurse and a deeper tree would overflow the stack;
// - an ordered object (a vector of members) is built once its members are known, so no member
//   is copied while it grows.
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace qm {

inline constexpr std::size_t kMaxJsonDepth = 512;

// Text nested deeper than kMaxJsonDepth.
class JsonDepthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// nlohmann::json or nlohmann::ordered_json. Throws nlohmann's parse errors and JsonDepthError.
template <typename J>
J parseJsonText(std::string_view text);

extern template nlohmann::json parseJsonText<nlohmann::json>(std::string_view);
extern template nlohmann::ordered_json parseJsonText<nlohmann::ordered_json>(std::string_view);

}  // namespace qm
