/*
 * Alternates two coroutines: WaitRoutine sleeps for a random time and starts StartLightning, which
 * plays one flash and starts WaitRoutine again. Start begins the cycle only if the object has a
 * particle system, whose duration sets the flash length. The intensity is a shader global, so it
 * is zeroed on enable, disable and destroy; otherwise a flash cut short would leave its light
 * behind.
 */
#include "rendering/LightningScene.h"

#include "engine/math/Random.h"
#include "engine/rendering/Shader.h"

using engine::Shader;

void LightningScene::Start() {
    Shader::SetGlobalFloat("_LightningIntensity", 0.0f);
    m_Particles = GetComponent<engine::ParticleSystem>();
    if (m_Particles) StartCoroutine(WaitRoutine());
}

void LightningScene::OnEnable() {
    Shader::SetGlobalFloat("_LightningIntensity", 0.0f);
}
void LightningScene::OnDisable() {
    Shader::SetGlobalFloat("_LightningIntensity", 0.0f);
}
void LightningScene::OnDestroy() {
    Shader::SetGlobalFloat("_LightningIntensity", 0.0f);
}

engine::Routine LightningScene::WaitRoutine() {
    co_await engine::WaitForSeconds(engine::Random::Range(fMinTimeInterval, fMaxTimeInterval));
    StartCoroutine(StartLightning());
}

engine::Routine LightningScene::StartLightning() {
    float flashTime = 0.0f;
    const float rx = engine::Random::Range(-vDeviation.x, vDeviation.x);
    const float ry = engine::Random::Range(-vDeviation.y, vDeviation.y);
    const float rz = engine::Random::Range(-vDeviation.z, vDeviation.z);
    const engine::Vector3 p = transform()->position();
    // The target's height is ry itself, not an offset from the object: at height 100 with ry 5,
    // the vertical part before normalizing is -95, so the bolt points down.
    const engine::Vector3 dir = (engine::Vector3(p.x - rx, ry, p.z - rz) - p).normalized();
    // A zero direction has no heading to turn to, so the old rotation is kept.
    if (dir.sqrMagnitude() > 0.0f) transform()->SetForward(dir);
    Shader::SetGlobalVector("_LightningDir", engine::Vector4(dir.x, dir.y, dir.z, 0.0f));
    if (m_Particles) m_Particles->Emit(1);
    while (true) {
        // Losing the particle system also ends the flash, so the intensity still returns to 0.
        if (!m_Particles || flashTime >= m_Particles->duration()) {
            Shader::SetGlobalFloat("_LightningIntensity", 0.0f);
            StartCoroutine(WaitRoutine());
            co_return;
        }
        flashTime += engine::Time::deltaTime();
        // The curve is read at elapsed seconds, not at a fraction of the flash. An empty curve
        // leaves the intensity untouched.
        if (LightningCurve.length() > 0)
            Shader::SetGlobalFloat("_LightningIntensity",
                                   LightningCurve.Evaluate(flashTime) * fLightningIntensity);
        co_await engine::WaitForEndOfFrame{};
    }
}

ENGINE_COMPONENT(LightningScene) {
    type.Field("vDeviation", &LightningScene::vDeviation)
        .Field("LightningCurve", &LightningScene::LightningCurve)
        .Field("fMinTimeInterval", &LightningScene::fMinTimeInterval)
        .Field("fMaxTimeInterval", &LightningScene::fMaxTimeInterval)
        .Field("fLightningIntensity", &LightningScene::fLightningIntensity);
}
