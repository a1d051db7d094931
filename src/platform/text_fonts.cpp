#include "platform/backend/text_fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string_view>

#include "platform/log.h"

namespace platform {
namespace {

// Enough for every size that a few screens use at once; a scaling animation must not open fonts without end.
constexpr size_t kMaxOpenFonts = 48;
constexpr int kProbeSize = 16;

struct FontWish {
  const char* pattern;
  const char* family;  // fontconfig offers a substitute for anything; only this family counts
};

// Quicksand carries the look; the others cover what it lacks: Cyrillic, Greek, Arabic and Hebrew;
// Chinese, Japanese and Korean; Thai.
constexpr FontWish kWishes[] = {
    {"Quicksand:style=Bold", "Quicksand"},
    {"DejaVu Sans:style=Bold", "DejaVu Sans"},
    {"WenQuanYi Micro Hei", "WenQuanYi Micro Hei"},
    {"Loma:style=Bold", "Loma"},
};

bool HasFamily(FcPattern* pattern, std::string_view family) {
  FcChar8* value = nullptr;
  for (int n = 0; FcPatternGetString(pattern, FC_FAMILY, n, &value) == FcResultMatch; ++n) {
    if (family == reinterpret_cast<const char*>(value)) return true;
  }
  return false;
}

// The bytes of a font file; empty when it cannot be read or is too large to be a font.
std::vector<std::uint8_t> ReadWhole(const char* path) {
  std::vector<std::uint8_t> bytes;
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  if (file == nullptr) return bytes;
  Sint64 size = SDL_RWsize(file);
  if (size > 0 && size < (Sint64{1} << 30)) {
    bytes.resize(static_cast<size_t>(size));
    if (SDL_RWread(file, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
  }
  SDL_RWclose(file);
  return bytes;
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
  // Never destroyed: other code may shut the font library down before static destructors run.
  static FontLibrary* library = new FontLibrary();
  return *library;
}

FontLibrary::FontLibrary() {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    LogError(std::string("Cannot start the font library: ") + TTF_GetError());
    return;
  }
  Discover();
  if (faces_.empty()) LogError("No font found: text cannot be shown");
}

void FontLibrary::Discover() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return;
  for (const FontWish& wish : kWishes) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(wish.pattern));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* file = nullptr;
    int index = 0;
    if (match != nullptr && HasFamily(match, wish.family) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      Face face{reinterpret_cast<const char*>(file), index, ReadWhole(reinterpret_cast<const char*>(file)), nullptr};
      face.probe = face.bytes.empty() ? nullptr : Open(face, kProbeSize);
      if (face.probe != nullptr) {
        faces_.push_back(std::move(face));
      } else {
        LogWarning(std::string("Cannot open the font ") + face.file + ": " + TTF_GetError());
      }
    } else {
      LogWarning(std::string("Font not installed: ") + wish.pattern);
    }
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
}

std::string FontLibrary::FamilyName(int face) const {
  if (face < 0 || face >= FaceCount()) return {};
  const char* name = TTF_FontFaceFamilyName(faces_[static_cast<size_t>(face)].probe);
  return name ? name : "";
}

bool FontLibrary::Covers(int face, char32_t c) {
  if (face < 0 || face >= FaceCount()) return false;
  return TTF_GlyphIsProvided32(faces_[static_cast<size_t>(face)].probe, c) != 0;
}

int FontLibrary::FirstCovering(char32_t c) {
  for (int face = 0; face < FaceCount(); ++face) {
    if (Covers(face, c)) return face;
  }
  return -1;
}

TTF_Font* FontLibrary::Font(int face, int pixelSize, bool bold) {
  if (face < 0 || face >= FaceCount()) return nullptr;
  pixelSize = std::max(pixelSize, 1);
  Key key{face, pixelSize, bold};
  auto found = open_.find(key);
  if (found != open_.end()) {
    found->second.lastUse = ++useClock_;
    return found->second.font;
  }
  if (open_.size() >= kMaxOpenFonts) EvictOldest();
  const Face& source = faces_[static_cast<size_t>(face)];
  TTF_Font* font = Open(source, pixelSize);
  if (font == nullptr) {
    LogWarning(std::string("Cannot open the font ") + source.file + ": " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  open_[key] = Cached{font, ++useClock_};
  return font;
}

TTF_Font* FontLibrary::Open(const Face& face, int pixelSize) const {
  // The bytes outlive every font: faces are never removed.
  SDL_RWops* source = SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size()));
  if (source == nullptr) return nullptr;
  // At SDL_ttf's 72 dpi a point is a pixel, so the em square is pixelSize pixels tall.
  return TTF_OpenFontIndexRW(source, 1, pixelSize, face.index);
}

void FontLibrary::EvictOldest() {
  auto oldest = std::min_element(open_.begin(), open_.end(),
                                 [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
  if (oldest == open_.end()) return;
  TTF_CloseFont(oldest->second.font);
  open_.erase(oldest);
}

}  // namespace platform

namespace platform {

void SetShaping(TTF_Font* font, bool rightToLeft, Script script) {
  TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, ScriptTag(script));
}

RunBox MeasureRun(TTF_Font* font, const std::string& utf8, std::u32string_view chars, bool rightToLeft, Script script) {
  if (font == nullptr || utf8.empty()) return {};
  SetShaping(font, rightToLeft, script);
  int width = 0;
  int height = 0;
  if (TTF_SizeUTF8(font, utf8.c_str(), &width, &height) != 0) return {};
  int ascent = TTF_FontAscent(font);
  int fontHeight = TTF_FontHeight(font);
  RunBox box{width, ascent, fontHeight - ascent};
  if (height <= fontHeight) return box;
  // Glyphs that reach past the font's ascent or descent (stacked Vietnamese marks) make the
  // surface taller, and what grows at the top moves the baseline down. The total is exact; the
  // glyphs' own depths tell how much of it lies below.
  int deepest = 0;
  for (char32_t c : chars) {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance) == 0) deepest = std::max(deepest, -minY);
  }
  int extra = height - fontHeight;
  int belowGrowth = std::clamp(deepest - box.below, 0, extra);
  box.above += extra - belowGrowth;
  box.below += belowGrowth;
  return box;
}

SDL_Surface* RenderRun(TTF_Font* font, const std::string& utf8, bool rightToLeft, Script script) {
  if (font == nullptr || utf8.empty()) return nullptr;
  SetShaping(font, rightToLeft, script);
  return TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace platform
