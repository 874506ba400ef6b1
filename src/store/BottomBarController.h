#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

class ItemContainer;

/// The horizontal bar of tabs or item tiles at the bottom of a store screen: copies of a named tile
/// template in one of two layouts, sized for the screen's shape, one tile selected, presses reported by
/// tile name, and two arrows that scroll it.
class BottomBarController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> m_objectToSpawn;
    engine::InstanceEvent<const std::string&> ButtonPressEvent;
    engine::Ref<engine::GameObject> m_layoutObject;
    engine::Ref<engine::GameObject> m_layoutObject2;
    std::optional<std::vector<engine::Ref<engine::GameObject>>> m_spawnedObjects;
    std::optional<std::string> m_buttonName;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<engine::GameObject> m_leftArrow;
    engine::Ref<engine::GameObject> m_rightArrow;
    bool m_isScrolling = false;
    float m_baseNormalizedPosition = 0.0f;
    float m_finalNormalizedPosition = 0.0f;
    float m_timer = 0.0f;

    /// The tiles now in the bar (none after `Clear`).
    const std::vector<engine::Ref<engine::GameObject>>& SpawnedObjects() const;

    /// Replaces the tile list by `count` copies of the named template in layout 0 or 1.
    void SetUpBottomBar(const std::string& templateName, int count, int layoutIndex, bool resetScroll,
                        bool adjustSize);
    engine::GameObject* FindSceneObjectByName(const std::string& name) const;
    /// Tiles 255 wide on screens narrower than 1.4 : 1, else 320.
    void ReadjustSizeOfContainers();
    void SetSelectedButton(engine::GameObject* tile);
    void OnButtonPress(engine::Button* button);
    /// Destroys the tiles at the end of the frame and hides the arrows.
    void Clear();
    void AddNotificationMaskToContainer(ItemContainer* tile, int mask);
    void DisableNotification(const std::string& name);
    void OnValueChange(const engine::Vector2& position);
    void ResetScroll();
    void SwitchToNext();
    void SwitchToPrev();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartScroll(float target);
    float Position() const;
    bool m_listening = false;
};
