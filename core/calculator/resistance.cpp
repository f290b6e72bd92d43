/*
 * Computes each enemy element's effective resistance as its enemy-table row value minus the
 * percentage points of every switched-on reduction. Reductions are summed per element from the
 * build variables, the current character and the active buffs, and the result goes straight into
 * GlobalState.
 */
#include "calculator/resistance.h"

#include <algorithm>

#include "calculator/global_state.h"
#include "variables/build_variables.h"
#include "variables/enemy_table.h"
#include "variables/level_tables.h"
#include "variables/talent_tables.h"

namespace qm {

namespace {

using E = ElementType;

// Linear search over a short brace list of elements.
bool isOneOf(E e, std::initializer_list<E> set) { return std::find(set.begin(), set.end(), e) != set.end(); }

// Percentage points that the switched-on reductions take off an element.
int reduction(E e, const BuildVariables& v, const GlobalState& gs) {
    const std::string& who = v.currentcharacter;
    // Reductions add up without a cap: with an ice row of 10 and both zhonglieOn and vsetOn, r is
    // 20 + 40 = 60 and the stored resistance is -50.
    int r = 0;
    if (v.zhonglieOn) r += 20;
    if (v.manualresdebuffOn) r += v.manualresdebuff;
    if (v.vsetOn && isOneOf(e, {E::fire, E::water, E::electric, E::ice})) r += 40;
    if (v.superconductOn && e == E::physical) r += 40;
    // Eula's own switch: a leftover from her panel must not follow another character.
    if (v.eulagrimheart1On && who == "10000051" && isOneOf(e, {E::physical, E::ice}))
        r += static_cast<int>(talentValueClamped("10000051", "Icetide RES Decrease", gs.eskillLv()));
    if (v.shenheqOn && isOneOf(e, {E::physical, E::ice})) r += static_cast<int>(shenheqlvtoratio.at(v.shenheqlv));
    if (v.xianglingc1On && who == "10000023" && e == E::fire) r += 15;
    if (v.lyneyc4On && who == "10000084" && e == E::fire) r += 20;
    if (v.xingqiuc2On && who == "10000025" && e == E::water) r += 15;
    if (v.nilouc2On && who == "10000070" && isOneOf(e, {E::water, E::grass})) r += 35;
    if (v.deepwood4On && e == E::grass) r += 30;
    if (v.faruzanqOn && e == E::wind) r += 30;
    if (v.jeanc4On && e == E::wind) r += 40;  // whatever the current character
    // This reduction follows an active catalogue buff rather than a build-variable switch.
    if (e == E::ice && gs.hasBuffById("40001")) r += 15;
    if (v.geo2On && e == E::rock) r += 20;
    if (v.naviac4On && who == "10000091" && e == E::rock) r += 20;
    return r;
}

}  // namespace

void calResistance() {
    GlobalState& gs = GlobalState::instance();
    const BuildVariables& v = vars();
    // An enemy type the table lacks still yields a row through enemyRowOrDefault.
    const EnemyRow& row = enemyRowOrDefault(gs.enemyType());
    // setEnemyResistance does not notify, so this loop triggers no further recomputation.
    for (E e : kEnemyElements) gs.setEnemyResistance(e, row.resistance(e) - reduction(e, v, gs));
}

}  // namespace qm
