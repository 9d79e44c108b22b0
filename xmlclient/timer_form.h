#pragma once

#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "xmlclient/message_poll.h"

namespace qpx::xmlclient {

/// Polls the message server on every tick. Nothing loads this form, and its timer has no interval.
class frmTimer : public forms::Form {
public:
    frmTimer();

    /// Nothing reads them.
    static inline MessageCounts results;

    std::int32_t userId = 0;
    std::string serverName;
    forms::Timer TimerControl{*this, system::Milliseconds::zero()};

private:
    void TimerControl_Timer() const;
};

} // namespace qpx::xmlclient
