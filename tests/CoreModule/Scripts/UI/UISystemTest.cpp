#include <gtest/gtest.h>

#include <vector>

#include "CoreModule/Scripts/UI/SafeAreaRect.h"
#include "CoreModule/Scripts/UI/UISystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Device/DeviceProfile.h"
#include "Engine/Host/Host.h"
#include "Engine/Resources/Resources.h"

namespace {

using namespace OrvantaGames::Core;

Engine::HostOptions Options(Engine::Rect safeArea) {
    Engine::HostOptions o;
    o.contentFolder = ORVANTA_SOURCE_DIR "/tests/CoreModule/Scripts/UI/Content";
    Engine::DeviceProfile device;
    device.width = 2400;
    device.height = 1080;
    device.safeArea = safeArea;
    o.device = device;
    return o;
}

// The UI service from a template: a canvas at local scale (0.5, 0.5) holding a safe-area fitter.
class UISystemTest : public ::testing::Test {
protected:
    explicit UISystemTest(Engine::Rect safeArea = {0, 68, 2400, 1012}) : host(Options(safeArea)) {
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("UISystem"));
        ui = UISystem::Instance();
    }

    void SetCanvasScale(float x, float y) { ui->Canvas()->transform()->SetLocalScale({x, y, 1.0f}); }

    Engine::Host host;
    Engine::Ref<UISystem> ui;
};

TEST_F(UISystemTest, OnePointerAtATimeHoldsTheSlot) {
    struct Step {
        bool reserve;  // else cancel
        int32_t pointerId;
        bool expected;
    };
    const std::vector<Step> steps{
        {true, 3, true},   {true, 3, false},  {true, 5, false}, {false, 5, false},
        {false, 3, true},  {false, 3, false}, {true, 5, true},  {false, 5, true},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const Step& s = steps[i];
        EXPECT_EQ(s.reserve ? ui->ReservePointer(s.pointerId) : ui->CancelPointer(s.pointerId), s.expected);
    }
}

TEST_F(UISystemTest, TheSlotTakesAnyPointerIdIncludingTheSmallest) {
    EXPECT_TRUE(ui->ReservePointer(INT32_MIN));
    EXPECT_FALSE(ui->ReservePointer(0));
    EXPECT_TRUE(ui->CancelPointer(INT32_MIN));
    EXPECT_TRUE(ui->ReservePointer(0));
}

TEST_F(UISystemTest, BottomInsetIsInCanvasUnits) {
    ASSERT_TRUE(ui->SafeAreaRect());
    EXPECT_FLOAT_EQ(ui->SafeAreaRect()->SafeAreaBottomHeight().Value(), 68.0f);
    EXPECT_FLOAT_EQ(ui->WidthScale(), 0.5f);
    EXPECT_FLOAT_EQ(ui->HeightScale(), 0.5f);
    EXPECT_FLOAT_EQ(ui->BottomSafeAreaRect(), 136.0f);
}

TEST_F(UISystemTest, ACanvasScaleAtOrBelowTheSmallestFloatCountsAsOne) {
    for (float y : {0.0f, -0.5f, 1.4e-45f}) {
        SCOPED_TRACE(y);
        SetCanvasScale(0.5f, y);
        EXPECT_FLOAT_EQ(ui->HeightScale(), 1.0f);
        EXPECT_FLOAT_EQ(ui->BottomSafeAreaRect(), 68.0f);
    }
    SetCanvasScale(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(ui->BottomSafeAreaRect(), 272.0f);
}

class UISystemWithoutInsetTest : public UISystemTest {
protected:
    UISystemWithoutInsetTest() : UISystemTest(Engine::Rect{}) {}
};

TEST_F(UISystemWithoutInsetTest, BottomInsetIsZero) { EXPECT_FLOAT_EQ(ui->BottomSafeAreaRect(), 0.0f); }

}  // namespace
