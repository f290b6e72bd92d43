#include "utils/json_text.h"

#include <string>
#include <utility>
#include <vector>

namespace qm {

namespace {

[[noreturn]] void tooDeep() {
    throw JsonDepthError("JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
}

// A SAX handler that keeps the open arrays and objects on its own stack, their members in
// movable pairs, and makes each one whole at its end.
template <typename J>
class TreeBuilder {
public:
    bool null() { return put(J()); }
    bool boolean(bool v) { return put(J(v)); }
    bool number_integer(typename J::number_integer_t v) { return put(J(v)); }
    bool number_unsigned(typename J::number_unsigned_t v) { return put(J(v)); }
    bool number_float(typename J::number_float_t v, const std::string&) { return put(J(v)); }
    bool string(typename J::string_t& v) { return put(J(std::move(v))); }
    bool binary(typename J::binary_t& v) { return put(J::binary(std::move(v))); }

    bool start_object(std::size_t) { return open(true); }
    bool key(typename J::string_t& k) {
        open_.back().key = std::move(k);
        return true;
    }
    bool end_object() {
        Open o = std::move(open_.back());
        open_.pop_back();
        J object = J::object();
        auto& members = object.template get_ref<typename J::object_t&>();
        if constexpr (requires { members.reserve(o.members.size()); }) members.reserve(o.members.size());
        for (auto& [k, v] : o.members) members[std::move(k)] = std::move(v);
        return put(std::move(object));
    }
    bool start_array(std::size_t) { return open(false); }
    bool end_array() {
        Open o = std::move(open_.back());
        open_.pop_back();
        J array = J::array();
        array.template get_ref<typename J::array_t&>() = std::move(o.items);
        return put(std::move(array));
    }

    // The parser's own exception, of its own type.
    template <typename Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        throw e;
    }

    J take() { return std::move(root_); }

private:
    struct Open {
        bool object = false;
        typename J::string_t key;
        std::vector<std::pair<typename J::string_t, J>> members;
        std::vector<J> items;
    };

    bool open(bool object) {
        if (open_.size() >= kMaxJsonDepth) tooDeep();
        open_.push_back(Open{object, {}, {}, {}});
        return true;
    }

    bool put(J value) {
        if (open_.empty()) root_ = std::move(value);
        else if (Open& o = open_.back(); o.object) o.members.emplace_back(std::move(o.key), std::move(value));
        else o.items.push_back(std::move(value));
        return true;
    }

    std::vector<Open> open_;
    J root_;
};

// Whether arrays and objects nest deeper than the limit; brackets inside strings do not count.
// Exact for JSON text; for other text the parser's own error follows anyway.
bool deeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace

template <typename J>
J parseJsonText(std::string_view text) {
    if constexpr (requires(typename J::object_t members) { members.reserve(1); }) {
        // Objects kept in a vector (file order): built whole, so none is copied as it grows.
        TreeBuilder<J> builder;
        J::sax_parse(text.begin(), text.end(), &builder);
        return builder.take();
    } else {
        // Objects in a tree, which grows without copies: the library's own builder is faster.
        if (deeperThan(text, kMaxJsonDepth)) tooDeep();
        return J::parse(text.begin(), text.end());
    }
}

template nlohmann::json parseJsonText<nlohmann::json>(std::string_view);
template nlohmann::ordered_json parseJsonText<nlohmann::ordered_json>(std::string_view);

}  // namespace qm
