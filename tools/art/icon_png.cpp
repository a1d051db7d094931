// Draws an SVG into a square PNG with the game's own rasteriser, so the program's icon at every size is made from
// its one source at build time.
//
//   icon_png SVG SIZE OUT.png     SIZE in pixels, from 1 to 1024
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr long kLargestSize = 1024;  // pixels a side; more is surely a typing error

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Rasterises the SVG text at size x size pixels and writes it as a PNG; false, with a message, on any failure.
bool WriteIcon(const std::string& svg, int size, const char* output) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(source, size, size);
  SDL_RWclose(source);
  if (!picture) {
    std::fprintf(stderr, "icon_png: cannot draw the SVG: %s\n", IMG_GetError());
    return false;
  }
  const bool written = IMG_SavePNG(picture, output) == 0;
  if (!written) std::fprintf(stderr, "icon_png: %s: %s\n", output, IMG_GetError());
  SDL_FreeSurface(picture);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: icon_png SVG SIZE OUT.png\n");
    return 2;
  }
  char* end = nullptr;
  const long size = std::strtol(argv[2], &end, 10);
  if (*end != '\0' || size < 1 || size > kLargestSize) {
    std::fprintf(stderr, "icon_png: the size must be a whole number of pixels from 1 to %ld\n", kLargestSize);
    return 2;
  }
  const std::string svg = ReadFile(argv[1]);
  if (svg.empty()) {
    std::fprintf(stderr, "icon_png: %s: cannot be read\n", argv[1]);
    return 1;
  }
  if (SDL_Init(0) != 0) return 1;
  const bool written = WriteIcon(svg, static_cast<int>(size), argv[3]);
  SDL_Quit();
  return written ? 0 : 1;
}
