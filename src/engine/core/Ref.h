#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace Engine {

/// Thrown on using a `Ref` that is empty or whose target was destroyed.
class DeadReference : public std::logic_error {
public:
    DeadReference() : std::logic_error("used a reference to nothing") {}
};

/// Shared by a target and its references, so that they can tell when it has gone. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) noexcept : _block(other._block) {
        if (_block) ++_block->holders;
    }
    Lifeline(Lifeline&& other) noexcept : _block(std::exchange(other._block, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(_block, other._block);
        return *this;
    }
    ~Lifeline() {
        if (_block && --_block->holders == 0) Free(_block);
    }

    bool IsAlive() const { return _block && _block->alive; }

private:
    friend class Tracked;

    struct Block {
        int holders = 1;
        bool alive = true;
    };

    static void Free(Block* block);

    Block* _block = nullptr;
};

/// Base of whatever a `Ref` can point at. A copy is a new target.
class Tracked {
public:
    const Lifeline& GetLifeline() const { return _lifeline; }

protected:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~Tracked() { Expire(); }

    /// Makes every reference read as none, ahead of the destructors.
    void Expire() { _lifeline._block->alive = false; }

private:
    Lifeline _lifeline;
};

/// A weak handle: it reads as none once its target is destroyed, and using it then throws.
/// Whatever is kept beyond the current frame is kept in one of these; plain references serve within a frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _lifeline(target.GetLifeline()) {}
    Ref(T* target) : _target(target), _lifeline(target ? target->GetLifeline() : Lifeline{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    /// The target, or null.
    T* Get() const { return _lifeline.IsAlive() ? _target : nullptr; }

    T& operator*() const {
        if (!_lifeline.IsAlive()) throw DeadReference();
        return *_target;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return _lifeline.IsAlive(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifeline _lifeline;
};

}  // namespace Engine
