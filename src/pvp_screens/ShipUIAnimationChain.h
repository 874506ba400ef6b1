#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "pvp_screens/AnimationData.h"
#include "pvp_screens/BaseUIAnimationInterface.h"
#include "pvp_screens/TurretInfoDB.h"
#include "pvp_screens/TurretUIElement.h"

class ShipUIElement;

/// What the shield, carrier and destroyer animations share: the chain of ship links, then turret links,
/// built from an upgrade row's unit entries, and its forward, backward and upgrade walks.
class ShipUIAnimationChain : public TurretInfoDB, public BaseUIAnimationInterface {
public:
    using Chain = std::vector<std::shared_ptr<AnimationData>>;

    BaseUIAnimationState currentState = BaseUIAnimationState::NONE;
    std::vector<TurretUIElement> turretAnimations;

    void Init(const BasePvPUpgradeData* data) override;
    void EntryAnimation(PlayerPVPUpgradeData* data, std::function<void(bool)> buttonsinteraction) override;
    void ExitAnimation(const BasePvPUpgradeData* data, std::function<void()> callback) override;
    void EventAnimation(PlayerPVPUpgradeData* data, engine::Behaviour* behaviour,
                        std::function<void(bool)> callback) override;
    BaseUIAnimationState GetState() const override { return currentState; }
    void SetState(BaseUIAnimationState state) override { currentState = state; }
    /// Starts the upgrade walk at the first link.
    void EventTrigger();

    static bool IsTurret(TypeInfoScript::UnitType type) {
        return type == TypeInfoScript::UnitType::AASite || type == TypeInfoScript::UnitType::SAM;
    }

protected:
    /// The element of the k-th ship entry (from 0), or none when the scene has no such element.
    virtual ShipUIElement* ShipElement(std::size_t k) = 0;
    virtual TypeInfoScript::UnitType ShipType() const = 0;
    /// Whether the entry writes its diagnostic line.
    virtual bool LogsEntry() const { return true; }

    Chain m_chain;

private:
    void Build(const BasePvPUpgradeData* data);
};
