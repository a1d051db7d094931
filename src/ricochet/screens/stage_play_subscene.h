#pragma once
#include "ricochet/data/content_configure.h"
#include "ricochet/screens/play_subscene.h"

namespace Ricochet {

// Numbered stages with a star rating; a boss stage repeats its rows until the boss falls.
class StagePlaySubscene : public PlaySubscene {
 public:
  PlayRating Rating() const { return m_rating; }
  float RatingProgress() const { return m_ratingProgress; }
  void OnActive(QIB::UI::ArgumentList arguments) override;

 protected:
  void EnterPrepare() override;
  void OnUpdateScore(std::int32_t total, std::int32_t added, std::int32_t combo) override;
  std::shared_ptr<Level::Row> BuildRowData(std::int32_t row) override;
  void VerifyRowData(Level::Row&) override {}
  void ShowResult(bool cleared) override;
  void OnNextLevel() override;

 private:
  void UpdateRating();
  PlayRating m_rating = PlayRating::None;
  std::int32_t m_totalBrickScore = 0;
  float m_ratingProgress = 0;
};

}  // namespace Ricochet
