#pragma once

#include <map>
#include <string>

namespace Orvane::Zendra {

struct OVEditorUtils {
    /// A game's own lines for the editor's debug window, by label.
    static inline std::map<std::string, std::string> debugWindowCustomDatas;
};

}  // namespace Orvane::Zendra
