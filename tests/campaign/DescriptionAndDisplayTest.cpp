#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "campaign/MissionDetailsDescription.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "menu/AspectRatioHandler.h"

using namespace campaigntest;

namespace {

TEST_F(CampaignTest, TheDescriptionPanelShowsTheSelectedMissionAndKeepsAPictureWithoutEntry) {
    auto* go = engine::GameObject::Create("Panel");
    go->SetActive(false);
    auto* panel = go->AddComponent<MissionDetailsDescription>();
    auto text = [&](const char* name) {
        auto* child = engine::GameObject::Create(name);
        child->transform()->SetParent(go->transform(), false);
        return child->AddComponent<engine::Text>();
    };
    panel->m_missionBrief = text("Name");
    panel->m_missionDescription = text("Brief");
    auto* img = engine::GameObject::Create("Img")->AddComponent<engine::Image>();
    panel->m_missionImage = img;
    auto hvt = std::make_shared<engine::Sprite>();
    auto before = std::make_shared<engine::Sprite>();
    engine::Ref<engine::Sprite> hvtRef(hvt.get()), beforeRef(before.get());
    panel->m_MissionIconData = {{eMissionType::HVT_Hunt, hvtRef}};
    img->sprite = beforeRef;
    auto& missions = gm->m_dataWarehouse->m_missionDataManager;
    auto mission = missions.GetMissionForKey("t1_p4");
    mission->m_missionBrief = "key_brief_p4";
    mission->m_missionType = eMissionType::Defend;
    gm->m_CurrentSelectedMission = mission;
    go->SetActive(true);
    EXPECT_EQ(panel->m_missionBrief->text(), "t1_p4");
    EXPECT_EQ(panel->m_missionDescription->text(), "key_brief_p4");
    EXPECT_EQ(img->sprite.get(), before.get()) << "no entry for Defend: the picture stays";
    auto other = missions.GetMissionForKey("t1_p5");
    other->m_missionType = eMissionType::HVT_Hunt;
    gm->m_CurrentSelectedMission = other;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(panel->m_missionBrief->text(), "t1_p5");
    EXPECT_EQ(img->sprite.get(), hvt.get());
}

TEST(AspectRatioHandlerTest, WideScreensFromARatioOfExactlyTwo) {
    const std::tuple<int, int, bool> cases[] = {{2160, 1080, true},
                                                {1920, 1080, false},
                                                {2400, 1080, true},
                                                {1080, 2160, false},
                                                {2159, 1080, false}};
    for (auto [w, h, wide] : cases) {
        engine::Screen::SetSize(w, h);
        AspectRatioHandler::UpdateAspectRatio();
        EXPECT_EQ(AspectRatioHandler::Is18To9Ratio(), wide) << w << " x " << h;
    }
    engine::Screen::SetSize(1920, 1080);
    AspectRatioHandler::UpdateAspectRatio();
}

}  // namespace
