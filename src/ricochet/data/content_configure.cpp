/*
 * Answers questions about configured content: the rating for a progress, the colours of bricks and
 * texts, the difficulty mode of a phase and a randomly drawn reward. The lookups change nothing in
 * the configuration, and bad indexes or empty lists lead to white, null or no value instead of a
 * failure.
 */
#include "ricochet/data/content_configure.h"

#include <algorithm>

#include "engine/support/random.h"

namespace Ricochet {

void ContentConfigure::Initialize(std::function<void(bool)> /*done*/) {}

PlayRating ContentConfigure::CalcPlayRating(float progress) const {
  // Thresholds are shares of m_rating3, so a progress of 1 earns Step3. The highest is tested
  // first because a high progress passes the lower ones too.
  if (progress >= m_rating3 / m_rating3) return PlayRating::Step3;
  if (progress >= m_rating2 / m_rating3) return PlayRating::Step2;
  if (progress >= m_rating1 / m_rating3) return PlayRating::Step1;
  return PlayRating::None;
}

float ContentConfigure::GetPlayRatingValue(PlayRating rating) const {
  switch (rating) {
    case PlayRating::Step1:
      return m_rating1;
    case PlayRating::Step2:
      return m_rating2;
    case PlayRating::Step3:
      return m_rating3;
    default:
      return 0;
  }
}

engine::Color ContentConfigure::Shade(const std::vector<engine::Color>& palette, std::int32_t index, float base,
                                      float step) const {
  if (m_refColorIndex >= 0) {
    // A reference colour outside the palette is damaged content: white, never a read past the end.
    if (static_cast<size_t>(m_refColorIndex) >= palette.size()) return engine::Color::White();
    // Each index shades the one reference colour, alpha included. With the brick values 1.6 and
    // 0.2, index 0 gives a factor of 1.6 and index 3 gives 1.0.
    float factor = base - step * static_cast<float>(index);
    engine::Color colour = palette[static_cast<size_t>(m_refColorIndex)];
    return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a * factor};
  }
  if (index < 0 || static_cast<size_t>(index) >= palette.size()) return engine::Color::White();
  return palette[static_cast<size_t>(index)];
}

engine::Color ContentConfigure::GetBrickColor(std::int32_t index) const {
  return Shade(m_brickColors, index, 1.6f, 0.2f);
}

engine::Color ContentConfigure::GetTextColor(std::int32_t index) const {
  return Shade(m_textColors, index, 1.5f, 0.05f);
}

engine::Color ContentConfigure::GeLauncherCategoryColor(std::int32_t category) const {
  if (category < 0 || static_cast<size_t>(category) >= m_launcherCategoryColor.size()) return engine::Color::White();
  return m_launcherCategoryColor[static_cast<size_t>(category)];
}

const ClassicDiffMod* ContentConfigure::GetClassicDiffMode(std::int32_t phase) const {
  // Every third phase past the minimum has a mode: with a minimum of 10 these are 12, 15 and 18.
  if (phase <= m_classMinDiffMode || (phase - m_classMinDiffMode) % 3 != 2) return nullptr;
  // The last mode that has begun by this phase.
  const auto mode = std::find_if(m_classDiffModes.rbegin(), m_classDiffModes.rend(),
                                 [phase](const ClassicDiffMod& entry) { return entry.m_level <= phase; });
  // The search runs from the back, so the list must be in rising order of m_level. The pointer
  // leads into that list and lasts only while it is unchanged.
  return mode == m_classDiffModes.rend() ? nullptr : &*mode;
}

std::optional<Data::Reward> ContentConfigure::RandomRewardOf(const std::vector<RandomReward>& list) const {
  if (list.empty()) return std::nullopt;
  engine::Random& random = GetEngine().GetRandom();
  float total = 0;
  for (const RandomReward& entry : list)
    total += entry.m_percentage;
  // Percentages act as weights and need not add up to 100. With weights 1 and 3, a draw of 2.5
  // passes the first sum, 1, and stops at the second, 4.
  float draw = random.Range(0.0f, total);
  const RandomReward* chosen = nullptr;
  float sum = 0;
  for (const RandomReward& entry : list) {
    sum += entry.m_percentage;
    if (draw <= sum) {
      chosen = &entry;
      break;
    }
  }
  // If the draw matched no entry, one is picked with equal chance, so a non-empty list always
  // yields a reward.
  if (!chosen) chosen = &list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
  // The upper bound is exclusive, so adding 1 lets m_maxValue itself come up.
  int count = random.Range(chosen->m_minValue, chosen->m_maxValue + 1);
  return Data::Reward(chosen->m_rewardType, chosen->m_id, count);
}

}  // namespace Ricochet
