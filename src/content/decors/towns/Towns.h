#pragma once

namespace Content::Decors {

class DecorBuilder;

void TownSquare(DecorBuilder& decor);

}  // namespace Content::Decors
