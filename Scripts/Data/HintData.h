/*
 * Holds three kinds of illustrated text records, each tied to one enumeration value: a puzzle, a
 * tutorial or an analyze kind. The field tables expose the private members to serialization, and
 * other code reads them through const accessors. Hints and tutorials keep a list of shared pages,
 * while an analyze record embeds its one page by value. That is why the first two define their
 * field tables at the end, after the codecs for their page types.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CoreModule/Scripts/System/ProgressRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/DataRecord.h"
#include "Engine/Serialization/FieldTable.h"
#include "Scripts/Constants.h"

namespace OrvantaGames::Brimwald {

// The hint or the answer of one mystery, as pages of a picture and a text.
class HintData final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.HintData")

public:
    class HintDescriptionInfo {
    public:
        static void DescribeFields(Engine::FieldTable<HintDescriptionInfo>& t) {
            t.Field("hintSprite", &HintDescriptionInfo::hintSprite);
            t.Field("hintText", &HintDescriptionInfo::hintText);
        }
        Engine::Ref<Engine::Sprite> hintSprite;
        std::string hintText;
    };

    HintData() = default;
    // Only declared here, because the body needs the codec for shared pages, which comes after the
    // namespace closes.
    static void DescribeFields(Engine::FieldTable<HintData>& t);

    // Inside this class the plain name MysteryType means this method, so the enumeration has to be
    // written with Constants:: in front.
    Constants::MysteryType MysteryType() const noexcept { return _mysteryType; }
    // Refers to the record's own list and is valid only while the record lives. The const covers
    // the list, not the pages: they can still be changed through their pointers, and a pointer may
    // be null.
    const std::vector<std::shared_ptr<HintDescriptionInfo>>& HintDescriptionInfoList() const noexcept {
        return _hintDescriptionInfoList;
    }

private:
    // The record stores the puzzle but no mark telling a hint from an answer; whoever holds the
    // record has to know which it is.
    Constants::MysteryType _mysteryType = Constants::MysteryType::None;
    std::vector<std::shared_ptr<HintDescriptionInfo>> _hintDescriptionInfoList;
};

// One tutorial, as pages of a picture and a text.
class TutorialData final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.TutorialData")

public:
    class TutorialDescriptionInfo {
    public:
        static void DescribeFields(Engine::FieldTable<TutorialDescriptionInfo>& t) {
            t.Field("sprite", &TutorialDescriptionInfo::sprite);
            t.Field("text", &TutorialDescriptionInfo::text);
        }
        Engine::Ref<Engine::Sprite> sprite;
        std::string text;
    };

    TutorialData() = default;
    static void DescribeFields(Engine::FieldTable<TutorialData>& t);

    Constants::TutorialType TutorialType() const noexcept { return _tutorialType; }
    const std::vector<std::shared_ptr<TutorialDescriptionInfo>>& DescriptionInfoList() const noexcept {
        return _descriptionInfoList;
    }

private:
    Constants::TutorialType _tutorialType = Constants::TutorialType::None;
    std::vector<std::shared_ptr<TutorialDescriptionInfo>> _descriptionInfoList;
};

// One analyze entry with its single page.
class AnalyzeHistoryData final : public Engine::DataRecord {
    ENGINE_TYPE_NAME("OrvantaGames.Brimwald.AnalyzeHistoryData")

public:
    // Has the same two fields as a hint page but is a separate type, so a change to one does not
    // carry over to the other.
    class DescriptionInfo {
    public:
        static void DescribeFields(Engine::FieldTable<DescriptionInfo>& t) {
            t.Field("hintSprite", &DescriptionInfo::hintSprite);
            t.Field("hintText", &DescriptionInfo::hintText);
        }
        Engine::Ref<Engine::Sprite> hintSprite;
        std::string hintText;
    };

    AnalyzeHistoryData() = default;
    // Can be defined in place, since the page is a plain member and needs no shared-entry codec.
    static void DescribeFields(Engine::FieldTable<AnalyzeHistoryData>& t) {
        t.Field("_analyzeType", &AnalyzeHistoryData::_analyzeType);
        t.Field("_hintDescriptionInfo", &AnalyzeHistoryData::_hintDescriptionInfo);
    }

    Constants::AnalyzeType AnalyzeType() const noexcept { return _analyzeType; }
    // Always refers to a page, even in a record that was never filled; its text is then empty.
    const DescriptionInfo& TargetDescriptionInfo() const noexcept { return _hintDescriptionInfo; }

private:
    Constants::AnalyzeType _analyzeType = Constants::AnalyzeType::None;
    DescriptionInfo _hintDescriptionInfo;
};

}  // namespace OrvantaGames::Brimwald

// Stands after the page types are complete and before the two bodies that pass lists of them to
// Field.
ORVANTA_SHARED_ENTRY_CODEC(OrvantaGames::Brimwald::HintData::HintDescriptionInfo)
ORVANTA_SHARED_ENTRY_CODEC(OrvantaGames::Brimwald::TutorialData::TutorialDescriptionInfo)

inline void OrvantaGames::Brimwald::HintData::DescribeFields(Engine::FieldTable<HintData>& t) {
    t.Field("_mysteryType", &HintData::_mysteryType);
    t.Field("_hintDescriptionInfoList", &HintData::_hintDescriptionInfoList);
}

// Defined outside the class in a header, so it needs inline to avoid duplicate definitions when
// several sources include it.
inline void OrvantaGames::Brimwald::TutorialData::DescribeFields(Engine::FieldTable<TutorialData>& t) {
    t.Field("_tutorialType", &TutorialData::_tutorialType);
    t.Field("_descriptionInfoList", &TutorialData::_descriptionInfoList);
}
