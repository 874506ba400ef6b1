/*
 * Checks render targets from three sides: the pool of temporaries, targets owned by the caller,
 * and reading pixels back into a texture. Temporaries are handed out and returned through static
 * calls that share one pool and one count of textures in use. Reading works on the active target,
 * a global that a blit also changes, or on the screen when none is active. The order of rendering,
 * activating and reading therefore matters.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/GL.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class RenderTextureTest : public testsupport::EngineTest {};

TEST_F(RenderTextureTest, ReleasedTemporaryIsHandedOutAgainForTheSameSizeAndFormat) {
    RenderTexture* a = RenderTexture::GetTemporary(320, 180, 0, RenderTextureFormat::ARGBHalf);
    RenderTexture::ReleaseTemporary(a);
    // With a released, the same settings must return the same object and not a second one, and the
    // count goes to 1, not 2.
    EXPECT_EQ(RenderTexture::GetTemporary(320, 180, 0, RenderTextureFormat::ARGBHalf), a);
    EXPECT_EQ(RenderTexture::temporariesInUse(), 1);
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
}

TEST_F(RenderTextureTest, TemporaryInUseOrOfOtherSettingsIsNotReused) {
    RenderTexture* a = RenderTexture::GetTemporary(64, 64);
    // The first row repeats the settings of a, so only its being in use prevents reuse. The other
    // rows change one setting each. Releasing inside the loop leaves a as the only texture held.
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
    // The second release must do nothing. If it put a into the pool twice, the two requests below
    // would both receive it and two users would draw into one texture. The count must also stay at
    // 0 and not drop to -1.
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
    RenderTexture* b = RenderTexture::GetTemporary(16, 16);
    RenderTexture* c = RenderTexture::GetTemporary(16, 16);
    EXPECT_NE(b, c);  // one release, one reuse
    RenderTexture persistent(16, 16, 0);
    // A target made by the constructor does not belong to the pool, so the release is answered
    // with a message.
    RenderTexture::ReleaseTemporary(&persistent);
    EXPECT_TRUE(Logged("not a temporary"));
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseTemporary(c);
}

TEST_F(RenderTextureTest, PersistentTargetIsCreatedAndReleasedByItsHolder) {
    // Constructing only describes the target; Create makes it, and Release undoes that while the
    // object itself can still be queried.
    RenderTexture rt(512, 512, 24);
    EXPECT_FALSE(rt.IsCreated());
    EXPECT_TRUE(rt.Create());
    EXPECT_TRUE(rt.IsCreated());
    rt.Release();
    EXPECT_FALSE(rt.IsCreated());
    // A zero size is reported through Create's return value, so callers have to check it.
    RenderTexture empty(0, 0, 0);
    EXPECT_FALSE(empty.Create());
}

TEST_F(RenderTextureTest, ReadPixelsCopiesWhatWasRenderedIntoTheActiveTarget) {
    // A camera clearing to its background into a 6x4 target; a 2x2 picture blitted into a second target.
    RenderTexture target(6, 4, 24);
    Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color(1, 0, 0, 1));
    cam->SetTargetTexture(&target);
    cam->Render();

    RenderTexture::SetActive(&target);
    Texture2D shot(6, 4, TextureFormat::RGB24);
    // Filled with blue, 6 * 4 = 24 pixels, so that untouched pixels can be told from copied red
    // ones.
    shot.SetPixels32(std::vector<Color32>(24, Color32(0, 0, 255, 255)));
    // Three columns placed from column 2 onwards fill columns 2 to 4; columns 0, 1 and 5 stay
    // blue.
    shot.ReadPixels(Rect(0, 0, 3, 4), 2, 0);  // the left half of the target, placed two columns in
    EXPECT_EQ(shot.GetPixels32()[0], Color32(0, 0, 255, 255));  // left of the copy: untouched
    EXPECT_EQ(Color32(shot.GetPixel(2, 0)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(shot.GetPixel(4, 3)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(shot.GetPixel(5, 3)), Color32(0, 0, 255, 255));  // copy was 3 wide

    Texture2D picture(2, 2);
    picture.SetPixels32(
        {Color32(1, 2, 3, 255), Color32(4, 5, 6, 255), Color32(7, 8, 9, 255), Color32(10, 11, 12, 255)});
    RenderTexture small(2, 2, 0);
    // The blit leaves its destination active, so the next read needs no SetActive.
    Graphics::Blit(&picture, &small);
    EXPECT_EQ(RenderTexture::active(), &small);
    Texture2D copy(2, 2);
    copy.ReadPixels(Rect(0, 0, 2, 2), 0, 0);
    EXPECT_EQ(copy.GetPixels32(), picture.GetPixels32());

    // A rectangle reaching outside the target reads what lies inside and says so.
    Texture2D wide(4, 2);
    wide.SetPixels32(std::vector<Color32>(8, Color32(0, 0, 0, 0)));
    // Columns 1 to 3 are asked for, but the target has only columns 0 and 1. Source column 1 goes
    // to column 0 of the texture, which gives (4, 5, 6), and the next column keeps its zeros.
    wide.ReadPixels(Rect(1, 0, 3, 2), 0, 0);
    EXPECT_TRUE(Logged("ReadPixels"));
    EXPECT_EQ(wide.GetPixels32()[0], Color32(4, 5, 6, 255));
    EXPECT_EQ(wide.GetPixels32()[1], Color32(0, 0, 0, 0));

    // The clear acts on the active target, which is still small, so the next read returns green
    // and not the picture.
    GL::Clear(true, true, Color(0, 1, 0, 1));
    copy.ReadPixels(Rect(0, 0, 2, 2), 0, 0);
    EXPECT_EQ(Color32(copy.GetPixel(1, 1)), Color32(0, 255, 0, 255));
    // The active target is a local object, so it is unset before that object goes out of scope.
    RenderTexture::SetActive(nullptr);
}

TEST_F(RenderTextureTest, ReadPixelsWithNoActiveTargetReadsTheScreenACameraDrewHalfOf) {
    Screen::SetSize(64, 36);
    Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color(0, 0, 1, 1));
    cam->SetRect(Rect(0, 0, 0.5f, 1));  // the left half of the screen
    Frames(1);
    ASSERT_EQ(RenderTexture::active(), nullptr);
    const int w = Screen::width(), h = Screen::height();
    Texture2D shot(w, h, TextureFormat::RGB24);
    // The rectangle matches the screen exactly, so nothing is cut off and no message is logged.
    shot.ReadPixels(Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0);
    EXPECT_FALSE(Logged("ReadPixels"));
    // On a width of 64 the camera covers columns 0 to 31. The two checks sit on either side of
    // that edge, at columns 31 and 32.
    EXPECT_EQ(Color32(shot.GetPixel(w / 2 - 1, h - 1)), Color32(0, 0, 255, 255));
    EXPECT_EQ(Color32(shot.GetPixel(w / 2, 0)), Color32(0, 0, 0, 0));  // nothing drew the right half
}

}  // namespace
