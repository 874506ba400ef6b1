/*
 * Queued input events become a per-frame snapshot that the getters read. Enqueue only stores an
 * event; BeginFrame ages the state, applies the queue through Apply, puts back what must wait, and
 * then lets UpdatePhase derive touch phases and deltas. All of it lives in the one InputState
 * behind TheInput, without locking. Down and up edges come from comparing two sets, so they stay
 * the same until the next BeginFrame, however often they are read.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

// A second touch this soon after and this near the end of the last one counts as another tap.
constexpr double kMultiTapSeconds = 0.5;
constexpr float kMultiTapPixels = 30.0f;

enum class EndKind { None, Ended, Canceled };

// A finger stays listed through the frame in which it ends, so readers can see its final phase;
// the next BeginFrame erases it.
struct Finger {
    Touch touch;
    Vector2 lastFramePosition;
    // Seconds since the finger last began or moved; it keeps growing over stationary frames.
    float sinceChange = 0.0f;
    bool beganNow = false;
    EndKind end = EndKind::None;
};

// Held switches now and in the previous frame: their difference is the frame's down/up edges.
template <typename K>
struct Switches {
    std::set<K> held, previous;

    bool Held(const K& k) const { return held.count(k) != 0; }
    bool Down(const K& k) const { return Held(k) && previous.count(k) == 0; }
    bool Up(const K& k) const { return !Held(k) && previous.count(k) != 0; }
    // Compares key by key: with A held from before and B new, the sets are {A} and {A, B}, and B
    // makes this true.
    bool AnyDown() const {
        return std::any_of(held.begin(), held.end(), [&](const K& k) { return previous.count(k) == 0; });
    }
    /// Returns whether the switch changed.
    bool Set(const K& k, bool down) { return down ? held.insert(k).second : held.erase(k) != 0; }
    void Clear() { held.clear(), previous.clear(); }
};

struct LastTap {
    bool valid = false;
    double time = 0.0;
    Vector2 position;
    int count = 0;
};

struct InputState {
    // Holds new events and those deferred by the last BeginFrame, oldest first.
    std::vector<Input::Event> queue;
    std::vector<Finger> fingers;  // in the order they went down
    Switches<int> keys, mouseButtons;
    Switches<std::string> buttons;
    std::unordered_map<std::string, float> axes;
    Vector2 mouse;
    bool multiTouch = true;
    bool touchSupported = true;
    bool mousePresent = false;
    double clock = 0.0;  // unscaled seconds of frames so far
    LastTap lastTap;
    std::uint64_t playerInputs = 0;
};

InputState& TheInput() {
    static InputState state;
    return state;
}

// Which fingers, keys and buttons changed in the batch being applied; a second change to one waits.
struct Changed {
    std::set<int> fingers, keys, mouseButtons;
    std::set<std::string> buttons;
};

// The pointer goes into the vector, so it is good only until a finger is added or erased.
Finger* FindFinger(InputState& s, int id) {
    for (Finger& f : s.fingers)
        if (f.touch.fingerId == id) return &f;
    return nullptr;
}

// Both limits are inclusive. After a first tap that ended at 1.0 s, a touch at 1.4 s and 20 pixels
// away gets 2; at 1.6 s it gets 1 again.
int TapCount(const InputState& s, Vector2 position) {
    const LastTap& t = s.lastTap;
    if (t.valid && s.clock - t.time <= kMultiTapSeconds &&
        Vector2::Distance(t.position, position) <= kMultiTapPixels)
        return t.count + 1;
    return 1;
}

template <typename K>
bool ApplySwitch(Switches<K>& switches, std::set<K>& changed, const K& k, bool down) {
    if (changed.count(k)) return false;
    // Only a real change blocks later ones. If a key is already held, a queued press changes
    // nothing, and a release behind it still applies in the same frame.
    if (switches.Set(k, down)) changed.insert(k);
    return true;
}

// Relies on the codes from Mouse0 to Mouse6 being contiguous, as callers subtract Mouse0 to get
// the button index.
bool IsMouseKey(int code) {
    return code >= static_cast<int>(KeyCode::Mouse0) && code <= static_cast<int>(KeyCode::Mouse6);
}

// Applies one queued change; false when it has to wait for the next frame.
bool Apply(InputState& s, Changed& changed, const Input::Event& e) {
    using Kind = Input::EventKind;
    Finger* finger = nullptr;
    switch (e.kind) {
        case Kind::TouchBegin: {
            if (changed.fingers.count(e.id)) return false;
            changed.fingers.insert(e.id);
            Finger f;
            f.touch.fingerId = e.id;
            f.touch.position = e.position;
            f.touch.tapCount = TapCount(s, e.position);
            f.lastFramePosition = e.position;
            f.beganNow = true;
            // Overwriting in place keeps the finger's index and avoids two entries with one id.
            if ((finger = FindFinger(s, e.id)))
                *finger = f;  // the same finger down again without an end: a new touch
            else
                s.fingers.push_back(f);
            return true;
        }
        case Kind::TouchMove:
            // A move for a finger that is not down is consumed, not deferred; otherwise it could
            // sit in the queue indefinitely.
            if (!(finger = FindFinger(s, e.id))) return true;
            if (changed.fingers.count(e.id)) return false;
            // A move doesn't mark the finger as changed, so several moves in a batch collapse into
            // the last position, and an end after them can land in the same frame.
            finger->touch.position = e.position;
            return true;
        case Kind::TouchEnd:
        case Kind::TouchCancel:
            if (!(finger = FindFinger(s, e.id))) return true;
            if (changed.fingers.count(e.id)) return false;
            changed.fingers.insert(e.id);
            finger->end = e.kind == Kind::TouchEnd ? EndKind::Ended : EndKind::Canceled;
            return true;
        case Kind::Key:
            // Mouse key codes share the set used by MouseButton events, so both routes give one
            // state and one edge.
            if (IsMouseKey(e.id))
                return ApplySwitch(s.mouseButtons, changed.mouseButtons,
                                   e.id - static_cast<int>(KeyCode::Mouse0), e.down);
            return ApplySwitch(s.keys, changed.keys, e.id, e.down);
        case Kind::MouseButton:
            return ApplySwitch(s.mouseButtons, changed.mouseButtons, e.id, e.down);
        case Kind::Button:
            return ApplySwitch(s.buttons, changed.buttons, e.name, e.down);
        case Kind::Axis:
            // Axes and the mouse position have no edges to preserve: the last value in the batch
            // wins.
            s.axes[e.name] = e.value;
            return true;
        case Kind::Mouse:
            s.mouse = e.position;
            return true;
    }
    return true;
}

// Runs once per finger after the batch, so the delta spans all moves of the frame. An end outranks
// movement, but its delta is still filled in.
void UpdatePhase(InputState& s, Finger& f) {
    Touch& t = f.touch;
    if (f.beganNow) {
        t.phase = TouchPhase::Began;
        t.deltaPosition = Vector2::zero();
        t.deltaTime = 0.0f;
        f.sinceChange = 0.0f;
        return;
    }
    t.deltaPosition = t.position - f.lastFramePosition;
    f.lastFramePosition = t.position;
    const bool moved = t.deltaPosition.x != 0.0f || t.deltaPosition.y != 0.0f;
    if (f.end == EndKind::Ended)
        t.phase = TouchPhase::Ended;
    else if (f.end == EndKind::Canceled)
        t.phase = TouchPhase::Canceled;
    else
        t.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
    // With 0.02 s frames, one still frame and then a move report 0.02 and 0.04; the move resets
    // the sum, so the next frame reports 0.02.
    t.deltaTime = f.sinceChange;
    if (moved || f.end != EndKind::None) f.sinceChange = 0.0f;
    // Only an ended touch can start or extend a tap series; a canceled one leaves the previous tap
    // in place.
    if (f.end == EndKind::Ended) s.lastTap = {true, s.clock, t.position, t.tapCount};
}

}  // namespace

void Input::BeginFrame(float unscaledDelta) {
    InputState& s = TheInput();
    s.clock += unscaledDelta;
    // Must come before the batch, so that an id whose touch ended last frame can begin as a new
    // touch.
    std::erase_if(s.fingers, [](const Finger& f) { return f.end != EndKind::None; });
    for (Finger& f : s.fingers) {
        f.beganNow = false;
        f.sinceChange += unscaledDelta;
    }
    // Copied before the batch is applied; copying afterwards would make both sets equal and lose
    // every edge.
    s.keys.previous = s.keys.held;
    s.mouseButtons.previous = s.mouseButtons.held;
    s.buttons.previous = s.buttons.held;

    std::vector<Event> batch;
    // Emptying the queue first lets deferred events be pushed back while the batch is walked. They
    // keep their order and precede later calls.
    batch.swap(s.queue);
    Changed changed;
    for (Event& e : batch) {
        if (!Apply(s, changed, e)) {
            s.queue.push_back(std::move(e));
            continue;
        }
        const bool pressed = e.kind == EventKind::TouchBegin ||
                             (e.down && (e.kind == EventKind::Key || e.kind == EventKind::MouseButton ||
                                         e.kind == EventKind::Button));
        // Reached only once an event is applied, so a deferred press is counted once, in the frame
        // that takes it.
        if (pressed) ++s.playerInputs;
    }
    for (Finger& f : s.fingers) UpdatePhase(s, f);
}

std::uint64_t Input::playerInputCount() {
    return TheInput().playerInputs;
}
void Input::NotePlayerInput() {
    ++TheInput().playerInputs;
}

void Input::Enqueue(Event event) {
    TheInput().queue.push_back(std::move(event));
}
// Also restores the touch and mouse flags to their defaults and sets the clock and the input
// counter to zero.
void Input::Reset() {
    TheInput() = InputState{};
}

// With multi-touch off the other fingers are still tracked, only hidden, and reappear when it is
// turned on again.
int Input::touchCount() {
    const InputState& s = TheInput();
    return s.multiTouch ? static_cast<int>(s.fingers.size())
                        : std::min<int>(1, static_cast<int>(s.fingers.size()));
}

Touch Input::GetTouch(int index) {
    // Checking against touchCount also applies the single-finger limit here.
    if (index < 0 || index >= touchCount()) return Touch{};
    return TheInput().fingers[static_cast<size_t>(index)].touch;
}

std::vector<Touch> Input::touches() {
    std::vector<Touch> out;
    for (int i = 0; i < touchCount(); ++i) out.push_back(TheInput().fingers[static_cast<size_t>(i)].touch);
    return out;
}

bool Input::multiTouchEnabled() {
    return TheInput().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    TheInput().multiTouch = enabled;
}
bool Input::touchSupported() {
    return TheInput().touchSupported;
}
void Input::SetTouchSupported(bool supported) {
    TheInput().touchSupported = supported;
}
bool Input::mousePresent() {
    return TheInput().mousePresent;
}
void Input::SetMousePresent(bool present) {
    TheInput().mousePresent = present;
}

Vector3 Input::mousePosition() {
    return Vector3(TheInput().mouse.x, TheInput().mouse.y, 0.0f);
}
bool Input::GetMouseButton(int button) {
    return TheInput().mouseButtons.Held(button);
}
bool Input::GetMouseButtonDown(int button) {
    return TheInput().mouseButtons.Down(button);
}
bool Input::GetMouseButtonUp(int button) {
    return TheInput().mouseButtons.Up(button);
}

bool Input::GetButton(const std::string& name) {
    return TheInput().buttons.Held(name);
}
bool Input::GetButtonDown(const std::string& name) {
    return TheInput().buttons.Down(name);
}
bool Input::GetButtonUp(const std::string& name) {
    return TheInput().buttons.Up(name);
}

float Input::GetAxis(const std::string& name) {
    // Uses find because operator[] would add an entry for each unknown name that is read.
    const auto& axes = TheInput().axes;
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
}
float Input::GetAxisRaw(const std::string& name) {
    return GetAxis(name);
}

bool Input::GetKey(KeyCode key) {
    int code = static_cast<int>(key);
    return IsMouseKey(code) ? GetMouseButton(code - static_cast<int>(KeyCode::Mouse0))
                            : TheInput().keys.Held(code);
}
bool Input::GetKeyDown(KeyCode key) {
    int code = static_cast<int>(key);
    return IsMouseKey(code) ? GetMouseButtonDown(code - static_cast<int>(KeyCode::Mouse0))
                            : TheInput().keys.Down(code);
}
bool Input::GetKeyUp(KeyCode key) {
    int code = static_cast<int>(key);
    return IsMouseKey(code) ? GetMouseButtonUp(code - static_cast<int>(KeyCode::Mouse0))
                            : TheInput().keys.Up(code);
}

// Named virtual buttons are not considered, here or in anyKeyDown.
bool Input::anyKey() {
    return !TheInput().keys.held.empty() || !TheInput().mouseButtons.held.empty();
}
bool Input::anyKeyDown() {
    return TheInput().keys.AnyDown() || TheInput().mouseButtons.AnyDown();
}

}  // namespace engine
