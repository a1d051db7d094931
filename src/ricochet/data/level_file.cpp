// The text form of a level: a few "key value" lines, then "rows" and one line of 9 cells a row, the top
// row first, so that the file reads like the board. A cell is "." (empty), "ID" or "ID:DURABILITY" or
// "ID:DURABILITY:PARAM" (a cell anchored there), or "^X,Y" (covered by the cell anchored at column X, row Y).
#include <charconv>
#include <map>
#include <sstream>

#include "framework/tables/enum_parse.h"
#include "ricochet/data/level_data.h"

namespace Marmote::MereJoy::Tessel {
namespace {

using Ricochet::Point;

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text).append(1, '"');
  return quoted;
}

// Reads one level text in a single run: Run takes the settings line by line, sets the row lines
// aside, and ReadRows builds the grid once their number is known. The words are views into the
// caller's text, which has to outlive the reader. The position is not rewound, so a reader serves
// one Run.
class LevelReader {
 public:
  LevelReader(std::string_view text, std::string_view source) : m_text(text), m_source(source) {}

  LevelData Run() {
    LevelData level;
    // Each row keeps its line number, because its cells are examined after the whole text is read
    // and a fault must still name the right line.
    std::vector<std::pair<int, std::vector<std::string_view>>> rows;
    bool inRows = false;
    std::map<std::string, int, std::less<>> seen;
    while (NextLine()) {
      std::vector<std::string_view> words = Words(m_line);
      // Blank lines and lines starting with '#' are skipped among the rows too, and do not count
      // as rows. Words yields no empty word, so taking the first character is valid.
      if (words.empty() || words.front().front() == '#') continue;
      if (inRows) {
        if (words.size() != LevelData::MAX_COLUMN)
          Fail("a row of " + std::to_string(words.size()) + " cells; every row has 9");
        rows.emplace_back(m_number, std::move(words));
        continue;
      }
      std::string_view key = words.front();
      // From here on each line that is not skipped is a row, so settings have to come before this
      // one. A second "rows" line would fail as a row of 1 cell.
      if (key == "rows") {
        if (words.size() != 1) Fail("\"rows\" stands alone on its line");
        inRows = true;
        continue;
      }
      // A setting that is left out keeps its LevelData default, such as 10 balls; one given twice
      // is refused rather than letting the later value win.
      if (!seen.emplace(std::string(key), m_number).second) Fail(Quoted(key) + " given twice");
      ReadSetting(level, key, words);
    }
    if (!inRows) Fail("no \"rows\" line");
    ReadRows(level, rows);
    return level;
  }

 private:
  [[noreturn]] void Fail(const std::string& why, int line = 0) const {
    throw LevelFileError(std::string(m_source) + ":" + std::to_string(line ? line : m_number) + ": " + why);
  }

  bool NextLine() {
    if (m_at >= m_text.size()) return false;
    size_t end = m_text.find('\n', m_at);
    m_line = m_text.substr(m_at, end == std::string_view::npos ? std::string_view::npos : end - m_at);
    // The position moves past the newline, so a text ending in one gives no extra empty line:
    // "a\nb\n" and "a\nb" both give two lines.
    m_at = end == std::string_view::npos ? m_text.size() : end + 1;
    ++m_number;
    return true;
  }

