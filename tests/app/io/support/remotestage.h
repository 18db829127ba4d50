#pragma once

// What the timeline remote drives in its tests: a show with named variables and an act from 0 to
// 60 s, a clock as long as the act, and a player listening to it.

#include "engine/model/namedvaluelist.h"
#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/typeids.h"
#include "engine/model/variable.h"
#include "engine/model/variables.h"
#include "engine/output/playback/frameplayer.h"
#include "engine/output/playback/transportclock.h"

#include <initializer_list>

namespace KXIoTest {

constexpr int64_t kSecond = 1000000;

struct RemoteStage
{
    explicit RemoteStage(std::initializer_list<const char*> variableNames)
    {
        KX::ShowFileItem* variables = show.firstChildOfType(KX::TypeId::Variables);
        if (!variables) {
            variables = new KX::Variables;
            show.appendChild(variables);
        }
        for (const char* name : variableNames) {
            auto* variable = new KX::Variable;
            variable->setName(name);
            variables->appendChild(variable);
        }
        act = new KX::Act;
        act->startTime = 0;
        act->endTime = 60 * kSecond;
        show.appendChild(act);
        // The window sets its clock's length to the act's.
        clock.setLength(&act->endTime);
        clock.addListener(&player);
    }
    ~RemoteStage()
    {
        clock.stopAndNotify();
        clock.removeListener(&player);
    }

    KX::Show show;
    KX::Act* act = nullptr;
    KX::TransportClock clock;
    KX::FramePlayer player;
};

} // namespace KXIoTest
