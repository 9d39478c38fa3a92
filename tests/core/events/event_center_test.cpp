/*
 * Tests the order, removal and signature rules of the event centre. An Ear adds a letter to a
 * shared string whenever one of its handlers is called, so one comparison shows which handlers
 * ran, how often and in what order.
 */
#include "core/events/event_center.h"

#include "support/run_test.h"

namespace tg {
namespace {

TG_ENUM(OtherEvent, First);
constexpr GameEvent kKey = GameEvent::金币变化;

struct Ear : Lifetime {
  explicit Ear(std::string& heard) : heard(heard) {}
  void A() { heard += 'a'; }
  void B() { heard += 'b'; }
  void Text(const std::string& text, int count) { heard += text + std::to_string(count); }
  // Changes the listeners in the middle of a broadcast: it removes itself and A, and adds B.
  void Once() {
    heard += '1';
    EventCenter::RemoveListener(kKey, *this, &Ear::Once);
    EventCenter::RemoveListener(kKey, *this, &Ear::A);
    EventCenter::AddListener(kKey, *this, &Ear::B);
  }
  std::string& heard;
};

struct EventCenterTest : RunTest {
  // Declared before the ear, which keeps a reference to it.
  std::string heard;
  Ear ear{heard};
};

TEST_F(EventCenterTest, RemovesOnlyTheLastListenerOfThatOwnerAndHandler) {
  Ear stranger(heard);
  for (const auto handler : {&Ear::A, &Ear::B, &Ear::A, &Ear::B}) EventCenter::AddListener(kKey, ear, handler);
  EventCenter::RemoveListener(kKey, stranger, &Ear::B);
  // Of A, B, A, B the second A goes, leaving "abb"; removing the first would give "bab". The
  // stranger never listened, so its removal changes nothing.
  EventCenter::RemoveListener(kKey, ear, &Ear::A);
  EventCenter::Broadcast(kKey);
  EXPECT_EQ(heard, "abb");
}

TEST_F(EventCenterTest, ABroadcastCallsThoseWhoListenedWhenItBegan) {
  EventCenter::AddListener(kKey, ear, &Ear::Once);
  EventCenter::AddListener(kKey, ear, &Ear::A);
  // The first broadcast still calls the removed A but not the new B, giving "1a". The second calls
  // only B.
  EventCenter::Broadcast(kKey);
  EventCenter::Broadcast(kKey);
  EXPECT_EQ(heard, "1ab");
}

TEST_F(EventCenterTest, AListenerWhoseOwnerGoesDuringTheBroadcastIsNotCalled) {
  auto doomed = std::make_unique<Ear>(heard);
  // Destroys the owner of the next listener, which must then be skipped although it was listening
  // when the broadcast began.
  EventCenter::AddListener(kKey, ear, [&] { doomed.reset(); });
  EventCenter::AddListener(kKey, *doomed, &Ear::A);
  EventCenter::Broadcast(kKey);
  EXPECT_EQ(heard, "");
}

TEST_F(EventCenterTest, EachKeyOfEachEnumerationHasOneSignatureWhileItHasListeners) {
  EventCenter::AddListener(kKey, ear, &Ear::A);
  EventCenter::AddListener(OtherEvent::First, ear, &Ear::Text);
  // The first listener fixes the signature of a key. The three refused calls leave the listeners
  // as they were, so "a" is heard just once below.
  EXPECT_THROW(EventCenter::AddListener(kKey, ear, &Ear::Text), std::logic_error);
  EXPECT_THROW(EventCenter::RemoveListener(kKey, ear, &Ear::Text), std::logic_error);
  EXPECT_THROW(EventCenter::Broadcast(kKey, 1), std::logic_error);
  EventCenter::Broadcast(OtherEvent::First, std::string("x"), 2);
  EventCenter::Broadcast(kKey);
  EXPECT_EQ(heard, "x2a");

  EventCenter::RemoveListener(kKey, ear, &Ear::A);
  // With its last listener gone the key has no signature any more, so the same removal that threw
  // above now only logs that the key is unknown.
  EventCenter::RemoveListener(kKey, ear, &Ear::Text);
  EXPECT_TRUE(TakeLog("移除监听错误：没有事件码金币变化"));
}

}  // namespace
}  // namespace tg
