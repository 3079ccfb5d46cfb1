#pragma once

#include "engine/render/Texture.h"
#include "services/local/house/Creative.h"

namespace Services::House {

/// A creative as a 16:9 picture for a surface in the world, with the mark that says "Ad", its texts in the
/// language that `translate` gives now. Surfaces that show the same creative in the same words share one.
Engine::TexturePtr Poster(const Creative& creative, const Translator& translate);

}  // namespace Services::House
