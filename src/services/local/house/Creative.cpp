/*
 * Holds the fixed table of house ads and picks from it by turn.
 */
#include "services/local/house/Creative.h"

namespace Services::House {
namespace {

using Engine::Rgb;

// Gradient caches each backdrop under the creative's id, so ids must differ.
constexpr Creative Creatives[]{
    {"love",
     "Spread the love!",
     "One arrow can start a romance",
     "😍",
     {"💖", "💘", "🌹"},
     Rgb(0xff8fb8),
     Rgb(0xc93a96)},
    {"style",
     "Shoot in style!",
     "New bows are waiting in the shop",
     "😎",
     {"🏹", "✨", "🎨"},
     Rgb(0x4fd2f4),
     Rgb(0x3d63dd)},
    {"party",
     "Start a party!",
     "Happiness is catching",
     "🥳",
     {"🎉", "🎈", "🧁"},
     Rgb(0xffbb45),
     Rgb(0xf0583f)},
    {"mischief",
     "Make mischief!",
     "Everyone has a little devil inside",
     "😈",
     {"🔥", "👻", "🤡"},
     Rgb(0x5fe0b0),
     Rgb(0x1b8fa6)},
};

}  // namespace

// With 4 creatives, turn 5 gives index 1, "style". The turn must not be negative, as % would keep
// its sign.
const Creative& CreativeAt(int turn) {
    return Creatives[turn % std::ssize(Creatives)];
}

}  // namespace Services::House
