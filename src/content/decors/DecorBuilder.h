#pragma once

#include <map>
#include <string>

#include "content/decors/Spot.h"
#include "engine/core/SceneObject.h"
#include "engine/math/RandomSource.h"
#include "engine/render/Environment.h"

namespace Content::Decors {

/// Gathers a decor's props into a few meshes, split by direction and distance so that only those in view
/// are drawn. No prop may stand on a stage or hide one from `Stage::Eye`: people walk through scenery.
class DecorBuilder {
public:
    Environment& weather;

    /// For variety that is the same in every run, and differs from decor to decor.
    RandomSource random;

    /// `root` is inactive until `Finish` has run.
    DecorBuilder(SceneObject& root, std::uint64_t seed);

    /// The land out to the horizon. It comes before any `Paint`.
    void Ground(Color color);

    /// Flat shapes at height 0, laid over all that was painted before. Those of one call must not overlap.
    void Paint(const MeshBuilder& shapes);

    /// Something that shots pass through.
    void Place(const Prop& prop, const Spot& spot);
    void PlaceAll(const Prop& prop, const Spots& spots);

    /// Something big: shots land on the box around it.
    void Solid(const Prop& prop, const Spot& spot);
    void SolidAll(const Prop& prop, const Spots& spots);

    /// Something too far away for shots and shadows.
    void Backdrop(const Prop& prop, const Spot& spot);

    /// An object of its own, which may be moved or given children. It casts no shadow.
    SceneObject& Separate(std::string name, const Prop& prop, const Placement& at);

    /// An emoji as an upright picture, one unit across at a scale of 1, with its centre on the spot.
    void Emblem(std::string_view emoji, const Spot& spot);

    void Finish();

private:
    enum class Range { Near, Middle, Backdrop };

    void Merge(const Prop& prop, const Spot& spot, Range range);

    SceneObject& _root;
    std::vector<MeshBuilder> _coats;
    std::map<std::pair<Range, int>, MeshBuilder> _sectors;
};

}  // namespace Content::Decors
