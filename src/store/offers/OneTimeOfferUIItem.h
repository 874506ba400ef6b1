#pragma once
#include "core/shared/PackItem.h"
#include "engine/Engine.h"

/// A tile of an offer's item: the offer popup names and rates the item when the tile is in focus.
class OneTimeOfferUIItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_item;
    PackItem m_packItem;
};
