/*
 * Fills a bar with copies of a template, tracks which one is selected and animates the horizontal
 * scroll. SetUpBottomBar builds the tiles and wires their buttons to OnButtonPress, which updates
 * the selection and raises ButtonPressEvent with the tile's name. The arrow methods only record a
 * start and a target; Update then moves the scroll area a step per frame, and its change event
 * comes back through OnValueChange to refresh the arrows. Clear should come before another set-up,
 * since set-up replaces the list without destroying the old tiles.
 */
#include "store/BottomBarController.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "menu/services/NotificationBadgeHandler.h"
#include "store/ItemContainer.h"

ENGINE_COMPONENT(BottomBarController) {
    type.Field("m_objectToSpawn", &BottomBarController::m_objectToSpawn)
        .Field("m_layoutObject", &BottomBarController::m_layoutObject)
        .Field("m_layoutObject2", &BottomBarController::m_layoutObject2)
        .Field("m_scrollRect", &BottomBarController::m_scrollRect)
        .Field("m_leftArrow", &BottomBarController::m_leftArrow)
        .Field("m_rightArrow", &BottomBarController::m_rightArrow);
    type.Method("SwitchToNext", &BottomBarController::SwitchToNext);
    type.Method("SwitchToPrev", &BottomBarController::SwitchToPrev);
    type.Method("ResetScroll", &BottomBarController::ResetScroll);
}

namespace {
// SpawnedObjects returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<engine::Ref<engine::GameObject>> kNoTiles;

void PlayClick() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("button_click", false);
}
}  // namespace

const std::vector<engine::Ref<engine::GameObject>>& BottomBarController::SpawnedObjects() const {
    return m_spawnedObjects ? *m_spawnedObjects : kNoTiles;
}

void BottomBarController::Start() {
    // The scroll area's change event carries the position, which content-set calls cannot pass on.
    if (m_scrollRect && !m_listening) {
        // The listener holds a Ref and tests it before use, so an event raised after this bar is
        // destroyed does nothing.
        engine::Ref<BottomBarController> self(this);
        m_scrollRect->onValueChanged.AddListener([self](engine::Vector2 position) {
            if (self) self->OnValueChange(position);
        });
        m_listening = true;
    }
}

void BottomBarController::OnDestroy() {
    // This drops every listener on the scroll area, including those added by others, and runs only
    // if Start had added one.
    if (m_listening && m_scrollRect) m_scrollRect->onValueChanged.RemoveAllListeners();
}

engine::GameObject* BottomBarController::FindSceneObjectByName(const std::string& name) const {
    for (const auto& candidate : m_objectToSpawn)
        if (candidate && candidate->name() == name) return candidate.get();
    return nullptr;
}

void BottomBarController::SetUpBottomBar(const std::string& templateName, int count, int layoutIndex,
                                         bool resetScroll, bool adjustSize) {
    // The list is created before the template is looked up, so an unknown name leaves an empty bar
    // and not an absent one.
    m_spawnedObjects.emplace();
    auto* original = FindSceneObjectByName(templateName);
    if (!original) return;
    // Any index other than 1 selects the first layout; if the chosen layout is not set, the tiles
    // go directly under this object.
    auto* layout = layoutIndex == 1 ? m_layoutObject2.get() : m_layoutObject.get();
    for (int i = 0; i < count; ++i) {
        auto* tile = engine::Instantiate(original, layout ? layout->transform() : transform(), false);
        // Presses, selection and notifications identify a tile by its object name, so the copy
        // takes the template's name exactly.
        tile->SetName(original->name());
        tile->SetActive(true);
        m_spawnedObjects->emplace_back(tile);
        if (auto* button = tile->GetComponentInChildren<engine::Button>(true)) {
            engine::Ref<BottomBarController> self(this);
            engine::Ref<engine::Button> pressed(button);
            button->onClick.AddListener([self, pressed] {
                if (self && pressed) self->OnButtonPress(pressed.get());
            });
        }
    }
    if (resetScroll && m_scrollRect) m_scrollRect->SetHorizontalNormalizedPosition(0.0f);
    if (adjustSize) ReadjustSizeOfContainers();
}

void BottomBarController::ReadjustSizeOfContainers() {
    const float height = static_cast<float>(engine::Screen::height());
    // A 1024 x 768 screen gives 1.33 and so 255; 1920 x 1080 gives 1.78 and so 320. A zero height
    // gives ratio 0 and the narrow width, with no division.
    const float ratio = height > 0.0f ? static_cast<float>(engine::Screen::width()) / height : 0.0f;
    const float width = ratio < 1.4f ? 255.0f : 320.0f;
    for (const auto& tile : SpawnedObjects())
        if (tile)
            if (auto* element = tile->GetComponent<engine::LayoutElement>())
                element->SetPreferredWidth(width);
}

