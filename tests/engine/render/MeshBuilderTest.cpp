/*
 * Measures built meshes to check their shape without drawing them. Measure adds up the enclosed
 * volume and counts normals that disagree with their triangle, and the tests compare this with
 * volumes known from geometry. The remaining tests check nested transforms, tints and the number
 * of vertices and triangles.
 */
#include "engine/math/Scalar.h"
#include "engine/render/MeshBuilder.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

using Testing::IsNear;

struct Survey {
    float volume = 0;  ///< Off if the surface has a hole, and negative if it is inside out.
    // Counted per triangle corner, so a vertex shared by several triangles can count more than
    // once.
    int strayNormals = 0;
};

// Adds the signed volumes of the tetrahedra between the origin and each triangle; on a closed
// surface the parts outside it cancel. The corners (1,0,0), (0,1,0), (0,0,1) give facing (1,1,1)
// and so add 1/6.
Survey Measure(const Mesh& mesh) {
    Survey survey;
    for (std::size_t first = 0; first < mesh.Indices().size(); first += 3) {
        const auto corner = [&](std::size_t i) { return mesh.Vertices()[mesh.Indices()[first + i]]; };
        const Vec3 facing =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        survey.volume += glm::dot(corner(0).position, facing) / 6;
        // Written as a negation so that a normal at a right angle, of zero length or NaN counts as
        // stray too.
        for (std::size_t i = 0; i < 3; ++i) survey.strayNormals += !(glm::dot(corner(i).normal, facing) > 0);
    }
    return survey;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // Fine enough for the curved shapes to come close to the exact volumes below.
    const auto fine = [] { return MeshBuilder().Detail(96); };
    const float ball = 4 * Pi / 3;
    // A 3 by 2 block with a 1 by 1 notch has area 5, so depth 2 gives 10. The outline also has a
    // point in the middle of a straight edge and repeats its first point at the end.
    const std::vector<Vec2> notched{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1},
                                    {2, 2}, {3, 2}, {3, 0}, {1, 0}, {0, 0}};
    const struct {
        const char* name;
        MeshBuilder shape;
        // The exact volume. The rounded box, for one, is a core of 2 x 2 x 2 = 8, six slabs of 4,
        // twelve quarter cylinders of length 2 making 6 Pi, and eight corners making one ball.
        float volume;
    } cases[] = {
        {"box", fine().Box({1, 2, 3}, White), 6},
        {"rounded box", fine().RoundedBox({4, 4, 4}, 1, White), 8 + 24 + 6 * Pi + ball},
        {"ellipsoid", fine().Ellipsoid({1, 2, 3}, White), 6 * ball},
        {"faceted sphere", fine().Faceted().Sphere(1, White), ball},
        {"dome", fine().Dome(1, White), ball / 2},
        {"capsule", fine().Capsule(1, 4, White), 2 * Pi + ball},
        {"cone", fine().Cone(1, 3, White), Pi},
        {"rod", fine().Rod({1, 0, 0}, {4, 4, 0}, 1, White), 5 * Pi},
        {"torus", fine().Torus(3, 1, White), 6 * Pi * Pi},
        {"arc", fine().Arc(10, 1, 180, White), 10 * Pi * Pi + ball},
        {"concave outline", fine().Extrude(notched, 2, White), 10},
    };
    for (const auto& [name, shape, volume] : cases) {
        SCOPED_TRACE(name);
        // The pair is the shape and its mirror image, so twice the volume is expected; a mirrored
        // half left inside out would bring the sum to about 0. Moving it off the origin matters
        // because the result for a surface with a hole depends on where it lies.
        const Survey survey = Measure(*MeshBuilder().AddPair(shape, {{5, 6, 7}, {20, 30, 40}}).Build());
        EXPECT_NEAR(survey.volume, 2 * volume, 0.03f * volume);
        EXPECT_EQ(survey.strayNormals, 0);
    }
}

TEST(MeshBuilderTest, FlatShapesFaceTheWayTheirNormalsDo) {
    const MeshPtr lying = MeshBuilder().Disc(1, White).Plane({1, 1}, White).Build();
    EXPECT_EQ(Measure(*lying).strayNormals, 0);
    // The last vertex belongs to the plane, which was added after the disc.
    EXPECT_TRUE(IsNear(lying->Vertices().back().normal, Axis::Up));
    EXPECT_EQ(Measure(*MeshBuilder().Quad({1, 1}, White).Build()).strayNormals, 0);
}

TEST(MeshBuilderTest, NestedPartsAreScaledTurnedMovedAndTinted) {
    MeshBuilder part;
    part.Rod(Origin, {0, 0, 2}, 0.001f, Rgb(0xff8000));
    // The rod of length 2 along z becomes 4 long, is turned to point along x and then moved, so it
    // runs from x = 1 to 5. The tint multiplies channel by channel: ff with 80 and 80 with ff both
    // give 80, and 00 stays.
    const MeshPtr mesh = MeshBuilder().Add(part, {{1, 5, 0}, {0, 90, 0}, 2}, Rgb(0x80ffff)).Build();

    EXPECT_TRUE(IsNear(mesh->LocalBounds().min, {1, 5, 0}, 0.01f));
    EXPECT_TRUE(IsNear(mesh->LocalBounds().max, {5, 5, 0}, 0.01f));
    EXPECT_EQ(mesh->Vertices().front().color, ToPixel(Rgb(0x808000)));
}

TEST(MeshBuilderTest, DefaultShapesAreCheap) {
    // Six faces with four corners each; corners are not shared between faces because their normals
    // differ.
    EXPECT_EQ(MeshBuilder().Box(UnitScale, White).Build()->Vertices().size(), 24u);
    EXPECT_EQ(MeshBuilder().RoundedBox(UnitScale, 0.1f, White).TriangleCount(), 44);
    EXPECT_EQ(MeshBuilder().Detail(16).RoundedBox(UnitScale, 0.1f, White).TriangleCount(), 108);
    EXPECT_EQ(MeshBuilder().Sphere(1, White).TriangleCount(), 120);
}

}  // namespace
}  // namespace Engine
