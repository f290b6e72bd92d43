/*
 * Keeps the artifact-set catalogue in one shared CatalogueStore. init hands _initFromLib to the
 * store. For each element of the list file, _initFromLib builds an Artifact carrying that
 * element's spoiler value and stores it under the element's id. It then passes the stored entry to
 * loadInBackground. The background load reads the set's detail JSON and builds a new Artifact from
 * it, which the store keeps in place of the list entry. The remaining methods only forward to the
 * store.
 */
#include "artifacts/artifact_manager.h"

#include "utils/catalogue_store.h"

namespace qm {

namespace {
// A function-local static, so the store is built on first use and every manager method works on
// the same instance.
CatalogueStore<Artifact>& store() {
    static CatalogueStore<Artifact> s("artifact", "artifact");
    return s;
}
}  // namespace

Artifact Artifact::fromJson(const Json& json, bool spoiler) {
    Artifact a;
    a.entity = ArtifactEntity::fromJson(json);
    a.spoiler = spoiler;
    return a;
}

void ArtifactManager::init() { store().load(_initFromLib); }

void ArtifactManager::_initFromLib() {
    forEachListElement("assets/artifactlist.json", [](const Json& element) {
        const bool spoiler = requireBool(element, "spoiler");
        Artifact entry = Artifact::fromJson(element, spoiler);
        loadInBackground(store().putListEntry(requireString(element, "id"), std::move(entry)));
    });
}

const std::optional<std::string>& ArtifactManager::loadError() { return store().loadError(); }

ArtifactRef ArtifactManager::loadFromRemote(const ArtifactRef& entry) {
    // Detail JSON has no spoiler field, so the rebuilt entry copies the flag from the entry it
    // replaces; otherwise the list file's value would be lost.
    return store().loadDetail(entry,
                              [](const Json& json, const Artifact& old) { return Artifact::fromJson(json, old.spoiler); });
}

void ArtifactManager::loadInBackground(const ArtifactRef& entry) { store().loadInBackground(entry, loadFromRemote); }

const OrderedMap<std::string, std::string>& ArtifactManager::detailLoadErrors() { return store().detailErrors(); }

OrderedMap<std::string, ArtifactRef> ArtifactManager::getArtifacts() { return store().entries(); }

ArtifactRef ArtifactManager::getArtifact(const std::string& id) { return store().get(id); }

void ArtifactManager::clearForTests() { store().clear(); }

}  // namespace qm
