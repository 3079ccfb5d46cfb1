/*
 * Declares one function per town scene; each fills the DecorBuilder that its caller passes in.
 */
#pragma once

namespace Content::Decors {

class DecorBuilder;

void TownSquare(DecorBuilder& decor);
void ShoppingStreet(DecorBuilder& decor);
void Park(DecorBuilder& decor);
void Suburb(DecorBuilder& decor);
void Harbour(DecorBuilder& decor);
void Funfair(DecorBuilder& decor);

}  // namespace Content::Decors
