/*
 * Places child objects in rows or columns of fixed cells, in name order, either every frame or
 * once after a request.
 */
#include "hud/controls/F_Grid.h"

#include <algorithm>
#include <vector>

#include "hud/placement/TransformByInverseName.h"
#include "hud/placement/TransformByName.h"

void F_Grid::Update() {
    if (!isActive && !RepositionNow) return;
    // Clearing the request here makes it count for one layout; while isActive is set, the layout
    // runs anyway.
    RepositionNow = false;
    std::vector<engine::Transform*> children = transform()->children();
    if (invert)
        std::stable_sort(children.begin(), children.end(), TransformByInverseName());
    else
        std::stable_sort(children.begin(), children.end(), TransformByName());
    // a is the column and b the row. With Horizontal and MaxObjects 3, the fourth child wraps to
    // (0, SizeY); with MaxObjects 0 nothing wraps and the children form one line.
    int a = 0;
    int b = 0;
    for (engine::Transform* child : children) {
        child->SetLocalPosition(
            engine::Vector3(SizeX * static_cast<float>(a), SizeY * static_cast<float>(b), 0.0f));
        if (MaxDirection == Direction::Horizontal) {
            if (MaxObjects != 0 && a + 1 >= MaxObjects) {
                a = 0;
                ++b;
            } else {
                ++a;
            }
        } else if (MaxObjects != 0 && b + 1 >= MaxObjects) {
            b = 0;
            ++a;
        } else {
            ++b;
        }
    }
}

ENGINE_COMPONENT(F_Grid) {
    type.Field("MaxDirection", &F_Grid::MaxDirection)
        .Field("SizeX", &F_Grid::SizeX)
        .Field("SizeY", &F_Grid::SizeY)
        .Field("MaxObjects", &F_Grid::MaxObjects)
        .Field("isActive", &F_Grid::isActive)
        .Field("RepositionNow", &F_Grid::RepositionNow)
        .Field("invert", &F_Grid::invert);
}
