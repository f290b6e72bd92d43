#pragma once
// What the character, weapon and artifact catalogues share: entries by id in insertion order,
// replaced whole (holders of an old entry keep it), the list-file walk, detail loads, and the
// failure states the program shows (a failed catalogue load, failed background detail loads).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "generated/json/json_convert.h"
#include "utils/asset_text.h"
#include "utils/background_tasks.h"
#include "utils/errors.h"
#include "utils/log.h"
#include "utils/ordered_map.h"

namespace qm {

// A bundle JSON file whose top level must be an object.
Json loadAssetObject(const std::string& path);
// Calls fn for each element of the "data" list of a catalogue list file, in file order; the file
// must be an object with a "data" list of objects.
void forEachListElement(const std::string& path, const std::function<void(const Json&)>& fn);
// Values of a list element that are taken as they are: another JSON kind is a type error.
bool requireBool(const Json& element, const char* key);
int requireInt(const Json& element, const char* key);
std::string requireString(const Json& element, const char* key);

// Entry must have `entity.id`, `loaded` and `void takeListFlags(const Entry&)`.
template <typename Entry>
class CatalogueStore {
public:
    using Ref = std::shared_ptr<const Entry>;

    // `noun` names the entries in log lines ("character"), `folder` their detail files.
    CatalogueStore(std::string noun, std::string folder) : noun_(std::move(noun)), folder_(std::move(folder)) {}

    // Runs a whole catalogue load; its first failure ends it, is logged and kept as loadError.
    void load(const std::function<void()>& steps) {
        loadError_.reset();
        try {
            steps();
            logger().d("loaded " + noun_ + "s: " + std::to_string(entries_.size()));
        } catch (const std::exception& e) {
            loadError_ = e.what();
            logger().e("load " + noun_ + "s exception: " + e.what());
        }
    }

    // Stores a list-file entry. A detail-loaded entry of that id stays (with the list's flags):
    // a thinner entry never replaces a fuller one.
    Ref putListEntry(const std::string& id, Entry entry) {
        if (const Ref* current = entries_.find(id); current != nullptr && (*current)->loaded) {
            auto kept = std::make_shared<Entry>(**current);
            kept->takeListFlags(entry);
            return entries_.put(id, std::move(kept));
        }
        return entries_.put(id, std::make_shared<const Entry>(std::move(entry)));
    }

    // The entry with its detail file read and stored under the entry's id; an entry already
    // loaded is returned as it is. Failures reach the caller and leave the catalogue unchanged.
    // build(json, old) makes the new entry from the detail object.
    template <typename Build>
    Ref loadDetail(const Ref& entry, Build build) {
        if (entry->loaded) return entry;
        const std::string id = entry->entity.id;
        Entry fresh = build(loadAssetObject("assets/" + folder_ + "/" + id + ".json"), *entry);
        fresh.loaded = true;
        Ref stored = entries_.put(id, std::make_shared<const Entry>(std::move(fresh)));
        detailErrors_.erase(id);
        logger().i("loaded " + noun_ + ": " + stored->entity.id);
        return stored;
    }

    // Starts a detail load without waiting; its failure is logged and kept by id.
    void loadInBackground(const Ref& entry, std::function<Ref(const Ref&)> load) {
        runInBackground([this, entry, load = std::move(load)] {
            try {
                load(entry);
            } catch (const std::exception& e) {
                detailErrors_.put(entry->entity.id, e.what());
                logger().e("load " + noun_ + " detail exception: " + entry->entity.id + ": " + e.what());
            }
        });
    }

    const Ref& get(const std::string& id) const {
        if (const Ref* e = entries_.find(id)) return *e;
        throw LookupError("unknown " + noun_ + " id: " + id);
    }
    const OrderedMap<std::string, Ref>& entries() const { return entries_; }
    const std::optional<std::string>& loadError() const { return loadError_; }
    const OrderedMap<std::string, std::string>& detailErrors() const { return detailErrors_; }
    void clear() {
        entries_.clear();
        loadError_.reset();
        detailErrors_.clear();
    }

private:
    std::string noun_;
    std::string folder_;
    OrderedMap<std::string, Ref> entries_;
    std::optional<std::string> loadError_;
    OrderedMap<std::string, std::string> detailErrors_;
};

}  // namespace qm
