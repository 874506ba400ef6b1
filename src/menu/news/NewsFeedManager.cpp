/*
 * Requests the news list when enabled and passes a non-empty answer to the controller, which
 * builds the cards.
 */
#include "menu/news/NewsFeedManager.h"

#include "menu/news/NewsFeedController.h"
#include "missions/TutorialManager.h"
#include "plugins/PluginsManager.h"

ENGINE_COMPONENT(NewsFeedManager) {
    type.Field("m_controller", &NewsFeedManager::m_controller);
}

void NewsFeedManager::OnEnable() {
    auto* tutorial = TutorialManager::Get();
    // Exactly PVE_ENDS, or no tutorial manager at all, starts a request; in an earlier or later
    // state the popup opens without one.
    if (!tutorial || tutorial->CurrentState() == TutorialManager::PVE_ENDS) GetNewsFeeds();
}

void NewsFeedManager::GetNewsFeeds() {
    engine::Ref<NewsFeedManager> self(this);
    PluginsManager::GetNewsFeedList(
        [self](const std::optional<KVPlugins::NewsFeedList>& list, bool avail) {
            // The answer may arrive after this component is gone, so the Ref is tested first.
            if (self) self->OnNewsFeedDownload(list, avail);
        },
        true);
}

void NewsFeedManager::OnNewsFeedDownload(const std::optional<KVPlugins::NewsFeedList>& list, bool) {
    if (list && !list->empty() && m_controller) m_controller->Initialize(*list);
}

void NewsFeedManager::ReleaseNewsFeedsImages() {
    PluginsManager::DestroyNewsFeedListImages();
}
