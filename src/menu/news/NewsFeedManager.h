#pragma once
#include <optional>

#include "engine/Engine.h"
#include "plugins/newsfeed/NewsFeed.h"

class NewsFeedController;

/// Fetches the news entries when the news popup opens (not during the tutorial).
class NewsFeedManager : public engine::Behaviour {
public:
    engine::Ref<NewsFeedController> m_controller;

    void OnEnable() override;
    void GetNewsFeeds();
    void OnNewsFeedDownload(const std::optional<KVPlugins::NewsFeedList>& list, bool isNewsFeedAvail);
    void ReleaseNewsFeedsImages();
};
