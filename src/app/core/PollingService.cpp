#include "core/PollingService.h"

PollingSubscription::PollingSubscription(std::shared_ptr<LoopState> state, QObject* parent)
    : QObject(parent)
    , m_state(std::move(state))
{
}

PollingSubscription::~PollingSubscription() { cancel(); }

void PollingSubscription::cancel()
{
    if (m_state->cancelled) {
        return;
    }
    m_state->cancelled = true;
    if (m_state->timer) {
        m_state->timer->cancel();
    }
    // Wakes a loop that waits for its interval so that it ends now.
    if (auto wake = m_state->wake) {
        wake->complete(false);
    }
    emit cancelled();
}
