#pragma once

#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/named_enum.h"
#include "engine/resources/asset.h"
#include "engine/scene/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

class Collider;
struct Collision;

/// A piece of behaviour or data on an object. A subclass declares
/// `static void Describe(TypeInfo<Subclass>& type)` and has REGISTER_COMPONENT in its source file.
class Component : public Entity {
public:
    GameObject& Object() const { return *object; }
    const ComponentType& Type() const { return *componentType; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return running; }

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }

    /// Runs the routine up to its first wait. It ends with this component, or when the object is
    /// deactivated; disabling the component does not stop it.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();

    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after OnEnable and before the first OnStep or OnFrame.
    virtual void OnStart() {}
    virtual void OnStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if OnCreate has run. References to whatever goes at the same time are still good.
    virtual void OnDestroy() {}

    // Contacts reach the components, disabled ones too, of the collider's object and of its body's object.
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    /// For engine services: the object's world pose, parent or layer has changed. It may only take a note,
    /// and need not be called again until the pose has been read.
    virtual void OnMoved() {}

    /// Checks this component's content through Complain. `greenward-lab validate` calls it on every
    /// component of every scene, with fields and links set and no hook run.
    virtual void Validate() const {}
    /// Logs an error that names the file, line and object that this component comes from.
    void Complain(std::string_view problem) const;

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class ObjectBuilder;

    GameObject* object = nullptr;
    const ComponentType* componentType = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
    bool finished = false;
};
