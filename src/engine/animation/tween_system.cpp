/*
 * Keeps the tweens that run on their own in two lists: new ones wait in m_pending, and OnAnimate
 * merges them into m_running before it moves anything. One live root at a time is meant to drive a
 * property, so a newcomer or a direct set ends the earlier claimant without completion. Ending
 * marks a tween dead and releases its claims, while its slot stays until the sweep that closes
 * OnAnimate. The tweened flag on an object stands while a live root still claims the property.
 */
#include "engine/animation/tween_system.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/support/random.h"

namespace engine {
namespace {

void OnPropertySet(Object& object, Animated property) {
  if (auto* system = object.GetEngine().GetSystem<TweenSystem>()) system->OnDirectSet(object, property);
}

}  // namespace

TweenSystem::TweenSystem() {
  // The hook belongs to Object as a whole rather than to one engine, so OnPropertySet finds the
  // system through the object and does nothing when its engine has none.
  Object::PropertySetHook() = &OnPropertySet;
}

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Of(const Object& object) {
  auto* system = object.GetEngine().GetSystem<TweenSystem>();
  if (!system) throw std::logic_error("tween of " + object.Name() + ": the engine has no tween system");
  return *system;
}

template <class Visit>
void TweenSystem::ForEachRoot(Visit visit) const {
  // Skips slots emptied by Detach and tweens already ended. A visitor must not start tweens, since
  // that would grow m_pending during the walk; callers collect matches first and act afterwards.
  for (auto* list : {&m_running, &m_pending})
    for (const auto& core : *list)
      if (core && !core->dead) visit(*core);
}

Ref<detail::TweenCore> TweenSystem::Start(std::unique_ptr<detail::TweenCore> core) {
  // Taken before the move into m_pending, while core still owns the tween.
  Ref<detail::TweenCore> ref(*core);
  if (core->claims) core->target->SetTweened(core->property, true);
  // Tweens made in the same step settle among themselves when they are merged, so that the parts of a
  // sequence being built do not end each other.
  KillClaimants(*core, false);
  m_pending.push_back(std::move(core));
  return ref;
}

std::unique_ptr<detail::TweenCore> TweenSystem::Detach(detail::TweenCore& core) {
  for (auto* list : {&m_pending, &m_running})
    for (auto& slot : *list)
      if (slot.get() == &core) return std::move(slot);
  // Null when the tween is in neither list. On success the emptied slot stays behind, so a walk in
  // progress keeps its place.
  return nullptr;
}

void TweenSystem::KillClaimants(const detail::TweenCore& newcomer, bool pendingToo) {
  std::vector<std::pair<Ref<Object>, Animated>> claims;
  newcomer.CollectClaims(claims);
  if (claims.empty()) return;
  std::vector<detail::TweenCore*> doomed;
  ForEachRoot([&](detail::TweenCore& other) {
    // Another tween that is still pending is spared unless pendingToo is set.
    if (&other == &newcomer || (other.pending && !pendingToo)) return;
    for (auto& [object, property] : claims)
      if (object && other.Claims(*object, property)) {
        doomed.push_back(&other);
        return;
      }
  });
  for (auto* core : doomed) {
    // Ending the old tween may clear a flag the two share, because a newcomer from Start is in
    // neither list yet and Claimed cannot see it. Hence the flags are raised again below.
    EndTween(*core, false);
    // The newcomer's own flags stay set.
    for (auto& [object, property] : claims)
      if (object) object->SetTweened(property, true);
  }
}

void TweenSystem::ReleaseClaims(const detail::TweenCore& core) {
  std::vector<std::pair<Ref<Object>, Animated>> claims;
  core.CollectClaims(claims);
  // Another live root may claim the same property, so the flag drops only when none does. The
  // tween being released must already be marked dead, or it would count as a claimant itself.
  for (auto& [object, property] : claims)
    if (Object* live = object.Get(); live && !Claimed(*live, property)) live->SetTweened(property, false);
}

bool TweenSystem::Claimed(const Object& object, Animated property) const {
  bool found = false;
  ForEachRoot([&](const detail::TweenCore& core) { found = found || core.Claims(object, property); });
  return found;
}

void TweenSystem::EndTween(detail::TweenCore& root, bool complete) {
  if (root.dead) return;
  // Marked first, so that ReleaseClaims overlooks this root and a kill from within the callback
  // returns at once. The callback runs last, when the flags are settled and new tweens can be
  // started.
  root.dead = true;
  ReleaseClaims(root);
  if (complete) root.RunCallback(root.onComplete);
}

void TweenSystem::Kill(detail::TweenCore& core) {
  EndTween(core.Root(), false);
}

void TweenSystem::DropPart(detail::TweenCore& part) {
  if (part.dead) return;
  part.dead = true;
  ReleaseClaims(part);
}

void TweenSystem::Complete(detail::TweenCore& core) {
  detail::TweenCore& root = core.Root();
  if (root.dead) return;
  // A tween that is no longer alive ends without its completion callback, even when completion was
  // asked for.
  if (!root.Alive()) return EndTween(root, false);
  if (root.Endless()) root.loops = 1;  // an endless tween completes at the end of a forward pass
  root.elapsed = root.Length();
  root.Goto(root.elapsed);
  EndTween(root, true);
}

void TweenSystem::KillTweensOf(Object& object, bool complete) {
  // Held as Refs because completing one tween runs its callback, which may end others in the list;
  // each is tested again before use.
  std::vector<Ref<detail::TweenCore>> matches;
  ForEachRoot([&](detail::TweenCore& core) {
    if (core.target.Get() == &object || core.Claims(object, Animated::Value, true)) matches.emplace_back(core);
  });
  for (auto& core : matches)
    if (core) complete ? Complete(*core) : Kill(*core);
}

void TweenSystem::KillTweensOf(Object& object, Animated property) {
  OnDirectSet(object, property);
}

bool TweenSystem::IsTweening(const Object& object) const {
  bool found = false;
  ForEachRoot([&](const detail::TweenCore& core) {
    found = found || core.target.Get() == &object || core.Claims(object, Animated::Value, true);
  });
  return found;
}

int TweenSystem::Count() const {
  int count = 0;
  ForEachRoot([&](const detail::TweenCore&) { ++count; });
  return count;
}

float TweenSystem::Random01(const Engine& engine) {
  if (Random* random = engine.GetServices().random) return random->Value();
  // 16777216 is 2^24, and a float holds 24 bits exactly. A draw of 0x80000000 shifts to 8388608
  // and gives 0.5.
  return static_cast<float>(m_fallback.NextBits() >> 8) / 16777216.0f;
}

void TweenSystem::OnDirectSet(Object& object, Animated property) {
  std::vector<detail::TweenCore*> doomed;
  ForEachRoot([&](detail::TweenCore& core) {
    if (core.Claims(object, property)) doomed.push_back(&core);
  });
  for (auto* core : doomed)
    EndTween(*core, false);
  // Cleared even when no tween claimed the property.
  object.SetTweened(property, false);
}

void TweenSystem::MergePending() {
  // In place, so that every tween stays visible to the claim checks while the others are merged.
  for (auto& slot : m_pending) {
    if (!slot || slot->dead) continue;
    slot->pending = false;
    // The last one started wins. With A and B on the same scale, A merges while B is still pending
    // and is spared; then B merges and ends A, which is running by then.
    KillClaimants(*slot, false);
    m_running.push_back(std::move(slot));
  }
  m_pending.clear();
}

void TweenSystem::OnAnimate(Engine&, float gameDt, float realDt) {
  MergePending();
  // By index: callbacks may start tweens (they wait in the pending list) or move one into a sequence.
  for (const auto& i : m_running) {
    detail::TweenCore* core = i.get();
    if (!core || core->dead) continue;
    if (!core->Alive()) {
      EndTween(*core, false);
      continue;
    }
    core->elapsed += core->unscaled ? realDt : gameDt;
    core->Goto(core->elapsed);
    // Goto may have ended the tween, so dead is tested again. With a length of 0.5 and steps of
    // 0.2, the tween completes on the third step, at 0.6.
    if (!core->dead && !core->Endless() && core->elapsed >= core->Length()) EndTween(*core, true);
  }
  // Slots are removed only here, after the walk.
  std::erase_if(m_running, [](const auto& core) { return !core || core->dead; });
}

}  // namespace engine
