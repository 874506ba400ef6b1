/*
 * Checks where material and shader state lives: in one material, in a renderer's own copy, in a
 * shared material or globally for all shaders. The later tests write JSON under Resources and load
 * it by its path without that folder or the extension, then compare the loaded objects with what
 * the JSON declared. Identity matters as much as value here, so many checks compare addresses to
 * tell a copy from a shared object.
 */
#include <gtest/gtest.h>

#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture2D.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class MaterialTest : public testsupport::EngineTest {};

TEST_F(MaterialTest, CopyHasItsOwnPropertiesAndKeywords) {
    Material original(Shader::Find("Mobile/Diffuse"));
    Texture2D tex(2, 2);
    original.SetFloat("_Glow", 2);
    original.SetColor("_Color", Color::red());
    original.SetTexture("_MainTex", &tex);
    original.EnableKeyword("BLOOM_ON");
    // The copy is taken once the original is filled in, so it starts with all of its values. The
    // changes that follow go to the copy alone, and the original must still read 2 with BLOOM_ON
    // enabled.
    Material copy(original);
    copy.SetFloat("_Glow", 5);
    copy.DisableKeyword("BLOOM_ON");
    copy.EnableKeyword("BLOOM_OFF");
    EXPECT_EQ(original.GetFloat("_Glow"), 2);
    EXPECT_TRUE(original.IsKeywordEnabled("BLOOM_ON"));
    EXPECT_FALSE(original.IsKeywordEnabled("BLOOM_OFF"));
    EXPECT_EQ(copy.GetFloat("_Glow"), 5);
    EXPECT_EQ(copy.GetColor("_Color"), Color::red());
    // Only the reference to the texture is copied: both materials point at the same texture
    // object.
    EXPECT_EQ(copy.GetTexture("_MainTex"), &tex);
    EXPECT_EQ(copy.shader(), original.shader());
    EXPECT_FALSE(copy.HasProperty("_Nothing"));
    // Reading a property that was never set is allowed and gives a zero matrix.
    EXPECT_EQ(copy.GetMatrix("_Nothing"), Matrix4x4::zero());
}

TEST_F(MaterialTest, RendererMaterialIsAnOwnCopyAndSharedMaterialStaysShared) {
    Material shared(Shader::Find("Mobile/Diffuse"));
    shared.SetName("Hull");
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* ra = a->AddComponent<MeshRenderer>();
    auto* rb = b->AddComponent<MeshRenderer>();
    ra->SetSharedMaterial(&shared);
    rb->SetSharedMaterial(&shared);
    // Asking for material() is what gives the renderer its private copy. Later calls return that
    // same copy, so writes through it never reach the shared material.
    Material* own = ra->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, &shared);
    EXPECT_EQ(own->name(), "Hull (Instance)");
    EXPECT_EQ(ra->material(), own);  // made once
    own->SetFloat("_Active", 1);
    // The shared material never had this property set, and an unset float reads as 0.
    EXPECT_EQ(shared.GetFloat("_Active"), 0);
    // This renderer never asked for its own copy, so the write lands in the shared material itself
    // while the other renderer's copy keeps its 1.
    rb->sharedMaterial()->SetFloat("_Active", 0.5f);
    EXPECT_EQ(shared.GetFloat("_Active"), 0.5f);
    EXPECT_EQ(own->GetFloat("_Active"), 1);
    // A copied renderer gets its own copy of the original's own material.
    GameObject* c = Instantiate(a);
    auto* rc = c->GetComponent<MeshRenderer>();
    ASSERT_NE(rc->sharedMaterial(), nullptr);
    EXPECT_NE(rc->sharedMaterial(), own);
    // The value 1 can only have come from the first renderer's own material, since the shared one
    // holds 0.5 by now.
    EXPECT_EQ(rc->sharedMaterial()->GetFloat("_Active"), 1);
}

