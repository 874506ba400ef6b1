/*
 * Runs particle effects as pure state: particles are born at the system's position, age and
 * expire, and are not moved here. Play, Stop and Pause mostly set flags, which Advance then acts
 * on in a fixed order: age, emit, then decide whether playback has ended. Attached systems sit in
 * a shared list that they leave on removal or destruction. Expired particles may linger at the
 * front of the vector, so code that reads it must start at m_dead.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/rendering/LiveScene.h"

namespace engine {
namespace {

std::vector<ParticleSystem*>& Live() {
    return AdvancedEachFrame<ParticleSystem, World::Phase::PostLateUpdate>();
}

}  // namespace

// Settings are copied by hand, so a new one must be added here or copies will fall back to its
// default. Flags, clock and carry are left at their defaults.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      m_duration(other.m_duration),
      m_loop(other.m_loop),
      m_playOnAwake(other.m_playOnAwake),
      m_startColor(other.m_startColor),
      m_startLifetime(other.m_startLifetime),
      m_startSize(other.m_startSize),
      m_startSpeed(other.m_startSpeed),
      m_maxParticles(other.m_maxParticles),
      m_emissionEnabled(other.m_emissionEnabled),
      m_emissionRate(other.m_emissionRate) {}  // a copy starts without particles

ParticleSystem::~ParticleSystem() {
    // Guards against a dangling pointer in the list; if the system was already removed, this finds
    // nothing to erase.
    OnRemoved();
}

void ParticleSystem::OnAttached() {
    Live().push_back(this);
}

void ParticleSystem::OnRemoved() {
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void ParticleSystem::OnCreated() {
    const SceneData* s = gameObject() ? gameObject()->scene() : nullptr;
    // Only this system is started, since a child system has its own OnCreated and its own
    // playOnAwake.
    if (m_playOnAwake && s && !s->isAssets) Play(false);
}

template <class Fn>
void ParticleSystem::ForTree(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // Resuming returns early so that the clock, the carry and the emitting flag stay as they
        // were when paused.
        if (p.m_paused) {
            p.m_paused = false;
            return;
        }
        if (!p.m_playing) {
            p.m_time = 0.0f;
            p.m_emitCarry = 0.0f;
        }
        p.m_playing = true;
        p.m_emitting = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& p) {
        p.m_playing = false;
        p.m_emitting = false;
        // Without lifting the pause, particles left by StopEmitting would never age, as Advance
        // returns at once when paused.
        p.m_paused = false;
        p.m_time = 0.0f;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.ClearParticles();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (p.m_playing) p.m_paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.ClearParticles(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return m_playing || HasParticles();
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true))
        if (p->m_playing || p->HasParticles()) return true;
    return false;
}

void ParticleSystem::EmitNow(int count) {
    const Vector3 at = transform() ? transform()->position() : Vector3::zero();
    // The limit is checked per particle and counts live ones only: with 995 alive and a maximum of
    // 1000, a request for 10 adds 5.
    for (int i = 0; i < count && particleCount() < m_maxParticles; ++i) {
        Particle p;
        p.position = at;
        p.startColor = m_startColor;
        p.startLifetime = m_startLifetime;
        p.remainingLifetime = m_startLifetime;
        p.startSize = m_startSize;
        m_particles.push_back(p);
    }
}

void ParticleSystem::Emit(int count) {
    if (count > 0) EmitNow(count);
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForTree(withChildren, [seconds, restart](ParticleSystem& p) {
        if (restart) {
            p.ClearParticles();
            p.m_time = 0.0f;
            p.m_emitCarry = 0.0f;
            p.m_playing = true;
            p.m_emitting = true;
        }
        p.Advance(seconds);
        // Left paused, so later Advance calls keep the simulated state until Play or Stop lifts
        // the pause.
        p.m_paused = true;
    });
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.assign(m_particles.begin() + static_cast<std::ptrdiff_t>(m_dead), m_particles.end());
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int count) {
    // Keeps begin() + count inside the source vector and turns a negative count into 0.
    count = std::clamp(count, 0, static_cast<int>(particles.size()));
    m_particles.assign(particles.begin(), particles.begin() + count);
    m_dead = 0;
}

void ParticleSystem::Advance(float seconds) {
    if (m_paused || seconds <= 0.0f) return;
    // Age and drop the expired, the survivors keeping their order.
    const auto live = m_particles.begin() + static_cast<std::ptrdiff_t>(m_dead);
    for (auto it = live; it != m_particles.end(); ++it) it->remainingLifetime -= seconds;
    const auto expired = [](const Particle& p) { return p.remainingLifetime <= 0.0f; };
    const auto firstKept = std::find_if_not(live, m_particles.end(), expired);
    const auto nextExpired = std::find_if(firstKept, m_particles.end(), expired);
    // The dead run just grows over expired particles at the front; only those expiring behind a
    // survivor are erased. Remaining times of -0.1, 0.2, -0.3, 0.5 give m_dead 1 and leave -0.1,
    // 0.2, 0.5 stored.
    m_dead = static_cast<std::size_t>(firstKept - m_particles.begin());
    if (nextExpired != m_particles.end())
        m_particles.erase(std::remove_if(nextExpired, m_particles.end(), expired), m_particles.end());
    // With 10 stored, 4 dead ones stay and 5 trigger the erase, so the cost of shifting survivors
    // is spread over many deaths.
    if (m_dead > 0 && 2 * m_dead >= m_particles.size()) {
        m_particles.erase(m_particles.begin(), m_particles.begin() + static_cast<std::ptrdiff_t>(m_dead));
        m_dead = 0;
    }
    // Placed after ageing so that a stopped system's remaining particles still die off.
    if (!m_playing) return;
    if (m_emitting) {
        // Emission runs only within the cycle: a system that does not loop stops emitting at its end.
        float active = seconds;
        float next = m_time + seconds;
        // With duration 5, time 4.9 and a step of 0.3, only 0.1 seconds still emit.
        if (!m_loop && next >= m_duration) {
            active = std::max(m_duration - m_time, 0.0f);
            m_emitting = false;
        }
        if (m_emissionEnabled && m_emissionRate > 0.0f) {
            m_emitCarry += active * m_emissionRate;
            // The carry saves fractions between frames: at 10 per second and 0.016 second steps it
            // grows by 0.16, and the seventh step reaches 1.12, emits one and keeps 0.12. The
            // small offset counts a sum that rounding left just below a whole number.
            int n = static_cast<int>(std::floor(m_emitCarry + 1e-4f));
            m_emitCarry -= static_cast<float>(n);
            // Emitting after the ageing pass means new particles do not lose this step's time.
            EmitNow(n);
        }
        // A looping clock wraps, so 5.2 with duration 5 becomes 0.2; the duration test keeps fmod
        // from dividing by zero and returning NaN.
        m_time = m_loop && m_duration > 0.0f ? std::fmod(next, m_duration) : std::min(next, m_duration);
    }
    // A system that does not loop ends only once its last particle is gone.
    if (!m_emitting && !HasParticles()) {
        m_playing = false;
        m_time = 0.0f;
    }
}

ENGINE_COMPONENT(ParticleSystem) {
    // Registers the same ten settings that the copy constructor carries over; playback state and
    // particles are left out.
    type.Base<Component>()
        .Field("duration", &ParticleSystem::m_duration)
        .Field("loop", &ParticleSystem::m_loop)
        .Field("playOnAwake", &ParticleSystem::m_playOnAwake)
        .Field("startColor", &ParticleSystem::m_startColor)
        .Field("startLifetime", &ParticleSystem::m_startLifetime)
        .Field("startSize", &ParticleSystem::m_startSize)
        .Field("startSpeed", &ParticleSystem::m_startSpeed)
        .Field("maxParticles", &ParticleSystem::m_maxParticles)
        .Field("emissionEnabled", &ParticleSystem::m_emissionEnabled)
        .Field("emissionRate", &ParticleSystem::m_emissionRate);
}

}  // namespace engine
