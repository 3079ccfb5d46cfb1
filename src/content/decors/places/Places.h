#pragma once

namespace Content::Decors {

class DecorBuilder;

void Church(DecorBuilder& decor);
void Store(DecorBuilder& decor);

}  // namespace Content::Decors
