#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace tg::ResourceFramework {

// What resources and archives have in common: a name, a count of references, and whether they have arrived.
class Counted {
 public:
  virtual ~Counted() = default;

  void AddReference() { ++reference; }
  void ReduceReference();  // Throws rather than go below 0.
  bool Ended() const { return done || failed; }
  // Ends a load that cannot succeed, so that nothing waits for it any longer.
  virtual void GiveUp() { failed = !done; }

  std::string url;
  int reference = 0;
  bool done = false, failed = false;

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

template <class Node>
bool AnyDependencyFailed(const Node& node) {
  return std::ranges::any_of(AllDependencies(node), &Counted::failed);
}

// Whether a background load may finish. One of a cycle has to be first, so of a dependency that is itself waiting for
// this node it is enough that its file `isOpen`.
template <class Node>
bool DependenciesReady(const Node& node, auto isOpen) {
  return std::ranges::all_of(AllDependencies(node), [&](Node* other) {
    return other->done || (std::ranges::count(AllDependencies(*other), &node) > 0 && isOpen(*other));
  });
}

// Polls the list in order, and takes out each load that has ended before it calls `ended` with it. Loads may be added
// meanwhile. One that throws has ended too: it is given up, and the error goes on to the caller.
template <class Load>
void PollInOrder(std::vector<Load*>& pending, auto ended) {
  for (std::size_t i = 0; i < pending.size();) {
    Load* load = pending[i];
    pending.erase(pending.begin() + i);
    try {
      if (!load->Poll()) {
        pending.insert(pending.begin() + i++, load);
        continue;
      }
    } catch (...) {
      load->GiveUp();
      ended(*load);
      throw;
    }
    ended(*load);
  }
}

}  // namespace tg::ResourceFramework
