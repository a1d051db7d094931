/*
 * Turns text requests into measurements or into RGBA images with straight alpha. Measuring and
 * rendering start from the same layout, so their sizes agree; rendering then draws each run to a
 * coverage surface and blends that into the image in the run's colour. The public calls that lay
 * out text or query fonts hold one shared lock for their whole length, and Draw relies on its
 * caller holding it.
 */
#include "platform/text.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/backend/text_fonts.h"
#include "platform/text_layout.h"
#include "platform/text_utf8.h"

namespace platform {
namespace {

// The font library and its shaping state are shared; calls from several threads take turns.
std::mutex& TextLock() {
  static std::mutex lock;
  return lock;
}

TextMetrics MetricsOf(const TextLayout& layout) {
  return TextMetrics{static_cast<float>(layout.width), static_cast<float>(layout.height),
                     static_cast<int>(layout.lines.size()), layout.clipped};
}

// Lays a coverage surface over the image in one colour, source over destination, straight alpha.
void Composite(const SDL_Surface& surface, Rgba colour, int left, int top, Image& image) {
  const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
  // Both loops start and stop where the surface and the image overlap, so a run that hangs over an
  // edge is clipped. With top at -3, the first row read is 3.
  for (int y = std::max(0, -top); y < surface.h && top + y < image.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch);
    for (int x = std::max(0, -left); x < surface.w && left + x < image.width; ++x) {
      std::uint32_t coverage = row[x] >> 24;  // the surface is ARGB8888
      if (coverage == 0) continue;
      std::uint8_t* out =
          &image
               .rgba[(static_cast<size_t>(top + y) * static_cast<size_t>(image.width) + static_cast<size_t>(left + x)) *
                     4];
      if (out[3] == 0) {  // nothing beneath, which is nearly every pixel: no blending needed
        out[0] = colour.r;
        out[1] = colour.g;
        out[2] = colour.b;
        // Adding 127 rounds to nearest: coverage 128 with alpha 127 is 63.75 and becomes 64, not
        // 63.
        out[3] = static_cast<std::uint8_t>((coverage * colour.a + 127) / 255);
        continue;
      }
      float source = static_cast<float>(coverage * colour.a) / (255.0f * 255.0f);
      float below = static_cast<float>(out[3]) / 255.0f * (1 - source);
      float alpha = source + below;
      const std::uint8_t channels[3] = {colour.r, colour.g, colour.b};
      for (int k = 0; k < 3; ++k) {
        // Straight alpha needs the weighted sum divided by the combined alpha, which is above zero
        // because out[3] is not zero here. White at 0.2 over opaque black gives 255 * 0.2 / 1 =
        // 51.
        float mixed = (static_cast<float>(channels[k]) * source + static_cast<float>(out[k]) * below) / alpha;
        out[k] = static_cast<std::uint8_t>(std::lround(mixed));
      }
      out[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
    }
  }
}

void Draw(const TextLayout& layout, Image& image) {
  FontLibrary& fonts = FontLibrary::Instance();
  for (const LaidLine& line : layout.lines) {
    for (const LaidRun& run : line.runs) {
      TTF_Font* font = fonts.Font(run.face, layout.pixelSize, run.bold);
      SDL_Surface* surface = RenderRun(font, run.utf8, run.rightToLeft, run.script);
      if (surface == nullptr) continue;
      // Runs in other fonts share the line's baseline.
      int top = line.top + line.ascent - run.above;
      // SDL requires the lock before the pixels of some surfaces may be read. If it fails, the run
      // is left out but its surface is still freed.
      if (SDL_LockSurface(surface) == 0) {
        Composite(*surface, run.colour, line.left + run.x, top, image);
        SDL_UnlockSurface(surface);
      }
      SDL_FreeSurface(surface);
    }
  }
}

// Controls and invisible format characters need no glyph.
bool NeedsGlyph(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
  // These ranges include the zero-width joiner (U+200D), and the next line the variation
  // selectors, so CanShow does not turn down an emoji sequence because of them.
  if ((c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069)) return false;
  if ((c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF) return false;
  return true;
}

}  // namespace

void WarmFontsInBackground() {
  static std::once_flag once;
  // Only the first call starts a thread. It measures under the shared lock, so text calls made
  // meanwhile wait for it to finish.
  std::call_once(once, [] {
    std::thread([] {
      TextRequest request;
      request.utf8 = "Pentacade 0123456789";
      MeasureText(request);
    }).detach();
  });
}

TextMetrics MeasureText(const TextRequest& request) {
  std::lock_guard guard(TextLock());
  return MetricsOf(LayOutText(request));
}

Image RenderText(const TextRequest& request, TextMetrics* metrics) {
  // The mutex is not recursive, so the layout is done directly here; calling MeasureText while
  // holding it would lock the same mutex twice.
  std::lock_guard guard(TextLock());
  TextLayout layout = LayOutText(request);
  if (metrics != nullptr) *metrics = MetricsOf(layout);
  Image image;
  // Text without any area gives an empty image, though the metrics have been filled in by then.
  if (layout.width <= 0 || layout.height <= 0) return image;
  image.width = layout.width;
  image.height = layout.height;
  // Clear pixels carry the text's colour, so that filtering at the glyphs' edges does not darken them.
  const std::uint8_t clear[4] = {request.colour.r, request.colour.g, request.colour.b, 0};
  image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  // The zero alpha also tells Composite that nothing has been drawn on a pixel yet.
  for (size_t i = 0; i < image.rgba.size(); i += 4)
    std::memcpy(&image.rgba[i], clear, 4);
  Draw(layout, image);
  return image;
}

bool CanShow(std::string_view utf8) {
  std::lock_guard guard(TextLock());
  FontLibrary& fonts = FontLibrary::Instance();
  for (char32_t c : DecodeUtf8(utf8)) {
    // A negative result means that no font covers the character. One such character is enough to
    // refuse the whole text, while empty text passes.
    if (NeedsGlyph(c) && fonts.FirstCovering(c) < 0) return false;
  }
  return true;
}

}  // namespace platform
