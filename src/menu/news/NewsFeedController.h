#pragma once
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "menu/news/CallToActionNewsFeed.h"
#include "plugins/newsfeed/NewsFeed.h"

class NewsFeedUIItem;
class RolloutGroup;

/// Builds the news cards from the delivered entries and runs their calls to action.
class NewsFeedController : public engine::Behaviour {
public:
    KVPlugins::NewsFeedList m_newsList;
    engine::Ref<NewsFeedUIItem> m_newsUIItem;
    engine::Ref<engine::GameObject> m_parentContentPanel;
    engine::Ref<engine::GameObject> m_pipController;
    bool m_isRightSideUp = false;

    void Start() override;
    void Initialize(const KVPlugins::NewsFeedList& list);
    /// The call to action of an entry's JSON text; none when the text is empty or not such an object.
    static std::shared_ptr<CallToActionNewsFeed> SetupCallToAction(const std::string& text);
    void RightSideUp(NewsFeedUIItem* card);
    void FlipSideUp(NewsFeedUIItem* card);
    void SpecificOutOfFocus(engine::GameObject* card);
    void OnClickCallToActionBtn(const std::shared_ptr<CallToActionNewsFeed>& callToAction,
                                NewsFeedUIItem* card);

private:
    void ListenToRow();
    engine::Ref<RolloutGroup> m_listenedRow;
    void PopulateNewsFeed();
};
