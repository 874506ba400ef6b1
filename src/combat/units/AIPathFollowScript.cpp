/*
 * Tracks the path node a unit has left and the one it is heading for, and derives points to steer
 * at. OnInitForPathing picks the starting pair, OnReachedNextPathNode moves it on, and both end in
 * ExamineCurrentNode, which refreshes the cached node and path scripts. The side offset comes from
 * the path or from a sine wave, and GetSteeringPoint scales it by the node's room.
 */
#include "combat/units/AIPathFollowScript.h"

#include <cmath>

#include "combat/units/PathNodeManagerScript.h"
#include "combat/units/PathNodeScript.h"
#include "combat/units/PathScript.h"

void AIPathFollowScript::OnEnable() {
    GetNewOffsetNormal();
}

void AIPathFollowScript::OnDisable() {
    // With both nodes cleared, the next OnInitForPathing searches for the closest path again
    // instead of resuming at an old node.
    m_PrevPathNode = nullptr;
    m_NextPathNode = nullptr;
}

void AIPathFollowScript::Update() {
    // On such a path the wave replaces the offset drawn from it. Time is divided by
    // m_offsetFrequency, so a larger value is slower: at 2 a cycle takes 4π, about 12.6 seconds.
    // The last test prevents division by zero.
    if (m_CurrentPathScript &&
        m_CurrentPathScript->m_OffsetType == PathScript::EPathOffsetType::GlobalSineWave &&
        m_offsetFrequency > 0.0f)
        m_OffsetNormal = std::sin(engine::Time::time() / m_offsetFrequency);
}

void AIPathFollowScript::OnInitForPathing() {
    // A next node that is already set is kept and also becomes the previous one, so no search is
    // made.
    if (m_NextPathNode) {
        m_PrevPathNode = m_NextPathNode.get();
    } else if (transform()->position() != engine::Vector3(-999, -999, -999)) {
        engine::GameObject* prev = nullptr;
        engine::GameObject* next = nullptr;
        PathNodeManagerScript::GetClosestPath(gameObject(), prev, next, m_PathId);
        m_PrevPathNode = prev;
        m_NextPathNode = next;
    }
    ExamineCurrentNode();
}

void AIPathFollowScript::OnReachedNextPathNode() {
    // The previous node must be updated first, because the search for the next one starts from it.
    m_PrevPathNode = m_NextPathNode.get();
    m_NextPathNode = PathNodeManagerScript::GetNextPathNode(m_PrevPathNode.get());
    ExamineCurrentNode();
}

void AIPathFollowScript::ExamineCurrentNode() {
    if (!m_NextPathNode) {
        // Past the last node the unit loses its side offset, and the cleared node script makes
        // HasPathChoices return false.
        m_CurrentPathNodeScript = nullptr;
        m_OffsetNormal = 0.0f;
        return;
    }
    m_CurrentPathNodeScript = m_NextPathNode->GetComponent<PathNodeScript>();
    if (m_CurrentPathNodeScript && m_CurrentPathNodeScript->m_ParentPath) {
        m_CurrentPathScript = m_CurrentPathNodeScript->m_ParentPath.get();
        if (m_CurrentPathScript->isChangingOffsetEachNode) GetNewOffsetNormal();
    }
}

void AIPathFollowScript::GetNewOffsetNormal() {
    if (m_CurrentPathScript) {
        m_OffsetNormal = m_CurrentPathScript->GetNewOffsetNormal();
        m_offsetFrequency = m_CurrentPathScript->GetNewOffsetFrequency();
    } else {
        // Until a path is known the unit keeps to the centre line.
        m_OffsetNormal = 0.0f;
        m_offsetFrequency = 0.0f;
    }
}

bool AIPathFollowScript::HasPathChoices() const {
    return m_CurrentPathScript && m_CurrentPathNodeScript &&
           (m_CurrentPathNodeScript->m_LeftPathOffset > 0.0f ||
            m_CurrentPathNodeScript->m_RightPathOffset > 0.0f);
}

engine::Vector3 AIPathFollowScript::GetSteeringPoint(engine::Transform* node) const {
    engine::Vector3 point = node->position() + node->forward();
    if (m_CurrentPathNodeScript && m_CurrentPathNodeScript->m_ParentPath) {
        // The sign picks the side and the size gives the share of that side's room. An offset of
        // -0.5 with 4 units of room on the left moves the point 2 units to the left.
        const float room = m_OffsetNormal > 0.0f ? m_CurrentPathNodeScript->m_RightPathOffset
                                                 : m_CurrentPathNodeScript->m_LeftPathOffset;
        point += node->right() * (m_OffsetNormal * room);
    }
    return point;
}

engine::Vector3 AIPathFollowScript::GetOutsidePathSteeringPointLeft(engine::Transform* node) const {
    engine::Vector3 point = node->position() + node->forward();
    // Goes to the full width of the left side, whatever the current offset; without path choices
    // the point stays on the centre line.
    if (HasPathChoices()) point -= node->right() * m_CurrentPathNodeScript->m_LeftPathOffset;
    return point;
}

engine::Vector3 AIPathFollowScript::GetOutsidePathSteeringPointRight(engine::Transform* node) const {
    engine::Vector3 point = node->position() + node->forward();
    if (HasPathChoices()) point += node->right() * m_CurrentPathNodeScript->m_RightPathOffset;
    return point;
}

ENGINE_COMPONENT(AIPathFollowScript) {
    type.Field("m_PathId", &AIPathFollowScript::m_PathId)
        .Field("m_NextPathNode", &AIPathFollowScript::m_NextPathNode)
        .Method("OnInitForPathing", &AIPathFollowScript::OnInitForPathing)
        .Method("OnReachedNextPathNode", &AIPathFollowScript::OnReachedNextPathNode);
}
