#pragma once

#include <string>
#include <vector>

#include "game/core/MapTemplate.h"
#include "game/core/OVBehaviour.h"

namespace Orvane {

/// Chooses the template that the stored level plays: each in order once, then at random.
class ResourcesManager : public OVBehaviour {
public:
    static constexpr const char* PATH_MAP = "Maps/";

    MapTemplatePtr forceMap;
    int ignoreFirstMapRandom = 0;  ///< The lowest template that a random draw may take.
    int numberMaps = 0;

    /// The level in progress; it is replayed until a win clears it.
    MapTemplatePtr mapLast;

    int InitOrder() const override { return -1; }

    /// Throws when the template is missing.
    MapTemplatePtr GetMap();

    /// For authoring: how many of the files `path` + 0 + `exp`, `path` + 1 + `exp`, ... exist in a row.
    static int GetCount(const std::string& path, const std::string& exp);

protected:
    void OnCreate() override;

private:
    MapTemplatePtr _GetMap(int num);

    std::vector<MapTemplatePtr> _maps;
};

}  // namespace Orvane
