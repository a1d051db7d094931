/*
 * Checks the headless host through its interface: drawing by reading pixels back, input by pushing
 * and polling events, sound by asking what plays and what is heard. Each fixture test has its own
 * 64 by 48 host with audio off, and a separate test covers the variant that draws no pixels.
 * Samples are taken well inside or outside a shape, with y growing downwards, so edge rounding
 * does not matter. Bad images and unknown textures are expected to give 0 or be ignored.
 */
#include <gtest/gtest.h>

#include "platform/host.h"
#include "platform/pixels.h"

namespace platform {
namespace {

constexpr Rgba kNight{0x12, 0x10, 0x2A, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

class Headless : public ::testing::Test {
 protected:
  // Must stay declared before draw: members are initialised in order of declaration, and draw
  // refers to something obtained from this host.
  std::unique_ptr<HeadlessHost> host = MakeHeadlessHost({.title = "test", .size = {64, 48}, .audio = false});
  Renderer& draw = host->Draw();

  // Draws the whole texture, turned in degrees about the middle of its target. The pivot is
  // relative to the target's corner: a 40 by 4 bar turns about {20, 2}.
  void Sprite(TextureId texture, RectF target, float angle = 0, Rgba tint = kWhite, Blend blend = Blend::Alpha) {
    draw.DrawTexture(texture, std::nullopt, target, angle, {target.w / 2, target.h / 2}, tint, Flip::None, blend);
  }
};

TEST_F(Headless, DrawsATextureAndReadsThePixelsBack) {
  EXPECT_EQ(host->OutputPixels().w, 64);
  EXPECT_EQ(host->OutputPixels().h, 48);
  // Left half red, right half blue, so that the source rectangle and a flip show.
  Image halves = Solid(4, 2, kRed);
  for (int y = 0; y < 2; ++y)
    for (int x = 2; x < 4; ++x) {
      // Rows follow one another, four bytes a pixel: x 2, y 1 gives (1 * 4 + 2) * 4 = 24.
      size_t at = (static_cast<size_t>(y) * 4 + static_cast<size_t>(x)) * 4;
      // Red and blue change places; green stays 0 and alpha 255 from the solid red.
      halves.rgba[at] = 0, halves.rgba[at + 2] = 255;
    }
  TextureId texture = draw.CreateTexture(halves);
  ASSERT_NE(texture, 0u);
  EXPECT_EQ(draw.TextureSize(texture).w, 4);

  draw.Clear(kNight);
  // Eight times the texture's size, so red covers x 0 to 15 and blue 16 to 31.
  Sprite(texture, {0, 0, 32, 16});
  // Only the blue half is the source. Had the whole texture been drawn, the sample at x 40 would
  // be red.
  draw.DrawTexture(texture, RectF{2, 0, 2, 2}, {32, 0, 32, 16}, 0, {}, kWhite, Flip::None, Blend::Alpha);
  draw.DrawTexture(texture, std::nullopt, {0, 16, 32, 16}, 0, {}, kWhite, Flip::Horizontal, Blend::Alpha);
  draw.Present();
  Image shot = draw.ReadPixels();
  ASSERT_EQ(shot.width, 64);
  ASSERT_EQ(shot.height, 48);
  EXPECT_EQ(PixelAt(shot, 4, 8), Channels(kRed));
  EXPECT_EQ(PixelAt(shot, 28, 8), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_EQ(PixelAt(shot, 40, 8), (std::array<int, 4>{0, 0, 255, 255}));  // the source's right half only
  EXPECT_EQ(PixelAt(shot, 4, 24), (std::array<int, 4>{0, 0, 255, 255}));  // flipped
  // Both rows of pictures end at y 32, so the cleared colour must still show here.
  EXPECT_EQ(PixelAt(shot, 4, 40), Channels(kNight));
}

TEST_F(Headless, TintsTurnsAndBlends) {
  // A white texture takes on the tint exactly, which lets the expected colours be read from the
  // tints.
  TextureId white = draw.CreateTexture(Solid(8, 8, kWhite));
  draw.Clear({0, 0, 100, 255});
  Sprite(white, {0, 0, 16, 16}, 0, {255, 128, 0, 255});
  Sprite(white, {16, 0, 16, 16}, 0, {255, 255, 255, 128});
  Sprite(white, {32, 0, 16, 16}, 0, {100, 0, 0, 255}, Blend::Additive);
  // A thin bar turned a quarter turn about its centre stands upright.
  Sprite(white, {8, 30, 40, 4}, 90);
  Image shot = draw.ReadPixels();
  EXPECT_EQ(PixelAt(shot, 8, 8), (std::array<int, 4>{255, 128, 0, 255}));
  std::array<int, 4> half = PixelAt(shot, 24, 8);
  // White at alpha 128 over {0, 0, 100}: red rises to about 128, blue to about 100 + 155 / 2 =
  // 177. The tolerance of 2 allows for rounding.
  EXPECT_NEAR(half[0], 128, 2);
  EXPECT_NEAR(half[2], 100 + (255 - 100) / 2, 2);
  EXPECT_EQ(PixelAt(shot, 40, 8), (std::array<int, 4>{100, 0, 100, 255}));  // added to the ground
  // The bar's centre is (28, 32). Upright it spans x 26 to 30 and y 12 to 52, which takes in this
  // point but no longer (12, 32), where the flat bar lay.
  EXPECT_EQ(PixelAt(shot, 28, 16)[0], 255);                                 // the turned bar, above its centre
  EXPECT_EQ(PixelAt(shot, 12, 32)[0], 0);                                   // and no longer across
}

TEST_F(Headless, DrawsTrianglesFilledAndTextured) {
  TextureId white = draw.CreateTexture(Solid(4, 4, kWhite));
  draw.Clear(kNight);
  Vertex plain[] = {{{0, 0}, kRed, {}}, {{32, 0}, kRed, {}}, {{0, 32}, kRed, {}}};
  // Texture 0 means plain vertex colours. The triangle holds the points whose x + y is below 32,
  // so (4, 4) is inside and (28, 28) outside.
  draw.DrawTriangles(0, plain, 3, Blend::Alpha);
  Rgba green{0, 255, 0, 255};
  Vertex textured[] = {{{32, 0}, green, {0, 0}},
                       {{64, 0}, green, {1, 0}},
                       {{64, 32}, green, {1, 1}},
                       {{0, 0}, green, {0, 0}}};  // a partial triangle at the end is left out
  draw.DrawTriangles(white, textured, 4, Blend::Alpha);
  Image shot = draw.ReadPixels();
  EXPECT_EQ(PixelAt(shot, 4, 4), Channels(kRed));
  EXPECT_EQ(PixelAt(shot, 28, 28), Channels(kNight));  // beyond the diagonal
  EXPECT_EQ(PixelAt(shot, 60, 4), Channels(green));
  EXPECT_EQ(PixelAt(shot, 20, 2), Channels(kRed));  // the dropped corner drew nothing over the first
}

TEST_F(Headless, ClipsAndAnEmptyClipDrawsNothing) {
  draw.Clear(kNight);
  draw.SetClip(RectI{10, 10, 10, 10});
  // Asks for the whole window, but the clip lets through only x and y from 10 to 19.
  draw.FillRect({0, 0, 64, 48}, kRed);
  // No width: this must shut out everything, fills and textures alike, and not count as having no
  // clip. Only nullopt lifts the clip.
  draw.SetClip(RectI{30, 30, 0, 5});
  draw.FillRect({0, 0, 64, 48}, kWhite);
  TextureId white = draw.CreateTexture(Solid(2, 2, kWhite));
  Sprite(white, {0, 0, 64, 48});
  draw.SetClip(std::nullopt);
  draw.FillRect({60, 0, 4, 4}, kRed);
  Image shot = draw.ReadPixels();
  EXPECT_EQ(PixelAt(shot, 15, 15), Channels(kRed));
  EXPECT_EQ(PixelAt(shot, 5, 5), Channels(kNight));
  EXPECT_EQ(PixelAt(shot, 31, 31), Channels(kNight));
  EXPECT_EQ(PixelAt(shot, 62, 2), Channels(kRed));
}

TEST_F(Headless, RefusesImagesWhosePixelsDoNotMatchTheirSize) {
  EXPECT_EQ(draw.CreateTexture(Image{}), 0u);
  Image torn = Solid(4, 4, kRed);
  // A 4 by 4 image needs 4 * 4 * 4 = 64 bytes; with 20 it must be refused, not read past its end.
  torn.rgba.resize(20);
  EXPECT_EQ(draw.CreateTexture(torn), 0u);
  draw.DestroyTexture(12345);  // unknown: nothing happens
  EXPECT_EQ(draw.TextureSize(12345).w, 0);
}

TEST_F(Headless, AResizeKeepsTexturesAndThePicture) {
  TextureId red = draw.CreateTexture(Solid(2, 2, kRed));
  draw.Clear(kNight);
  // Red fills the left half, x 0 to 31. After the window doubles it reaches x 63, so 30 is red and
  // 100 is not.
  Sprite(red, {0, 0, 32, 48});
  host->Resize({128, 96});
  std::vector<InputEvent> events;
  host->PollEvents(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::Resized);
  EXPECT_EQ(host->OutputPixels().w, 128);
  Image stretched = draw.ReadPixels();
  ASSERT_EQ(stretched.width, 128);
  EXPECT_EQ(PixelAt(stretched, 30, 50), Channels(kRed));  // the last frame, stretched until the next is drawn
  EXPECT_EQ(PixelAt(stretched, 100, 50), Channels(kNight));

  EXPECT_EQ(draw.TextureSize(red).w, 2);
  draw.Clear(kNight);
  // Uses the texture made before the resize, and draws wholly outside the old 64 by 48 area, so it
  // shows only if the drawing area grew too.
  Sprite(red, {96, 64, 32, 32});
  EXPECT_EQ(PixelAt(draw.ReadPixels(), 120, 90), Channels(kRed));
}

TEST_F(Headless, PassesPushedInputOnAndRecordsWhatWouldLeaveTheMachine) {
  host->Push({InputEvent::Kind::PointerDown, 3, 4, 0});
  host->Push({InputEvent::Kind::BackKey, 0, 0, 0});
  std::vector<InputEvent> events;
  host->PollEvents(events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::PointerDown);
  EXPECT_EQ(events[0].y, 4);
  // Emptied first, so the next poll shows that events are handed over once.
  events.clear();
  host->PollEvents(events);
  EXPECT_TRUE(events.empty());

  host->Vibrate(50);
  // A vibration of no length is not counted, so the count stays at 1.
  host->Vibrate(0);
  EXPECT_EQ(host->VibrationCount(), 1);
  EXPECT_TRUE(host->OpenUrl("https://example.org/page?q=1"));
  EXPECT_FALSE(host->OpenUrl("http://example.org"));
  EXPECT_FALSE(host->OpenUrl("https://example.org/a b"));
  // Refused addresses, one not https and one with a space, are not recorded either.
  EXPECT_EQ(host->OpenedUrls(), std::vector<std::string>{"https://example.org/page?q=1"});
  host->SetClipboard("shared text");
  EXPECT_EQ(host->Clipboard(), "shared text");
  EXPECT_TRUE(host->IsHeadless());
}

TEST(BlankHeadless, TakesEveryDrawKeepsTextureSizesAndFollowsAResize) {
  std::unique_ptr<HeadlessHost> host = MakeHeadlessHost({.size = {64, 48}, .audio = false, .drawPixels = false});
  Renderer& draw = host->Draw();
  EXPECT_FALSE(draw.DrawsPixels());
  // Only the size is needed: an image without its pixels still makes a texture.
  TextureId sized = draw.CreateTexture({12, 7, {}});
  TextureId solid = draw.CreateTexture(Solid(4, 4, kRed));
  ASSERT_NE(sized, 0u);
  ASSERT_NE(solid, sized);
  // Size alone decides here: {12, 7} without pixels is accepted, while an image of no size still
  // gives 0.
  EXPECT_EQ(draw.CreateTexture({}), 0u);
  EXPECT_EQ(draw.TextureSize(sized).w, 12);
  EXPECT_EQ(draw.TextureSize(sized).h, 7);
  draw.Clear(kNight);
  draw.DrawTexture(solid, std::nullopt, {0, 0, 32, 32}, 45, {16, 16}, kWhite, Flip::Both, Blend::Additive);
  draw.Present();
  draw.DestroyTexture(solid);
  // A size of 0 is how a destroyed texture shows, as no pixels can be compared in this variant.
  EXPECT_EQ(draw.TextureSize(solid).w, 0);

  host->Resize({100, 80});
  EXPECT_EQ(host->OutputPixels().w, 100);
  Image shot = draw.ReadPixels();
  ASSERT_EQ(shot.width, 100);
  ASSERT_EQ(shot.height, 80);
  // Reading back still gives a full buffer at the new size, 32000 bytes, so callers can index it
  // as usual.
  EXPECT_EQ(shot.rgba.size(), 100u * 80u * 4u);
  EXPECT_EQ(draw.TextureSize(sized).w, 12);
}

TEST_F(Headless, SilentSoundRecordsWhatWouldPlay) {
  Audio& sound = host->Sound();
  // Even with audio off the clip gets an id other than 0, and PlayingOn later answers with this
  // path.
  ClipId hit = sound.LoadEffect("sound/hit.ogg");
  ASSERT_NE(hit, 0u);
  sound.PlayEffect(2, hit, 1);
  EXPECT_EQ(sound.PlayingOn(2), "sound/hit.ogg");
  EXPECT_EQ(sound.PlayingOn(3), "");
  sound.PlayEffect(3, 0, 1);  // no clip: nothing
  EXPECT_EQ(sound.PlayingOn(3), "");
  EXPECT_TRUE(sound.PlayMusic("music/home.ogg", true, 0.5f));
  // Channel -1 stands for the music; effects use channels from 0 up, and each kind is stopped by
  // its own call.
  EXPECT_EQ(sound.PlayingOn(-1), "music/home.ogg");
  EXPECT_TRUE(sound.IsMusicPlaying());
  sound.StopMusic();
  sound.StopChannel(2);
  EXPECT_FALSE(sound.IsMusicPlaying());
  EXPECT_EQ(sound.PlayingOn(2), "");
}

// A sound that runs at no volume plays but is not heard: music silenced under a switch, an effect muted.
TEST_F(Headless, SilentSoundTellsWhatIsHeardFromWhatOnlyPlays) {
  Audio& sound = host->Sound();
  ClipId hit = sound.LoadEffect("sound/hit.ogg");
  sound.PlayEffect(2, hit, 0);
  EXPECT_EQ(sound.PlayingOn(2), "sound/hit.ogg");
  EXPECT_EQ(sound.HeardOn(2), "");
  sound.PlayEffect(2, hit, 0.5f);
  EXPECT_EQ(sound.HeardOn(2), "sound/hit.ogg");
  ASSERT_TRUE(sound.PlayMusic("music/home.ogg", true, 1));
  EXPECT_EQ(sound.HeardOn(-1), "music/home.ogg");
  sound.SetMusicVolume(0);
  EXPECT_EQ(sound.PlayingOn(-1), "music/home.ogg");
  EXPECT_EQ(sound.HeardOn(-1), "");
  // The tune kept running at volume 0, so raising the volume is enough to hear it again.
  sound.SetMusicVolume(1);
  EXPECT_EQ(sound.HeardOn(-1), "music/home.ogg");
  sound.StopMusic();
  sound.SetMusicVolume(1);  // a volume for no tune brings nothing back
  EXPECT_EQ(sound.HeardOn(-1), "");
}

}  // namespace
}  // namespace platform
