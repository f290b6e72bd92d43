#pragma once
// The common head of the catalogue records (characters, weapons, artifact sets).
#include <string>
#include <string_view>

namespace qm {

struct BaseEntity {
    std::string id;        // "10000037", "15502"
    std::string eNname;    // English name
    std::string cNname;    // Chinese name
    std::string jAname;    // Japanese name
    std::string imageurl;  // bundle path or relative remote path

    // The name for the UI language "en", "zh" or "ja"; the empty text for any other code.
    const std::string& getName(std::string_view languageCode) const;

    bool operator==(const BaseEntity&) const = default;
};

}  // namespace qm