  // A carriage return separates words like a blank, so files with CRLF line ends read the same as
  // those with LF.
  static std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
        ++i;
      size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        ++i;
      if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
  }

  std::int32_t Number(std::string_view word, int line = 0) const {
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up, so "12x", "1.5" and an empty word fail, as does a number
    // too large for 32 bits. A minus sign is accepted, so callers check the range where it
    // matters.
    if (error != std::errc() || end != word.data() + word.size()) Fail(Quoted(word) + " is not a whole number", line);
    return value;
  }

  void Expect(const std::vector<std::string_view>& words, size_t count) const {
    // The count leaves out the key itself: "boss 3 40" is three words and two values.
    if (words.size() != count + 1) Fail(Quoted(words.front()) + " takes " + std::to_string(count) + " value(s)");
  }

  void ReadSetting(LevelData& level, std::string_view key, const std::vector<std::string_view>& words) {
    if (key == "mode") {
      Expect(words, 1);
      auto mode = QIB::Table::TryEnumParse<LevelData::Mode>(words[1]);
      // The mode has to be spelled by name: a word that reads as a whole number is refused even if
      // the enum parser takes it.
      if (!mode || QIB::Table::detail::WholeNumber(words[1])) Fail("unknown mode " + Quoted(words[1]));
      level.m_mode = *mode;
    } else if (key == "level") {
      Expect(words, 1);
      level.m_levelIndex = Number(words[1]);
    } else if (key == "balls") {
      Expect(words, 1);
      level.m_initialBallCount = Number(words[1]);
      if (level.m_initialBallCount < 1) Fail("a level starts with at least one ball");
    } else if (key == "boss") {
      Expect(words, 2);
      level.m_bossId = Number(words[1]);
      level.m_bossDurability = Number(words[2]);
    } else if (key == "color") {
      Expect(words, 1);
      level.m_refColorIndex = Number(words[1]);
    } else if (key == "helper") {
      Expect(words, 2);
      // The position is held as floats but written in whole numbers, matching what ToText puts
      // out.
      level.m_helperPosition = {static_cast<float>(Number(words[1])), static_cast<float>(Number(words[2]))};
    } else if (key == "colors") {
      Expect(words, 1);
      level.m_maxColorType = Number(words[1]);
    } else if (key == "baseScore") {
      Expect(words, 1);
      level.m_baseScore = Number(words[1]);
    } else if (key == "totals") {
      Expect(words, 4);
      level.m_totalCellCount = Number(words[1]);
      level.m_waves = Number(words[2]);
      level.m_baseCellCount = Number(words[3]);
      level.m_totalScore = Number(words[4]);
    } else {
      Fail("unknown setting " + Quoted(key));
    }
  }

  // Works in two passes: the first fills the anchor slots and notes the covered ones, the second
  // ties each covered slot to its anchor. One pass would not do, since an anchor in a lower row
  // comes later in the file.
  void ReadRows(LevelData& level, const std::vector<std::pair<int, std::vector<std::string_view>>>& rows) {
    auto count = static_cast<std::int32_t>(rows.size());
    if (count == 0) Fail("a level with no rows");
    // Replaces the default 11 rows, so the level has exactly as many rows as the file.
    level.m_rows.assign(static_cast<size_t>(count), LevelData::Row{});
    struct Covered {
      Point at, anchor;
      int line;
    };
    std::vector<Covered> covered;
    for (std::int32_t i = 0; i < count; ++i) {
      // The file has the top row first while row 0 is the bottom one: of 3 lines, the first
      // becomes row 2 and the last row 0.
      std::int32_t rowIndex = count - 1 - i;
      auto& [line, cells] = rows[static_cast<size_t>(i)];
      LevelData::Row& row = level.m_rows[static_cast<size_t>(rowIndex)];
      row.m_row = rowIndex;
      for (std::int32_t column = 0; column < LevelData::MAX_COLUMN; ++column) {
        std::string_view cell = cells[static_cast<size_t>(column)];
        LevelData::Slot& slot = row.m_slots[static_cast<size_t>(column)];
        if (cell == ".") continue;
        // For "^3,0" the anchor is column 3, row 0. The row counts from the bottom, not by the
        // order of lines in the file.
        if (cell.front() == '^') {
          size_t comma = cell.find(',');
          if (comma == std::string_view::npos) Fail("a covered cell is \"^X,Y\"", line);
          Point anchor{Number(cell.substr(1, comma - 1), line), Number(cell.substr(comma + 1), line)};
          covered.push_back({{column, rowIndex}, anchor, line});
          continue;
        }
        size_t first = cell.find(':');
        // Only the first two colons split the cell: "7:20:a:b" is id 7, durability 20 and
        // parameter "a:b". A plain "7" has no colon, so the whole word is the id and the
        // durability stays 0.
        size_t second = first == std::string_view::npos ? first : cell.find(':', first + 1);
        slot.m_type = Number(cell.substr(0, first), line);
        // Zero and negative values are refused because in m_type they mean an empty slot and a
        // covered one.
        if (slot.m_type <= 0) Fail("a cell id is above 0", line);
        if (first != std::string_view::npos)
          slot.m_durability = Number(
              cell.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1),
              line);
        if (slot.m_durability < 0) Fail("a durability below 0", line);
        if (second != std::string_view::npos) slot.m_param = std::string(cell.substr(second + 1));
        slot.m_point = {column, rowIndex};
      }
    }
    for (const Covered& cover : covered) {
      const LevelData::Slot* anchor = nullptr;
      if (cover.anchor.y >= 0 && cover.anchor.y < count && cover.anchor.x >= 0 &&
          cover.anchor.x < LevelData::MAX_COLUMN)
        anchor = &level.m_rows[static_cast<size_t>(cover.anchor.y)].m_slots[static_cast<size_t>(cover.anchor.x)];
      // Covered slots hold 0 or a negative id, so a cover that points at another cover is refused,
      // whatever order they are handled in.
      if (!anchor || anchor->m_type <= 0) Fail("a covered cell whose anchor holds no cell", cover.line);
      // The file gives just the anchor's position; the id to negate comes from the anchor slot.
      level.m_rows[static_cast<size_t>(cover.at.y)].Reserve(cover.at.x, anchor->m_type, cover.anchor);
    }
  }

  std::string_view m_text;
  std::string_view m_source;
  std::string_view m_line;
  size_t m_at = 0;
  // The number of the line last read, 0 before the first.
  int m_number = 0;
};

}  // namespace

