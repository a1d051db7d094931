#pragma once
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/background_rasters.h"
#include "engine/render/sprite.h"
#include "engine/scene/system.h"
#include "platform/renderer.h"

namespace engine {

// Loads pictures by path and keeps their rasterised textures, a few sizes each. A sprite stays valid for the
// engine's life. Sizes are rounded up to steps so an animated scale does not rasterise every frame.
class SpriteLibrary : public System {
 public:
  explicit SpriteLibrary(Engine& engine) : m_engine(engine) {}
  ~SpriteLibrary() override;
  // "common/coin" or "common/coin.svg" under art/; null (and a counted error) when missing.
  const Sprite* Get(std::string_view path);
  // Whether the picture exists, without counting an error.
  bool Has(std::string_view path);
  // Every picture of a folder, sorted by name: an atlas.
  std::vector<const Sprite*> LoadAll(std::string_view folder);
  // The texture for drawing at about this many pixels; 0 when it cannot be made.
  platform::TextureId Texture(const Sprite& sprite, float pixelWidth, float pixelHeight);
  // Starts rasterising a picture, away from the frame, at about the size a scene still to come will draw it,
  // so that scene's first frame finds it held: a loading screen readies the next scene's largest pictures.
  void Prepare(const Sprite& sprite, float pixelWidth, float pixelHeight);
  // Frees every texture, as after the window's pixel density changed.
  void DropTextures();
  size_t TextureCount() const { return m_textures.size(); }

  void OnPreload(Engine& engine, const std::string& path) override;
  void OnBeforeDraw(Engine& engine) override;
  // A new scene's first picture asks for many pictures at once; they are noted in a rehearsal and rasterised
  // side by side, so the first frame waits for the slowest of them and not for their sum.
  bool BeginRehearsal(Engine& engine) override;
  void EndRehearsal(Engine& engine) override;

 private:
  struct Cached {
    const Sprite* sprite;
    int width;
    int height;
    platform::TextureId texture;
    long lastUsed;
  };
  using Key = std::tuple<const Sprite*, int, int>;
  static std::string Normalise(std::string_view path);
  static Key SizeKey(const Sprite& sprite, float pixelWidth, float pixelHeight);
  void Keep(const Key& key, platform::TextureId texture);
  const Sprite* Load(const std::string& key, bool reportMissing);
  void Evict();
  const Cached* Nearest(const Sprite& sprite, int width, int height) const;

  Engine& m_engine;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> m_sprites;
  std::map<std::string, bool, std::less<>> m_missing;
  std::list<Cached> m_textures;
  struct KeyHash {
    size_t operator()(const std::tuple<const Sprite*, int, int>& key) const;
  };
  std::unordered_map<std::tuple<const Sprite*, int, int>, std::list<Cached>::iterator, KeyHash> m_index;
  long m_useClock = 0;
  // Sizes asked for and not held, by the frames they were first and last asked in. A size asked for on every
  // frame for a while is rasterised; until then, as all through a zoom, whose sizes each last a few frames, it
  // makes do with the closest picture held.
  struct Missed {
    long first;
    long last;
  };
  std::unordered_map<std::tuple<const Sprite*, int, int>, Missed, KeyHash> m_missed;
  long m_frame = 0;
  bool m_rehearsing = false;
  std::vector<Key> m_wanted;  // sizes not held that the rehearsal asked for, in order
  // Lasting sizes with a picture to stand in for them are rasterised here, away from the frame.
  BackgroundRasters m_background;
};

}  // namespace engine
