#pragma once

#include <type_traits>

#include "engine/run/signal.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace tg {

class TemplateCopy;

// Fills one component from its template. The content build runs the same Bind, so whatever does not resolve here
// fails the build with file and line, as does a key that no component asks for.
class Binder {
 public:
  Binder(TemplateCopy& copy, Component& component, const Value& node, const Value& fields)
      : copy(copy), component(component), node(node), fields(fields) {}

  // A setting (number, flag, text, vector, colour, TG_ENUM), an asset, or a list of either or of objects. It keeps its
  // value when the template does not mention it.
  template <class T>
  void Field(std::string_view name, T& target) {
    if (const Value* value = Data(name)) Read(*value, target);
  }
  // An object of this template, or a component of one. Unless the template gives a path ("." is this object), it is
  // the object named like the field: `startButton` is StartButton. It is looked for below this object and then in the
  // whole template, and must exist.
  template <class T>
  void Field(std::string_view name, Handle<T>& target) {
    if (const Value* value = Data(name)) return Read(*value, target);
    Read(DefaultPath(name), target);
  }
  // The same, but null unless the template gives a path.
  template <class T>
  void Optional(std::string_view name, Handle<T>& target) {
    if (const Value* value = Data(name)) Read(*value, target);
  }
  // An asset that this component cannot go on without. The archives of a run may lack what a template names: an asset
  // in a plain field is then null, as the loaders answer, but one read with this ends the run with their one line.
  template <class T>
  void Required(std::string_view name, AssetPtr<T>& target) {
    if (const Value* value = Data(name)) ReadAsset(*value, target, true);
  }
  // A text that the content build looks up among the terms.
  void Term(std::string_view name, std::string& target);

  // Offers a method to the buttons and animations on and below this object.
  template <class C>
  void Handler(std::string_view name, void (C::*method)()) {
    Handler(name, [self = static_cast<C*>(&component), method] { (self->*method)(); });
  }
  void Handler(std::string_view name, Callback handler);
  // Connects the handler that the template names in this field, if it names one.
  void Event(std::string_view name, Signal<>& signal);

  // For components with nested data: the raw field, or null, and the means to resolve what is in it.
  const Value* Data(std::string_view name);
  Callback HandlerNamed(const Value& name);
  [[noreturn]] void Fail(std::string_view message) const { fields.Fail(message); }
  template <class T>
  void Read(const Value& value, T& target) {
    value.Read(target);
  }
  template <class T>
  void Read(const Value& value, std::vector<T>& target) {
    if (value.kind != Value::Kind::List) value.Fail("expected a list");
    target.assign(value.items.size(), T{});
    for (std::size_t i = 0; i < target.size(); ++i) Read(value.items[i], target[i]);
  }
  template <class T>
  void Read(const Value& value, AssetPtr<T>& target) {
    ReadAsset(value, target, false);
  }
  template <class T>
  void Read(const Value& value, Handle<T>& target) {
    Object& object = ResolveObject(value);
    if constexpr (std::is_same_v<T, Object>) {
      target = &object;
    } else {
      target = object.Get<T>();
      if (!target) value.Fail("'" + value.text + "' lacks the component that this field needs");
    }
  }

 private:
  Value DefaultPath(std::string_view fieldName) const;
  Object& ResolveObject(const Value& path) const;
  template <class T>
  void ReadAsset(const Value& value, AssetPtr<T>& target, bool required) {
    const AssetPtr<Asset> asset = ResolveAsset(value, T::PathOf(value.AsText()), required);
    target = std::dynamic_pointer_cast<const T>(asset);
    if (asset && !target) value.Fail("'" + value.text + "' is another kind of asset");
  }
  AssetPtr<Asset> ResolveAsset(const Value& reference, const std::string& path, bool required);

  TemplateCopy& copy;
  Component& component;
  const Value& node;
  const Value& fields;
};

}  // namespace tg
