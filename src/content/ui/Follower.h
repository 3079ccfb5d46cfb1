#pragma once

#include "engine/core/Component.h"

namespace Content::Ui {

/// Keeps a picture in step with what it shows: `follow` runs just before each frame is drawn. It may capture
/// whatever lives as long as this component's object.
class Follower : public Engine::Component {
public:
    explicit Follower(Engine::Action follow) : _follow(std::move(follow)) {}

private:
    void OnLateUpdate() override { _follow(); }

    Engine::Action _follow;
};

}  // namespace Content::Ui
