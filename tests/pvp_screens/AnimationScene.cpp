/*
 * Builds, in code, the tweens, ship, turret and upgrade entry objects that the base screen tests
 * animate and inspect. Ship and Turret create fresh game objects named from a common prefix and
 * hang their animations on them through Tween, so the tweens share one setup and differ in id and
 * duration. The returned elements hold raw pointers into the scene.
 */
#include "AnimationScene.h"

namespace basetest {

engine::TweenAnimation* AnimationScene::Tween(engine::GameObject* o, const std::string& id, float duration,
                                              float delay) {
    auto* a = o->AddComponent<engine::TweenAnimation>();
    a->id = id;
    a->animationType = engine::TweenAnimation::AnimationType::Scale;
    a->endValueV3 = engine::Vector3(1.1f, 1.1f, 1.1f);
    a->duration = duration;
    a->delay = delay;
    // The tween neither starts by itself nor goes away when it ends, so a test can start it and
    // play it again. CreateTween comes last, after the fields that describe the tween are filled
    // in.
    a->autoPlay = false;
    a->autoKill = false;
    a->CreateTween();
    return a;
}

ShipUIElement AnimationScene::Ship(const std::string& name) {
    ShipUIElement e;
    auto* picture = engine::GameObject::Create(name);
    picture->AddComponent<engine::Image>();
    e.shipAnimation = Tween(picture, "", 0.5f);
    auto* highlight = engine::GameObject::Create(name + "Highlight");
    auto* start = Tween(highlight, ShipUIElement::kHighlightStartId, 0.3f);
    auto* end = Tween(highlight, ShipUIElement::kHighlightEndId, 0.3f);
    // Both highlight tweens sit on one object, so the completion entry can target the start
    // component and name the other tween by its id.
    start->onComplete.entries.push_back({start, "RestartById", std::string(ShipUIElement::kHighlightEndId)});
    (void)end;
    e.duplicateShipanimation = start;
    e.shipCount = engine::GameObject::Create(name + "Count")->AddComponent<engine::Text>();
    e.shipFadeOutColor = engine::Color(0.5f, 0.5f, 0.5f, 0.4f);
    return e;
}

TurretUIElement AnimationScene::Turret(const std::string& name, int lines) {
    auto* root = engine::GameObject::Create(name);
    auto* turret = root->AddComponent<PlayerBaseUIAnimationTurret>();
    for (int i = 0; i < lines; ++i) {
        // The index is part of the name: Turret("T", 2) makes TLine0 and TLine1. With zero lines
        // the list stays empty.
        auto* line = engine::GameObject::Create(name + "Line" + std::to_string(i));
        line->AddComponent<engine::Image>();
        turret->lineAnimations.push_back(Tween(line, "", 0.2f));
    }
    auto* head = engine::GameObject::Create(name + "Head");
    turret->turretAnimation = Tween(head, "", 0.2f);
    turret->turretImage = engine::GameObject::Create(name + "Image")->AddComponent<engine::Image>();
    turret->turretCount = engine::GameObject::Create(name + "Count")->AddComponent<engine::Text>();
    TurretUIElement e;
    e.turretcomponenet = turret;
    return e;
}

BasePvPShipUpgradeData AnimationScene::Entry(TypeInfoScript::UnitType type, const std::string& level,
                                             int count) {
    BasePvPShipUpgradeData d;
    d.m_Type = type;
    d.m_Level = level;
    d.m_Count = count;
    return d;
}

}  // namespace basetest
