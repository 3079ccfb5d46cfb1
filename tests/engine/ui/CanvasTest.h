/*
 * Builds the scaled canvas that UI tests share, with helpers to add boxes to it and compare
 * points. The canvas is added before the constructor body sets the screen size; from then on one
 * pixel spans two canvas units. Boxes are therefore sized in units, while touches and screen
 * positions are in pixels.
 */
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldTest.h"

namespace Testing {

/// A canvas of 400 x 800 units on a screen of 200 x 400 pixels.
class CanvasTest : public WorldTest {
protected:
    Engine::SceneObject& canvas = AddCanvas();

    CanvasTest() { world.screenSize = {200, 400}; }

    Engine::SceneObject& AddCanvas(int sortOrder = 0) {
        Engine::SceneObject& root = world.AddRoot("Canvas");
        root.Add<Engine::CanvasScaler>().referenceResolution = {400, 800};
        root.Add<Engine::Canvas>().sortOrder = sortOrder;
        return root;
    }

    /// Centred on `position` from its parent's middle.
    static Engine::SceneObject& AddBox(Engine::SceneObject& parent, Engine::Vec2 position,
                                       Engine::Vec2 size) {
        Engine::SceneObject& box = parent.AddChild("Box", {position, 0});
        box.Add<Engine::RectTransform>().sizeDelta = size;
        return box;
    }

    // Both points get a z of 0 so that the comparison of 3D points can serve.
    static testing::AssertionResult IsAt(Engine::Vec2 actual, Engine::Vec2 expected) {
        return IsNear({actual, 0}, {expected, 0}, 0.02f);
    }
};

}  // namespace Testing
