#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QMimeData;

// The clipboard for secrets: the text goes to CLIPBOARD only (never the primary
// selection) with the hint that tells clipboard managers and histories to keep
// it out of their records, and it is dropped at exit while it is still ours so
// that no clipboard manager takes it over.
class ProtectedClipboard : public QObject {
    Q_OBJECT
public:
    static inline const QString kTextFormat = QStringLiteral("text/plain;charset=utf-8");
    static inline const QString kHintFormat = QStringLiteral("x-kde-passwordManagerHint");
    static inline const QByteArray kHintValue = QByteArrayLiteral("secret");

    explicit ProtectedClipboard(QObject* parent = nullptr);
    ~ProtectedClipboard() override;

    // Puts the text on the clipboard; returns the number of this content, which
    // holds() and textServed() refer to.
    quint64 setSensitiveText(const QString& text);
    // Empties the clipboard, whoever owns it.
    void clear();
    // Drops the clipboard's content when it is protected content of ours.
    void dropIfOwned();
    // The clipboard still holds that content of ours (nobody copied anything since).
    bool holds(quint64 content) const;

    // A monotonic time in milliseconds, shared with the key watch's thread.
    static qint64 monotonicMs();

signals:
    // A reader (another program, or a paste in this one) fetched the content's text.
    void textServed(quint64 content, qint64 atMs);

private:
    QPointer<QMimeData> m_current;
    quint64 m_lastContent = 0;
};
