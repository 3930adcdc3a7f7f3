#include "AutoType.h"

#include "BringToFront.h"


#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

#include <cctype>
#include <chrono>
#include <limits>
#include <map>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr int kDefaultPauseMs = 200;
constexpr int kStepMs = 20;
constexpr int kModifierWaitMs = 1000;

void sleepMs(int ms)
{
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

// A key and the modifier mask its level needs.
struct KeyStroke {
    KeyCode keycode = 0;
    unsigned modifiers = 0;
};

class X11Typist {
public:
    X11Typist() = default;
    ~X11Typist()
    {
        if (m_capsLock != 0) {
            toggle(m_capsLock);
        }
        if (m_xkb != nullptr) {
            XkbFreeKeyboard(m_xkb, 0, True);
        }
        if (m_modifiers != nullptr) {
            XFreeModifiermap(m_modifiers);
        }
        if (m_display != nullptr) {
            XCloseDisplay(m_display);
        }
        if (m_connection != nullptr) {
            xcb_disconnect(m_connection);
        }
    }
    X11Typist(const X11Typist&) = delete;
    X11Typist& operator=(const X11Typist&) = delete;

    bool open()
    {
        m_display = XOpenDisplay(nullptr);
        m_connection = xcb_connect(nullptr, nullptr);
        if (m_display == nullptr || xcb_connection_has_error(m_connection) != 0) {
            return false;
        }
        int event = 0, error = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
            return false;
        }
        int opcode = 0;
        major = XkbMajorVersion;
        minor = XkbMinorVersion;
        if (!XkbQueryExtension(m_display, &opcode, &event, &error, &major, &minor)) {
            return false;
        }
        m_xkb = XkbGetMap(m_display, XkbAllClientInfoMask, XkbUseCoreKbd);
        m_modifiers = XGetModifierMapping(m_display);
        if (m_xkb == nullptr || m_modifiers == nullptr) {
            return false;
        }
        m_lockModifiers = LockMask | XkbKeysymToModifiers(m_display, XK_Num_Lock);
        XkbStateRec state{};
        XkbGetState(m_display, XkbUseCoreKbd, &state);
        if ((state.locked_mods & LockMask) != 0) {
            // Clients turn letters to upper case under Caps Lock, also those of a spare
            // key: it is off while typing and on again afterwards.
            m_capsLock = XKeysymToKeycode(m_display, XK_Caps_Lock);
            toggle(m_capsLock);
            XkbGetState(m_display, XkbUseCoreKbd, &state);
        }
        m_group = state.group;
        m_locked = state.locked_mods;
        buildLayoutTable();
        return true;
    }

    WId activeWindow() { return activeX11Window(m_connection); }
    bool windowExists(WId window) { return x11WindowExists(m_connection, window); }

    // Waits until no modifier key is held down.
    bool waitForModifiersReleased()
    {
        for (int waited = 0;; waited += 10) {
            char keys[32];
            XQueryKeymap(m_display, keys);
            bool held = false;
            for (int i = 0; i < 8 * m_modifiers->max_keypermod; ++i) {
                const KeyCode code = m_modifiers->modifiermap[i];
                // Caps Lock is a lock, not a held key; it shows as pressed only while down.
                if (code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0) {
                    held = true;
                }
            }
            if (!held) {
                return true;
            }
            if (waited >= kModifierWaitMs) {
                return false;
            }
            sleepMs(10);
        }
    }

    void typeCharacter(char32_t character)
    {
        if (character == U'\n') {
            character = U'\r';
        }
        const auto found = m_layout.find(character);
        if (found != m_layout.end()) {
            stroke(found->second);
        } else {
            typeThroughSpareKey(keysymFor(character));
        }
        sleepMs(kStepMs);
    }

    void pressKey(KeySym keysym)
    {
        const KeyCode code = XKeysymToKeycode(m_display, keysym);
        if (code != 0) {
            stroke({code, 0});
        } else {
            typeThroughSpareKey(keysym);
        }
        sleepMs(kStepMs);
    }

private:
    // Each character the current group of the layout produces, with the key and the
    // fewest modifiers that give it.
    void buildLayoutTable()
    {
        for (int code = m_xkb->min_key_code; code <= m_xkb->max_key_code; ++code) {
            const auto keycode = static_cast<KeyCode>(code);
            const int groups = XkbKeyNumGroups(m_xkb, keycode);
            if (groups == 0) {
                if (m_spare == 0) {
                    m_spare = keycode;
                }
                continue;
            }
            if (m_group >= groups) {
                continue;
            }
            XkbKeyTypePtr type = XkbKeyKeyType(m_xkb, keycode, m_group);
            const int levels = XkbKeyGroupWidth(m_xkb, keycode, m_group);
            for (int level = 0; level < levels; ++level) {
                const KeySym keysym = XkbKeySymEntry(m_xkb, keycode, level, m_group);
                const char32_t character = xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(keysym));
                if (character == 0) {
                    continue;
                }
                const std::optional<unsigned> mods = modifiersForLevel(type, level);
                if (!mods) {
                    continue;
                }
                const auto it = m_layout.find(character);
                if (it == m_layout.end() || __builtin_popcount(*mods) < __builtin_popcount(it->second.modifiers)) {
                    m_layout[character] = KeyStroke{keycode, *mods};
                }
            }
        }
    }

    // The fewest modifiers to press so that the key gives that level, given the locked
    // ones, which pressing cannot take away; lock keys are never pressed (a press
    // toggles them). None when no press gives the level.
    std::optional<unsigned> modifiersForLevel(XkbKeyTypePtr type, int level) const
    {
        const unsigned fixed = m_locked & type->mods.mask;
        const unsigned pressable = type->mods.mask & ~fixed & ~m_lockModifiers;
        std::optional<unsigned> best;
        // Every subset of the pressable modifiers (at most eight bits).
        for (unsigned press = pressable;; press = (press - 1) & pressable) {
            const unsigned total = fixed | press;
            int reached = 0;
            for (int i = 0; i < type->map_count; ++i) {
                if (type->map[i].active && type->map[i].mods.mask == total) {
                    reached = type->map[i].level;
                }
            }
            if (reached == level && (!best || __builtin_popcount(press) < __builtin_popcount(*best))) {
                best = press;
            }
            if (press == 0) {
                break;
            }
        }
        return best;
    }

    static KeySym keysymFor(char32_t character)
    {
        if ((character >= 0x20 && character <= 0x7e) || (character >= 0xa0 && character <= 0xff)) {
            return character;
        }
        return 0x01000000 | character;
    }

    // A key that holds one of the modifier bits.
    KeyCode modifierKey(int bit) const
    {
        for (int i = 0; i < m_modifiers->max_keypermod; ++i) {
            const KeyCode code = m_modifiers->modifiermap[bit * m_modifiers->max_keypermod + i];
            if (code != 0) {
                return code;
            }
        }
        return 0;
    }

    void toggle(KeyCode lockKey)
    {
        if (lockKey != 0) {
            XTestFakeKeyEvent(m_display, lockKey, True, CurrentTime);
            XTestFakeKeyEvent(m_display, lockKey, False, CurrentTime);
            XSync(m_display, False);
        }
    }

    void stroke(const KeyStroke& key)
    {
        std::vector<KeyCode> held;
        for (int bit = 0; bit < 8; ++bit) {
            if ((key.modifiers & (1u << bit)) != 0) {
                if (const KeyCode code = modifierKey(bit)) {
                    held.push_back(code);
                }
            }
        }
        for (KeyCode code : held) {
            XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        }
        XTestFakeKeyEvent(m_display, key.keycode, True, CurrentTime);
        XTestFakeKeyEvent(m_display, key.keycode, False, CurrentTime);
        for (auto it = held.rbegin(); it != held.rend(); ++it) {
            XTestFakeKeyEvent(m_display, *it, False, CurrentTime);
        }
        XSync(m_display, False);
    }

    // A character the layout lacks: a key without symbols is given it on both levels
    // (clients that follow the core keyboard rules split a lone letter into a lower and
    // an upper case), pressed, and emptied again.
    void typeThroughSpareKey(KeySym keysym)
    {
        if (m_spare == 0) {
            return;
        }
        KeySym both[2] = {keysym, keysym};
        XChangeKeyboardMapping(m_display, m_spare, 2, both, 1);
        XSync(m_display, False);
        // Clients reload their keymap on the mapping notice before the key arrives.
        sleepMs(kStepMs);
        stroke({m_spare, 0});
        sleepMs(kStepMs);
        KeySym none = NoSymbol;
        XChangeKeyboardMapping(m_display, m_spare, 1, &none, 1);
        XSync(m_display, False);
    }

    Display* m_display = nullptr;
    xcb_connection_t* m_connection = nullptr;
    XkbDescPtr m_xkb = nullptr;
    XModifierKeymap* m_modifiers = nullptr;
    int m_group = 0;
    unsigned m_locked = 0;
    unsigned m_lockModifiers = 0;
    KeyCode m_capsLock = 0;
    KeyCode m_spare = 0;
    std::map<char32_t, KeyStroke> m_layout;
};

} // namespace

