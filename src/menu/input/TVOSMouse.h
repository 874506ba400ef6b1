#pragma once
#include "engine/Engine.h"

enum class MouseInputSource { None = 0, Mouse = 1, TouchScreen = 2, Touchpad = 3 };

/// A pointer source of the TV remote.
class IMouse {
public:
    virtual ~IMouse() = default;
    virtual int X() const = 0;
    virtual void SetX(int x) = 0;
    virtual int Y() const = 0;
    virtual void SetY(int y) = 0;
    virtual engine::Vector2 mousePosition() const = 0;
    virtual void SetMousePosition(engine::Vector2 p) = 0;
    virtual void OnUpdate() = 0;
};

/// The remote's touch surface as a pointer: plain stored values.
class TVOSTouchpadMouse : public IMouse {
public:
    int X() const override { return m_x; }
    void SetX(int x) override { m_x = x; }
    int Y() const override { return m_y; }
    void SetY(int y) override { m_y = y; }
    engine::Vector2 mousePosition() const override { return m_position; }
    void SetMousePosition(engine::Vector2 p) override { m_position = p; }
    void OnUpdate() override {}

private:
    int m_x = 0, m_y = 0;
    engine::Vector2 m_position{};
};

/// The pointer facade: the attached source's position, else the platform pointer.
class TVOSMouse : public engine::Behaviour {
public:
    MouseInputSource mouseSource = MouseInputSource::None;
    IMouse* currentinputMouse = nullptr;

    engine::Vector2 mousePosition() const;
    void SetMousePosition(engine::Vector2 p);
    int X() const { return currentinputMouse ? currentinputMouse->X() : static_cast<int>(mousePosition().x); }
    int Y() const { return currentinputMouse ? currentinputMouse->Y() : static_cast<int>(mousePosition().y); }
    /// No source is attached on this platform: the facade keeps the platform pointer.
    void SetCurrentInputSource(MouseInputSource) {}
    void Update() override;
};
