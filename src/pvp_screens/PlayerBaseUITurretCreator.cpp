/*
 * Builds a turret as a hierarchy of UI objects: a container under the ship, a column of line
 * segments cloned from one template, and a turret head parented to the topmost line. CreateTurret
 * also fills a PlayerBaseUIAnimationTurret with the animations, image and text it finds on the
 * clones. It stores that component in turretComponent, which ScaleAll relies on, so scaling does
 * nothing until a turret has been created.
 */
#include "pvp_screens/PlayerBaseUITurretCreator.h"

#include <cmath>

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void PlayerBaseUITurretCreator::CreateTurret() {
    auto* container = engine::GameObject::Create("TurretContainer" + turret_index,
                                                 engine::TypeInfo::Of<engine::RectTransform>());
    engine::Transform* parent = parent_ship.get();
    // Without a ship the container goes under the object named "Canvas"; if that is not found
    // either, parent stays null.
    if (!parent)
        if (auto* canvas = engine::GameObject::Find("Canvas")) parent = canvas->transform();
    container->transform()->SetParent(parent, false);
    container->transform()->SetLocalScale(engine::Vector3::one());
    container->transform()->SetLocalPosition(engine::Vector3::zero());
    auto* turret = container->AddComponent<PlayerBaseUIAnimationTurret>();
    turret->lineAnimations.clear();
    lineTurretTrans.clear();

    // One step is a segment plus its gap, and the line count is height over step, rounded to
    // nearest. With lineheight 20 and linegap 10, a height of 100 gives 3.33, so 3 lines, while
    // 110 gives 3.67, so 4. A step of zero or less gives no lines, which also avoids dividing by
    // zero.
    const float step = lineheight + linegap;
    const int lines = step > 0.0f ? static_cast<int>(std::lround(height / step)) : 0;
    engine::Transform* top = nullptr;
    for (int k = 1; k <= lines && Line_templete; ++k) {
        auto* line = engine::Instantiate(Line_templete.get());
        line->SetName("Line_" + std::to_string(k));
        turret->lineAnimations.push_back(line->GetComponent<engine::TweenAnimation>());
        if (auto* rt = dynamic_cast<engine::RectTransform*>(line->transform()))
            rt->SetSizeDelta(engine::Vector2(2.0f, lineheight));
        line->transform()->SetParent(container->transform(), false);
        line->transform()->SetLocalScale(engine::Vector3::one());
        // k starts at 1, so the first line sits at the container's origin and the third, with a
        // step of 30, at y = 60.
        line->transform()->SetLocalPosition(engine::Vector3(0.0f, step * static_cast<float>(k - 1), 0.0f));
        lineTurretTrans.push_back(line->transform());
        top = line->transform();
    }

    if (turret_templete) {
        auto* head = engine::Instantiate(turret_templete.get());
        head->SetName("Turret_Container");
        if (!top)
            engine::Debug::LogError("PlayerBaseUITurretCreator: turret " + turret_index + " has no line");
        head->transform()->SetParent(top ? top : container->transform(), false);
        // Measured on the template: a copy takes the template's pose but not its size.
        float ownHeight = 0.0f;
        if (auto* rt = dynamic_cast<engine::RectTransform*>(turret_templete->transform()))
            ownHeight = rt->rect().height;
        // The offset is in the top line's space: a lineheight of 20 and a head 60 high give y =
        // 50.
        head->transform()->SetLocalPosition(engine::Vector3(0.0f, lineheight + ownHeight / 2.0f, 0.0f));
        head->transform()->SetLocalScale(engine::Vector3::one());
        lineTurretTrans.push_back(head->transform());
        turret->turretAnimation = head->GetComponent<engine::TweenAnimation>();
        if (auto* image = head->transform()->Find("Image"))
            turret->turretImage = image->GetComponent<engine::Image>();
        if (auto* text = head->transform()->Find("Text"))
            turret->turretCount = text->GetComponent<engine::Text>();
    }
    container->transform()->SetLocalScale(turretContainerScale);
    turretComponent = turret;
}

void PlayerBaseUITurretCreator::ScaleAll(float scale) {
    auto* turret = turretComponent.get();
    if (!turret) return;
    const engine::Vector3 s(scale, scale, scale);
    // The head is a child of the last line, so its own scale multiplies with that line's; at 0 and
    // 1, the values passed by ScaleToZero and ScaleToOne, the product equals the value passed.
    for (auto& line : turret->lineAnimations)
        if (line) line->transform()->SetLocalScale(s);
    if (auto* head = turret->turretAnimation.get()) head->transform()->SetLocalScale(s);
}

ENGINE_COMPONENT(PlayerBaseUITurretCreator) {
    using C = PlayerBaseUITurretCreator;
    type.Field("Line_templete", &C::Line_templete)
        .Field("turret_templete", &C::turret_templete)
        .Field("parent_ship", &C::parent_ship)
        .Field("turretContainerScale", &C::turretContainerScale)
        .Field("turret_index", &C::turret_index)
        .Field("height", &C::height)
        .Field("lineheight", &C::lineheight)
        .Field("linegap", &C::linegap)
        .Method("CreateTurret", &C::CreateTurret)
        .Method("ScaleToZero", &C::ScaleToZero)
        .Method("ScaleToOne", &C::ScaleToOne);
}
