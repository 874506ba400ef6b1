#pragma once

/// Resource folders of high-definition effects.
struct ResourceLocator {
    /// Where instant-hit weapons load their high-definition hit effects.
    static constexpr const char* VFX = "VFX_HD/";
};
