/*
 * Builds the mystery contents of the game from designer fields and checks how each one judges the
 * player's input. SetUp starts the services and a game system; each test then makes a data record
 * with Record, wires keys or pickers to a content, and calls Setup on it. Input goes in through
 * simulated button clicks, and the judgement comes out of CheckResult directly or, after a press
 * of the decide button, through the result stream that Listen collects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/Common/UI/ImageSelectionPicker.h"
#include "CoreModule/Scripts/Common/UI/SelectionPicker.h"
#include "CoreModule/Scripts/Common/UI/SimpleObjectPicker.h"
#include "CoreModule/Scripts/System/GameScoreSystem.h"
#include "CoreModule/Scripts/UI/OrvantaButton.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Data/CameraCutSettingData.h"
#include "Scripts/Data/MysteryData.h"
#include "Scripts/EscapeGame/UI/Dialog/Content/KeyEntryMysteryContent.h"
#include "Scripts/EscapeGame/UI/Dialog/Content/PickerMysteryContents.h"
#include "Scripts/System/BrimwaldGameSystem.h"
#include "tests/CoreModule/Scripts/Fade/DesignerFields.h"
#include "tests/CoreModule/Scripts/System/PermanentServiceHost.h"
#include "tests/Scripts/GameTestSupport.h"
#include "tests/Support/RecordingSinks.h"

namespace {

using namespace OrvantaGames::Brimwald;
using OrvantaGames::Core::OrvantaButton;
using Testing::DesignerFields;
using Kind = Constants::SolvedMysteryType;
using Mystery = Constants::MysteryType;

// Each of the two values is a single bit, 8 for Safe and 16 for Door, so neither overlaps the
// other when used as a flag.
constexpr auto Safe = static_cast<Mystery>(1 << 3);
constexpr auto Door = static_cast<Mystery>(1 << 4);

// The enums are written as numbers and answer is pasted in unquoted, so it must itself be a valid
// JSON array. Record(Safe, Door, "[1]") gives
// {"_mysteryType":8,"_premiseMysteryType":16,"_answerIndexList":[1]}.
std::string Record(Mystery mystery, Mystery premise, const std::string& answer) {
    return R"({"_mysteryType":)" + std::to_string(static_cast<int64_t>(mystery)) + R"(,"_premiseMysteryType":)" +
           std::to_string(static_cast<int64_t>(premise)) + R"(,"_answerIndexList":)" + answer + "}";
}

class MysteryContentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.Start();
        services.Create("UserSystem");
        services.Create("TimeSystem");
        services.Create("GameScoreSystem");
        Engine::GameObject::Create("ui")->AddComponent<OrvantaGames::Core::UISystem>();
        system = Engine::GameObject::Create("GameSystem")->AddComponent<BrimwaldGameSystem>();
        // The camera cut data is put in place before SetupGame and SetupGameAsync run on the
        // system.
        DesignerFields::SetRef(*system, "_cameraCutSettingData", *Testing::MakeRecord<CameraCutSettingData>());
        system->SetupGame(1, 1, nullptr);
        auto task = system->SetupGameAsync({});
        // The setup has to finish without a frame being stepped. A fatal failure in SetUp makes
        // the test framework skip the test body, so no test runs on a half-built game.
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }

    static Engine::Ref<OrvantaButton> Button(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<OrvantaButton>();
    }
    static Engine::Ref<Engine::UI::Text> Label(const std::string& name, std::string text = "") {
        auto label = Engine::GameObject::Create(name)->AddComponent<Engine::UI::Text>();
        label->SetText(std::move(text));
        return label;
    }
    template <class T>
    static std::vector<Engine::Object*> Pointers(const std::vector<Engine::Ref<T>>& refs) {
        // Turns typed references into the plain base pointers that SetRefs takes. The pointers own
        // nothing; the caller's references remain the typed access to the objects.
        std::vector<Engine::Object*> out;
        for (auto& r : refs) out.push_back(r.Get());
        return out;
    }

    // A keypad with `keys` keys captioned "k0".."k{n-1}" (the last `uncaptioned` keys without
    // caption) and `slots` entry slots, set up on the record.
    struct Keypad {
        Engine::Ref<CalculatorMysteryContent> content;
        std::vector<Engine::Ref<OrvantaButton>> keys;
        std::vector<Engine::Ref<Engine::UI::Text>> slots;
        Engine::Ref<OrvantaButton> remove;
        Engine::Ref<OrvantaButton> decide;
        std::vector<std::string> Shown() const {
            std::vector<std::string> out;
            for (auto& s : slots) out.push_back(s->GetText());
            return out;
        }
        // Presses keys by position in the order given. The index isn't checked, so it must be
        // below the number of keys.
        void Type(const std::vector<int>& sequence) const {
            for (int k : sequence) keys[static_cast<std::size_t>(k)]->SimulateClick();
        }
    };
    Keypad MakeKeypad(const std::string& record, int keyCount, int slotCount, int uncaptioned = 0) {
        Keypad pad;
        pad.content = Engine::GameObject::Create("keypad")->AddComponent<CalculatorMysteryContent>();
        std::vector<Engine::Ref<Engine::UI::Text>> captions;
        for (int k = 0; k < keyCount; ++k) {
            pad.keys.push_back(Button("key" + std::to_string(k)));
            // With four keys and one uncaptioned, keys 0 to 2 get a caption. The caption list is
            // then shorter than the key list, and key 3 has no partner in it.
            if (k < keyCount - uncaptioned) captions.push_back(Label("caption", "k" + std::to_string(k)));
        }
        for (int s = 0; s < slotCount; ++s) pad.slots.push_back(Label("slot"));
        pad.remove = Button("delete");
        pad.decide = Button("decide");
        auto data = Testing::MakeRecord<SelectionMysteryData>(record);
        DesignerFields::SetRefs(*pad.content, "_selectButtons", Pointers(pad.keys));
        DesignerFields::SetRefs(*pad.content, "_selectTexts", Pointers(captions));
        DesignerFields::SetRefs(*pad.content, "_answerText", Pointers(pad.slots));
        DesignerFields::SetRef(*pad.content, "_deleteButton", *pad.remove);
        DesignerFields::SetRef(*pad.content, "_decideButton", *pad.decide);
        DesignerFields::SetRef(*pad.content, "_selectionMysteryData", *data);
        // Runs last, once the buttons, texts and data record are all assigned. The keys are usable
        // only after this call.
        pad.content->Setup();
        return pad;
    }

    // Every judgement a content publishes, as kinds.
    void Listen(MysteryContentBase& content) {
        // The callback stores into judged through this, so the subscription is kept and ended in
        // TearDown.
        subscriptions.push_back(content.ResultAsObservable().Subscribe(
            [this](std::shared_ptr<SolvedResult> r) { judged.push_back(r->SolvedMysteryType()); }));

    }

    // Ends the subscriptions while judged still exists, so a result published during destruction
    // can't reach a destroyed vector.
    void TearDown() override {
        for (auto& s : subscriptions) s.Dispose();
    }

    // Declared first and so destroyed last, after the reference to the game system and the
    // collected results.
    Testing::PermanentServiceHost services;
    Engine::Ref<BrimwaldGameSystem> system;
    std::vector<Kind> judged;
    std::vector<Engine::Disposable> subscriptions;
};

TEST_F(MysteryContentsTest, KeyEntryJudgementTable) {
    // A correct beginning isn't enough: three of four fails, and so does the full answer with one
    // more key. Only the same keys, in the same order and number, complete it.
    struct Case {
        const char* name;
        std::vector<int> typed;
        Kind expected;
    };
    // Answer 2-0-1-1 on a keypad of 4 keys and 5 slots: a fifth slot lets an entry run longer
    // than the answer, which is wrong, never read past the answer.
    const Case cases[] = {
        {"nothing", {}, Kind::Failed},
        {"three of four", {2, 0, 1}, Kind::Failed},
        {"right", {2, 0, 1, 1}, Kind::Complete},
        {"wrong last key", {2, 0, 1, 3}, Kind::Failed},
        {"wrong first key", {0, 0, 1, 1}, Kind::Failed},
        {"right and one more", {2, 0, 1, 1, 1}, Kind::Failed},
    };
    for (const auto& c : cases) {
        // A new keypad for each case, so keys typed in one case don't carry over to the next.
        auto pad = MakeKeypad(::Record(Safe, Mystery::None, "[2,0,1,1]"), 4, 5);
        pad.Type(c.typed);
        auto result = pad.content->CheckResult();
        EXPECT_EQ(result->SolvedMysteryType(), c.expected) << c.name;
        // The result names its mystery and premise whether the judgement is right or wrong, so a
        // listener can tell which mystery failed.
        EXPECT_EQ(result->MysteryType(), Safe) << c.name;
        EXPECT_EQ(result->PremiseMysteryType(), Mystery::None) << c.name;
    }
}

TEST_F(MysteryContentsTest, KeysFillTheSlotsUntilFullAndDeleteFreesTheLastOne) {
    auto pad = MakeKeypad(::Record(Safe, Mystery::None, "[2,0,1,1]"), 4, 4);
    pad.remove->SimulateClick();  // empty: nothing
    EXPECT_TRUE(pad.content->AnswerIndex().empty());
    pad.Type({1, 1, 3, 0, 2});  // the fifth press finds no free slot
    // The entry keeps key indices while the slots show captions, so index 1 appears as k1. The
    // dropped fifth press leaves both unchanged.
    EXPECT_EQ(pad.content->AnswerIndex(), (std::vector<int32_t>{1, 1, 3, 0}));
    EXPECT_EQ(pad.Shown(), (std::vector<std::string>{"k1", "k1", "k3", "k0"}));
    pad.remove->SimulateClick();
    EXPECT_EQ(pad.Shown(), (std::vector<std::string>{"k1", "k1", "k3", ""}));
    // The delete freed the fourth slot, which held k0. The next key goes there and doesn't disturb
    // the three before it.
    pad.Type({2});
    EXPECT_EQ(pad.Shown(), (std::vector<std::string>{"k1", "k1", "k3", "k2"}));
}

TEST_F(MysteryContentsTest, AKeyWithoutCaptionShowsAnEmptySlot) {
    // Key 3 is the one without a caption. Its press still counts as an entry, so the slot stays
    // empty but the answer 0-3 is complete: judging goes by index, not by the text shown.
    auto pad = MakeKeypad(::Record(Safe, Mystery::None, "[0,3]"), 4, 2, 1);
    pad.Type({0, 3});
    EXPECT_EQ(pad.Shown(), (std::vector<std::string>{"k0", ""}));
    EXPECT_EQ(pad.content->CheckResult()->SolvedMysteryType(), Kind::Complete);
}

TEST_F(MysteryContentsTest, DecidePublishesThePremiseGateThenTheContentsOwnJudgement) {
    auto pad = MakeKeypad(::Record(Safe, Door, "[1]"), 2, 1);
    Listen(*pad.content);
    // The right answer from the start, so the first judgement can fail only because Door is
    // unsolved.
    pad.Type({1});
    pad.decide->SimulateClick();
    // Solving the premise is enough: the key typed earlier survives the refusal, and the second
    // press of decide completes without typing again.
    system->SaveSolveMystery(Door);
    pad.decide->SimulateClick();
    // The single slot is full, so without this delete the wrong key 0 would find no place and the
    // last judgement would still be Complete.
    pad.remove->SimulateClick();
    pad.Type({0});
    pad.decide->SimulateClick();
    EXPECT_EQ(judged, (std::vector<Kind>{Kind::FailedWithPremise, Kind::Complete, Kind::Failed}));
}

TEST_F(MysteryContentsTest, EmptyAnswerIsRightForANothingEnteredAndForPickers) {
    auto pad = MakeKeypad(::Record(Safe, Mystery::None, "[]"), 2, 2);
    // Nothing typed equals an answer of length zero. The same empty entry is Failed in the
    // judgement table, where the answer has four keys.
    EXPECT_EQ(pad.content->CheckResult()->SolvedMysteryType(), Kind::Complete);

    // No pickers are assigned at all. With no positions to compare, none can be wrong, so the
    // judgement is Complete.
    auto content = Engine::GameObject::Create("objects")->AddComponent<ObjectSelectionMysteryContent>();
    auto data = Testing::MakeRecord<SelectionMysteryData>(::Record(Safe, Mystery::None, "[]"));
    DesignerFields::SetRef(*content, "_selectionMysteryData", *data);
    content->Setup();
    EXPECT_EQ(content->CheckResult()->SolvedMysteryType(), Kind::Complete);
}

TEST_F(MysteryContentsTest, ContentWithoutRecordIsReportedAndNeverRight) {
    // Created before Setup, so it is listening for everything that follows. Setup and CheckResult
    // together must produce one message, which names the object.
    Testing::RecordingExceptionSink sink;
    auto content = Engine::GameObject::Create("lost")->AddComponent<ObjectSelectionMysteryContent>();
    content->Setup();
    // A missing record differs from an empty answer. Both leave nothing to compare, but here the
    // result must be Failed, or a content with an unassigned record would solve itself.
    EXPECT_EQ(content->CheckResult()->SolvedMysteryType(), Kind::Failed);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].find("'lost'"), std::string::npos);
}

// Sprite pickers: shown per answer position; title sprites to the first ones only.
TEST_F(MysteryContentsTest, SelectionPickersShownPerPositionAndJudgedOverThePositionsOnly) {
    std::vector<Engine::Ref<OrvantaGames::Core::SelectionPicker>> pickers;
    std::vector<Engine::Ref<OrvantaButton>> ups, singles;
    // Three pickers against an answer of two positions, so the last one is left over and has to be
    // hidden.
    for (int i = 0; i < 3; ++i) {
        auto picker = Engine::GameObject::Create("picker")->AddComponent<OrvantaGames::Core::SelectionPicker>();
        auto image = Engine::GameObject::Create("image")->AddComponent<Engine::UI::Image>();
        auto title = Engine::GameObject::Create("title")->AddComponent<Engine::UI::Image>();
        ups.push_back(Button("up"));
        auto down = Button("down");
        singles.push_back(Button("single"));
        DesignerFields::SetRef(*picker, "_image", *image);
        DesignerFields::SetRef(*picker, "_titleImage", *title);
        DesignerFields::SetRef(*picker, "_upButton", *ups.back());
        DesignerFields::SetRef(*picker, "_downButton", *down);
        DesignerFields::SetRef(*picker, "_singleButton", *singles.back());
        pickers.push_back(picker);
    }
    std::vector<Engine::Ref<Engine::Sprite>> sprites;
    for (int i = 0; i < 4; ++i) sprites.push_back(Engine::Sprite::Create({}, Engine::Rect(0, 0, 1, 1)));
    auto data = Testing::MakeRecord<SelectionMysteryData>(::Record(Safe, Mystery::None, "[1,2]"));
    DesignerFields::SetRefs(*data, "_selectionSprites", Pointers(sprites));
    // One title sprite for several pickers, so the first picker gets a title and the ones after it
    // get none.
    DesignerFields::SetRefs(*data, "_titleSprites", {sprites[0].Get()});
    auto content = Engine::GameObject::Create("row")->AddComponent<SelectionMysteryContent>();
    DesignerFields::SetRefs(*content, "_selectionPickers", Pointers(pickers));
    DesignerFields::SetRef(*content, "_selectionMysteryData", *data);
    content->Setup();

    EXPECT_TRUE(pickers[0]->Owner().ActiveSelf());
    EXPECT_TRUE(pickers[1]->Owner().ActiveSelf());
    EXPECT_FALSE(pickers[2]->Owner().ActiveSelf());
    // The first picker has a title and cycles with its single button; the second has none.
    EXPECT_TRUE(singles[0]->Owner().ActiveSelf());
    EXPECT_FALSE(ups[0]->Owner().ActiveSelf());
    EXPECT_TRUE(ups[1]->Owner().ActiveSelf());

    // The pickers start at index 0, and 0-0 doesn't match the answer 1-2.
    EXPECT_EQ(content->CheckResult()->SolvedMysteryType(), Kind::Failed);
    // One click takes the first picker from 0 to 1, and two clicks take the second from 0 to 2.
    // The hidden third picker stays at 0 and has no say.
    singles[0]->SimulateClick();
    ups[1]->SimulateClick();
    ups[1]->SimulateClick();
    EXPECT_EQ(content->CheckResult()->SolvedMysteryType(), Kind::Complete);
}

TEST_F(MysteryContentsTest, PickerJudgementTable) {
    // Object pickers of 3 choices each, all set up and shown whatever the answer's length.
    struct Case {
        const char* name;
        int pickerCount;
        std::vector<int> turns;  // clicks per picker
        const char* answer;
        Kind expected;
    };
    // Four clicks over three choices go 1, 2, 0, 1 and end on the answer. In the last case the
    // second position expects 0, the index at which a picker starts, but there is no picker for
    // it, so the missing one counts as wrong.
    const Case cases[] = {
        {"all at the answer", 2, {1, 2}, "[1,2]", Kind::Complete},
        {"one off", 2, {1, 1}, "[1,2]", Kind::Failed},
        {"extra picker turned does not count", 3, {1, 2, 1}, "[1,2]", Kind::Complete},
        {"wrapped round", 1, {4}, "[1]", Kind::Complete},
        {"fewer pickers than positions", 1, {1}, "[1,0]", Kind::Failed},
    };
    // Pickers, record and content are made anew in each round, because the clicks of the last case
    // would otherwise shift the starting index.
    for (const auto& c : cases) {
        std::vector<Engine::Ref<OrvantaGames::Core::SimpleObjectPicker>> pickers;
        std::vector<Engine::Ref<OrvantaButton>> buttons;
        for (int i = 0; i < c.pickerCount; ++i) {
            auto picker = Engine::GameObject::Create("picker")->AddComponent<OrvantaGames::Core::SimpleObjectPicker>();
            std::vector<Engine::Object*> choices;
            for (int k = 0; k < 3; ++k) choices.push_back(Engine::GameObject::Create("choice").Get());
            buttons.push_back(Button("single"));
            DesignerFields::SetRefs(*picker, "_gameObjects", choices);
            DesignerFields::SetRef(*picker, "_singleButton", *buttons.back());
            pickers.push_back(picker);
        }
        auto data = Testing::MakeRecord<SelectionMysteryData>(::Record(Safe, Mystery::None, c.answer));
        auto content = Engine::GameObject::Create("objects")->AddComponent<ObjectSelectionMysteryContent>();
        DesignerFields::SetRefs(*content, "_simpleObjectPickers", Pointers(pickers));
        DesignerFields::SetRef(*content, "_selectionMysteryData", *data);
        content->Setup();
        // Walks turns, not pickers. In each case above the two have the same length, which keeps i
        // in range for both lists.
        for (std::size_t i = 0; i < c.turns.size(); ++i) {
            EXPECT_TRUE(pickers[i]->Owner().ActiveSelf()) << c.name;
            for (int t = 0; t < c.turns[i]; ++t) buttons[i]->SimulateClick();
        }
        // Judged directly and without a decide button, so the premise check isn't part of this
        // table.
        EXPECT_EQ(content->CheckResult()->SolvedMysteryType(), c.expected) << c.name;
    }
}

TEST_F(MysteryContentsTest, ImagePickersBeyondTheAnswerAreHidden) {
    std::vector<Engine::Ref<OrvantaGames::Core::ImageSelectionPicker>> pickers;
    std::vector<Engine::Ref<OrvantaButton>> ups;
    for (int i = 0; i < 3; ++i) {
        auto picker = Engine::GameObject::Create("picker")->AddComponent<OrvantaGames::Core::ImageSelectionPicker>();
        ups.push_back(Button("up"));
        // Only the up button is assigned to these pickers, which is enough for stepping through
        // the images.
        DesignerFields::SetRef(*picker, "_upButton", *ups.back());
        pickers.push_back(picker);
    }
    auto data = Testing::MakeRecord<SelectionMysteryData>(::Record(Safe, Mystery::None, "[2,1]"));
    auto content = Engine::GameObject::Create("images")->AddComponent<ImageSelectionMysteryContent>();
    DesignerFields::SetRefs(*content, "_selectionPickers", Pointers(pickers));
    DesignerFields::SetRef(*content, "_selectionMysteryData", *data);
    content->Setup();
    // The answer has two positions, so the third picker is hidden.
    EXPECT_FALSE(pickers[2]->Owner().ActiveSelf());
    EXPECT_EQ(pickers[0]->MaxIndex(), 2);  // the default three images
    for (int t = 0; t < 5; ++t) ups[0]->SimulateClick();  // 5 steps of 3: index 2
    // One step puts the second picker on 1, so the two visible pickers read 2-1 as the answer
    // asks.
    ups[1]->SimulateClick();
    EXPECT_EQ(content->CheckResult()->SolvedMysteryType(), Kind::Complete);
}

}  // namespace
