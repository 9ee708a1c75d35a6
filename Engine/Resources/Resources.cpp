/*
 * Turns files under the Resources folder into engine objects and caches each under its path plus
 * extension. LoadResource and LoadAll check the path, find the files and pass them to LoadFile,
 * which answers from the cache or picks a loader by extension; JSON goes on to become a template,
 * a typed record or plain text. The cache refers to objects only weakly, so the release pass can
 * tell from a life record's use count whether handles remain. The cache belongs to the running
 * runtime, while registered loaders are shared by the whole process.
 */
#include "Engine/Resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Resources/PendingOperations.h"
#include "Engine/Resources/TextAsset.h"
#include "Engine/Scene/ObjectList.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Serialization/Json.h"

namespace Engine {

namespace {
namespace fs = std::filesystem;

const std::string JsonExtension = ".json";
const std::string TextExtension = ".txt";

std::map<std::string, AssetLoader>& Loaders() {
    static std::map<std::string, AssetLoader> loaders;
    return loaders;
}

// The object pointer is bare and may outlast its target, so ask Alive() before using it. The life
// record is held weakly to keep the cache out of the use counts that the release pass compares.
struct CacheEntry {
    Object* object = nullptr;
    std::weak_ptr<detail::ObjectLife> life;
    std::string resourcePath;
    bool prototype = false;

