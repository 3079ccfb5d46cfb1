/*
 * Lists the functions that build places; DecorBuilder is only forward-declared, as references need
 * no definition.
 */
#pragma once

namespace Content::Decors {

class DecorBuilder;

void Beach(DecorBuilder& decor);
void Ice(DecorBuilder& decor);
void Church(DecorBuilder& decor);
void Store(DecorBuilder& decor);
void Schoolyard(DecorBuilder& decor);
void SportsField(DecorBuilder& decor);

}  // namespace Content::Decors
