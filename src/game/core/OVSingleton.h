#pragma once

#include "game/core/OVBehaviour.h"

namespace Orvane {

/// One `T` in the scene: a second destroys its whole object.
template <class T>
class OVSingleton : public OVBehaviour {
public:
    static Ref<T> Instance() { return _instance; }
    static void ResetInstance() { _instance = nullptr; }

protected:
    void OnCreate() override {
        OVBehaviour::OnCreate();
        if (_instance) {
            Object().Destroy();
        } else {
            _instance = static_cast<T*>(this);
        }
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace Orvane
