#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <utility>

#include "Autopilot.h"
#include "AutopilotShared.h"
#include "TutorialStateNames.h"
#include "combat/special/CarrierShipBridge.h"
#include "core/foundations/TextHelpers.h"
#include "core/state/GlobalManager.h"
#include "engine/Engine.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"
#include "hud/markers/UIUnitScript.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "missions/MissionManagerScript.h"
#include "missions/TutorialManager.h"
#include "online/KV_AsyncMultiplayer.h"
#include "pvp/DeckPlayerVehicles.h"

using namespace autopilot;

std::optional<engine::Vector2> Autopilot::InView(const engine::GameObject& go) {
    auto* camera = engine::Camera::main();
    if (!camera) return {};
    const auto p = camera->WorldToScreenPoint(go.transform()->position());
    if (p.z <= 0.0f || p.x < 0.0f || p.y < 0.0f || p.x > static_cast<float>(engine::Screen::width()) ||
        p.y > static_cast<float>(engine::Screen::height()))
        return {};
    return engine::Vector2(p.x, p.y);
}

void Autopilot::Fight() {
    // The tutorial's levels run their own referee; a campaign level's is in progress.
    if (!InLevel() ||
        (!TutorialManager::Get() && MissionManagerScript::GetMissionState() != State::InProgress))
        return;
    ReportLevel();
    const double now = engine::Time::unscaledTime();
    // The fire and aim fingers keep out of a look with a flare's tap: a finger that lands in the same
    // frame as the one that marks the fire button could take the button over.
    if (FireFlares()) return;
    if (!m_fireHeld) {
        m_fireHeld = HoldOn(kHud + "FireButton", kFireFinger);
        m_lastKillTime = now;
        return;
    }
    Aim();
    // Time spent looking for a target is no weapon's failure.
    if (m_searching) m_lastKillTime = now;
    const int enemy = static_cast<int>(MissionManagerScript::LayerType::Enemy);
    int enemies =
        static_cast<int>(MissionManagerScript::FindSceneObjectsWithTagInLayer("Vehicle", enemy).size());
    if (ObjectivesClearTheArea())
        enemies +=
            static_cast<int>(MissionManagerScript::FindSceneObjectsWithTagInLayer("Soldier", enemy).size());
    if (enemies != m_kills) {
        m_kills = enemies;
        m_lastKillTime = now;
    }
    // The fire button greys while the weapon is hot or its clip is empty; one that stays grey past a
    // reload (an empty pod, a long cool-down), or kills nothing for a while, is changed.
    auto* sprite = engine::GameObject::Find(kHud + "FireButton");
    auto* image = sprite ? sprite->GetComponent<engine::Image>() : nullptr;
    if (!(image && image->color.r < 0.9f))
        m_spentSince = -1.0;
    else if (m_spentSince < 0.0)
        m_spentSince = now;
    const bool spent = m_spentSince >= 0.0 && now - m_spentSince >= kSpentWait;
    if ((spent || now - m_lastKillTime > 8.0) && now - m_lastWeaponChange > 2.0) {
        m_lastKillTime = now;
        m_lastWeaponChange = now;
        ChangeWeapon();
    }
}

