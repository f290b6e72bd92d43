#pragma once
// Reading a player's public showcase into the build: the request's address and header, the
// cards of the answer's characters, and the mapping of one character (level, constellation,
// talents, weapon, artifact stats, sets) onto the build state.
//
// A character is read whole into a ShowcaseBuild first and applied only when every value could
// be read, so an answer with a bad value changes nothing. Whatever is applied names only ids the
// catalogues know: a weapon the catalogue lacks becomes the user-defined weapon of the
// character's class, and a stat tag outside the tables is skipped with a warning.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "artifacts/artifact_model.h"

namespace qm::app {

// The answer keeps its key order: the talent levels are read by position.
using OrderedJson = nlohmann::ordered_json;

// An answer (or one character of it) that cannot be read; nothing has been applied.
class ShowcaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kMaxPlayerIdLength = 10;

// A player id is 1 to 10 ASCII digits.
bool isValidPlayerId(const QString& uid);
// The showcase address of a valid id (percent-encoded): the service's "/api/uid/<id>/", or with
// the China data source the makers' mirror followed by "/<id>". An invalid id gives an empty URL.
QUrl showcaseUrl(const QString& uid, bool cnMode);
// The one header of the request: "Quillmark" + "3.6" + "windows".
QByteArray showcaseUserAgent();

// The set key of a showcase set id ("15031" -> "marechaussee"); empty when the table lacks it.
std::string setKeyOfShowcaseSetId(std::string_view setId);
// The two set choices from the pieces' set keys (in slot order): a key held by 4 or more pieces
// is A and B; else the first key held by 2 or 3 pieces is A and the next such key B. Empty when
// none. An empty key (a set outside the table) counts like any other.
std::pair<std::string, std::string> chooseSets(const std::vector<std::string>& setKeys);

// The character ids of the answer's "avatarInfoList", in showcase order (none when absent).
std::vector<std::string> avatarIdsOf(const OrderedJson& answer);

// What a card shows and what a tap imports.
struct ShowcaseCard {
    std::string avatarId;   // as the answer names it
    std::string cardId;     // the character the import sets: the id, or "diy" when unsupported
    std::string pictureId;  // whose picture the card shows
};
// The card of an id; none when the catalogue lacks the character (it cannot be shown).
std::optional<ShowcaseCard> showcaseCardFor(const std::string& avatarId);

// One character of the answer, read and checked.
struct ShowcaseBuild {
    std::string character;  // the card's id
    int level = 1;
    int cons = 0;
    int natkLv = 1;
    int eskillLv = 1;
    int eburstLv = 1;

    std::string weapon;           // a catalogue id or a weapon-class word
    bool weaponFromAnswer = false;  // the answer named a weapon id (the effect switches reset)
    std::optional<int> weaponLv;
    std::optional<int> weaponRef;

    struct Piece {
        bool present = false;  // the answer holds a piece for this slot
        std::optional<ArtifactAttr> main;
        std::vector<std::pair<ArtifactAttr, double>> subs;
    };
    std::array<Piece, kArtifactTypeCount> pieces;  // flower, plume, sands, goblet, circlet
    std::vector<std::string> setKeys;              // one per piece found, in slot order
    std::string setA;
    std::string setB;

    std::vector<std::string> warnings;  // what was skipped, for the log
};

// Reads the character at `slot` of "avatarInfoList" as the card `cardId` imports it. Throws
// ShowcaseError naming the value that is missing or of the wrong kind.
ShowcaseBuild readShowcaseCharacter(const OrderedJson& answer, int slot, const std::string& cardId,
                                    const std::string& avatarId);

// Writes the build into the build state with one notification (whose listener recomputes the
// build), after the weapon-effect reset (when the answer named a weapon) and the set flags.
// Artifact rarity, level and main-stat value stay as the slots have them.
void applyShowcaseBuild(const ShowcaseBuild& build);

}  // namespace qm::app
