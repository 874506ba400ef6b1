#pragma once

/// Who sets the aircraft camera's field of view this frame. While a pressure press on the fire button zooms
/// the orbit in, the orbit rotator eases the view itself and the aircraft's camera step leaves it alone; the
/// rotator (a store-built scene component) and the aircraft's controller both read it from here.
struct HovrenCameraSettings {
    static inline bool pressureZoomActive = false;
};