    // Something may still hold the life record after it is marked dead, so both the lock and the
    // flag are tested.
    bool Alive() const {
        auto l = life.lock();
        return l && l->alive;
    }
};

struct ResourcesState : detail::RuntimeService {
    std::map<std::string, CacheEntry> cache;  // by file: resource path and extension
    std::set<std::string> loading;            // files whose template is being built
    int32_t prototypeScene = 0;
    Ref<GameObject> holder;
};

ResourcesState& State() { return detail::Runtime::Current().Service<ResourcesState>(); }

fs::path ResourcesRoot() { return fs::path(detail::Runtime::Current().contentFolder) / "Resources"; }

// Throws ArgumentException for a path that could reach outside the Resources folder.
std::string_view CheckPath(std::string_view path, bool folder) {
    auto refuse = [&](const std::string& why) {
        throw ArgumentException("The resource path '" + std::string(path) + "' is refused: " + why + ".");
    };
    if (path.find('\\') != std::string_view::npos) refuse("it holds a backslash");
    if (path.find(':') != std::string_view::npos) refuse("it holds a colon");
    if (path.find('\0') != std::string_view::npos) refuse("it holds a NUL character");
    if (!path.empty() && path.front() == '/') refuse("it is absolute");
    std::string_view rest = path;
    // A folder may end in one slash: "UI/" becomes "UI", while "UI//" still fails on the empty
    // segment left at its end.
    if (folder && !rest.empty() && rest.back() == '/') rest.remove_suffix(1);
    if (rest.empty()) {
        if (!folder) refuse("it is empty");
        return rest;
    }
    std::size_t start = 0;
    // The test is <= so that a trailing slash is caught: for the file path "UI/" start reaches 3,
    // equal to the size, and the empty segment there is refused. "UI/icon" ends with start at 8,
    // past its size of 7.
    while (start <= rest.size()) {
        std::size_t end = rest.find('/', start);
        if (end == std::string_view::npos) end = rest.size();
        std::string_view segment = rest.substr(start, end - start);
        if (segment.empty()) refuse("it has an empty segment");
        if (segment == "." || segment == "..") refuse("it has a '.' or '..' segment");
        start = end + 1;
    }
    return rest;
}

// Whether path is root or lies under it once links are followed: guards against links that
// lead out of the folder.
bool IsInside(const fs::path& root, const fs::path& file) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(root, ec);
    if (ec) return false;
    fs::path f = fs::weakly_canonical(file, ec);
    if (ec) return false;
    // With root /c/Resources, a link to /c/other/x gives "../other/x" and is refused, while a file
    // inside gives "UI/icon.json". The root itself gives ".", which passes, as LoadAll needs for
    // the empty folder path.
    fs::path relative = f.lexically_relative(r);
    return !relative.empty() && *relative.begin() != "..";
}

// Sorting fixes the order in which files sharing a path are tried, for example ".json", ".png",
// ".txt". RegisterLoader keeps the engine's two extensions out of Loaders(), so neither appears
// twice.
std::vector<std::string> Extensions() {
    std::vector<std::string> out{JsonExtension, TextExtension};
    for (auto& [extension, loader] : Loaders()) out.push_back(extension);
    std::sort(out.begin(), out.end());
    return out;
}

// Case counts: ".JSON" is unknown unless a loader was registered under that very spelling.
bool IsKnownExtension(const std::string& extension) {
    return extension == JsonExtension || extension == TextExtension || Loaders().count(extension);
}

// Binary mode keeps line endings as they are on disk. An empty file gives an empty string: the
// insertion then only sets the stream's fail bit, which does not affect str().
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw IOException("Cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string LastSegment(const std::string& resourcePath) {
    auto slash = resourcePath.rfind('/');
    return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

// Hands ownership to the runtime and records the asset in the cache under key, replacing an entry
// already there. The asset is named after the last path segment, "icon" for "UI/icon". Scene
// objects are refused because they enter the cache only as prototypes, through LoadTemplate.
Object* Adopt(ResourcesState& state, const std::string& key, const AssetFile& file, std::unique_ptr<Object> asset) {
    if (dynamic_cast<GameObject*>(asset.get()) || dynamic_cast<Component*>(asset.get())) {
        throw InvalidOperationException(file.file.string() + ": a scene object or component is not an asset");
    }
    asset->SetName(LastSegment(file.resourcePath));
    Object* raw = detail::Runtime::Current().AdoptAsset(std::move(asset));
    state.cache[key] = CacheEntry{raw, raw->Life(), file.resourcePath, false};
    return raw;
}

// Made on first need, and again if the holder has been destroyed; the scene is reused while the
// runtime still finds it. The holder is switched off here, before LoadTemplate builds anything
// under it.
GameObject& Holder(ResourcesState& state) {
    auto& runtime = detail::Runtime::Current();
    if (GameObject* holder = state.holder.Get()) return *holder;
    if (!runtime.FindScene(state.prototypeScene)) state.prototypeScene = runtime.CreateScene("", "").handle;
    GameObject* holder = runtime.CreateGameObject("Prototypes", state.prototypeScene);
    holder->SetActive(false);
    state.holder = Ref<GameObject>(holder);
    return *holder;
}

Object* LoadTemplate(ResourcesState& state, const std::string& key, const AssetFile& file, const JsonValue& document) {
    auto list = detail::ObjectList::Parse(document, file.file.string());
    if (list.RootCount() != 1) throw FormatException(file.file.string() + ": a template has exactly one root object");
    // A template is cached only once it is built, so a reference back to it during Build misses
    // the cache and arrives here again. The failed insert stops that recursion. This throw leaves
    // the key in place, since the outer load put it there and removes it.
    if (!state.loading.insert(key).second) {
        throw FormatException(file.file.string() + ": the template refers to itself while it loads");
    }
    std::vector<GameObject*> roots;
    try {
        // Must come before Build, because Holder() may create the scene whose handle
        // state.prototypeScene then supplies.
        Transform& holder = Holder(state).GetTransform();
        roots = list.Build(state.prototypeScene, &holder);
    } catch (...) {
        state.loading.erase(key);
        throw;
    }
    state.loading.erase(key);
    GameObject* root = roots.front();
    state.cache[key] = CacheEntry{root, root->Life(), file.resourcePath, true};
    return root;
}

Object* LoadTyped(ResourcesState& state, const std::string& key, const AssetFile& file, const JsonValue& document) {
    // LoadJson has already checked that "type" is a string.
    const std::string& typeName = document["type"].get_ref<const std::string&>();
    const TypeEntry* type = TypeRegistry::Find(typeName);
    if (!type || !type->create) {
        throw FormatException(file.file.string() + ": the type '" + typeName + "' is not registered");
    }
    auto fields = document.find("fields");
    if (fields != document.end() && !fields->is_object()) {
        throw FormatException(file.file.string() + ": expected a \"fields\" object");
    }
    auto made = type->create();
    // Checked before Adopt, so that a wrong type in the file is reported as a FormatException
    // naming the type rather than as Adopt's InvalidOperationException.
    if (dynamic_cast<GameObject*>(made.get()) || dynamic_cast<Component*>(made.get())) {
        throw FormatException(file.file.string() + ": the type '" + typeName + "' is a component, not an asset");
    }
    // Cached before its fields are read, so that assets referring back to it find it.
    Object* asset = Adopt(state, key, file, std::move(made));
    // Without a "fields" member, or for a type with no field table, the asset stays as create()
    // made it.
    if (fields == document.end() || !type->fields) return asset;
    // Any failure while the fields are read takes the half-read record out of the cache.
    auto forget = [&] {
        // Erased only if the entry still points to this asset, since the key may have been given
        // another object while the fields were read.
        if (auto it = state.cache.find(key); it != state.cache.end() && it->second.object == asset) state.cache.erase(it);
        detail::Runtime::Current().ReleaseAsset(asset);
    };
    try {
        type->fields->ReadObject(*asset, *fields, FieldReadContext());
    } catch (const FormatException& e) {
        forget();
        throw FormatException(file.file.string() + ": " + e.Message());
    } catch (...) {
        forget();
        throw;
    }
    return asset;
}

// An "objects" array is looked for first, so a document that also has a string "type" loads as a
// template. Members of the wrong kind are passed over rather than reported, and such a document
// ends up as text.
Object* LoadJson(ResourcesState& state, const std::string& key, const AssetFile& file) {
    std::string text = ReadText(file.file);
    JsonValue document;
    try {
        document = Json::Parse(text);
    } catch (const FormatException& e) {
        throw FormatException(file.file.string() + ": " + e.Message());
    }
    if (document.is_object()) {
        if (auto objects = document.find("objects"); objects != document.end() && objects->is_array()) {
            return LoadTemplate(state, key, file, document);
        }
        if (auto type = document.find("type"); type != document.end() && type->is_string()) {
            return LoadTyped(state, key, file, document);
        }
    }
    // The text asset gets the file's own text, not the parsed document written out again.
    return Adopt(state, key, file, std::make_unique<TextAsset>(std::move(text)));
}

// The asset of one file, from the cache or loaded now; nullptr when the file holds none.
Object* LoadFile(ResourcesState& state, const std::string& resourcePath, const std::string& extension,
                 const fs::path& path) {
    std::string key = resourcePath + extension;
    if (auto it = state.cache.find(key); it != state.cache.end()) {
        if (it->second.Alive()) return it->second.object;
        // The object was destroyed while its entry remained, so the entry is dropped and the file
        // is read again.
        state.cache.erase(it);
    }
    AssetFile file{resourcePath, path};
    if (extension == JsonExtension) return LoadJson(state, key, file);
    if (extension == TextExtension) return Adopt(state, key, file, std::make_unique<TextAsset>(ReadText(path)));
    auto loader = Loaders().find(extension);
    if (loader == Loaders().end()) return nullptr;
    auto asset = loader->second(file);
    return asset ? Adopt(state, key, file, std::move(asset)) : nullptr;
}

// Lists the object, its components and then each child's subtree, parents before children.
void CollectPrototype(GameObject& object, std::vector<Object*>& out) {
    out.push_back(&object);
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) out.push_back(object.ComponentAt(i));
    Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) CollectPrototype(transform.ChildAt(i).Owner(), out);
}

