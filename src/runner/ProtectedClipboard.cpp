#include "ProtectedClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <chrono>

namespace {

// The clipboard's content while it is ours. Qt asks it for the data each time
// another program requests the text, which is how a paste is seen to happen.
class ProtectedMimeData final : public QMimeData {
public:
    ProtectedMimeData(ProtectedClipboard* owner, quint64 content) : m_owner(owner), m_content(content) {}

    quint64 content() const { return m_content; }

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override
    {
        if (format.startsWith(QLatin1String("text/plain")) && m_owner) {
            // Queued: the owner may replace the content, which must not happen while
            // Qt is still answering from this object.
            QMetaObject::invokeMethod(
                m_owner, [owner = m_owner, content = m_content, at = ProtectedClipboard::monotonicMs()] {
                    if (owner) {
                        emit owner->textServed(content, at);
                    }
                },
                Qt::QueuedConnection);
        }
        return QMimeData::retrieveData(format, type);
    }

private:
    QPointer<ProtectedClipboard> m_owner;
    quint64 m_content;
};

QClipboard* clipboard()
{
    return qGuiApp != nullptr ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

ProtectedClipboard::ProtectedClipboard(QObject* parent) : QObject(parent) {}

ProtectedClipboard::~ProtectedClipboard() = default;

qint64 ProtectedClipboard::monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

quint64 ProtectedClipboard::setSensitiveText(const QString& text)
{
    QClipboard* board = clipboard();
    if (board == nullptr) {
        return 0;
    }
    const quint64 content = ++m_lastContent;
    auto* data = new ProtectedMimeData(this, content);
    // text/plain gives the usual X11 text targets; the explicit UTF-8 form and the hint
    // are offered beside them.
    data->setText(text);
    data->setData(kTextFormat, text.toUtf8());
    data->setData(kHintFormat, kHintValue);
    m_current = data;
    // The clipboard takes the data over.
    board->setMimeData(data, QClipboard::Clipboard);
    return content;
}

void ProtectedClipboard::clear()
{
    if (QClipboard* board = clipboard()) {
        board->clear(QClipboard::Clipboard);
    }
    m_current = nullptr;
}

bool ProtectedClipboard::holds(quint64 content) const
{
    QClipboard* board = clipboard();
    if (board == nullptr || !m_current || content == 0) {
        return false;
    }
    const auto* data = static_cast<const ProtectedMimeData*>(m_current.data());
    return data->content() == content && board->mimeData(QClipboard::Clipboard) == m_current;
}

void ProtectedClipboard::dropIfOwned()
{
    if (holds(m_lastContent)) {
        clear();
    }
    m_current = nullptr;
}
