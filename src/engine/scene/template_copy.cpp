/*
 * Builds one copy of a template in stages that depend on each other. Build creates objects and
 * attaches components recursively, noting in `unbound` what still needs its fields. Make then
 * binds those entries, by which time the whole tree exists, and Answer matches the requested
 * handlers with the offered ones. In a check, keys gathered in `fieldKeys` are finally compared
 * with those in `readKeys`.
 */
#include "engine/scene/template_copy.h"

#include "engine/run/run_local.h"
#include "engine/scene/binder.h"
#include "engine/scene/registry.h"

namespace tg {
namespace {

// Gives the min and max corners as fractions of the parent's size. A list holds four numbers, min
// x, min y, max x, max y; a text names a preset. So "fill-top" is (0, 1) to (1, 1): the full
// width, along the edge where y is 1.
Rect ReadAnchors(const Value& value) {
  static const std::pair<std::string_view, Rect> kPresets[] = {
      {"center", {{.5f, .5f}, {.5f, .5f}}}, {"top", {{.5f, 1}, {.5f, 1}}},     {"bottom", {{.5f, 0}, {.5f, 0}}},
      {"left", {{0, .5f}, {0, .5f}}},       {"right", {{1, .5f}, {1, .5f}}},   {"top-left", {{0, 1}, {0, 1}}},
      {"top-right", {{1, 1}, {1, 1}}},      {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}},
      {"fill", {{0, 0}, {1, 1}}},           {"fill-top", {{0, 1}, {1, 1}}},    {"fill-bottom", {{0, 0}, {1, 0}}},
      {"fill-left", {{0, 0}, {0, 1}}},      {"fill-right", {{1, 0}, {1, 1}}},  {"fill-x", {{0, .5f}, {1, .5f}}},
      {"fill-y", {{.5f, 0}, {.5f, 1}}}};
  if (value.kind == Value::Kind::List) {
    return {{value[0].AsFloat(), value[1].AsFloat()}, {value[2].AsFloat(), value[3].AsFloat()}};
  }
  for (const auto& [name, anchors] : kPresets) {
    if (name == value.AsText()) return anchors;
  }
  value.Fail("unknown anchor '" + value.text + "'");
}

// False for a key that is no property of the object itself.
bool SetProperty(Object& object, const Value& value) {
  if (value.key == "at") {
    object.SetAnchoredPosition(value.AsVec3());
    object.SetLocalZ(value.AsVec3().z);
  } else if (value.key == "size") {
    object.SetExtraSize(value.AsVec2());
  } else if (value.key == "anchor") {
    const Rect anchors = ReadAnchors(value);
    object.SetAnchors(anchors.min, anchors.max);
  } else if (value.key == "pivot") {
    object.SetPivot(value.AsVec2());
  } else if (value.key == "scale") {
    object.SetLocalScale(value.AsVec2());
  } else if (value.key == "rotation") {
    object.SetLocalRotation(value.AsFloat());
  } else if (value.key == "tag") {
    object.tag = value.AsText();
  } else if (value.key == "layer") {
    object.layer = value.AsText();
  } else {
    return false;
  }
  return true;
}

// Capitals mark children, which is how they share a map with properties. An empty key gives false,
// since key[0] is then the terminating null.
bool NamesChild(const std::string& key) { return key[0] >= 'A' && key[0] <= 'Z'; }

}  // namespace

Object& TemplateCopy::Make(const std::string& name, const Value& node, Object* parent) {
  root = &Object::Create(name, parent);
  // Switched off before anything is attached, so that no component comes to life half bound;
  // Instantiate switches it on.
  root->SetActive(false);
  try {
    Build(*root, node);
    for (const Unbound& entry : unbound) {
      Binder binder(*this, *entry.component, *entry.node, *entry.fields);
      entry.component->Bind(binder);
    }
    for (const Request& request : requests) Answer(request);
    if (needs) RefuseUnreadKeys();
  } catch (...) {
    // A failure at any stage removes the partly built tree before the error goes on to the caller.
    root->Destroy();
    throw;
  }
  return *root;
}

void TemplateCopy::Build(Object& object, const Value& node) {
  if (node.kind != Value::Kind::Map && node.kind != Value::Kind::Null) node.Fail("an object is written as a map");
  for (const Value& entry : node.items) {
    if (NamesChild(entry.key) || SetProperty(object, entry)) continue;
    if (entry.key == "active") {
      // Only false is acted on here: switching on would undo Make's switching off of the root.
      if (!entry.AsBool()) object.SetActive(false);
    } else if (entry.key != "components") {
      // Not an error yet, since a component may read this key from the object's node while
      // binding.
      fieldKeys.push_back(&entry);
    }
  }
  if (const Value* components = node.Find("components")) {
    if (components->kind != Value::Kind::Map) components->Fail("components are written as a map");
    for (const Value& fields : components->items) {
      if (fields.kind == Value::Kind::Scalar || fields.kind == Value::Kind::List) {
        fields.Fail("a component's fields are written as a map");
      }
      std::unique_ptr<Component> component = RunLocal<ComponentRegistry>().Make(fields.key);
      if (!component) fields.Fail("unknown component '" + fields.key + "'");
      for (const Value& field : fields.items) {
        field.key == "enabled" ? component->SetEnabled(field.AsBool()) : fieldKeys.push_back(&field);
      }
      // A parent's components are noted before its children's, so they are bound first;
      // BoneFollower relies on this to find its figure's skeleton loaded.
      unbound.push_back({&object.Attach(std::move(component)), &node, &fields});
    }
  }
  for (const Value& entry : node.items) {
    if (NamesChild(entry.key)) Build(Object::Create(entry.key, &object), entry);
  }
}

void TemplateCopy::Answer(const Request& request) const {
  // Climbs from the asking object and stops after the copy's root, so handlers outside the copy
  // are not considered. The nearest object with a matching offer wins, and on one object the
  // earliest offer.
  for (const Object* object = request.object; object != root->Parent(); object = object->Parent()) {
    for (const Offer& offer : offers) {
      if (offer.object != object || offer.name != request.name->AsText()) continue;
      *request.handler = offer.handler;
      return;
    }
  }
  request.name->Fail("no component on or above this object offers the handler '" + request.name->AsText() + "'");
}

void TemplateCopy::RefuseUnreadKeys() const {
  // Keys are compared by address, so reading a field in one place does not excuse the same name
  // elsewhere.
  for (const Value* field : fieldKeys) {
    if (!readKeys.contains(field)) field->Fail("no component of this object has a field '" + field->key + "'");
  }
}

}  // namespace tg
