/*
 * Checks the ways the game keeps to one instance: a registry that records managers as they are
 * created, a shared instance made on first use, and an enforcer that keeps the first object. It
 * also covers the profile accessors that read through the registered manager, components whose
 * hooks are chosen by flags, and cached component lookups. Tests hold a Ref across frames or scene
 * loads because it reads false once its object is destroyed, where a raw pointer would dangle. The
 * test types sit in a named namespace, which shows up in the names of the objects made for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/foundations/BaseComponent.h"
#include "core/foundations/DontDestroy.h"
#include "core/foundations/FlaggedComponent.h"
#include "core/foundations/SingletonBehaviour.h"
#include "core/foundations/SingletonEnforcer.h"
#include "core/foundations/SingletonManager.h"
#include "core/persistence/CurrentProfile.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/rendering/MeshRenderer.h"
#include "support/EngineTest.h"

namespace singletontest {

// Has no class tag, so its shared instance is made without a template.
class Plain : public SingletonBehaviour<Plain> {};
class Tagged : public SingletonBehaviour<Tagged> {
public:
    // Names the template in Resources that the shared instance is built from.
    static ClassTag classTag() { return {"LSConfig"}; }
};
class MissingTemplate : public SingletonBehaviour<MissingTemplate> {
public:
    // No test writes a template of this name, which forces the fallback to a fresh object.
    static ClassTag classTag() { return {"NoSuchTemplate"}; }
};

/// Counts which flagged counterparts ran.
class Flagged : public FlaggedComponent {
public:
    // Kept in call order with repeats, so a hook that runs twice or in the wrong place shows in
    // the comparison.
    std::vector<std::string> calls;

protected:
    void FlaggedCreation() override { calls.push_back("Creation"); }
    void FlaggedEnable() override { calls.push_back("Enable"); }
    void FlaggedFirstFrame() override { calls.push_back("FirstFrame"); }
    void FlaggedFrame() override { calls.push_back("Frame"); }
    void FlaggedLateFrame() override { calls.push_back("LateFrame"); }
    void FlaggedDisable() override { calls.push_back("Disable"); }
};

}  // namespace singletontest

ENGINE_COMPONENT(singletontest::Plain) {}
ENGINE_COMPONENT(singletontest::Tagged) {}
ENGINE_COMPONENT(singletontest::MissingTemplate) {}
ENGINE_COMPONENT(singletontest::Flagged) {
    type.Base<FlaggedComponent>();
}

namespace {

using namespace singletontest;

class SingletonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // An empty scene to move to: whatever survives the load was kept on purpose, and was not
        // part of the new scene.
        WriteContent("scenes/Empty.json", R"({"objects":[]})");
    }
    void LoadEmptyScene() {
        engine::SceneManager::LoadScene("Empty");
        // The frames let the load finish, along with the destruction of the old scene's objects,
        // before a test looks at its Refs.
        Frames(2);
    }
};

TEST_F(SingletonTest, ASecondManagerIsRemovedWithAnErrorAndTheFirstStaysRegistered) {
    EXPECT_EQ(SingletonManager<GlobalManager>::Get(), nullptr);  // nothing is made on demand
    EXPECT_EQ(engine::FindObjectOfType<GlobalManager>(), nullptr);

    auto* first = engine::GameObject::Create("Game")->AddComponent<GlobalManager>();
    // Creating the component registers it; Get merely reads what is there.
    EXPECT_EQ(SingletonManager<GlobalManager>::Get(), first);

    engine::Ref<engine::GameObject> otherObject = engine::GameObject::Create("Game2");
    otherObject->AddComponent<GlobalManager>();
    EXPECT_TRUE(Logged("Appears to be two instances of GlobalManager.  Only one is allowed"));
    // The duplicate is reported at once, but its removal is complete after a frame, so the Ref is
    // checked after that.
    Frames(1);
    EXPECT_FALSE(otherObject);  // on another object: the whole object goes

    // Removing the whole object here would take the registered first manager with it, so the
    // duplicate's place decides how much is destroyed.
    engine::Ref<GlobalManager> sameObject = first->gameObject()->AddComponent<GlobalManager>();
    Frames(1);
    EXPECT_FALSE(sameObject);  // beside the first: that component alone goes
    EXPECT_TRUE(engine::IsPresent(first));
    EXPECT_EQ(SingletonManager<GlobalManager>::Get(), first);
}

TEST_F(SingletonTest, ADestroyedManagerReadsAbsentUntilTheNextRegistersQuietly) {
    auto* first = engine::GameObject::Create("Game")->AddComponent<GlobalManager>();
    engine::Object::DestroyImmediate(first->gameObject());
    // The registry must not hand out a pointer to the destroyed manager.
    EXPECT_EQ(SingletonManager<GlobalManager>::Get(), nullptr);

    auto* second = engine::GameObject::Create("Game")->AddComponent<GlobalManager>();
    EXPECT_EQ(SingletonManager<GlobalManager>::Get(), second);
    // A destroyed first manager must not count as a rival, or each new game state after a teardown
    // would be reported and removed.
    EXPECT_FALSE(Logged("Appears to be two instances"));
}

TEST_F(SingletonTest, GameStateAccessorsFollowTheRegisteredManager) {
    EXPECT_EQ(Global::GM(), nullptr);
    EXPECT_EQ(Global::Profile(), nullptr);

    auto* gm = engine::GameObject::Create("Game")->AddComponent<GlobalManager>();
    EXPECT_EQ(Global::GM(), gm);
    // Clears any profile the manager may have made for itself, so that the empty case is really
    // the one tested.
    gm->m_playerProfile.reset();
    EXPECT_EQ(Global::Profile(), nullptr) << "a manager without a profile yet";
    auto profile = std::make_shared<PlayerProfile>();
    gm->m_playerProfile = profile;
    // Shared pointers compare by address, so this asks for the very same profile, not one with
    // equal contents.
    EXPECT_EQ(Global::Profile(), profile);

    // The test still owns the profile, so the null below comes from the manager being gone, not
    // from the profile's end.
    engine::Object::DestroyImmediate(gm->gameObject());
    EXPECT_EQ(Global::GM(), nullptr);
    EXPECT_EQ(Global::Profile(), nullptr) << "the destroyed manager's profile is not reached";
}

// The ground's profile reader sees what the game state holds, through every step of its life, and agrees with
// the game state's own accessor at each one.
TEST_F(SingletonTest, GroundProfileFollowsTheGameStateFromCreationToDestruction) {
    EXPECT_EQ(CurrentProfile::Get(), nullptr) << "no game state";

    auto* gm = engine::GameObject::Create("Game")->AddComponent<GlobalManager>();
    gm->m_playerProfile.reset();
    EXPECT_EQ(CurrentProfile::Get(), nullptr) << "a game state without a profile yet";

    auto profile = std::make_shared<PlayerProfile>();
    gm->m_playerProfile = profile;
    EXPECT_EQ(CurrentProfile::Get(), profile);
    EXPECT_EQ(Global::Profile(), CurrentProfile::Get());

    // Both profiles hold default data and differ by address alone, which is enough to expose a
    // reader that kept the old one.
    auto replaced = std::make_shared<PlayerProfile>();
    gm->m_playerProfile = replaced;
    EXPECT_EQ(CurrentProfile::Get(), replaced) << "read when asked, not kept from before";

    engine::GameObject::Create("Second")->AddComponent<GlobalManager>();
    Frames(1);
    EXPECT_EQ(CurrentProfile::Get(), replaced)
        << "a second game state, removed at creation, leaves the first's";

    engine::Object::DestroyImmediate(gm->gameObject());
    EXPECT_EQ(CurrentProfile::Get(), nullptr) << "the destroyed game state's profile is not reached";

    auto* next = engine::GameObject::Create("Game")->AddComponent<GlobalManager>();
    // A fresh profile again, so a value left over from the destroyed manager could not pass for
    // this one.
    auto nextProfile = std::make_shared<PlayerProfile>();
    next->m_playerProfile = nextProfile;
    EXPECT_EQ(CurrentProfile::Get(), nextProfile) << "the next game state installs its own";
}

TEST_F(SingletonTest, SharedInstanceIsMadeOnceAndKeptAcrossScenes) {
    Plain* made = Plain::sharedInstance();
    ASSERT_NE(made, nullptr);
    // The name is a fixed prefix followed by the registered type name, namespace included.
    EXPECT_EQ(made->gameObject()->name(), "(singleton)singletontest::Plain");
    EXPECT_EQ(Plain::sharedInstance(), made);
    engine::Ref<Plain> ref = made;
    LoadEmptyScene();
    EXPECT_TRUE(ref);
    EXPECT_EQ(Plain::sharedInstance(), made);
}

TEST_F(SingletonTest, SharedInstanceFoundInTheSceneIsReturnedAndLivesWithItsScene) {
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<Plain>();
    // An instance already in the scene is used as it is and not marked to outlive the scene. The
    // load below therefore destroys it, unlike one made on demand.
    EXPECT_EQ(Plain::sharedInstance(), placed);
    engine::Ref<Plain> ref = placed;
    LoadEmptyScene();
    EXPECT_FALSE(ref);
}

TEST_F(SingletonTest, SharedInstanceWithMoreThanOneInTheSceneLogsAndMakesNothing) {
    engine::GameObject::Create("A")->AddComponent<Plain>();
    engine::GameObject::Create("B")->AddComponent<Plain>();
    // Some instance is still returned, and the test does not fix which. The count of two shows
    // that no third was made and neither was removed.
    EXPECT_NE(Plain::sharedInstance(), nullptr);
    EXPECT_TRUE(
        Logged("[Singleton] Something went really wrong  - there should never be more than 1 singleton!"));
    EXPECT_EQ(engine::FindObjectsOfType<Plain>().size(), 2u);
}

TEST_F(SingletonTest, ClassTagTemplateIsInstantiatedUnderItsOwnNameElseAFreshObjectIsMade) {
    // The template gives the type without its namespace, and it still resolves to the registered
    // class.
    WriteContent("Resources/LSConfig.json",
                 R"({"object":{"name":"LSConfig","components":[{"type":"Tagged"}]}})");
    Tagged* tagged = Tagged::sharedInstance();
    ASSERT_NE(tagged, nullptr);
    // The object keeps the template's name, without the prefix that freshly made ones get.
    EXPECT_EQ(tagged->gameObject()->name(), "LSConfig");

    MissingTemplate* fallback = MissingTemplate::sharedInstance();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->gameObject()->name(), "(singleton)singletontest::MissingTemplate");
}

TEST_F(SingletonTest, EnforcerKeepsTheFirstObjectOnly) {
    engine::Ref<engine::GameObject> first = engine::GameObject::Create("First");
    first->AddComponent<SingletonEnforcer>();
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("Second");
    second->AddComponent<SingletonEnforcer>();
    // Does two jobs: its frames let the second object's removal finish, and the load shows that
    // the first is kept across scenes.
    LoadEmptyScene();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(SingletonEnforcer::getCurrent(), first.get());
}

TEST_F(SingletonTest, DontDestroyFollowsThePlatformFlag) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::Ref<engine::GameObject> kept = engine::GameObject::Create("Kept");
    kept->AddComponent<DontDestroy>();
    engine::Ref<engine::GameObject> dropped = engine::GameObject::Create("Dropped");
    // The flag changes after AddComponent has returned, so it must be read later than that. The
    // frame below gives the component time to do so before the scene goes. The other object relies
    // on the flag being on by default.
    dropped->AddComponent<DontDestroy>()->onAndroid = false;
    Frames(1);
    LoadEmptyScene();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

TEST_F(SingletonTest, FlaggedComponentRunsOnlyTheSelectedHooks) {
    auto* none = engine::GameObject::Create("None")->AddComponent<Flagged>();
    Frames(3);
    // By default no hook is selected.
    EXPECT_TRUE(none->calls.empty());

    auto* go = engine::GameObject::Create("Six");
    // The object is inactive while the flags are set. On an active one the enable step would pass
    // during AddComponent, before Enable was selected, and the first entry would be missing.
    go->SetActive(false);
    auto* six = go->AddComponent<Flagged>();
    six->loopEvent = LoopEvent::Enable | LoopEvent::FirstFrame;
    go->SetActive(true);
    Frames(3);
    // Disable is not selected, so switching off records nothing. Switching on again records a
    // second Enable, but FirstFrame runs once in a component's life and does not return.
    six->SetEnabled(false);
    six->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(six->calls, (std::vector<std::string>{"Enable", "FirstFrame", "Enable"}));

    // A query holds when each bit asked for is selected, so asking for none is true. Enable with
    // Frame is false because Frame is missing, although Enable is set.
    EXPECT_TRUE(six->predicate(static_cast<LoopEvent>(0)));
    EXPECT_FALSE(six->predicate(LoopEvent::Enable | LoopEvent::Frame));
}

}  // namespace

namespace {

class BaseComponentTest : public testsupport::EngineTest {};

TEST_F(BaseComponentTest, CachesItsObjectsPartsAndLooksUpMissingOnesAgain) {
    auto* go = engine::GameObject::Create("Panel");
    auto* base = go->AddComponent<BaseComponent>();
    EXPECT_EQ(base->sceneObject(), go);
    EXPECT_EQ(base->transform(), go->transform());
    // Asked before the part exists on purpose: a miss must not be cached, or the renderer added
    // next would stay unseen.
    EXPECT_EQ(base->renderer(), nullptr);
    auto* added = go->AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(base->renderer(), added);

    EXPECT_EQ(base->rigidBody(), nullptr);
    auto* body = go->AddComponent<engine::Rigidbody>();
    EXPECT_EQ(base->rigidBody(), body);
    auto* box = go->AddComponent<engine::BoxCollider>();
    // Looked up by the general collider type, and answered with the box.
    EXPECT_EQ(base->collider(), box);
}

}  // namespace
