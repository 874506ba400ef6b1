#pragma once

namespace engine {

class GameObject;

/// What every UI event carries: whether a handler used it.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return m_used; }
    void Use() { m_used = true; }
    void Reset() { m_used = false; }
    /// The object selected when the event was made.
    GameObject* selectedObject = nullptr;

private:
    bool m_used = false;
};

}  // namespace engine
