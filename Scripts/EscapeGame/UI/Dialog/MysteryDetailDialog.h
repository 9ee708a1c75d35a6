#pragma once

#include <memory>
#include <vector>

#include "CoreModule/Scripts/UI/Dialog/DialogBase.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/UI/Dialog/Content/MysteryContentBase.h"
#include "Scripts/EscapeGame/UI/Dialog/GameDialogBase.h"
#include "Scripts/EscapeGame/UI/Dialog/MysteryDetailDialogParameter.h"

namespace OrvantaGames::Brimwald {

// The puzzle dialog: shows the one content of the opened mystery and closes itself with the
// content's first Complete judgement; any other judgement shows the banner "違うようだ" for
// 2 s and leaves the entry as it is. The close button and the back key end it with Default.
//
// The contents are set up once, when the dialog is created, so each keeps its entry across
// openings. When two contents carry the opened mystery, both are shown and the later one is
// listened to.
class MysteryDetailDialog final : public GameDialogBase<MysteryDetailDialogParameter, MysteryDetailDialogResult> {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.MysteryDetailDialog")

public:
    static constexpr const char* WrongAnswerText = "違うようだ";
    static constexpr float WrongAnswerDuration = 2.0f;
    static constexpr int32_t WrongAnswerInformationId = 0;

    MysteryDetailDialog() = default;
    static void DescribeFields(Engine::FieldTable<MysteryDetailDialog>& t) {
        t.Inherit<GameDialogBase<MysteryDetailDialogParameter, MysteryDetailDialogResult>>();
        t.Field("_mysteryContents", &MysteryDetailDialog::_mysteryContents);
        DescribeAnimationFields(t);
    }

    int32_t DialogId() const override { return static_cast<int32_t>(Constants::DialogType::MysteryDetail); }

    // Whether some content carries the mystery.
    bool HasContent(Constants::MysteryType mysteryType) const;

    // Opens the registered puzzle dialog on the mystery and gives its result. An opening for a
    // mystery that no content carries is reported and gives Default at once, before anything
    // is shown; so does a scene without the dialog manager or the dialog. An unregistered
    // puzzle dialog gives Default too.
    static Engine::Task<std::shared_ptr<MysteryDetailDialogResult>> OpenForMysteryAsync(Engine::CancellationToken token,
                                                                                        Constants::MysteryType mysteryType);

protected:
    void OnCreatedInternal() override;
    Engine::Task<> OnSetupAsync(Engine::CancellationToken token) override;

private:
    static Engine::Task<> OnResultAsync(Engine::CancellationToken token, Engine::Ref<MysteryDetailDialog> self,
                                        std::shared_ptr<SolvedResult> result);

    std::vector<Engine::Ref<MysteryContentBase>> _mysteryContents;
};

}  // namespace OrvantaGames::Brimwald
