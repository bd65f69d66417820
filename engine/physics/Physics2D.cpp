/*
 * Keeps the list of contacts between running colliders and tells their nodes as these begin, stay
 * and end. A step settles which contacts end and which are new before it calls a handler, so
 * handlers cannot upset the search. The list and the colliders' `_touching` hold the same pairs
 * and must change together. A contact that has ended stays listed as over until the next step,
 * which keeps indices steady while handlers run.
 */
#include "engine/physics/Physics2D.h"

#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"

namespace Engine {
namespace {

constexpr const char* RULES_KEY = "triggerLayerMeetsOnly";

using Notice = void (Component::*)(Collider2D&);

struct Contact {
  /// The colliders of a contact that is `Over` may be gone.
  enum class Phase { Begins, Stays, Ends, Over };

  std::array<Collider2D*, 2> colliders;
  Phase phase = Phase::Begins;
  /// A handler may end a contact before the second side has heard of it. That side then hears nothing.
  size_t sidesTold = 0;
};

struct LayerRules {
  bool Admits(const std::string& layer, const std::string& other) const {
    const auto rule = meetsOnly.find(layer);
    // A layer without an entry admits every other; one with an empty list admits none.
    return rule == meetsOnly.end() || std::ranges::find(rule->second, other) != rule->second.end();
  }

