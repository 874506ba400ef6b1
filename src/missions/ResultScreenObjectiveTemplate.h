#pragma once
#include "engine/Engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The row template of the reward screen's objective list; the screen copies and fills it.
class ResultScreenObjectiveTemplate : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_ObjectiveStatusCrossImg;
    engine::Ref<engine::Image> m_ObjectiveStatusTickImg;
    engine::Ref<engine::Image> m_ObjectiveStatus_Img;
    engine::Ref<engine::Image> m_ObjectiveIcon;
    engine::Ref<engine::Text> m_ObjectiveProgress;
    engine::Ref<engine::Text> m_ObjectiveDescText;
};
