#pragma once
// The game's elements as the model sees them. Formulas and panels name elements by key
// ("pyro"); the catalogue names them by value name ("fire").
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "utils/palette.h"

namespace qm {

enum class ElementType { wind, rock, ice, fire, water, electric, grass, physical, diy };

inline constexpr std::array<ElementType, 9> kAllElementTypes{
    ElementType::wind,  ElementType::rock,     ElementType::ice,      ElementType::fire, ElementType::water,
    ElementType::electric, ElementType::grass, ElementType::physical, ElementType::diy};

struct ElementInfo {
    std::string_view name;  // value name: "fire"
    std::string_view key;   // formula key: "pyro"
    std::string_view icon;  // asset path, "" for none
    const Swatch* color;
    int themeId;            // 1..8; 0 for diy (the fallback theme)
};

const ElementInfo& info(ElementType e);
inline std::string_view key(ElementType e) { return info(e).key; }
inline int themeId(ElementType e) { return info(e).themeId; }

// "ElementType.fire"
std::string toString(ElementType e);

// The value whose name equals the text exactly; diy when none does.
ElementType elementFromName(std::string_view name);
// The value whose key equals the text ("pyro" -> fire); none when no value has that key.
std::optional<ElementType> elementFromKey(std::string_view key);

}  // namespace qm