  std::map<std::string, std::vector<std::string>> meetsOnly;
};

std::vector<Collider2D*> running;
std::vector<Contact> contacts;

LayerRules& Rules() {
  // Loaded at the first use. LimitLayer later replaces entries in this same map.
  static LayerRules rules = [] {
    LayerRules loaded;
    Resources::LoadData("Engine", [&loaded](const Json& json) {
      if (json.contains(RULES_KEY)) json.at(RULES_KEY).get_to(loaded.meetsOnly);
    });
    return loaded;
  }();
  return rules;
}

void NotifyNode(const Node& node, Notice notice, Collider2D& other) {
  // What is about to go needs no tidying, and its neighbours may be gone already.
  if (notice == &Component::OnTriggerEnd && node.IsDoomed()) return;
  // By index, because a handler may add components.
  for (size_t i = 0; i < node.Components().size(); ++i) {
    Component& component = *node.Components()[i];
    // Asked anew for each component, since an earlier handler may have stopped it or switched the
    // node off.
    if (component.IsRunning() && node.IsActive()) Log::Guarded([&] { (component.*notice)(other); });
  }
}

}  // namespace

const std::string& Physics2D::LayerOf(const Node& node) {
  static const std::string DEFAULT_LAYER = "Default";
  return node.Layer().empty() ? DEFAULT_LAYER : node.Layer();
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vec2 point) {
  std::vector<Collider2D*> hits;
  for (Collider2D* collider : running) {
    if (collider->Contains(point)) hits.push_back(collider);
  }
  return hits;
}

void Physics2D::LimitLayer(const std::string& layer, std::vector<std::string> meetsOnly) {
  Rules().meetsOnly[layer] = std::move(meetsOnly);
  // New rules can end or allow contacts between colliders that have not moved.
  for (Collider2D* collider : running) collider->_hasChanged = true;
}

void Physics2D::Step() {
  std::erase_if(contacts, [](const Contact& contact) { return contact.phase == Contact::Phase::Over; });
  MarkChanges();
  FindEnds();
  FindBegins();
  // Handlers can end contacts, but only a step adds to the list.
  for (size_t index = 0; index < contacts.size(); ++index) {
    if (contacts[index].phase == Contact::Phase::Ends) {
      EndContact(index);
    } else {
      // A contact that a handler has ended meanwhile comes here too, and its phase keeps the loop
      // from telling anyone.
      ContinueContact(index);
    }
  }
}

void Physics2D::Add(Collider2D& collider) {
  running.push_back(&collider);
  collider._hasChanged = true;
}

void Physics2D::Remove(Collider2D& collider) {
  // Done before any handler runs, so that OverlapPoint no longer finds the collider.
  std::erase(running, &collider);
  for (size_t index = 0; index < contacts.size() && !collider._touching.empty(); ++index) {
    const Contact& contact = contacts[index];
    // Ending a contact that is over would send its OnTriggerEnd twice.
    if (contact.phase != Contact::Phase::Over && std::ranges::count(contact.colliders, &collider) > 0)
      EndContact(index);
  }
}

void Physics2D::MarkChanges() {
  for (Collider2D* collider : running) {
    collider->WorldOutline();
    const Node& node = collider->GetNode();
    if (LayerOf(node) != collider->_steppedLayer) {
      collider->_steppedLayer = LayerOf(node);
      collider->_hasChanged = true;
    }
    if (collider->_hasChanged) {
      // Without a TriggerBody a collider counts as its own body. Those that share a body never
      // meet.
      const auto* body = node.GetInParents<TriggerBody>();
      collider->_body = body ? &body->GetNode() : &collider->GetNode();
    }
  }
}

bool Physics2D::Meet(const Collider2D& a, const Collider2D& b) {
  // Both layers must admit each other: if Finger lists MoveZones but the list of MoveZones is
  // empty, they do not meet.
  return a._body.Get() != b._body.Get() && Rules().Admits(a._steppedLayer, b._steppedLayer) &&
         Rules().Admits(b._steppedLayer, a._steppedLayer) && a._outline.Overlaps(b._outline);
}

void Physics2D::FindEnds() {
  for (Contact& contact : contacts) {
    const auto [a, b] = contact.colliders;
    if ((a->_hasChanged || b->_hasChanged) && !Meet(*a, *b)) contact.phase = Contact::Phase::Ends;
  }
}

void Physics2D::FindBegins() {
  for (Collider2D* a : running) {
    // Clearing the mark as its turn comes gets each pair tested once. With three marked, the first
    // skips the other two, the second tests the first, and the third tests both. A collider also
    // comes up against itself, which Meet refuses because the body is the same.
    if (!std::exchange(a->_hasChanged, false)) continue;
    for (Collider2D* b : running) {
      // One that is still marked has its own turn to come.
      if (b->_hasChanged || !a->_outline.Bounds().Overlaps(b->_outline.Bounds()) || a->IsTouching(*b) || !Meet(*a, *b))
        continue;
      a->_touching.push_back(b);
      b->_touching.push_back(a);
      contacts.push_back({{a, b}});
    }
  }
}

void Physics2D::ContinueContact(size_t index) {
  Contact& contact = contacts[index];
  const bool begins = contact.phase == Contact::Phase::Begins;
  if (begins) contact.phase = Contact::Phase::Stays;
  for (size_t side = 0; side < contact.colliders.size() && contact.phase == Contact::Phase::Stays; ++side) {
    // Counted before the call, so that a side whose own handler ends the contact still hears
    // OnTriggerEnd.
    if (begins) ++contact.sidesTold;
    Notify(*contact.colliders[side], begins ? &Component::OnTriggerBegin : &Component::OnTriggerStay,
           *contact.colliders[1 - side]);
  }
}

void Physics2D::EndContact(size_t index) {
  Contact& contact = contacts[index];
  // Marked and unlinked before the handlers run, so that one that removes a collider does not end
  // this contact again.
  contact.phase = Contact::Phase::Over;
  const auto [a, b] = contact.colliders;
  std::erase(a->_touching, b);
  std::erase(b->_touching, a);
  for (size_t side = 0; side < contact.sidesTold; ++side) {
    Notify(*contact.colliders[side], &Component::OnTriggerEnd, *contact.colliders[1 - side]);
  }
}

void Physics2D::Notify(const Collider2D& collider, void (Component::*notice)(Collider2D&), Collider2D& other) {
  const Node& node = collider.GetNode();
  NotifyNode(node, notice, other);
  // The body's node hears of it as well, unless it is the collider's own, which would be told
  // twice.
  if (const Node* body = collider._body; body && body != &node) NotifyNode(*body, notice, other);
}

}  // namespace Engine
