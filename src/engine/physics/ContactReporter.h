#pragma once

#include <utility>
#include <vector>

namespace Engine {

class ColliderProxy;

/// Turns each step's touching pairs into calls to the listeners, for the pairs that are new.
class ContactReporter {
public:
    /// A pair that is only `Close` does not begin a meeting, but keeps one going, so that a body on the very
    /// edge of a trigger does not enter it again and again.
    enum class Touch { Close, Real };

    void Note(ColliderProxy& a, ColliderProxy& b, Touch touch);

    /// Ends the step. Pairs are reported in an order that does not depend on the order of noting.
    void Report();

private:
    using Key = std::pair<int, int>;

    struct Pair {
        Key key;
        ColliderProxy* first;
        ColliderProxy* second;
    };

    bool WasTouching(Key key) const;

    std::vector<Pair> _noted;
    std::vector<Key> _touching;  ///< In the step before; sorted.
};

}  // namespace Engine
