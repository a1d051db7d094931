// Contact sheets of our SVG sprites, drawn by the same rasteriser as the game, and a check of every sprite.
//
//   sheet [--scale S] [--tint #RRGGBB] [--ground #RRGGBB] [--columns N] [--match REGEX] FOLDER OUT.png
//   sheet --check FOLDER...
//
// A sheet shows each sprite as drawn, then tinted (by --tint, or else by the sprite's own data-tint), then, for a
// nine-slice sprite, stretched by its data-slice insets, each with its file name beneath. A PNG in the folder, such
// as a screenshot, is shown once, scaled by --scale, so that every screen of the game can be seen side by side. --check
// rasterises every sprite of the folders and lists what the rasteriser would ignore, so a fault shows in the build
// rather than on a player's screen.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "svg_check.h"

namespace {

namespace fs = std::filesystem;

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct Options {
  float scale = 1.0f;
  std::optional<SDL_Color> tint;
  SDL_Color ground{0x12, 0x10, 0x2A, 0xFF};  // night
  int columns = 6;
  std::string match = ".*";  // only files whose name (without .svg) matches
  std::string folder;
  std::string output;
};

constexpr int kPad = 16;
constexpr int kLabelHeight = 28;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<SDL_Color> ParseColour(const std::string& text) {
  if (!std::regex_match(text, std::regex("#[0-9A-Fa-f]{6}"))) return std::nullopt;
  const auto value = static_cast<Uint32>(std::stoul(text.substr(1), nullptr, 16));
  return SDL_Color{static_cast<Uint8>(value >> 16), static_cast<Uint8>(value >> 8), static_cast<Uint8>(value), 0xFF};
}

// A number that is the whole of the text, or nothing.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The files of folder and its subfolders with one of the extensions, in order of path.
std::vector<fs::path> FilesOf(const fs::path& folder, const std::vector<std::string>& extensions) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    if (std::find(extensions.begin(), extensions.end(), entry.path().extension().string()) != extensions.end())
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}
std::vector<fs::path> SvgFiles(const fs::path& folder) {
  return FilesOf(folder, {".svg"});
}

Surface NewSurface(int width, int height) {
  return Surface(
      SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888));
}

// Rasterises an SVG text at the given pixel size, exactly as the game loads a sprite.
Surface Rasterise(const std::string& svg, int width, int height) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  Surface loaded(IMG_LoadSizedSVG_RW(source, width, height));
  SDL_RWclose(source);
  if (!loaded) return nullptr;
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

int OpaquePixels(SDL_Surface* surface) {
  int count = 0;
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      count += (row[x] >> 24) > 0 ? 1 : 0;
  }
  SDL_UnlockSurface(surface);
  return count;
}

Surface Copy(SDL_Surface* surface) {
  return Surface(SDL_DuplicateSurface(surface));
}

// Draws a sprite stretched to width x height, keeping the corner insets (in pixels) unscaled.
Surface NineSlice(SDL_Surface* sprite, const art::Slice& insets, float scale, int width, int height) {
  Surface out = NewSurface(width, height);
  SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_NONE);
  const int sx[4] = {0, static_cast<int>(std::lround(insets.left * scale)),
                     sprite->w - static_cast<int>(std::lround(insets.right * scale)), sprite->w};
  const int sy[4] = {0, static_cast<int>(std::lround(insets.top * scale)),
                     sprite->h - static_cast<int>(std::lround(insets.bottom * scale)), sprite->h};
  const int dx[4] = {0, sx[1], width - (sprite->w - sx[2]), width};
  const int dy[4] = {0, sy[1], height - (sprite->h - sy[2]), height};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      SDL_Rect from{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
      SDL_Rect to{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
      if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0) SDL_BlitScaled(sprite, &from, out.get(), &to);
    }
  }
  SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_BLEND);
  return out;
}

