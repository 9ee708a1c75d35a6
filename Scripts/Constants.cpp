/*
 * Turns puzzle and item values into the numbers, sounds and titles that go with them. The two
 * public sound lookups share one range-checked helper and differ only in the table they pass it.
 * All of it reads constant data and keeps no state, so calls need no order; input without a match
 * gives 0, None or empty text.
 */
#include "Scripts/Constants.h"

#include <bit>

namespace OrvantaGames::Brimwald {

int32_t Constants::ToNumber(MysteryType mysteryType) {
    // Bits 62 and 63 are masked off, so a value holding only those gives 0. The cast to unsigned
    // is needed because std::countr_zero takes only unsigned types.
    constexpr uint64_t puzzleBits = (uint64_t{1} << 62) - 1;  // bits 0 to 61
    const uint64_t bits = static_cast<uint64_t>(mysteryType) & puzzleBits;
    // For zero, countr_zero returns the full width of 64, which would come out as 65 without this
    // check.
    if (bits == 0) return 0;
    // CrashBox | ColorCandle is binary 110: one trailing zero, so the result is 2 and the higher
    // bit has no effect.
    return std::countr_zero(bits) + 1;
}

namespace {
// Items 1 to 5 in turn: fire, water, analyse, alchemy, float.
constexpr Constants::SeType MagicInSe[] = {Constants::SeType::FireIn01, Constants::SeType::WaterIn01,
                                           Constants::SeType::AnalyzeIn01, Constants::SeType::AlchemyIn01,
                                           Constants::SeType::FloatIn01};
// Keeps the item order of MagicInSe, since the same index is used for both tables.
constexpr Constants::SeType MagicOutSe[] = {Constants::SeType::FireOut01, Constants::SeType::WaterOut01,
                                            Constants::SeType::AnalyzeOut01, Constants::SeType::AlchemyOut01,
                                            Constants::SeType::FloatOut01};

// Item values are 1-based here: Chain (1) reads table[0] and Bone (5) reads table[4], while Bucket
// (0) and None (-1) fall outside the range. The array reference fixes the length at 5, so a table
// of another size does not compile.
Constants::SeType MagicSe(const Constants::SeType (&table)[5], Constants::InventoryStockType item) {
    const auto value = static_cast<int32_t>(item);
    return value >= 1 && value <= 5 ? table[value - 1] : Constants::SeType::None;
}
}  // namespace

Constants::SeType Constants::GetMagicInSeType(InventoryStockType inventoryStockType) noexcept {
    return MagicSe(MagicInSe, inventoryStockType);
}

Constants::SeType Constants::GetMagicOutSeType(InventoryStockType inventoryStockType) noexcept {
    return MagicSe(MagicOutSe, inventoryStockType);
}

std::string_view Constants::GetMysteryTitleText(MysteryType mysteryType) noexcept {
    // The views point at string literals and stay valid for the whole run. A new puzzle gets the
    // empty text until it has its own case.
    switch (mysteryType) {
        case MysteryType::ColorGhost: return "お化けの帽子";
        case MysteryType::CrashBox: return "木箱を破壊する";
        case MysteryType::ColorCandle: return "カラーキャンドル";
        case MysteryType::OpenTreasure: return "鍵のかかった宝箱";
        case MysteryType::MakeChainBucket: return "釣る瓶を作る";
        case MysteryType::PollBone: return "壁の骨の向き";
        case MysteryType::HangChainBucket: return "井戸に釣る瓶を吊るす";
        case MysteryType::MakeWaterInBarrel: return "水の入った桶を作る";
        case MysteryType::CleanGrave: return "お墓をきれいにする";
        case MysteryType::InvokeCrystalGrave: return "次のエリアを開放する";
        case MysteryType::PumpkinDirection: return "かぼちゃの向き";
        case MysteryType::CandleDirection: return "ロウソクの向き";
        case MysteryType::HatColor: return "帽子の色";
        case MysteryType::CollectShineEyes: return "骸骨の目";
        case MysteryType::PumpkinColorEyes: return "かぼちゃの色";
        case MysteryType::ColorCharcters: return "3色の文字";
        case MysteryType::Ramp: return "ランプの置き方";
        case MysteryType::GhostMovement: return "動くお化け";
        case MysteryType::DigSand: return "穴を掘り返す";
        case MysteryType::ArrowBallon: return "鍋を落とす";
        case MysteryType::CollectFood: return "落書きを消す";
        case MysteryType::BlackWhiteStick: return "お化けのスティック";
        case MysteryType::PumpkinCookieButton: return "かぼちゃのクッキー";
        case MysteryType::MakeSkull: return "骸骨を完成する";
        default: return "";
    }
}

}  // namespace OrvantaGames::Brimwald
