#pragma once

#include <memory>
#include <vector>

#include "core/events/delegate.h"
#include "core/events/game_event.h"

namespace tg {

// Lets a model announce a change without knowing who shows it. A key is a member of any TG_ENUM.
//
//   EventCenter::AddListener(GameEvent::金币变化, *this, &CoinRoot::Refresh);
//   EventCenter::AddListener(GameEvent::道具数量变化, *this, [this](PropType type) { ... });
//   EventCenter::Broadcast(GameEvent::道具数量变化, type);
//
// Listeners run inside Broadcast, in the order they were added, and end with their owner. A broadcast calls those that
// were there when it began, and an exception out of one reaches the raiser. All listeners and broadcasts of one key
// must have the same argument types, or the odd one out throws a std::logic_error.
class EventCenter {
 public:
  template <NamedEnum E, class Owner, class Handler>
  static void AddListener(E key, Owner& owner, Handler handler) {
    const DelegateId id(owner, handler);
    auto call = ByValue(BindTo(owner, std::move(handler)));
    Add(KeyOf(key), SignatureOf(call), {id, std::make_shared<decltype(call)>(std::move(call))});
  }

  // Takes back the last AddListener of that owner and handler.
  template <NamedEnum E, class Owner, class Handler>
  static void RemoveListener(E key, Owner& owner, Handler handler) {
    Remove(KeyOf(key), SignatureOf(BindTo(owner, handler)), DelegateId(owner, handler));
  }

  template <NamedEnum E, class... Args>
  static void Broadcast(E key, Args... args) {
    for (const Listener& listener : ListenersOf(KeyOf(key), typeid(void(Args...)))) {
      if (listener.id.owner.Alive()) (*static_cast<std::function<void(Args...)>*>(listener.call.get()))(args...);
    }
  }

 private:
  using Key = std::pair<const EnumNames*, int>;
  struct Listener {
    DelegateId id;
    std::shared_ptr<void> call;  // A std::function of the entry's signature.
  };
  struct Entry;
  struct Table;

  template <class E>
  static Key KeyOf(E key) {
    return {&NamesOf(key), static_cast<int>(key)};
  }
  template <class Result, class... Args>
  static std::function<void(std::decay_t<Args>...)> ByValue(std::function<Result(Args...)> call) {
    return call;
  }
  template <class Result, class... Args>
  static const std::type_info& SignatureOf(const std::function<Result(Args...)>&) {
    return typeid(void(std::decay_t<Args>...));
  }

  static void Add(Key key, const std::type_info& signature, Listener listener);
  static void Remove(Key key, const std::type_info& signature, const DelegateId& id);
  static std::vector<Listener> ListenersOf(Key key, const std::type_info& signature);

  static Entry& OnListenerAdding(Key key, const std::type_info& signature);
  static Entry* OnListenerRemoving(Key key, const std::type_info& signature);
  static void OnListenerRemoved(Key key);
};

}  // namespace tg
