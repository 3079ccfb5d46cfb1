#pragma once

#include "game/weapons/LongGun.h"

namespace Orvane {

/// Fires again and again while the finger moves.
class Rifle : public LongGun {
public:
    void Shoot();

protected:
    void OnPan(const PanRecognizer& pan) override;

private:
    void ShootAnim();
    void ShootFx();
};

}  // namespace Orvane
