#pragma once

#include <benchmark/benchmark.h>

namespace Bench {

/// How often this thread has called `operator new` so far.
long long AllocationsSoFar();

/// Reports how often this thread called `operator new` per iteration, as the counter "allocations".
/// Make one just ahead of a benchmark's loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

private:
    benchmark::State& _state;
    long long _before;
};

}  // namespace Bench
