/*
 * Builds the table vocabulary. Num, Cond and Elem each hold either a constant or a std::function
 * that is read later against an EvalContext. The builders and the Row and Item methods return
 * modified copies, so one row, such as a shared hit, can appear in several items. Conditions added
 * through when or onlyWhen are ANDed onto existing ones, and the always-true default is simply
 * replaced. tile() inserts gaps after bars, and amp() derives reaction copies by scaling factors.
 */
#include "components/skill_damage/bar_table.h"

#include "calculator/global_state.h"

namespace qm::app::bars {

// Reads qm::vars() and GlobalState::instance() at each call; the EvalContext stores references to
// them, not copies.
EvalContext liveContext() { return {qm::vars(), qm::GlobalState::instance()}; }

// The member pointer is captured and read from c.v at each evaluation, so the Num follows later
// changes of the variable.
Num::Num(double V::*member) : fn_([member](const EvalContext& c) { return c.v.*member; }) {}

// Only int members set integral_; an int constant goes through the plain constant constructor and
// is not marked.
Num::Num(int V::*member)
    : integral_(true), fn_([member](const EvalContext& c) { return static_cast<double>(c.v.*member); }) {}

Cond::Cond(bool V::*member) : fn_([member](const EvalContext& c) { return c.v.*member; }) {}

// Each operator captures copies of its operands, so the result does not refer back to them.
Cond operator!(const Cond& c) {
    return Cond([c](const EvalContext& x) { return !c(x); });
}

// Short-circuits: b is not evaluated when a fails.
Cond operator&&(const Cond& a, const Cond& b) {
    return Cond([a, b](const EvalContext& x) { return a(x) && b(x); });
}

Cond operator||(const Cond& a, const Cond& b) {
    return Cond([a, b](const EvalContext& x) { return a(x) || b(x); });
}

Cond on(bool V::*member) { return Cond(member); }
Cond off(bool V::*member) { return !Cond(member); }

// The id is copied into a std::string once and compared with GlobalState's weaponSelect at every
// evaluation.
Cond isWeapon(const char* id) {
    const std::string want(id);
    return Cond([want](const EvalContext& c) { return c.gs.weaponSelect() == want; });
}

Cond isCharacter(const char* id) {
    const std::string want(id);
    // Reads only the build variable currentcharacter, through the V-taking constructor.
    return Cond([want](const V& v) { return v.currentcharacter == want; });
}

Elem elemIf(Cond cond, qm::ElementType whenOn, qm::ElementType otherwise) {
    // The condition is evaluated on every call, so the element follows the switch.
    return Elem([cond, whenOn, otherwise](const EvalContext& c) { return cond(c) ? whenOn : otherwise; });
}

// --- Labels -----------------------------------------------------------------------------------

LabelPiece key(const char* k) {
    LabelPiece p;
    p.form = LabelPiece::Form::key;
    p.text = QString::fromUtf8(k);
    return p;
}

LabelPiece txt(const char* t) { return txt(QString::fromUtf8(t)); }

LabelPiece txt(const QString& t) {
    LabelPiece p;
    p.form = LabelPiece::Form::text;
    p.text = t;
    return p;
}

namespace {
LabelPiece numberPiece(LabelPiece::Form form, Num x, int decimals) {
    LabelPiece p;
    p.form = form;
    p.value = std::move(x);
    p.decimals = decimals;
    return p;
}
}  // namespace

LabelPiece num(Num x) {
    const bool integral = x.integral();
    // The form is fixed when the piece is built: an int member gives whole, and everything else
    // gives shortest; this includes int constants, so num(20) prints "20.0".
    return numberPiece(integral ? LabelPiece::Form::whole : LabelPiece::Form::shortest, std::move(x), 0);
}
LabelPiece figure(Num x) { return numberPiece(LabelPiece::Form::figure, std::move(x), 1); }
LabelPiece whole(Num x) { return numberPiece(LabelPiece::Form::whole, std::move(x), 0); }
LabelPiece fixed(Num x, int decimals) { return numberPiece(LabelPiece::Form::fixed, std::move(x), decimals); }
LabelPiece rounded(Num x, int decimals) { return numberPiece(LabelPiece::Form::rounded, std::move(x), decimals); }

LabelPiece pick(Cond cond, Label whenTrue, Label otherwise) {
    LabelPiece p;
    p.form = LabelPiece::Form::choice;
    p.cond = std::move(cond);
    p.ifTrue = std::move(whenTrue);
    p.ifFalse = std::move(otherwise);
    return p;
}

Label ratioLabel(const char* k, Num ratio, const char* close) {
    // For example, ratioLabel("1-Hit Damage", 46.6) shows the translated key followed by
    // ":(46.6%)".
    return {key(k), txt(":("), num(std::move(ratio)), txt(close)};
}

// --- Terms and entries ------------------------------------------------------------------------

Term Term::onlyWhen(Cond c) const {
    Term t = *this;
    // An always-true present is replaced by c; otherwise both must hold, so repeated onlyWhen
    // calls accumulate.
    t.present = present.always() ? std::move(c) : (present && c);
    return t;
}

// Every builder leaves present at its default, so the term is always there.
Term atk(Num r) { return {std::move(r), qm::Scaling::allatk, {}}; }
Term def(Num r) { return {std::move(r), qm::Scaling::alldef, {}}; }
Term hp(Num r) { return {std::move(r), qm::Scaling::allHP, {}}; }
Term em(Num r) { return {std::move(r), qm::Scaling::allEM, {}}; }
Term fix(Num r) { return {std::move(r), qm::Scaling::fix, {}}; }

Entry Entry::onlyWhen(Cond c) const {
    Entry e = *this;
    // Same combining rule as Term::onlyWhen, applied to the entry's when.
    e.when = when.always() ? std::move(c) : (when && c);
    return e;
}

// --- Rows -------------------------------------------------------------------------------------

namespace {
// A copy of the row with one field changed.
template <typename T, typename U>
Row with(const Row& row, T Row::*field, U&& value) {
    // Copies the row and assigns one field through the member pointer; the builders below use it.
    Row r = row;
    r.*field = std::forward<U>(value);
    return r;
}
}  // namespace

// bonus appends, so calls accumulate, while factor, cd, cr and ignoreDef replace their value, so
// the last call wins.
Row Row::bonus(Num b) const {
    Row r = *this;
    r.bonuses.push_back(std::move(b));
    return r;
}
Row Row::factor(Num f) const { return with(*this, &Row::factorValue, std::move(f)); }
Row Row::cd(Num x) const { return with(*this, &Row::alonebonusCD, std::move(x)); }
Row Row::cr(Num x) const { return with(*this, &Row::alonebonusCR, std::move(x)); }
Row Row::ignoreDef(Num x) const { return with(*this, &Row::ignoreDefValue, std::move(x)); }
Row Row::when(Cond c) const {
    // A later when is ANDed with any earlier one.
    return with(*this, &Row::shownWhen, shownWhen.always() ? std::move(c) : (shownWhen && c));
}
Row Row::colour(Colour c) const { return with(*this, &Row::labelColour, c); }
Row Row::prefix(const char* k) const {
    Row r = *this;
    // The key goes in front of the label, so a second prefix call puts its key before the first.
    r.label.insert(r.label.begin(), key(k));
    return r;
}
Row Row::noGap() const { return with(*this, &Row::gapAfter, false); }

Row B(Label label, Terms terms, Elem element, qm::AttackKind kind) {
    Row r;
    r.bar = BarKind::B;
    r.label = std::move(label);
    r.terms = std::move(terms);
    r.element = std::move(element);
    r.kind = kind;
    return r;
}

Row hit(const char* k, Num ratio, Elem element, qm::AttackKind kind) {
    // The same ratio feeds both the label and the atk term, so the printed percentage and the
    // computed damage use one value.
    return B(ratioLabel(k, ratio), {atk(ratio)}, std::move(element), kind);
}

Row L(Label label, std::vector<Entry> entries, Elem element, qm::AttackKind kind) {
    Row r;
    r.bar = BarKind::L;
    r.label = std::move(label);
    r.entries = std::move(entries);
    r.element = std::move(element);
    r.kind = kind;
    return r;
}

Row P(Label label, Num nc, Num exp, Num crit, const qm::Swatch& swatch) {
    // Uses shades 500, 700 and 900, the same shades elementSwatch gives B and L bars.
    return P(std::move(label), std::move(nc), std::move(exp), std::move(crit), swatch.shade(500), swatch.shade(700),
             swatch.shade(900));
}

Row P(Label label, Num nc, Num exp, Num crit, Colour ncColour, Colour expColour, Colour critColour) {
    Row r;
    r.bar = BarKind::P;
    r.label = std::move(label);
    r.values[0] = std::move(nc);
    r.values[1] = std::move(exp);
    r.values[2] = std::move(crit);
    r.colours[0] = ncColour;
    r.colours[1] = expColour;
    r.colours[2] = critColour;
    return r;
}

Row S(Label label, Num value, Colour colour) {
    Row r;
    r.bar = BarKind::S;
    r.label = std::move(label);
    r.values[0] = std::move(value);
    r.colours[0] = colour;
    return r;
}

Row T(Label label) {
    Row r;
    r.bar = BarKind::T;
    r.label = std::move(label);
    return r;
}

// The width is stored in values[0] and used as px directly by evaluate; hpWidth, scaledWidth or
// plainWidth convert raw numbers.
Row I(Num width, Colour colour) {
    Row r;
    r.bar = BarKind::I;
    r.values[0] = std::move(width);
    r.colours[0] = colour;
    return r;
}

Row Vline(Label label, Num value, Colour colour, QString suffix) {
    Row r;
    r.bar = BarKind::V;
    r.label = std::move(label);
    r.values[0] = std::move(value);
    r.colours[0] = colour;
    r.valueSuffix = std::move(suffix);
    return r;
}

Num hpWidth(Num x) {
    // For example, hpWidth(10000) gives 10000 / 500 = 20 px.
    return Num([x](const EvalContext& c) { return x(c) / 500.0; });
}

Num scaledWidth(Num x) {
    return Num([x](const EvalContext& c) { return x(c) / 50.0 * c.gs.dmgScale() / 10.0; });
}

Num plainWidth(Num x) {
    return Num([x](const EvalContext& c) { return x(c) / 50.0; });
}

// melt15 and vaporize15 give 1.5; melt2, vaporize2 and any other value give 2.
double ampMultiple(Amp a) { return (a == Amp::melt15 || a == Amp::vaporize15) ? 1.5 : 2.0; }

namespace {
bool isMelt(Amp a) { return a == Amp::melt15 || a == Amp::melt2; }
// Both melt forms read meltmultiplier, and both vaporize forms read vaporizemultiplier.
double V::*ampVariable(Amp a) { return isMelt(a) ? &V::meltmultiplier : &V::vaporizemultiplier; }

Num times(const Num& a, const Num& b) {
    return Num([a, b](const EvalContext& c) { return a(c) * b(c); });
}
}  // namespace

Num ampFactor(Amp a) {
    const double multiple = ampMultiple(a);
    double V::*var = ampVariable(a);
    // The factor is multiple × multiplier / 100; for example, melt15 with meltmultiplier 120 gives
    // 1.5 × 120 / 100 = 1.8.
    return Num([multiple, var](const V& v) { return multiple * (v.*var) / 100.0; });
}

Row amp(const Row& hitRow, Amp a, Colour labelColour) {
    Row r = hitRow;
    const double multiple = ampMultiple(a);
    double V::*var = ampVariable(a);
    // The label shows multiple × multiplier as a percentage with one decimal: 1.5 × 120 gives
    // "180.0".
    r.label = {key(isMelt(a) ? "Melt" : "Vaporize"), txt(":("),
               figure(Num([multiple, var](const V& v) { return multiple * (v.*var); })), txt("%)")};
    r.labelColour = labelColour;
    // The copy drops the hit's when condition and any noGap, so inside its tile it is always shown
    // and always followed by the standard gap.
    r.shownWhen = Cond();
    r.gapAfter = true;
    const Num f = ampFactor(a);
    // For L rows only the entry factors are scaled, because evaluate never reads an L row's
    // factorValue. For B rows the row factor, including one set by .factor(), is multiplied.
    if (r.bar == BarKind::L) {
        for (Entry& e : r.entries) e.factor = times(e.factor, f);
    } else {
        r.factorValue = times(r.factorValue, f);
    }
    return r;
}

// --- Items ------------------------------------------------------------------------------------

Item Item::when(Cond c) const {
    Item i = *this;
    // A bar's condition lives in its row, because condition() reads it there; other item types
    // keep it in shownWhen.
    if (type == Type::bar)
        i.row = row.when(std::move(c));
    else
        i.shownWhen = shownWhen.always() ? std::move(c) : (shownWhen && c);
    return i;
}

Item Item::unfolded() const {
    Item i = *this;
    i.startsUnfolded = true;
    return i;
}

Item gap(double height) {
    Item i(Item::Type::gap);
    i.gapHeight = height;
    return i;
}

namespace {
// Every bar followed by the standard gap (unless it says noGap), also inside groups.
std::vector<Item> withGaps(std::vector<Item> items) {
    // Recurses into groups but not into tile children, since a nested tile() has already added
    // gaps to its own children; headRest is never touched.
    std::vector<Item> out;
    out.reserve(items.size() * 2);
    for (Item& item : items) {
        if (item.type == Item::Type::group) item.children = withGaps(std::move(item.children));
        const bool bar = item.type == Item::Type::bar;
        const bool gapAfter = bar && item.row.gapAfter;
        const Cond cond = bar ? item.row.shownWhen : Cond();
        out.push_back(std::move(item));
        // The gap takes the bar's condition, so it hides together with its bar.
        if (gapAfter) out.push_back(gap().when(cond));
    }
    return out;
}
}  // namespace

Item plainTile(Row head, std::vector<Item> children) {
    Item i(Item::Type::tile);
    i.row = std::move(head);
    // The head's condition is moved onto the item, because collect tests a tile through
    // item.shownWhen; left on the row it would never be checked.
    i.shownWhen = i.row.shownWhen;
    i.row.shownWhen = Cond();
    i.children = std::move(children);
    return i;
}

Item tile(Row head, std::vector<Item> children) { return plainTile(std::move(head), withGaps(std::move(children))); }

Item tile(Row head, std::vector<Item> headRest, std::vector<Item> children) {
    // Only the children get gaps; headRest is kept exactly as given.
    Item i = tile(std::move(head), std::move(children));
    i.headRest = std::move(headRest);
    return i;
}

Item ampTile(Row hitRow, std::initializer_list<Amp> amps, Colour labelColour) {
    std::vector<Item> children;
    // Each copy is made from hitRow before hitRow is moved into the head; since amp sets gapAfter,
    // every copy is followed by a gap.
    for (Amp a : amps) children.emplace_back(amp(hitRow, a, labelColour));
    return tile(std::move(hitRow), std::move(children));
}

Item group(Cond cond, std::vector<Item> items) {
    Item i(Item::Type::group);
    // The group's condition sits on its own item; collect flattens its children at the group's
    // depth.
    i.shownWhen = std::move(cond);
    i.children = std::move(items);
    return i;
}

}  // namespace qm::app::bars
