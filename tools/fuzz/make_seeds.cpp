// Writes seed streams for the fuzzers: a fresh player record, a played one, and a saved classic game.
#include <fstream>
#include <string>

#include "ricochet/data/level_data.h"
#include "ricochet_harness.h"

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : ".";
  Ricochet::fuzzing::HarnessWorld world;
  Ricochet::PlayerManager::Load();
  std::ofstream(folder + "/player_new.bin", std::ios::binary) << Ricochet::PlayerManager::Record()->ToBytes();
  Ricochet::PlayerManager::ClearLevel(4, 3);
  Ricochet::PlayerManager::AddItem("bomb", 2);
  Ricochet::PlayerManager::UpdateBestScore("stage", 900);
  std::ofstream(folder + "/player_played.bin", std::ios::binary) << Ricochet::PlayerManager::Record()->ToBytes();
  auto level = Marmote::MereJoy::Tessel::LevelData::Parse("rows\n1:3 . ^0,0 . . . . . 2:1:k\n", "seed").Instantiate();
  std::ofstream(folder + "/level.bin", std::ios::binary) << level->ToBytes();
  return 0;
}