QString argumentText(const Json& map, const char* key)
{
    const auto it = map.find(key);
    if (it == map.end() || !it->is_string()) {
        return {};
    }
    const std::string& utf8 = it->get_ref<const std::string&>();
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

int AutoTypeRequest::pauseOf(const Json& arguments)
{
    const auto it = arguments.find("pause");
    if (it == arguments.end() || !it->is_string()) {
        return kDefaultPauseMs;
    }
    const std::string& text = it->get_ref<const std::string&>();
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        digits = true;
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(std::numeric_limits<std::int32_t>::max()) + 1) {
            return kDefaultPauseMs;
        }
    }
    if (!digits) {
        return kDefaultPauseMs;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min()) {
        return kDefaultPauseMs;
    }
    return static_cast<int>(value);
}

AutoTypeRequest AutoTypeRequest::fromArguments(const Json& arguments)
{
    AutoTypeRequest request;
    request.username = argumentText(arguments, "username");
    request.password = argumentText(arguments, "password");
    if (const auto target = arguments.find("targetWindow"); target != arguments.end()) {
        if (target->is_number_unsigned()) {
            request.targetWindow = target->get<std::uint64_t>();
        } else if (target->is_number_integer()) {
            request.targetWindow = static_cast<std::uint64_t>(target->get<std::int64_t>());
        }
    }
    if (const auto commands = arguments.find("commands"); commands != arguments.end() && commands->is_array()) {
        for (const Json& token : *commands) {
            if (token.is_string()) {
                const std::string& utf8 = token.get_ref<const std::string&>();
                request.commands.append(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
            }
        }
    }
    request.pauseMs = pauseOf(arguments);
    return request;
}

std::uint32_t autoTypeKeyForToken(const QString& token)
{
    static const std::pair<QString, std::uint32_t> kKeys[] = {
        {QStringLiteral("{TAB}"), XK_Tab},       {QStringLiteral("{ENTER}"), XK_Return},
        {QStringLiteral("{INSERT}"), XK_Insert}, {QStringLiteral("{DELETE}"), XK_Delete},
        {QStringLiteral("{SPACE}"), XK_space},   {QStringLiteral("{ESC}"), XK_Escape},
    };
    for (const auto& [name, keysym] : kKeys) {
        if (name == token) {
            return keysym;
        }
    }
    return 0;
}

bool autoTypeOnX11(const AutoTypeRequest& request)
{
    X11Typist typist;
    if (!typist.open()) {
        return false;
    }
    WId target = static_cast<WId>(request.targetWindow);
    if (target == 0) {
        target = typist.activeWindow();
    } else if (!typist.windowExists(target)) {
        return false;
    }
    // The target is checked before every character and key, so that nothing typed
    // after a focus change reaches another window.
    const auto inFront = [&] { return target != 0 && typist.activeWindow() == target; };
    if (!inFront() || !typist.waitForModifiersReleased()) {
        return false;
    }
    const auto typeText = [&](const QString& text) {
        for (const char32_t character : text.toUcs4()) {
            if (!inFront()) {
                return false;
            }
            typist.typeCharacter(character);
        }
        return true;
    };
    if (request.commands.isEmpty()) {
        if (!typeText(request.username)) {
            return false;
        }
        sleepMs(request.pauseMs);
        return typeText(request.password);
    }
    for (const QString& token : request.commands) {
        if (token == QLatin1String("{USERNAME}")) {
            if (!typeText(request.username)) {
                return false;
            }
        } else if (token == QLatin1String("{PASSWORD}")) {
            if (!typeText(request.password)) {
                return false;
            }
        } else if (const std::uint32_t keysym = autoTypeKeyForToken(token)) {
            if (!inFront()) {
                return false;
            }
            typist.pressKey(keysym);
        }
        sleepMs(request.pauseMs);
    }
    return true;
}
