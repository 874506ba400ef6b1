#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/JsonRecord.h"
#include "engine/Engine.h"
#include "menu/inbox/RewardItem.h"

/// A parsing check of the league reward structure: prize bands and milestones, each with its items.
class TestLeagueStruct : public engine::Behaviour {
public:
    /// One prize band as the league's reward text holds it.
    struct PrizeEntry {
        std::string Index, StartRank, EndRank;
        std::vector<RewardItem> RankArray;
        static auto JsonFields() {
            return std::make_tuple(
                JsonField("Index", &PrizeEntry::Index), JsonField("StartRank", &PrizeEntry::StartRank),
                JsonField("EndRank", &PrizeEntry::EndRank), JsonField("RankArray", &PrizeEntry::RankArray));
        }
    };
    struct PrizeList {
        std::vector<PrizeEntry> Array;
        static auto JsonFields() { return std::make_tuple(JsonField("Array", &PrizeList::Array)); }
    };

    /// The built-in sample: two prize bands (ranks 1-99, 100-999) and two milestones (50 and 100 points).
    static const char* const kSample;
    /// The prize bands read by the last first frame.
    std::vector<PrizeEntry> m_prizes;

    void Start() override;
    template <class T>
    static std::shared_ptr<T> DecompressDataObject(const std::string& jsondata) {
        return jsondata.empty() ? nullptr : DataSaveUtility::Create<T>(jsondata);
    }
};
