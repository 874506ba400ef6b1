#include <gtest/gtest.h>

#include <vector>

#include "combat/weapons/WeaponScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hud/WeaponSelectButtonScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

/// A weapon button whose first pip and backdrop stand at x = 10 under a row object.
class WeaponButtonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        button = GameObject::Create("WeaponButton")->AddComponent<WeaponSelectButtonScript>();
        auto* row = GameObject::Create("Row");
        button->m_AmmoSlicedStartBackDropRef = MakePip("Backdrop", row);
        button->m_AmmoSlicedStartRef = MakePip("Pip", row);
        weaponObject = GameObject::Create("Gun");
        weapon = weaponObject->AddComponent<WeaponScript>();
    }
    engine::Image* MakePip(const char* name, GameObject* parent) {
        auto* pip = GameObject::Create(name, engine::TypeInfo::Of<engine::RectTransform>());
        pip->transform()->SetParent(parent->transform());
        pip->transform()->SetLocalPosition(engine::Vector3(10, 4, 2));
        static_cast<engine::RectTransform*>(pip->transform())->SetSizeDelta(engine::Vector2(50, 20));
        return pip->AddComponent<engine::Image>();
    }
    static engine::Vector2 Size(const engine::Ref<engine::Image>& image) {
        return static_cast<engine::RectTransform*>(image->transform())->sizeDelta();
    }
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (const auto& pip : button->m_AmmoSlicedSpriteList) out.push_back(pip->gameObject()->activeSelf());
        return out;
    }
    WeaponSelectButtonScript* button = nullptr;
    GameObject* weaponObject = nullptr;
    WeaponScript* weapon = nullptr;
};

TEST_F(WeaponButtonTest, AClipOfFourLaysFourPipsAlongTheRow) {
    weapon->m_ClipSize = 4;
    weapon->m_currentClipAmmo = 4;
    button->WeaponActivated("Gun", weaponObject);
    ASSERT_EQ(button->m_AmmoSlicedSpriteList.size(), 4u);
    ASSERT_EQ(button->m_AmmoSlicedSpriteBackDropList.size(), 4u);
    EXPECT_EQ(button->m_AmmoIndex, 3);
    const float offsets[] = {0, 75, 150, 225};
    for (int i = 0; i < 4; ++i) {
        const auto& pip = button->m_AmmoSlicedSpriteList[i];
        EXPECT_FLOAT_EQ(Size(pip).x, 74.5f) << i;
        EXPECT_FLOAT_EQ(Size(pip).y, 20.0f) << i;
        EXPECT_FLOAT_EQ(pip->transform()->localPosition().x, 10 + offsets[i]) << i;
        EXPECT_FLOAT_EQ(pip->transform()->localPosition().y, 4) << i;
        EXPECT_FLOAT_EQ(button->m_AmmoSlicedSpriteBackDropList[i]->transform()->localPosition().x,
                        10 + offsets[i]);
    }
}

TEST_F(WeaponButtonTest, LoadedShotsShowAndAnOverTimeReloadGrowsTheNextPip) {
    weapon->m_ClipSize = 4;
    weapon->m_currentClipAmmo = 2;
    weapon->m_CurrentAmmoReloadPercent = 0.5f;
    button->WeaponActivated("Gun", weaponObject);
    button->Update();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
    weapon->m_ReloadOverTime = true;
    button->Update();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false}));
    EXPECT_FLOAT_EQ(Size(button->m_AmmoSlicedSpriteList[2]).x, 74.5f * 0.5f);
    EXPECT_FLOAT_EQ(Size(button->m_AmmoSlicedSpriteList[1]).x, 74.5f);
}

TEST_F(WeaponButtonTest, AWeaponWithoutClipShowsAFullWidthHeatBarOrNothing) {
    weapon->m_OverheatTime = 3;
    button->WeaponActivated("Cannon", weaponObject);
    EXPECT_EQ(button->m_ClipSize, 0);
    EXPECT_TRUE(button->m_AmmoSlicedStartRef->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Size(button->m_AmmoSlicedStartRef).x, 300.0f);
    weapon->m_OverheatTime = 0;
    button->WeaponActivated("Laser", weaponObject);
    EXPECT_FALSE(button->m_AmmoSlicedStartRef->gameObject()->activeSelf());
    EXPECT_FALSE(button->m_AmmoSlicedStartBackDropRef->gameObject()->activeSelf());
}

}  // namespace
