/*
 * Rotates its object about the vertical axis by frame time and logs the heading at a fixed
 * interval.
 */
#include "SampleBeacon.h"

#include <cstdio>

ENGINE_COMPONENT(SampleBeacon) {
    type.Field("m_degreesPerSecond", &SampleBeacon::m_degreesPerSecond)
        .Field("m_reportEvery", &SampleBeacon::m_reportEvery);
}

void SampleBeacon::Start() {
    m_nextReport = engine::Time::time() + m_reportEvery;
    engine::Debug::Log("beacon '" + name() + "' started");
}

void SampleBeacon::Update() {
    transform()->Rotate(engine::Vector3(0, m_degreesPerSecond * engine::Time::deltaTime(), 0));
    // The small tolerance lets a frame whose summed time falls just short of the mark still
    // report.
    if (engine::Time::time() + 1e-4f < m_nextReport) return;
    // Counted from the planned time, so late frames do not add up to drift.
    m_nextReport += m_reportEvery;
    char line[160];
    std::snprintf(line, sizeof line, "t=%.2fs beacon '%s' heading %.1f deg", engine::Time::time(),
                  name().c_str(), transform()->eulerAngles().y);
    engine::Debug::Log(line);
}
