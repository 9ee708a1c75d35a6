/*
 * Loads a content folder with the real engine and collects what is wrong in it as lines of text.
 * ContentCheck goes through the project's scene list, then the resources, then the scenes, adding
 * to one problem list; WalkAssets follows the references inside each document. The first test
 * expects no problems from the project's assets, and the second builds a small broken folder and
 * expects each fault to be named by file and place. Problems are collected instead of thrown, so
 * one run reports as many as it can.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Exception.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/ObjectList.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Serialization/Json.h"
#include "tests/Support/RecordingSinks.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty text, which the caller's parse then rejects.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Checks every content file of a content folder: each file under Resources/ loads as the
// asset its extension makes, each scene of Scenes/ builds, the project's scene list names
// existing scenes, and every {"asset": PATH} of a record, template or scene names an asset
// that loads. Gives one line per problem, naming the file and where in it.
class ContentCheck {
public:
    explicit ContentCheck(fs::path folder) : _folder(std::move(folder)) {}

    std::vector<std::string> Run() {
        Engine::HostOptions options;
        options.contentFolder = _folder;
        // Has to live for the whole run, since loading and building below work on the running
        // engine and its content folder.
        Engine::Host host(options);
        // Collects exceptions the engine reports on its channel without throwing them to the
        // caller. They are added last and carry no file name of their own.
        Testing::RecordingExceptionSink sink;
        CheckProjectScenes();
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(_folder / "Resources")) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        // Directory iteration has no fixed order; sorting makes the report the same from run to
        // run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) CheckResource(file);
        // A content folder may do without Scenes, whereas the iteration above throws if Resources
        // is missing.
        if (fs::exists(_folder / "Scenes")) {
            std::vector<fs::path> scenes;
            for (const auto& entry : fs::directory_iterator(_folder / "Scenes")) scenes.push_back(entry.path());
            std::sort(scenes.begin(), scenes.end());
            for (const auto& file : scenes) CheckScene(file);
        }
        for (const auto& message : sink.Messages()) _problems.push_back("exception channel: " + message);
        return _problems;
    }

private:
    std::string Relative(const fs::path& file) const { return fs::relative(file, _folder).generic_string(); }

    // With an empty place the second separator is dropped: "file: what" instead of "file: where:
    // what".
    void Problem(const fs::path& file, std::string_view where, std::string_view what) {
        _problems.push_back(fmt::format("{}: {}{}{}", Relative(file), where, where.empty() ? "" : ": ", what));
    }

    void CheckProjectScenes() {
        const fs::path settings = _folder / "ProjectSettings.json";
        try {
            const auto document = Engine::Json::Parse(ReadText(settings));
            // at throws when the list is missing, and get throws for a name that is not a string.
            // Both end in the catch below as a problem of the settings file.
            for (const auto& name : document.at("scenes")) {
                if (!fs::exists(_folder / "Scenes" / (name.get<std::string>() + ".json"))) {
                    Problem(settings, "scenes", fmt::format("no scene file for '{}'", name.get<std::string>()));
                }
            }
        } catch (const std::exception& e) {
            Problem(settings, "", e.what());
        }
    }

    void CheckResource(const fs::path& file) {
        const fs::path relative = fs::relative(file, _folder / "Resources");
        // Turns a file into the path the loader expects, with forward slashes and without the
        // extension: Resources/ItemData/dat_item_Sickle.json becomes "ItemData/dat_item_Sickle".
        std::string path = (relative.parent_path() / relative.stem()).generic_string();
        const std::string extension = file.extension().string();
        try {
            if (extension == ".json") {
                const auto document = Engine::Json::Parse(ReadText(file));
                // A "type" key marks a record and an "objects" key a template. JSON with neither
                // only has to parse.
                if (document.is_object() && document.contains("type")) {
                    if (!Engine::Resources::Load<Engine::Object>(path)) Problem(file, "", "the record does not load");
                    // Runs even when the load gave nothing, so the broken references of that file
                    // are still listed.
                    WalkAssets(file, document.value("fields", Engine::JsonValue::object()), "fields");
                } else if (document.is_object() && document.contains("objects")) {
                    if (!Engine::Resources::Load<Engine::GameObject>(path)) Problem(file, "", "the template does not load");
                    WalkObjects(file, document);
                }
            } else if (!Engine::Resources::Load<Engine::Object>(path)) {
                Problem(file, "", "the file gives no asset");
            }
        } catch (const std::exception& e) {
            Problem(file, "", e.what());
        }
    }

    void CheckScene(const fs::path& file) {
        try {
            const auto document = Engine::Json::Parse(ReadText(file));
            // Walked before the build, so broken references are reported even if building throws.
            WalkObjects(file, document);
            auto list = Engine::detail::ObjectList::Parse(document, Relative(file));
            // Built under an inactive holder: nothing wakes, every field and reference is read.
            auto holder = Engine::GameObject::Create("scene check");
            holder->SetActive(false);
            list.Build(holder->GetScene().Handle(), &holder->GetTransform());
            // Destroyed at once, so the objects of one scene are not around while the next is
            // built.
            Engine::DestroyImmediate(holder);
        } catch (const std::exception& e) {
            Problem(file, "", e.what());
        }
    }

    void WalkObjects(const fs::path& file, const Engine::JsonValue& document) {
        // Missing keys fall back to empty lists, so an object without components adds nothing. The
        // place starts as, for example, "object 'Wall', Engine.MeshRenderer".
        for (const auto& object : document.value("objects", Engine::JsonValue::array())) {
            const std::string name = object.value("name", std::string("GameObject"));
            for (const auto& component : object.value("components", Engine::JsonValue::array())) {
                WalkAssets(file, component.value("fields", Engine::JsonValue::object()),
                           fmt::format("object '{}', {}", name, component.value("type", std::string("?"))));
            }
        }
    }

    // Descends through objects and arrays, extending the place on the way: "fields" becomes
    // "fields.itemSprite", and a list element adds its index, as in "_materials[0]". Plain values
    // end the descent.
    void WalkAssets(const fs::path& file, const Engine::JsonValue& value, const std::string& where) {
        if (value.is_object()) {
            // Only an object whose single key is "asset", with a string value, counts as a
            // reference. With more keys it is ordinary data, and its members are walked instead.
            if (value.size() == 1 && value.contains("asset") && value["asset"].is_string()) {
                const std::string path = value["asset"].get<std::string>();
                Engine::Ref<Engine::Object> asset;
                // Caught here and not in the caller, so the problem carries the exact place and
                // the walk goes on with the neighbouring fields.
                try {
                    asset = Engine::Resources::Load<Engine::Object>(path);
                } catch (const std::exception& e) {
                    Problem(file, where, fmt::format("the asset '{}' does not load: {}", path, e.what()));
                    return;
                }
                if (!asset) Problem(file, where, fmt::format("no asset at '{}'", path));
                return;
            }
            for (auto& [key, member] : value.items()) WalkAssets(file, member, where + "." + key);
        } else if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i) WalkAssets(file, value[i], fmt::format("{}[{}]", where, i));
        }
    }

    fs::path _folder;
    std::vector<std::string> _problems;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(SampleContent, EveryFileLoadsAndEveryAssetReferenceResolves) {
    const auto problems = ContentCheck(ORVANTA_SOURCE_DIR "/Assets").Run();
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// The check names the file and the field of a broken reference, of a file that does not
// parse and of a scene the project lists but does not have.
TEST(SampleContent, ProblemsNameTheFileAndTheField) {
    // The process id keeps test runs at the same time apart.
    const fs::path folder = fs::temp_directory_path() / fmt::format("content-check-{}", ::getpid());
    fs::remove_all(folder);
    fs::create_directories(folder / "Resources" / "ItemData");
    fs::create_directories(folder / "Scenes");
    // Lists one scene that exists and one that does not, so only "missing" may be reported.
    std::ofstream(folder / "ProjectSettings.json") << R"({"scenes": ["game", "missing"]})";
    std::ofstream(folder / "Resources/ItemData/dat_item_Sickle.json")
        << R"({"type": "OrvantaGames.Brimwald.ItemData", "fields": {"inventoryStockType": 17, "itemSprite": {"asset": "Art/Item/Sickle"}}})";
    // The text stops after the "fields" key, so parsing throws before anything is loaded.
    std::ofstream(folder / "Resources/dat_broken.json") << R"({"type": "OrvantaGames.Brimwald.ItemData", "fields": )";
    std::ofstream(folder / "Scenes/game.json")
        << R"({"objects": [{"id": 1, "name": "Wall", "components": [{"type": "Engine.MeshRenderer", "fields": {"_materials": [{"asset": "Materials/Gone"}]}}]}]})";
    const auto problems = ContentCheck(folder).Run();
    // The problems are plain strings by now, so the folder can go before the checks; a failed
    // expectation leaves nothing on disk.
    fs::remove_all(folder);
    const std::string text = Joined(problems);
    // Searches the joined text, so neither the order of the problems nor additional lines matter.
    EXPECT_NE(text.find("ProjectSettings.json: scenes: no scene file for 'missing'"), std::string::npos) << text;
    EXPECT_NE(text.find("Resources/ItemData/dat_item_Sickle.json: fields.itemSprite: no asset at 'Art/Item/Sickle'"),
              std::string::npos)
        << text;
    // Only the file name is checked, because the rest of the line is the parser's own message.
    EXPECT_NE(text.find("Resources/dat_broken.json"), std::string::npos) << text;
    EXPECT_NE(text.find("Scenes/game.json: object 'Wall', Engine.MeshRenderer._materials[0]: no asset at 'Materials/Gone'"),
              std::string::npos)
        << text;
}

}  // namespace
