#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

/// A particle effect as state: while playing it emits `emissionRate` particles a second (when emission is
/// enabled) for `duration` seconds, again and again when it loops; every particle lives `startLifetime`
/// seconds of scaled time. Nothing is drawn.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 position;
        Color startColor = Color::white();
        float startLifetime = 5.0f;
        float remainingLifetime = 5.0f;
        float startSize = 1.0f;
    };

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Emits `count` particles now (playing or not), up to maxParticles alive.
    void Emit(int count);
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    /// Playing: started and neither stopped nor finished (one that does not loop plays on after its
    /// duration until its last particle dies).
    bool isPlaying() const { return m_playing && !m_paused; }
    bool isEmitting() const { return m_playing && m_emitting && !m_paused; }
    bool isPaused() const { return m_paused; }
    /// Stopped and without live particles.
    bool isStopped() const { return !m_playing && !m_paused && !HasParticles(); }
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(m_particles.size() - m_dead); }
    /// Seconds into the current cycle.
    float time() const { return m_time; }

    float duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    bool loop() const { return m_loop; }
    void SetLoop(bool v) { m_loop = v; }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool v) { m_playOnAwake = v; }
    Color startColor() const { return m_startColor; }
    void SetStartColor(const Color& c) { m_startColor = c; }
    float startLifetime() const { return m_startLifetime; }
    void SetStartLifetime(float s) { m_startLifetime = s; }
    float startSize() const { return m_startSize; }
    void SetStartSize(float s) { m_startSize = s; }
    float startSpeed() const { return m_startSpeed; }
    void SetStartSpeed(float s) { m_startSpeed = s; }
    int maxParticles() const { return m_maxParticles; }
    void SetMaxParticles(int n) { m_maxParticles = n; }
    bool emissionEnabled() const { return m_emissionEnabled; }
    void SetEmissionEnabled(bool v) { m_emissionEnabled = v; }
    float emissionRate() const { return m_emissionRate; }  ///< particles per second
    void SetEmissionRate(float rate) { m_emissionRate = rate; }

    /// Copies of the live particles; SetParticles replaces the first `count` of them.
    int GetParticles(std::vector<Particle>& out) const;
    void SetParticles(const std::vector<Particle>& particles, int count);

    /// Advances by `seconds` of scaled time (the engine calls it every frame).
    void Advance(float seconds);

    float m_duration = 5.0f;
    bool m_loop = true;
    bool m_playOnAwake = true;
    Color m_startColor = Color::white();
    float m_startLifetime = 5.0f;
    float m_startSize = 1.0f;
    float m_startSpeed = 5.0f;
    int m_maxParticles = 1000;
    bool m_emissionEnabled = true;
    float m_emissionRate = 10.0f;

protected:
    void OnAttached() override;
    void OnCreated() override;
    void OnRemoved() override;

private:
    template <class Fn>
    void ForTree(bool withChildren, Fn fn);
    void EmitNow(int count);
    bool m_playing = false;
    bool m_emitting = false;
    bool m_paused = false;
    float m_time = 0.0f;
    float m_emitCarry = 0.0f;
    /// The live particles are those from m_dead on: particles die mostly in the order they were born, and
    /// the dead leading run is dropped once it is as long as the rest, so ageing moves no particle each
    /// frame.
    std::vector<Particle> m_particles;
    std::size_t m_dead = 0;
    bool HasParticles() const { return m_particles.size() > m_dead; }
    void ClearParticles() {
        m_particles.clear();
        m_dead = 0;
    }

public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;
};

}  // namespace engine
