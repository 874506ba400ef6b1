/*
 * Adds steps to the autopilot's road that pause a running mission, check that game time stands,
 * resume it, then launch a strike and measure what it did. The pause steps share one record of
 * when the pause began, on both the game clock and the unscaled clock. The strike steps share
 * another, holding the consumable count and the enemies' health from just before the launch. Each
 * step relies on what the one before it recorded, so their order matters.
 */
#include <map>
#include <memory>
#include <string>

#include "Autopilot.h"
#include "AutopilotShared.h"
#include "combat/units/HealthScript.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "missions/MissionManagerScript.h"

using namespace autopilot;

namespace {

/// The consumable count its HUD button shows; -1 when the button is not there.
int CountOn(const std::string& button) {
    auto* count = engine::GameObject::Find(button + "/Count");
    auto* text = count ? count->GetComponent<engine::Text>() : nullptr;
    if (!text) return -1;
    try {
        // Text that doesn't start with a number, or one too large for an int, makes stoi throw and
        // ends as -1, just like a missing button.
        return std::stoi(text->text());
    } catch (const std::exception&) {
        return -1;
    }
}

using Healths = std::map<engine::Ref<engine::GameObject>, float>;

/// The health of every enemy unit now on the battlefield.
Healths EnemyHealths() {
    Healths out;
    for (const char* tag : {"Vehicle", "Soldier"})
        for (auto* unit : MissionManagerScript::FindSceneObjectsWithTagInLayer(
                 tag, static_cast<int>(MissionManagerScript::LayerType::Enemy)))
            if (auto* health = unit->GetComponent<HealthScript>()) out[unit] = health->m_Health;
    return out;
}

}  // namespace

void Autopilot::AddStrikeAndPauseSteps(const std::string& leg, const std::string& strikeButton) {
    struct Pause {
        float at = -1.0f;
        double since = -1.0;
    };
    // The steps run after this function has returned, so their lambdas hold the record through a
    // shared pointer, not a reference to a local.
    auto pause = std::make_shared<Pause>();
    // The back key pauses a running mission and opens the pause menu.
    m_road.push_back({leg + "paused", "game time stopped, the pause menu open",
                      [this, pause] {
                          // rfind from position 0 is a prefix test, so the popup's name may carry
                          // a suffix such as "(Clone)".
                          if (engine::Time::timeScale() != 0.0f || TopPopup().rfind("UGUIPauseMenu", 0) != 0)
                              return false;
                          pause->at = engine::Time::time();
                          pause->since = engine::Time::unscaledTime();
                          Report("paused: game time stopped");
                          return true;
                      },
                      [] {
                          // Back is sent only while no popup is open, so a menu already up doesn't
                          // get a second press.
                          if (TopPopup().empty()) Back();
                      },
                      10});
    m_road.push_back({leg + "time stands",
                      "1 s of the clock with game time standing",
                      [this, pause] {
                          // The wait runs on the unscaled clock, since game time is expected to
                          // stand still here and could never measure it.
                          if (engine::Time::unscaledTime() - pause->since < 1.0) return false;
                          // Exact comparison is right here: a stopped clock returns the same
                          // float, and any advance keeps the step from being met.
                          if (engine::Time::time() != pause->at) return false;
                          Report("paused: game time stood for 1 s");
                          return true;
                      },
                      {},
                      10});
    m_road.push_back({leg + "resumed", "game time running on, the pause menu closed",
                      [this, pause] {
                          // A time scale above zero isn't enough: game time must also have moved
                          // past the moment of the pause, and no popup may be left open.
                          if (engine::Time::timeScale() == 0.0f || engine::Time::time() <= pause->at ||
                              !TopPopup().empty())
                              return false;
                          Report("resumed: game time runs on");
                          return true;
                      },
                      [] {
                          const std::string resume = "Canvas/Viewport/UGUIPauseMenu(Clone)/Buttons/Resume";
                          if (Shown(resume)) Press(resume);
                      },
                      10});

    struct Strike {
        int before = -1;
        engine::Ref<engine::Text> count;  // kept: the HUD hides when the strike ends the mission
        Healths healths;
        double launched = -1.0;
    };
    auto strike = std::make_shared<Strike>();
    m_road.push_back({leg + "strike", "the strike launched and one consumable of it spent",
                      [this, strike, strikeButton] {
                          // With 3 consumables before the press, the step is met once the label
                          // reads "2"; until a count has been recorded it can't be met.
                          if (strike->before < 0 || !strike->count ||
                              strike->count->text() != std::to_string(strike->before - 1))
                              return false;
                          Report("strike launched, consumables " + std::to_string(strike->before) + " -> " +
                                 std::to_string(strike->before - 1));
                          // Taken in game time, so the strike's flight is measured on the clock
                          // that the mission itself runs on.
                          strike->launched = engine::Time::time();
                          return true;
                      },
                      [strike, strikeButton] {
                          // A recorded count means the button has been pressed already; this keeps
                          // a later call from spending another consumable.
                          if (strike->before >= 0 || !Shown(strikeButton)) return;
                          strike->before = CountOn(strikeButton);
                          if (auto* count = engine::GameObject::Find(strikeButton + "/Count"))
                              strike->count = count->GetComponent<engine::Text>();
                          // Health is read before the press, so it is the baseline that the damage
                          // step subtracts from.
                          strike->healths = EnemyHealths();
                          Press(strikeButton);
                      },
                      20});
    // Nothing else fires meanwhile: the fight starts after these steps.
    m_road.push_back({leg + "strike damage",
                      "8 s of the strike's flight, or the mission's end",
                      [this, strike] {
                          // The mission's end also ends the wait, as a strike that wins the
                          // mission would otherwise be waited on for the full 8 s.
                          const bool over = MissionManagerScript::GetMissionState() != State::InProgress;
                          if (!over && engine::Time::time() - strike->launched < 8.0) return false;
                          float damage = 0.0f;
                          int hit = 0, destroyed = 0;
                          for (const auto& [unit, before] : strike->healths) {
                              auto* health = unit ? unit->GetComponent<HealthScript>() : nullptr;
                              const bool gone = !health || health->m_Dead || !unit->activeInHierarchy();
                              // A unit that is gone counts for all the health it had at launch.
                              // One that had 100 gives 60 if it now has 40, and 100 if it was
                              // destroyed.
                              const float lost = gone ? before : before - health->m_Health;
                              // Units unharmed, healed or already at zero health when the strike
                              // was launched are not counted as hit or destroyed.
                              if (lost <= 0.0f) continue;
                              damage += lost;
                              ++hit;
                              destroyed += gone ? 1 : 0;
                          }
                          Report("strike damage: " + std::to_string(static_cast<int>(damage)) + " to " +
                                 std::to_string(hit) + " enemy units, " + std::to_string(destroyed) +
                                 " destroyed");
                          return true;
                      },
                      {},
                      20});
}
