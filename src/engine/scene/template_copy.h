#pragma once

#include <set>

#include "engine/run/signal.h"
#include "engine/scene/template.h"

namespace tg {

class Component;

// The making of one copy of a template: objects and components first, then their fields, and last the handlers, since
// a button may name one that is offered later.
class TemplateCopy {
 public:
  // With `needs`, the copy is being checked: what it refers to is recorded, and a key that nobody reads is an error.
  explicit TemplateCopy(TemplateNeeds* needs) : needs(needs) {}

  // The copy comes back switched off.
  Object& Make(const std::string& name, const Value& node, Object* parent);

 private:
  friend class Binder;

  struct Unbound {
    Component* component;
    const Value *node, *fields;
  };
  struct Offer {
    const Object* object;
    std::string name;
    Callback handler;
  };
  struct Request {
    const Object* object;
    const Value* name;
    std::shared_ptr<Callback> handler;
  };

  void Build(Object& object, const Value& node);
  void Answer(const Request& request) const;
  void RefuseUnreadKeys() const;

  TemplateNeeds* needs;
  Object* root = nullptr;
  std::vector<Unbound> unbound;
  std::vector<Offer> offers;
  std::vector<Request> requests;
  std::vector<const Value*> fieldKeys;
  std::set<const Value*> readKeys;
};

}  // namespace tg
