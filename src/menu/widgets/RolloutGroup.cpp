/*
 * Keeps the row's position in one number, cursorX, and derives each item's place, scale, alpha and
 * focus from it in SetLayoutHorizontal. Update moves cursorX by at most one motion a frame, tried
 * in the order spin up, slow down, glide, snap; OnDrag moves it directly. While calcTargX is set,
 * a layout pass also records the nearest item and its signed distance, which the snap then works
 * down to zero. canClamp says that such a snap is still due.
 */
#include "menu/widgets/RolloutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"

// Registers the settings, events and callable methods by name; motion state such as eTime,
// canClamp and _velocity is left out and starts from the header's defaults.
ENGINE_COMPONENT(RolloutGroup) {
    type.Base<engine::LayoutGroup>()
        .Field("blendScale", &RolloutGroup::blendScale)
        .Field("accleration", &RolloutGroup::accleration)
        .Field("alphaCurve", &RolloutGroup::alphaCurve)
        .Field("spacing", &RolloutGroup::spacing)
        .Field("speedFactor", &RolloutGroup::speedFactor)
        .Field("acclerationTime", &RolloutGroup::acclerationTime)
        .Field("alphaWeightTarget", &RolloutGroup::alphaWeightTarget)
        .Field("alphaWeightTime", &RolloutGroup::alphaWeightTime)
        .Field("snapTime", &RolloutGroup::snapTime)
        .Field("cursorX", &RolloutGroup::cursorX)
        .Field("autoScrollSec", &RolloutGroup::autoScrollSec)
        .Field("animate", &RolloutGroup::animate)
        .Field("loop", &RolloutGroup::loop)
        .Field("scale", &RolloutGroup::scale)
        .Field("clampCenter", &RolloutGroup::clampCenter)
        .Field("scroll", &RolloutGroup::scroll)
        .Field("applyAlpha", &RolloutGroup::applyAlpha)
        .Field("autoScroll", &RolloutGroup::autoScroll)
        .Field("audioSource", &RolloutGroup::audioSource)
        .Field("OnFocus", &RolloutGroup::OnFocus)
        .Field("OutOfFocus", &RolloutGroup::OutOfFocus)
        .Field("SpecificOutOfFocus", &RolloutGroup::SpecificOutOfFocus)
        .Field("OnIndexChange", &RolloutGroup::OnIndexChange)
        .Method("SetAnimate", &RolloutGroup::SetAnimate)
        .Method("SetLoop", &RolloutGroup::SetLoop)
        .Method("SetSpeed", &RolloutGroup::SetSpeed)
        .Method("SetAccSeconds", &RolloutGroup::SetAccSeconds)
        .Method("ReInitiate", &RolloutGroup::ReInitiate)
        .Method("SetLayoutHorizontal", &RolloutGroup::SetLayoutHorizontal);
}

float RolloutGroup::Smooth(float value, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling exp: for x = 1 it gives 1 / 2.715 = 0.368.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = value - target;
    const float u = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * u) * k;
    float next = target + (change + u) * k;
    // True when the step reached or crossed the target from either side, and also when the value
    // already rests on it. Ending exactly there with no velocity prevents swinging back.
    if ((target - value > 0.0f) == (next > target)) {
        next = target;
        velocity = 0.0f;
    }
    return next;
}

void RolloutGroup::OnEnable() {
    LayoutGroup::OnEnable();
    autoScrollElapse = autoScrollSec;
}

void RolloutGroup::OnDisable() {
    LayoutGroup::OnDisable();
    // Collects first and destroys afterwards, so the child list is not being walked while objects
    // go. Active children that no layout pass has picked up yet are included; an inactive child
    // outside m_items stays.
    std::vector<engine::GameObject*> doomed;
    for (const auto& item : m_items)
        if (item) doomed.push_back(item->gameObject());
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->activeSelf() &&
            std::find(doomed.begin(), doomed.end(), child->gameObject()) == doomed.end())
            doomed.push_back(child->gameObject());
    for (auto* go : doomed) engine::Object::Destroy(go);
    m_items.clear();
    curObjectInFocus = nullptr;
}

void RolloutGroup::CalculateLayoutInputHorizontal() {
    m_items.clear();
    for (auto* rect : rectChildren()) m_items.emplace_back(rect);
}

