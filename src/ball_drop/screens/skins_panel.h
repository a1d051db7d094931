#pragma once
#include <array>

#include "ball_drop/screens/base_panel.h"
#include "ball_drop/screens/list_view.h"
#include "engine/support/math.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

namespace ball_drop {

// One row of the skin shop: three cells, each a background, the points missing, a video mark, the skin's
// picture and an in-use mark.
class SkinsItem : public engine::Component {
 public:
  int row = -1;
  std::array<engine::Ref<engine::Object>, 3> cells;
  std::array<engine::Ref<engine::Image>, 3> imgBottoms;
  std::array<engine::Ref<engine::Text>, 3> labCounts;
  std::array<engine::Ref<engine::Object>, 3> imgMvs;
  std::array<engine::Ref<engine::Image>, 3> imgBalls;
  std::array<engine::Ref<engine::Object>, 3> imgSelects;
};

// The ball-skin shop: skins are paid point by point with the points earned per game, or won by a video.
class SkinsPanel : public BasePanel {
 public:
  engine::Ref<engine::Text> labNowSP;
  engine::Ref<ListView> listView;
  engine::Color colorActived = engine::Color::Hex(0x3B3585);
  int cacheSelect = -1;
  bool todayVideoSkin = false;

  void OnItemClick(int row, int cell);
  void OnClose();
  void OnItemShow(engine::Object& rowObject, int rowIndex);
  void OnAdsCallback(int type, const std::string& msg);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::int64_t NowSeconds() const;
  void Refresh();
  int m_backHandle = 0;
  bool m_listReady = false;
};

}  // namespace ball_drop