// The source is used in fault messages and nowhere else; nothing is opened here.
LevelData LevelData::Parse(std::string_view text, std::string_view source) {
  return LevelReader(text, source).Run();
}

// Writes the settings in a fixed order, then the rows. Comments and spacing of a text that was
// parsed earlier are not kept.
std::string LevelData::ToText() const {
  std::ostringstream out;
  out << "mode " << QIB::Table::EnumName(m_mode) << "\nlevel " << m_levelIndex << "\nballs " << m_initialBallCount
      << "\n";
  // Without a boss the line is left out, and Parse then keeps the default id 0.
  if (m_bossId > 0) out << "boss " << m_bossId << " " << m_bossDurability << "\n";
  // The casts drop a fraction of the helper position, because Parse takes whole numbers there:
  // 2.75 is written as 2.
  out << "color " << m_refColorIndex << "\nhelper " << static_cast<int>(m_helperPosition.x) << " "
      << static_cast<int>(m_helperPosition.y) << "\ncolors " << m_maxColorType << "\nbaseScore " << m_baseScore
      << "\ntotals " << m_totalCellCount << " " << m_waves << " " << m_baseCellCount << " " << m_totalScore
      << "\nrows\n";
  // Runs from the top row down, the mirror of the index flip in ReadRows, so rows come back at the
  // same index.
  for (std::int32_t row = MaxRow() - 1; row >= 0; --row) {
    const Row& line = m_rows[static_cast<size_t>(row)];
    for (std::int32_t column = 0; column < MAX_COLUMN; ++column) {
      const Slot& slot = line.m_slots[static_cast<size_t>(column)];
      std::string cell = ".";
      if (slot.m_type > 0) {
        // The durability is written even when it is 0, as "7:0", so that a parameter, if there is
        // one, lands after the second colon.
        cell = std::to_string(slot.m_type) + ":" + std::to_string(slot.m_durability);
        if (!slot.m_param.empty()) cell += ":" + slot.m_param;
      } else if (slot.m_type < 0) {
        // The id is not written for a covered slot; ReadRows takes it again from the anchor.
        cell.assign(1, '^')
            .append(std::to_string(slot.m_point.x))
            .append(1, ',')
            .append(std::to_string(slot.m_point.y));
      }
      out << (column ? " " : "") << cell;
    }
    out << "\n";
  }
  return out.str();
}

}  // namespace Marmote::MereJoy::Tessel
