#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Resources/AsyncOperation.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

enum class LoadSceneMode : int32_t {
    Single = 0,    // replaces every loaded scene
    Additive = 1,  // beside the loaded scenes
};

// Scenes by name: the scene NAME is the file <content>/Scenes/NAME.json, a list of objects
// in the format of Engine/Scene/ObjectList.h.
//
// The scenes of the manager are the loaded ones and those still loading, in the order
// their loads started; the scene of the objects that survive scene loads is not among them.
class SceneManager {
public:
    // Starts loading a scene; the returned operation finishes at the next EarlyUpdate. The
    // file is read and checked in this call: an unknown name (no such file, or a name with
    // '/', '\\' or "..") fails with ArgumentException, a malformed file with FormatException.
    // The scene is valid (not loaded) from this call on. At the EarlyUpdate:
    //   Single: the objects of every loaded scene, except the objects marked to survive scene
    //           loads (DontDestroyOnLoad), are destroyed at once (OnDisable, OnDestroy) and
    //           those scenes are removed; the new scene becomes the active scene;
    //   Additive: the loaded scenes stay, and so does the active scene;
    // then the scene's objects are made and woken (Awake, OnEnable) in hierarchy order, the
    // scene is loaded, and the operation's callbacks run. Loads finish in the order they
    // were started.
    static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // The same, and gives the new scene in scene (valid from this call on), so that the
    // caller can unload exactly this load by its handle.
    static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode, Scene& scene);

    // Starts unloading a loaded scene; at the next EarlyUpdate its objects are destroyed at
    // once and the scene is removed (a handle to it is then invalid). When it was the active
    // scene, the first remaining loaded scene becomes active. Gives none (a done operation
    // that starts nothing) for a scene that is not loaded, is already being unloaded, or is
    // the only loaded scene.
    static AsyncOperation UnloadSceneAsync(const Scene& scene);
    static AsyncOperation UnloadSceneAsync(std::string_view name);

    // The scene new objects go to.
    static Scene GetActiveScene();
    // Makes a loaded scene the active one; false (and no change) for any other scene.
    static bool SetActiveScene(const Scene& scene);

    static int32_t SceneCount();
    // ArgumentOutOfRangeException outside 0 to SceneCount() - 1.
    static Scene GetSceneAt(int32_t index);
    // The first scene of the manager with that name, or the invalid scene.
    static Scene GetSceneByName(std::string_view name);
};

}  // namespace Engine
