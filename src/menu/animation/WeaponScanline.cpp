/*
 * Drives one shader float on the materials of the object's first child. Start collects the
 * materials and writes 0; each later sweep is a coroutine that updates m_value and hands it to
 * Write once a frame.
 */
#include "menu/animation/WeaponScanline.h"

#include "engine/rendering/MeshRenderer.h"

ENGINE_COMPONENT(WeaponScanline) {
    type.Field("m_timeinsec", &WeaponScanline::m_timeinsec);
    type.Field("Min", &WeaponScanline::Min);
    type.Field("Max", &WeaponScanline::Max);
    type.Method("IntiateScanlineEffect", &WeaponScanline::IntiateScanlineEffect);
}

void WeaponScanline::Start() {
    m_value = 0.0f;
    // Without a child or a mesh renderer the list stays empty and Write does nothing.
    mat.clear();
    if (transform()->childCount() > 0)
        if (auto* renderer = transform()->GetChild(0)->GetComponent<engine::MeshRenderer>())
            for (auto* m : renderer->materials()) mat.emplace_back(m);
    Write();
}

void WeaponScanline::IntiateScanlineEffect() {
    m_value = 0.0f;
    StartCoroutine(ShowScanline(Min, Max, m_timeinsec));
}

engine::Routine WeaponScanline::ShowScanline(float min, float max, float duration) {
    // A duration of 0 skips both loops, so the division is never reached with a zero divisor.
    for (float timer = 0.0f; timer < duration; timer += engine::Time::deltaTime()) {
        m_value = engine::Mathf::Lerp(min, max, timer / duration);
        Write();
        co_await engine::WaitForEndOfFrame();
    }
    for (float timer = 0.0f; timer < duration; timer += engine::Time::deltaTime()) {
        // With Max 0.6 and one second, half a second into the fall gives 0.3; the fall aims at 0,
        // not at min.
        m_value = engine::Mathf::Lerp(max, 0.0f, timer / duration);
        Write();
        co_await engine::WaitForEndOfFrame();
    }
}

void WeaponScanline::Write() {
    for (auto& m : mat)
        if (m) m->SetFloat("_MaskOffset", m_value);
}
