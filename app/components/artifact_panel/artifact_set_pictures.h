#pragma once
// The set picture table: one bundle picture for each of the 33 artifact-set keys, in the order of
// ArtifactSet. The artifact card and its choosers use it; the character card and the community
// builds page look set pictures up here too.
#include <optional>
#include <span>
#include <string_view>

namespace qm::app {

struct ArtifactSetPicture {
    std::string_view key;      // the set key ("blizzard")
    std::string_view picture;  // bundle path
};

std::span<const ArtifactSetPicture> artifactSetPictures();
// The picture of a set key; none for a key outside the table.
std::optional<std::string_view> artifactSetPicture(std::string_view key);

}  // namespace qm::app
