/*
 * Checks how a weapon picture chooses its layout and shows its property markers, and how an
 * aircraft model hides its shadows. The picture tests load a JSON template, call SetWeapon with a
 * name and an ownership flag, then send upgrade selections through the static message manager,
 * which the handler listens to. Handler state carries over from step to step, so the order of
 * calls within the test matters.
 */
#include "ArsenalTest.h"
#include "arsenal/UI3DVehicle.h"
#include "arsenal/WeaponImageHandler.h"
#include "core/events/MessageManagerScript.h"

namespace {

using P = eUprgradableProps;
using engine::GameObject;

/// A picture template with three markers and two layouts whose paths both contain "mg_1_Sideways".
class WeaponPictureTest : public arsenaltest::ArsenalTest {
protected:
    void SetUp() override {
        ArsenalTest::SetUp();
        // The image reference "." is the picture object itself, so the position and scale of a
        // chosen layout end up on the root. The second layout has no attributes, so picking it by
        // mistake would show up in the marker checks.
        WriteContent("Resources/Picture.json",
                     R"({"object":{"name":"Picture","transform":{"type":"RectTransform"},
          "components":[{"type":"Image"},{"type":"WeaponImageHandler","m_WeaponImage":{"ref":"."},
            "m_PropertyIndicatorsRef":[{"ref":"M0"},{"ref":"M1"},{"ref":"M2"}],"m_SelectedProperty":{"ref":"Sel"},
            "m_WeaponProperties":[
              {"m_WeaponIdentifier":"gun","m_WeaponName":"UIIcons/mg_1_Sideways_v1","m_WeaponPosition":[5,6,0],
               "m_WeaponScale":[2,2,1],"m_WeaponAttributes":[
                 {"m_AttributeName":"Damage","m_AttributePosition":[1,0,0]},
                 {"m_AttributeName":"Accuracy","m_AttributePosition":[2,0,0]},
                 {"m_AttributeName":"ClipSize","m_AttributePosition":[3,0,0]}]},
              {"m_WeaponIdentifier":"other","m_WeaponName":"UIIcons/mg_1_Sideways_v2","m_WeaponAttributes":[]}]}],
          "children":[{"name":"M0","transform":{"type":"RectTransform"}},{"name":"M1","transform":{"type":"RectTransform"}},
            {"name":"M2","transform":{"type":"RectTransform"}},{"name":"Sel","transform":{"type":"RectTransform"}}]}})");
        picture = engine::Instantiate(engine::Resources::Load<GameObject>("Picture"));
        handler = picture->GetComponent<WeaponImageHandler>();
    }
    // Gives the active flag of each marker in list order: Damage, Accuracy, ClipSize once the
    // first layout is applied.
    std::vector<bool> Markers() const {
        std::vector<bool> out;
        for (auto& m : handler->m_PropertyIndicatorsRef) out.push_back(m->gameObject()->activeSelf());
        return out;
    }
    bool SelectedShown() const { return handler->m_SelectedProperty->gameObject()->activeSelf(); }

    GameObject* picture = nullptr;
    WeaponImageHandler* handler = nullptr;
};

TEST_F(WeaponPictureTest, ALayoutIsPickedByNameAndMarkersFollowOwnership) {
    ASSERT_TRUE(handler);
    EXPECT_FALSE(SelectedShown());
    handler->SetWeapon("mg_1_Sideways", false);
    // The object takes the layout's identifier, not the name passed in, which is how the test
    // knows which layout won.
    EXPECT_EQ(picture->name(), "gun") << "the first of two matching layouts";
    EXPECT_EQ(picture->transform()->localScale(), engine::Vector3(2, 2, 1));
    EXPECT_EQ(picture->transform()->localPosition(), engine::Vector3(5, 6, 0));
    // An unowned weapon hides the markers, yet they are still named and placed: marker 2 sits at
    // (3,0,0) while hidden.
    EXPECT_EQ(Markers(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(handler->m_PropertyIndicatorsRef[1]->gameObject()->name(), "Accuracy");
    EXPECT_EQ(handler->m_PropertyIndicatorsRef[2]->localPosition(), engine::Vector3(3, 0, 0));

    // Chosen in the upgrade panel: the marker of that property gives way to the selected marker.
    MessageManagerScript::OnUpgradeButtonSeletced(P::Accuracy);
    // Selecting a property shows the other markers even though the weapon was set as not owned.
    // The selected marker moves to Accuracy's place, (2,0,0).
    EXPECT_EQ(Markers(), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(SelectedShown());
    EXPECT_EQ(handler->m_SelectedProperty->localPosition(), engine::Vector3(2, 0, 0));

    // Setting the weapon again drops the earlier selection, so the selected marker must hide and
    // Accuracy's own marker must return.
    handler->SetWeapon("mg_1_Sideways", true);
    EXPECT_EQ(Markers(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(SelectedShown());
    MessageManagerScript::OnUpgradeButtonSeletced(P::Overheat);
    EXPECT_EQ(Markers(), (std::vector<bool>{true, true, true})) << "no marker names Overheat";
    EXPECT_TRUE(SelectedShown());

    // An unknown name is logged and the previous layout stays, so the object is still called
    // "gun".
    handler->SetWeapon("rocket_9_Sideways", false);
    EXPECT_TRUE(Logged("Weapon not found rocket_9_Sideways"));
    EXPECT_EQ(picture->name(), "gun");
    // Destroyed at once, not at the end of the frame, so the handler must already have stopped
    // listening when the next message is sent. Neither picture nor handler may be used after this.
    engine::Object::DestroyImmediate(picture);
    MessageManagerScript::OnUpgradeButtonSeletced(P::Damage);  // no handler left to reach
}

TEST_F(WeaponPictureTest, AMenuAircraftModelHidesAndShowsItsThreeShadows) {
    auto* model = GameObject::Create("Model");
    auto* vehicle = model->AddComponent<UI3DVehicle>();
    std::vector<GameObject*> shadows;
    for (const char* name : {"Body", "Left", "Right"}) shadows.push_back(GameObject::Create(name));
    vehicle->m_ShadowSocket = shadows[0];
    vehicle->m_leftPropellerShadow = shadows[1];
    vehicle->m_rightPropellerShadow = shadows[2];
    // The flag means hide, so true must give inactive objects and false active ones.
    vehicle->HideShadow(true);
    for (auto* s : shadows) EXPECT_FALSE(s->activeSelf()) << s->name();
    vehicle->HideShadow(false);
    for (auto* s : shadows) EXPECT_TRUE(s->activeSelf()) << s->name();
}

}  // namespace
