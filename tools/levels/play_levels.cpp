// Plays the shipped stages with the aiming bot on the real board, headless, and writes what it found: for
// each stage how many of its runs cleared it with no item, its best score and the volleys of that run.
//
//   ricochet_play_levels ASSETS OUT.tsv [RUNS] [FIRST] [LAST]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless_round.h"

namespace {

using namespace Ricochet;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s ASSETS OUT.tsv [RUNS] [FIRST] [LAST]\n", argv[0]);
    return 2;
  }
  std::string assets = argv[1];
  int runs = argc > 3 ? std::atoi(argv[3]) : 6;
  int first = argc > 4 ? std::atoi(argv[4]) : 1;
  int last = argc > 5 ? std::atoi(argv[5]) : 100;
  std::ofstream out(argv[2]);
  out << "level\truns\tcleared\tbest_score\tbest_volleys\tmedian_score\tangles\n";
  LevelBot::HeadlessRound round(assets);
  for (int number = first; number <= last; ++number) {
    char name[64];
    std::snprintf(name, sizeof name, "/ricochet/levels/stage/level_%07d.txt", number);
    std::string text = ReadFile(assets + name);
    if (text.empty()) continue;
    int cleared = 0;
    LevelBot::Outcome best;
    std::vector<int> scores;
    for (int run = 0; run < runs; ++run) {
      LevelBot::Style style = LevelBot::StyleOf(number, run);
      LevelBot::Outcome outcome = round.Run(text, style);
      if (outcome.cleared) {
        ++cleared;
        scores.push_back(outcome.score);
        if (!best.cleared || outcome.score > best.score) best = outcome;
      }
    }
    std::sort(scores.begin(), scores.end());
    int median = scores.empty() ? 0 : scores[scores.size() / 2];
    out << number << '\t' << runs << '\t' << cleared << '\t' << best.score << '\t' << best.volleys << '\t' << median
        << '\t';
    for (size_t i = 0; i < best.angles.size(); ++i)
      out << (i ? "," : "") << best.angles[i];
    out << '\n';
    out.flush();
    std::printf("stage %3d: %d/%d cleared, best %d in %d volleys\n", number, cleared, runs, best.score, best.volleys);
    std::fflush(stdout);
  }
  return round.Errors() == 0 ? 0 : 1;
}
