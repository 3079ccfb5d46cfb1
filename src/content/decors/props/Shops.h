#pragma once

#include <string_view>

#include "content/decors/DecorBuilder.h"
#include "content/decors/props/Buildings.h"

namespace Content::Decors {

/// A house with a shop front (`style.isShop`), and over its awning a round sign in `style.trim` that shows
/// `sign`, an emoji.
void AddShop(DecorBuilder& decor, const HouseStyle& style, std::string_view sign, const Spot& spot);

}  // namespace Content::Decors
