#pragma once
// The one build state: what the user edits (character, talents, weapon, artifact sets and pieces,
// enemy), the active catalogue buffs, the data-source switch, the loaded flags and the bar
// scales. Every setter stores and notifies (even an equal value); listeners run synchronously in
// registration order, and the first one, registered by the constructor, runs buildcalc once the
// three catalogues are loaded.
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "artifacts/artifact_model.h"
#include "calculator/buff.h"
#include "utils/element_type.h"

namespace qm {

class GlobalState {
public:
    using Listener = std::function<void()>;

    static GlobalState& instance();

    GlobalState(const GlobalState&) = delete;
    GlobalState& operator=(const GlobalState&) = delete;

    // Listeners: called in registration order on every notification. Returns a handle for removal.
    int addListener(Listener listener);
    void removeListener(int handle);
    void notifyListeners();

    bool cnMode() const { return cnMode_; }
    void setCnMode(bool v);
    bool characterLoaded() const { return characterLoaded_; }
    void setCharacterLoaded(bool v) { store(characterLoaded_, v); }
    bool weaponLoaded() const { return weaponLoaded_; }
    void setWeaponLoaded(bool v) { store(weaponLoaded_, v); }
    bool artifactLoaded() const { return artifactLoaded_; }
    void setArtifactLoaded(bool v) { store(artifactLoaded_, v); }
    bool allLoaded() const { return characterLoaded_ && weaponLoaded_ && artifactLoaded_; }
    // All three loaded flags false, one notification.
    void setLoaded();

    // Levels, talent levels, constellation, weapon level and refinement are clamped to their
    // ranges (1-90, 1-15, 0-6, 1-90, 1-5): a value outside them has no row in any table.
    const std::string& currentCharacter() const { return currentCharacter_; }
    void setCurrentCharacter(std::string v) { store(currentCharacter_, std::move(v)); }
    int level() const { return level_; }
    void setLevel(int v) { store(level_, std::clamp(v, 1, 90)); }
    int natkLv() const { return natkLv_; }
    void setNatkLv(int v) { store(natkLv_, std::clamp(v, 1, 15)); }
    int eskillLv() const { return eskillLv_; }
    void setEskillLv(int v) { store(eskillLv_, std::clamp(v, 1, 15)); }
    int eburstLv() const { return eburstLv_; }
    void setEburstLv(int v) { store(eburstLv_, std::clamp(v, 1, 15)); }
    int cons() const { return cons_; }
    void setCons(int v) { store(cons_, std::clamp(v, 0, 6)); }
    const std::string& weaponSelect() const { return weaponSelect_; }
    void setWeaponSelect(std::string v) { store(weaponSelect_, std::move(v)); }
    int weaponLv() const { return weaponLv_; }
    void setWeaponLv(int v) { store(weaponLv_, std::clamp(v, 1, 90)); }
    int weaponRef() const { return weaponRef_; }
    void setWeaponRef(int v) { store(weaponRef_, std::clamp(v, 1, 5)); }
    const std::string& artifactSetA() const { return artifactSetA_; }
    void setArtifactSetA(std::string v) { store(artifactSetA_, std::move(v)); }
    const std::string& artifactSetB() const { return artifactSetB_; }
    void setArtifactSetB(std::string v) { store(artifactSetB_, std::move(v)); }
    int enemyLevel() const { return enemyLevel_; }
    void setEnemyLevel(int v) { store(enemyLevel_, v); }
    int enemyType() const { return enemyType_; }
    void setEnemyType(int v) { store(enemyType_, v); }
    int enemyDefence() const { return enemyDefence_; }
    void setEnemyDefence(int v) { store(enemyDefence_, v); }
    int dmgScale() const { return dmgScale_; }
    void setDmgScale(int v) { store(dmgScale_, v); }
    int statScale() const { return statScale_; }
    void setStatScale(int v) { store(statScale_, v); }