// Scrolls a tile into view without changing the selection state. The first tile with a matching
// name decides the index, and the search ends there.
void BottomBarController::SetSelectedButton(engine::GameObject* tile) {
    if (!tile || !m_scrollRect) return;
    const auto& tiles = SpawnedObjects();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i] || tiles[i]->name() != tile->name()) continue;
        // The first five tiles (0 to 4) leave the scroll where it is. Beyond them the position is
        // a share of the layout's width: tile 6, 200 wide in a layout of 2000, gives 200 * 8 /
        // 2000 = 0.8.
        if (i > 4) {
            auto* tileRect = dynamic_cast<engine::RectTransform*>(tile->transform());
            auto* layoutRect =
                m_layoutObject ? dynamic_cast<engine::RectTransform*>(m_layoutObject->transform()) : nullptr;
            if (tileRect && layoutRect && layoutRect->rect().width > 0.0f)
                m_scrollRect->SetHorizontalNormalizedPosition(
                    tileRect->rect().width * static_cast<float>(i + 2) / layoutRect->rect().width);
        }
        return;
    }
}

// The tile is the direct parent of the pressed button, so templates must keep that nesting. Dummy
// tiles are ignored before the click sound.
void BottomBarController::OnButtonPress(engine::Button* button) {
    if (!button || !button->transform()->parent()) return;
    auto* tile = button->transform()->parent()->gameObject();
    auto* container = tile->GetComponent<ItemContainer>();
    if (container && container->m_isdummyButton) return;
    PlayClick();
    const std::string name = tile->name();
    // The premium tile never becomes the selection: each press on it raises the event and leaves
    // the current tile marked. For other names a repeated press clicks but raises nothing.
    if (name != "key_premium") {
        if (m_buttonName && *m_buttonName == name) return;
        m_buttonName = name;
        // All tiles are reset first, so at most the pressed one ends up in the selected state.
        for (const auto& other : SpawnedObjects())
            if (other)
                if (auto* c = other->GetComponent<ItemContainer>()) c->ResetButtonState();
        if (container) container->SetToSelectState();
    }
    ButtonPressEvent.Raise(name);
}

void BottomBarController::Clear() {
    if (m_spawnedObjects) {
        for (const auto& tile : *m_spawnedObjects)
            if (tile) engine::Object::Destroy(tile.get());
        // Forgetting the name lets the first press after a rebuild count, even on a tile named
        // like the last selection.
        m_buttonName.reset();
        m_spawnedObjects.reset();
    }
    if (m_leftArrow) m_leftArrow->SetActive(false);
    if (m_rightArrow) m_rightArrow->SetActive(false);
}

void BottomBarController::AddNotificationMaskToContainer(ItemContainer* tile, int mask) {
    if (tile && tile->m_notificationHandler) tile->m_notificationHandler->m_itemTypeMask = mask;
}

void BottomBarController::DisableNotification(const std::string& name) {
    // The loop does not stop at the first match, because several tiles can share a template's
    // name.
    for (const auto& tile : SpawnedObjects()) {
        if (!tile || tile->name() != name) continue;
        auto* container = tile->GetComponent<ItemContainer>();
        if (container && container->m_notificationHandler)
            container->m_notificationHandler->gameObject()->SetActive(false);
    }
}

// With four tiles or fewer the arrows are left as they are. A held touch or left mouse button
// cancels a running arrow scroll, so the user's drag wins. At 0.05 only the right arrow shows, at
// 0.5 both, at 0.95 only the left.
void BottomBarController::OnValueChange(const engine::Vector2& position) {
    if (SpawnedObjects().size() <= 4) return;
    if (engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0)) ResetScroll();
    if (m_leftArrow) m_leftArrow->SetActive(!(static_cast<double>(position.x) < 0.1));
    if (m_rightArrow) m_rightArrow->SetActive(!(static_cast<double>(position.x) > 0.9));
}

void BottomBarController::ResetScroll() {
    m_isScrolling = false;
    m_timer = 0.0f;
}

float BottomBarController::Position() const {
    return m_scrollRect ? m_scrollRect->horizontalNormalizedPosition() : 0.0f;
}

// The timer is the progress from 0 to 1 between the two stored positions, so a new scroll must
// begin it at zero.
void BottomBarController::StartScroll(float target) {
    m_baseNormalizedPosition = Position();
    m_finalNormalizedPosition = target;
    m_timer = 0.0f;
    m_isScrolling = true;
}

void BottomBarController::SwitchToNext() {
    // The limits here and in SwitchToPrev mirror those that hide the arrows: near an end, a scroll
    // further that way is not started.
    if (Position() < 0.9f) StartScroll(1.0f);
}

void BottomBarController::SwitchToPrev() {
    if (Position() > 0.1f) StartScroll(0.0f);
}

void BottomBarController::Update() {
    if (!m_isScrolling || !m_scrollRect) return;
    if (Position() == m_finalNormalizedPosition) {
        ResetScroll();
        return;
    }
    // Taken before the timer advances, so it is true only in a frame that has already written the
    // position for t = 1.
    const bool last = m_timer >= 1.0f;
    const float t = std::clamp(m_timer, 0.0f, 1.0f);
    // Interpolates linearly: from 0.2 towards 1.0, a timer of 0.5 gives 0.2 + 0.8 * 0.5 = 0.6.
    m_scrollRect->SetHorizontalNormalizedPosition(m_baseNormalizedPosition +
                                                  (m_finalNormalizedPosition - m_baseNormalizedPosition) * t);
    // At 5 units per second the whole scroll takes about 0.2 seconds, whatever the distance.
    m_timer += 5.0f * engine::Time::deltaTime();
    // A bar whose content cannot move that far never reaches the target: stop once it has been set.
    if (last && Position() != m_finalNormalizedPosition) ResetScroll();
}
