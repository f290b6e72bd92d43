#pragma once
#include <stdexcept>

namespace qm {

// A lookup that a table or catalogue cannot answer (unknown id, key, level or rarity).
class LookupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qm
