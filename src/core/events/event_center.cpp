/*
 * Stores the listeners behind EventCenter in a table that belongs to the current run, one entry
 * for each key. Adding, removing and broadcasting all look the key up through Table::Find, which
 * first drops listeners whose owners have gone, and then compare signatures before they touch the
 * list. That comparison is what makes the untyped cast in Broadcast valid.
 */
#include "core/events/event_center.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "core/singletons/type_name.h"
#include "engine/run/log.h"
#include "engine/run/run_local.h"

namespace tg {

// The first listener added sets the signature. It holds until the entry is erased, after which the
// key may take another type.
struct EventCenter::Entry {
  const std::type_info* signature;
  std::vector<Listener> listeners;
};

// No entry is ever empty.
struct EventCenter::Table {
  static std::string_view NameOf(Key key) { return key.first->NameOf(key.second); }

  // The key's entry, without the listeners whose owners have gone; null when that leaves none.
  Entry* Find(Key key) {
    const auto found = m_EventTable.find(key);
    if (found == m_EventTable.end()) return nullptr;
    std::erase_if(found->second.listeners, [](const Listener& listener) { return !listener.id.owner.Alive(); });
    if (!found->second.listeners.empty()) return &found->second;
    m_EventTable.erase(found);
    return nullptr;
  }

  std::map<Key, Entry> m_EventTable;
};

// Duplicates are kept: a handler added twice is called twice and needs two removals.
void EventCenter::Add(Key key, const std::type_info& signature, Listener listener) {
  OnListenerAdding(key, signature).listeners.push_back(std::move(listener));
}

void EventCenter::Remove(Key key, const std::type_info& signature, const DelegateId& id) {
  Entry* entry = OnListenerRemoving(key, signature);
  if (!entry) return;
  auto& listeners = entry->listeners;
  // Searches from the back. base() points one past the match, hence the prev: in A, B, A, removing
  // A erases the third element.
  const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& l) { return l.id == id; });
  if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
  OnListenerRemoved(key);
}

std::vector<EventCenter::Listener> EventCenter::ListenersOf(Key key, const std::type_info& signature) {
  const Entry* entry = RunLocal<Table>().Find(key);
  if (!entry) return {};
  if (*entry->signature != signature) {
    throw std::logic_error(fmt::format("广播事件错误：事件{}对应的委托有不同类型", Table::NameOf(key)));
  }
  // A copy, so that listeners may add or remove others during a broadcast; the shared call keeps a
  // removed one's function alive until the loop ends.
  return entry->listeners;
}

EventCenter::Entry& EventCenter::OnListenerAdding(Key key, const std::type_info& signature) {
  Table& table = RunLocal<Table>();
  Entry* entry = table.Find(key);
  // Empty only until Add pushes its listener.
  if (!entry) return table.m_EventTable[key] = {&signature, {}};
  if (*entry->signature != signature) {
    throw std::logic_error(fmt::format("尝试为事件{}添加不同类型的委托，当前事件所对应委托是{}，要添加的委托类型为{}",
                                       Table::NameOf(key), TypeName(*entry->signature), TypeName(signature)));
  }
  return *entry;
}

EventCenter::Entry* EventCenter::OnListenerRemoving(Key key, const std::type_info& signature) {
  Entry* entry = RunLocal<Table>().Find(key);
  if (!entry) {
    Log::Info("移除监听错误：没有事件码{}", Table::NameOf(key));
  } else if (*entry->signature != signature) {
    throw std::logic_error(
        fmt::format("移除监听错误：尝试为事件{}移除不同类型的委托，当前委托类型为{}，要移除的委托类型为{}",
                    Table::NameOf(key), TypeName(*entry->signature), TypeName(signature)));
  }
  return entry;
}

void EventCenter::OnListenerRemoved(Key key) {
  auto& entries = RunLocal<Table>().m_EventTable;
  // The entry is still there, as Remove has just found it; if no listener matched, it is not empty
  // and stays.
  if (entries.at(key).listeners.empty()) entries.erase(key);
}

}  // namespace tg
