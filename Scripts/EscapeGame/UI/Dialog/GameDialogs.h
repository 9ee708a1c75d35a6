/*
 * Declares the text, clear and object-detail dialogs, with the parameters and results that the
 * last two work with. A parameter tells the dialog base which buttons to use, whether cancelling
 * is enabled and whether the background is displayed. Each dialog identifies itself by a
 * Constants::DialogType value cast to int32_t, and its DescribeFields adds its own members to
 * those of its base. The object-detail dialog chooses its panel by comparing the type in its
 * parameter with the type stored in each panel.
 */
#pragma once

#include <memory>
#include <vector>

#include "CoreModule/Scripts/Tween/TweenAnimator.h"
#include "CoreModule/Scripts/UI/Dialog/DialogBase.h"
#include "CoreModule/Scripts/UI/Dialog/TextDialogBase.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/FieldTable.h"
#include "Scripts/Constants.h"
#include "Scripts/EscapeGame/UI/Dialog/CloseDialogResult.h"
#include "Scripts/EscapeGame/UI/Dialog/GameDialogBase.h"

namespace OrvantaGames::Brimwald {

// The game's notes and yes/no questions: everything is the text dialog base's; the back key
// and the close button give Close, which every caller takes as a refusal.
class TextDialog final : public Core::TextDialogBase {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.TextDialog")

public:
    TextDialog() = default;
    static void DescribeFields(Engine::FieldTable<TextDialog>& t) { t.Inherit<Core::TextDialogBase>(); }
    int32_t DialogId() const override { return static_cast<int32_t>(Constants::DialogType::Text); }
};

// The clear dialog's parameter: closable by the back key, without the shared background.
class ClearDialogParameter final : public Core::IDialogParameter {
public:
    Core::DialogButtonType DialogType() const override { return Core::DialogButtonType::Note; }
    bool EnableCancel() const override { return true; }
    bool DisplayBgImage() const override { return false; }
};

// Empty on purpose: the base takes the derived class as its template argument, so each dialog gets
// a result type of its own without repeating code.
class ClearDialogResult final : public CloseDialogResult<ClearDialogResult> {};

// Shown once the game is cleared: it only animates in and out.
class ClearDialog final : public GameDialogBase<ClearDialogParameter, ClearDialogResult> {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.ClearDialog")

public:
    ClearDialog() = default;
    static void DescribeFields(Engine::FieldTable<ClearDialog>& t) {
        t.Inherit<GameDialogBase<ClearDialogParameter, ClearDialogResult>>();
        // The animation members are described by this separate call after the inherited ones;
        // HintConfirmDialog and HintDialog make the same call.
        DescribeAnimationFields(t);
    }
    int32_t DialogId() const override { return static_cast<int32_t>(Constants::DialogType::Clear); }
};

// One content panel of the object-detail dialog.
class ObjectDetailContent final : public Engine::Behaviour {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.ObjectDetailContent")

public:
    ObjectDetailContent() = default;
    static void DescribeFields(Engine::FieldTable<ObjectDetailContent>& t) {
        t.Field("_objectDialogContentType", &ObjectDetailContent::_objectDialogContentType);
    }
    Constants::ObjectDialogContentType ObjectDialogContentType() const noexcept { return _objectDialogContentType; }
    void Setup() {}

private:
    // The initial value equals the type ObjectDetailDialog falls back to without a parameter, so a
    // panel whose type was never set is shown in that case and for any BedMarkMystery request.
    Constants::ObjectDialogContentType _objectDialogContentType = Constants::ObjectDialogContentType::BedMarkMystery;
};

class ObjectDetailDialogParameter final : public Core::IDialogParameter {
public:
    // Explicit, so a bare content type never turns into a parameter by accident. The type cannot
    // change afterwards, as there is no setter.
    explicit ObjectDetailDialogParameter(Constants::ObjectDialogContentType objectDialogContentType)
        : _objectDialogContentType(objectDialogContentType) {}
    Constants::ObjectDialogContentType ObjectDialogContentType() const noexcept { return _objectDialogContentType; }
    Core::DialogButtonType DialogType() const override { return Core::DialogButtonType::Note; }
    bool EnableCancel() const override { return true; }
    bool DisplayBgImage() const override { return true; }

private:
    Constants::ObjectDialogContentType _objectDialogContentType;
};

class ObjectDetailDialogResult final : public CloseDialogResult<ObjectDetailDialogResult> {};

// Shows the one content panel of the parameter's type; no animation.
class ObjectDetailDialog final : public Core::DialogBase<ObjectDetailDialogParameter, ObjectDetailDialogResult> {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.ObjectDetailDialog")

public:
    ObjectDetailDialog() = default;
    static void DescribeFields(Engine::FieldTable<ObjectDetailDialog>& t) {
        t.Inherit<Core::DialogBase<ObjectDetailDialogParameter, ObjectDetailDialogResult>>();
        t.Field("_objectDetailContents", &ObjectDetailDialog::_objectDetailContents);
    }
    int32_t DialogId() const override { return static_cast<int32_t>(Constants::DialogType::ObjectDetail); }
    // Cancelling and closing both give the default result, so a caller cannot tell them apart by
    // the value. The overrides stand here because this class derives from Core::DialogBase
    // directly and not from GameDialogBase.
    std::shared_ptr<ObjectDetailDialogResult> CancelValue() const override { return ObjectDetailDialogResult::Default(); }
    std::shared_ptr<ObjectDetailDialogResult> CloseValue() const override { return ObjectDetailDialogResult::Default(); }

protected:
    void OnCreatedInternal() override;
    Engine::Task<> OnSetupAsync(Engine::CancellationToken token) override;
    // There is nothing to play, so opening comes down to the token check. Closing leaves its token
    // unnamed and completes at once, so a cancelled token does not stop it at this step.
    Engine::Task<> OpenInternalAsync(Engine::CancellationToken token) override { return Checked(token); }
    Engine::Task<> CloseInternalAsync(Engine::CancellationToken) override { return Engine::Task<>::CompletedTask(); }

private:
    // Entries may be null, and both loops in the dialog skip them. Their order has no effect,
    // since panels are picked by type; two panels of the same type would be shown together.
    std::vector<Engine::Ref<ObjectDetailContent>> _objectDetailContents;
};

}  // namespace OrvantaGames::Brimwald
