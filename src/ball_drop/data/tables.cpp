/*
 * Reads the game's text tables and serves the skins and languages built from them. CSVReader turns
 * text into rows of strings, and the two Load methods turn those rows into static tables,
 * replacing what was there. Choosing a language sets curIndex and writes it through Storage, while
 * text lookups hand back the caller's own wording.
 */
#include "ball_drop/data/tables.h"

#include <cmath>

#include "ball_drop/data/storage.h"
#include "ball_drop/field/res.h"
#include "engine/resources/resources.h"
#include "engine/support/number_text.h"
#include "engine/support/split.h"

namespace ball_drop {
namespace {

std::vector<DotSkinInfo>& Skins() {
  static std::vector<DotSkinInfo> skins;
  return skins;
}

// A whole number written as a decimal, truncated; 0 when it is none.
std::int32_t Truncated(const std::string& text) {
  auto value = engine::ParseDouble(text);
  // The limit keeps large values out of the 32-bit cast: "12.9" gives 12, "3000000000" gives 0.
  if (!value || std::abs(*value) > 2e9) return 0;
  return static_cast<std::int32_t>(*value);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

CsvRows CSVReader::ReadCSVData(engine::Resources& resources, std::string_view resPath, int startLine) {
  return Parse(resources.ReadText(resPath).value_or(""), startLine);
}

CsvRows CSVReader::Parse(std::string_view text, int startLine) {
  CsvRows rows;
  int line = 0;
  for (std::string_view row : engine::Split(text, '\n')) {
    // The counter advances on empty lines too, so startLine counts lines of the text, not rows
    // returned.
    if (line++ < startLine || row.empty()) continue;
    std::vector<std::string> fields;
    for (std::string_view field : engine::Split(row, '|'))
      fields.emplace_back(field);
    rows.push_back(std::move(fields));
  }
  return rows;
}

bool ParseHtmlColour(std::string_view text, engine::Color& out) {
  // Only 7 or 9 characters pass, so the loop below has whole digit pairs: "#FF8000" gives 1, about
  // 0.502 and 0, with alpha left at 1.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  // Written only after every digit has passed, so a bad colour leaves the caller's value alone;
  // DotSkins::Load keeps its white that way.
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

void DotSkins::Init(engine::Resources& resources) {
  Load(CSVReader::ReadCSVData(resources, Res::DATA_DOTSKINS, 0));
}

void DotSkins::Load(const CsvRows& rows) {
  Skins().clear();
  for (size_t i = 1; i < rows.size(); ++i) {
    const auto& row = rows[i];
    // At looks skins up by index and does not compare skinCode, so the table must list its codes
    // from 0 in order; a short row dropped here moves the later skins one index lower.
    if (row.size() < 7) continue;
    DotSkinInfo skin;
    skin.skinCode = Truncated(row[0]);
    int kind = Truncated(row[1]);
    skin.skinType = kind == 1   ? DotSkinInfo::SkinSellType::VIDEO
                    : kind == 2 ? DotSkinInfo::SkinSellType::SKILLS
                                : DotSkinInfo::SkinSellType::FREE;
    skin.spendSkills = Truncated(row[2]);
    skin.acceptTrail = Truncated(row[3]) == 1;
    ParseHtmlColour(row[4], skin.trailColor);
    skin.trailWidth = engine::ParseFloat(row[5]).value_or(0.2f);
    skin.sfxColldide = row[6];
    Skins().push_back(std::move(skin));
  }
}

const std::vector<DotSkinInfo>& DotSkins::DotSkinInfos() {
  return Skins();
}

// The static default serves an empty table. Otherwise the reference points into the table, and the
// next Load invalidates it.
const DotSkinInfo& DotSkins::At(std::int32_t code) {
  static const DotSkinInfo fallback;
  const auto& skins = Skins();
  if (skins.empty()) return fallback;
  if (code < 0 || static_cast<size_t>(code) >= skins.size()) return skins.front();
  return skins[static_cast<size_t>(code)];
}

int Localization::curIndex = 0;
std::vector<std::string> Localization::langs;
std::map<std::string, std::vector<std::string>, std::less<>> Localization::langData;

void Localization::Init(engine::Resources& resources) {
  Load(CSVReader::ReadCSVData(resources, Res::DATA_LOCALIZATION, 0));
}

void Localization::Load(const CsvRows& rows) {
  // No device language is read, so the first language is chosen.
  curIndex = 0;
  langs.clear();
  langData.clear();
  if (rows.empty()) return;
  // The first column belongs to the keys, so the languages start at the second; the texts below
  // are shifted alike, which lets one index fit both.
  langs.assign(rows[0].begin() + 1, rows[0].end());
  for (size_t i = 1; i < rows.size(); ++i)
    if (!rows[i].empty()) langData[rows[i][0]] = std::vector<std::string>(rows[i].begin() + 1, rows[i].end());
}

std::string Localization::getLocalString(std::string_view, std::string_view defaultText) {
  return std::string(defaultText);
}

std::string Localization::getCurFlag() {
  if (curIndex < 0 || static_cast<size_t>(curIndex) >= langs.size()) return "";
  return langs[static_cast<size_t>(curIndex)];
}

bool Localization::switchLang(int index) {
  if (index < 0 || static_cast<size_t>(index) >= langs.size()) return false;
  curIndex = index;
  Storage::WriteConfig(Storage::kLocalization, std::to_string(index));
  return true;
}

bool Localization::switchLang(std::string_view code) {
  // Codes must match exactly, case included. The first match goes through the index overload, so
  // the choice is stored as a number.
  for (size_t i = 0; i < langs.size(); ++i)
    if (langs[i] == code) return switchLang(static_cast<int>(i));
  return false;
}

bool Localization::IsChina() {
  // Tests a position in the header row, so reordering the table's language columns changes the
  // answer.
  return curIndex == 8;
}

}  // namespace ball_drop
