/*
 * Turns the two stored set choices, A and B, into the per-set flags of the build variables.
 * kSetFlags lists each set key with pointers to its flag members. artifactstatcontrol first stores
 * the new choice for its slot. It then walks the whole table and sets each set's two-piece flag
 * when either choice names the set, and its four-piece flags when both do. A set in onlyRaise mode
 * only ever raises its four-piece flag.
 */
#include "artifacts/artifact_stat_control.h"

#include <array>

#include "variables/build_variables.h"

namespace qm {

namespace {

using Flag = bool BuildVariables::*;
using V = BuildVariables;

// How the four-piece flags of a set follow "both choices name it".
enum class FourPiece {
    follows,   // take the value
    onlyRaise  // set true when both name it, else left alone (it doubles as a teammate's buff switch)
};

struct SetFlags {
    std::string_view key;
    Flag twoPiece;                  // nullptr: the set has no two-piece flag
    std::array<Flag, 2> fourPiece;  // unused entries nullptr
    FourPiece mode = FourPiece::follows;
    Flag clearedAfter = nullptr;    // a flag switched off on every call, right after this set
};

// Each key is compared exactly with the stored choice strings, so a choice that matches no key
// clears every follows-mode flag. Sets absent from the table, or with empty entries, keep their
// flags unchanged.
constexpr SetFlags kSetFlags[] = {
    {"blizzard", &V::blizzard2pOn, {&V::blizzard4pOn, &V::blizzard4pfrozenOn}},
    {"troupe", &V::troupe2pOn, {&V::troupe4pOn}},
    {"royal", &V::royal2pOn, {&V::royal4pOn}},
    {"gladiator", &V::gladiator2pOn, {&V::gladiator4pOn}},
    {"maiden", &V::maiden2pOn, {&V::maiden4pOn}},
    {"thunderbird", &V::thunderbird2pOn, {&V::thunderbird4pOn}},
    {"thundersoother", nullptr, {&V::thundersoother4pOn}},
    {"reminiscenceofshime", &V::reminiscenceofshime2pOn, {&V::reminiscenceofshime4pOn}},
    {"witch", &V::witch2pOn, {&V::witch4pOn}},
    {"tsuba", &V::tsuba2pOn, {&V::tsuba4pOn}},
    {"pale", &V::pale2pOn, {&V::pale4pOn}},
    {"husk", &V::husk2pOn, {&V::husk4pOn}},
    {"blood", &V::blood2pOn, {}},
    {"viridescent", &V::viridescent2pOn, {}},
    {"archaic", &V::archaic2pOn, {}},
    {"tenacity", &V::tenacity2pOn, {&V::tenacity4pOn}},
    {"bolide", &V::bolide2pOn, {&V::bolide4pOn}},
    {"echo", &V::echo2pOn, {&V::echo4pOn}},
    {"vermillion", &V::vermillion2pOn, {&V::vermillion4pOn}},
    {"heartofdepth", &V::heartofdepth2pOn, {&V::heartofdepth4pOn}},
    {"oceanhued", &V::oceanhued2pOn, {&V::oceanhued4pOn}},
    {"glideddream", &V::glideddream2pOn, {&V::glideddream4pOn}},
    {"deepwood", &V::deepwood2pOn, {&V::deepwood4On}, FourPiece::onlyRaise},
    {"desert", &V::desert2pOn, {&V::desert4pOn}},
    {"flower", &V::flower2pOn, {&V::flower4pOn}},
    {"nymph", &V::nymph2pOn, {&V::nymph4pOn}},
    {"glow", &V::glow2pOn, {&V::glow4pOn}},
    {"marechaussee", &V::marechaussee2pOn, {&V::marechaussee4pOn}},
    {"golden", &V::golden2pOn, {&V::golden4pOn}, FourPiece::follows, &V::golden4pofffieldOn},
    {"daypast", &V::daypast2pOn, {&V::daypast4pOn}},
    {"nighttime", &V::nighttime2pOn, {&V::nighttime4pOn}},
    {"fragment", &V::fragment2pOn, {&V::fragment4pOn}},
    {"reverie", &V::reverie2pOn, {&V::reverie4pOn}},
};

}  // namespace

// The table is recomputed even when the slot is neither "A" nor "B". For example, with A = B =
// "deepwood", deepwood2pOn and deepwood4On are both true. If A then becomes "witch", deepwood2pOn
// stays true through B, and deepwood4On stays true because of onlyRaise.
void artifactstatcontrol(std::string_view slot, std::string_view setKey) {
    BuildVariables& v = vars();
    if (slot == "A") v.currentartifactsetA = std::string(setKey);
    else if (slot == "B") v.currentartifactsetB = std::string(setKey);

    for (const SetFlags& s : kSetFlags) {
        const bool a = v.currentartifactsetA == s.key;
        const bool b = v.currentartifactsetB == s.key;
        // A set chosen in one slot alone counts as two pieces. Choosing the same set in both slots
        // is how the four-piece state is expressed.
        if (s.twoPiece) v.*s.twoPiece = a || b;
        for (Flag f : s.fourPiece) {
            if (!f) continue;
            if (s.mode == FourPiece::follows) v.*f = a && b;
            else if (a && b) v.*f = true;
        }
        // Runs whatever the choices are, so this flag is off after every call.
        if (s.clearedAfter) v.*s.clearedAfter = false;
    }
}

}  // namespace qm
