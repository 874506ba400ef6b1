#pragma once
#include "hud/weapons/WeaponSelectButtonScript.h"

/// The countermeasure bar: a weapon button bound only to the countermeasure weapon, with its pips along a
/// slanted line and a reload shown by sliding a mask.
class PlayerFLIRBarScript : public WeaponSelectButtonScript {
public:
    /// Its z holds the slant angle in radians.
    engine::Vector3 m_MaskMoveDir;
    /// The mask's travel.
    float distanceMax = 0.0f;
    engine::Vector3 m_MoveDir;

protected:
    void SubscribeHub() override;
    bool ResizesPips() const override { return false; }
    engine::Vector3 PipPosition(const engine::Vector3& local, int position, float seperation) const override;
    void ShowShotBeingReloaded(int index) override;
};
