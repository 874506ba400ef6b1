/*
 * Creates a camera and a canvas that other code can look up by their tags.
 */
#include "support/OrthographicStage.h"

#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

void MakeOrthographicStage() {
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // This size is half the view's height: 4 gives 8 units, and aspect 2 makes 16 across, so 1024
    // / 16 = 512 / 8 = 64.
    camera->SetOrthographicSize(4);
    camera->SetAspect(2);
    auto* canvas = engine::GameObject::Create("Canvas", engine::TypeInfo::Of<engine::RectTransform>());
    canvas->SetTag("Canvas");
    static_cast<engine::RectTransform*>(canvas->transform())->SetSizeDelta(engine::Vector2(1024, 512));
}

}  // namespace testsupport
