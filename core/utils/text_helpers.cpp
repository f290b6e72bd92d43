/*
 * Fills talent and refinement placeholders with fixed-decimal figures and keeps the wiki image
 * hosts. parseDesc finds each placeholder, formats its parameter through formatFixed and logs any
 * it cannot fill. The host pair sits in one function-local static that setWikiImageHosts updates
 * and getUrlEndpoint reads according to cnMode.
 */
#include "utils/text_helpers.h"

#include <charconv>
#include <cmath>
#include <regex>

#include "calculator/global_state.h"
#include "utils/log.h"

namespace qm {

namespace {

// Texts come from catalogue files; a larger precision is a broken text, not a request.
constexpr int kMaxDecimals = 20;

}  // namespace

std::string formatFixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    // Shortest decimal form "d.ddde±x": round that, not the binary value, so the figure the user
    // would write down (0.15, 2.675) rounds the way it reads.
    char buf[64];
    // Scientific to_chars with no precision gives the shortest text that reads back as the same
    // double: one leading digit, then the exponent.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (sci[i] != '.') digits += sci[i];
    // Digits before the point are the exponent plus one: "2.675e+00" gives 1, and "4e-03" gives
    // -2, which the padding below turns into "004" with 0 integer digits.
    int intDigits = std::stoi(sci.substr(ePos + 1)) + 1;  // digits before the decimal point
    if (intDigits < 0) {
        digits.insert(0, static_cast<std::size_t>(-intDigits), '0');
        intDigits = 0;
    }
    const std::size_t keep = static_cast<std::size_t>(intDigits + decimals);
    // Pads so that digits[keep], the first dropped digit, always exists.
    if (digits.size() < keep + 1) digits.resize(keep + 1, '0');

    const bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    // Carry example: 9.96 with one decimal keeps "99", which becomes "00", then a "1" is prefixed
    // and the integer part grows, giving "10.0".
    if (roundUp) {
        std::size_t i = keep;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++intDigits;
        } else {
            ++digits[i - 1];
        }
    }

    std::string out = intDigits == 0 ? "0" : digits.substr(0, static_cast<std::size_t>(intDigits));
    if (decimals > 0) out += "." + digits.substr(static_cast<std::size_t>(intDigits));
    // A result of only zeros, such as -0.004 with two decimals giving "0.00", gets no minus sign.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !zero) out.insert(0, "-");
    return out;
}

std::string parseDesc(std::string_view text, const std::vector<double>& params) {
    static const std::regex kPlaceholder(R"(\{param(\d+):(?:F(\d+))?(P?)(I?)\})");

    std::string out;
    std::string_view rest = text;
    std::match_results<std::string_view::const_iterator> m;
    // Each pass copies the text before the match, writes the filled or untouched placeholder, then
    // drops everything through the match, so scanning resumes after it.
    while (std::regex_search(rest.begin(), rest.end(), m, kPlaceholder)) {
        const auto pos = static_cast<std::size_t>(m.position(0));
        out.append(rest.substr(0, pos));
        const std::string whole = m[0].str();

        std::size_t index = 0;
        int decimals = 0;
        const std::string indexText = m[1].str();
        const std::string precisionText = m[2].str();
        // An index too large for size_t fails here and is treated like a missing parameter.
        const bool indexOk = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index).ec ==
                             std::errc{};
        const bool precisionOk =
            precisionText.empty() ||
            (std::from_chars(precisionText.data(), precisionText.data() + precisionText.size(), decimals).ec ==
                 std::errc{} &&
             decimals <= kMaxDecimals);

        if (!indexOk || index == 0 || index > params.size()) {
            logger().e("parseDesc: " + whole + " names a parameter the list lacks (" + std::to_string(params.size()) +
                       " given); left as it is");
            out += whole;
        } else if (!precisionOk) {
            logger().e("parseDesc: " + whole + " has an unusable precision; left as it is");
            out += whole;
        } else {
            const double v = params[index - 1];
            // With params {0.5}, "{param1:F1P}" gives "50.0%", while "{param1:F1PI}" gives "0.5".
            const bool percent = m[3].length() > 0 && m[4].length() == 0;
            out += percent ? formatFixed(v * 100, decimals) + "%" : formatFixed(v, decimals);
        }
        rest.remove_prefix(pos + static_cast<std::size_t>(m.length(0)));
    }
    out.append(rest);
    return out;
}

namespace {

WikiImageHosts& hosts() {
    static WikiImageHosts h;
    return h;
}

void assignHost(std::string& target, std::string value) {
    if (value.empty()) return;
    if (value.back() != '/') value += '/';
    target = std::move(value);
}

}  // namespace

const WikiImageHosts& wikiImageHosts() { return hosts(); }

void setWikiImageHosts(const WikiImageHosts& h) {
    assignHost(hosts().international, h.international);
    assignHost(hosts().china, h.china);
}

// Reads cnMode on every call and returns a copy, so a later mode switch or host override affects
// only later calls.
std::string getUrlEndpoint() {
    return GlobalState::instance().cnMode() ? hosts().china : hosts().international;
}

}  // namespace qm
