#pragma once
// The table form of the skill damage panel's blocks. A character's block is data: a list of
// items (bars, gaps, expansion tiles, conditional groups) whose numbers, switches and elements
// are read when the panel refreshes. One generic evaluator (bar_eval.h) turns a row into what it
// shows, and one widget builder (skill_damage.h) draws it; a block adds no code path.
//
// Vocabulary (namespace qm::app::bars; `using namespace qm::app::bars;` in a block file):
//
//   Values read at refresh time
//     Num   a number: a constant (35, 1.5), a build variable (&V::normal1hitratio, an int member
//           such as &V::totalEM prints without decimals), or a lambda taking `const V&` or
//           `const EvalContext&` (for GlobalState: weaponRef, dmgScale ...):
//             [](const V& v) { return v.normal1hitratio * v.yoimiyafiredancebonusratio / 100; }
//     Cond  a condition: &V::hutaoparamitaOn, on(&V::x), off(&V::x), isWeapon("12411"),
//           isCharacter("10000070"), a lambda returning bool; combine with !, &&, ||.
//           Default: always.
//     Elem  an element: pyro, hydro, electro, cryo, anemo, geo, dendro, physical, or
//           elemIf(&V::ayakahyoukaOn, cryo, physical) for an element chosen by a switch.
//
//   Labels: a list of pieces joined without separators.
//     key("Melt")       a translation key, translated on its own
//     txt(":(")         fixed text, untranslated
//     num(x)            a multiplier in its shortest form, whole numbers with ".0" (100.0, 79.12);
//                       an int variable without decimals
//     figure(x)         rounded to one decimal, always one decimal (reaction percent, HP: 185.2)
//     whole(x)          a whole number without decimals (refinement numbers: 20)
//     fixed(x, 2)       exactly n decimals, trailing zeros kept (12.50)
//     rounded(x, 2)     rounded to n decimals, then the shortest form (79.6)
//     pick(cond, {..}, {..})  one of two piece lists
//     ratioLabel("1-Hit Damage", &V::normal1hitratio)           "1-Hit Damage:(46.6%)"
//     ratioLabel("4-Hit Damage", &V::normal4hitratio, "% ×2)")  "4-Hit Damage:(46.6% ×2)"
//
//   Scaling terms: atk(x), def(x), hp(x), em(x), fix(x) ("allatk", "alldef", "allHP", "allEM",
//   "fix"); a term present only under a condition: atk(x).onlyWhen(cond) (absent = no term).
//   Extra bonuses: a list of Num (a bonus that applies only under a condition is a lambda that
//   gives 0 otherwise: it adds nothing).
//
//   Rows (one bar each; the kind is the tables' column "Bar"):
//     B(label, terms, elem, kind)           one hit; .bonus(x) .factor(x) .cd(x) .cr(x)
//                                           .ignoreDef(x) for the extra bonuses and options
//     hit(key, ratio, elem, kind)           B with ratioLabel(key, ratio) and atk(ratio)
//     L(label, entries, elem, kind)         a sum of hits; Entry{terms, bonuses, ignorereaction,
//                                           factor} (.onlyWhen(cond) on an entry); .cd(x) .cr(x)
//     P(label, nc, exp, crit, swatch)       three precomputed values in shades 500/700/900
//     S(label, value, colour)               one value without critical forms (healing, shields)
//     T(label)                              a line of black text
//     I(width, colour)                      a bar without text; widths: hpWidth(x) = x / 500,
//                                           scaledWidth(x) = x / 50 x dmgScale / 10, plainWidth
//                                           (x) = x / 50
//     Every row: .when(cond) (the column "Shown when"), .colour(c) (label colour: black unless
//     given; red, blue, red900 ... are ARGB values), .prefix("Cryo") (a key before the label).
//     Kinds: normal, charged, plunge, skill, burst, other.
//
//   Melt and Vaporize copies: amp(hit, melt15) is the hit's own row (terms, bonuses, element,
//   kind, options; for L every entry) with the label "Melt:(1.5 x meltmultiplier%)" in red and
//   the factor multiplied by 1.5 x meltmultiplier / 100; melt2, vaporize15, vaporize2 likewise.
//   amp(hit, vaporize2, blue) for another label colour.
//
//   Items of a block (a block is a column, top to bottom):
//     a Row                                 one bar
//     gap(), gap(5)                         the standard 10 px gap, or another height; .when(c)
//     tile(head, {children})                an expansion tile (folded at first); every bar child
//                                           is followed by the standard gap unless the row says
//                                           .noGap(); plainTile(head, {..}) adds no gaps;
//                                           tile(..).unfolded() starts open
//     tile(head, {gap(), row2}, {children}) a tile whose head is a column: the head row, then
//                                           further items (as given, no gaps added), all shown
//                                           while the tile is folded
//     ampTile(hit, {melt15, ...})           tile(hit, {amp(hit, melt15), ...})
//     group(cond, {items})                  items shown together under one condition
//
// Worked example: the default character ("10000037", blocks_default.cpp). Its burst card is one
// tile whose head is the hit and whose child is the hit's Melt copy (followed by the standard
// gap); its normal card is four tiles, the first of which lists the plain combo:
//
//   const Row chargedAim = hit("Charged Aim Shoot Damage", &V::ganyuchargedaimshootratio, cryo, charged);
//   const Row bloom = hit("Frostflake Bloom", &V::ganyufrostflakebloomratio, cryo, charged)
//                         .bonus(&V::amosbloomDMGpercent);
//   const Row arrowAll = L(lbl(key("Frostflake Arrow All"), txt(":")),
//                          {Entry{{atk(&V::ganyufrostflakearrowratio)}},
//                           Entry{{atk(&V::ganyufrostflakebloomratio)}, {&V::amosbloomDMGpercent}}},
//                          cryo, charged);
//   b.normal = {
//       tile(chargedAim, {amp(chargedAim, melt15).noGap(),   // row 3 follows row 2 directly
//                         hit("1-Hit Damage", &V::normal1hitratio, physical, normal),
//                         ...
//                         hit("High Plunge Damage", &V::highplungeratio, physical, plunge)}),
//       ampTile(hit("Frostflake Arrow", &V::ganyufrostflakearrowratio, cryo, charged), {melt15}),
//       ampTile(bloom, {melt15}),
//       ampTile(arrowAll, {melt15}),
//   };
//   b.skillLead = {T(lbl(key("Trail of the Qilin HP"), txt(":("), figure(&V::ganyuqilinHP), txt(")"))),
//                  I(hpWidth(&V::ganyuqilinHP), grey900)};
//   b.burst = {ampTile(hit("Celestial Shower/per Ice Shard", &V::ganyucelestialshowerratio, cryo, burst),
//                      {melt15})};
//
// More shapes:
//   element by a switch      hit("1-Hit Damage", &V::normal1hitratio, elemIf(&V::ayakahyoukaOn, cryo,
//                            physical), normal)
//   label text after the %   B(ratioLabel("4-Hit Damage", &V::normal4hitratio, "% ×2)"),
//                            {atk(&V::normal4hitratio)}, physical, normal)
//   a conditional bar+gap    group(&V::nahidac6On, {karmicOblivion, gap()})
//   a conditional term       {atk(&V::normal1hitratio), em(150).onlyWhen(on(&V::cynowolfsswiftnessOn) &&
//                            on(&V::cynoninebowsOn))}
//   an expression            hit("1-Hit Damage", [](const V& v) { return v.normal1hitratio * 1.5; }, ...)
//   options                  hit(...).ignoreDef([](const V& v) { return v.raidenc2On ? 60.0 : 0.0; })
//   a two-decimal number     lbl(key("Resolve Bonus"), txt(":("), fixed(rs, 2), txt("%)"))
//   healing                  S(lbl(key("Healing"), txt(":"), fixed(heal, 2)), heal, greenAccent400)
//
// See blocks_default.cpp and blocks_diy.cpp for the full tables; a character's blocks are one
// CharacterBlocks record (character_blocks.h) returned by its group's function.
#include <QColor>
#include <QString>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "calculator/global_state.h"
#include "utils/calc_dmg.h"
#include "utils/element_type.h"
#include "utils/palette.h"
#include "variables/build_variables.h"

