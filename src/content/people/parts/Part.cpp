/*
 * Wraps a model function as a part with a single piece, ignoring the skin and building a new mesh
 * on each call.
 */
#include "content/people/parts/Part.h"

namespace Content::Figures {

Part Rigid(std::string_view name, Joint joint, std::function<Engine::MeshBuilder()> model) {
    return {name, [joint, model = std::move(model)](Engine::Color) {
                return Pieces{{joint, model().Build()}};
            }};
}

}  // namespace Content::Figures
