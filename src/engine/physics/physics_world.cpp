/*
 * Mirrors the enabled colliders and bodies in a Bullet world, steps it and writes the outcome back
 * to the components. MarkStale queues a changed collider, and Sync brings the queued ones up to
 * date before a step, after the bodies have moved and before a query. A step pushes poses and
 * velocities in, simulates, pulls them out and hands collisions and trigger contacts to the
 * reporter. Bullet holds plain pointers to shapes and objects that the collider and body states
 * own, so Withdraw must take them out before they are freed.
 */
#include "engine/physics/physics_world.h"

#include "engine/base/phase.h"
#include "engine/physics/bullet_math.h"

namespace {

// Bullet's default keeps contacts alive at a distance, where the seam between two floors trips a capsule.
constexpr double CONTACT_DISTANCE = 0.003;
// The share of a penetration that is undone in one step.
constexpr double RECOVERY = 0.9;
// Smaller changes of a pose are rounding noise.
constexpr double SAME_POSE = 1e-3;
constexpr float SMALLEST_MOVE = 1e-6f;

PhysicsWorld* instance = nullptr;

const PhaseHook stepHook(Phase::StepEnd, [] { PhysicsWorld::Get().Step(); });
const PhaseHook resetHook(Phase::Reset, &PhysicsWorld::Discard);

/// Bullet's own pools take 7 MiB. What does not fit into these comes from the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return pools;
}

// Bullet measures a capsule between the centres of its caps: a half extent of 0.5 along y with
// radius 0.5 gives a height of 1, or 2 with the caps.
std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& shape) {
    if (shape.radius == 0) return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
    if (shape.halfExtents.y == 0) return std::make_unique<btSphereShape>(shape.radius);
    return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.halfExtents.y);
}

bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin().distance(b.getOrigin()) < SAME_POSE &&
           a.getBasis()[0].distance(b.getBasis()[0]) < SAME_POSE &&
           a.getBasis()[1].distance(b.getBasis()[1]) < SAME_POSE;
}

btTransform PoseOf(const GameObject& object) {
    return ToBullet(object.Position(), object.Rotation());
}

// An infinity or NaN in one component survives the sum; opposite infinities add up to NaN.
bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x + v.y + v.z);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    if (!instance) instance = new PhysicsWorld();
    return *instance;
}

void PhysicsWorld::Discard() {
    delete std::exchange(instance, nullptr);
}

PhysicsWorld::PhysicsWorld() : configuration(SmallPools()) {
    gContactBreakingThreshold = CONTACT_DISTANCE;
    // This replaces Bullet's default flags, which would scale the contact distance by the size of
    // the shapes.
    dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    world.setGravity({0, 0, 0});
    world.setForceUpdateAllAabbs(false);
    btContactSolverInfo& settings = world.getSolverInfo();
    settings.m_erp2 = RECOVERY;
    // Pushing bodies apart must never add to their speed.
    settings.m_splitImpulsePenetrationThreshold = 0;
}

