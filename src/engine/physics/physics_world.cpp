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
  BoxCollider* collider = nullptr;  // Null once it has been switched off.
  Handle<Body> mover;
  b2Body* body = nullptr;
  // What the fixture was made from.
  Vec2 half, center;
  std::string layer;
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
    for (const auto& presence : presences) CopyToBody(*presence);
    world.Step(Time::Delta(), 2, 2);
    for (const auto& presence : presences) {
      const b2Vec2 position = presence->body->GetPosition();
      if (presence->mover) presence->collider->Self().SetPosition(Vec2(position.x, position.y));
    }
    for (const auto& [a, b] : std::exchange(contacts, {})) {
      Deliver(*a, *b);
      Deliver(*b, *a);
    }
  }

  void CopyToBody(Presence& presence) {
    const BoxCollider& collider = *presence.collider;
    const Object& object = collider.Self();
    const float degrees = object.Rotation();
    const b2Vec2 position = ToBox2d(object.World().origin);
    if (!presence.body) {
      presence.mover = object.Get<Body>();
      b2BodyDef definition;
      // Two walls never meet, so a trigger counts as moving even when nothing moves it.
      definition.type = presence.mover || collider.isTrigger ? b2_dynamicBody : b2_staticBody;
      definition.position = position;
      definition.fixedRotation = true;
      definition.userData.pointer = reinterpret_cast<uintptr_t>(&presence);
      presence.body = world.CreateBody(&definition);
    }
    b2Body& body = *presence.body;
    if (body.GetPosition() != position || body.GetAngle() != Radians(degrees))
      body.SetTransform(position, Radians(degrees));
    body.SetLinearVelocity(ToBox2d(presence.mover ? presence.mover->velocity : Vec2()));

    const Affine unturned = Affine::From({}, -degrees, Vec2(1)) * object.World();
    const Vec2 scale(unturned.x.x, unturned.y.y), center = collider.offset * scale, span = collider.size * scale;
    const Vec2 half(std::max(std::abs(span.x) / 2, 0.01f), std::max(std::abs(span.y) / 2, 0.01f));
    const bool same = Distance(half, presence.half) + Distance(center, presence.center) < 1e-3f;
    if (!same || object.layer != presence.layer) MakeFixture(presence, half, center);
  }

  void MakeFixture(Presence& presence, Vec2 half, Vec2 center) {
    presence.half = half;
    presence.center = center;
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y, ToBox2d(center), 0);
    b2Fixture* fixture = presence.body->GetFixtureList();
    if (fixture && presence.layer == presence.collider->Self().layer) {
      // Reshaped in place: a new fixture would report all its contacts a second time.
      *static_cast<b2PolygonShape*>(fixture->GetShape()) = shape;
      presence.body->SetTransform(presence.body->GetPosition(), presence.body->GetAngle());
      return;
    }
    if (fixture) presence.body->DestroyFixture(fixture);
    presence.layer = presence.collider->Self().layer;
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = presence.collider->isTrigger;
    definition.density = 1;
    definition.friction = 0;
    definition.filter = FilterOf(presence.layer);
    presence.body->CreateFixture(&definition);
  }

  void BeginContact(b2Contact* contact) override {
    const auto presenceOf = [](b2Fixture* fixture) {
      return reinterpret_cast<Presence*>(fixture->GetBody()->GetUserData().pointer);
    };
    contacts.emplace_back(presenceOf(contact->GetFixtureA()), presenceOf(contact->GetFixtureB()));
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
