#pragma once
// The artifact-set catalogue the wiki shows: filled at start-up from the list file, after which
// every set's detail file is read in the background. Entries are shared and replaced whole.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "artifacts/artifact_entity.h"
#include "utils/ordered_map.h"

namespace qm {

class Artifact {
public:
    ArtifactEntity entity;
    bool loaded = false;   // built from the detail file
    bool spoiler = false;  // unreleased content

    static Artifact fromJson(const Json& json, bool spoiler);
    const std::string& getName(std::string_view languageCode) const { return entity.getName(languageCode); }
    void takeListFlags(const Artifact& listEntry) { spoiler = listEntry.spoiler; }

    bool operator==(const Artifact&) const = default;
};

using ArtifactRef = std::shared_ptr<const Artifact>;

class ArtifactManager {
public:
    // The start-up load; the detail loads it starts run in the background. Never throws: a
    // failure is logged, ends the load (the entries stored before it stay) and is kept as
    // loadError until the next init.
    static void init();
    static const std::optional<std::string>& loadError();

    // The entry with its detail file read, stored in the catalogue; see WeaponManager.
    static ArtifactRef loadFromRemote(const ArtifactRef& entry);
    static void loadInBackground(const ArtifactRef& entry);
    static const OrderedMap<std::string, std::string>& detailLoadErrors();

    // A copy of the catalogue in insertion order.
    static OrderedMap<std::string, ArtifactRef> getArtifacts();
    // An id the catalogue lacks is a LookupError.
    static ArtifactRef getArtifact(const std::string& id);

    static void clearForTests();

private:
    static void _initFromLib();
};

}  // namespace qm
