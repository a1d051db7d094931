#include "engine/render/sprite_library.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>

#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "platform/host.h"
#include "platform/text.h"

namespace engine {
namespace {

constexpr long kPixelBudget = 12'000'000;  // about 48 MB of textures before the least used go
constexpr size_t kRasterThreads = 4;       // enough to hide most of a scene's first rasterising

// A size not held is rasterised once it has been asked for on this many frames running, while a close picture
// stands in. A zoom's sizes each last a few frames, and rasterising each of them as it came cost a frame of
// 40 to 80 ms every few frames; a fifth of a second at rest is too short to see the stand-in go.
constexpr long kSettleFrames = 12;

// The value of attribute name on the document's root element, or "".
std::string RootAttribute(const std::string& document, std::string_view name) {
  size_t root = document.find("<svg");
  if (root == std::string::npos) return {};
  size_t end = document.find('>', root);
  std::string pattern = std::string(name) + "=\"";
  size_t at = document.find(pattern, root);
  if (at == std::string::npos || at > end) return {};
  at += pattern.size();
  size_t close = document.find('"', at);
  return close == std::string::npos ? std::string{} : document.substr(at, close - at);
}

// Runs work(0) to work(count - 1) on a few threads at once; each index once.
void RasteriseAll(size_t count, const std::function<void(size_t)>& work) {
  size_t threads = std::min<size_t>({count, kRasterThreads, std::max(1u, std::thread::hardware_concurrency())});
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < count; i = next++)
      work(i);
  };
  std::vector<std::thread> helpers;
  for (size_t t = 1; t < threads; ++t)
    helpers.emplace_back(worker);
  worker();
  for (std::thread& helper : helpers)
    helper.join();
}

// A size rounded up to a step of about an eighth, so small changes reuse one texture.
int Quantise(float pixels) {
  int want = std::max(1, static_cast<int>(std::ceil(pixels)));
  int step = std::max(2, want / 8);
  return (want + step - 1) / step * step;
}

}  // namespace

SpriteLibrary::~SpriteLibrary() {
  m_background.Clear();
  if (!m_engine.GetServices().host) return;
  for (Cached& cached : m_textures)
    m_engine.Renderer().DestroyTexture(cached.texture);
}

std::string SpriteLibrary::Normalise(std::string_view path) {
  std::string key(path);
  if (!key.ends_with(".svg")) key += ".svg";
  return key;
}

const Sprite* SpriteLibrary::Load(const std::string& key, bool reportMissing) {
  if (auto found = m_sprites.find(key); found != m_sprites.end()) return found->second.get();
  if (m_missing.count(key)) {
    if (reportMissing) m_engine.ReportError("missing sprite: " + key);
    return nullptr;
  }
  Resources& resources = m_engine.GetResources();
  std::string file = "art/" + key;
  if (!resources.Exists(file)) {
    m_missing[key] = true;
    if (reportMissing) m_engine.ReportError("missing sprite: " + key);
    return nullptr;
  }
  auto sprite = std::make_unique<Sprite>();
  sprite->path = key;
  size_t slash = key.rfind('/');
  sprite->name = key.substr(slash == std::string::npos ? 0 : slash + 1);
  sprite->name.resize(sprite->name.size() - 4);
  sprite->document = resources.ReadText(file).value_or("");
  platform::Vec2 size = platform::SvgSize(sprite->document);
  sprite->size = {size.x, size.y};
  std::string slice = RootAttribute(sprite->document, "data-slice");
  if (!slice.empty()) {
    SpriteSlice& s = sprite->slice;
    if (std::sscanf(slice.c_str(), "%f %f %f %f", &s.left, &s.top, &s.right, &s.bottom) != 4) s = {};
  }
  std::string pivot = RootAttribute(sprite->document, "data-pivot");
  if (!pivot.empty()) std::sscanf(pivot.c_str(), "%f %f", &sprite->pivot.x, &sprite->pivot.y);
  const Sprite* ref = sprite.get();
  m_sprites.emplace(key, std::move(sprite));
  return ref;
}

