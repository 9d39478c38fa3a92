#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace tg {

// What resources and archives have in common: a name, a count of references, and whether they have arrived.
class Counted {
 public:
  virtual ~Counted() = default;

  void AddReference() { ++reference; }
  void ReduceReference();  // Throws rather than go below 0.

  std::string url;
  int reference = 0;
  bool done = false;

 protected:
  virtual const char* TypeName() const = 0;  // For messages.
};

// All that the node depends on, directly or not. That includes itself when it lies on a cycle.
template <class Node>
std::vector<Node*> AllDependencies(const Node& node) {
  std::vector<Node*> found = node.dependencies;
  for (std::size_t i = 0; i < found.size(); ++i) {
    for (Node* next : found[i]->dependencies) {
      if (std::ranges::find(found, next) == found.end()) found.push_back(next);
    }
  }
  return found;
}

// Whether a background load may finish. One of a cycle has to be first, so of a dependency that is itself waiting for
// this node it is enough that its file `isOpen`.
template <class Node>
bool DependenciesReady(const Node& node, auto isOpen) {
  return std::ranges::all_of(AllDependencies(node), [&](Node* other) {
    return other->done || (std::ranges::count(AllDependencies(*other), &node) > 0 && isOpen(*other));
  });
}

// Polls the list in order, and takes out each load that has finished before it calls `finished` with it. Loads may be
// added meanwhile. One that throws is taken out too, so that it does not throw again in every frame.
template <class Load>
void PollInOrder(std::vector<Load*>& pending, auto finished) {
  for (std::size_t i = 0; i < pending.size();) {
    Load* load = pending[i];
    pending.erase(pending.begin() + i);
    if (load->Poll()) {
      finished(*load);
    } else {
      pending.insert(pending.begin() + i++, load);
    }
  }
}

}  // namespace tg
