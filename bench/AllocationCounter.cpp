/*
 * Replaces the global `operator new` and `operator delete` so that each allocation adds to a
 * counter of its own thread, which an `AllocationCounter` reads when it is made and again when it
 * goes, to report the difference.
 */
#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long long allocations = 0;

}  // namespace

// The array and non-throwing forms call these.
void* operator new(std::size_t bytes) {
    ++allocations;
    // `malloc(0)` may return null, which would pass for a failure here, so an empty request takes
    // one byte.
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Bench {

long long AllocationsSoFar() {
    return allocations;
}

AllocationCounter::AllocationCounter(benchmark::State& state) : _state(state), _before(allocations) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(allocations - _before);
    _state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

}  // namespace Bench
