#pragma once

#include "KeyWatch.h"

#include <QPointer>

#include <memory>

// The paste-key watch over the X RECORD extension: its own thread and its own
// connections to the X server, so the UI thread never waits for key events.
class RecordKeyWatch final : public KeyWatch {
public:
    RecordKeyWatch();
    ~RecordKeyWatch() override;

    bool start(QObject* context, PasteKey onPasteKey) override;
    void stop() override;
    bool isRunning() const override;

    struct State;

private:
    std::unique_ptr<State> m_state;
};