namespace {

/// What the low-altitude objectives ask for: the carrier's bridges and the aircraft parked on its deck, whose
/// loss sinks it.
const std::string kFightCarrierDefences = "the carrier's defences";

/// Whether the objectives' `named` target takes in the unit: the carrier's defences, or the units whose name
/// starts with it.
bool FightNames(const engine::GameObject& unit, const std::string& named) {
    if (named == kFightCarrierDefences)
        return unit.GetComponent<CarrierShipBridge>() || unit.GetComponent<DeckPlayerVehicles>();
    return !named.empty() && unit.name().rfind(named, 0) == 0;
}

/// The way from the screen's centre to where a unit's marker shows at the screen's edge while the unit is
/// out of view: the way a player turns to find it. Empty for a unit whose marker does not show.
std::optional<engine::Vector2> MarkerWay(const engine::GameObject& unit) {
    auto* binding = unit.GetComponent<UIUnitScript>();
    auto* marker = binding ? dynamic_cast<engine::RectTransform*>(binding->m_IdentMarkerRef.get()) : nullptr;
    if (!marker || !marker->gameObject()->activeInHierarchy()) return {};
    const engine::Vector2 way = marker->anchoredPosition();
    if (way.magnitude() < 1.0f) return {};
    return way.normalized();
}

/// The way from the screen's centre toward the carrier's defence that the least turn brings into view: the
/// way to where it stands beyond the screen's edge (behind the view, the way back round).
std::optional<engine::Vector2> DefencesWay(const std::vector<engine::GameObject*>& units,
                                           engine::Vector2 centre) {
    auto* camera = engine::Camera::main();
    if (!camera) return {};
    std::optional<engine::Vector2> best;
    float bestTurn = std::numeric_limits<float>::max();
    for (auto* unit : units) {
        if (!FightNames(*unit, kFightCarrierDefences)) continue;
        const auto to = unit->transform()->position() - camera->transform()->position();
        const float turn = engine::Vector3::Angle(camera->transform()->forward(), to);
        if (turn >= bestTurn) continue;
        const auto p = camera->WorldToScreenPoint(unit->transform()->position());
        engine::Vector2 way = engine::Vector2(p.x, p.y) - centre;
        if (p.z < 0.0f) way = engine::Vector2(-way.x, -way.y);
        if (way.magnitude() < 1.0f) continue;
        bestTurn = turn;
        best = way.normalized();
    }
    return best;
}

}  // namespace

bool autopilot::AnyAlive(const std::string& named) {
    for (auto* unit : MissionManagerScript::FindSceneObjectsWithTagInLayer(
             "Vehicle", static_cast<int>(MissionManagerScript::LayerType::Enemy)))
        if (FightNames(*unit, named)) return true;
    return false;
}

std::string Autopilot::ObjectiveTarget() {
    // The panel's lines, as the player reads them: a first line about the shield names the shield's ships,
    // one about the carrier's bridges or deck aircraft the carrier's defences, while any stands;
    // a line that forbids launches names the launchers, whose launches lose the mission. The panel's intro
    // closes every tab but the first after a few seconds, which hides its line: the line read before counts.
    std::string target;
    for (int row = 0; row < 4; ++row) {
        auto* go = engine::GameObject::Find(kHud + "ObjectivePanel/Objective" + std::to_string(row) +
                                            "/Description");
        auto* text = go && go->activeInHierarchy() ? go->GetComponent<engine::Text>() : nullptr;
        auto& line = m_objectiveLines[static_cast<std::size_t>(row)];
        if (text) line = TextHelpers::ToLower(text->text());
        if (row == 0 && line.find("shield") != std::string::npos) return "ShieldShip";
        if (row == 0 &&
            (line.find("bridges") != std::string::npos || line.find("deck") != std::string::npos) &&
            AnyAlive(kFightCarrierDefences))
            return kFightCarrierDefences;
        if (line.find("launches") != std::string::npos && AnyAlive("Scud")) target = "Scud";
    }
    return target;
}

bool Autopilot::ObjectivesClearTheArea() const {
    return std::any_of(m_objectiveLines.begin(), m_objectiveLines.end(), [](const std::string& line) {
        return line.find("clear the area") != std::string::npos;
    });
}

