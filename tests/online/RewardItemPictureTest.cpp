#include <gtest/gtest.h>

#include "OnlineTest.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "pvp/PVPRewardItem.h"

using onlinetest::OnlineTest;

namespace {

class RewardItemPictureTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        engine::Texture2D source(5, 3);
        const auto png = source.EncodeToPNG();
        fake.SetPicture(std::string(png.begin(), png.end()));
    }
    static std::shared_ptr<PVPRewardItem> UrlItem(const std::string& url) {
        auto item = std::make_shared<PVPRewardItem>();
        item->SetItemType(PVPRewardType::URL);
        item->SetItemKey(url);
        return item;
    }
};

TEST_F(RewardItemPictureTest, AUrlPrizeDownloadsItsPictureOnceThroughTheOnlineLayer) {
    StartLayer();
    auto item = UrlItem(fake.host() + "/pictures/prize.png");
    EXPECT_EQ(item->GetUrlTexture(), nullptr);
    EXPECT_EQ(item->GetUrlTexture(), nullptr);  // already on its way: no second download
    ASSERT_TRUE(FramesUntil([&] { return item->urlTexture != nullptr; }));
    auto* sprite = item->GetUrlTexture();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect.width, 5);
    EXPECT_EQ(sprite->rect.height, 3);
    EXPECT_EQ(sprite->pivot.x, 0.0f);
    EXPECT_EQ(sprite->pivot.y, 0.0f);
    EXPECT_EQ(CountLogged("picture arrived"), 1);
}

TEST_F(RewardItemPictureTest, AFailedDownloadLeavesNoPicture) {
    auto& layer = StartLayer();
    auto item = UrlItem("http://127.0.0.1:9/gone.png");
    item->FetchURLTexture(&layer);
    ASSERT_TRUE(FramesUntil([&] { return Logged("no picture at http://127.0.0.1:9/gone.png"); }));
    EXPECT_EQ(item->urlTexture, nullptr);
}

}  // namespace
