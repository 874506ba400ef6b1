#pragma once
#include <memory>
#include <string>

namespace engine {

/// Shared between an object and every Ref to it: tells whether the object still exists.
struct LifeToken {
    bool alive = true;
};

/// Base of everything the engine owns and can destroy: scene objects, components and assets.
/// Copying an object gives a new identity (instance id and life token); only the name is copied.
class Object {
public:
    Object();
    explicit Object(std::string name);
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return m_name; }
    virtual void SetName(std::string name);
    int GetInstanceID() const { return m_instanceId; }
    /// False once the engine destroyed the object (the point where every Ref to it tests empty).
    bool IsAlive() const { return m_life->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return m_life; }
    virtual std::string ToString() const { return m_name; }

    /// Destroys at the end of the frame, or after `delay` seconds of scaled time.
    static void Destroy(Object* obj, float delay = 0.0f);
    /// Destroys at once.
    static void DestroyImmediate(Object* obj);
    /// Keeps a scene object (the root of the given object or component) across scene loads.
    static void DontDestroyOnLoad(Object* obj);

protected:
    void MarkDead() { m_life->alive = false; }
    /// Called by SetName before the name changes to `next` (a scene object keeps the name index).
    virtual void OnRenaming(const std::string& next) { (void)next; }
    friend class World;

private:
    std::string m_name;
    int m_instanceId;
    std::shared_ptr<LifeToken> m_life;
};

/// True when `obj` is set and has not been destroyed (the game code's "present").
inline bool IsPresent(const Object* obj) {
    return obj && obj->IsAlive();
}

}  // namespace engine