void Autopilot::Aim() {
    // The view's centre, where the weapons point.
    const engine::Vector2 centre(static_cast<float>(engine::Screen::width()) * 0.5f,
                                 static_cast<float>(engine::Screen::height()) * 0.5f);
    // The enemy in view closest to the sight: the one the least turn brings under it. What the objective
    // panel names comes first: the shield's ships, while the shield keeps every shot off the rest.
    const std::string named = ObjectiveTarget();
    engine::GameObject* nearest = nullptr;
    std::optional<engine::Vector2> at;
    float best = std::numeric_limits<float>::max();
    bool bestNamed = false;
    const int enemy = static_cast<int>(MissionManagerScript::LayerType::Enemy);
    for (auto* unit : MissionManagerScript::FindSceneObjectsWithTagInLayer("Vehicle", enemy)) {
        const auto point = InView(*unit);
        if (!point) continue;
        const bool isNamed = FightNames(*unit, named);
        if (bestNamed && !isNamed) continue;
        const float d = (*point - centre).magnitude();
        if (d < best || (isNamed && !bestNamed)) best = d, nearest = unit, at = point, bestNamed = isNamed;
    }
    // While enemy vehicles are left and none shows, the view looks around for them: a kill still owed may
    // stand beyond the view's edge once those in view have fallen. An objective to clear the area counts
    // every enemy, the soldiers too.
    const bool clearArea = named.empty() && ObjectivesClearTheArea();
    bool enemiesLeft = !MissionManagerScript::FindSceneObjectsWithTagInLayer("Vehicle", enemy).empty();
    if (clearArea) {
        const auto soldiers = MissionManagerScript::FindSceneObjectsWithTagInLayer("Soldier", enemy);
        enemiesLeft = enemiesLeft || !soldiers.empty();
        // Soldiers run side by side: the aim stays on the one it follows while it shows, or it would swing
        // between two and hit neither.
        for (auto* soldier : soldiers)
            if (const auto point = InView(*soldier)) {
                const float d = soldier->name() == m_aimTarget ? 0.0f : (*point - centre).magnitude();
                if (d < best) best = d, nearest = soldier, at = point;
            }
    }
    const std::string wanted = !named.empty() ? named
                               : clearArea    ? "the area's last enemies"
                                              : "the enemies left";
    const bool lookAround = !named.empty() ? !bestNamed : enemiesLeft && !nearest;
    // What is looked for out of view: the units the objective names, else the enemy vehicles, and to clear
    // the area the soldiers too.
    std::optional<engine::Vector2> markerWay;
    std::vector<engine::GameObject*> sought;
    if (lookAround) {
        sought = MissionManagerScript::FindSceneObjectsWithTagInLayer("Vehicle", enemy);
        if (clearArea)
            for (auto* soldier : MissionManagerScript::FindSceneObjectsWithTagInLayer("Soldier", enemy))
                sought.push_back(soldier);
    }
    // The carrier's defences stand together on its deck, and the carrier sails off low over the water: the
    // view turns the way that brings the nearest of them in, where its marker at the screen's edge would
    // point the view up over the horizon.
    if (named == kFightCarrierDefences)
        if (const auto way = DefencesWay(sought, centre)) {
            markerWay = way;
            sought.clear();
            if (m_aimTarget != kFightCarrierDefences) {
                m_aimTarget = kFightCarrierDefences;
                std::printf("autopilot: turn toward %s\n", m_aimTarget.c_str());
            }
        }
    for (auto* unit : sought)
        if (named.empty() || FightNames(*unit, named))
            if ((markerWay = MarkerWay(*unit))) {
                if (m_aimTarget != "the marker of " + unit->name()) {
                    m_aimTarget = "the marker of " + unit->name();
                    std::printf("autopilot: turn toward %s\n", m_aimTarget.c_str());
                }
                break;
            }
    // The weapons are judged only while a target shows.
    m_searching = named.empty() && lookAround;
    if (markerWay) {
        // The marker at the screen's edge shows the way to what is looked for.
        at = centre + *markerWay * kMarkerReach;
        nearest = nullptr;
    } else if (lookAround) {
        // What is looked for is out of view and shows no marker: the view turns one way and then, further,
        // the other until it shows, as a player looks around for it.
        if (++m_sweepLooks > m_sweepSpan) {
            m_sweepLooks = 0;
            m_sweepSpan = std::min(m_sweepSpan * 2, kSweepMaxSpan);
            m_sweepDir = -m_sweepDir;
            ++m_sweepTurns;
        }
        if (m_aimTarget != "a sweep") {
            m_aimTarget = "a sweep";
            std::printf("autopilot: look around for %s\n", wanted.c_str());
        }
        // The view keeps a turn's tilt toward the ground (the horizon drifts while the view turns); each turn
        // looks at the next slope, for what stands nearer or further off than the last one showed. The narrow
        // view shows little above or below its centre: a turn waits until its slope is reached.
        auto* camera = engine::Camera::main();
        const float wanted = kSweepTilts[static_cast<std::size_t>(m_sweepTurns) % std::size(kSweepTilts)];
        const float tilt = camera ? camera->transform()->forward().y : -wanted;
        const float down = tilt > -wanted + 0.03f ? -0.3f : tilt < -wanted - 0.03f ? 0.3f : 0.0f;
        const bool onSlope = std::abs(tilt + wanted) < 0.06f;
        if (onSlope) {
            at = centre + engine::Vector2(kSweepReach * static_cast<float>(m_sweepDir), down * kSweepReach);
        } else {
            --m_sweepLooks;
            at = centre + engine::Vector2(0.0f, tilt > -wanted ? -kSweepReach : kSweepReach);
        }
        nearest = nullptr;
    } else if (!nearest) {
        if (m_aimHeld) Lift(kAimFinger);
        m_aimHeld = false;
        return;
    } else {
        // A look around starts afresh from each target, first the way it began; for the area's last
        // enemies, the way the target was last seen going: the view drifts while the aircraft circles, and a
        // soldier it loses at one edge is found again beyond that edge.
        m_sweepLooks = 0;
        m_sweepSpan = kSweepSpan;
        m_sweepDir = clearArea && at->x < centre.x ? -1 : 1;
    }
    if (nearest && nearest->name() != m_aimTarget) {
        m_aimTarget = nearest->name();
        std::printf("autopilot: aim at %s\n", m_aimTarget.c_str());
    }
    const engine::Vector2 offset = *at - centre;
    if (offset.magnitude() < kOnTarget) return;
    if (!m_aimHeld) {
        std::printf("autopilot: aim finger down at %.0f,%.0f\n", centre.x, centre.y);
        engine::InputDriver::TouchBegin(kAimFinger, centre);
        m_aimAt = centre;
        m_aimHeld = true;
        return;
    }
    // The aim follows the finger's way from where it came down; at the screen's edge it grips anew, also when
    // the edge stops only the move's larger part (the finger would slide along the edge and the turn stall).
    engine::Vector2 step = offset * kAimGain;
    if (step.magnitude() < 1.0f) step = offset.normalized();
    const engine::Vector2 next(
        std::clamp(m_aimAt.x + step.x, kEdge, static_cast<float>(engine::Screen::width()) - kEdge),
        std::clamp(m_aimAt.y + step.y, kEdge, static_cast<float>(engine::Screen::height()) - kEdge));
    if ((next - m_aimAt).magnitude() < std::max(0.5f, 0.5f * step.magnitude())) {
        Lift(kAimFinger);
        m_aimHeld = false;
        return;
    }
    std::printf("autopilot: drag aim to %.0f,%.0f\n", next.x, next.y);
    engine::InputDriver::TouchMove(kAimFinger, next);
    m_aimAt = next;
}

