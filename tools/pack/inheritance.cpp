/*
 * Resolves documents on demand: Resolve applies a source to an empty value, Apply fetches the base
 * it names through BaseNamed, and that calls Resolve again. Finished documents are shared through
 * `resolved`, so a base is worked out once however many use it. The names in `underway` are the
 * chain of bases being resolved, which is how cycles are found.
 */
#include "inheritance.h"

#include <algorithm>

namespace tg {
namespace {

class Resolver {
 public:
  Resolver(const Documents& sources, Documents& resolved) : sources(sources), resolved(resolved) {}

  const Value& Resolve(const std::string& name) {
    if (const auto known = resolved.find(name); known != resolved.end()) return known->second;
    const Value& source = sources.at(name);
    if (source.kind != Value::Kind::Map) source.Fail("expected a map");
    underway.push_back(name);
    Value result;
    Apply(source, result);
    underway.pop_back();
    // Stored only when complete, so a document that throws stays out. The map does not move its
    // elements, so the returned reference outlives later additions.
    return resolved[name] = std::move(result);
  }

 private:
  const Value& BaseNamed(const Value& name) {
    if (!sources.contains(name.AsText())) name.Fail("there is no '" + name.text + "' to start from");
    // This must come before Resolve, or a cycle would recurse without end. If A uses B and B uses
    // A, `underway` is A, B and the message says "A -> B -> A".
    if (auto step = std::ranges::find(underway, name.text); step != underway.end()) {
      std::string cycle;
      for (; step != underway.end(); ++step) cycle += *step + " -> ";
      name.Fail("a cycle: " + cycle + name.text);
    }
    return Resolve(name.text);
  }

  void Apply(const Value& changes, Value& target) {
    if (changes.kind != Value::Kind::Map) {
      target = changes;
      return;
    }
    const Value *extends = changes.Find("extends"), *use = changes.Find("use");
    if (extends && use) use->Fail("give either `extends` or `use`");
    const Value* base = extends ? extends : use;
    if (base) target = BaseNamed(*base);
    // A map that changes a text or a list replaces it, starting from no keys.
    if (target.kind != Value::Kind::Map) target = {.kind = Value::Kind::Map};
    // The map now counts as written where it was changed; inherited entries that are not touched
    // keep the place in their base.
    target.key = changes.key;
    target.file = changes.file;
    target.line = changes.line;

    for (const Value& change : changes.items) {
      if (&change == base) continue;
      const auto old = std::ranges::find(target.items, change.key, &Value::key);
      if (change.kind != Value::Kind::Null) {
        // A new key also goes through Apply, so that an `extends` or `use` inside it is resolved.
        Apply(change, old == target.items.end() ? target.items.emplace_back() : *old);
      } else if (old != target.items.end()) {
        target.items.erase(old);
      } else {
        change.Fail("there is no '" + change.key + "' to remove; an empty map is written {}");
      }
    }
  }

  const Documents& sources;
  Documents& resolved;
  std::vector<std::string> underway;
};

}  // namespace

Documents ResolveInheritance(const Documents& documents, Report& report) {
  Documents resolved;
  // A new Resolver each time, because a throw leaves names in `underway` that would look like a
  // cycle to the next document.
  for (const auto& document : documents) report.Try([&] { Resolver(documents, resolved).Resolve(document.first); });
  return resolved;
}

}  // namespace tg
