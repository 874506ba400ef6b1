#pragma once
#include "engine/Engine.h"
#include "engine/math/Rect.h"
#include "engine/rendering/Texture2D.h"

/// TV pointer data: a cursor picture, its size and rectangle.
class MouseScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_tvPointer;
    engine::Ref<engine::Texture2D> m_cursor;
    float m_size = 32.0f;
    engine::Rect m_rect;
};