void PhysicsWorld::Add(Collider& collider) {
    collider.state = std::make_unique<ColliderState>();
    collider.state->serial = ++lastSerial;
    // Serials only grow, so appending keeps the entries sorted for the search in Sync. Until Sync
    // fills the entry in, its layer is 0 and no query mask matches it.
    entries.push_back({.collider = &collider});
    MarkStale(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    Withdraw(*collider.state);
    contacts.Drop(collider.state->serial);
    std::erase_if(entries, [&](const Entry& entry) { return entry.collider == &collider; });
    collider.state.reset();
}

void PhysicsWorld::MarkStale(Collider& collider) {
    if (collider.state && !std::exchange(collider.state->stale, true))
        Get().staleColliders.push_back(&collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    body.state = std::make_unique<BodyState>();
    body.state->kinematic = body.IsKinematic;
    bodies.push_back(&body);
    MarkPartsStale(body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    Withdraw(*body.state);
    for (const Ref<Collider>& part : body.state->parts) part->state->partOf = nullptr;
    std::erase(bodies, &body);
    body.state.reset();
    MarkPartsStale(body);
}

void PhysicsWorld::MarkPartsStale(const Rigidbody& body) {
    // The body's own list of parts would not do: a new body has none yet, and triggers and the
    // colliders of a kinematic body are not in it.
    for (const Entry& entry : entries) {
        if (entry.collider->Object().IsInside(body.Object())) MarkStale(*entry.collider);
    }
}

/// Takes a collider's shape out of Bullet.
void PhysicsWorld::Withdraw(ColliderState& state) {
    if (state.scenery) world.removeCollisionObject(state.scenery.get());
    state.scenery.reset();
    if (const Ref<Rigidbody> body = std::exchange(state.partOf, nullptr)) {
        // The body's compound shape points to this collider's shape, so the body leaves Bullet
        // before that shape can be replaced.
        Withdraw(*body->state);
        std::erase_if(body->state->parts,
                      [&](const Ref<Collider>& part) { return part->state.get() == &state; });
    }
}

/// Takes a body out of Bullet until it is assembled again for the next step.
void PhysicsWorld::Withdraw(BodyState& state) {
    if (state.body) world.removeRigidBody(state.body.get());
    state.body.reset();
    state.shape.reset();
    state.stale = true;
}

PlacedShape PhysicsWorld::Place(const Collider& collider) {
    const GameObject& object = collider.Object();
    return {collider.WorldShape(), object.TransformPoint(collider.Center), object.Rotation()};
}

void PhysicsWorld::Sync() {
    for (const Ref<Collider>& collider : staleColliders) {
        // A queued collider may have been removed since, or removed and added again, which queues
        // it twice; the flag lets only the first one through.
        if (!collider || !collider->state || !std::exchange(collider->state->stale, false)) continue;
        Sync(*std::ranges::lower_bound(entries, collider->state->serial, {},
                                       [](const Entry& entry) { return entry.collider->state->serial; }));
    }
    staleColliders.clear();
}

void PhysicsWorld::Sync(Entry& entry) {
    Collider& collider = *entry.collider;
    ColliderState& state = *collider.state;
    const int layer = collider.Object().Layer();
    const PlacedShape placed = Place(collider);
    // Compared before the old values are overwritten. A new layer counts as well, because Bullet
    // takes the collision filter when an object is added.
    const bool reshaped = !state.shape || placed.shape != state.placed.shape || entry.layer != 1u << layer;
    state.placed = placed;
    entry = {placed.WorldBounds(),    1u << layer, Layers::MetBy(layer), collider.Trigger,
             collider.AttachedBody(), &collider};
    if (entry.trigger) return Withdraw(state);

    if (reshaped) {
        Withdraw(state);
        state.shape = MakeShape(placed.shape);
    }
    const btTransform pose = ToBullet(placed.center, placed.rotation);
    if (entry.body && !entry.body->state->kinematic) {
        // In the body's space a part stays put while it travels with the body, so nothing is
        // rebuilt. With the body at height 5 and the part at 6 the offset is 1, and still 1 after
        // both rise by 3.
        const btTransform partPose = PoseOf(entry.body->Object()).inverseTimes(pose);
        if (state.partOf == entry.body && SamePose(partPose, state.partPose)) return;
        Withdraw(state);
        Withdraw(*entry.body->state);
        state.partOf = entry.body;
        state.partPose = partPose;
        entry.body->state->parts.push_back(&collider);
    } else if (state.scenery) {
        state.scenery->setWorldTransform(pose);
        // Scenery is marked as sleeping and the world updates the bounds of active objects only,
        // so a move has to refresh them here.
        world.updateSingleAabb(state.scenery.get());
    } else {
        Withdraw(state);
        state.scenery = std::make_unique<btCollisionObject>();
        state.scenery->setCollisionShape(state.shape.get());
        state.scenery->setWorldTransform(pose);
        state.scenery->setActivationState(ISLAND_SLEEPING);
        // Bullet multiplies the two sides' values, so with these a body's own hold against scenery.
        state.scenery->setFriction(1);
        state.scenery->setRestitution(1);
        state.scenery->setUserPointer(&collider);
        world.addCollisionObject(state.scenery.get(), static_cast<int>(entry.layer),
                                 static_cast<int>(entry.meets));
    }
}

void PhysicsWorld::Assemble(Rigidbody& body) {
    BodyState& state = *body.state;
    state.stale = false;
    state.shape = std::make_unique<btCompoundShape>(false);
    // Children are added in the order of the parts, so that a contact's child index leads back to
    // its collider. The object's origin acts as the centre of mass wherever the parts lie.
    for (const Ref<Collider>& part : state.parts) {
        state.shape->addChildShape(part->state->partPose, part->state->shape.get());
    }
    btVector3 inertia(body.Mass, body.Mass, body.Mass);
    if (!state.parts.empty()) state.shape->calculateLocalInertia(body.Mass, inertia);
    state.body = std::make_unique<btRigidBody>(body.Mass, nullptr, state.shape.get(), inertia);
    state.body->setActivationState(DISABLE_DEACTIVATION);
    state.body->setWorldTransform(PoseOf(body.Object()));
    state.body->setUserPointer(&body);

    // A body collides on the layer of its first solid collider.
    const int layer = state.parts.empty() ? 0 : state.parts.front()->Object().Layer();
    const LayerMask meets = state.parts.empty() ? 0 : Layers::MetBy(layer);
    world.addRigidBody(state.body.get(), 1 << layer, static_cast<int>(meets));
}

void PhysicsWorld::Push(Rigidbody& body) {
    // Taken even from a kinematic body, or they would pile up and strike at once when it is
    // released.
    const Vec3 force = std::exchange(body.force, {});
    const Vec3 torque = std::exchange(body.torque, {});
    if (body.IsKinematic) return;
    if (body.state->stale) Assemble(body);

    // Dividing slows a body without turning it round, however strong a positive drag is. With a
    // step of 0.02, mass 2, force 100 and drag 5, a speed of 10 becomes (10 + 1) / 1.1 = 10.
    body.velocity = (body.velocity + force / body.Mass * Clock::STEP) / (1 + body.Drag * Clock::STEP);
    body.angularVelocity *= body.LockRotation ? 0 : 1 / (1 + body.AngularDrag * Clock::STEP);
    if (!IsFinite(body.velocity)) {
        body.Complain("its velocity is not a number");
        body.velocity = {};
    }
    btRigidBody& simulated = *body.state->body;
    simulated.setCenterOfMassTransform(PoseOf(body.Object()));
    simulated.setAngularFactor(body.LockRotation ? 0 : 1);
    simulated.setLinearVelocity(ToBullet(body.velocity));
    simulated.setAngularVelocity(ToBullet(body.angularVelocity));
    simulated.applyTorque(ToBullet(torque));
    simulated.setFriction(body.Friction);
    simulated.setRestitution(body.Bounce);
}

void PhysicsWorld::Pull(Rigidbody& body) {
    if (!body.state->body) return;
    const btRigidBody& simulated = *body.state->body;
    body.velocity = FromBullet(simulated.getLinearVelocity());
    body.angularVelocity = FromBullet(simulated.getAngularVelocity());
    const Vec3 position = FromBullet(simulated.getCenterOfMassPosition());
    if (Distance(position, body.Object().Position()) > SMALLEST_MOVE) body.Object().SetPosition(position);
    if (!body.LockRotation) body.Object().SetRotation(FromBullet(simulated.getOrientation()));
}

void PhysicsWorld::Step() {
    // A switch between kinematic and simulated turns parts into scenery or back, so the colliders
    // are marked before Sync sorts them.
    for (const Ref<Rigidbody>& body : bodies) {
        if (std::exchange(body->state->kinematic, body->IsKinematic) == body->IsKinematic) continue;
        Withdraw(*body->state);
        MarkPartsStale(*body);
    }
    Sync();
    for (const Ref<Rigidbody>& body : bodies) Push(*body);
    // With 0 substeps Bullet advances once by the whole step and does not divide it into fixed
    // ones of its own.
    world.stepSimulation(Clock::STEP, 0);
    for (const Ref<Rigidbody>& body : bodies) Pull(*body);
    // Comes before the next Sync, which may withdraw a body along with its contacts and change the
    // order of its parts.
    FindCollisions();
    Sync();
    FindTriggerContacts();
    // Comes last, so that hooks may add or remove colliders while no loop over the entries is
    // running.
    contacts.Report();
}

void PhysicsWorld::FindCollisions() {
    const auto sideOf = [](const btCollisionObject& object, size_t part) {
        Ref<Collider> collider;
        if (btRigidBody::upcast(&object)) {
            const std::vector<Ref<Collider>>& parts =
                static_cast<Rigidbody*>(object.getUserPointer())->state->parts;
            // Bullet gives -1 where it has no child index; as a size_t that is beyond every part,
            // so the first part is taken.
            collider = parts[part < parts.size() ? part : 0];
        } else {
            collider = static_cast<Collider*>(object.getUserPointer());
        }
        return ContactReporter::Side{collider->state->serial, collider};
    };
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        contacts.Add({sideOf(*manifold.getBody0(), point.m_index0),
                      sideOf(*manifold.getBody1(), point.m_index1), false,
                      FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
    }
}

void PhysicsWorld::FindTriggerContacts() {
    for (const Entry& a : entries) {
        if (!a.body) continue;
        for (const Entry& b : entries) {
            if (!(a.trigger || b.trigger) || !(a.meets & b.layer) || !a.bounds.Intersects(b.bounds)) continue;
            // A pair with two bodies comes up twice, and the pass with the earlier entry as a
            // counts. If only entry 5 of entries 2 and 5 has a body, the pair comes up once, with
            // 5 as a.
            if (a.body == b.body || (b.body && &b < &a)) continue;
            const ColliderState& first = *a.collider->state;
            const ColliderState& second = *b.collider->state;
            const Meeting meeting = SurelyMeets(first.placed, 0, second.placed);
            if (meeting == Meeting::Apart ||
                (meeting == Meeting::Unsure && !Sweep(first.placed, {}, 0, second.placed)))
                continue;
            contacts.Add({{first.serial, a.collider}, {second.serial, b.collider}, true});
        }
    }
}

CastHits PhysicsWorld::Cast(const PlacedShape& shape, const Vec3& direction, float distance, LayerMask mask,
                            bool wantsPoints) {
    constexpr float FARTHEST = 1e5f;
    // An infinite distance times a zero in the direction would be NaN and spoil the bounds.
    distance = std::min(distance, FARTHEST);
    Sync();
    const Vec3 unit = Normalized(direction);
    Bounds reach = shape.WorldBounds();
    reach.Encapsulate(Bounds{reach.min + unit * distance, reach.max + unit * distance});

    CastHits result;
    for (const Entry& entry : entries) {
        if (!(entry.layer & mask) || !entry.bounds.Intersects(reach) || entry.collider->Object().IsDoomed())
            continue;
        const PlacedShape& obstacle = entry.collider->state->placed;
        const Meeting meeting = SurelyMeets(shape, distance, obstacle);
        if (meeting == Meeting::Apart) continue;
        const std::optional<ShapeContact> contact = !wantsPoints && meeting == Meeting::Overlapping
                                                        ? ShapeContact{0, shape.center, -unit}
                                                        : Sweep(shape, unit, distance, obstacle);
        if (!contact) continue;
        // Goes behind hits of equal distance, so ties keep the order of serials: with hits at 1
        // and 3, a new one at 1 goes between them.
        result.hits.insert(std::ranges::upper_bound(result.hits, contact->distance, {}, &CastHit::distance),
                           {entry.collider, contact->point, contact->normal, contact->distance});
    }
    return result;
}