TEST_F(MaterialTest, GlobalShaderStateAndLevelOfDetail) {
    Shader::EnableKeyword("WITH_DOF");
    Shader::EnableKeyword("NO_DOF");
    Shader::DisableKeyword("NO_DOF");
    EXPECT_TRUE(Shader::IsKeywordEnabled("WITH_DOF"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("NO_DOF"));
    Shader::SetGlobalFloat("_ShaderTime", 0.25f);
    Shader::SetGlobalVector("_WaveDir", Vector4(1, 0, 0, 0));
    EXPECT_EQ(Shader::GetGlobalFloat("_ShaderTime"), 0.25f);
    EXPECT_EQ(Shader::GetGlobalVector("_WaveDir"), Vector4(1, 0, 0, 0));
    Shader::SetGlobalMaximumLOD(300);
    EXPECT_EQ(Shader::globalMaximumLOD(), 300);
    // Two lookups of one name must give the same object, so shaders can be compared by address.
    EXPECT_EQ(Shader::Find("A/B"), Shader::Find("A/B"));
    EXPECT_EQ(Shader::Find(""), nullptr);
    // Global keywords and values belong to no object in the world, so the reset has to clear them
    // explicitly or they would carry over into whatever runs next.
    World::Reset();
    EXPECT_FALSE(Shader::IsKeywordEnabled("WITH_DOF"));
    EXPECT_EQ(Shader::GetGlobalFloat("_ShaderTime"), 0);
}

TEST_F(MaterialTest, ShaderDeclaresItsPropertiesAndKeywordsInContent) {
    WriteContent(
        "Resources/Shaders/Declared.json",
        R"({"type": "Shader", "passCount": 3, "properties": ["_Bloom", "_Offsets"], "keywords": ["BLOOM_ON"]})");
    auto* shader = Resources::Load<Shader>("Shaders/Declared");
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->passCount(), 3);
    EXPECT_EQ(shader->declaredProperties(), (std::vector<std::string>{"_Bloom", "_Offsets"}));
    EXPECT_EQ(shader->declaredKeywords(), (std::vector<std::string>{"BLOOM_ON"}));
}

TEST_F(MaterialTest, MaterialAndShaderLoadFromContent) {
    WriteContent("Resources/Shaders/PP.json",
                 R"({"type": "Shader", "shaderName": "Hidden/PostProcess", "passCount": 16})");
    // The shader is named by its resource path, while code finds it by the shaderName inside its
    // file; the two need not match.
    WriteContent("Resources/Mats/Water.json", R"({"type": "Material", "shader": {"asset": "Shaders/PP"},
        "floats": {"_Damping": 0.9}, "colors": {"_Color": [0, 0, 1, 1]}, "keywords": ["WET_LAYER_ON"]})");
    auto* mat = Resources::Load<Material>("Mats/Water");
    ASSERT_NE(mat, nullptr);
    // The JSON gives the material no name, so the last part of its path serves.
    EXPECT_EQ(mat->name(), "Water");
    ASSERT_NE(mat->shader(), nullptr);
    EXPECT_EQ(mat->shader()->shaderName(), "Hidden/PostProcess");
    // Loading the material also brought in its shader and made it known by name, and the lookup
    // returns the very object the material holds.
    EXPECT_EQ(Shader::Find("Hidden/PostProcess"), mat->shader());
    EXPECT_EQ(mat->passCount(), 16);
    EXPECT_FLOAT_EQ(mat->GetFloat("_Damping"), 0.9f);
    EXPECT_EQ(mat->GetColor("_Color"), Color::blue());
    EXPECT_TRUE(mat->IsKeywordEnabled("WET_LAYER_ON"));
}

TEST_F(MaterialTest, MaterialTexturesLoadFromContentByPropertyName) {
    WriteContent("Resources/Tex/Ripple.json", R"({"type": "Texture2D", "width": 4, "height": 2})");
    WriteContent("Resources/Mats/Sea.json", R"({"type": "Material",
        "textures": {"_MainTex": {"asset": "Tex/Ripple"}, "_DetailTex": null}})");
    auto* mat = Resources::Load<Material>("Mats/Sea");
    ASSERT_NE(mat, nullptr);
    auto* ripple = Resources::Load<Texture2D>("Tex/Ripple");
    ASSERT_NE(ripple, nullptr);
    // Loading the same path twice gives one object, so the material's texture and the one loaded
    // here share an address.
    EXPECT_EQ(mat->GetTexture("_MainTex"), ripple);
    EXPECT_EQ(mat->GetTexture("_DetailTex"), nullptr);
    // The message is evaluated only if the check fails, and then the log has a first line to show.
    // A null texture entry must therefore pass without a log line.
    EXPECT_TRUE(log().empty()) << log().front();

    // Textures must be a table keyed by property name. A list is reported in the log and skipped,
    // but it does not make the load fail.
    WriteContent("Resources/Mats/Bad.json", R"({"type": "Material", "textures": ["_MainTex"]})");
    EXPECT_NE(Resources::Load<Material>("Mats/Bad"), nullptr);  // the rest of the material still loads
    EXPECT_TRUE(Logged("expected a table of names"));
}

}  // namespace
