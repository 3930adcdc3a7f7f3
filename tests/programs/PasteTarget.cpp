// Small X11 programs on the other side of the clipboard tests.
// Usage: paste_target target DELAY_MS   a focused window that pastes on its paste keys,
//                                       fetching the clipboard DELAY_MS after the key
//        paste_target quick-access      another program's window titled like our quick access
//        paste_target copy-plain TEXT   copies TEXT as plain text; exits on a line on stdin
//        paste_target clipboard-manager owns CLIPBOARD_MANAGER and saves what an exiting
//                                       owner hands it
//        paste_target fields            a sign-in form of two line edits that reports each
//                                       key with its time and the texts on Enter; stdin:
//                                       "activate", "state"
// Each event is one JSON object per line on stdout.
#include "BringToFront.h"

#include "core/Json.h"
#include "ProgramOutput.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QSocketNotifier>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

class Target : public QWidget {
public:
    explicit Target(int delayMs) : m_delayMs(delayMs)
    {
        setWindowTitle(QStringLiteral("Paste Target"));
        setFocusPolicy(Qt::StrongFocus);
        resize(300, 100);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!event->matches(QKeySequence::Paste)) {
            return;
        }
        const std::string key = event->key() == Qt::Key_Insert ? "shift+insert" : "ctrl+v";
        QTimer::singleShot(m_delayMs, this, [key] {
            report({{"event", "pasted"}, {"key", key},
                    {"text", QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString()}});
        });
    }

private:
    int m_delayMs;
};

// Two line edits like a sign-in form: each key press is reported with the field it
// went to and the milliseconds since the start.
class Fields : public QWidget {
public:
    Fields()
    {
        setWindowTitle(QStringLiteral("Sign In"));
        auto* layout = new QVBoxLayout(this);
        for (QLineEdit*& field : m_fields) {
            field = new QLineEdit(this);
            field->installEventFilter(this);
            layout->addWidget(field);
            connect(field, &QLineEdit::returnPressed, this, [this] {
                report({{"event", "enter"}, {"fields", texts()}});
            });
        }
        resize(300, 100);
    }
    Json texts() const { return Json::array({m_fields[0]->text().toStdString(), m_fields[1]->text().toStdString()}); }
    void focusFirst() { m_fields[0]->setFocus(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The X server's time of the key, not when this busy test program got round to
            // it: gaps between keys stay what the typist made them under load.
            report({{"event", "key"}, {"field", watched == m_fields[0] ? 0 : 1}, {"key", key->key()},
                    {"text", key->text().toStdString()}, {"ms", qint64(key->timestamp())}});
        }
        return false;
    }

private:
    QLineEdit* m_fields[2] = {};
};

void showAndActivate(QWidget& window)
{
    window.show();
    waitFor([&] { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); });
    BringToFront(&window);
    const bool active = waitFor([&] { return activeX11Window() == window.winId(); });
    report({{"event", "ready"}, {"active", active}, {"window", static_cast<quint64>(window.winId())}});
}

// Runs the callback for each line on stdin; ends the program at end of input.
void onInput(QObject* context, std::function<void(const QString&)> command)
{
    auto* input = new QSocketNotifier(0, QSocketNotifier::Read, context);
    QObject::connect(input, &QSocketNotifier::activated, context, [input, command] {
        QTextStream in(stdin);
        const QString line = in.readLine();
        if (line.isNull()) {
            input->setEnabled(false);
            QCoreApplication::exit(0);
            return;
        }
        command(line.trimmed());
    });
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    std::free(r);
    return a;
}

// The next event of that type within the time, others dropped meanwhile.
xcb_generic_event_t* waitForEvent(xcb_connection_t* c, uint8_t type, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == type) {
                return e;
            }
            std::free(e);
        }
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&fd, 1, 20);
    }
    return nullptr;
}