std::string FontFile() {
  FcInit();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Quicksand:bold"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  FcChar8* path = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

// A picture file at the sheet's scale.
Surface Scaled(const fs::path& file, float scale) {
  Surface loaded(IMG_Load(file.c_str()));
  if (!loaded) return nullptr;
  Surface picture = NewSurface(static_cast<int>(std::lround(static_cast<float>(loaded->w) * scale)),
                               static_cast<int>(std::lround(static_cast<float>(loaded->h) * scale)));
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  SDL_BlitScaled(loaded.get(), nullptr, picture.get(), nullptr);
  return picture;
}

// A sprite's pictures: as drawn, tinted, and stretched by its nine-slice insets.
std::vector<Surface> SpritePictures(const fs::path& file, const Options& options) {
  const std::string svg = ReadFile(file);
  const auto header = art::ReadHeader(svg);
  if (!header) return {};
  const int width = static_cast<int>(std::ceil(header->viewBox.width * options.scale));
  const int height = static_cast<int>(std::ceil(header->viewBox.height * options.scale));
  Surface sprite = Rasterise(svg, width, height);
  if (!sprite) return {};
  std::vector<Surface> pictures;
  pictures.push_back(Copy(sprite.get()));
  if (const auto tint = options.tint ? options.tint : ParseColour(header->tint)) {
    Surface tinted = Copy(sprite.get());
    SDL_SetSurfaceColorMod(tinted.get(), tint->r, tint->g, tint->b);
    pictures.push_back(std::move(tinted));
  }
  if (header->slice) {
    SDL_Surface* base = pictures.back().get();
    pictures.push_back(NineSlice(base, *header->slice, options.scale, base->w * 9 / 5, base->h * 7 / 5));
  }
  return pictures;
}

// One sheet cell: the file's pictures side by side and its name beneath.
Surface Cell(const fs::path& file, const Options& options, TTF_Font* font) {
  std::vector<Surface> pictures;
  if (file.extension() == ".png") {
    if (Surface picture = Scaled(file, options.scale)) pictures.push_back(std::move(picture));
  } else {
    pictures = SpritePictures(file, options);
  }
  if (pictures.empty()) return nullptr;
  int cellWidth = 0;
  int cellHeight = 0;
  for (const Surface& picture : pictures) {
    cellWidth += picture->w + (cellWidth ? kPad : 0);
    cellHeight = std::max(cellHeight, picture->h);
  }
  const std::string name = file.stem().string();
  // Muted lilac on a dark ground, ink on a light one.
  const bool lightGround = options.ground.r + options.ground.g + options.ground.b > 3 * 128;
  const SDL_Color ink = lightGround ? SDL_Color{0x17, 0x13, 0x3A, 0xFF} : SDL_Color{0xBD, 0xB8, 0xEC, 0xFF};
  Surface label(font ? TTF_RenderUTF8_Blended(font, name.c_str(), ink) : nullptr);
  if (label) cellWidth = std::max(cellWidth, label->w);
  Surface cell = NewSurface(cellWidth, cellHeight + kLabelHeight);
  SDL_FillRect(cell.get(), nullptr, SDL_MapRGBA(cell->format, 0, 0, 0, 0));
  int x = 0;
  for (const Surface& picture : pictures) {
    SDL_Rect to{x, cellHeight - picture->h, picture->w, picture->h};
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(picture.get(), nullptr, cell.get(), &to);
    x += picture->w + kPad;
  }
  if (label) {
    SDL_Rect to{0, cellHeight + 4, label->w, label->h};
    SDL_BlitSurface(label.get(), nullptr, cell.get(), &to);
  }
  return cell;
}

int MakeSheet(const Options& options) {
  TTF_Font* font = nullptr;
  if (const std::string fontFile = FontFile(); !fontFile.empty()) font = TTF_OpenFont(fontFile.c_str(), 18);
  std::vector<Surface> cells;
  const std::regex match(options.match);
  for (const fs::path& file : FilesOf(options.folder, {".svg", ".png"})) {
    if (!std::regex_match(file.stem().string(), match)) continue;
    if (Surface cell = Cell(file, options, font)) {
      cells.push_back(std::move(cell));
    } else {
      std::fprintf(stderr, "%s: cannot be drawn\n", file.c_str());
    }
  }
  if (font) TTF_CloseFont(font);
  if (cells.empty()) return 1;
  // Rows of up to `columns` cells, each row as tall as its tallest cell.
  int sheetWidth = 0;
  int sheetHeight = kPad;
  std::vector<int> rowHeights;
  for (std::size_t start = 0; start < cells.size(); start += static_cast<std::size_t>(options.columns)) {
    int rowWidth = kPad;
    int rowHeight = 0;
    for (std::size_t i = start; i < std::min(cells.size(), start + static_cast<std::size_t>(options.columns)); ++i) {
      rowWidth += cells[i]->w + 2 * kPad;
      rowHeight = std::max(rowHeight, cells[i]->h);
    }
    sheetWidth = std::max(sheetWidth, rowWidth);
    rowHeights.push_back(rowHeight);
    sheetHeight += rowHeight + 2 * kPad;
  }
  Surface sheet = NewSurface(sheetWidth, sheetHeight);
  SDL_FillRect(sheet.get(), nullptr,
               SDL_MapRGBA(sheet->format, options.ground.r, options.ground.g, options.ground.b, 0xFF));
  int y = kPad;
  for (std::size_t row = 0; row < rowHeights.size(); ++row) {
    int x = kPad;
    const std::size_t start = row * static_cast<std::size_t>(options.columns);
    for (std::size_t i = start; i < std::min(cells.size(), start + static_cast<std::size_t>(options.columns)); ++i) {
      SDL_Rect to{x + kPad / 2, y + rowHeights[row] - cells[i]->h, cells[i]->w, cells[i]->h};
      SDL_BlitSurface(cells[i].get(), nullptr, sheet.get(), &to);
      x += cells[i]->w + 2 * kPad;
    }
    y += rowHeights[row] + 2 * kPad;
  }
  if (IMG_SavePNG(sheet.get(), options.output.c_str()) != 0) {
    std::fprintf(stderr, "%s: %s\n", options.output.c_str(), IMG_GetError());
    return 1;
  }
  std::printf("%s: %zu pictures\n", options.output.c_str(), cells.size());
  return 0;
}

// Every sprite must be drawable and show something; a palette must map names to #RRGGBB.
int Check(const std::vector<std::string>& folders) {
  int problems = 0;
  const auto report = [&problems](const fs::path& file, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), message.c_str());
    ++problems;
  };
  int sprites = 0;
  for (const std::string& folder : folders) {
    for (const fs::path& file : SvgFiles(folder)) {
      ++sprites;
      const std::string svg = ReadFile(file);
      for (const std::string& message : art::FindProblems(svg))
        report(file, message);
      const auto header = art::ReadHeader(svg);
      if (!header) continue;
      Surface sprite = Rasterise(svg, static_cast<int>(std::ceil(header->viewBox.width)),
                                 static_cast<int>(std::ceil(header->viewBox.height)));
      if (!sprite || OpaquePixels(sprite.get()) == 0) report(file, "draws nothing");
    }
    const fs::path palette = fs::path(folder) / "palette.json";
    if (!fs::exists(palette)) continue;
    const auto json = nlohmann::json::parse(ReadFile(palette), nullptr, false);
    if (!json.is_object() || json.empty()) {
      report(palette, "is not an object of colours");
      continue;
    }
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
      if (!entry->is_string() || !ParseColour(entry->get<std::string>()))
        report(palette, entry.key() + " is not #RRGGBB");
    }
  }
  std::printf("%d sprites checked, %d problems\n", sprites, problems);
  return problems == 0 && sprites > 0 ? 0 : 1;
}

