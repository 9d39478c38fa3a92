#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/physics/box_collider.h"
#include "engine/render/view.h"
#include "engine/run/log.h"
#include "engine/run/run.h"
#include "engine/run/time.h"
#include "engine/scene/object.h"
#include "engine/ui/input.h"

namespace tg {
namespace {

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }

// One spell of a collider being switched on. A pooled object that comes back gets a new one, and so never hears of a
// contact from its last life.
struct Presence {
  // A flying trigger has no body: it asks the world what it overlaps. Hundreds of them fly in one swarm, and as bodies
  // Box2D would first pair them all with each other, and only then look at their layers.
  bool Flies() const { return mover && collider->isTrigger; }

  BoxCollider* collider = nullptr;  // Null once it has been switched off.
  std::uint64_t serial = 0;
  Handle<Body> mover;
  b2Body* body = nullptr;
  std::vector<std::uint64_t> touching;  // The serials of what a flying trigger overlapped in the last step.
  // The shape, and what it was made from.
  b2PolygonShape shape;
  Vec2 half, center;
  std::string layer;
};

Presence* PresenceOf(b2Fixture& fixture) {
  return reinterpret_cast<Presence*>(fixture.GetBody()->GetUserData().pointer);
}

// Follows the collider's box and its object's scale. True if that changed the shape.
bool Reshape(Presence& presence) {
  const BoxCollider& collider = *presence.collider;
  const Affine unturned = Affine::From({}, -collider.Self().Rotation(), Vec2(1)) * collider.Self().World();
  const Vec2 scale(unturned.x.x, unturned.y.y), center = collider.offset * scale, span = collider.size * scale;
  const Vec2 half(std::max(std::abs(span.x) / 2, 0.01f), std::max(std::abs(span.y) / 2, 0.01f));
  if (Distance(half, presence.half) + Distance(center, presence.center) < 1e-3f) return false;
  presence.half = half;
  presence.center = center;
  presence.shape.SetAsBox(half.x, half.y, ToBox2d(center), 0);
  return true;
}

// Collects the bodies of the layers in `mask` that a shape overlaps.
struct OverlapQuery final : b2QueryCallback {
  OverlapQuery(const b2World& world, const b2Shape& shape, b2Transform place, uint16 mask)
      : shape(shape), place(place), mask(mask) {
    shape.ComputeAABB(&bounds, place, 0);
    world.QueryAABB(this, bounds);
  }

  bool ReportFixture(b2Fixture* fixture) override {
    if ((fixture->GetFilterData().categoryBits & mask) && b2TestOverlap(bounds, fixture->GetAABB(0)) &&
        b2TestOverlap(&shape, 0, fixture->GetShape(), 0, place, fixture->GetBody()->GetTransform())) {
      found.push_back(PresenceOf(*fixture));
    }
    return true;
  }

  const b2Shape& shape;
  b2Transform place;
  uint16 mask;
  b2AABB bounds;
  std::vector<Presence*> found;
};

}  // namespace

