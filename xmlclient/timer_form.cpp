#include "xmlclient/timer_form.h"

namespace qpx::xmlclient {

frmTimer::frmTimer() : Form("", {})
{
    TimerControl.Tick.connect([this] { TimerControl_Timer(); });
}

void frmTimer::TimerControl_Timer() const
{
    PollMessageServer(serverName, userId, results);
}

} // namespace qpx::xmlclient
