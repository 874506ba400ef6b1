/*
 * Implements the hub raises that do more than forward their arguments. Each takes its subscriber
 * list first, then applies its rule, then calls the handlers from that list in order.
 */
#include "core/events/MessageManagerScript.h"

#include "core/events/SfxMuteQuery.h"
#include "core/persistence/AudioSettings.h"

// The rules below run only once the list is known to be non-empty: a raise with nobody subscribed reads
// neither setting and builds no list.

void MessageManagerScript::PlaySoundEvent(engine::AudioSource* sound) {
    // Walking a snapshot keeps the loop steady when a handler subscribes or unsubscribes during
    // the raise.
    const auto list = PlaySoundEventList.Snapshot();
    if (!list) return;
    if (SfxMuteQuery::Muted()) return;
    for (const auto& entry : *list) entry.fn(sound);
}

void MessageManagerScript::PlayMusicEvent(engine::AudioClip* music) {
    const auto list = PlayMusicEventList.Snapshot();
    if (!list) return;
    if (AudioSettings::muteMusic()) return;
    for (const auto& entry : *list) entry.fn(music);
}

void MessageManagerScript::SetHUDMessage(const std::string& _msg, float _priority) {
    const auto list = SendHUDMessage.Snapshot();
    if (!list) return;
    // Stops an empty text before it reaches a handler.
    if (_msg.empty()) return;
    for (const auto& entry : *list) entry.fn(_msg, _priority);
}

void MessageManagerScript::SearchCampaignCarousel(const std::string& campaignName) {
    const auto list = SearchCampaignCarouselList.Snapshot();
    if (!list) return;
    // One local list serves the handlers of this raise and ends with it, so a handler that keeps
    // the names must copy them.
    const std::vector<std::string> names{campaignName};
    for (const auto& entry : *list) entry.fn(names);
}

void MessageManagerScript::MissionSelected(const std::string& mission) {
    const auto list = MissionSelectedList.Snapshot();
    if (!list) return;
    const std::vector<std::string> names{mission};
    for (const auto& entry : *list) entry.fn(names);
}

ENGINE_COMPONENT(MessageManagerScript) {}
