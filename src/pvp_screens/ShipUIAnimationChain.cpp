/*
 * Turns the unit entries of an upgrade row into a linked chain of ship and turret animations and
 * starts walks over it. The entry and upgrade walks start at the first link and have their end
 * callback on the last, while the exit walk starts at the last and has it on the first. An empty
 * chain runs the caller's callback at once, so a caller waiting for the end is not left hanging.
 * currentState decides whether an upgrade walk may play: only after an entry.
 */
#include "pvp_screens/ShipUIAnimationChain.h"

#include <algorithm>

#include "engine/Debug.h"
#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/PlayerPVPUpgradeData.h"
#include "pvp_screens/ShipUIElement.h"

void ShipUIAnimationChain::Init(const BasePvPUpgradeData* data) {
    Build(data);
}

void ShipUIAnimationChain::Build(const BasePvPUpgradeData* data) {
    m_chain.clear();
    if (!data) return;
    // Sorting works on a local copy, so the row keeps its own order. The stable sort leaves
    // entries of equal level in row order, which fixes the element each one gets: levels 3, 1, 1
    // become 1, 1, 3, and the earlier level 1 entry comes first.
    std::vector<BasePvPShipUpgradeData> entries = data->m_BaseUIunitSpawnData();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.m_Level < b.m_Level; });
    // A row that asks for more elements than the scene has, or a turret without a line, ends the chain there.
    auto cut = [&](const std::string& why) {
        engine::Debug::LogError("Base animation of " + data->m_key + ": " + why + ", the chain ends there");
    };
    std::size_t ships = 0;
    bool complete = true;
    for (const auto& e : entries) {
        if (e.m_Type != ShipType()) continue;
        auto* element = ShipElement(ships);
        if (!element) {
            cut("ship entry " + std::to_string(ships + 1) + " has no ship element");
            // Also keeps the turrets out, since they would otherwise follow a ship run with a gap.
            // Three ship entries with two elements give two ship links and no turret links.
            complete = false;
            break;
        }
        ++ships;
        m_chain.push_back(std::make_shared<AnimationData>(e, element));
    }
    std::size_t turrets = 0;
    for (const auto& e : entries) {
        if (!complete) break;
        if (!IsTurret(e.m_Type)) continue;
        if (turrets >= turretAnimations.size()) {
            cut("turret entry " + std::to_string(turrets + 1) + " has no turret element");
            break;
        }
        auto& element = turretAnimations[turrets];
        auto* turret = element.turretcomponenet.get();
        // A turret that fails here ends the chain, but the ship links and the turrets before it
        // stay.
        if (!turret || turret->lineAnimations.empty()) {
            cut("turret " + std::to_string(turrets + 1) + " has no line");
            break;
        }
        ++turrets;
        m_chain.push_back(std::make_shared<AnimationData>(e, &element, GetSprite(e)));
    }
    // Neighbours are joined only once the chain is final. They are given as plain pointers while
    // m_chain holds the links, so do not keep them across another Build, which clears it.
    for (std::size_t i = 0; i < m_chain.size(); ++i) {
        m_chain[i]->previousData = i > 0 ? m_chain[i - 1].get() : nullptr;
        m_chain[i]->nextData = i + 1 < m_chain.size() ? m_chain[i + 1].get() : nullptr;
    }
}

void ShipUIAnimationChain::EntryAnimation(PlayerPVPUpgradeData* data,
                                          std::function<void(bool)> buttonsinteraction) {
    const BasePvPUpgradeData* row = data ? data->currentBasePVPupgradedata : nullptr;
    if (LogsEntry()) engine::Debug::LogError((row ? row->m_key : std::string()) + "EntryAnimation");
    Build(row);
    currentState = BaseUIAnimationState::ENTRY;
    if (m_chain.empty()) {
        if (buttonsinteraction) buttonsinteraction(true);
        return;
    }
    // The end callback is set before playing because a step can finish at once: a ship element
    // without a tween runs its callback immediately.
    m_chain.back()->SetAnimationForwardEndCallBack(std::move(buttonsinteraction), [this] { EventTrigger(); });
    m_chain.front()->DoPlay();
}

void ShipUIAnimationChain::EventTrigger() {
    if (!m_chain.empty()) m_chain.front()->AnimationByEvent();
}

void ShipUIAnimationChain::ExitAnimation(const BasePvPUpgradeData* data, std::function<void()> callback) {
    // The chain already built is played back; data matters only when there is none.
    if (m_chain.empty()) Build(data);
    currentState = BaseUIAnimationState::EXIT;
    if (m_chain.empty()) {
        if (callback) callback();
        return;
    }
    m_chain.front()->SetAnimationBackwardEndCallBack(std::move(callback));
    m_chain.back()->DoPlayBackWard();
}

void ShipUIAnimationChain::EventAnimation(PlayerPVPUpgradeData* data, engine::Behaviour* /*behaviour*/,
                                          std::function<void(bool)> callback) {
    if (currentState != BaseUIAnimationState::ENTRY) {
        if (callback) callback(true);
        return;
    }
    // Rebuilt because an upgrade may have changed the current row since the entry.
    Build(data ? data->currentBasePVPupgradedata : nullptr);
    if (m_chain.empty()) {
        if (callback) callback(true);
        return;
    }
    m_chain.back()->SetAnimationByEventCallback(std::move(callback));
    m_chain.front()->AnimationByEvent();
}
