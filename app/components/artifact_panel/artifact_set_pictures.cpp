/*
 * Holds a constant table that pairs each artifact-set key with the bundle path of its picture. The
 * span accessor exposes the table in its declared order, and the lookup scans the same table by
 * key.
 */
#include "components/artifact_panel/artifact_set_pictures.h"

namespace qm::app {

namespace {
// Keys are matched exactly and case-sensitively. If a key were listed twice, lookups would return
// the first entry's picture. Paths are passed on as stored.
constexpr ArtifactSetPicture kPictures[] = {
    {"blizzard", "images/Item_Snowswept_Memory.png"},
    {"troupe", "images/Item_Troupes_Dawnlight.png"},
    {"royal", "images/Item_Royal_Flora.png"},
    {"gladiator", "images/Item_Gladiator_Nostalgia.png"},
    {"maiden", "images/Item_Maiden's_Distant_Love.png"},
    {"thunderbird", "images/Item_Thunderbird's_Mercy.png"},
    {"thundersoother", "images/Item_Thundersoother's_Heart.png"},
    {"reminiscenceofshime", "images/Item_Reminiscence_of_Shime.png"},
    {"tsuba", "images/Item_Magnificent_Tsuba.png"},
    {"witch", "images/Item_Witch's_Flower_of_Blaze.png"},
    {"echo", "images/Item_Echoes_of_an_Offering.png"},
    {"vermillion", "images/Item_Vermillion_Hereafter.png"},
    {"pale", "images/Item_Stainless_Bloom.png"},
    {"husk", "images/Item_Bloom_Times.png"},
    {"blood", "images/Item_Bloodstained_Flower_of_Iron.png"},
    {"viridescent", "images/Item_In_Remembrance_of_Viridescent_Fields.png"},
    {"archaic", "images/Item_Flower_of_Creviced_Cliff.png"},
    {"tenacity", "images/Item_Flower_of_Accolades.png"},
    {"bolide", "images/Item_Summer_Night_Bloom.png"},
    {"heartofdepth", "images/Item_Gilded_Corsage.png"},
    {"oceanhued", "images/Item_Sea-Dyed_Blossom.png"},
    {"glideddream", "images/Item_Gilded_Dreams.png"},
    {"deepwood", "images/Item_Deepwood_Memories.png"},
    {"desert", "images/UI_RelicIcon_15027_4.png"},
    {"flower", "images/UI_RelicIcon_15028_4.png"},
    {"nymph", "images/UI_RelicIcon_15029_4.png"},
    {"glow", "images/UI_RelicIcon_15030_4.png"},
    {"marechaussee", "images/UI_RelicIcon_15031_4.png"},
    {"golden", "images/UI_RelicIcon_15032_4.png"},
    {"daypast", "images/UI_RelicIcon_15033_4.png"},
    {"nighttime", "images/UI_RelicIcon_15034_4.png"},
    {"fragment", "images/i_n400301.webp"},
    {"reverie", "images/i_n400311.webp"},
};
}  // namespace

// The span views the static array directly, so it stays valid for the whole run of the program and
// no copy is made.
std::span<const ArtifactSetPicture> artifactSetPictures() { return kPictures; }

// Scans in table order and returns the first exact match, or nullopt when no key matches. The
// returned view points into the static table, so it never outlives its data.
std::optional<std::string_view> artifactSetPicture(std::string_view key) {
    for (const ArtifactSetPicture& p : kPictures)
        if (p.key == key) return p.picture;
    return std::nullopt;
}

}  // namespace qm::app
