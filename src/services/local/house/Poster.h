#pragma once

#include "engine/render/Texture.h"
#include "services/local/house/Creative.h"

namespace Services::House {

/// A creative as a 16:9 picture for a surface in the world, with the mark that says "Ad". Its texts stay
/// in English, since a picture in the world is not translated.
Engine::TexturePtr Poster(const Creative& creative);

}  // namespace Services::House