int Usage() {
  std::fprintf(
      stderr,
      "usage: sheet [--scale S] [--tint #RRGGBB] [--ground #RRGGBB] [--columns N] [--match REGEX] FOLDER OUT.png\n"
      "       sheet --check FOLDER...\n");
  return 2;
}

// Reads an option and its value into options; false for an option the tool lacks or a value it does not take.
bool ReadOption(const std::string& name, const std::string& value, Options& options) {
  if (name == "--scale") {
    const auto scale = ParseNumber<float>(value);
    if (!scale) return false;
    options.scale = *scale;
  } else if (name == "--tint") {
    options.tint = ParseColour(value);
    if (!options.tint) return false;
  } else if (name == "--ground") {
    const auto ground = ParseColour(value);
    if (!ground) return false;
    options.ground = *ground;
  } else if (name == "--match") {
    options.match = value;
  } else if (name == "--columns") {
    const auto columns = ParseNumber<int>(value);
    if (!columns) return false;
    options.columns = std::max(1, *columns);
  } else {
    return false;
  }
  return true;
}

int Run(const std::vector<std::string>& args) {
  if (SDL_Init(0) != 0 || TTF_Init() != 0) return 1;
  if (!args.empty() && args[0] == "--check") {
    if (args.size() < 2) return Usage();
    return Check({args.begin() + 1, args.end()});
  }
  Options options;
  std::vector<std::string> positional;
  // Each option is read apart from this loop, which only tells options from the folders and files named.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i].starts_with("--") && i + 1 < args.size()) {
      if (!ReadOption(args[i], args[i + 1], options)) return Usage();
      ++i;
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 2 || !std::isfinite(options.scale) || options.scale <= 0) return Usage();
  options.folder = positional[0];
  options.output = positional[1];
  const int status = MakeSheet(options);
  TTF_Quit();
  SDL_Quit();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // A folder that cannot be read or a pattern that is no pattern: say so, rather than abort.
  try {
    return Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sheet: %s\n", error.what());
    return 1;
  }
}
