/*
 * Builds the small scenes the physics tests run in and notes what the objects in them meet. Each
 * kind of object starts as a recorded one, with a position and a recorder, and then gets its
 * collider and, if it can move, its body. The physics calls the recorder while the world steps,
 * and tests read the result back afterwards. The suites take this class under names of their own.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/WorldTest.h"

namespace Testing {

/// Notes the names of what its object meets.
struct ContactRecorder final : Engine::Component, Engine::ContactListener {
    // Names stay in order of arrival and repeats are kept, so a test can tell one hit from two.
    std::vector<std::string> contacts;
    std::vector<std::string> triggers;
    // Optional. It runs after the name is noted, so the entry remains even if the callback throws
    // or destroys either object.
    std::function<void(Engine::Collider&)> onContact;

    void OnContact(Engine::Collider& other) override {
        contacts.push_back(other.Object().name);
        if (onContact) onContact(other);
    }
    void OnTrigger(Engine::Collider& other) override { triggers.push_back(other.Object().name); }
};

class PhysicsFixture : public WorldTest {
protected:
    using Names = std::vector<std::string>;

    Engine::SceneObject& AddRecorded(std::string name, Engine::Vec3 position) {
        // Names need not be unique: each ball is called "ball", and recorders cannot tell two of
        // them apart.
        Engine::SceneObject& object = world.AddRoot(std::move(name));
        object.SetPosition(position);
        object.Add<ContactRecorder>();
        return object;
    }

    /// A kinematic capsule of radius 0.5, standing on `feet`.
    Engine::SceneObject& AddWalker(std::string name, Engine::Vec3 feet) {
        Engine::SceneObject& walker = AddRecorded(std::move(name), feet);
        // The collider's centre is one unit above the object, which puts the object's position at
        // the feet.
        walker.Add<Engine::CapsuleCollider>().center = Engine::Axis::Up;
        walker.Add<Engine::RigidBody>().SetKinematic(true);
        return walker;
    }

    /// A weightless projectile of radius 0.1.
    Engine::SceneObject& AddBall(Engine::Vec3 position, Engine::Vec3 velocity = {0, 0, 0}) {
        Engine::SceneObject& ball = AddRecorded("ball", position);
        ball.Add<Engine::SphereCollider>(0.1f);
        auto& body = ball.Add<Engine::RigidBody>();
        body.isProjectile = true;
        body.useGravity = false;
        // The tests treat this impulse as the starting velocity, which holds for the default mass.
        // A test that changes the mass starts its ball at rest.
        body.AddImpulse(velocity);
        return ball;
    }

    /// Its top is at y = 0.
    Engine::SceneObject& AddGround() {
        // The box is 1 high and its centre is at -0.5. It gets no body, which makes it scenery.
        Engine::SceneObject& ground = AddRecorded("ground", {0, -0.5f, 0});
        ground.Add<Engine::BoxCollider>().size = {400, 1, 400};
        return ground;
    }

    Engine::SceneObject& AddTrigger(Engine::Vec3 position) {
        Engine::SceneObject& trigger = AddRecorded("trigger", position);
        // The default sphere has a radius of 0.5, and there is no body here either.
        trigger.Add<Engine::SphereCollider>().isTrigger = true;
        return trigger;
    }

    // The object must come from one of the functions above, since they attach the recorder. Body
    // in turn needs a walker or a ball; ground and triggers have none.
    static ContactRecorder& Heard(const Engine::SceneObject& object) { return object.Get<ContactRecorder>(); }
    static Engine::RigidBody& Body(const Engine::SceneObject& object) {
        return object.Get<Engine::RigidBody>();
    }
};

}  // namespace Testing