const Sprite* SpriteLibrary::Get(std::string_view path) {
  return Load(Normalise(path), true);
}

bool SpriteLibrary::Has(std::string_view path) {
  return Load(Normalise(path), false) != nullptr;
}

std::vector<const Sprite*> SpriteLibrary::LoadAll(std::string_view folder) {
  std::vector<const Sprite*> all;
  for (const std::string& file : m_engine.GetResources().List("art/" + std::string(folder))) {
    if (!file.ends_with(".svg")) continue;
    if (const Sprite* sprite = Load(file.substr(4), true)) all.push_back(sprite);
  }
  return all;
}

SpriteLibrary::Key SpriteLibrary::SizeKey(const Sprite& sprite, float pixelWidth, float pixelHeight) {
  return {&sprite, Quantise(std::min(pixelWidth, 4096.0f)), Quantise(std::min(pixelHeight, 4096.0f))};
}

void SpriteLibrary::Prepare(const Sprite& sprite, float pixelWidth, float pixelHeight) {
  if (!m_engine.GetServices().host || !m_engine.Renderer().DrawsPixels()) return;
  Key key = SizeKey(sprite, pixelWidth, pixelHeight);
  if (!m_index.count(key)) m_background.Prepare(sprite, std::get<1>(key), std::get<2>(key));
}

platform::TextureId SpriteLibrary::Texture(const Sprite& sprite, float pixelWidth, float pixelHeight) {
  if (!m_engine.GetServices().host) return 0;
  ++m_useClock;
  Key key = SizeKey(sprite, pixelWidth, pixelHeight);
  int width = std::get<1>(key);
  int height = std::get<2>(key);
  if (auto found = m_index.find(key); found != m_index.end()) {
    auto it = found->second;
    it->lastUsed = m_useClock;
    if (it != m_textures.begin()) m_textures.splice(m_textures.begin(), m_textures, it);
    return it->texture;
  }
  platform::Renderer& renderer = m_engine.Renderer();
  if (m_rehearsing) {
    if (std::find(m_wanted.begin(), m_wanted.end(), key) == m_wanted.end()) m_wanted.push_back(key);
    return 0;
  }
  auto [missed, fresh] = m_missed.try_emplace(key, Missed{m_frame, m_frame});
  if (!fresh && missed->second.last < m_frame - 1) missed->second.first = m_frame;  // a new run of frames
  missed->second.last = m_frame;
  bool lasting = m_frame - missed->second.first + 1 >= kSettleFrames;
  if (const Cached* near = Nearest(sprite, width, height)) {
    // The picture comes from its thread on a later frame; the close one stands in until it does.
    if (lasting && renderer.DrawsPixels()) m_background.Start(sprite, width, height);
    if (!lasting || renderer.DrawsPixels()) return near->texture;
  }
  m_missed.erase(key);
  // A device that keeps no pixels needs only the size, so the document is not rasterised for it.
  // One being readied for this frame is waited for rather than begun again.
  platform::Image image = !renderer.DrawsPixels()      ? platform::Image{width, height, {}}
                          : m_background.Underway(key) ? m_background.Take(key)
                                                       : platform::RasteriseSvg(sprite.document, width, height);
  if (image.Empty()) {
    m_engine.ReportError("cannot rasterise sprite: " + sprite.path);
    return 0;
  }
  platform::TextureId texture = renderer.CreateTexture(image);
  Keep(key, texture);
  Evict();
  return texture;
}

void SpriteLibrary::Keep(const Key& key, platform::TextureId texture) {
  auto [sprite, width, height] = key;
  m_textures.push_front({sprite, width, height, texture, m_useClock});
  m_index[key] = m_textures.begin();
}

bool SpriteLibrary::BeginRehearsal(Engine&) {
  // A device that keeps no pixels rasterises nothing, so there is nothing to gain.
  if (!m_engine.GetServices().host || !m_engine.Renderer().DrawsPixels()) return false;
  m_rehearsing = true;
  m_wanted.clear();
  return true;
}

