/*
 * Builds one row of five slots as it is created and removes it once it is far below the lower
 * snake. Pieces are sized and labelled first, then a random set of slots is shown; a barrier row
 * may then get a pick-up, a block row a waypoint. The waypoint comes last because it is chosen
 * from the labels and the slots' visibility. GetEasy, GetLeft and GetRight later move the first
 * waypoint by this row's values.
 */
#include "snake_blocks/row_climb/bridge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "platform/log.h"
#include "snake_blocks/core/draws.h"
#include "snake_blocks/race/ai_guide.h"
#include "snake_blocks/race/easiest_column.h"
#include "snake_blocks/race/leading_snake.h"
#include "snake_blocks/row_climb/game_progress.h"
#include "snake_blocks/row_climb/life.h"
#include "snake_blocks/row_climb/random_manager.h"
#include "snake_blocks/row_climb/row_piece.h"
#include "snake_blocks/row_climb/timed_powers.h"

namespace snake_blocks {

// Shared by the rows: the pick-ups left until a power, with 0 asking for a new draw.
int Bridge::amount_of_food = 0;

void Bridge::OnCreate() {
  engine::Engine& engine = GetEngine();
  const engine::Viewport& viewport = engine.GetViewport();
  // Used when there is no main camera or its view has no height.
  float aspect = 0.5625f;
  if (engine::Camera* camera = engine::Camera::Main(engine)) {
    engine::Rect view = camera->ViewRect(viewport);
    if (view.h > 0) aspect = view.w / view.h;
  }
  platform::LogDebug("Screen Width : " + std::to_string(viewport.Output().w) +
                     "camera apect is:" + std::to_string(aspect));
  // Narrow views shrink the row: 9 by 20 is 0.45 and gives 0.9, while 9 by 16 keeps full size.
  GetTransform().SetLocalScale(aspect <= 0.5f ? 0.9f : 1.0f);
  if (!isCircle) {
    // Drawn before SizeSlots and the placing steps, which all use it; a circle row keeps the
    // height it came with.
    height = DrawFloat(engine.GetRandom(), 0.7f, 1.7f);
    Marker().GetTransform().SetLocalPosition({0, height});
  }
  SizeSlots();
  ShowSlots();
  if (isBarrier) PlacePickUp();
  if (!isBarrier && AIGuide::listExists) PlaceGuide();
}

void Bridge::SizeSlots() {
  for (int index = 1; index <= 5; ++index) {
    engine::Object& slot = SlotAt(index);
    if (slot.ChildCount() == 0) continue;
    engine::Object& piece = slot.Child(0);
    // At height 1 a block piece becomes 0.6035 high and a barrier piece 0.7635.
    if (auto* sized = piece.Get<RowPiece>())
      sized->SetHeight(isCircle ? blockBase : ((isBarrier ? 16.0f : 0.0f) + height * 60.35f) / 100.0f);
    if (isBarrier || piece.ChildCount() == 0) continue;
    if (auto* label = piece.Child(0).Get<engine::WorldText>())
      label->SetText(std::to_string(DrawInt(GetEngine().GetRandom(), 1, GameProgress::max_life)));
  }
}

void Bridge::ShowSlots() {
  engine::Random& random = GetEngine().GetRandom();
  int shown = isBarrier ? RandomManager::get_next_amount_barrier(random) : RandomManager::get_next_amount(random);
  // The order holds slot numbers from 1 to 5 and its first entries are shown: with 3 shown and the
  // order 4, 1, 5, 2, 3, slots 2 and 3 are hidden.
  std::array<int, 5> order = RandomManager::random_indices(random);
  for (int i = 0; i < 5; ++i)
    SlotAt(order[static_cast<size_t>(i)]).SetActive(i < shown);
}

void Bridge::PlacePickUp() {
  engine::Random& random = GetEngine().GetRandom();
  // A draw of 17 or more, out of 10 to 20, leaves the row without a pick-up.
  if (DrawFloat(random, 10, 20) >= 17) return;
  if (amount_of_food == 0) amount_of_food = DrawInt(random, 6, 9);
  float x = static_cast<float>(RoundHalfEven(DrawFloat(random, -2, 2)));
  float jitter = DrawFloat(random, -0.3f, 0.3f);
  bool anyPower = Speed::active || MagnetPower::active || DoubleScore::active || Destroyer::active;
  // The count stands still while a power is active. Drawn as 6 with none active, it gives five
  // foods as it falls from 5 to 1, then a power at 0.
  if (Powers::me() && !anyPower) amount_of_food -= 1;
  engine::Object* pickUp = nullptr;
  if (amount_of_food != 0) {
    if (food) pickUp = &GetEngine().Instantiate(*food, &GetObject());
  } else if (Powers* powers = Powers::me()) {
    pickUp = powers->GetPower();
    // The power joins the row before it is placed, as the position below is local to the row.
    if (pickUp) pickUp->SetParent(&GetObject());
  }
  if (pickUp) pickUp->GetTransform().SetLocalPosition({x + jitter, height * 0.5f});
}

std::array<int, 5> Bridge::SlotValues() const {
  // Hidden and empty slots keep 0, which makes a gap the lowest value and so the first choice for
  // a waypoint.
  std::array<int, 5> values{};
  for (int index = 1; index <= 5; ++index) {
    engine::Object& slot = SlotAt(index);
    if (!slot.ActiveSelf() || slot.ChildCount() == 0) continue;
    // A piece with a Life reports its current count, which takes precedence over the label.
    if (auto* life = slot.Child(0).Get<Life>()) {
      values[static_cast<size_t>(index - 1)] = life->life_count;
    } else if (slot.Child(0).ChildCount() > 0) {
      // Not yet made: the value is still only on its label.
      if (auto* label = slot.Child(0).Child(0).Get<engine::WorldText>())
        values[static_cast<size_t>(index - 1)] = std::atoi(label->Text().c_str());
    }
  }
  return values;
}

void Bridge::PlaceGuide() {
  if (!guide) return;
  std::array<int, 5> values = SlotValues();
  int column = 0;
  // The back of the list is the newest waypoint; staying near its column keeps the path from
  // swinging across the field. Without one, a random column among the lowest is taken.
  AIGuide* last = AIGuide::guides.empty() ? nullptr : AIGuide::guides.back().Get();
  if (!last) {
    int lowest = *std::min_element(values.begin(), values.end());
    std::vector<int> candidates;
    for (int c = -2; c <= 2; ++c)
      if (values[SlotOf(c)] == lowest) candidates.push_back(c);
    column =
        candidates[static_cast<size_t>(DrawInt(GetEngine().GetRandom(), 0, static_cast<int>(candidates.size()) - 1))];
  } else {
    column = EasiestColumn(values, -2, 2, last->GetTransform().LocalPosition().x);
  }
  engine::Object& waypoint = GetEngine().Instantiate(*guide, &GetObject());
  float jitter = DrawFloat(GetEngine().GetRandom(), -0.3f, 0.3f);
  waypoint.GetTransform().SetLocalPosition({static_cast<float>(column) + jitter, height * 0.5f});
  if (auto* placed = waypoint.Get<AIGuide>()) placed->br = this;
}

void Bridge::MoveGuideTo(int from, int to, int c) {
  AIGuide* first = AIGuide::First();
  if (!first) return;
  // The values are read again, so changes since the row was built count. The waypoint goes to the
  // middle of the column, without jitter.
  int column = EasiestColumn(SlotValues(), from, to, static_cast<float>(c));
  first->GetTransform().SetLocalPosition({static_cast<float>(column), height * 0.5f});
}

void Bridge::GetEasy(int c) {
  MoveGuideTo(-2, 2, c);
}

void Bridge::GetLeft(int c) {
  // The clamp keeps the range within the five slots and never empty: a c of -3 leaves just column
  // -2.
  MoveGuideTo(-2, std::clamp(c, -2, 2), c);
}

void Bridge::GetRight(int c) {
  MoveGuideTo(std::clamp(c, -2, 2), 2, c);
}

void Bridge::DeactiveAll() {
  for (int index = 1; index <= 5; ++index)
    SlotAt(index).SetActive(false);
}

void Bridge::OnUpdate() {
  engine::Object* tail = LeadingSnake::tail.Get();
  // Without a tail no row is removed.
  if (tail && GetTransform().Position().y < tail->GetTransform().Position().y - 11) GetObject().Destroy();
}

}  // namespace snake_blocks
