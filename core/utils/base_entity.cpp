/*
 * Returns one of three stored names, chosen by the exact UI language code.
 */
#include "utils/base_entity.h"

namespace qm {

const std::string& BaseEntity::getName(std::string_view languageCode) const {
    // It is static so that an unknown code still gets a reference that stays valid.
    static const std::string kNone;
    if (languageCode == "en") return eNname;
    if (languageCode == "zh") return cNname;
    if (languageCode == "ja") return jAname;
    return kNone;
}

}  // namespace qm
