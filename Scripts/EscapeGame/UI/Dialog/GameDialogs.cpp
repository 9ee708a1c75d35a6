/*
 * Registers this group's dialog types with the engine's serialization and switches the
 * object-detail dialog's panels. Creation leaves the assigned panels inactive; setup then turns on
 * those whose type matches the parameter.
 */
#include "Scripts/EscapeGame/UI/Dialog/GameDialogs.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Serialization/Registration.h"

ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::TextDialog)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::ClearDialog)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::ObjectDetailContent)
ENGINE_REGISTER_TYPE(OrvantaGames::Brimwald::ObjectDetailDialog)

namespace OrvantaGames::Brimwald {

void ObjectDetailDialog::OnCreatedInternal() {
    DialogBase::OnCreatedInternal();
    for (auto& content : _objectDetailContents) {
        if (!content) continue;
        // The panel goes active and then inactive, so even one stored inactive has been active
        // once before setup picks.
        content->Owner().SetActive(true);
        content->Owner().SetActive(false);
    }
}

Engine::Task<> ObjectDetailDialog::OnSetupAsync(Engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto base = DialogBase::OnSetupAsync(token);
    co_await base;
    const auto type = DialogParameter() ? DialogParameter()->ObjectDialogContentType()
                                        : Constants::ObjectDialogContentType::BedMarkMystery;
    for (auto& content : _objectDetailContents) {
        // Every panel is set, not just the match, so one shown by an earlier opening goes off.
        if (content) content->Owner().SetActive(content->ObjectDialogContentType() == type);
    }
}

}  // namespace OrvantaGames::Brimwald
