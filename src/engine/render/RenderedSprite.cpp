/*
 * Makes a sprite whose texture holds a function instead of pixels. That function owns its copies
 * of the template and the shot, and takes the picture when the pixels are first read.
 */
#include "engine/render/RenderedSprite.h"

#include <stdexcept>

#include "engine/render/RenderScene.h"
#include "engine/render/gl/Studio.h"

namespace Engine {

SpritePtr RenderedSprite(Template subject, const SpriteShot& shot) {
    auto photograph = [subject = std::move(subject), shot] {
        // Looked up at that moment, so a sprite may be made before a studio exists.
        const Ref<Gl::Studio>& studio = RenderScene::Current().studio;
        if (!studio)
            throw std::logic_error("the picture of " + subject.name + " was read before any drawing");
        return studio->Photograph(subject, shot);
    };
    return std::make_shared<Sprite>(
        Sprite{std::make_shared<Texture>(shot.width, shot.height, std::move(photograph))});
}

}  // namespace Engine