// Rebuilds the item list before placing, so children added or removed since the last pass are
// taken into account. Axis 1 has no work to do.
void RolloutGroup::SetLayoutAlongAxis(int axis) {
    if (axis != 0) return;
    CalculateLayoutInputHorizontal();
    SetLayoutHorizontal();
}

void RolloutGroup::CalcAlongAxis(int, float& min, float& preferred, float& flexible) const {
    min = preferred = flexible = 0.0f;
}

float RolloutGroup::ItemWidth(const engine::RectTransform* item) const {
    return item ? item->rect().width : 0.0f;
}

// Shifts by one lap (2 * amplitude) at most: with amplitude 165.5, 200 becomes -131. A value
// beyond three amplitudes would still be outside afterwards.
float RolloutGroup::Wrap(float v) const {
    if (v < -amplitude) return v + 2.0f * amplitude;
    if (v > amplitude) return v - 2.0f * amplitude;
    return v;
}

// The sign is the way cursorX must move to centre the item: with the group at local x 0, an item
// at x = -30 gives 30. The length is that of the whole local position, so an offset in y counts
// too.
float RolloutGroup::SignedDistance(const engine::RectTransform* item) const {
    const float d = item->localPosition().magnitude();
    return transform()->localPosition().x > item->localPosition().x ? d : -d;
}

void RolloutGroup::SetLayoutHorizontal() {
    // Drops items destroyed since the last rebuild; the loops below dereference every entry.
    std::erase_if(m_items, [](const auto& r) { return !r; });
    const std::size_t n = m_items.size();
    float length = 1.0f;
    for (std::size_t i = 0; i < n; ++i) {
        // Without loop the row runs from first centre to last, so end items count half and the
        // last adds no gap: three items of 100 with spacing 10 give 1 + 60 + 110 + 50 = 221. With
        // loop all count in full, giving a lap of 331.
        const bool end = i == 0 || i + 1 == n;
        const float f = end && !loop ? 0.5f : 1.0f;
        const float s = i + 1 == n && !loop ? 0.0f : spacing;
        length += ItemWidth(m_items[i].get()) * f + s;
    }
    maxLength = length;
    amplitude = length / 2.0f;
    // Without loop, 0 centres the first item, and -220 the last one in the example of 221.
    cursorX = loop ? Wrap(cursorX) : std::clamp(cursorX, -length, 0.0f);

    const float halfWidth = rectTransform()->rect().width / 2.0f;
    // Only an item nearer than half the length can become the target; if there is none, currIndex
    // stays as it was.
    float best = amplitude;
    float x = cursorX;
    for (std::size_t i = 0; i < n; ++i) {
        auto* item = m_items[i].get();
        // Steps from centre to centre. In a loop the next item continues from the wrapped x: with
        // a lap of 331 and cursorX 100, the three items land at 100, -121 and -11.
        if (i > 0) x += ItemWidth(m_items[i - 1].get()) / 2.0f + spacing + ItemWidth(item) / 2.0f;
        if (loop) x = Wrap(x);
        auto p = item->localPosition();
        p.x = x;
        item->SetLocalPosition(p);

        const float d = item->localPosition().magnitude();
        // 0 on the focus point and 1 at the group's edge: 150 units out in a group 600 wide gives
        // 0.5.
        const float t = halfWidth > 0.0f ? d / halfWidth : 0.0f;
        const float s = scale ? blendScale.Evaluate(t) : 1.0f;
        item->SetLocalScale({s, s, s});
        if (auto* group = item->gameObject()->GetComponentInChildren<engine::CanvasGroup>(true))
            group->alpha = (applyAlpha ? alphaCurve.Evaluate(t) : 1.0f) * alphaWeight;

        if (!animate) FocusTest(item);
        if (calcTargX && d < best) {
            minDistanceFromCenter = SignedDistance(item);
            currIndex = static_cast<int>(i);
            best = d;
        }
    }
    if (currIndex != preIndex) {
        // Stored before the event, so a handler that triggers another layout does not raise it
        // again. As preIndex starts at -1, the first pass reports an index even if nothing moved.
        preIndex = currIndex;
        OnIndexChange.Invoke(currIndex);
    }
}

