#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/support/math.h"

namespace engine {
class Resources;
}

namespace ball_drop {

using CsvRows = std::vector<std::vector<std::string>>;

// The game's '|'-separated text tables: lines split at line feeds, the lines before startLine and every empty
// line skipped, fields kept as written.
class CSVReader {
 public:
  // The rows of a text resource; none when it cannot be read.
  static CsvRows ReadCSVData(engine::Resources& resources, std::string_view resPath, int startLine);
  static CsvRows Parse(std::string_view text, int startLine = 0);
};

// One ball skin of the skin table.
struct DotSkinInfo {
  enum class SkinSellType { FREE = 0, VIDEO = 1, SKILLS = 2 };
  std::int32_t skinCode = 0;  // also its place in the table
  SkinSellType skinType = SkinSellType::FREE;
  std::int32_t spendSkills = 0;  // price in skin points
  bool acceptTrail = false;
  engine::Color trailColor = engine::Color::White();
  float trailWidth = 0.2f;
  std::string sfxColldide;  // effect clip of a hit
};

// The skin table, in table order.
class DotSkins {
 public:
  static void Init(engine::Resources& resources);
  static void Load(const CsvRows& rows);  // the header row first
  static const std::vector<DotSkinInfo>& DotSkinInfos();
  // The row of skin code, or the first when the code is outside the table.
  static const DotSkinInfo& At(std::int32_t code);
};

// The language table: loaded, and consulted by no lookup, which always gives the caller's wording.
class Localization {
 public:
  static void Init(engine::Resources& resources);
  static void Load(const CsvRows& rows);
  static std::string getLocalString(std::string_view key, std::string_view defaultText);
  static std::string getCurFlag();
  static bool switchLang(int index);
  static bool switchLang(std::string_view code);
  static bool IsChina();
  static int curIndex;
  static std::vector<std::string> langs;
  static std::map<std::string, std::vector<std::string>, std::less<>> langData;
};

// Reads an HTML colour "#RRGGBB" (or "#RRGGBBAA"); nothing else is one.
bool ParseHtmlColour(std::string_view text, engine::Color& out);

}  // namespace ball_drop
