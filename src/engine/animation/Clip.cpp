/*
 * Computes a clip's pose at a given moment by adding weighted joint offsets from its stance, its
 * keys and its waves. Everything is added to the caller's array, which must be cleared beforehand
 * and have a place for each slot used.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"

namespace Engine {
namespace {

void Add(const Pose& pose, float weight, std::span<JointOffset> offsets) {
    for (const Pose::Entry& entry : pose.entries) {
        JointOffset& sum = offsets[entry.slot];
        sum.turn += entry.offset.turn * weight;
        sum.move += entry.offset.move * weight;
        sum.grow += entry.offset.grow * weight;
    }
}

void AddKeys(const Clip& clip, float time, std::span<JointOffset> offsets) {
    const auto next = std::ranges::upper_bound(clip.keys, time, {}, &KeyPose::time);
    const bool beforeFirst = next == clip.keys.begin();
    const bool afterLast = next == clip.keys.end();
    const KeyPose& from = beforeFirst ? clip.keys.back() : *(next - 1);
    const KeyPose& to = afterLast ? clip.keys.front() : *next;
    // Outside its keys a clip that does not loop holds the nearest one, the first before it is due
    // and the last afterwards.
    if (!clip.loops && (beforeFirst || afterLast)) return Add(afterLast ? from.pose : to.pose, 1, offsets);

    // A loop of 1 s with keys at 0.2 and 0.8, sampled at 0.1, runs from -0.2 to 0.2, a progress of
    // 0.75 before easing.
    const float start = from.time - (beforeFirst ? clip.length : 0);
    const float end = to.time + (afterLast ? clip.length : 0);
    const float progress = Evaluate(to.ease, end > start ? (time - start) / (end - start) : 1);
    Add(from.pose, 1 - progress, offsets);
    Add(to.pose, progress, offsets);
}

}  // namespace

void Clip::Sample(double seconds, std::span<JointOffset> offsets) const {
    Add(stance, 1, offsets);
    if (!keys.empty())
        AddKeys(*this, static_cast<float>(loops ? std::fmod(seconds, length) : seconds), offsets);
    for (const Wave& wave : waves) {
        // Whole turns are removed in double precision, so the wave stays smooth however long the
        // clip plays.
        const double turns = seconds / wave.period + wave.phase;
        Add(wave.pose, std::sin(2 * Pi * static_cast<float>(turns - std::floor(turns))), offsets);
    }
}

}  // namespace Engine