void RolloutGroup::FocusTest(engine::RectTransform* item) {
    auto* go = item->gameObject();
    const float e = (transform()->localPosition() - item->localPosition()).magnitude();
    // With the default 0.2, an item 100 wide is in focus within 20 units. Gaining focus waits for
    // spin, drag and glide to end, while losing it is reported at once.
    if (e < ItemWidth(item) * m_clampOffsetPrec) {
        if (curObjectInFocus.get() == go || underInertia || dragging || eTime > 0.0f) return;
        if (curObjectInFocus) OutOfFocus.Invoke(curObjectInFocus.get());
        OnFocus.Invoke(go);
        curObjectInFocus = go;
    } else if (curObjectInFocus.get() == go) {
        SpecificOutOfFocus.Invoke(go);
        OutOfFocus.Invoke(go);
        curObjectInFocus = nullptr;
    }
}

void RolloutGroup::AllOutOfFocus() {
    // Walks a copy, because a handler may cause a layout pass that rebuilds m_items.
    const auto snapshot = m_items;
    for (const auto& item : snapshot)
        if (item) OutOfFocus.Invoke(item->gameObject());
}

void RolloutGroup::Spin(float dt) {
    eTime = std::clamp(eTime, 0.0f, 1.0f);
    const float speed = accleration.Evaluate(eTime);
    // Lowering cursorX moves the row left. With a curve value of 1, factor 2500 and a frame of
    // 0.02 s, that is 50 units.
    cursorX -= speed * speedFactor * dt;
    SetLayoutHorizontal();
    if (audioSource) audioSource->SetPitch(speed);
}

void RolloutGroup::Update() {
    const float dt = engine::Time::deltaTime();
    if (acclerationTime < 1.0f) acclerationTime = 1.0f;
    if (animate) {
        // eTime is the position on the speed curve, 0 to 1, not seconds: with acclerationTime 4 it
        // takes four seconds to fill, and as long to drain once animate is off.
        eTime += dt / acclerationTime;
        Spin(dt);
    } else if (eTime > 0.0f) {
        // Tracks the nearest item while slowing, so the snap has its target when the wheel stops.
        canClamp = calcTargX = true;
        eTime -= dt / acclerationTime;
        Spin(dt);
    } else if (underInertia) {
        canClamp = calcTargX = true;
        cursorX += _velocity;
        SetLayoutHorizontal();
        // _velocity is itself the value being smoothed, and _time holds its rate of change, not a
        // time.
        _velocity = Smooth(_velocity, 0.0f, _time, snapTime, dt);
    } else if (!dragging && clampCenter && canClamp) {
        const float before = minDistanceFromCenter;
        minDistanceFromCenter = Smooth(minDistanceFromCenter, 0.0f, snapVelocity, 0.75f * snapTime, dt);
        // Moves the row by exactly the distance taken off the remainder, so the target item
        // arrives as the remainder reaches 0.
        cursorX += before - minDistanceFromCenter;
        SetLayoutHorizontal();
        if (std::fabs(minDistanceFromCenter) < 0.01f) canClamp = false;
        // Cleared after the first snap frame: later passes must keep the chosen target instead of
        // picking the nearest item again.
        calcTargX = false;
    } else if (alphaWeight != alphaWeightTarget) {
        // With no motion running, a pass is still needed to hand the changing alphaWeight to the
        // items.
        SetLayoutHorizontal();
    }
    alphaWeight = Smooth(alphaWeight, alphaWeightTarget, alphaVelocity, alphaWeightTime, dt);
    // Must follow the glide step above, which gives _time its first value; a release without speed
    // leaves it at 0 and ends the glide in the same frame.
    if (std::fabs(_time) < 0.01f) underInertia = false;
    if (audioSource && eTime <= 0.0f && audioSource->isPlaying()) audioSource->Stop();

    const bool idle = !dragging && !animate && eTime <= 0.0f && !underInertia && !canClamp;
    if (m_items.size() >= 2 && autoScroll && idle) {
        autoScrollElapse -= dt;
        if (autoScrollElapse < 0.0f) {
            // Goes round after the last item: with three items, index 2 is followed by 0. Setting
            // canClamp lets the snap branch do the moving, and calcTargX is already off when idle,
            // so the choice holds.
            currIndex = (currIndex + 1) % static_cast<int>(m_items.size());
            if (auto* item = m_items[static_cast<std::size_t>(currIndex)].get())
                minDistanceFromCenter = SignedDistance(item);
            canClamp = true;
            autoScrollElapse = autoScrollSec;
        }
    }
}

