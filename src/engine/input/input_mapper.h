#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/input/controller_map.h"

class InputPlayer;

/// Key capture: binds an action to the next key, button or stick direction that the player presses.
/// It listens at the start of each frame, before any component runs, and stops when it is destroyed.
class InputMapper {
public:
    struct Context {
        int playerID = 0;
        ActionId actionId = 0;
        ControllerType controllerType = ControllerType::Keyboard;
        std::optional<ElementMap> bindingToReplace;  ///< With none, the key is added to the map.
    };
    enum class ConflictResponse {
        Add,     ///< Make the new binding and remove no other.
        Ignore,  ///< Bind nothing and keep listening.
    };

    /// Real seconds after which a capture gives up.
    static constexpr float TIMEOUT = 8;

    /// `pressed` is the binding that would be made.
    std::function<bool(const ElementMap& pressed)> IsElementAllowed;
    /// `conflicts` are the other bindings of the element in the same map; the handler may change that map.
    std::function<ConflictResponse(const ElementMap& pressed, const std::vector<ElementMap>& conflicts)>
        OnConflictFound;
    std::function<void(const ElementMap& made)> OnInputMapped;
    /// Nothing was bound: the time ran out or the controller is gone. Not called by `Stop`.
    std::function<void()> OnCanceled;

    InputMapper() = default;
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;
    ~InputMapper();

    void Start(const Context& context);
    void Stop();
    bool IsListening() const;

    static void PollAll();

private:
    void Poll();
    std::vector<ElementMap> FreshPresses(const InputPlayer& player) const;
    bool TryBind(ControllerMap& map, const ElementMap& pressed);

    Context context;
    float waited = 0;
};
