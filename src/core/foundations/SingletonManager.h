#pragma once
#include <string>

#include "engine/Engine.h"

/// Base of scene-component singletons that register themselves when created; `Get` never creates one.
///
/// A second instance logs an error and is removed (the component alone when it shares the first one's
/// scene object, else its whole object). The registration is never cleared: a destroyed instance reads as
/// absent until another one registers.
template <class T>
class SingletonManager : public engine::Behaviour {
public:
    /// The registered instance, or nullptr before one is created or once it is destroyed.
    static T* Get() { return _instance.get(); }

    /// The creation step; subclasses that add creation work call it at a point of their own.
    void Awake() override {
        if (_instance) {
            engine::Debug::LogError("Appears to be two instances of " + engine::TypeInfo::Of<T>().name +
                                    ".  Only one is allowed");
            if (_instance->gameObject() == gameObject()) {
                Destroy(this);
            } else {
                Destroy(gameObject());
            }
            return;
        }
        _instance = static_cast<T*>(this);
    }

protected:
    static inline engine::Ref<T> _instance;
};
