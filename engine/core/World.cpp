/*
 * Owns the game objects and takes their behaviours through the lifecycle and the frame. Attaching
 * a behaviour registers it and either wakes it at once or holds it until no batch is open and its
 * scene is loaded; after that awoken_, live_ and started_ decide which calls it gets. Separate run
 * functions give Starts, frame hooks, delayed calls, coroutines and queued destroys their turn.
 * Hooks may create or destroy objects in the middle of a walk, so walks go by index or over Ref
 * copies, and destroyed behaviours leave holes that are closed later.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// One started coroutine with the coroutines nested in it. It owns the handles on its stack and
// destroys those still there when it goes.
struct Routine {
  Ref<Behaviour> owner;
  std::string name;
  std::vector<Coroutine::Handle> stack;  // innermost last
  int suspendedFrame = 0;
  // True while Step is executing it. A routine stopped during that time is only marked, because
  // its frame must not be destroyed while it runs.
  bool running = false;
  bool stopped = false;
  ~Routine() {
    for (auto h : stack) h.destroy();
  }
};

struct DelayedCall {
  Ref<Behaviour> owner;
  std::string name;
  double at = 0.0;
  // Seconds between runs; zero or less means the call runs once.
  float repeat = 0.f;
  std::function<void()> call;
  bool cancelled = false;
};

struct PendingDestroy {
  Ref<Object> target;
  double at = 0.0;
};

struct State {
  std::vector<std::unique_ptr<GameObject>> objects;
  // Not owning: the components belong to their game objects, and Forget must clear the slot before
  // a behaviour is freed.
  std::vector<Behaviour*> behaviours;  // creation order; nullptr where one was destroyed
  // Per per-frame hook: the behaviours of the list above that may override it (creation
  // order; nullptr where one was destroyed).
  std::array<std::vector<Behaviour*>, 3> hookLists;
  std::array<bool, 3> hookListsHaveHoles{};
  std::vector<PendingDestroy> destroys;
  int batchDepth = 0;
  std::vector<Ref<Behaviour>> held;
  std::vector<std::unique_ptr<Routine>> routines;
  std::vector<DelayedCall> calls;
  bool behavioursHaveHoles = false;
  // Set when a behaviour goes live: only then can a Start be due, so the walk over every
  // behaviour in RunStarts (several times a frame) is skipped otherwise.
  bool startsPending = false;
};

State& S() {
  static State state;
  return state;
}

template <class F>
void ForEachBehaviour(GameObject& object, F&& f) {
  // Collected as Refs first, because f may run hooks that add or destroy components. One destroyed
  // on the way is skipped.
  std::vector<Ref<Behaviour>> list;
  for (const auto& c : object.components()) {
    if (Behaviour* b = c->AsBehaviour()) list.emplace_back(b);
  }
  for (auto& ref : list) {
    if (Behaviour* b = ref.get()) f(*b);
  }
}

std::vector<GameObject*> Subtree(GameObject& root) {
  std::vector<GameObject*> out{&root};
  // Breadth first, with the list growing as it is walked, so parents come before their children.
  // The index stays valid when push_back moves the storage.
  for (size_t i = 0; i < out.size(); ++i) {
    for (Transform* child : out[i]->transform().children()) out.push_back(&child->gameObject());
  }
  return out;
}

// Resumes the innermost frame of a routine until it waits on something other than a
// nested routine, or the whole routine is done.
void Step(Routine& r) {
  r.running = true;
  while (!r.stack.empty() && !r.stopped) {
    Coroutine::Handle h = r.stack.back();
    // Cleared so that a plain suspension is not mistaken for the wait set before it.
    h.promise().wait = WaitKind::None;
    h.resume();
    // A finished nested routine hands control back to the one that waited on it within the same
    // step.
    if (h.done()) {
      h.destroy();
      r.stack.pop_back();
      continue;
    }
    if (h.promise().wait == WaitKind::Nested) {
      // Moves the nested handle onto the stack, which now owns it, and starts it at once on the
      // next turn of the loop.
      r.stack.push_back(std::exchange(h.promise().nested, {}));
      continue;
    }
    break;
  }
  r.suspendedFrame = Time::frameCount();
  r.running = false;
}

bool IsDue(const Routine& r, WaitKind phase) {
  if (r.stack.empty() || r.stopped || r.running) return false;
  const auto& p = r.stack.back().promise();
  // Tested before the frame check, so a routine that began this wait in the current frame can
  // still resume at its end.
  if (phase == WaitKind::EndOfFrame) return p.wait == WaitKind::EndOfFrame;
  // Other waits last until a later frame, however short: a zero-second wait entered in frame 10
  // resumes in frame 11 at the earliest.
  if (Time::frameCount() <= r.suspendedFrame) return false;
  switch (p.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return Time::timeAsDouble() >= p.until;
    case WaitKind::RealtimeSeconds: return Time::realtimeAsDouble() >= p.until;
    case WaitKind::Until: return p.condition && p.condition();
    default: return false;
  }
}

// Leaves a hole in the behaviour list where b stood (found by its slot, so a large scene's
// unload does not search the list once per behaviour).
void Forget(Behaviour& b) {
  auto& list = S().behaviours;
  const auto slot = static_cast<size_t>(World::ListIndex(b));
  // The slot is compared with b before it is cleared, so an outdated index cannot wipe out another
  // behaviour's entry.
  if (World::ListIndex(b) >= 0 && slot < list.size() && list[slot] == &b) list[slot] = nullptr;
  World::ListIndex(b) = -1;
  S().behavioursHaveHoles = true;
  for (size_t h = 0; h < S().hookLists.size(); ++h) {
    auto& hooks = S().hookLists[h];
    int& index = World::HookIndex(b, h);
    const auto at = static_cast<size_t>(index);
    if (index >= 0 && at < hooks.size() && hooks[at] == &b) hooks[at] = nullptr;
    index = -1;
    S().hookListsHaveHoles[h] = true;
  }
}

// Drops destroyed behaviours and those found not to override the hook.
void CompactHookList(size_t hook) {
  if (!S().hookListsHaveHoles[hook]) return;
  const int bit = static_cast<int>(hook);
  auto& list = S().hookLists[hook];
  for (Behaviour*& b : list) {
    if (b && b->HookIsEmpty(bit)) {
      World::HookIndex(*b, hook) = -1;
      b = nullptr;
    }
  }
  std::erase(list, nullptr);
  // Erasing shifted the entries, and Forget finds a behaviour by its stored index, so the indices
  // are written anew.
  for (size_t i = 0; i < list.size(); ++i) World::HookIndex(*list[i], hook) = static_cast<int>(i);
  S().hookListsHaveHoles[hook] = false;
}

void CompactBehaviours() {
  if (!S().behavioursHaveHoles) return;
  auto& list = S().behaviours;
  std::erase(list, nullptr);
  for (size_t i = 0; i < list.size(); ++i) World::ListIndex(*list[i]) = static_cast<int>(i);
  S().behavioursHaveHoles = false;
}

// Removes every object of the set from the world's list in one pass; the objects are
// freed together once the list no longer holds them.
void EraseObjects(const std::unordered_set<GameObject*>& doomed) {
  std::vector<std::unique_ptr<GameObject>> graveyard;
  auto& objects = S().objects;
  for (auto& o : objects) {
    if (doomed.count(o.get())) graveyard.push_back(std::move(o));
  }
  // The moved-from pointers are null, so this drops exactly the doomed entries and keeps the order
  // of the rest.
  std::erase(objects, nullptr);
  graveyard.clear();
}
}  // namespace

// ---------------------------------------------------------------- objects

GameObject& World::NewObject(std::string name, Scene* scene) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject& ref = *object;
  ref.scene_ = scene;
  S().objects.push_back(std::move(object));
  return ref;
}

const std::vector<std::unique_ptr<GameObject>>& World::Objects() { return S().objects; }

void World::DestroyLater(Object* object, double atTime) {
  if (!object) return;
  // Flags the object only when it is due already; one with a later time can still go live until
  // then. The destroy itself waits for RunDueDestroys.
  if (atTime <= Time::timeAsDouble()) object->destroyPending_ = true;
  S().destroys.push_back({Ref<Object>(object), atTime});
}

int& World::ListIndex(Behaviour& b) { return b.listIndex_; }
int& World::HookIndex(Behaviour& b, size_t hook) { return b.hookIndex_[hook]; }

// OnDisable comes before OnDestroy, and OnDestroy runs only if Awake did. Routines and delayed
// calls are dropped after both hooks, which catches those the hooks started themselves.
void World::TearDown(Component& component) {
  if (Behaviour* b = component.AsBehaviour()) {
    if (b->live_) Deactivate(*b);
    if (b->awoken_) b->OnDestroy();
    StopRoutines(*b, "", true);
    CancelInvokes(*b, "", true);
    Forget(*b);
  }
}

// Two passes, so the whole tree has had OnDisable before the first OnDestroy. The second pass
// finds live_ already false and does not disable again.
void World::TearDown(GameObject& root) {
  std::vector<GameObject*> tree = Subtree(root);
  for (GameObject* o : tree) {
    ForEachBehaviour(*o, [](Behaviour& b) {
      if (b.live_) Deactivate(b);
    });
  }
  for (GameObject* o : tree) {
    ForEachBehaviour(*o, [](Behaviour& b) { TearDown(b); });
  }
}

void World::DestroyNow(GameObject* object) {
  if (!object) return;
  Ref<GameObject> keep(object);
  TearDown(*object);
  if (!keep) return;  // a hook already destroyed it
  // Unlinks the object from a parent that lives on, which would otherwise keep a pointer to a
  // freed child.
  object->transform().SetParent(nullptr, true);
  // Walked again after the teardown, because its hooks may have changed the tree.
  std::vector<GameObject*> tree = Subtree(*object);
  EraseObjects(std::unordered_set<GameObject*>(tree.begin(), tree.end()));  // leaves and root together
}

void World::DestroyNow(Component* component) {
  if (!component) return;
  if (dynamic_cast<Transform*>(component)) {
    Debug::LogWarning("World: a Transform cannot be destroyed on its own; destroy its game object instead");
    return;
  }
  TearDown(*component);
  GameObject& owner = component->gameObject();
  // components() gives a const view, and the cast lets the world remove the entry. Erasing its
  // unique_ptr frees the component.
  auto& list = const_cast<std::vector<std::unique_ptr<Component>>&>(owner.components());
  std::erase_if(list, [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
}

void World::MoveToScene(GameObject& object, Scene& scene) {
  for (GameObject* o : Subtree(object)) o->scene_ = &scene;
}

void World::DestroyScene(Scene& scene) {
  std::vector<Ref<GameObject>> roots;
  for (const auto& o : S().objects) {
    if (o->scene_ == &scene && !o->transform().parent()) roots.emplace_back(o.get());
  }
  // Every root is torn down first (its hooks may still reach the others), then the whole
  // scene leaves the object list in one pass.
  for (auto& r : roots) {
    if (r) TearDown(*r);
  }
  std::unordered_set<GameObject*> doomed;
  for (auto& r : roots) {
    if (!r) continue;  // a hook destroyed it already
    // Usually does nothing, but a hook may have given this root a parent during the teardown.
    r->transform().SetParent(nullptr, true);
    for (GameObject* o : Subtree(*r)) doomed.insert(o);
  }
  EraseObjects(doomed);
}

// ---------------------------------------------------------------- lifecycle

void World::BeginBatch() { ++S().batchDepth; }
bool World::InBatch() { return S().batchDepth > 0; }

void World::EndBatch() {
  // An EndBatch without a matching BeginBatch is ignored, and with nested batches only the
  // outermost one releases.
  if (S().batchDepth == 0 || --S().batchDepth > 0) return;
  ReleaseHeld();
}

void World::ReleaseHeld() {
  if (S().batchDepth > 0) return;
  // Sorted into two lists before any Awake runs, because an Awake may attach behaviours that go
  // onto the held list. Those whose scene is not loaded yet keep waiting.
  std::vector<Ref<Behaviour>> ready, waiting;
  for (auto& ref : S().held) {
    Behaviour* b = ref.get();
    if (!b) continue;
    if (b->gameObject().scene().isLoaded()) {
      b->held_ = false;
      ready.push_back(ref);
    } else {
      waiting.push_back(ref);
    }
  }
  S().held = std::move(waiting);
  for (auto& ref : ready) {
    Behaviour* b = ref.get();
    // A behaviour on an inactive object is no longer held but stays asleep; RefreshTree wakes it
    // once the object becomes active.
    if (!b || !b->gameObject().activeInHierarchy()) continue;
    if (!b->awoken_) Awaken(*b);
    // Checked afresh, since Awake may have destroyed or disabled the behaviour, switched its
    // object off, or already brought it to life.
    if (ref && b->enabled_ && !b->live_ && b->gameObject().activeInHierarchy()) Activate(*b);
  }
}

void World::OnComponentAttached(Component& component) {
  Behaviour* b = component.AsBehaviour();
  if (!b) return;
  ListIndex(*b) = static_cast<int>(S().behaviours.size());
  S().behaviours.push_back(b);
  // Enters the behaviour in every hook list without knowing what it overrides. CompactHookList
  // drops it from a list once that hook is found empty.
  for (size_t h = 0; h < S().hookLists.size(); ++h) {
    HookIndex(*b, h) = static_cast<int>(S().hookLists[h].size());
    S().hookLists[h].push_back(b);
  }
  if (S().batchDepth > 0 || !b->gameObject().scene().isLoaded()) {
    b->held_ = true;
    S().held.emplace_back(b);
    return;
  }
  if (!b->gameObject().activeInHierarchy()) return;
  Ref<Behaviour> ref(b);
  Awaken(*b);
  if (ref && b->enabled_ && b->gameObject().activeInHierarchy()) Activate(*b);
}

void World::Awaken(Behaviour& b) {
  // Set before the call, so that an Awake which switches its own object on or off does not lead to
  // a second Awake.
  b.awoken_ = true;
  b.Awake();
}

void World::Activate(Behaviour& b) {
  // Set before OnEnable for the same reason. A behaviour that has had its Start before does not
  // ask for another one.
  b.live_ = true;
  if (!b.started_) S().startsPending = true;
  b.OnEnable();
}

void World::Deactivate(Behaviour& b) {
  b.live_ = false;
  // Going inactive ends the coroutines but leaves delayed calls in place; those are cancelled in
  // TearDown.
  StopRoutines(b, "", true);
  b.OnDisable();
}

void World::RefreshTree(GameObject& root) {
  for (GameObject* o : Subtree(root)) {
    Ref<GameObject> alive(o);
    ForEachBehaviour(*o, [o, &alive](Behaviour& b) {
      if (!alive || b.held_) return;
      bool active = o->activeInHierarchy();
      // Awake needs only an active object, even if the behaviour is disabled. The active state is
      // read again afterwards because Awake may change it.
      if (active && !b.awoken_) Awaken(b);
      bool shouldLive = b.enabled_ && o->activeInHierarchy() && !o->IsDestroyPending();
      if (shouldLive && !b.live_) Activate(b);
      else if (!shouldLive && b.live_) Deactivate(b);
    });
  }
}

void World::OnActiveChanged(GameObject& object) { RefreshTree(object); }

void World::OnEnabledChanged(Behaviour& b) {
  // Nothing is lost by returning here, as ReleaseHeld reads enabled_ when it lets the behaviour
  // go.
  if (b.held_) return;
  GameObject& o = b.gameObject();
  if (!o.activeInHierarchy()) return;
  if (!b.awoken_) Awaken(b);
  if (b.enabled_ && !b.live_) Activate(b);
  else if (!b.enabled_ && b.live_) Deactivate(b);
}

// ---------------------------------------------------------------- the frame

void World::RunStarts() {
  if (!S().startsPending) return;
  S().startsPending = false;  // a Start that brings more behaviours to life sets it again
  auto& list = S().behaviours;
  // The size is read on each turn, so a behaviour that a Start adds and brings to life gets its
  // own Start in the same walk.
  for (size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i];
    if (b && b->live_ && !b->started_) {
      b->started_ = true;
      b->Start();
    }
  }
}

void World::RunHook(BehaviourHook hook) {
  const size_t index = static_cast<size_t>(hook);
  CompactHookList(index);
  auto& list = S().hookLists[index];
  for (size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i];
    // A behaviour that went live after the last RunStarts gets no frame hook until its Start has
    // run.
    if (!b || !b->live_ || !b->started_) continue;
    switch (hook) {
      case BehaviourHook::FixedUpdate: b->FixedUpdate(); break;
      case BehaviourHook::Update: b->Update(); break;
      case BehaviourHook::LateUpdate: b->LateUpdate(); break;
    }
    // Looks at the slot again instead of using b, which the hook may have destroyed. The entry is
    // removed at the next run of this hook, not during the walk.
    if (list[i] && list[i]->HookIsEmpty(static_cast<int>(index))) S().hookListsHaveHoles[index] = true;
  }
}

void World::RunDueInvokes() {
  auto& calls = S().calls;
  // Calls added while this loop runs wait for the next pass.
  size_t count = calls.size();
  for (size_t i = 0; i < count; ++i) {
    if (calls[i].cancelled || !calls[i].owner || Time::timeAsDouble() < calls[i].at) continue;
    std::function<void()> call = calls[i].call;  // the list may grow while it runs
    // Counts from the planned time, not from now, so the rhythm does not drift. A call due at 1.0
    // with repeat 0.5 that runs at 1.2 is next due at 1.5. Each pass runs a call at most once, so
    // a long frame is caught up over several passes.
    if (calls[i].repeat > 0.f) calls[i].at += calls[i].repeat;
    else calls[i].cancelled = true;
    call();
  }
  std::erase_if(S().calls, [](const DelayedCall& c) { return c.cancelled || !c.owner; });
}

void World::ResumeCoroutines(WaitKind phase) {
  auto& routines = S().routines;
  size_t count = routines.size();
  for (size_t i = 0; i < count; ++i) {
    Routine& r = *routines[i];
    if (!r.owner) r.stopped = true;
    if (IsDue(r, phase)) Step(r);
  }
  std::erase_if(routines, [](const std::unique_ptr<Routine>& r) {
    return !r->running && (r->stopped || r->stack.empty() || !r->owner);
  });
}

void World::RunDueDestroys() {
  double now = Time::timeAsDouble();
  std::vector<Ref<Object>> due;
  auto& queue = S().destroys;
  for (auto& d : queue) {
    if (d.at <= now) due.push_back(d.target);
  }
  // Taken off the queue before anything is destroyed, because the hooks may queue further
  // destroys, which then wait for the next run.
  std::erase_if(queue, [now](const PendingDestroy& d) { return d.at <= now || !d.target; });
  for (auto& ref : due) {
    Object* o = ref.get();
    // A target that went with an earlier one gives a null pointer here, and both casts then fail
    // quietly.
    if (auto* go = dynamic_cast<GameObject*>(o)) DestroyNow(go);
    else if (auto* c = dynamic_cast<Component*>(o)) DestroyNow(c);
  }
  CompactBehaviours();
}

void World::BroadcastApplicationFocus(bool focus) {
  for (size_t i = 0; i < S().behaviours.size(); ++i) {
    if (Behaviour* b = S().behaviours[i]; b && b->live_) b->OnApplicationFocus(focus);
  }
}

void World::BroadcastApplicationPause(bool pause) {
  for (size_t i = 0; i < S().behaviours.size(); ++i) {
    if (Behaviour* b = S().behaviours[i]; b && b->live_) b->OnApplicationPause(pause);
  }
}

void World::BroadcastApplicationQuit() {
  for (size_t i = 0; i < S().behaviours.size(); ++i) {
    // Quit also reaches behaviours that are disabled at the moment, unlike focus and pause; having
    // had Awake is enough.
    if (Behaviour* b = S().behaviours[i]; b && b->awoken_) b->OnApplicationQuit();
  }
}

// ---------------------------------------------------------------- routines and calls

void World::StartRoutine(Behaviour& owner, std::string name, Coroutine routine) {
  if (!routine.Valid()) return;
  if (!owner.isActiveAndEnabled()) {
    Debug::LogWarning("Coroutine \"" + name + "\" not started: " + owner.gameObject().name() +
                      " is inactive or its behaviour disabled");
    return;
  }
  auto r = std::make_unique<Routine>();
  r->owner = Ref<Behaviour>(&owner);
  r->name = std::move(name);
  r->stack.push_back(routine.Release());
  Routine& ref = *r;
  S().routines.push_back(std::move(r));
  // Runs up to the first wait before returning. The routine is already in the list, so its own
  // code can find or stop it by name.
  Step(ref);
}

void World::StopRoutines(const Behaviour& owner, std::string_view name, bool all) {
  for (auto& r : S().routines) {
    if (r->owner.get() == &owner && (all || r->name == name)) r->stopped = true;
  }
  // One that is running stays in the list, marked, until ResumeCoroutines removes it.
  std::erase_if(S().routines, [](const std::unique_ptr<Routine>& r) { return r->stopped && !r->running; });
}

bool World::HasRoutine(const Behaviour& owner, std::string_view name) {
  return std::any_of(S().routines.begin(), S().routines.end(), [&](const std::unique_ptr<Routine>& r) {
    return r->owner.get() == &owner && r->name == name && !r->stopped && !r->stack.empty();
  });
}

void World::AddInvoke(Behaviour& owner, std::string name, double at, float repeat, std::function<void()> call) {
  S().calls.push_back({Ref<Behaviour>(&owner), std::move(name), at, repeat, std::move(call), false});
}

void World::CancelInvokes(const Behaviour& owner, std::string_view name, bool all) {
  for (auto& c : S().calls) {
    // Only marked, since this may be called from inside a delayed call; RunDueInvokes erases it
    // after its loop.
    if (c.owner.get() == &owner && (all || c.name == name)) c.cancelled = true;
  }
}

bool World::HasInvoke(const Behaviour& owner, std::string_view name, bool any) {
  return std::any_of(S().calls.begin(), S().calls.end(), [&](const DelayedCall& c) {
    return !c.cancelled && c.owner.get() == &owner && (any || c.name == name);
  });
}

void World::Clear() {
  std::vector<Ref<GameObject>> roots;
  for (const auto& o : S().objects) {
    if (!o->transform().parent()) roots.emplace_back(o.get());
  }
  // Goes through the normal destroy, so the hooks run. A root that an earlier hook destroyed gives
  // null, which DestroyNow ignores.
  for (auto& r : roots) DestroyNow(r.get());
  // Clears what the hooks created or queued during the teardown as well.
  S().objects.clear();
  S().behaviours.clear();
  for (auto& hooks : S().hookLists) hooks.clear();
  S().hookListsHaveHoles = {};
  S().destroys.clear();
  S().routines.clear();
  S().calls.clear();
  S().held.clear();
  S().batchDepth = 0;
  S().behavioursHaveHoles = false;
}

}  // namespace engine