int clipboardManager()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t mask[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      screen->root_visual, XCB_CW_EVENT_MASK, mask);
    const xcb_atom_t manager = atom(c, "CLIPBOARD_MANAGER");
    const xcb_atom_t saveTargets = atom(c, "SAVE_TARGETS");
    const xcb_atom_t clipboard = atom(c, "CLIPBOARD");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const xcb_atom_t saved = atom(c, "QUENDUVAR_SAVED");
    xcb_set_selection_owner(c, window, manager, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, manager), nullptr);
    const bool owns = owner != nullptr && owner->owner == window;
    std::free(owner);
    report({{"event", "ready"}, {"owner", owns}});
    for (;;) {
        xcb_generic_event_t* e = xcb_wait_for_event(c);
        if (e == nullptr) {
            return 0;
        }
        if ((e->response_type & 0x7f) != XCB_SELECTION_REQUEST) {
            std::free(e);
            continue;
        }
        const auto request = *reinterpret_cast<xcb_selection_request_event_t*>(e);
        std::free(e);
        xcb_selection_notify_event_t answer{};
        answer.response_type = XCB_SELECTION_NOTIFY;
        answer.time = request.time;
        answer.requestor = request.requestor;
        answer.selection = request.selection;
        answer.target = request.target;
        answer.property = XCB_ATOM_NONE;
        if (request.selection == manager && request.target == saveTargets) {
            // As a clipboard manager does: fetch the text while the owner still serves it.
            xcb_delete_property(c, window, saved);
            xcb_convert_selection(c, window, clipboard, utf8, saved, XCB_CURRENT_TIME);
            xcb_flush(c);
            Json line{{"event", "saved"}, {"text", nullptr}};
            if (xcb_generic_event_t* notify = waitForEvent(c, XCB_SELECTION_NOTIFY, 3000)) {
                if (reinterpret_cast<xcb_selection_notify_event_t*>(notify)->property != XCB_ATOM_NONE) {
                    xcb_get_property_reply_t* value = xcb_get_property_reply(
                        c, xcb_get_property(c, 1, window, saved, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20), nullptr);
                    if (value != nullptr) {
                        line["text"] = std::string(static_cast<const char*>(xcb_get_property_value(value)),
                                                   static_cast<size_t>(xcb_get_property_value_length(value)));
                    }
                    std::free(value);
                }
                std::free(notify);
            }
            report(line);
            answer.property = request.property;
        }
        xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&answer));
        xcb_flush(c);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QString scenario = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (scenario == QLatin1String("clipboard-manager")) {
        return clipboardManager();
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = QCoreApplication::arguments().mid(2);
    if (scenario == QLatin1String("target")) {
        Target target(args.value(0).toInt());
        showAndActivate(target);
        onInput(&target, [&target](const QString&) { showAndActivate(target); });
        return QApplication::exec();
    }
    if (scenario == QLatin1String("fields")) {
        Fields fields;
        fields.focusFirst();
        showAndActivate(fields);
        onInput(&fields, [&fields](const QString& command) {
            if (command == QLatin1String("activate")) {
                showAndActivate(fields);
                return;
            }
            report({{"event", "state"}, {"fields", fields.texts()}, {"active", activeX11Window() == fields.winId()}});
        });
        return QApplication::exec();
    }
    if (scenario == QLatin1String("quick-access")) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Quenduvar Quick Access"));
        window.resize(200, 100);
        window.move(50, 60);
        showAndActivate(window);
        onInput(&window, [&window](const QString& command) {
            if (command == QLatin1String("activate")) {
                showAndActivate(window);
                return;
            }
            report({{"event", "state"}, {"active", activeX11Window() == window.winId()},
                    {"x", window.frameGeometry().x()}, {"y", window.frameGeometry().y()}});
        });
        return QApplication::exec();
    }
    if (scenario == QLatin1String("copy-plain")) {
        QGuiApplication::clipboard()->setText(args.value(0), QClipboard::Clipboard);
        report({{"event", "ready"}});
        onInput(&app, [](const QString&) { QCoreApplication::exit(0); });
        return QApplication::exec();
    }
    std::cerr << "unknown scenario" << std::endl;
    return 2;
}
