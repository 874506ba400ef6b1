#pragma once
#include <string>
#include <tuple>

#include "core/persistence/JsonRecord.h"
#include "core/shared/eMissionType.h"

/// The older tip record kept in the tips asset; the panel does not read it.
class LoadingTip {
public:
    eMissionType m_missionType = eMissionType::None;
    std::string m_loadingTip;
    std::string m_missionKey;

    eMissionType MissionType() const { return m_missionType; }
    const std::string& LoadingTipText() const { return m_loadingTip; }
    const std::string& MissionKey() const { return m_missionKey; }

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_missionType", &LoadingTip::m_missionType),
                               JsonField("m_loadingTip", &LoadingTip::m_loadingTip),
                               JsonField("m_missionKey", &LoadingTip::m_missionKey));
    }
};
