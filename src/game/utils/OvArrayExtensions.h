#pragma once

#include <chrono>
#include <stdexcept>
#include <vector>

#include "engine/math/RandomSource.h"

namespace Orvane {

namespace OvArrayExtensions {

/// Shuffles in place. It is seeded from the clock, so it is not for what a run's seed must reproduce.
template <class T>
std::vector<T>& RandomSelf(std::vector<T>& that) {
    Engine::RandomSource random(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int n = static_cast<int>(that.size()); n > 1; --n)
        std::swap(that[n - 1], that[random.Int(0, n - 1)]);
    return that;
}

/// A shuffled copy.
template <class T>
std::vector<T> Random(std::vector<T> that) {
    RandomSelf(that);
    return that;
}

template <class T>
std::vector<T> RemoveAt(std::vector<T> that, int index) {
    if (index < 0 || index >= std::ssize(that)) throw std::out_of_range("no item at that index");
    that.erase(that.begin() + index);
    return that;
}

/// Of pointers or references to components, those that are enabled.
template <class T>
std::vector<T> RemoveDisable(std::vector<T> that) {
    std::erase_if(that, [](const T& component) { return !component->IsEnabled(); });
    return that;
}

}  // namespace OvArrayExtensions

}  // namespace Orvane
