#include "stores/NativeClipboardHelper.h"

#include "core/LogHelper.h"
#include "core/MethodChannel.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QMimeData>
#include <QRandomGenerator>

#include <array>

namespace {
MethodChannelHub* g_channels = nullptr;
// Digest of the last secret put on the clipboard, salted per process so that it
// tells nothing about the secret; empty when there is none.
QByteArray g_lastSecretDigest;

QByteArray salt()
{
    static const QByteArray value = [] {
        std::array<quint32, 8> words{};
        QRandomGenerator::system()->fillRange(words.data(), words.size());
        return QByteArray(reinterpret_cast<const char*>(words.data()), static_cast<qsizetype>(sizeof(words)));
    }();
    return value;
}

QByteArray digestOf(const QString& text)
{
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    hash.addData(salt());
    const QByteArray utf8 = text.toUtf8();
    hash.addData(utf8);
    return hash.result();
}

QClipboard* toolkitClipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr ? QGuiApplication::clipboard()
                                                                                  : nullptr;
}

MethodChannel* applicationChannel()
{
    return g_channels != nullptr ? g_channels->find(MethodChannelHub::kApplication) : nullptr;
}

// At exit a secret that is still ours leaves the clipboard: otherwise a clipboard
// manager takes it over when the process ends.
void clearAtExitOnce()
{
    static bool connected = false;
    if (connected || QCoreApplication::instance() == nullptr) {
        return;
    }
    connected = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     [] { NativeClipboardHelper::clearIfOurs(); });
}

void writeProtectedText(const QString& text)
{
    QClipboard* clipboard = toolkitClipboard();
    if (clipboard == nullptr) {
        return;
    }
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(NativeClipboardHelper::kHintFormat, NativeClipboardHelper::kHintValue);
    clipboard->setMimeData(data, QClipboard::Clipboard);
}
} // namespace

void NativeClipboardHelper::setChannels(MethodChannelHub* channels)
{
    g_channels = channels;
}

QCoro::Task<> NativeClipboardHelper::copy(QString text, bool sensitive)
{
    if (sensitive) {
        co_await copySensitive(std::move(text));
        co_return;
    }
    if (QClipboard* clipboard = toolkitClipboard()) {
        clipboard->setText(text, QClipboard::Clipboard);
    }
}

QCoro::Task<> NativeClipboardHelper::copySensitive(QString text)
{
    g_lastSecretDigest = digestOf(text);
    clearAtExitOnce();
    bool copied = false;
    if (MethodChannel* channel = applicationChannel()) {
        try {
            const Json argument = text.toStdString();
            co_await channel->invokeOnHost(QStringLiteral("copySensitive"), argument);
            copied = true;
        } catch (const std::exception& e) {
            // The error text of the program never carries the argument.
            LogHelper::writeInLog(QStringLiteral("copySensitive failed, using the toolkit clipboard: ") +
                                      QString::fromUtf8(e.what()),
                                  LogLevel::warning);
        }
    }
    if (!copied) {
        // Still marked as a secret, so that clipboard histories leave it out.
        writeProtectedText(text);
    }
}

QCoro::Task<> NativeClipboardHelper::clearClipboard()
{
    g_lastSecretDigest.clear();
    if (MethodChannel* channel = applicationChannel()) {
        try {
            co_await channel->invokeOnHost(QStringLiteral("clearClipboard"));
            co_return;
        } catch (const std::exception&) {
            // Falls through to the toolkit clipboard.
        }
    }
    if (QClipboard* clipboard = toolkitClipboard()) {
        clipboard->setText(QString(), QClipboard::Clipboard);
    }
}

bool NativeClipboardHelper::holdsOurSecret()
{
    if (g_lastSecretDigest.isEmpty()) {
        return false;
    }
    QClipboard* clipboard = toolkitClipboard();
    if (clipboard == nullptr) {
        return false;
    }
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    if (data == nullptr || data->data(kHintFormat) != kHintValue || !data->hasText()) {
        return false;
    }
    return digestOf(data->text()) == g_lastSecretDigest;
}

void NativeClipboardHelper::clearIfOurs()
{
    if (!holdsOurSecret()) {
        return;
    }
    g_lastSecretDigest.clear();
    if (QClipboard* clipboard = toolkitClipboard()) {
        clipboard->clear(QClipboard::Clipboard);
    }
}
