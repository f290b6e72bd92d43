#include "utils/asset_text.h"

#include <fstream>
#include <sstream>

namespace qm {

namespace {
std::string& root() {
    static std::string r =
#ifdef QM_BUNDLE_DIR
        QM_BUNDLE_DIR;
#else
        ".";
#endif
    return r;
}
}  // namespace

const std::string& bundleRoot() { return root(); }

void setBundleRoot(std::string r) { root() = std::move(r); }

std::string loadLibJsonString(const std::string& path) {
    std::string rel = path;
    while (!rel.empty() && rel.front() == '/') rel.erase(0, 1);
    // Ids from outside (a pasted build, a list file) become file names; keep them inside the bundle.
    // A NUL would end the name the system opens early, so another file would be read.
    if (rel.empty() || rel.find("..") != std::string::npos || rel.find('\\') != std::string::npos ||
        rel.find('\0') != std::string::npos)
        throw AssetError("invalid asset path: " + path);
    std::ifstream in(root() + "/" + rel, std::ios::binary);
    if (!in) throw AssetError("asset not found: " + path);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw AssetError("asset unreadable: " + path);
    return text.str();
}

}  // namespace qm
