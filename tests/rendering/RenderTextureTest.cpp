#include <gtest/gtest.h>

#include "engine/rendering/RenderTexture.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class RenderTextureTest : public testsupport::EngineTest {};
}  // namespace

TEST_F(RenderTextureTest, ReleasedTemporaryIsHandedOutAgainForTheSameSizeAndFormat) {
    RenderTexture* a = RenderTexture::GetTemporary(320, 180, 0, RenderTextureFormat::ARGBHalf);
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::GetTemporary(320, 180, 0, RenderTextureFormat::ARGBHalf), a);
    EXPECT_EQ(RenderTexture::temporariesInUse(), 1);
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
}

TEST_F(RenderTextureTest, TemporaryInUseOrOfOtherSettingsIsNotReused) {
    RenderTexture* a = RenderTexture::GetTemporary(64, 64);
    struct Case {
        int w, h, depth;
        RenderTextureFormat format;
        FilterMode filter;
    };
    const Case others[] = {
        {64, 64, 0, RenderTextureFormat::Default, FilterMode::Bilinear},  // a still in use
        {64, 32, 0, RenderTextureFormat::Default, FilterMode::Bilinear},
        {64, 64, 24, RenderTextureFormat::Default, FilterMode::Bilinear},
        {64, 64, 0, RenderTextureFormat::ARGBHalf, FilterMode::Bilinear},
        {64, 64, 0, RenderTextureFormat::Default, FilterMode::Point},
    };
    for (const auto& c : others) {
        RenderTexture* t = RenderTexture::GetTemporary(c.w, c.h, c.depth, c.format,
                                                       RenderTextureReadWrite::Default, c.filter);
        EXPECT_NE(t, a);
        EXPECT_EQ(t->width(), c.w);
        EXPECT_EQ(t->filterMode(), c.filter);
        RenderTexture::ReleaseTemporary(t);
    }
    RenderTexture::ReleaseTemporary(a);
}

TEST_F(RenderTextureTest, ReleasingTwiceOrReleasingAPersistentTargetDoesNotCorruptThePool) {
    RenderTexture* a = RenderTexture::GetTemporary(16, 16);
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
    RenderTexture* b = RenderTexture::GetTemporary(16, 16);
    RenderTexture* c = RenderTexture::GetTemporary(16, 16);
    EXPECT_NE(b, c);  // one release, one reuse
    RenderTexture persistent(16, 16, 0);
    RenderTexture::ReleaseTemporary(&persistent);
    EXPECT_TRUE(Logged("not a temporary"));
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseTemporary(c);
}

TEST_F(RenderTextureTest, PersistentTargetIsCreatedAndReleasedByItsHolder) {
    RenderTexture rt(512, 512, 24);
    EXPECT_FALSE(rt.IsCreated());
    EXPECT_TRUE(rt.Create());
    EXPECT_TRUE(rt.IsCreated());
    rt.Release();
    EXPECT_FALSE(rt.IsCreated());
    RenderTexture empty(0, 0, 0);
    EXPECT_FALSE(empty.Create());
}
