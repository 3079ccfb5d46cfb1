/*
 * Bends the limbs and stretches the string halves to match how far the nock is pulled back,
 * working only from the current pose.
 */
#include "content/weapons/BowFlex.h"

namespace Content::Weapons {

using namespace Engine;

void BowFlex::Follow() const {
    constexpr float DegreesPerUnitDrawn = 85;

    const float drawn = restingDepth - nock->LocalPosition().z;
    for (const Half& half : halves) {
        // A full draw of 0.2 bends a limb by 17 degrees. This comes first because the tips read
        // next move with the limbs.
        half.limb->SetLocalRotation(Euler(-drawn * DegreesPerUnitDrawn, 0, 0));
        const Vec3 from = Object().ToLocal(half.tip->Position());
        const Vec3 to = Object().ToLocal(nock->Position());
        half.string->SetLocalPosition(from);
        half.string->SetLocalRotation(LookRotation(to - from));
        // Scaling z by the distance relies on a string model of unit length.
        half.string->SetLocalScale({1, 1, Distance(from, to)});
    }
}

}  // namespace Content::Weapons
