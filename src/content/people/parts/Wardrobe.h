#pragma once

#include "content/people/parts/Part.h"
#include "game/people/Gender.h"

namespace Content::Figures {

/// The part lists of one model. A look's indexes count into them.
struct Wardrobe {
    Parts faces;
    Parts bodies;
    Parts hair;
    Parts props;

    /// For each face, the skin of the figure that is built to wear it.
    std::vector<Engine::Color> complexions;
};

const Wardrobe& WardrobeOf(Orvane::Gender gender);

// Each adds its share of a wardrobe.
void AddBoyFaces(Wardrobe& wardrobe);
void AddGirlFaces(Wardrobe& wardrobe);
Parts BoyBodies();
Parts GirlBodies();
Parts BoyHair();
Parts GirlHair();
Parts BoyHats();
Parts GirlHats();
Parts BoyGear();
Parts GirlGear();

}  // namespace Content::Figures
