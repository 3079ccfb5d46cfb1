#pragma once

#include "game/core/Module.h"

namespace Orvane {

/// One `T` in the scene: a second removes its own component and leaves its object.
template <class T>
class ISingleton : public Module {
public:
    static Ref<T> Instance() { return _instance; }
    static void ResetInstance() { _instance = nullptr; }

protected:
    void OnCreate() override {
        Module::OnCreate();
        if (_instance) {
            Destroy();
        } else {
            _instance = static_cast<T*>(this);
        }
    }

    void OnDestroy() override {
        Module::OnDestroy();
        if (_instance.Get() == this) ResetInstance();
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace Orvane
