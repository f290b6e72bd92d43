/*
 * Implements the lenient conversion service: textual coercion to integers, reals and strings, the
 * registry of record readers by type name, and the failure report. When a value is not already of
 * the wanted JSON type, it is turned into text with jsonTextForm and reparsed. For example, 3.7
 * read as an int becomes 3, and "2e3" becomes 2000. A record type is looked up by its kTypeName
 * and read by its registered reader. Each record conversion pushes a Frame onto a per-thread
 * stack, so a failure line can show the chain of nested types it happened in.
 */
#include "generated/json/json_convert.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>

#include "artifacts/artifact_entity.h"
#include "characters/character_entity.h"
#include "weapons/weapon_entity.h"

namespace qm {

namespace {

// Holds the type names of the record conversions under way on this thread, outermost first.
// Because it is thread_local, conversions running on separate threads do not mix their traces.
thread_local std::vector<std::string_view> tFrames;

template <typename R>
JsonConvert::Reader reader() {
    // Erases the record type so that readers of every type fit in one map. The result must be
    // any_cast back to exactly R, as _asT does.
    return [](const Json& json) { return std::any(R::fromJson(json)); };
}

// Strips ASCII whitespace from both ends, so " 12 " reads as 12. Whitespace inside the text is
// kept and makes the parse fail.
std::string_view trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A whole decimal number with an optional sign; none for anything else, or out of range.
std::optional<std::int64_t> parseInteger(std::string_view s) {
    // from_chars rejects a leading '+', so one is dropped here. A bare "+" or "++5" then gives no
    // value.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Partial parses fail: "12abc" stops at 'a'. A value beyond int64 gives result_out_of_range,
    // and asInt then retries the text as a real.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// A decimal real ("1.5", "-2e3", ".5", "5."), or "NaN" / "Infinity" with an optional sign.
std::optional<double> parseReal(std::string_view s) {
    bool negative = false;
    std::string_view body = s;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // The match is case-exact. The sign has already been removed, so "-NaN" is NaN too.
    if (body == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (body == "Infinity")
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    std::size_t i = 0, intDigits = 0, fracDigits = 0;
    while (i < body.size() && isDigit(body[i])) ++i, ++intDigits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && isDigit(body[i])) ++i, ++fracDigits;
    }
    // A lone "." or an empty body has no digits and is rejected.
    if (intDigits + fracDigits == 0) return std::nullopt;
    const std::size_t mantissaEnd = i;
    bool negativeExponent = false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) negativeExponent = body[i++] == '-';
        std::size_t expDigits = 0;
        while (i < body.size() && isDigit(body[i])) ++i, ++expDigits;
        // An exponent needs at least one digit, so "1e" and "1e+" fail.
        if (expDigits == 0) return std::nullopt;
    }
    // Anything after the number, as in "1.5x", fails.
    if (i != body.size()) return std::nullopt;
    // ".5" and "5." are numbers too; give the parser digits on both sides of the point.
    std::string text(body.substr(0, mantissaEnd));
    // Turns ".5" into "0.5", and "5." into "5.0" on the next line, before the exponent part is
    // appended back.
    if (intDigits == 0) text.insert(0, "0");
    if (fracDigits == 0 && text.back() == '.') text += '0';
    text += body.substr(mantissaEnd);
    double v = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars reports overflow and underflow the same way, so the exponent's sign tells them
    // apart: "1e-400" gives 0 and "1e400" gives infinity.
    if (ec == std::errc::result_out_of_range)
        v = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    else if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // The sign is applied last, so "-0" gives negative zero.
    return negative ? -v : v;
}

// Shortest round-trip digits, laid out as decimal text with at least one decimal; exponent form
// only for very large or very small magnitudes.
std::string realText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    char buf[64];
    // Scientific form without a precision gives the shortest digits that read back to the same
    // double. For example, 123.45 gives "1.2345e+02".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    (void)ec;
    const std::string_view sci(buf, static_cast<std::size_t>(end - buf));
    const std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    // For that example, digits is "12345", exponent is 2 and point is 3.
    const int exponent = std::stoi(std::string(sci.substr(e + 1)));
    const int point = exponent + 1;  // digits before the decimal point
    const int k = static_cast<int>(digits.size());
    // signbit also catches negative zero, so -0.0 prints as "-0.0".
    std::string out = std::signbit(v) ? "-" : "";
    // All the digits sit before the point: zeros are padded and ".0" is added. 2.0 gives "2.0",
    // and 1e20 gives 1, twenty zeros, then ".0". 1e21 has point 22 and falls to exponent form.
    if (k <= point && point <= 21) {
        out += digits + std::string(static_cast<std::size_t>(point - k), '0') + ".0";
    } else if (0 < point && point <= 21) {
        out += digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    } else if (-6 < point && point <= 0) {
        out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else {
        // One digit, then the rest after a point, then a signed exponent: 1.5e25 gives "1.5e+25".
        out += digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
    }
    return out;
}

}  // namespace

