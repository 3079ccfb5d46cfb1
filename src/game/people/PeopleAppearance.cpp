/*
 * Switches between the models and shows the pieces that a look names. `SetAppearance` finds the
 * skin and armature that the other steps and getters read, so it has to run first, as `LoadSkin`
 * does.
 */
#include "game/people/PeopleAppearance.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Orvane {

void PeopleAppearance::SetAppearance() {
    boy->SetActive(false);
    girl->SetActive(false);
    placeholder->SetActive(false);
    ActiveModel = skinScriptable->gender == Gender::Boy ? boy : girl;
    _appearanceSkin = ActiveModel->Get<AppearanceSkin>();
    _appearanceArmature = ActiveModel->Get<AppearanceArmature>();
    // Done before the model is activated, so that no piece of an earlier look appears.
    _appearanceSkin->ResetSkin();
    ActiveModel->SetActive(true);
}

void PeopleAppearance::ActivateSkin() {
    const SkinScriptable& look = *skinScriptable;
    const auto& [faces, body, hair, props] = _appearanceSkin->skinComponents;
    Object().name = ToString(look.peopleID);
    ShowPiece(body, look.body, "body");
    ShowPiece(faces, look.face, "face");
    ShowPiece(hair, look.hair, "hair");
    for (int i = 0; i < std::ssize(props); ++i) {
        // A look may name several props: 0 and 2 show the first and the third. An index beyond the
        // list matches nothing and gives no warning.
        if (std::ranges::count(look.props, i) > 0) props[i]->SetActive(true);
    }
}

void PeopleAppearance::ShowPiece(const AppearanceSkin::Pieces& pieces, int index, const char* kind) const {
    // With three pieces, 0 to 2 show one and 3 warns; a negative index shows nothing, silently.
    if (index >= std::ssize(pieces)) {
        Log::Warning(Object().name + " has no " + kind + " " + std::to_string(index));
    } else if (index >= 0) {
        pieces[index]->SetActive(true);
    }
}

void PeopleAppearance::LoadSkin() {
    SetAppearance();
    ActivateSkin();
}

void PeopleAppearance::HideSkin() {
    boy->SetActive(false);
    girl->SetActive(false);
    placeholder->SetActive(true);
}

Renderer* PeopleAppearance::GetActiveSkinMesh() const {
    for (const Ref<SceneObject>& body : _appearanceSkin->skinComponents.body) {
        if (body->IsActive()) return body->FindInChildren<Renderer>();
    }
    return nullptr;
}

}  // namespace Orvane
