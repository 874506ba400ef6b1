/*
 * Exercises the components that change how objects look or move, mostly by raising the static FLIR
 * on and off events and then reading the result from the materials, particle systems and flags the
 * test still holds. The fixture puts a tagged material registry in the scene before a test body
 * runs, and its Unit helper builds a parent with child renderers that is activated only once
 * complete. Colouring components are found through the events alone, so a test never calls their
 * swap methods. The heat picture and dust tests raise no event and depend on simulated frames
 * instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/special/UnitColorScipt.h"
#include "combat/units/FLIRStatusCheck.h"
#include "combat/units/FlirColorScript.h"
#include "combat/units/FlirParticleColorScript.h"
#include "combat/units/GroundColorScript.h"
#include "combat/units/IRDualTexture.h"
#include "combat/units/MovementEffectsScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture2D.h"
#include "rendering/SharedMaterialManagerScript.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Shader;
using engine::Texture2D;
using engine::Vector3;

/// A material with its normal texture in "_Default" (shown) and, optionally, its heat texture in "_IRTex".
struct DualMaterial {
    // The main texture is set explicitly, so a new object starts in the normal state. The material
    // is handed the addresses of this object's own textures, so the object has to outlive any use
    // of the material's textures.
    DualMaterial(const char* name, const char* shader, bool withHeat = true)
        : material(Shader::Find(shader)) {
        material.SetName(name);
        material.SetTexture("_Default", &normal);
        material.SetMainTexture(&normal);
        if (withHeat) material.SetTexture("_IRTex", &heat);
    }
    // Declared before the material so that both textures are constructed first and destroyed last,
    // since members are destroyed in reverse order.
    Texture2D normal{2, 2};
    Texture2D heat{2, 2};
    Material material;
};

class ThermalColouringTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // The registry must exist before a unit is activated; the test that destroys it shows that
        // no records are made without it.
        auto* registry = GameObject::Create("SharedMaterials");
        registry->SetTag("SharedMaterialManager");
        shared = registry->AddComponent<SharedMaterialManagerScript>();
    }
    /// A unit with one renderer per material list, coloured by `T`.
    template <class T = FlirColorScript>
    T* Unit(const std::vector<std::vector<Material*>>& renderers) {
        auto* unit = GameObject::Create("Tank");
        // Kept inactive while parts and the colouring component are added, so the component
        // becomes active with its renderers already below it.
        unit->SetActive(false);
        for (const auto& materials : renderers) {
            auto* part = GameObject::Create("Part");
            part->transform()->SetParent(unit->transform());
            part->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(materials);
        }
        auto* colour = unit->AddComponent<T>();
        unit->SetActive(true);
        return colour;
    }
    SharedMaterialManagerScript* shared = nullptr;
};

TEST_F(ThermalColouringTest, ThermalCapableMaterialsSwapToTheirHeatTextureAndBack) {
    DualMaterial body("Body", "Mobile/Dual Texture FLIR Vehicles");
    DualMaterial tracks("Tracks", "Mobile/Dual Texture FLIR Detail");
    DualMaterial plain("Plain", "Mobile/Diffuse");
    DualMaterial waterFirst("Wake", "CFX/Water Wiggle");
    DualMaterial afterWater("Foam", "Mobile/Diffuse");
    // The first renderer has three slots, of which body and tracks qualify; the second has two,
    // and its water material comes first, so both qualify. That gives 2 + 2 = 4 records, while the
    // copies count all 3 + 2 = 5 slots.
    auto* colour = Unit(
        {{&body.material, &tracks.material, &plain.material}, {&waterFirst.material, &afterWater.material}});
    EXPECT_EQ(colour->m_DualTexureObject.size(), 4u) << "one record per thermal-capable slot";
    EXPECT_EQ(shared->CopyCount(), 5u) << "every slot asks the registry for its copy";

    MessageManagerScript::PlayerFLIROnEvent();
    // These checks read the materials the test passed in, so the swap has to show on them,
    // whatever copies the registry made.
    EXPECT_EQ(body.material.mainTexture(), &body.heat);
    EXPECT_EQ(tracks.material.mainTexture(), &tracks.heat);
    EXPECT_EQ(plain.material.mainTexture(), &plain.normal) << "not thermal-capable";
    EXPECT_EQ(waterFirst.material.mainTexture(), &waterFirst.heat);
    EXPECT_EQ(afterWater.material.mainTexture(), &afterWater.heat)
        << "first material decides for the renderer";

    MessageManagerScript::PlayerFLIROffEvent();
    for (auto* m : {&body, &tracks, &waterFirst, &afterWater})
        EXPECT_EQ(m->material.mainTexture(), &m->normal);
}

TEST_F(ThermalColouringTest, WithoutTheSharedMaterialRegistryNothingIsRecordedOrSwapped) {
    // Removed before the unit is built, because Unit activates it and recording has already
    // happened when Unit returns.
    engine::Object::DestroyImmediate(shared->gameObject());
    DualMaterial body("Body", "Mobile/Dual Texture FLIR");
    auto* colour = Unit({{&body.material}});
    EXPECT_TRUE(colour->m_DualTexureObject.empty());
    MessageManagerScript::PlayerFLIROnEvent();
    EXPECT_EQ(body.material.mainTexture(), &body.normal);
}

TEST_F(ThermalColouringTest, MaterialWithoutHeatTextureRecordsNoneAndAUnitJoiningShowsNormalTextures) {
    GameObject::Create("FLIRStatus")->AddComponent<FLIRStatusCheck>();
    DualMaterial body("Body", "Mobile/VertexLitDualTextures", false);
    // The constructor left the normal texture showing, so without this line the later check on the
    // normal texture would pass even if nothing had been applied.
    body.material.SetMainTexture(&body.heat);  // as left by an earlier thermal view
    auto* colour = Unit<UnitColorScipt>({{&body.material}});
    ASSERT_EQ(colour->m_DualTexureObject.size(), 1u);
    // A missing heat texture does not drop the slot: the record is kept, with an empty thermal
    // entry.
    EXPECT_EQ(colour->m_DualTexureObject[0].FLIRTexture.get(), nullptr);
    EXPECT_EQ(body.material.mainTexture(), &body.normal) << "the normal state is applied when created";
    // The lookup asks for the base type and must return the same component, so UnitColorScipt has
    // to count as a FlirColorScript.
    EXPECT_EQ(colour->gameObject()->GetComponent<FlirColorScript>(), colour);
}

TEST_F(ThermalColouringTest, StatusRecordsTheThermalFlag) {
    auto* status = GameObject::Create("FLIRStatus")->AddComponent<FLIRStatusCheck>();
    // The flag is already true before any event, so the off event comes first; starting with the
    // on event would show no change.
    EXPECT_TRUE(status->FLIRMode);
    MessageManagerScript::PlayerFLIROffEvent();
    EXPECT_FALSE(status->FLIRMode);
    MessageManagerScript::PlayerFLIROnEvent();
    EXPECT_TRUE(status->FLIRMode);
}

TEST_F(ThermalColouringTest, ParticlesTakeTheHeatColourLiveAndTheirOwnWhenOffOrDestroyed) {
    auto* fx = GameObject::Create("Smoke");
    fx->SetActive(false);
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
    // Set before activation, because the component takes its default colour from the system's
    // start colour.
    ps->SetStartColor(Color(0.2f, 0.3f, 0.4f, 1.0f));
    auto* colour = fx->AddComponent<FlirParticleColorScript>();
    colour->ParticleFLIRColor = Color(1, 0, 0, 1);
    fx->SetActive(true);
    // Emitted before the event, so these three particles carry the old colour. They prove that
    // live particles are recoloured and not only those emitted later.
    ps->Emit(3);
    EXPECT_EQ(colour->ParticleDefaultColor, Color(0.2f, 0.3f, 0.4f, 1.0f));

    MessageManagerScript::PlayerFLIROnEvent();
    std::vector<engine::ParticleSystem::Particle> live;
    ASSERT_EQ(ps->GetParticles(live), 3);
    for (const auto& p : live) EXPECT_EQ(p.startColor, Color(1, 0, 0, 1));
    EXPECT_EQ(ps->startColor(), Color(1, 0, 0, 1));

    // No off event is raised here, so destruction alone must restore both the start colour and the
    // live particles.
    engine::Object::DestroyImmediate(colour);
    EXPECT_EQ(ps->startColor(), Color(0.2f, 0.3f, 0.4f, 1.0f)) << "destroyed in thermal view: normal again";
    // The vector still holds particle values from the earlier call and has to be filled again to
    // see the restored colour.
    ps->GetParticles(live);
    EXPECT_EQ(live.front().startColor, Color(0.2f, 0.3f, 0.4f, 1.0f));
}

TEST_F(ThermalColouringTest, GroundSwitchesItsActiveFlag) {
    Material ground(Shader::Find("Mobile/Ground"));
    auto* root = GameObject::Create("Ground");
    root->SetActive(false);
    auto* tile = GameObject::Create("Tile");
    tile->transform()->SetParent(root->transform());
    tile->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&ground);
    // The component sits on the root while the renderer is on a child, so it has to reach
    // renderers below its own object.
    root->AddComponent<GroundColorScript>();
    root->SetActive(true);
    MessageManagerScript::PlayerFLIROnEvent();
    EXPECT_FLOAT_EQ(ground.GetFloat("_Active"), 1.0f);
    MessageManagerScript::PlayerFLIROffEvent();
    EXPECT_FLOAT_EQ(ground.GetFloat("_Active"), 0.0f);
}

TEST_F(ThermalColouringTest, HeatTextureIsTheGreyPictureOnEachRenderersOwnMaterial) {
    Texture2D picture(2, 1);
    picture.SetReadable(true);
    picture.SetPixels({Color(1, 0, 0, 0.5f), Color(0, 0, 1, 1)});
    // Hides the fixture's registry pointer of the same name for the rest of this test.
    Material shared(Shader::Find("Mobile/Dual Texture FLIR"));
    auto* unit = GameObject::Create("Truck");
    auto* renderer = unit->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(&shared);
    // The picture is assigned after the component was added to an active object, so the conversion
    // is checked only after a frame has run.
    unit->AddComponent<IRDualTexture>()->MainTexture = &picture;
    Frames(1);
    const auto pixels = picture.GetPixels();
    // Grey is the usual luma sum 0.299 R + 0.587 G + 0.114 B. Pure red therefore becomes 0.299 in
    // its channels and pure blue 0.114. The picture is converted in place, which is why the pixels
    // are read back from it.
    EXPECT_NEAR(pixels[0].r, 0.299f, 1e-3f);
    EXPECT_NEAR(pixels[0].g, 0.299f, 1e-3f);
    // Half of 255 falls between two 8-bit values, so alpha is allowed one full step of error.
    EXPECT_NEAR(pixels[0].a, 0.5f, 1.0f / 255) << "alpha kept";
    EXPECT_NEAR(pixels[1].b, 0.114f, 1e-3f);
    EXPECT_EQ(renderer->material()->GetTexture("_IRTex"), &picture);
    EXPECT_EQ(shared.GetTexture("_IRTex"), nullptr) << "the shared material is left alone";

    Texture2D locked(2, 2);
    // An unreadable picture must lead to exactly one logged message.
    locked.SetReadable(false);
    GameObject::Create("Jeep")->AddComponent<IRDualTexture>()->MainTexture = &locked;
    Frames(1);
    EXPECT_EQ(CountLogged("no readable main texture"), 1);
}

TEST_F(ThermalColouringTest, DustPlaysWhileTheVehicleMovesAndStopsAtTheCheckAfterItStands) {
    auto* dustTemplate = GameObject::Create("DustTemplate")->AddComponent<engine::ParticleSystem>();
    // With automatic play off, only the script can set the dust playing.
    dustTemplate->SetPlayOnAwake(false);
    auto* vehicle = GameObject::Create("Jeep");
    vehicle->SetActive(false);
    auto* socket = GameObject::Create("Socket");
    socket->transform()->SetParent(vehicle->transform());
    auto* dust = vehicle->AddComponent<MovementEffectsScript>();
    dust->m_DustEffectTemplate = dustTemplate;
    dust->m_DustEffectSocketRef = socket;
    vehicle->SetActive(true);
    // The effect has to exist straight after activation, before a frame has run; the later checks
    // dereference it, hence the fatal assertion.
    ASSERT_TRUE(dust->m_DustEffectRef);
    EXPECT_EQ(dust->m_DustEffectRef->transform()->parent(), socket->transform());

    vehicle->transform()->SetPosition(Vector3(3, 0, 0));
    // 26 frames of 0.1 s make 2.6 s, just past the check at 2.5 s, which sees the move of 3 units.
    // The next 25 frames reach 5.1 s, past the check at 5 s, which sees no movement. Fewer frames
    // would end before the check.
    Frames(26, 0.1);  // first check after 2.5 s
    EXPECT_TRUE(dust->m_DustEffectRef->isPlaying());
    Frames(25, 0.1);  // stood still until the next check
    EXPECT_FALSE(dust->m_DustEffectRef->isPlaying());

    auto* bare = GameObject::Create("Soldier")->AddComponent<MovementEffectsScript>();
    EXPECT_FALSE(bare->enabled()) << "no dust template";
}

}  // namespace
