/*
 * Drives the frame and holds what belongs to one run. Step moves the clocks and then runs the
 * callbacks of each phase in enum order. Everything is found through one global pointer, set while
 * a run exists, which also leads to the slots behind Provide and RunLocal. Work from other threads
 * enters through a locked queue that the Posted phase drains.
 */
#include "engine/run/run.h"

#include <array>
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/run/log.h"
#include "engine/run/time.h"
#include "engine/scene/scene.h"

namespace tg {
namespace {

Run* currentRun = nullptr;

class PostedWork final : public MainThreadQueue {
 public:
  void Post(Callback work) override {
    const std::lock_guard lock(mutex);
    pending.push_back(std::move(work));
  }
  void RunAll() {
    // Take empties the list under the lock and the work runs outside it, so a callback may Post
    // without deadlock. What it posts waits for the next RunAll.
    for (const Callback& work : Take()) Guarded(work);
  }

 private:
  std::vector<Callback> Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(pending, {});
  }

  std::mutex mutex;
  std::vector<Callback> pending;
};

bool StandsWhileSuspended(Phase phase) { return phase >= Phase::Posted && phase <= Phase::Animation; }

}  // namespace

struct Run::State {
  // Declared first and so destroyed last, after wholeRun, the callbacks and the signal.
  LifeTable lives;
  Lifetime wholeRun;
  RunSetup setup;
  std::vector<std::shared_ptr<void>> slots;
  std::vector<std::size_t> slotsByAge;
  // Deques, because work may add work while it runs.
  std::array<std::deque<Callback>, static_cast<std::size_t>(Phase::Count)> phases;
  // Shared, so that a thread that holds the queue may still Post after the run is gone.
  std::shared_ptr<PostedWork> posted = std::make_shared<PostedWork>();
  Signal<bool> focusChanged;
  bool suspended = false;
  std::optional<bool> focused;  // Unknown at first, so that the first gain is a change too.
};

Run::Run(RunSetup setup) : state(std::make_unique<State>()) {
  // The scene sits in a run slot and slots are found through this pointer, so it is set before the
  // scene is looked up.
  currentRun = this;
  state->setup = std::move(setup);
  Scene* scene = &Scene::Current();
  Every(Phase::Posted, [this] { state->posted->RunAll(); });
  Every(Phase::FirstFrame, [scene] { scene->RunFirstFrames(); });
  Every(Phase::Step, [scene] { scene->RunStep(Component::kFrame, &Component::OnFrame); });
  Every(Phase::Animation, [scene] { scene->RunStep(Component::kAnimate, &Component::OnAnimate); });
  Every(Phase::FrameEnd, [scene] { scene->RunStep(Component::kFrameEnd, &Component::OnFrameEnd); });
  Every(Phase::Destroy, [scene] { scene->DestroyDoomed(); });
}

Run::~Run() {
  // The scene goes while the other slots are still filled, because its objects may use them as
  // they die.
  Provide<Scene>(nullptr);
  while (!state->slotsByAge.empty()) {
    const std::size_t slot = state->slotsByAge.back();
    // Popped before Set, because a destructor that Set triggers may fill a slot and push a new
    // entry, which this loop then empties too. A slot that was filled twice is listed twice, and
    // emptying it again does nothing.
    state->slotsByAge.pop_back();
    run_slots::Set(slot, nullptr);
  }
  for (auto& phase : state->phases) phase.clear();
  currentRun = nullptr;
}

Run& Run::Current() {
  if (!currentRun) throw std::logic_error("There is no run");
  return *currentRun;
}

bool Run::Exists() { return currentRun != nullptr; }

const RunSetup& Run::Setup() const { return state->setup; }

void Run::Step(float realSeconds) {
  Time::Advance(realSeconds, state->suspended);
  for (std::size_t phase = 0; phase < state->phases.size(); ++phase) {
    if (state->suspended && StandsWhileSuspended(static_cast<Phase>(phase))) continue;
    // The size is read again each round, so work added to the running phase still runs in this
    // frame, while work added to an earlier phase waits for the next.
    for (std::size_t i = 0; i < state->phases[phase].size(); ++i) Guarded(state->phases[phase][i]);
  }
}

void Run::Every(Phase phase, Callback work) {
  state->phases[static_cast<std::size_t>(phase)].push_back(std::move(work));
}

std::shared_ptr<MainThreadQueue> Run::MainThread() const { return state->posted; }

void Run::SetSuspended(bool suspended) { state->suspended = suspended; }

bool Run::Suspended() const { return state->suspended; }

void Run::SetFocused(bool focused) {
  if (std::exchange(state->focused, focused) != focused) Guarded([&] { state->focusChanged.Emit(focused); });
}

bool Run::Focused() const { return state->focused.value_or(true); }

Signal<bool>& Run::FocusChanged() { return state->focusChanged; }

const Lifetime& WholeRun() { return Run::Current().state->wholeRun; }

std::size_t run_slots::Allocate() {
  // Counts for the whole process, not for a run: a type keeps its slot number in every later run,
  // whose table starts empty and grows in Set.
  static std::atomic<std::size_t> count = 0;
  return count++;
}

void* run_slots::Get(std::size_t slot) {
  const auto& slots = Run::Current().state->slots;
  return slot < slots.size() ? slots[slot].get() : nullptr;
}

void run_slots::Set(std::size_t slot, std::shared_ptr<void> value) {
  Run::State& state = *Run::Current().state;
  // Setting slot 5 in an empty table makes six entries, of which 0 to 4 stay null.
  if (slot >= state.slots.size()) state.slots.resize(slot + 1);
  if (value) state.slotsByAge.push_back(slot);
  // The old value dies only after the slot is settled, since its destructor may look at other slots.
  state.slots[slot].swap(value);
}

}  // namespace tg