bool Autopilot::FireFlares() {
    const int missiles = engine::LayerMask::NameToLayer("SAMProj");
    for (auto* go : engine::GameObject::AllInScenes(false)) {
        if (go->layer() != missiles || !go->activeInHierarchy()) continue;
        // A decoyed missile flies on: it is tapped once.
        if (m_flared.count(go->GetInstanceID())) continue;
        if (const auto at = InView(*go)) {
            std::printf("autopilot: flare at an incoming missile\n");
            Tap(*at);
            m_flared.insert(go->GetInstanceID());
            return true;  // one tap a look: the next look finds the next missile
        }
    }
    return false;
}

void Autopilot::ChangeWeapon() {
    // The next shown weapon button after the one whose bracket marks the current weapon.
    std::vector<int> shown;
    int current = -1;
    for (int i = 0; i < 4; ++i) {
        const std::string button = kHud + "Weapon" + std::to_string(i);
        if (!Shown(button)) continue;
        if (Shown(button + "/Bracket")) current = static_cast<int>(shown.size());
        shown.push_back(i);
    }
    // With no other weapon to change to, the fire button is pressed anew: a weapon that ran hot under
    // the held finger fires again only on a new press.
    if (shown.size() < 2) {
        if (m_fireHeld) Lift(kFireFinger);
        m_fireHeld = false;
        return;
    }
    const int next = shown[static_cast<std::size_t>(current + 1) % shown.size()];
    // A new weapon fires on a new press of the fire button.
    Lift(kFireFinger);
    m_fireHeld = false;
    const std::string path = kHud + "Weapon" + std::to_string(next);
    std::printf("autopilot: change weapon to %s\n", path.c_str());
    if (const auto centre = engine::UIDriver::ScreenCenter(path)) Tap(*centre);
}

// ---- the road ----

void Autopilot::LiftFingers() {
    if (m_fireHeld) Lift(kFireFinger);
    if (m_aimHeld) Lift(kAimFinger);
    m_fireHeld = m_aimHeld = false;
}
