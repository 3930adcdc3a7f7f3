#include "RecordKeyWatch.h"

#include "ProtectedClipboard.h"

#include "core/LogHelper.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>
#include <X11/keysym.h>

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <thread>

struct RecordKeyWatch::State {
    Display* control = nullptr;
    Display* data = nullptr;
    // Keyboard layout look-ups, used by the watch thread only.
    Display* lookup = nullptr;
    XRecordContext context = 0;
    int wake[2] = {-1, -1};
    std::thread thread;
    QPointer<QObject> receiver;
    PasteKey onPasteKey;
    // Control keys held down, as seen in the recorded events.
    int controlsDown = 0;
    unsigned char controlKeys[32] = {};

    ~State()
    {
        if (thread.joinable()) {
            const char stopByte = 1;
            [[maybe_unused]] const ssize_t written = ::write(wake[1], &stopByte, 1);
            thread.join();
        }
        if (control != nullptr && context != 0) {
            XRecordDisableContext(control, context);
            XRecordFreeContext(control, context);
            XSync(control, False);
        }
        for (Display* d : {data, lookup, control}) {
            if (d != nullptr) {
                XCloseDisplay(d);
            }
        }
        for (int fd : wake) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }

    bool isControl(KeyCode code) const { return (controlKeys[code / 8] & (1 << (code % 8))) != 0; }

    void keyEvent(int type, KeyCode code)
    {
        if (isControl(code)) {
            controlsDown = type == KeyPress ? controlsDown + 1 : std::max(0, controlsDown - 1);
            return;
        }
        if (type != KeyPress || controlsDown == 0) {
            return;
        }
        XkbStateRec state{};
        XkbGetState(lookup, XkbUseCoreKbd, &state);
        const KeySym sym = XkbKeycodeToKeysym(lookup, code, state.group, 0);
        // A layout without Latin letters (Cyrillic, Greek) pastes with the key that
        // gives "v" in the first group, as programs read their shortcuts.
        const bool latin = sym <= 0xff;
        if (sym != XK_v && (latin || XkbKeycodeToKeysym(lookup, code, 0, 0) != XK_v)) {
            return;
        }
        const qint64 at = ProtectedClipboard::monotonicMs();
        QMetaObject::invokeMethod(
            receiver.data(),
            [receiver = receiver, callback = onPasteKey, at] {
                if (receiver) {
                    callback(at);
                }
            },
            Qt::QueuedConnection);
    }

    static void intercept(XPointer closure, XRecordInterceptData* record)
    {
        auto* self = reinterpret_cast<State*>(closure);
        if (record->category == XRecordFromServer && record->data_len > 0) {
            const unsigned char* event = record->data;
            const int type = event[0] & 0x7f;
            if (type == KeyPress || type == KeyRelease) {
                self->keyEvent(type, event[1]);
            }
        }
        XRecordFreeData(record);
    }

    void run()
    {
        const int fd = ConnectionNumber(data);
        for (;;) {
            pollfd fds[2] = {{fd, POLLIN, 0}, {wake[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 && errno != EINTR) {
                return;
            }
            if ((fds[1].revents & POLLIN) != 0) {
                return;
            }
            if ((fds[0].revents & (POLLERR | POLLHUP)) != 0) {
                return;
            }
            XRecordProcessReplies(data);
        }
    }
};

RecordKeyWatch::RecordKeyWatch() = default;

RecordKeyWatch::~RecordKeyWatch()
{
    stop();
}

bool RecordKeyWatch::isRunning() const
{
    return m_state != nullptr;
}

bool RecordKeyWatch::start(QObject* context, PasteKey onPasteKey)
{
    stop();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return false;
    }
    auto state = std::make_unique<State>();
    state->receiver = context;
    state->onPasteKey = std::move(onPasteKey);
    state->control = XOpenDisplay(nullptr);
    state->data = XOpenDisplay(nullptr);
    state->lookup = XOpenDisplay(nullptr);
    if (state->control == nullptr || state->data == nullptr || state->lookup == nullptr) {
        LogHelper::writeInLog(QStringLiteral("Paste watch: the X server cannot be reached."), LogLevel::warning);
        return false;
    }
    int major = 0;
    int minor = 0;
    if (XRecordQueryVersion(state->control, &major, &minor) == 0) {
        LogHelper::writeInLog(QStringLiteral("Paste watch: the X server has no RECORD extension."), LogLevel::warning);
        return false;
    }
    // The control keys of the current keyboard mapping, and whether one is held already.
    for (KeySym sym : {XK_Control_L, XK_Control_R}) {
        const KeyCode code = XKeysymToKeycode(state->lookup, sym);
        if (code != 0) {
            state->controlKeys[code / 8] |= static_cast<unsigned char>(1 << (code % 8));
        }
    }
    char keys[32] = {};
    XQueryKeymap(state->lookup, keys);
    for (int code = 8; code < 256; ++code) {
        if (state->isControl(static_cast<KeyCode>(code)) && (keys[code / 8] & (1 << (code % 8))) != 0) {
            ++state->controlsDown;
        }
    }
    XRecordRange* range = XRecordAllocRange();
    if (range == nullptr) {
        return false;
    }
    range->device_events.first = KeyPress;
    range->device_events.last = KeyRelease;
    XRecordClientSpec clients = XRecordAllClients;
    state->context = XRecordCreateContext(state->control, 0, &clients, 1, &range, 1);
    XFree(range);
    XSync(state->control, False);
    if (state->context == 0 || ::pipe(state->wake) != 0) {
        LogHelper::writeInLog(QStringLiteral("Paste watch: the key recording could not be set up."), LogLevel::warning);
        return false;
    }
    if (XRecordEnableContextAsync(state->data, state->context, &State::intercept, reinterpret_cast<XPointer>(state.get())) ==
        0) {
        LogHelper::writeInLog(QStringLiteral("Paste watch: the key recording could not be started."), LogLevel::warning);
        return false;
    }
    State* raw = state.get();
    state->thread = std::thread([raw] { raw->run(); });
    m_state = std::move(state);
    return true;
}

void RecordKeyWatch::stop()
{
    m_state.reset();
}
