#pragma once

#include "services/Haptics.h"
#include "services/local/LocalContext.h"

namespace Services {

/// Plays each preset as one rumble, which is felt where the window finds a device.
class LocalHaptics final : public Haptics {
public:
    explicit LocalHaptics(LocalContext& context) : _context(context) {}

    void Play(HapticPreset preset) override;

private:
    LocalContext& _context;
};

}  // namespace Services