    // Artifacts: the map always holds all five slots.
    ArtifactAttribute& getArtifactAttribute(ArtifactType slot) { return artifacts_[idx(slot)]; }
    const ArtifactAttribute& getArtifactAttribute(ArtifactType slot) const { return artifacts_[idx(slot)]; }
    ArtifactAttr getArtifactMainAttr(ArtifactType slot) const { return artifacts_[idx(slot)].mainPropId; }
    int getArtifactLevel(ArtifactType slot) const { return artifacts_[idx(slot)].level; }
    int getArtifactStar(ArtifactType slot) const { return artifacts_[idx(slot)].star; }
    void setArtifactMainAttr(ArtifactType slot, ArtifactAttr attr);
    // Clamped to 1-20 and to the rarities of the main-stat table, 4-5.
    void setArtifactLevel(ArtifactType slot, int level);
    void setArtifactStar(ArtifactType slot, int star);
    void setArtifactAttrValue(ArtifactType slot, ArtifactAttr attr, double value);
    void setArtifactAttrOn(ArtifactType slot, ArtifactAttr attr, bool on);
    void resetArtifactAttr(ArtifactType slot);

    double getMainArtifactAttrValue(ArtifactType slot, ArtifactAttr attr) const;
    double getSumMainArtifactAttrValue(ArtifactAttr attr) const;
    double getSumArtifactAttrValue(ArtifactAttr attr) const;
    double getSumMainArtifactAttrValueByBase(ArtifactAttr attr, double base) const {
        return getSumMainArtifactAttrValue(attr) * base;
    }
    double getSumArtifactAttrValueByBase(ArtifactAttr attr, double base) const {
        return getSumArtifactAttrValue(attr) * base;
    }

    // Base statistics from the catalogues; an id the catalogue lacks is a LookupError.
    int getWeaponAtk() const;
    int getCharacterBaseAtk() const;
    int getCharacterBaseDef() const;
    int getCharacterBaseHp() const;

    // Enemy resistance per element as last computed; written without notification because the
    // recomputation itself writes it.
    int getEnemyResistance(ElementType e) const { return enemyResistance_[static_cast<int>(e)].value_or(0); }
    void setEnemyResistance(ElementType e, int percent) { enemyResistance_[static_cast<int>(e)] = percent; }

    // Active catalogue buffs, by id, in insertion order.
    const std::vector<Buff>& buffs() const { return buffs_; }
    bool hasBuff(const Buff& b) const { return hasBuffById(b.id); }
    bool hasBuffById(const std::string& id) const;
    void addBuff(const Buff& b);
    void removeBuff(const Buff& b);
    // Called after build variables changed, so the recomputation runs and panels refresh.
    void updateBuff() { notifyListeners(); }

    // Tests only: the default build again, with only the recomputation listener.
    void resetForTests();

    // Writes several fields and notifies once at the end (applying a whole build).
    class Batch {
    public:
        explicit Batch(GlobalState& s) : s_(s) { ++s_.batchDepth_; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        GlobalState& s_;
    };

private:
    GlobalState();
    void setDefaults();
    static int idx(ArtifactType t) { return static_cast<int>(t); }
    template <typename T>
    void store(T& field, T value) {
        field = std::move(value);
        notifyListeners();
    }

    bool cnMode_;
    bool characterLoaded_;
    bool weaponLoaded_;
    bool artifactLoaded_;
    std::string currentCharacter_;
    int level_;
    int natkLv_;
    int eskillLv_;
    int eburstLv_;
    int cons_;
    std::string weaponSelect_;
    int weaponLv_;
    int weaponRef_;
    std::string artifactSetA_;
    std::string artifactSetB_;
    std::array<ArtifactAttribute, kArtifactTypeCount> artifacts_;
    int enemyLevel_;
    int enemyType_;
    int enemyDefence_;
    std::array<std::optional<int>, 9> enemyResistance_;
    std::vector<Buff> buffs_;
    int dmgScale_;
    int statScale_;

    struct Entry {
        int handle;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextHandle_ = 0;
    int batchDepth_ = 0;
    bool pendingNotify_ = false;
};

}  // namespace qm
