/*
 * Holds one loading screen entry as plain data, with read accessors and a field list for the JSON
 * records. LoadingTipsData selects entries by comparing the mission type or the mission key.
 */
#pragma once
#include <string>
#include <tuple>

#include "core/persistence/JsonRecord.h"
#include "core/shared/eMissionType.h"

/// One tip entry: the mission kind or key it fits, its picture, tip and heading keys.
class LoadingImage {
public:
    eMissionType m_missionType = eMissionType::None;
    std::string m_loadingImageName;
    std::string m_loadingTip;
    // Left empty, the entry is skipped by the key lookup and can only be found by its type.
    std::string m_missionKey;
    std::string m_heading;

    eMissionType MissionType() const { return m_missionType; }
    const std::string& LoadingImageName() const { return m_loadingImageName; }
    const std::string& LoadingTip() const { return m_loadingTip; }
    const std::string& MissionKey() const { return m_missionKey; }
    const std::string& Heading() const { return m_heading; }

    // The quoted names are the keys in the JSON data; they are separate from the member names, so
    // renaming a member does not rename its key.
    static auto JsonFields() {
        using L = LoadingImage;
        return std::make_tuple(JsonField("m_missionType", &L::m_missionType),
                               JsonField("m_loadingImageName", &L::m_loadingImageName),
                               JsonField("m_loadingTip", &L::m_loadingTip),
                               JsonField("m_missionKey", &L::m_missionKey),
                               JsonField("m_heading", &L::m_heading));
    }
};
