#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// One of 32 groups that physics queries and cameras select objects by. Indexes from 2 up are the game's.
struct Layer {
    int index = 0;
    std::string_view name;

    constexpr bool operator==(const Layer& other) const { return index == other.index; }
};

inline constexpr Layer DefaultLayer{0, "Default"};

/// Ray casts pass through this layer unless they ask for it.
inline constexpr Layer NoRaysLayer{1, "NoRays"};

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(Layer layer) { return {1u << layer.index}; }

    constexpr LayerMask Without(Layer layer) const { return {bits & ~Only(layer).bits}; }
    constexpr bool Contains(Layer layer) const { return (bits & Only(layer).bits) != 0; }
};

inline constexpr LayerMask DefaultRayLayers = LayerMask::All().Without(NoRaysLayer);

}  // namespace Engine
