#pragma once
// Text helpers of the catalogue views: placeholder filling of talent and refinement texts,
// figures written with a fixed number of decimals, and the wiki image base address.
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// `value` written with `decimals` decimals, rounded half away from zero on the value's shortest
// decimal form (so 0.15 gives "0.2" and -2.5 with no decimals "-3"). A result that rounds to
// zero has no minus sign.
std::string formatFixed(double value, int decimals);

// A shown figure: one decimal, halves away from zero.
inline std::string formatFigure(double value) { return formatFixed(value, 1); }

// Fills the placeholders "{paramN:...}" of a talent or refinement text from `params` (N counts
// from 1): "F<d>" gives d decimals (0 without it); "P" without "I" writes the value times 100
// followed by "%"; "I" suppresses the percent form. A placeholder naming a parameter the list
// lacks (or an absurd precision) is left as it stands and logged.
std::string parseDesc(std::string_view text, const std::vector<double>& params);

// Base addresses of the wiki image site and of its China mirror, each ending in "/".
struct WikiImageHosts {
    std::string international = "https://wiki.quillmark.app/";
    std::string china = "https://wiki-cn.quillmark.app/";
};
const WikiImageHosts& wikiImageHosts();
// Overrides the compiled-in hosts (the program's settings). A missing trailing "/" is added; an
// empty address keeps the one in force.
void setWikiImageHosts(const WikiImageHosts& hosts);

// The wiki image base address that GlobalState::cnMode chooses.
std::string getUrlEndpoint();

}  // namespace qm