void SpriteLibrary::EndRehearsal(Engine&) {
  m_rehearsing = false;
  std::vector<platform::Image> images(m_wanted.size());
  // What is rasterising already, as a loading screen asked, is waited for rather than begun again.
  std::vector<size_t> fresh;
  for (size_t i = 0; i < m_wanted.size(); ++i)
    if (!m_background.Underway(m_wanted[i])) fresh.push_back(i);
  RasteriseAll(fresh.size(), [&](size_t n) {
    auto [sprite, width, height] = m_wanted[fresh[n]];
    images[fresh[n]] = platform::RasteriseSvg(sprite->document, width, height);
  });
  for (size_t i = 0; i < m_wanted.size(); ++i)
    if (m_background.Underway(m_wanted[i])) images[i] = m_background.Take(m_wanted[i]);
  ++m_useClock;
  for (size_t i = 0; i < m_wanted.size(); ++i) {
    // One that failed is left to the frame itself, which reports it as it always has.
    if (images[i].Empty()) continue;
    Keep(m_wanted[i], m_engine.Renderer().CreateTexture(images[i]));
  }
  m_wanted.clear();
  Evict();
}

const SpriteLibrary::Cached* SpriteLibrary::Nearest(const Sprite& sprite, int width, int height) const {
  // Within half and twice the size a stretched picture still looks as it should for a frame or two.
  const Cached* best = nullptr;
  double bestGap = 0;
  for (const Cached& cached : m_textures) {
    if (cached.sprite != &sprite) continue;
    double kx = static_cast<double>(cached.width) / width, ky = static_cast<double>(cached.height) / height;
    if (kx < 0.5 || kx > 2 || ky < 0.5 || ky > 2) continue;
    double gap = std::fabs(std::log(kx)) + std::fabs(std::log(ky));
    if (!best || gap < bestGap) best = &cached, bestGap = gap;
  }
  return best;
}

void SpriteLibrary::OnBeforeDraw(Engine&) {
  ++m_frame;
  for (auto& [key, image] : m_background.TakeFinished()) {
    if (m_index.count(key) || image.Empty()) continue;
    Keep(key, m_engine.Renderer().CreateTexture(image));
    Evict();
  }
  for (auto at = m_missed.begin(); at != m_missed.end();) {
    if (at->second.last < m_frame - 1) {
      at = m_missed.erase(at);
    } else {
      ++at;
    }
  }
}

void SpriteLibrary::Evict() {
  long pixels = 0;
  for (const Cached& cached : m_textures)
    pixels += static_cast<long>(cached.width) * cached.height;
  while (pixels > kPixelBudget && m_textures.size() > 1) {
    Cached& last = m_textures.back();
    if (last.lastUsed == m_useClock) break;  // never drop what this frame draws
    pixels -= static_cast<long>(last.width) * last.height;
    m_engine.Renderer().DestroyTexture(last.texture);
    m_index.erase(std::make_tuple(last.sprite, last.width, last.height));
    m_textures.pop_back();
  }
}

void SpriteLibrary::DropTextures() {
  m_background.Clear();
  if (m_engine.GetServices().host)
    for (Cached& cached : m_textures)
      m_engine.Renderer().DestroyTexture(cached.texture);
  m_textures.clear();
  m_index.clear();
  m_missed.clear();
}

size_t SpriteLibrary::KeyHash::operator()(const std::tuple<const Sprite*, int, int>& key) const {
  auto [sprite, width, height] = key;
  return std::hash<const void*>()(sprite) ^ (static_cast<size_t>(width) * 73856093u) ^
         (static_cast<size_t>(height) * 19349663u);
}

void SpriteLibrary::OnPreload(Engine&, const std::string& path) {
  if (path.starts_with("art/") && path.ends_with(".svg")) Load(path.substr(4), false);
}

}  // namespace engine
