// Registration of the UI components that scenes and templates name.
#include "Engine/Serialization/Registration.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerRaycaster.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RichTextLabel.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

// Each line hands one concrete component type to the registration macro at file scope, so no
// function here has to be called. A new UI component that scenes or templates are to name needs
// its header included above and a line of its own in this list.
ENGINE_REGISTER_TYPE(Engine::UI::RectTransform)
ENGINE_REGISTER_TYPE(Engine::UI::Canvas)
ENGINE_REGISTER_TYPE(Engine::UI::CanvasGroup)
ENGINE_REGISTER_TYPE(Engine::UI::CanvasScaler)
ENGINE_REGISTER_TYPE(Engine::UI::Image)
ENGINE_REGISTER_TYPE(Engine::UI::PointerRaycaster)
ENGINE_REGISTER_TYPE(Engine::UI::Text)
ENGINE_REGISTER_TYPE(Engine::UI::RichTextLabel)
ENGINE_REGISTER_TYPE(Engine::UI::Slider)
ENGINE_REGISTER_TYPE(Engine::UI::ScrollRect)
ENGINE_REGISTER_TYPE(Engine::UI::Button)
