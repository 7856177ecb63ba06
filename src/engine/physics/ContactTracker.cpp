/*
 * Turns Bullet's contact manifolds into enter and exit callbacks by comparing the pairs of this
 * step with those of the last. Update collects the current pairs, lists the differences, stores
 * the new set and only then raises the events, once for each side. Pairs are keyed by ordered
 * instance ids, so the order in which Bullet reports two bodies does not matter. Callbacks run
 * game code that may destroy objects, so colliders and receivers are held by Ref and checked again
 * between calls.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"

namespace stel {

namespace {
// A new pair needs a point this close; a known pair lasts while Bullet keeps any point for it.
constexpr float kTouchDistance = 1e-3f;

// Behaviours on the collider's object, then on its body's object when that is another one.
std::vector<Ref<MonoBehaviour>> Receivers(const Collider* c) {
    // Gathered up front as Refs, so a callback that adds or destroys behaviours cannot upset the
    // loop over them.
    std::vector<Ref<MonoBehaviour>> out;
    for (MonoBehaviour* b : c->gameObject()->GetComponents<MonoBehaviour>())
        out.emplace_back(b);
    Rigidbody* rb = c->attachedRigidbody();
    if (rb && rb->gameObject() != c->gameObject())
        for (MonoBehaviour* b : rb->gameObject()->GetComponents<MonoBehaviour>())
            out.emplace_back(b);
    return out;
}
}  // namespace

Vector3 ContactTracker::VelocityOf(const Collider* c) {
    Rigidbody* rb = c->attachedRigidbody();
    // The solver has already changed the current velocity by the time contacts are read, so the
    // earlier one is used.
    return rb ? rb->velocityBeforeStep() : Vector3::zero();
}

std::map<ContactTracker::Key, ContactTracker::Pair> ContactTracker::Collect(btDispatcher& dispatcher) const {
    std::map<Key, Pair> now;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        PhysicsBody* a = PhysicsBody::Of(m->getBody0());
        PhysicsBody* b = PhysicsBody::Of(m->getBody1());
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // A body can be a compound of several colliders; the contact's index tells which part
            // was touched.
            Collider* ca = a->PartCollider(pt.m_index0);
            Collider* cb = b->PartCollider(pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            // Ids 9 and 4 give the key {4, 9} with collider 4 as first, whichever body Bullet
            // lists first. Points from several manifolds of one pair thus end up in one entry.
            bool swap = ca->GetInstanceID() > cb->GetInstanceID();
            Key key = swap ? Key{cb->GetInstanceID(), ca->GetInstanceID()}
                           : Key{ca->GetInstanceID(), cb->GetInstanceID()};
            // The looser rule for known pairs prevents flicker: a gap of 0.005 does not start a
            // contact, but does not end one either.
            if (!touching_.contains(key) && pt.getDistance() > kTouchDistance) continue;
            Pair& pair = now[key];
            if (!pair.first) {
                pair.first = swap ? cb : ca;
                pair.second = swap ? ca : cb;
            }
            // Bullet's normal points from body1 toward body0; ours from the other collider to first.
            Vector3 normal = FromBt(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
            // Midway between the two surfaces, so both sides are told the same point.
            Vector3 point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            pair.contacts.push_back({point, normal, pt.getDistance(), pair.first.get(), pair.second.get()});
        }
    }
    return now;
}

void ContactTracker::Update(btDispatcher& dispatcher) {
    std::map<Key, Pair> now = Collect(dispatcher);
    std::vector<Event> events;
    // Events hold copies of the pairs, so they stay valid when touching_ is replaced or cleared
    // during a callback.
    for (auto& [key, pair] : now)
        if (!touching_.contains(key)) events.push_back({Phase::Enter, pair});
    // An exit carries the contacts of the last step that had any. If either collider is already
    // destroyed, the pair ends without a callback.
    for (auto& [key, pair] : touching_)
        if (!now.contains(key) && pair.first && pair.second) events.push_back({Phase::Exit, pair});
    touching_ = std::move(now);
    for (const Event& e : events)
        Raise(e);
}

void ContactTracker::Raise(const Event& e) {
    // Each call may destroy either side; check both before every delivery.
    if (!e.pair.first || !e.pair.second) return;
    Deliver(e.phase, e.pair.first.get(), e.pair.second.get(), e.pair.contacts, false);
    if (!e.pair.first || !e.pair.second) return;
    // Contacts are stored as seen from first, so the second side needs its normals flipped.
    Deliver(e.phase, e.pair.second.get(), e.pair.first.get(), e.pair.contacts, true);
}

void ContactTracker::Deliver(Phase phase, Collider* self, Collider* other,
                             const std::vector<ContactPoint>& contacts, bool flip) {
    // The raw pointers cannot show that a callback destroyed a collider; these Refs can.
    Ref<Collider> selfRef(self), otherRef(other);
    // One trigger is enough to make the whole pair a trigger pair, which passes only the other
    // collider and no contact details.
    bool trigger = self->isTrigger || other->isTrigger;
    Collision collision;
    if (!trigger) {
        collision.collider = other;
        collision.gameObject = other->gameObject();
        collision.transform = other->transform();
        collision.rigidbody = other->attachedRigidbody();
        // A ball falling at -5 onto a static floor gives the floor -5 and the ball +5.
        collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
        for (ContactPoint c : contacts) {
            if (flip) c.normal = -c.normal;
            c.thisCollider = self;
            c.otherCollider = other;
            collision.contacts.push_back(c);
        }
    }
    for (Ref<MonoBehaviour>& receiver : Receivers(self)) {
        // Losing either collider ends the delivery, while a destroyed or inactive receiver is
        // merely skipped.
        if (!selfRef || !otherRef) return;
        MonoBehaviour* b = receiver.get();
        if (!b || !b->isActiveAndEnabled()) continue;
        if (trigger)
            phase == Phase::Enter ? b->OnTriggerEnter(other) : b->OnTriggerExit(other);
        else
            phase == Phase::Enter ? b->OnCollisionEnter(collision) : b->OnCollisionExit(collision);
    }
}

}  // namespace stel
