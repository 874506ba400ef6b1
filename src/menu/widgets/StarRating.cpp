/*
 * Looks the power up in the shared table and switches on that many stars; without a table it logs
 * an error and shows the last rating.
 */
#include "menu/widgets/StarRating.h"

#include "core/state/GlobalManager.h"
#include "menu/widgets/StarRatingData.h"

ENGINE_COMPONENT(StarRating) {
    type.Field("m_Stars", &StarRating::m_Stars);
    type.Field("m_Rating", &StarRating::m_Rating);
}

void StarRating::SetRating(int power) {
    auto* gm = GlobalManager::Get();
    const StarRatingData* table = gm ? gm->m_ratingData.get() : nullptr;
    if (!table) engine::Debug::LogError("StarRating: no rating table");
    if (table)
        for (const auto& row : table->m_Rating)
            if (row.PowerBelongsToRange(power)) {
                m_Rating = row.m_Stars;
                break;
            }
    // A rating of 3 switches on stars 0 to 2.
    for (std::size_t i = 0; i < m_Stars.size(); ++i)
        if (m_Stars[i]) m_Stars[i]->SetActive(static_cast<int>(i) < m_Rating);
}
