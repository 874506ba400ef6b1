#include <gtest/gtest.h>

#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "rendering/PostProcessing.h"
#include "rendering/SharedMaterialManagerScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::Shader;

class PostProcessingTest : public testsupport::EngineTest {};

TEST_F(PostProcessingTest, StunFlashFadesFromFullToNothingOverItsDurationAndRestarts) {
    auto* pp = GameObject::Create("Camera")->AddComponent<PostProcessing>();
    pp->m_StunDuration = 1.0f;
    pp->StartStun();
    EXPECT_FLOAT_EQ(pp->m_Wash, 1.0f);
    EXPECT_FLOAT_EQ(pp->m_FrameBlend, 1.0f);
    EXPECT_EQ(pp->m_CapturedFrame, engine::Time::frameCount());
    Frames(5, 0.1);
    EXPECT_NEAR(pp->m_Wash, 0.5f, 1e-4f);
    pp->StartStun();  // a second flash starts over
    EXPECT_FLOAT_EQ(pp->m_Wash, 1.0f);
    Frames(11, 0.1);
    EXPECT_FLOAT_EQ(pp->m_Wash, 0.0f);
    EXPECT_FLOAT_EQ(pp->m_FrameBlend, 0.0f);
}

TEST_F(PostProcessingTest, SharedMaterialCopiesAreMadeOncePerOwnerNameAndMaterial) {
    Material body(Shader::Find("Mobile/Dual Texture FLIR"));
    body.SetFloat("_Gloss", 0.25f);
    Material tracks(Shader::Find("Mobile/Dual Texture FLIR"));
    auto* tankA = GameObject::Create("Tank");
    auto* tankB = GameObject::Create("Tank");
    auto* jeep = GameObject::Create("Jeep");
    EXPECT_EQ(SharedMaterialManagerScript::GetSharedMaterial(tankA, &body), nullptr) << "no registry yet";

    auto* registry = GameObject::Create("Registry");
    registry->SetTag("SharedMaterialManager");
    registry->AddComponent<SharedMaterialManagerScript>();
    auto* copy = SharedMaterialManagerScript::GetSharedMaterial(tankA, &body);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &body);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Gloss"), 0.25f);
    EXPECT_EQ(SharedMaterialManagerScript::GetSharedMaterial(tankB, &body), copy) << "same owner name";
    EXPECT_NE(SharedMaterialManagerScript::GetSharedMaterial(jeep, &body), copy);
    EXPECT_NE(SharedMaterialManagerScript::GetSharedMaterial(tankA, &tracks), copy);
    EXPECT_EQ(SharedMaterialManagerScript::GetSharedMaterial(tankA, nullptr), nullptr);
}

}  // namespace
