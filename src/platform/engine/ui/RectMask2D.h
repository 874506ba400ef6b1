#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// Clips the elements below it to its rect without a graphic of its own (the usual viewport of a scroll
/// view).
class RectMask2D : public UIBehaviour {};

}  // namespace engine
