#pragma once

namespace Content::Decors {

class DecorBuilder;

void Beach(DecorBuilder& decor);
void Ice(DecorBuilder& decor);

}  // namespace Content::Decors
