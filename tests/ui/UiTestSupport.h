#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

/// A canvas filling the (default 1920 x 1080) screen.
inline engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* go = engine::GameObject::Create(name, engine::TypeInfo::Of<engine::RectTransform>());
    auto* c = go->AddComponent<engine::Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

/// A rect centred on its anchor point at `center` (anchors at the parent's lower-left corner).
inline engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 center, engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, engine::TypeInfo::Of<engine::RectTransform>());
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetParent(parent, false);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(center);
    return rt;
}

}  // namespace uitest
