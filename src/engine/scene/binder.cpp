/*
 * Resolves what a component's Bind asks of its template: raw values, objects, assets and handlers.
 * Data is the common lookup behind the named fields. Handlers are not joined here but recorded in
 * the shared TemplateCopy as offers and requests. When copy.needs is set, the keys, terms and
 * assets that were read are recorded as well.
 */
#include "engine/scene/binder.h"

#include <cctype>

#include "engine/scene/template_copy.h"

namespace tg {

const Value* Binder::Data(std::string_view name) {
  // On the object, a key with a capital is a child, even when a field has the same name.
  const bool childName = std::isupper(static_cast<unsigned char>(name.front()));
  const Value *loose = childName ? nullptr : node.Find(name), *own = fields.Find(name);
  if (copy.needs) copy.readKeys.insert({loose, own});
  const Value* value = loose ? loose : own;
  // An explicit null counts as not mentioned. As loose is chosen before its kind is checked, a
  // null on the object also hides a value in the component's own fields.
  return value && value->kind != Value::Kind::Null ? value : nullptr;
}

void Binder::Term(std::string_view name, std::string& target) {
  const Value* value = Data(name);
  if (!value) return;
  target = value->AsText();
  if (copy.needs && !target.empty()) copy.needs->terms.push_back({target, value->Where()});
}

void Binder::Handler(std::string_view name, Callback handler) {
  // The handler may hold a raw pointer to the component, so a call after the component's life has
  // ended does nothing.
  Callback whileAlive = [life = component.Life(), handler = std::move(handler)] {
    if (life.Alive()) handler();
  };
  copy.offers.push_back({&component.Self(), std::string(name), std::move(whileAlive)});
}

void Binder::Event(std::string_view name, Signal<>& signal) {
  if (const Value* value = Data(name)) signal.Connect(component, HandlerNamed(*value));
}

Callback Binder::HandlerNamed(const Value& name) {
  // The slot is still empty, and calling the returned callback before it is filled throws
  // std::bad_function_call. Both sides share it, so a later assignment reaches copies already
  // connected.
  auto handler = std::make_shared<Callback>();
  copy.requests.push_back({&component.Self(), &name, handler});
  return [handler] { (*handler)(); };
}

Value Binder::DefaultPath(std::string_view fieldName) const {
  Value path{.kind = Value::Kind::Scalar, .text = std::string(fieldName), .file = fields.file, .line = fields.line};
  // Leading underscores go before the capital is set: _startButton becomes StartButton.
  path.text.erase(0, path.text.find_first_not_of('_'));
  path.text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(path.text[0])));
  return path;
}

Object& Binder::ResolveObject(const Value& path) const {
  if (path.AsText() == ".") return component.Self();
  Object* found = component.Self().FindBelow(path.text);
  if (!found) found = copy.root->FindBelow(path.text);
  if (!found) path.Fail("the template has no object '" + path.text + "'");
  return *found;
}

// The content build holds every asset, so what it cannot find is a fault of the template.
AssetPtr<Asset> Binder::ResolveAsset(const Value& reference, const std::string& path, bool required) {
  AssetPtr<Asset> asset = FindAsset(path);
  if (copy.needs) {
    if (!asset) reference.Fail("there is no asset '" + reference.text + "' (" + path + ")");
    copy.needs->assets.push_back({path, reference.Where()});
  } else if (!asset && required) {
    NoArchiveHolds(path);
  }
  return asset;
}

}  // namespace tg
