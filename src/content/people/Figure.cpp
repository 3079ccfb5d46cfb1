/*
 * Assembles a body from a rig, a face on its head joint and a "Parts" child that holds whatever is
 * worn. A builder constructs a Figure, calls Wear for its parts and then, unless it wants a still,
 * Animate. The scene objects stay behind when the Figure itself goes.
 */
#include "content/people/Figure.h"

#include "content/people/clips/Clips.h"
#include "content/people/parts/PartRenderer.h"
#include "content/people/parts/Wardrobe.h"
#include "game/people/CharacterAnimation.h"

namespace Content::Figures {

using namespace Engine;
using namespace Orvane;

// `_rig` must stay declared ahead of `_face`, whose initialiser looks up the head joint in it.
Figure::Figure(SceneObject& model, Color skin, Gender gender)
    : _model(model),
      _skin(skin),
      _rig(std::make_shared<Rig>(model)),
      _face(Face::AddTo((*_rig)[Joint::Head], skin, gender == Gender::Girl)),
      _parts(model.AddChild("Parts")) {}

SceneObject& Figure::Wear(const Part& part) const {
    SceneObject& object = _parts.AddChild(std::string(part.name));
    // The rig is passed as a shared pointer because builders keep their Figure only as a local.
    object.Add<PartRenderer>(part, _rig, _skin);
    return object;
}

AppearanceArmature& Figure::Animate(AnimatorControllerPtr controller) const {
    auto& animator = _model.Add<Animator>(std::move(controller));
    auto& sounds = _model.Add<CharacterAnimation>();
    auto& armature = _model.Add<AppearanceArmature>();
    armature.head = (*this)[Joint::Head];
    armature.hand = (*this)[Joint::Hand];

    _face.Follow(animator);
    animator.On(Clips::Footstep, sounds, [&sounds] { sounds.SoundFootstep(); });
    animator.On(Clips::Kick, sounds, [&sounds] { sounds.SoundKick(); });
    animator.On(Clips::ThrowCake, armature, [&armature] { armature.ThrowCake(); });
    return armature;
}

Color ComplexionOf(const SkinScriptable& look) {
    const std::vector<Color>& complexions = WardrobeOf(look.gender).complexions;
    // A face outside the list takes the first colour: with four complexions, 4 and -1 both give
    // index 0.
    return complexions[look.face >= 0 && look.face < std::ssize(complexions) ? look.face : 0];
}

}  // namespace Content::Figures