namespace qm::app::bars {

using V = qm::BuildVariables;

// What the rows are evaluated against.
struct EvalContext {
    const qm::BuildVariables& v;
    const qm::GlobalState& gs;
};
// The live blackboard and build state.
EvalContext liveContext();

// A number read at evaluation time.
class Num {
public:
    Num() = default;
    Num(double constant) : constant_(constant) {}
    Num(int constant) : constant_(constant) {}
    Num(double V::*member);
    Num(int V::*member);
    template <typename F>
        requires std::is_invocable_r_v<double, const F&, const V&>
    Num(F f) : fn_([f](const EvalContext& c) { return static_cast<double>(f(c.v)); }) {}
    template <typename F>
        requires(std::is_invocable_r_v<double, const F&, const EvalContext&> &&
                 !std::is_invocable_v<const F&, const V&>)
    Num(F f) : fn_([f](const EvalContext& c) { return static_cast<double>(f(c)); }) {}

    double operator()(const EvalContext& c) const { return fn_ ? fn_(c) : constant_; }
    // Read from an int variable: labels print it without decimals.
    bool integral() const { return integral_; }

private:
    double constant_ = 0.0;
    bool integral_ = false;
    std::function<double(const EvalContext&)> fn_;
};

// A condition read at evaluation time; the default holds always.
class Cond {
public:
    Cond() = default;
    Cond(bool V::*member);
    template <typename F>
        requires std::is_invocable_r_v<bool, const F&, const V&>
    Cond(F f) : fn_([f](const EvalContext& c) { return static_cast<bool>(f(c.v)); }) {}
    template <typename F>
        requires(std::is_invocable_r_v<bool, const F&, const EvalContext&> &&
                 !std::is_invocable_v<const F&, const V&>)
    Cond(F f) : fn_([f](const EvalContext& c) { return static_cast<bool>(f(c)); }) {}

