#pragma once
// Reading and applying a saved build (the start-up restore and paste). The whole input is
// parsed and checked into a staged build first, with the same key table that exportdata writes
// with; it is applied only when every check passed, in one notification.
#include <cstddef>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "calculator/saved_build.h"
#include "utils/element_type.h"

namespace qm {

// A build that cannot be applied. The message names the first bad key and how many further
// problems the input has; nothing has been changed.
class SavedBuildError : public std::runtime_error {
public:
    SavedBuildError(const std::string& message, std::string key = {}, std::size_t furtherProblems = 0)
        : std::runtime_error(message), key_(std::move(key)), further_(furtherProblems) {}
    // The first bad key; empty when the input as a whole is unusable (not JSON, not an object).
    const std::string& key() const { return key_; }
    std::size_t furtherProblems() const { return further_; }

private:
    std::string key_;
    std::size_t further_;
};

// Pasted or stored text larger than this is refused before parsing.
inline constexpr std::size_t kMaxSavedBuildBytes = 64 * 1024;

// A checked build, ready to apply.
struct StagedBuild {
    SavedBuild build;  // ids resolved (short names mapped), every value in range
    // Keys the input held; a missing buff key keeps the current value, and the panels leave the
    // text of that key's number field as it is.
    std::set<std::string, std::less<>> keysPresent;
    ElementType characterElement = ElementType::diy;  // the theme follows it

    bool has(std::string_view key) const { return keysPresent.find(key) != keysPresent.end(); }
};

// Parses and checks a saved build against the current state (missing optional keys keep the
// current values). Throws SavedBuildError; reads only.
StagedBuild readSavedBuild(std::string_view text);
// The same for an object already decoded (its size is the caller's to bound).
StagedBuild readSavedBuildObject(const nlohmann::json& object);

// Writes a staged build into GlobalState and the build variables with one notification (whose
// listener recomputes the build), after the weapon-effect reset and both set-flag updates.
void applySavedBuild(const StagedBuild& staged);

// Reads, then applies. On failure nothing changes and SavedBuildError is thrown.
StagedBuild setBuild(std::string_view text);

}  // namespace qm
