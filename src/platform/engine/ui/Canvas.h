#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

/// Root of a drawn UI tree. Headless: nothing is drawn, but drawing order decides which element a pointer
/// hits: canvases by sorting order, inside a canvas later siblings over earlier ones.
class Canvas : public UIBehaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    /// A nested canvas sorts by its own order only when this is set.
    bool overrideSorting = false;
    float scaleFactor = 1.0f;
    float planeDistance = 100.0f;
    /// The camera of a camera-space canvas (recorded only).
    Ref<Object> worldCamera;

    bool isRootCanvas() const;
    /// The canvas that decides this one's sorting (itself when root or overriding).
    const Canvas* sortingCanvas() const;
    /// Root canvas when root or overriding, else the parent's sort order.
    int effectiveSortingOrder() const { return sortingCanvas()->sortingOrder; }

    /// Every graphic under live canvases in drawing order, the last one drawn on top.
    static std::vector<Graphic*> GraphicsInDrawOrder();
    /// Lays out and places every live canvas now (also runs once a frame after LateUpdate).
    static void ForceUpdateCanvases();

    ~Canvas() override;

protected:
    void OnAttached() override;
    void OnRemoved() override;

private:
    void Unlist();
};

}  // namespace engine
