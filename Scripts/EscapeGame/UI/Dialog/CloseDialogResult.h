#pragma once

#include <memory>

#include "CoreModule/Scripts/UI/Dialog/IDialogParameter.h"

namespace OrvantaGames::Brimwald {

// The result of a game dialog that only closes: always Close, with one shared instance of
// the result type TResult as its Default.
template <class TResult>
class CloseDialogResult : public Core::IDialogResult {
public:
    static const std::shared_ptr<TResult>& Default() {
        static const auto instance = std::make_shared<TResult>();
        return instance;
    }
    Core::DialogResultType DialogResultType() const override { return Core::DialogResultType::Close; }
};

}  // namespace OrvantaGames::Brimwald