// Strings come out raw, without quotes, so the string "12" and the number 12 both give "12" and
// coerce alike.
std::string jsonTextForm(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case Json::value_t::string: return value.get<std::string>();
        case Json::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
        case Json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
        case Json::value_t::number_float: return realText(value.get<double>());
        case Json::value_t::array: {
            std::string out = "[";
            // Elements recurse unquoted, so ["a", 1] gives "[a, 1]".
            for (std::size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + jsonTextForm(value[i]);
            return out + "]";
        }
        case Json::value_t::object: {
            std::string out = "{";
            bool first = true;
            for (const auto& [k, v] : value.items()) {
                out += (first ? "" : ", ") + k + ": " + jsonTextForm(v);
                first = false;
            }
            return out + "}";
        }
        // Any other value kind falls back to dump().
        default: return value.dump();
    }
}

// The default console writes each failure line to standard output. Each key must equal the
// record's kTypeName, because _asT looks readers up by it. A record type left out here throws
// "unimplemented" when read. The registration order is the order convertFuncMap() lists.
JsonConvert::JsonConvert() : console_([](const std::string& line) { std::cout << line << std::endl; }) {
    funcs_.put("ArtifactEntity", reader<ArtifactEntity>());
    funcs_.put("ArtifactSkill", reader<ArtifactSkill>());
    funcs_.put("ArtifactSetSkill", reader<ArtifactSetSkill>());
    funcs_.put("ArtifactSuit", reader<ArtifactSuit>());
    funcs_.put("ArtifactSuitProp", reader<ArtifactSuitProp>());
    funcs_.put("CharacterEntity", reader<CharacterEntity>());
    funcs_.put("CharacterLeveldata", reader<CharacterLeveldata>());
    funcs_.put("CharacterTalentdata", reader<CharacterTalentdata>());
    funcs_.put("CharacterTalentdataLevelmultiplier", reader<CharacterTalentdataLevelmultiplier>());
    funcs_.put("CharacterConstellation", reader<CharacterConstellation>());
    funcs_.put("WeaponEntity", reader<WeaponEntity>());
    funcs_.put("WeaponLeveldata", reader<WeaponLeveldata>());
    funcs_.put("WeaponRefinement", reader<WeaponRefinement>());
    funcs_.put("WeaponRefinementDesc", reader<WeaponRefinementDesc>());
    funcs_.put("WeaponRefinementUpgrade", reader<WeaponRefinementUpgrade>());
}

JsonConvert& jsonConvert() {
    // Never deleted, so it stays usable while statics are being destroyed. A function-local static
    // is initialised exactly once, even when the first calls race.
    static JsonConvert* instance = new JsonConvert();  // lives for the whole run
    return *instance;
}

JsonConvert::Console JsonConvert::setConsole(Console console) {
    // Returns the previous sink so a caller can capture the output and put it back later. An empty
    // Console silences reports, because report checks for it.
    std::swap(console, console_);
    return console;
}

// Both throws land in convert's catch, where they are reported and the field gets no value.
std::any JsonConvert::readRecord(std::string_view typeName, const Json& value) const {
    const Reader* read = funcs_.find(std::string(typeName));
    if (read == nullptr) throw std::runtime_error(std::string(typeName) + " unimplemented");
    if (!value.is_object()) throw std::runtime_error("not a JSON object: " + jsonTextForm(value));
    return (*read)(value);
}

// Tries a plain integer first, so large values keep their exact digits. Only then does it parse a
// real and truncate toward zero: "-2.9" gives -2 and "1e3" gives 1000. Text that is no number
// gives no value and no report. NaN, infinities and out-of-range values throw and are reported.
std::optional<std::int64_t> JsonConvert::asInt(const std::string& text) const {
    const std::string_view s = trim(text);
    if (auto v = parseInteger(s)) return v;
    const std::optional<double> real = parseReal(s);
    if (!real) return std::nullopt;
    if (!std::isfinite(*real)) throw std::runtime_error("not a finite number: " + text);
    const double whole = std::trunc(*real);
    // 2^63 is the first value past the range; every double below it converts exactly.
    if (whole >= 9223372036854775808.0 || whole < -9223372036854775808.0)
        throw std::runtime_error("out of the integer range: " + text);
    return static_cast<std::int64_t>(whole);
}

// Unlike asInt, text that is no number throws and so is reported. "NaN" and "Infinity" are
// accepted as values.
double JsonConvert::asDouble(const std::string& text) const {
    if (auto v = parseReal(trim(text))) return *v;
    throw std::runtime_error("not a number: " + text);
}

void JsonConvert::report(std::string_view typeName, const std::exception& error) const {
    // The failing type is #0, and the enclosing records follow from innermost to outermost. With
    // frames [A, B], the trace reads "#0 _asT<X> #1 _asT<B> #2 _asT<A>".
    std::string trace = "#0 _asT<" + std::string(typeName) + ">";
    for (std::size_t i = tFrames.size(); i-- > 0;)
        trace += " #" + std::to_string(tFrames.size() - i) + " _asT<" + std::string(tFrames[i]) + ">";
    if (console_) console_("asT<" + std::string(typeName) + "> " + error.what() + " " + trace);
}

// The push and pop are tied to scope, so the stack unwinds even when a reader throws.
JsonConvert::Frame::Frame(std::string_view typeName) { tFrames.push_back(typeName); }
JsonConvert::Frame::~Frame() { tFrames.pop_back(); }

}  // namespace qm