// Leaves m_items alone; the child enters it at the next rebuild. cellsDistance is therefore
// measured between items that were already listed, and needs three of them.
void RolloutGroup::AddItem(engine::GameObject* child, const std::string& name) {
    if (!child) return;
    child->SetActive(true);
    if (!name.empty()) child->SetName(name);
    child->transform()->SetParent(transform(), false);
    if (m_items.size() >= 3 && m_items[0] && m_items[1])
        cellsDistance = std::fabs(m_items[0]->localPosition().x - m_items[1]->localPosition().x);
}

void RolloutGroup::AddItem() {
    if (m_items.empty() || !m_items.back()) return;
    auto* last = m_items.back()->gameObject();
    auto* copy = engine::Instantiate(last, transform(), false);
    copy->SetName(last->name());
}

void RolloutGroup::SubItem() {
    // The last remaining item is never removed, which leaves AddItem() something to copy.
    if (m_items.size() < 2 || !m_items.back()) return;
    engine::Object::Destroy(m_items.back()->gameObject());
}

// Switching off keeps eTime, so Update lets the wheel run down instead of stopping it dead.
void RolloutGroup::SetAnimate(bool state) {
    animate = state;
    if (!state) return;
    AllOutOfFocus();
    if (audioSource) audioSource->Play();
}

void RolloutGroup::SetLoop(bool state) {
    loop = state;
    SetLayoutHorizontal();
}

void RolloutGroup::ReInitiate() {
    cursorX = 0.0f;
    currIndex = 0;
    OnIndexChange.Invoke(0);
}

void RolloutGroup::OnInitializePotentialDrag(engine::PointerEventData&) {
    _velocity = snapVelocity = 0.0f;
}

void RolloutGroup::OnBeginDrag(engine::PointerEventData&) {
    if (!AcceptsPointer()) return;
    dragging = true;
    underInertia = false;
    calcTargX = true;
    AllOutOfFocus();
    _velocity = snapVelocity = 0.0f;
}

void RolloutGroup::OnDrag(engine::PointerEventData& eventData) {
    if (!AcceptsPointer()) return;
    cursorX += eventData.delta.x;
    SetLayoutHorizontal();
    // The last movement becomes the glide speed: a final delta of 12 moves the row 12 units in the
    // first glide frame.
    _velocity = eventData.delta.x;
}

void RolloutGroup::OnEndDrag(engine::PointerEventData&) {
    if (AcceptsPointer()) {
        dragging = false;
        underInertia = true;
    }
    autoScrollElapse = autoScrollSec;
}

void RolloutGroup::OnCancel(engine::BaseEventData&) {
    // Does not test eTime, so unlike OnEndDrag it also ends a drag while the wheel is slowing
    // down.
    if (scroll && !animate) {
        dragging = false;
        underInertia = true;
    }
    autoScrollElapse = autoScrollSec;
}

void RolloutGroup::OnPointerClick(engine::PointerEventData& eventData) {
    if (!AcceptsPointer()) return;
    const int n = static_cast<int>(m_items.size());
    if (cellsDistance <= 0.0f && n >= 2 && m_items[0] && m_items[1])
        cellsDistance = m_items[1]->localPosition().x - m_items[0]->localPosition().x;
    const float c = eventData.position.x - static_cast<float>(engine::Screen::width()) / 2.0f;
    // With cells 110 apart, a click within 46.2 of the screen centre only snaps the current item.
    // One further right takes 110 off the remainder, so the snap moves the row one cell left.
    if (std::fabs(c) > 0.42f * cellsDistance) {
        minDistanceFromCenter += c > 0.0f ? -cellsDistance : cellsDistance;
        currIndex = std::clamp(currIndex + (c > 0.0f ? 1 : -1), 0, std::max(0, n - 1));
    }
    canClamp = true;
    engine::Debug::Log("Point Clicked");
}
