/*
 * Exercises asset loading against a real content folder that the fixture writes to disk for each
 * test. The fixture builds the folder, starts a host on it and then calls the provider. Folder
 * loads give their answer at once, while path loads return a task that moves forward only when the
 * test calls host.Step(). The tests therefore count steps to tell a load that is still running
 * from one that is completed, canceled or faulted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "CoreModule/Scripts/AssetProvider/ResourcesAssetProvider.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Resources/TextAsset.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Serialization/Registration.h"

namespace AssetProviderTesting {

// A record kind standing in for one asset type (a sprite, say).
class Icon final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Core.Testing.Icon")
public:
    int32_t size = 0;
    static void DescribeFields(Engine::FieldTable<Icon>& t) { t.Field("size", &Icon::size); }
};

}  // namespace AssetProviderTesting

ENGINE_REGISTER_TYPE(AssetProviderTesting::Icon)

namespace {

namespace fs = std::filesystem;
using AssetProviderTesting::Icon;
using OrvantaGames::Core::ResourcesAssetProvider;

// A content folder of its own: Resources/Icons/{a,b}.json (icons), Icons/c.txt (a text),
// Single/x.json (an icon) and an empty folder Empty/.
class ResourcesAssetProviderTest : public ::testing::Test {
protected:
    static fs::path MakeContent() {
        // The test name in the path keeps tests of one run out of each other's folders. Seed and
        // name can repeat between runs, so leftovers are removed before the folders are created.
        fs::path root = fs::temp_directory_path() / ("asset-provider-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "Resources/Icons");
        fs::create_directories(root / "Resources/Single");
        fs::create_directories(root / "Resources/Empty");
        auto write = [&](const std::string& path, const std::string& text) { std::ofstream(root / "Resources" / path) << text; };
        write("Icons/a.json", R"({"type": "OrvantaGames.Core.Testing.Icon", "fields": {"size": 1}})");
        write("Icons/b.json", R"({"type": "OrvantaGames.Core.Testing.Icon", "fields": {"size": 2}})");
        write("Icons/c.txt", "not an icon");
        write("Single/x.json", R"({"type": "OrvantaGames.Core.Testing.Icon", "fields": {"size": 7}})");
        return root;
    }

    ResourcesAssetProviderTest() : content(MakeContent()), host(Options(content)) {}
    ~ResourcesAssetProviderTest() override {
        // The error_code overload reports a failed removal without throwing, since an exception
        // leaving a destructor would end the whole test program. The host is still alive here,
        // because members are destroyed only after this body.
        std::error_code ec;
        fs::remove_all(content, ec);
    }
    static Engine::HostOptions Options(const fs::path& content) {
        Engine::HostOptions options;
        options.contentFolder = content;
        return options;
    }

    // Declaration order matters: members are initialised in this order, and the host's options are
    // built from content, so content must stay above host.
    fs::path content;
    Engine::Host host;
    ResourcesAssetProvider provider;
};

TEST_F(ResourcesAssetProviderTest, LoadAllAssetKeepsTheEnginesOrderWithNoneForOtherTypes) {
    auto icons = provider.LoadAllAsset<Icon>("Icons");
    ASSERT_TRUE(icons.has_value());
    // The list has one entry per asset in the folder, not per match: a.json and b.json fill places
    // 0 and 1, and the text c.txt keeps place 2 as an empty reference. Asked for texts instead,
    // the same place 2 is the one that is filled.
    ASSERT_EQ(icons->size(), 3u);
    EXPECT_EQ((*icons)[0]->size, 1);
    EXPECT_EQ((*icons)[1]->size, 2);
    EXPECT_FALSE((*icons)[2]);
    auto texts = provider.LoadAllAsset<Engine::TextAsset>("Icons");
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ((*texts)[2]->Text(), "not an icon");
}

// A folder without assets gives no list at all rather than a list of size zero, so callers can't
// tell an empty folder from a missing one.
TEST_F(ResourcesAssetProviderTest, LoadAllAssetOfAnEmptyOrMissingFolderIsNone) {
    EXPECT_FALSE(provider.LoadAllAsset<Icon>("Empty").has_value());
    EXPECT_FALSE(provider.LoadAllAsset<Icon>("Missing").has_value());
}

TEST_F(ResourcesAssetProviderTest, LoadAssetCompletesWhenTheEngineIsDone) {
    auto task = provider.LoadAsset<Icon>({}, "Single/x");
    // Nothing finishes inside the call itself; the load needs one host step, even for a small
    // file.
    EXPECT_FALSE(task.IsCompleted());
    host.Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult()->size, 7);

    auto missing = provider.LoadAsset<Icon>({}, "Single/none");
    // An asset that exists but has another type ends like a missing path: the task completes with
    // an empty reference, and GetResult() doesn't throw.
    auto wrongType = provider.LoadAsset<Engine::TextAsset>({}, "Single/x");
    host.Step();
    EXPECT_FALSE(missing.GetResult());
    EXPECT_FALSE(wrongType.GetResult());
}

TEST_F(ResourcesAssetProviderTest, CancelledTokenFailsAtOnceWithoutLoading) {
    // The token is cancelled before either call, so both tasks must already be canceled on return,
    // with no step in between.
    Engine::CancellationTokenSource source;
    source.Cancel();
    EXPECT_TRUE(provider.LoadAsset<Icon>(source.Token(), "Single/x").IsCanceled());
    EXPECT_TRUE(provider.LoadAssets<Icon>(source.Token(), std::vector<std::string>{"Single/x"}).IsCanceled());
    host.Step();  // a started load would have finished here
    EXPECT_EQ(Engine::detail::Runtime::Current().AssetCount(), 0u);
}

TEST_F(ResourcesAssetProviderTest, LoadAssetsLoadsInTurnAndIgnoresALaterCancellation) {
    Engine::CancellationTokenSource source;
    // Three paths need three steps: the first ends Icons/a, the second Icons/none, the third
    // Single/x. The cancellation falls between steps one and two and changes nothing, and the
    // missing path leaves an empty entry at index 1 so that results still line up with paths.
    auto task = provider.LoadAssets<Icon>(source.Token(), std::vector<std::string>{"Icons/a", "Icons/none", "Single/x"});
    host.Step();  // the first load ends; the second starts
    EXPECT_FALSE(task.IsCompleted());
    source.Cancel();
    host.Step();
    EXPECT_FALSE(task.IsCompleted());  // one load per frame: the third is still to come
    host.Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    auto icons = task.GetResult();
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0]->size, 1);
    EXPECT_FALSE(icons[1]);
    EXPECT_EQ(icons[2]->size, 7);
}

TEST_F(ResourcesAssetProviderTest, LoadAssetsNeedsAPathList) {
    // An empty list has nothing to wait for, so the task is complete without a step.
    EXPECT_TRUE(provider.LoadAssets<Icon>({}, std::vector<std::string>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(provider.LoadAssets<Icon>({}, std::vector<std::string>{}).GetResult().empty());
    // A list that is absent is an error, unlike an empty one. The call itself returns normally
    // with a faulted task, and the exception comes out only when the result is read.
    auto missing = provider.LoadAssets<Icon>({}, std::nullopt);
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.GetResult(), Engine::ArgumentNullException);
}

}  // namespace
