#pragma once

#include <string>

#include "zendra/core/BaseManager.h"

namespace Orvane::Zendra {

/// Another game to promote, as the game API describes it.
struct AdJson {
    std::string game_key;
    int game_id = 0;
    int video_id = 0;
    int device_id = 0;
    std::string link;
    std::string video;
    std::string name;
};

/// Holds the place of the cross-promotion box, which this game does not show.
class UtilsAds final : public BaseManager {
public:
    int InitOrder() const override { return SdkOrder::Early; }

private:
    void OnCreate() override { crossPromo = this; }
};

}  // namespace Orvane::Zendra
