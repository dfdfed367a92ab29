/*
 * Keeps the list of running colliders and answers rays, presses and trigger contacts by testing
 * their shapes one by one. `Update` compares the overlaps found now with the contacts known from
 * before, announces the ends first and then the beginnings. Listeners may switch colliders off in
 * the middle of this, so contacts are held by `Ref` and broken ones wait in a list of their own
 * until their exit is announced.
 */
#include "platform/physics/Physics.h"

#include <utility>

#include "platform/scene/PerRun.h"

namespace {

struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;

    // The order of the pair counts. It stays the same from frame to frame because removal keeps
    // the list's order, and a collider that is added again at the end has already lost its old
    // contacts.
    bool operator==(const Contact& other) const { return first == other.first && second == other.second; }
    bool IsLive() const { return first && second && first->IsRunning() && second->IsRunning(); }

    void Announce(Event<Collider&> Collider::*event) const {
        // Asks only whether both still exist, not whether they run, so a collider that was
        // switched off still gets its exit.
        if (!first || !second) return;
        ((*first).*event).Raise(*second);
        ((*second).*event).Raise(*first);
    }
};

struct World {
    std::vector<Ref<Collider>> colliders;
    std::vector<Contact> contacts;
    /// Contacts cut short by a collider that stopped running. It meets others afresh, even within the same frame.
    std::vector<Contact> broken;
};

PerRun<World> world;

std::vector<Contact> FindContacts() {
    const auto& colliders = world->colliders;
    std::vector<Contact> contacts;
    // Without a trigger no pair matters, so the shapes need not be worked out. The empty result
    // also ends contacts that remain from before.
    if (std::ranges::none_of(colliders, [](const Collider* collider) { return collider->IsTrigger(); }))
        return contacts;

    std::vector<Shape> shapes;
    for (const Collider* collider : colliders) shapes.push_back(collider->WorldShape());
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        // Starting after `i` visits each pair once and never pairs a collider with itself.
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            const bool noticed = colliders[i]->IsTrigger() || colliders[j]->IsTrigger();
            if (noticed && shapes[i].Overlaps(shapes[j])) contacts.push_back({colliders[i], colliders[j]});
        }
    }
    return contacts;
}

bool Holds(const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::find(contacts, contact) != contacts.end();
}

/// Moves the contacts that have ended to the list of those whose exit is still to be announced.
template <class Predicate>
void BreakContacts(Predicate hasEnded) {
    // Copied before erasing, as the erased contacts still owe an exit.
    std::ranges::copy_if(world->contacts, std::back_inserter(world->broken), hasEnded);
    std::erase_if(world->contacts, hasEnded);
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, const LayerMask& layers) {
    // A zero vector has no direction and would normalise to NaN.
    if (direction == Vec2(0)) return std::nullopt;
    direction = glm::normalize(direction);
    std::optional<RayHit> nearest;
    for (Collider* collider : world->colliders) {
        if (collider->IsTrigger()) continue;
        if (!layers.empty() && std::ranges::find(layers, collider->Layer()) == layers.end()) continue;
        const std::optional<float> distance = collider->WorldShape().Entry(origin, direction);
        if (!distance || *distance > length) continue;
        // The ray is shortened to each hit, so only one as near or nearer can replace it. With
        // length 10 and hits at 4 and then 7, the second is beyond 4 and skipped.
        length = *distance;
        nearest = RayHit{collider, origin + direction * length, length};
    }
    return nearest;
}

void Physics::Press(Vec2 worldPoint) {
    // The event is raised after the search is over, so a listener may add or remove colliders
    // without upsetting the loop.
    if (Collider* pressed = PressableAt(worldPoint)) pressed->onPress.Raise();
}

Collider* Physics::PressableAt(Vec2 worldPoint) {
    Collider* pressed = nullptr;
    float nearest = 0;
    for (Collider* collider : world->colliders) {
        const Shape shape = collider->WorldShape();
        if (!collider->onPress.HasListeners() || !shape.Contains(worldPoint)) continue;
        const float distance = glm::distance(shape.center, worldPoint);
        // At equal distances the collider that was added first keeps the press.
        if (pressed && distance >= nearest) continue;
        pressed = collider;
        nearest = distance;
    }
    return pressed;
}

void Physics::Update() {
    const std::vector<Contact> found = FindContacts();
    BreakContacts([&](const Contact& contact) { return !Holds(found, contact); });
    // The list is emptied before any listener runs, so contacts broken by a listener gather in the
    // new list for the next update. A pair that was switched off and on between updates gets its
    // exit here and its entry below.
    for (const Contact& contact : std::exchange(world->broken, {})) contact.Announce(&Collider::onTriggerExit);

    for (const Contact& contact : found) {
        // An earlier listener may have switched either collider off.
        if (!contact.IsLive() || Holds(world->contacts, contact)) continue;
        // Recorded before it is announced. If a listener switches one of the two off, `Remove`
        // then finds the contact and the exit follows.
        world->contacts.push_back(contact);
        contact.Announce(&Collider::onTriggerEnter);
    }
}

void Physics::Add(Collider* collider) {
    world->colliders.emplace_back(collider);
}

void Physics::Remove(Collider* collider) {
    std::erase(world->colliders, collider);
    // No listener is called from here; the exits wait for the next `Update`.
    BreakContacts([=](const Contact& contact) { return contact.first == collider || contact.second == collider; });
}
