/*
 * Gathers the part lists of the boy and the girl, both on the first call, and keeps them for the
 * rest of the run, so references to their parts stay valid.
 */
#include "content/people/parts/Wardrobe.h"

namespace Content::Figures {
namespace {

Wardrobe Gather(void (*addFaces)(Wardrobe&), Parts bodies, Parts hair, Parts hats, const Parts& gear) {
    Wardrobe wardrobe{.bodies = std::move(bodies), .hair = std::move(hair), .props = std::move(hats)};
    // Gear follows the hats, so a new hat shifts the index of each piece of gear.
    wardrobe.props.insert(wardrobe.props.end(), gear.begin(), gear.end());
    addFaces(wardrobe);
    return wardrobe;
}

}  // namespace

const Wardrobe& WardrobeOf(Orvane::Gender gender) {
    static const Wardrobe boy = Gather(AddBoyFaces, BoyBodies(), BoyHair(), BoyHats(), BoyGear());
    static const Wardrobe girl = Gather(AddGirlFaces, GirlBodies(), GirlHair(), GirlHats(), GirlGear());
    return gender == Orvane::Gender::Boy ? boy : girl;
}

}  // namespace Content::Figures
