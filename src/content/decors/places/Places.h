#pragma once

namespace Content::Decors {

class DecorBuilder;

void Schoolyard(DecorBuilder& decor);
void SportsField(DecorBuilder& decor);

}  // namespace Content::Decors