// True when no handle reaches the prototype's objects except its own fields.
bool PrototypeUnused(GameObject& root) {
    std::vector<Object*> members;
    CollectPrototype(root, members);
    // Counts, for each member, the references that the prototype's own component fields hold to
    // it.
    std::unordered_map<Object*, long> inner;
    for (Object* member : members) inner.emplace(member, 0);
    for (Object* member : members) {
        auto* component = dynamic_cast<Component*>(member);
        if (!component) continue;
        const TypeEntry* type = TypeRegistry::Find(component->GetTypeName());
        if (!type || !type->fields || !type->fields->InstanceOf(*component)) continue;
        type->fields->VisitObject(*component, [&](Object* target) {
            if (auto it = inner.find(target); it != inner.end()) ++it->second;
        });
    }
    for (Object* member : members) {
        // One use is the object's own and the rest must come from the counted fields. A child
        // named by two fields must show 3; a Ref held in code makes it 4 and keeps the whole
        // prototype. A handle that the field tables do not show also counts as outside use.
        if (member->Life().use_count() != 1 + inner[member]) return false;
    }
    return true;
}

// One pass over the cache; true when something was released.
bool ReleaseUnusedOnce(ResourcesState& state) {
    auto& runtime = detail::Runtime::Current();
    bool released = false;
    for (auto it = state.cache.begin(); it != state.cache.end();) {
        CacheEntry& entry = it->second;
        if (!entry.Alive()) {
            it = state.cache.erase(it);
            continue;
        }
        // The cast holds because only LoadTemplate sets the prototype flag. For other assets a
        // count of 1 means that just the object itself holds its life record.
        bool unused = entry.prototype ? PrototypeUnused(*static_cast<GameObject*>(entry.object))
                                      : entry.object->Life().use_count() == 1;
        if (!unused) {
            ++it;
            continue;
        }
        // Copied out first, because entry refers into the map node that the erase frees.
        Object* object = entry.object;
        it = state.cache.erase(it);
        runtime.DestroyNow(object);
        released = true;
    }
    return released;
}
}  // namespace

Object* detail::LoadResource(std::string_view path, ObjectFilter accepts) {
    std::string resourcePath(CheckPath(path, false));
    auto& state = State();
    fs::path root = ResourcesRoot();
    for (const std::string& extension : Extensions()) {
        fs::path file = root / (resourcePath + extension);
        std::error_code ec;
        // The error code form makes a file that cannot be examined count as missing instead of
        // throwing.
        if (!fs::is_regular_file(file, ec) || !IsInside(root, file)) continue;
        Object* asset = LoadFile(state, resourcePath, extension, file);
        // A file whose asset is not accepted stays cached, and the search moves on to the next
        // extension. An exception from a malformed file ends the search before later extensions
        // are tried.
        if (Object* hit = PickReferenceTarget(asset, accepts)) return hit;
    }
    return nullptr;
}

