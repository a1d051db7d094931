#pragma once
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/text_script.h"

namespace platform {

// The fonts that text is set in, found through fontconfig, in order of preference. Opened fonts are
// kept per face, whole-pixel size and weight, the least recently used closed beyond a limit.
// Not thread-safe: the caller holds a lock.
class FontLibrary {
 public:
  // The one library, made at first use; it lives until the process ends.
  static FontLibrary& Instance();

  int FaceCount() const { return static_cast<int>(faces_.size()); }
  // The family name of a face, such as "Quicksand"; empty for no face.
  std::string FamilyName(int face) const;
  // True when face provides a glyph for c.
  bool Covers(int face, char32_t c);
  // The first face that provides c, or -1 when none does.
  int FirstCovering(char32_t c);
  // The font of a face at a size in pixels (at least 1), emboldened when bold; null if it cannot open.
  TTF_Font* Font(int face, int pixelSize, bool bold);

 private:
  struct Face {
    std::string file;
    long index = 0;
    // The whole file, read once: glyphs then load from memory, not through a seek and a read each.
    std::vector<std::uint8_t> bytes;
    TTF_Font* probe = nullptr;  // opened once at a small size to answer coverage questions
  };
  struct Cached {
    TTF_Font* font = nullptr;
    std::uint64_t lastUse = 0;
  };
  using Key = std::tuple<int, int, bool>;

  FontLibrary();
  void Discover();
  void EvictOldest();
  TTF_Font* Open(const Face& face, int pixelSize) const;

  std::vector<Face> faces_;
  std::map<Key, Cached> open_;
  std::uint64_t useClock_ = 0;
};

// Sets how HarfBuzz shapes the next run in a font: its direction and its script.
void SetShaping(TTF_Font* font, bool rightToLeft, Script script);
// The size of a shaped run's rendered surface, in pixels, split at the baseline.
struct RunBox {
  int width = 0;
  int above = 0;  // rows above the baseline
  int below = 0;  // rows from the baseline down
};
// The box of a run (utf8 and its code points) as RenderRun will draw it; zero on failure.
RunBox MeasureRun(TTF_Font* font, const std::string& utf8, std::u32string_view chars, bool rightToLeft, Script script);
// The run drawn in white on a transparent surface, alpha being coverage; null on failure.
SDL_Surface* RenderRun(TTF_Font* font, const std::string& utf8, bool rightToLeft, Script script);

}  // namespace platform