    bool operator()(const EvalContext& c) const { return !fn_ || fn_(c); }
    bool always() const { return !fn_; }

private:
    std::function<bool(const EvalContext&)> fn_;
};
Cond operator!(const Cond& c);
Cond operator&&(const Cond& a, const Cond& b);
Cond operator||(const Cond& a, const Cond& b);
Cond on(bool V::*member);
Cond off(bool V::*member);
// GlobalState::weaponSelect is `id`.
Cond isWeapon(const char* id);
// The build variable currentcharacter is `id`.
Cond isCharacter(const char* id);

// An element, fixed or chosen at evaluation time.
class Elem {
public:
    Elem(qm::ElementType e) : fixed_(e) {}
    template <typename F>
        requires std::is_invocable_r_v<qm::ElementType, const F&, const V&>
    Elem(F f) : fn_([f](const EvalContext& c) { return f(c.v); }) {}
    template <typename F>
        requires(std::is_invocable_r_v<qm::ElementType, const F&, const EvalContext&> &&
                 !std::is_invocable_v<const F&, const V&>)
    Elem(F f) : fn_(std::move(f)) {}

    qm::ElementType operator()(const EvalContext& c) const { return fn_ ? fn_(c) : fixed_; }

private:
    qm::ElementType fixed_ = qm::ElementType::physical;
    std::function<qm::ElementType(const EvalContext&)> fn_;
};
// `whenOn` while the condition holds, else `otherwise`.
Elem elemIf(Cond cond, qm::ElementType whenOn, qm::ElementType otherwise);

// The element and kind words of the tables.
inline constexpr qm::ElementType pyro = qm::ElementType::fire;
inline constexpr qm::ElementType hydro = qm::ElementType::water;
inline constexpr qm::ElementType electro = qm::ElementType::electric;
inline constexpr qm::ElementType cryo = qm::ElementType::ice;
inline constexpr qm::ElementType anemo = qm::ElementType::wind;
inline constexpr qm::ElementType geo = qm::ElementType::rock;
inline constexpr qm::ElementType dendro = qm::ElementType::grass;
inline constexpr qm::ElementType physical = qm::ElementType::physical;
inline constexpr qm::AttackKind normal = qm::AttackKind::normal;
inline constexpr qm::AttackKind charged = qm::AttackKind::charged;
inline constexpr qm::AttackKind plunge = qm::AttackKind::plunge;
inline constexpr qm::AttackKind skill = qm::AttackKind::skill;
inline constexpr qm::AttackKind burst = qm::AttackKind::burst;
inline constexpr qm::AttackKind other = qm::AttackKind::other;

// Colours are ARGB values of the Material palette (utils/palette.h).
using Colour = std::uint32_t;
inline constexpr Colour black = 0xFF000000;
inline constexpr Colour red = qm::palette::red.shade(500);
inline constexpr Colour red900 = qm::palette::red.shade(900);
inline constexpr Colour blue = qm::palette::blue.shade(500);
inline constexpr Colour grey900 = qm::palette::grey.shade(900);
inline constexpr Colour greenAccent400 = 0xFF00E676;  // Material green accent A400

// --- Labels -----------------------------------------------------------------------------------

struct LabelPiece {
    enum class Form { key, text, shortest, figure, whole, fixed, rounded, choice };
    Form form = Form::text;
    QString text;
    Num value;
    int decimals = 0;
    Cond cond;
    std::vector<LabelPiece> ifTrue, ifFalse;
};
using Label = std::vector<LabelPiece>;

LabelPiece key(const char* k);
LabelPiece txt(const char* t);
LabelPiece txt(const QString& t);
LabelPiece num(Num x);
LabelPiece figure(Num x);
LabelPiece whole(Num x);
LabelPiece fixed(Num x, int decimals);
LabelPiece rounded(Num x, int decimals);
LabelPiece pick(Cond cond, Label whenTrue, Label otherwise);
template <typename... Pieces>
Label lbl(Pieces&&... pieces) {
    return Label{LabelPiece(std::forward<Pieces>(pieces))...};
}
// key + ":(" + num(ratio) + close
Label ratioLabel(const char* k, Num ratio, const char* close = "%)");

// --- Terms and entries ------------------------------------------------------------------------

struct Term {
    Num ratio;
    qm::Scaling type = qm::Scaling::allatk;
    Cond present;
    // The term only while `c` holds; otherwise the hit has no such term.
    Term onlyWhen(Cond c) const;
};
using Terms = std::vector<Term>;
Term atk(Num r);
Term def(Num r);
Term hp(Num r);
Term em(Num r);
Term fix(Num r);

using Bonuses = std::vector<Num>;

// One hit of an L bar.
struct Entry {
    Terms terms;
    Bonuses bonuses = {};
    bool ignorereaction = false;
    Num factor = 1.0;
    Cond when = {};  // the entry counts only while this holds

