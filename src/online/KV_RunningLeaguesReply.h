#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/KSException.h"
#include "backend/leagues/KSLeague.h"

namespace KV_Async {

/// The own league-list service's reply, read: the leagues of an "ok" reply with their type ids, or the
/// error that any other reply stands for. Reading never throws; elements that do not read are skipped
/// and named in `skipped`.
struct KV_RunningLeaguesReply {
    struct Entry {
        Kestrune::KSLeague league;
        std::string type_id;
    };

    /// The leagues the reply says it holds; an "ok" reply without a count holds its elements.
    std::int64_t count = 0;
    std::vector<Entry> leagues;
    /// Set for every reply that is not "ok".
    std::optional<Kestrune::KSException> error;
    /// The JSON reader's own message when the text did not read.
    std::string parseError;
    std::vector<std::string> skipped;

    static KV_RunningLeaguesReply Read(const std::string& text);
};

}  // namespace KV_Async