class PhysicsWorld::State final : public b2ContactListener {
 public:
  State() {
    world.SetContactListener(this);
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);
    Run::Current().Every(Phase::Physics, [this] { Step(); });
    Input::WorldTapped().Connect(WholeRun(), [this](Vec2 point) { Tap(point); });
  }

  b2Filter& FilterOf(const std::string& layer) {
    const auto [entry, added] = filters.try_emplace(layer);
    if (added) {
      if (filters.size() > 16) throw std::logic_error("There can be only 16 physics layers");
      entry->second.categoryBits = static_cast<uint16>(1 << (filters.size() - 1));
      entry->second.maskBits = 0;
    }
    return entry->second;
  }

  std::vector<std::unique_ptr<Presence>> presences;

 private:
  void Step() {
    std::erase_if(presences, [this](const auto& presence) {
      if (!presence->collider && presence->body) world.DestroyBody(presence->body);
      return !presence->collider;
    });
    if (Time::Delta() <= 0) return;
    for (const auto& presence : presences) {
      if (!presence->serial) Admit(*presence);
      if (presence->body) CopyToBody(*presence);
    }
    world.Step(Time::Delta(), 2, 2);
    for (const auto& presence : presences) {
      if (presence->mover) presence->body ? CopyFromBody(*presence) : Fly(*presence);
    }
    for (const auto& [a, b] : std::exchange(contacts, {})) {
      Deliver(*a, *b);
      Deliver(*b, *a);
    }
  }

  // Not done in Add, since the object may get its Body after its collider.
  void Admit(Presence& presence) {
    presence.serial = ++lastSerial;
    presence.mover = presence.collider->Self().Get<Body>();
    if (presence.Flies()) return;
    b2BodyDef definition;
    // Two walls never meet, so a trigger counts as moving even when nothing moves it.
    definition.type = presence.mover || presence.collider->isTrigger ? b2_dynamicBody : b2_staticBody;
    definition.fixedRotation = true;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&presence);
    presence.body = world.CreateBody(&definition);
  }

  void CopyToBody(Presence& presence) {
    const Object& object = presence.collider->Self();
    b2Body& body = *presence.body;
    b2Fixture* fixture = body.GetFixtureList();
    const bool reshaped = Reshape(presence);
    // In place: a new fixture would report all its contacts a second time.
    if (reshaped && fixture) *static_cast<b2PolygonShape*>(fixture->GetShape()) = presence.shape;

    const b2Vec2 position = ToBox2d(object.World().origin);
    const float angle = Radians(object.Rotation());
    if (reshaped || body.GetPosition() != position || body.GetAngle() != angle) body.SetTransform(position, angle);
    body.SetLinearVelocity(ToBox2d(presence.mover ? presence.mover->velocity : Vec2()));
    if (!fixture || object.layer != presence.layer) MakeFixture(presence);
  }

  static void CopyFromBody(const Presence& presence) {
    const b2Vec2 position = presence.body->GetPosition();
    presence.collider->Self().SetPosition(Vec2(position.x, position.y));
  }

  void MakeFixture(Presence& presence) {
    if (b2Fixture* old = presence.body->GetFixtureList()) presence.body->DestroyFixture(old);
    presence.layer = presence.collider->Self().layer;
    b2FixtureDef definition;
    definition.shape = &presence.shape;
    definition.isSensor = presence.collider->isTrigger;
    definition.density = 1;
    definition.friction = 0;
    definition.filter = FilterOf(presence.layer);
    presence.body->CreateFixture(&definition);
  }

  // Like a body, it touches what it overlaps where the step finds it, and then moves on.
  void Fly(Presence& presence) {
    Object& object = presence.collider->Self();
    const Vec2 position = object.World().origin;
    Reshape(presence);
    const OverlapQuery query(world, presence.shape, {ToBox2d(position), b2Rot(Radians(object.Rotation()))},
                             FilterOf(object.layer).maskBits);
    for (Presence* other : query.found) {
      if (std::ranges::count(presence.touching, other->serial) == 0) contacts.emplace_back(&presence, other);
    }
    presence.touching.clear();
    for (const Presence* other : query.found) presence.touching.push_back(other->serial);
    object.SetPosition(position + presence.mover->velocity * Time::Delta());
  }

  void BeginContact(b2Contact* contact) override {
    contacts.emplace_back(PresenceOf(*contact->GetFixtureA()), PresenceOf(*contact->GetFixtureB()));
  }

  static void Deliver(const Presence& to, const Presence& other) {
    if (!to.collider || !other.collider) return;
    const bool trigger = to.collider->isTrigger || other.collider->isTrigger;
    Guarded([&] { (trigger ? to.collider->triggered : to.collider->collided).Emit(*other.collider); });
  }

  void Tap(Vec2 screenPoint) const {
    if (!View::Main()) return;
    const Vec2 point = View::Main()->ScreenToWorld(screenPoint);
    BoxCollider* nearest = nullptr;
    for (const auto& presence : presences) {
      BoxCollider* box = presence->collider;
      if (!box || !box->tappable || box->ClosestPoint(point) != point) continue;
      if (!nearest || box->Self().Position().z < nearest->Self().Position().z) nearest = box;
    }
    if (nearest) nearest->tapped.Emit();
  }

  b2World world{{0, 0}};
  std::map<std::string, b2Filter> filters;
  std::vector<std::pair<Presence*, Presence*>> contacts;
  std::uint64_t lastSerial = 0;
};

PhysicsWorld::PhysicsWorld() : state(std::make_unique<State>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(BoxCollider& collider) {
  state->presences.emplace_back(std::make_unique<Presence>())->collider = &collider;
}

void PhysicsWorld::Remove(BoxCollider& collider) {
  for (const auto& presence : state->presences) {
    if (presence->collider == &collider) presence->collider = nullptr;
  }
}

void PhysicsWorld::Meet(const std::string& layer, const std::string& otherLayer) {
  b2Filter &a = state->FilterOf(layer), &b = state->FilterOf(otherLayer);
  a.maskBits |= b.categoryBits;
  b.maskBits |= a.categoryBits;
}

}  // namespace tg
