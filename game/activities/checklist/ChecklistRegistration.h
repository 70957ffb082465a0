#pragma once

#include "engine/core/Reflection.h"
#include "game/activities/checklist/ActivityChecklist.h"
#include "game/activities/checklist/ChecklistOptions.h"

namespace game {

// Registers the checklist a controller is made of as the controller's own fields and operations,
// under the names scene files, button bindings and delayed calls use. `row` must be the row form of
// the controller's options: it names the row field ("num" for a row given to ShowNextIndicator,
// "index" for the room's own row, none for a queue) and the form ShowNextIndicator takes. Call it
// inside the controller's RegisterType:
//
//     t.field("giftBox", &GiftScript::giftBox);
//     RegisterChecklist(t, &GiftScript::checklist, ChecklistOptions::Row::Argument);
//
// The celebrations (TaskComplete, TaskCompleted) differ between rooms: each controller registers
// those it has.
template <class Builder, class Controller>
void RegisterChecklist(Builder& t, ActivityChecklist Controller::*part, ChecklistOptions::Row row) {
    using C = ActivityChecklist;
    t.field("checkListButton", part, &C::checkListButton);
    t.field("checkList", part, &C::checkList);
    t.field("checkListTask", part, &C::checkListTask);
    t.field("checkListTaskComplete", part, &C::checkListTaskComplete);
    t.field("characterButton", part, &C::characterButton);
    t.field("nextButton", part, &C::nextButton);
    t.field("tappingSound", part, &C::tappingSound);
    t.field("paperSound", part, &C::paperSound);
    t.field("checkSound", part, &C::checkSound);
    t.field("animSound", part, &C::animSound);
    t.field("buttonSound", part, &C::buttonSound);
    t.field("endSound", part, &C::endSound);
    t.field("completeSound", part, &C::completeSound);
    t.field("taskCompleteSound", part, &C::taskCompleteSound);
    t.field("buttonPS", part, &C::buttonPS);
    t.field("animPS", part, &C::animPS);
    t.field("completePS", part, &C::completePS);
    t.field("taskCompletePS", part, &C::taskCompletePS);
    t.field("levelEndPS", part, &C::levelEndPS);
    t.field("sceneName", part, &C::sceneName);
    t.field("isTaskComplete", part, &C::isTaskComplete);
    if (row == ChecklistOptions::Row::Argument) {
        t.field("num", part, &C::row);
        t.op("ShowNextIndicator", part, static_cast<void (C::*)(int)>(&C::ShowNextIndicator));
    } else {
        if (row == ChecklistOptions::Row::Own) {
            t.field("index", part, &C::row);
        }
        t.op("ShowNextIndicator", part, static_cast<void (C::*)()>(&C::ShowNextIndicator));
    }
    t.op("StartGame", part, &C::StartGame);
    t.op("OpenCheckList", part, &C::OpenCheckList);
    t.op("CloseCheckList", part, &C::CloseCheckList);
    t.op("CheckTheTask", part, &C::CheckTheTask);
    t.op("SetNextTask", part, &C::SetNextTask);
    t.op("LevelComplete", part, &C::LevelComplete);
}

} // namespace game
