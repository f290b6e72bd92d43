#pragma once
// Reading text files of the asset bundle (catalogue lists, detail files, the buff list).
#include <stdexcept>
#include <string>

namespace qm {

// A path that the bundle does not hold, or a file that cannot be read.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder that holds "assets/" and "langs/". Defaults to the compiled-in bundle folder.
const std::string& bundleRoot();
void setBundleRoot(std::string root);

// The text of the named bundle file ("assets/characterlist.json"), UTF-8. A leading "/" is
// ignored; paths that climb out of the bundle ("..") are refused.
std::string loadLibJsonString(const std::string& path);

}  // namespace qm
