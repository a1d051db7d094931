/*
 * Advances the world by one fixed step and reports touches as events. Box2D moves the solver
 * bodies and calls back into ShouldCollide, BeginContact and EndContact, while Swept bodies are
 * moved afterwards by SweepBall, which traces a circle from bounce to bounce. Touches are
 * remembered in contacts, in each swept body's touching list and in triggers, and stepIndex tells
 * a new one from one that goes on. The order in Step matters: PassTriggers comes last because it
 * reads the index entries and paths that the earlier phases leave behind.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/backend/world_impl.h"

namespace engine::physics {
namespace {

// Relies on the fixture carrying its collider's index in its user data.
std::uint32_t ColliderOf(b2Fixture* fixture) {
  return static_cast<std::uint32_t>(fixture->GetUserData().pointer);
}

// The path must hold at least one point, since front() of an empty vector is undefined; SweepBall
// adds two or more before calling.
Box2 PathBounds(const std::vector<V2>& path, double r) {
  Box2 box{path.front(), path.front()};
  for (V2 p : path) {
    box.lower = {std::min(box.lower.x, p.x), std::min(box.lower.y, p.y)};
    box.upper = {std::max(box.upper.x, p.x), std::max(box.upper.y, p.y)};
  }
  box.lower -= V2{r, r};
  box.upper += V2{r, r};
  return box;
}

}  // namespace

void World::Step() {
  WorldImpl& w = *m_impl;
  // Events not yet read from the step before are lost here, and reading starts again from the
  // first.
  w.events.clear();
  w.nextEvent = 0;
  ++w.stepIndex;
  // Old poses must be saved before the solver moves anything: they are where a moving circle's
  // track through the step begins. Slot 0 is passed over, as SweepBall uses index 0 to mean no
  // collider.
  for (std::uint32_t i = 1; i < w.bodies.size(); ++i) {
    BodyRec& body = w.bodies[i];
    if (body.alive) body.previous = w.PoseOf(body);
  }
  w.solver.Step(w.settings.step, 8, 3);
  w.EmitSolverStays();
  w.PlaceMovedSolverBodies();
  // Swept bodies go after the solver bodies have been placed again, so they bounce off where those
  // now stand.
  for (std::uint32_t i = 1; i < w.bodies.size(); ++i) {
    const BodyRec& body = w.bodies[i];
    if (body.alive && body.enabled && body.kind == BodyKind::Swept) w.SweepBall(i);
  }
  w.PassTriggers();
}

bool WorldImpl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const ColliderRec& ca = colliders[ColliderOf(a)];
  const ColliderRec& cb = colliders[ColliderOf(b)];
  return LayersMeet(ca.def.layer, cb.def.layer) && !Ignored(ColliderOf(a), ColliderOf(b));
}

void WorldImpl::BeginContact(b2Contact* contact) {
  const std::uint32_t a = ColliderOf(contact->GetFixtureA());
  const std::uint32_t b = ColliderOf(contact->GetFixtureB());
  auto [pair, fresh] = contacts.try_emplace(PairKey(a, b));
  if (!fresh) {
    // The entry keeps its old begunStep, so no second ContactBegin goes out and the touch can
    // still be reported as a stay in this very step.
    pair->second.pending = false;  // the same touch, found again after a rebuilt fixture
    return;
  }
  pair->second.begunStep = stepIndex;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  const b2Body* bodyA = contact->GetFixtureA()->GetBody();
  const b2Body* bodyB = contact->GetFixtureB()->GetBody();
  const b2Vec2 point = contact->GetManifold()->pointCount > 0 ? manifold.points[0] : bodyA->GetPosition();
  // The velocity of A as seen from B at the point itself, so the spin of both bodies counts.
  const b2Vec2 relative = bodyA->GetLinearVelocityFromWorldPoint(point) - bodyB->GetLinearVelocityFromWorldPoint(point);
  // The solver's normal points from A to B; A is pushed the other way.
  EmitBoth(EventKind::ContactBegin, a, b, FromB2(point), FromB2(-manifold.normal), FromB2(relative));
}

void WorldImpl::EndContact(b2Contact* contact) {
  const std::uint32_t a = ColliderOf(contact->GetFixtureA());
  const std::uint32_t b = ColliderOf(contact->GetFixtureB());
  const auto pair = contacts.find(PairKey(a, b));
  if (pair == contacts.end()) return;
  // Under Keep the entry outlives its contact without an event. BeginContact clears the mark if
  // the solver finds the touch again; otherwise EmitSolverStays drops the entry.
  if (quiet == Quiet::Keep) {
    pair->second.pending = true;
    return;
  }
  // Erased before the silent returns below, so that even an unreported end lets a later touch
  // begin afresh.
  contacts.erase(pair);
  // Ends from our own changes, or from a filter that now keeps the pair apart, are not movement.
  if (quiet == Quiet::Drop || !ShouldCollide(contact->GetFixtureA(), contact->GetFixtureB())) return;
  if (!Live(colliders[a]) || !Live(colliders[b])) return;
  EmitBoth(EventKind::ContactEnd, a, b, {}, {}, {});
}

void WorldImpl::EmitSolverStays() {
  for (b2Contact* contact = solver.GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D also lists contacts whose bounding boxes overlap while the shapes are still apart.
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    const std::uint32_t a = ColliderOf(contact->GetFixtureA());
    const std::uint32_t b = ColliderOf(contact->GetFixtureB());
    const auto pair = contacts.find(PairKey(a, b));
    // A pair that began in step 7 has had its ContactBegin there, so its first stay comes in step
    // 8.
    if (pair == contacts.end() || pair->second.begunStep == stepIndex || pair->second.pending) continue;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Vec2 point = contact->GetManifold()->pointCount > 0 ? manifold.points[0] : b2Vec2_zero;
    const b2Body* bodyA = contact->GetFixtureA()->GetBody();
    const b2Body* bodyB = contact->GetFixtureB()->GetBody();
    const b2Vec2 relative =
        bodyA->GetLinearVelocityFromWorldPoint(point) - bodyB->GetLinearVelocityFromWorldPoint(point);
    EmitBoth(EventKind::ContactStay, a, b, FromB2(point), FromB2(-manifold.normal), FromB2(relative));
  }
  // This has to wait until the solver has run, which is when BeginContact can rescue a pending
  // entry. What is still pending goes without a ContactEnd; the flag saves walking the map in
  // other steps.
  if (anyPending) {
    // A rebuilt fixture that the solver did not find touching again has let go without moving.
    std::erase_if(contacts, [](const auto& entry) { return entry.second.pending; });
    anyPending = false;
  }
}

void WorldImpl::PlaceMovedSolverBodies() {
  for (std::uint32_t i = 1; i < bodies.size(); ++i) {
    const BodyRec& body = bodies[i];
    if (!body.alive || !body.enabled || !body.solver || body.kind == BodyKind::Static || !body.solver->IsAwake()) {
      continue;
    }
    const Placement before = Placement::FromAngle(ToV2(body.previous.position), body.previous.angle);
    for (std::uint32_t c : body.colliders) {
      if (!Live(colliders[c])) continue;
      // A moving circle's index entry spans its whole step, so triggers see where it passed.
      if (colliders[c].local.IsCircle()) {
        // Only circles get the box of their old place as well, because TriggerOverlaps follows
        // only circles along their way and tests other shapes where they stand.
        const Box2 was = BoundsOf(Transformed(colliders[c].local, before));
        PlaceCollider(c, &was);
      } else {
        PlaceCollider(c);
      }
    }
  }
}

// Swept bodies are not solid to each other, so two balls pass through one another, and a ball
// never hits colliders of its own body.
bool WorldImpl::SolidFor(std::uint32_t candidate, std::uint32_t ball) const {
  const ColliderRec& other = colliders[candidate];
  const ColliderRec& self = colliders[ball];
  return other.body != self.body && !other.def.trigger && bodies[other.body].kind != BodyKind::Swept &&
         LayersMeet(self.def.layer, other.def.layer) && !Ignored(candidate, ball);
}

void WorldImpl::SweepBall(std::uint32_t index) {
  BodyRec& body = bodies[index];
  // Last step's touches end now: an elastic ball leaves what it hit at once.
  for (const BodyRec::Touch& touch : body.touching) {
    const ColliderRec& other = colliders[touch.collider];
    // The slot may since have been given to another collider, or the collider switched off and on;
    // such a touch ends without an event.
    if (!other.alive || other.generation != touch.generation || other.switchEpoch != touch.epoch) continue;
    for (std::uint32_t own : body.colliders) {
      if (Live(colliders[own]) && colliders[own].local.IsCircle()) {
        EmitBoth(EventKind::ContactEnd, own, touch.collider, {}, {}, {});
        break;
      }
    }
  }
  body.touching.clear();
  const double dt = settings.step;
  std::uint32_t ball = 0;
  for (std::uint32_t c : body.colliders) {
    if (Live(colliders[c]) && colliders[c].local.IsCircle() && !colliders[c].def.trigger) {
      ball = c;
      break;
    }
  }
  body.path.clear();
  // Without a live, solid circle nothing can bounce, so the body moves straight on. Its path stays
  // empty, which makes TriggerOverlaps compare the shapes where they stand.
  if (ball == 0) {
    body.position += body.direction * (body.speed * dt);
    PlaceBody(index);
    return;
  }
  const Placement place = PlacementOf(body);
  // The circle may sit off the body's origin, so the sweep follows its centre and the body is
  // later moved by the difference.
  const V2 start = Transformed(colliders[ball].local, place).center;
  const double r = colliders[ball].local.radius;
  V2 centre = start;
  const auto touch = [&](std::uint32_t other, V2 point, V2 normal, V2 velocityBefore) {
    // A collider hit twice in one step is reported once: a ball bouncing left, right and left
    // between two walls gives two begins.
    const bool again = std::any_of(body.touching.begin(), body.touching.end(),
                                   [&](const BodyRec::Touch& t) { return t.collider == other; });
    if (again) return;
    body.touching.push_back({other, colliders[other].generation, colliders[other].switchEpoch});
    // The ball's velocity is passed in because its direction has already been turned by the time
    // of this call.
    const Vec2 otherVelocity = VelocityOf(bodies[colliders[other].body]);
    const Vec2 relative{static_cast<float>(velocityBefore.x) - otherVelocity.x,
                        static_cast<float>(velocityBefore.y) - otherVelocity.y};
    EmitBoth(EventKind::ContactBegin, ball, other, ToVec2(point), ToVec2(normal), relative);
  };
  // Everything the ball can reach in this step, found once for its push-out and all its bounces.
  const std::vector<BodyRec::Near>* candidates = &Near(body, ball, centre, body.speed * dt + r + 2 * TouchNear(centre));
  // A brick that moved or grew into the ball pushes it out along the shortest way first.
  for (int round = 0; round < 4; ++round) {
    // Each round clears only the deepest overlap and then measures afresh, since one push can free
    // the ball from other shapes or press it into them. After four rounds the sweep starts from
    // wherever the ball is.
    std::optional<std::pair<std::uint32_t, Gap>> deepest;
    const double slack = TouchNear(centre);
    const double grow = r + slack;
    for (const auto& [candidate, box] : *candidates) {
      if (box.lower.x > centre.x + grow || box.upper.x < centre.x - grow || box.lower.y > centre.y + grow ||
          box.upper.y < centre.y - grow) {
        continue;
      }
      const Gap gap = CircleGap(colliders[candidate].world, centre, r);
      // A negative gap is the depth of overlap; anything within slack counts as mere touching and
      // causes no push.
      if (gap.gap < -slack && (!deepest || gap.gap < deepest->second.gap)) deepest = {{candidate, gap}};
    }
    if (!deepest) break;
    const Gap& gap = deepest->second;
    // With a gap of -0.3 and a normal of (0, 1), the centre moves up by 0.3.
    centre += gap.normal * -gap.gap;
    const V2 before = body.direction * body.speed;
    // Only a ball heading into the surface is turned. One already moving away, say struck from
    // behind by a brick, would otherwise be sent back into it.
    if (Dot(body.direction, gap.normal) < 0) body.direction = Normalized(Reflect(body.direction, gap.normal));
    touch(deepest->first, gap.point, gap.normal, before);
    // The centre has moved, so the box searched around it may no longer cover the whole step.
    candidates = &Near(body, ball, centre, body.speed * dt + r + 2 * TouchNear(centre));
  }
  body.path.push_back(centre);
  // The share of the step's travel still to go. If a travel of 1 hits at t 0.25, 0.75 is left; a
  // second hit halfway along that leaves 0.375.
  double remaining = 1;
  for (int bounce = 0; bounce <= settings.sweepBounces && body.speed > 0; ++bounce) {
    const V2 d = body.direction * (body.speed * dt * remaining);
    const auto hit = FirstAmong(*candidates, centre, r, d);
    // The last round may travel but not bounce. With sweepBounces at 2, rounds 0 and 1 can
    // reflect; round 2 either covers the free rest or leaves the ball at its last contact, giving
    // up the remaining travel.
    if (!hit || bounce == settings.sweepBounces) {
      if (!hit) centre += d;
      break;
    }
    centre += d * hit->hit.t;
    body.path.push_back(centre);
    const V2 before = body.direction * body.speed;
    body.direction = Normalized(Reflect(body.direction, hit->hit.normal));
    touch(hit->collider, hit->hit.point, hit->hit.normal, before);
    remaining *= 1 - hit->hit.t;
  }
  // Added even if the ball has not moved, so the path has at least two points and TriggerOverlaps
  // has a stretch to test.
  body.path.push_back(centre);
  body.position += centre - start;
  // The ball's index entry covers its whole path, so a trigger crossed in mid-step is still found
  // by PassTriggers.
  const Box2 swept = PathBounds(body.path, r);
  for (std::uint32_t c : body.colliders) {
    if (Live(colliders[c])) PlaceCollider(c, c == ball ? &swept : nullptr, centre - start);
  }
}

// Returns the body's own list, gathered again only when it no longer serves. A reach of 3 around x
// 10 needs 7 to 13 but gathers 4 to 16, so the centre can shift by 3 before a new search. The
// reference stays on body.near, whose contents the next gathering replaces.
const std::vector<BodyRec::Near>& WorldImpl::Near(BodyRec& body, std::uint32_t ball, V2 centre, double reach) {
  const Box2 need{centre - V2{reach, reach}, centre + V2{reach, reach}};
  // The list also holds copied boxes, so a change to a solid's place, shape or filtering must move
  // solidsVersion on, or balls would bounce by old data.
  const bool holds = body.nearVersion == solidsVersion && body.nearBox.lower.x <= need.lower.x &&
                     body.nearBox.lower.y <= need.lower.y && body.nearBox.upper.x >= need.upper.x &&
                     body.nearBox.upper.y >= need.upper.y;
  if (holds) return body.near;
  // Gathered a few steps wide, so that in a still field the next steps reuse it.
  body.nearBox = {centre - V2{2 * reach, 2 * reach}, centre + V2{2 * reach, 2 * reach}};
  body.nearVersion = solidsVersion;
  body.near.clear();
  Query(
      body.nearBox,
      [&](std::uint32_t candidate) {
        if (SolidFor(candidate, ball)) body.near.push_back({candidate, colliders[candidate].box});
      },
      true);
  return body.near;
}

std::optional<WorldImpl::CastHit> WorldImpl::FirstAmong(const std::vector<BodyRec::Near>& candidates, V2 p, double r,
                                                        V2 d) const {
  const double length = Length(d);
  // Turns away a zero or NaN length before it is used as a divisor.
  if (!(length > 0)) return std::nullopt;
  const double touch = TouchNear(p);
  const double tieT = touch / length;
  const double grow = r + touch;
  const Box2 path{{std::min(p.x, p.x + d.x) - grow, std::min(p.y, p.y + d.y) - grow},
                  {std::max(p.x, p.x + d.x) + grow, std::max(p.y, p.y + d.y) + grow}};
  std::optional<CastHit> best;
  for (const auto& [index, box] : candidates) {
    if (box.lower.x > path.upper.x || box.upper.x < path.lower.x || box.lower.y > path.upper.y ||
        box.upper.y < path.lower.y) {
      continue;
    }
    const auto hit = SweepCircle(colliders[index].world, p, r, d, touch);
    // The sweep time is a fraction of d, and so is the tie margin given to Earlier.
    if (hit && (!best || Earlier(*hit, best->hit, tieT))) best = CastHit{index, *hit};
  }
  return best;
}

bool WorldImpl::TriggerOverlaps(std::uint32_t trigger, std::uint32_t other) const {
  const ColliderRec& t = colliders[trigger];
  const ColliderRec& o = colliders[other];
  // A moving circle counts everywhere it passed in the step, not only where it stopped.
  const auto along = [&](const ColliderRec& mover, const Convex& against) -> std::optional<bool> {
    // An empty result means there is no track to follow and the next test must decide; true or
    // false is final.
    if (!mover.local.IsCircle()) return std::nullopt;
    const BodyRec& body = bodies[mover.body];
    if (body.kind == BodyKind::Swept) {
      // The path belongs to the solid ball, so a trigger on the same body is not tested along it.
      if (body.path.size() < 2 || mover.def.trigger) return std::nullopt;
      for (std::size_t i = 1; i < body.path.size(); ++i) {
        if (CapsuleOverlaps(against, body.path[i - 1], body.path[i], mover.world.radius)) return true;
      }
      return false;
    }
    if (body.kind == BodyKind::Static || !body.solver) return std::nullopt;
    const Placement before = Placement::FromAngle(ToV2(body.previous.position), body.previous.angle);
    const V2 was = Transformed(mover.local, before).center;
    return CapsuleOverlaps(against, was, mover.world.center, mover.world.radius);
  };
  // The other collider's track is tried first; if both are moving circles, it is tested against
  // the trigger's final place.
  if (const auto moved = along(o, t.world)) return *moved;
  if (const auto moved = along(t, o.world)) return *moved;
  return ShapesOverlap(t.world, o.world);
}

void WorldImpl::PassTriggers() {
  const auto side = [&](std::uint32_t c) {
    const ColliderRec& rec = colliders[c];
    return PairSide{c, rec.generation, rec.switchEpoch, rec.shapeEpoch};
  };
  for (std::uint32_t t = 1; t < colliders.size(); ++t) {
    const ColliderRec& trigger = colliders[t];
    if (!trigger.def.trigger || !Live(trigger) || trigger.proxy == b2_nullNode) continue;
    // The index entry of a circle that moved spans its step, so searching with it finds what a
    // moving trigger passed as well.
    const b2AABB& fat = IndexBounds(trigger);
    const Box2 box{{fat.lowerBound.x, fat.lowerBound.y}, {fat.upperBound.x, fat.upperBound.y}};
    Query(box, [&](std::uint32_t o) {
      const ColliderRec& other = colliders[o];
      if (other.def.trigger || other.body == trigger.body || !LayersMeet(trigger.def.layer, other.def.layer) ||
          Ignored(t, o) || !TriggerOverlaps(t, o)) {
        return;
      }
      auto [entry, fresh] = triggers.try_emplace(PairKey(t, o));
      TriggerPair& pair = entry->second;
      if (pair.seenStep == stepIndex) return;  // found twice through a wide index entry
      // A slot used anew or a collider switched off and on counts as entering again. The shape
      // epoch is not compared, so a collider reshaped while inside still gets a stay.
      const bool same = !fresh && pair.trigger.generation == trigger.generation &&
                        pair.trigger.switchEpoch == trigger.switchEpoch && pair.other.generation == other.generation &&
                        pair.other.switchEpoch == other.switchEpoch;
      pair.trigger = side(t);
      pair.other = side(o);
      pair.seenStep = stepIndex;
      // For other shapes this is the middle of the bounds: 2 and 6 give 4.
      const V2 at = other.world.IsCircle() ? other.world.center
                                           : BoundsOf(other.world).lower * 0.5 + BoundsOf(other.world).upper * 0.5;
      EmitBoth(same ? EventKind::TriggerStay : EventKind::TriggerEnter, t, o, ToVec2(at), {}, {});
    });
  }
  // Pairs not seen in this step are forgotten whether or not an exit is reported, so the next
  // overlap is an enter.
  std::erase_if(triggers, [&](const auto& entry) {
    const TriggerPair& pair = entry.second;
    if (pair.seenStep == stepIndex) return false;
    // An exit is reported only when both sides are as they were: no switch-off, removal or reshape.
    const auto unchanged = [&](const PairSide& was) {
      const ColliderRec& now = colliders[was.collider];
      return now.alive && now.generation == was.generation && now.switchEpoch == was.switchEpoch &&
             now.shapeEpoch == was.shapeEpoch && Live(now);
    };
    if (unchanged(pair.trigger) && unchanged(pair.other)) {
      EmitBoth(EventKind::TriggerExit, pair.trigger.collider, pair.other.collider, {}, {}, {});
    }
    return true;
  });
}

}  // namespace engine::physics
