/*
 * Swaps the sign of TransformByName's result, so equal names still compare as 0.
 */
#include "hud/placement/TransformByInverseName.h"

#include "hud/placement/TransformByName.h"

int TransformByInverseName::Compare(const engine::Object* x, const engine::Object* y) const {
    const int c = TransformByName().Compare(x, y);
    return c < 0 ? 1 : (c > 0 ? -1 : 0);
}