    Entry onlyWhen(Cond c) const;
};

// --- Rows -------------------------------------------------------------------------------------

// B one hit, L a sum of hits, P three precomputed values, S one value without critical forms,
// T a text line, I a bar without text, V a value line ("DMG:" and a coloured value, the
// reactions card).
enum class BarKind { B, L, P, S, T, I, V };

enum class Amp { melt15, melt2, vaporize15, vaporize2 };
using enum Amp;

struct Row {
    BarKind bar = BarKind::B;
    Label label;
    Colour labelColour = black;
    // B
    Terms terms;
    Bonuses bonuses;
    Num factorValue = 1.0;
    // L
    std::vector<Entry> entries;
    // B and L
    Elem element = physical;
    qm::AttackKind kind = qm::AttackKind::other;
    Num alonebonusCD, alonebonusCR, ignoreDefValue;
    // P: nc, exp, crit; S and V: the value (first); I: the width (first)
    Num values[3];
    Colour colours[3] = {0, 0, 0};
    QString valueSuffix;  // V: text after the value (" × 2")
    // Where it stands
    Cond shownWhen;
    bool gapAfter = true;  // in a tile: followed by the standard gap

    Row bonus(Num b) const;
    Row factor(Num f) const;
    Row cd(Num x) const;
    Row cr(Num x) const;
    Row ignoreDef(Num x) const;
    Row when(Cond c) const;
    Row colour(Colour c) const;
    Row prefix(const char* k) const;
    Row noGap() const;
};

Row B(Label label, Terms terms, Elem element, qm::AttackKind kind);
Row hit(const char* k, Num ratio, Elem element, qm::AttackKind kind);
Row L(Label label, std::vector<Entry> entries, Elem element, qm::AttackKind kind);
Row P(Label label, Num nc, Num exp, Num crit, const qm::Swatch& swatch);
Row P(Label label, Num nc, Num exp, Num crit, Colour ncColour, Colour expColour, Colour critColour);
Row S(Label label, Num value, Colour colour);
Row T(Label label);
Row I(Num width, Colour colour);
Row Vline(Label label, Num value, Colour colour, QString suffix = {});

Num hpWidth(Num x);      // x / 500
Num scaledWidth(Num x);  // x / 50 x GlobalState::dmgScale / 10
Num plainWidth(Num x);   // x / 50

// The Melt or Vaporize copy of a B or L row (see the header comment).
Row amp(const Row& hitRow, Amp a, Colour labelColour = red);
// The multiple of the multiplier that an amplification uses (1.5 or 2) and its variable.
double ampMultiple(Amp a);
Num ampFactor(Amp a);

// --- Items ------------------------------------------------------------------------------------

struct Item {
    enum class Type { bar, gap, tile, group };
    Type type = Type::bar;
    Row row;                    // bar; a tile's head
    double gapHeight = 10.0;    // gap
    std::vector<Item> children; // tile, group
    std::vector<Item> headRest; // tile: items below the head row in the head's column
    Cond shownWhen;             // gap, tile, group (a bar uses its row's)
    bool startsUnfolded = false;  // tile: open when first drawn

    Item(Row r) : type(Type::bar), row(std::move(r)) {}
    explicit Item(Type t) : type(t) {}
    Item when(Cond c) const;
    // A tile that is open when first drawn.
    Item unfolded() const;
    const Cond& condition() const { return type == Type::bar ? row.shownWhen : shownWhen; }
};
using Block = std::vector<Item>;

Item gap(double height = 10.0);
// An expansion tile; every bar child (also inside groups) is followed by the standard gap unless
// its row says noGap().
Item tile(Row head, std::vector<Item> children);
// An expansion tile whose head is a column: the head row, then `headRest` exactly as given; the
// children as in tile().
Item tile(Row head, std::vector<Item> headRest, std::vector<Item> children);
// An expansion tile with exactly the children given.
Item plainTile(Row head, std::vector<Item> children);
Item ampTile(Row hitRow, std::initializer_list<Amp> amps, Colour labelColour = red);
Item group(Cond cond, std::vector<Item> items);

}  // namespace qm::app::bars
