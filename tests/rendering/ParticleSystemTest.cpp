/*
 * Checks how many particles live, how they age and which play state the system reports as time
 * passes. Some tests advance whole frames of 0.1 s, while others call Advance with steps that are
 * exact binary fractions, so that remaining lifetimes can be compared without a tolerance.
 * Particles are read and changed through a copied vector: GetParticles fills it and SetParticles
 * writes it back. Several tests use the start size as a label to follow single particles through a
 * step.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testsupport::EngineTest {
protected:
    // Ten particles a second that live one second each settle at ten alive. The duration of 2 s
    // matters for when a system that does not loop stops emitting.
    ParticleSystem* Make() {
        auto* ps = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
        ps->SetStartLifetime(1.0f);
        ps->SetEmissionRate(10.0f);
        ps->SetDuration(2.0f);
        return ps;
    }
    // Adding 0.5 before the cast rounds to the nearest whole number of frames: 0.3 s gives 3.5,
    // which is cut to 3 frames of 0.1 s.
    void Seconds(double s) { Frames(static_cast<int>(s * 10 + 0.5), 0.1); }
};

TEST_F(ParticleSystemTest, LiveCountFollowsRateAndLifetimeAndAOneShotSystemFinishes) {
    ParticleSystem* ps = Make();
    ps->SetLoop(false);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    Seconds(0.5);
    EXPECT_EQ(ps->particleCount(), 5);
    // At 1.5 s fifteen have been emitted and the first five have expired, which leaves ten.
    Seconds(1.0);
    EXPECT_EQ(ps->particleCount(), 10);  // one second's worth alive at a time
    // This reaches 2.0 s, the end of the duration. Emission ends here, but the youngest particles
    // need up to another second to die, and until then the system counts as playing.
    Seconds(0.5);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // its particles still live
    Seconds(1.0);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, LoopingEmitsOnStopEndsEmissionAndEmitWorksWhileStopped) {
    ParticleSystem* ps = Make();
    ps->Play();
    // Five seconds span more than two durations, so emission can only still be running because the
    // system loops.
    Seconds(5);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Stop();
    // After Stop the system is neither playing nor stopped until its last particle dies, so the
    // two states are not opposites.
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isStopped());  // particles still alive
    Seconds(1.0);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    ps->SetStartColor(Color::red());
    ps->Emit(100);
    EXPECT_EQ(ps->particleCount(), 100);
    std::vector<ParticleSystem::Particle> live;
    ps->GetParticles(live);
    EXPECT_EQ(live.front().startColor, Color::red());
    for (auto& p : live) p.startColor = Color::white();
    // The loop above changed only the copy; the new colour reaches the system through this call.
    ps->SetParticles(live, static_cast<int>(live.size()));
    ps->GetParticles(live);
    EXPECT_EQ(live.back().startColor, Color::white());
    ps->SetEmissionEnabled(false);
    ps->Play();
    // Emission is off, so Play adds nothing, and the hundred particles outlive their one second
    // within these two.
    Seconds(2);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesAgeByTheStepAndThoseAtOrPastTheirEndLeaveTheRestInOrder) {
    ParticleSystem* ps = Make();
    ps->SetEmissionEnabled(false);
    ps->Play();
    ps->Emit(6);
    std::vector<ParticleSystem::Particle> live;
    ps->GetParticles(live);
    ASSERT_EQ(live.size(), 6u);
    // Sizes name the particles; 0.25 s ends exactly at the first step's end.
    const float lifetimes[] = {0.75f, 0.125f, 0.5f, 0.25f, 1.0f, 0.25f};
    for (int i = 0; i < 6; ++i) {
        live[i].startSize = static_cast<float>(i + 1);
        live[i].remainingLifetime = lifetimes[i];
    }
    ps->SetParticles(live, 6);
    struct Step {
        float seconds;
        bool paused;
        std::vector<std::pair<float, float>> left;  // size, remaining lifetime
    };
    // In the first step 0.75, 0.5 and 1.0 lose 0.25 each, while 0.125 and both 0.25 lifetimes run
    // out. The paused step changes nothing. The next takes 0.5, which ends particles 1 and 3 and
    // leaves the fifth with 0.25.
    for (const Step& step : {Step{0.25f, false, {{1, 0.5f}, {3, 0.25f}, {5, 0.75f}}},
                             Step{0.5f, true, {{1, 0.5f}, {3, 0.25f}, {5, 0.75f}}},
                             Step{0.5f, false, {{5, 0.25f}}}, Step{0.5f, false, {}}}) {
        if (step.paused)
            ps->Pause();
        else if (ps->isPaused())
            ps->Play();
        ps->Advance(step.seconds);
        ps->GetParticles(live);
        std::vector<std::pair<float, float>> left;
        for (const auto& p : live) left.emplace_back(p.startSize, p.remainingLifetime);
        EXPECT_EQ(left, step.left) << "after " << step.seconds << " s" << (step.paused ? ", paused" : "");
    }
}

TEST_F(ParticleSystemTest, DeadLeadingParticlesCountForNothingWhileLaterOnesDieAndNewOnesCome) {
    // A short dead leading run stays in the buffer: the count, the copy out and the cap see only the live.
    ParticleSystem* ps = Make();
    ps->SetEmissionEnabled(false);
    ps->SetMaxParticles(5);
    // Every new particle gets size 9, while the first five are relabelled 1 to 5 below, so later
    // arrivals can be told apart in the results.
    ps->SetStartSize(9.0f);
    ps->Play();
    ps->Emit(5);
    std::vector<ParticleSystem::Particle> live;
    ps->GetParticles(live);
    ASSERT_EQ(live.size(), 5u);
    const float lifetimes[] = {0.25f, 1.0f, 0.75f, 0.5f, 1.0f};
    for (int i = 0; i < 5; ++i) {
        live[i].startSize = static_cast<float>(i + 1);
        live[i].remainingLifetime = lifetimes[i];
    }
    ps->SetParticles(live, 5);
    using Left = std::vector<std::pair<float, float>>;  // size, remaining lifetime
    auto left = [&] {
        ps->GetParticles(live);
        Left out;
        for (const auto& p : live) out.emplace_back(p.startSize, p.remainingLifetime);
        return out;
    };
    struct Step {
        int emit;  // asked for before the step
        Left after;
    };
    const Step steps[] = {
        {0, {{2, 0.75f}, {3, 0.5f}, {4, 0.25f}, {5, 0.75f}}},    // the first dies
        {3, {{2, 0.5f}, {3, 0.25f}, {5, 0.5f}, {9, 0.75f}}},     // one fits, beside the dead; the fourth dies
        {0, {{2, 0.25f}, {5, 0.25f}, {9, 0.5f}}},                // one between the live dies
        {0, {{9, 0.25f}}},                                       // the leading two die
        {10, {{9, 0.75f}, {9, 0.75f}, {9, 0.75f}, {9, 0.75f}}},  // four fit; the old one dies
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        // Particles are added before the step, so a new one has already aged from 1.0 to 0.75 when
        // it is compared. In the second step four are alive under a cap of five, so only one of
        // the three asked for fits.
        if (steps[i].emit) ps->Emit(steps[i].emit);
        ps->Advance(0.25f);
        EXPECT_EQ(left(), steps[i].after) << "step " << i;
        EXPECT_EQ(ps->particleCount(), static_cast<int>(steps[i].after.size())) << "step " << i;
    }
    // Clearing removes the particles but leaves the play state alone.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeFromContentButNotForTemplates) {
    WriteContent("Resources/FX/Burst.json", R"({"object": {"name": "Burst", "components": [
        {"type": "ParticleSystem", "duration": 1, "loop": false, "emissionRate": 20, "startLifetime": 0.5}]}})");
    auto* tpl = Resources::Load<GameObject>("FX/Burst");
    ASSERT_NE(tpl, nullptr);
    EXPECT_FALSE(tpl->GetComponent<ParticleSystem>()->isPlaying());
    GameObject* fx = Instantiate(tpl);
    auto* ps = fx->GetComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    // Twenty a second for 0.3 s makes six, and none has reached its 0.5 s lifetime yet.
    Seconds(0.3);
    EXPECT_EQ(ps->particleCount(), 6);
    EXPECT_EQ(tpl->GetComponent<ParticleSystem>()->particleCount(), 0);
}

}  // namespace
