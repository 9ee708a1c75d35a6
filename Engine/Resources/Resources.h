#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/AsyncOperation.h"
#include "Engine/Serialization/FieldCodec.h"

namespace Engine {

// A file under Resources/ handed to an asset loader.
struct AssetFile {
    std::string resourcePath;    // "UI/icon": relative to Resources/, without extension
    std::filesystem::path file;  // the file on disk
};

// Makes the asset of one file, or nullptr when the file holds none. It may throw
// FormatException for a malformed file.
using AssetLoader = std::function<std::unique_ptr<Object>(const AssetFile&)>;

namespace detail {
// The first asset at path that accepts takes (a template's root object, or its first
// component that accepts); nullptr when none. Path rules and failures as Resources::Load.
Object* LoadResource(std::string_view path, ObjectFilter accepts);
// The resource path of a loaded asset (or of a component on a template's root object).
std::optional<std::string> ResourcePathOf(const Object* object);
}  // namespace detail

// Assets by resource path: the path of a file under <content>/Resources/, relative to that
// folder, with '/' between folders and without the file's extension ("Trophy/dat_trophy_0001").
//
// What a file holds is told by its extension:
//   .json  an object with a string "type" member is a typed asset: {"type": T, "fields": {...}}
//          makes one instance of the registered type T (a DataRecord, or any other registered
//          non-component engine object type) and reads "fields" through its field table;
//          an object with an "objects" array is an object template of one root object (the
//          format of Engine/Scene/ObjectList.h); any other JSON is a TextAsset.
//   .txt   a TextAsset.
//   other  the loader registered for the extension (RegisterLoader); files of other
//          extensions are not assets.
// Several files may share a path ("icon.json", "icon.png"): they are tried in extension name
// order and a typed load takes the first asset of its type.
//
// Loaded assets are cached per file: the same path gives the same object until it is
// released. They are owned by the running engine (assets by the runtime, templates as
// scene objects of a hidden, never loaded scene: see below) and code holds them through Ref.
//
// An object template is loaded as an inactive prototype: its objects are built (components,
// fields) under a hidden holder object that is never active and belongs to no loaded scene,
// so no component of a prototype ever wakes and scene searches never see it. Load<GameObject>
// gives the prototype's root; Load<T> for a component type T gives the root's first T.
// Instantiate (Engine/Core/Instantiate.h) copies a prototype like any live object.
//
// A path that could leave the Resources folder (an absolute path, a "." or ".." segment, a
// backslash, a drive colon, an empty segment) is refused with ArgumentException at the call.
// A missing asset is no failure: it gives none. A malformed file fails with FormatException
// (with the file's path in the message) from the synchronous loads; an asynchronous load
// reports it on the exception channel and gives none.
class Resources {
public:
    // The first asset stored at path that is a T, or none.
    template <class T = Object>
    static Ref<T> Load(std::string_view path) {
        Object* found = detail::LoadResource(path, &detail::Accepts<T>);
        return found ? Ref<T>(detail::FromObject<T>(found)) : Ref<T>();
    }

    // Starts a load that finishes at the next EarlyUpdate; then the request's asset is what
    // Load<T> would give.
    template <class T = Object>
    static ResourceRequest LoadAsync(std::string_view path) {
        return LoadAsync(path, &detail::Accepts<T>);
    }
    static ResourceRequest LoadAsync(std::string_view path, ObjectFilter accepts);

    // Every asset stored in folder and its sub-folders, ordered by resource path (byte order),
    // then extension. An empty folder path is the Resources folder itself; a missing folder
    // gives an empty list.
    static std::vector<Ref<Object>> LoadAll(std::string_view folder);
    // The assets of LoadAll that are a T, in the same order.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> out;
        for (auto& asset : LoadAll(folder)) {
            if (Object* found = detail::PickReferenceTarget(asset.Get(), &detail::Accepts<T>)) {
                out.emplace_back(detail::FromObject<T>(found));
            }
        }
        return out;
    }

    // Releases, at the next EarlyUpdate, every cached asset that nothing refers to: no Ref to
    // it exists anywhere (fields, code, pending requests). For a template prototype, the
    // references among its own objects do not count. Released assets are destroyed (their
    // Refs test false) and load anew on the next request. Repeats until no more assets
    // become unused, so an asset kept only by a released one goes too; assets that refer to
    // each other in a cycle keep each other.
    static AsyncOperation UnloadUnusedAssets();

    // Releases one loaded asset at once: it leaves the cache and is destroyed (its Refs test
    // false, also those held elsewhere), and the next load of its path reads the file anew.
    // Assets it refers to stay loaded. Gives false, changing nothing, for none, an object
    // that is not a loaded asset, or an asset already released. A template prototype (or one
    // of its components) is refused with ArgumentException: instances may still copy it.
    static bool UnloadAsset(const Object* asset);

    // Registers the loader of the files of an extension (".png"), replacing an earlier one.
    // ".json" and ".txt" are the engine's own and cannot be taken.
    static void RegisterLoader(std::string extension, AssetLoader loader);
};

}  // namespace Engine
