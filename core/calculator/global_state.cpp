/*
 * Holds the single build state and its listeners: setters store a value and call notifyListeners,
 * which either runs every registered listener over a snapshot or, inside a Batch, only marks a
 * notification as pending. The first listener, added by the constructor, runs buildcalc only when
 * all three loaded flags are set, and logs its exceptions instead of rethrowing them. setDefaults
 * writes fields directly without notifying, so it serves both construction and resetForTests.
 */
#include "calculator/global_state.h"

#include <algorithm>
#include <exception>

#include "buildcalc/buildcalc.h"
#include "utils/log.h"

namespace qm {

namespace {
// One artifact piece with only its main attribute set; the default five pieces are built this way.
ArtifactAttribute piece(ArtifactAttr main) { return ArtifactAttribute(main); }
}  // namespace

GlobalState& GlobalState::instance() {
    // Allocated once and never deleted, so no destructor runs at exit and the returned reference
    // stays valid for the whole run.
    static GlobalState* s = new GlobalState();  // never destroyed
    return *s;
}

GlobalState::GlobalState()
    : artifacts_{piece(ArtifactAttr::hp), piece(ArtifactAttr::atk), piece(ArtifactAttr::atkPercent),
                 piece(ArtifactAttr::cryoDmg), piece(ArtifactAttr::crPercent)} {
    // Defaults are written before the listener exists, so construction itself triggers no
    // recomputation.
    setDefaults();
    // This listener is registered first and takes handle 0; resetForTests keeps exactly this
    // entry.
    addListener([this] {
        // Before every catalogue is loaded the recomputation would read catalogue rows that are
        // not there yet, so it is skipped.
        if (!allLoaded()) return;
        // A failed recomputation must not escape into the setter that notified.
        try {
            buildcalc();
        } catch (const std::exception& e) {
            logger().e(std::string("buildcalc failed: ") + e.what());
        }
    });
}

void GlobalState::setDefaults() {
    cnMode_ = false;
    characterLoaded_ = weaponLoaded_ = artifactLoaded_ = false;
    currentCharacter_ = "10000037";
    level_ = 80;
    natkLv_ = eskillLv_ = eburstLv_ = 8;
    cons_ = 0;
    weaponSelect_ = "15502";
    weaponLv_ = 80;
    weaponRef_ = 1;
    artifactSetA_ = artifactSetB_ = "blizzard";
    artifacts_ = {piece(ArtifactAttr::hp), piece(ArtifactAttr::atk), piece(ArtifactAttr::atkPercent),
                  piece(ArtifactAttr::cryoDmg), piece(ArtifactAttr::crPercent)};
    enemyLevel_ = 80;
    enemyType_ = 1;
    enemyDefence_ = 0;
    // The diy slot stays empty, so getEnemyResistance reads it as 0 through value_or.
    enemyResistance_.fill(std::nullopt);
    for (ElementType e : kAllElementTypes)
        if (e != ElementType::diy) enemyResistance_[static_cast<int>(e)] = 10;
    buffs_.clear();
    dmgScale_ = statScale_ = 10;
}

void GlobalState::resetForTests() {
    setDefaults();
    // Keeps at most the first entry, the recomputation listener; nextHandle_ is not reset, so
    // later handles do not reuse old numbers.
    listeners_.resize(std::min<std::size_t>(listeners_.size(), 1));
    // A test that ended inside a Batch would otherwise leave every later notification deferred.
    batchDepth_ = 0;
    pendingNotify_ = false;
}

int GlobalState::addListener(Listener listener) {
    listeners_.push_back({nextHandle_, std::move(listener)});
    return nextHandle_++;
}

void GlobalState::removeListener(int handle) {
    std::erase_if(listeners_, [handle](const Entry& e) { return e.handle == handle; });
}

void GlobalState::notifyListeners() {
    // Inside a Batch the call is only recorded; the outermost Batch destructor sends it once.
    if (batchDepth_ > 0) {
        pendingNotify_ = true;
        return;
    }
    // A listener may add or remove listeners; call the ones registered when this began.
    const auto snapshot = listeners_;
    for (const auto& e : snapshot) e.fn();
}

GlobalState::Batch::~Batch() {
    // Only the outermost Batch flushes: two nested batches around three setters give exactly one
    // notification.
    if (--s_.batchDepth_ == 0 && s_.pendingNotify_) {
        // Cleared before notifying, so the flag is already false while the listeners run.
        s_.pendingNotify_ = false;
        s_.notifyListeners();
    }
}

void GlobalState::setCnMode(bool v) {
    cnMode_ = v;
    logger().d(std::string("change cn mode: ") + (v ? "true" : "false"));
    notifyListeners();
}

void GlobalState::setLoaded() {
    characterLoaded_ = weaponLoaded_ = artifactLoaded_ = false;
    notifyListeners();
}

void GlobalState::setArtifactMainAttr(ArtifactType slot, ArtifactAttr attr) {
    artifacts_[idx(slot)].mainPropId = attr;
    notifyListeners();
}

void GlobalState::setArtifactLevel(ArtifactType slot, int level) {
    artifacts_[idx(slot)].level = std::clamp(level, 1, 20);
    notifyListeners();
}

void GlobalState::setArtifactStar(ArtifactType slot, int star) {
    artifacts_[idx(slot)].star = std::clamp(star, 4, 5);
    notifyListeners();
}

void GlobalState::setArtifactAttrValue(ArtifactType slot, ArtifactAttr attr, double value) {
    // The -1 leaves the on flag as it is and changes only the value.
    artifacts_[idx(slot)].setSecondary(attr, -1, value);
    notifyListeners();
}

void GlobalState::setArtifactAttrOn(ArtifactType slot, ArtifactAttr attr, bool on) {
    // The -1 leaves the stored value as it is and changes only the flag.
    artifacts_[idx(slot)].setSecondary(attr, on ? 1 : 0, -1);
    notifyListeners();
}

void GlobalState::resetArtifactAttr(ArtifactType slot) {
    for (ArtifactAttr a : allArtifactAttrs())
        if (!info(a).mainOnly) artifacts_[idx(slot)].setSecondary(a, 0, 0.0);
    notifyListeners();
}

double GlobalState::getMainArtifactAttrValue(ArtifactType slot, ArtifactAttr attr) const {
    return artifacts_[idx(slot)].getMainAttrValue(attr);
}

double GlobalState::getSumMainArtifactAttrValue(ArtifactAttr attr) const {
    double sum = 0.0;
    for (const auto& a : artifacts_) sum += a.getMainAttrValue(attr);
    return sum;
}

double GlobalState::getSumArtifactAttrValue(ArtifactAttr attr) const {
    double sum = 0.0;
    for (const auto& a : artifacts_) sum += a.getAttrValue(attr);
    return sum;
}

bool GlobalState::hasBuffById(const std::string& id) const {
    return std::any_of(buffs_.begin(), buffs_.end(), [&](const Buff& b) { return b.id == id; });
}

void GlobalState::addBuff(const Buff& b) {
    // A buff whose id is already active is not added twice, but the state still notifies.
    if (!hasBuff(b)) buffs_.push_back(b);
    notifyListeners();
}

void GlobalState::removeBuff(const Buff& b) {
    // Removes every entry with that id; an id that is absent changes nothing, yet the state still
    // notifies.
    std::erase_if(buffs_, [&](const Buff& x) { return x.id == b.id; });
    notifyListeners();
}

}  // namespace qm
