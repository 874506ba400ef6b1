#pragma once
#include "engine/Engine.h"

class PathNodeScript;
class PathScript;

/// Keeps a unit's previous and next path node and turns them into steering points for its mover.
class AIPathFollowScript : public engine::Behaviour {
public:
    int m_PathId = -1;
    engine::Ref<engine::GameObject> m_PrevPathNode;
    engine::Ref<engine::GameObject> m_NextPathNode;
    engine::Ref<PathNodeScript> m_CurrentPathNodeScript;
    engine::Ref<PathScript> m_CurrentPathScript;
    /// Side and share of the lane's room the unit uses, -1 to 1.
    float m_OffsetNormal = 0.0f;
    float m_offsetFrequency = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnInitForPathing();
    void OnReachedNextPathNode();
    void GetNewOffsetNormal();
    bool HasPathChoices() const;
    engine::GameObject* GetNextPathNode() const { return m_NextPathNode.get(); }
    engine::Vector3 GetSteeringPoint(engine::Transform* node) const;
    engine::Vector3 GetOutsidePathSteeringPointLeft(engine::Transform* node) const;
    engine::Vector3 GetOutsidePathSteeringPointRight(engine::Transform* node) const;

private:
    void ExamineCurrentNode();
};
