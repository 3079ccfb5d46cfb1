/*
 * Dresses a model by switching its pieces on and off. Random dressing starts from ResetSkin, so
 * nothing of the previous look remains, then picks from the lists. Setup changes no visibility: it
 * only orders and names the pieces.
 */
#include "game/people/AppearanceSkin.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Orvane {

void AppearanceSkin::ResetSkin() {
    Object().SetActive(false);
    auto& [faces, body, hair, props] = skinComponents;
    for (const Pieces* pieces : {&body, &faces, &hair, &props}) {
        for (const Ref<SceneObject>& piece : *pieces) piece->SetActive(false);
    }
}

void AppearanceSkin::GenerateRandomWithProps(bool hasProps) {
    ResetSkin();
    Object().SetActive(true);
    auto& [faces, body, hair, props] = skinComponents;
    for (const Pieces* pieces : {&faces, &body, &hair}) {
        // One piece is shown per list; an empty list is skipped, as its last index would be -1.
        if (!pieces->empty())
            pieces->at(Random::Int(0, static_cast<int>(pieces->size()) - 1))->SetActive(true);
    }
    if (!hasProps) return;
    // Each prop is drawn separately with one chance in four, so several or none may show.
    for (const Ref<SceneObject>& prop : props) prop->SetActive(Random::Int(0, 3) == 0);
}

void AppearanceSkin::Setup() {
    auto& [faces, body, hair, props] = skinComponents;
    const std::pair<Pieces&, const char*> lists[]{
        {faces, "Face"}, {body, "Body "}, {hair, "Hair "}, {props, "Prop "}};
    int position = 0;
    for (const auto& [pieces, prefix] : lists) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // The position runs on across the lists while the names restart: two faces take 0 and
            // 1, and the first body piece takes 2 but is named "Body 0".
            pieces[i]->SetSiblingIndex(position++);
            pieces[i]->name = prefix + std::to_string(i);
        }
    }
    // Sorting waits until all the lists are placed, so that it reads the final sibling indexes.
    for (const auto& [pieces, prefix] : lists) {
        std::ranges::stable_sort(pieces, {},
                                 [](const Ref<SceneObject>& piece) { return piece->SiblingIndex(); });
    }
}

}  // namespace Orvane