std::optional<std::string> detail::ResourcePathOf(const Object* object) {
    auto* runtime = Runtime::TryCurrent();
    if (!runtime || !object) return std::nullopt;
    auto& state = runtime->Service<ResourcesState>();
    auto* component = dynamic_cast<const Component*>(object);
    for (auto& [key, entry] : state.cache) {
        // Dead entries are skipped before comparing, as a new object could have the address of a
        // destroyed one.
        if (!entry.Alive()) continue;
        if (entry.object == object) return entry.resourcePath;
        // Only components directly on the root match; those on its child objects give no path.
        if (entry.prototype && component && &component->Owner() == entry.object) return entry.resourcePath;
    }
    return std::nullopt;
}

ResourceRequest Resources::LoadAsync(std::string_view path, ObjectFilter accepts) {
    // Checked and copied now, so a refused path throws at the call and the queued work does not
    // depend on the caller's string view.
    std::string resourcePath(CheckPath(path, false));
    return ResourceRequest(detail::QueueOperation([resourcePath, accepts](detail::AsyncOperationState& state) {
        state.asset = Ref<Object>(detail::LoadResource(resourcePath, accepts));
    }));
}

std::vector<Ref<Object>> Resources::LoadAll(std::string_view folder) {
    std::string folderPath(CheckPath(folder, true));
    auto& state = State();
    fs::path root = ResourcesRoot();
    fs::path directory = folderPath.empty() ? root : root / folderPath;
    std::error_code ec;
    if (!fs::is_directory(directory, ec) || !IsInside(root, directory)) return {};

    struct Found {
        std::string resourcePath;
        std::string extension;
        fs::path file;
    };
    // Files are gathered and sorted before any is loaded, because directory iteration has no set
    // order.
    std::vector<Found> found;
    for (auto it = fs::recursive_directory_iterator(directory, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string extension = it->path().extension().string();
        if (!IsKnownExtension(extension) || !IsInside(root, it->path())) continue;
        fs::path relative = it->path().lexically_relative(root);
        // Only the last extension is removed: "UI/a.b.json" becomes "UI/a.b". LoadFile adds it
        // back for the key, so this shares cache entries with LoadResource.
        relative.replace_extension();
        found.push_back({relative.generic_string(), extension, it->path()});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.resourcePath != b.resourcePath ? a.resourcePath < b.resourcePath : a.extension < b.extension;
    });
    std::vector<Ref<Object>> out;
    for (auto& f : found) {
        if (Object* asset = LoadFile(state, f.resourcePath, f.extension, f.file)) out.emplace_back(asset);
    }
    return out;
}

AsyncOperation Resources::UnloadUnusedAssets() {
    return AsyncOperation(detail::QueueOperation([](detail::AsyncOperationState&) {
        auto& state = State();
        // If A holds the only Ref to B and B's key sorts first, pass one keeps B and releases A,
        // pass two releases B and pass three finds nothing.
        while (ReleaseUnusedOnce(state)) {
        }
    }));
}

bool Resources::UnloadAsset(const Object* asset) {
    auto* runtime = detail::Runtime::TryCurrent();
    if (!runtime || !asset) return false;
    auto& state = runtime->Service<ResourcesState>();
    for (auto it = state.cache.begin(); it != state.cache.end(); ++it) {
        CacheEntry& entry = it->second;
        if (!entry.Alive()) continue;
        // A match with a prototype's root or a component on it throws; other prototypes are passed
        // over.
        if (entry.prototype) {
            auto* component = dynamic_cast<const Component*>(asset);
            if (entry.object == asset || (component && &component->Owner() == entry.object)) {
                throw ArgumentException("A template cannot be unloaded on its own: '" + entry.resourcePath + "'.");
            }
            continue;
        }
        if (entry.object != asset) continue;
        // The pointer is saved before the erase ends entry's life, and the entry goes first so
        // that the cache no longer lists the object while it is destroyed.
        Object* object = entry.object;
        state.cache.erase(it);
        runtime->DestroyNow(object);
        return true;
    }
    return false;
}

void Resources::RegisterLoader(std::string extension, AssetLoader loader) {
    if (extension == JsonExtension || extension == TextExtension) {
        throw ArgumentException("The loader of '" + extension + "' files is the engine's own.");
    }
    // The size test comes first, so front() is not called on an empty string; a lone "." is
    // refused too.
    if (extension.size() < 2 || extension.front() != '.') {
        throw ArgumentException("An extension starts with a dot: '" + extension + "'.");
    }
    Loaders()[std::move(extension)] = std::move(loader);
}

}  // namespace Engine
