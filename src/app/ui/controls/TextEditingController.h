#pragma once

#include <QObject>
#include <QString>

// The text of an editable field, owned by the field's user: the user reads and
// writes it, the field shows it. changed() follows every change, by typing or not.
class TextEditingController : public QObject {
    Q_OBJECT
public:
    explicit TextEditingController(QString text = {}, QObject* parent = nullptr)
        : QObject(parent), m_text(std::move(text))
    {
    }
    const QString& text() const { return m_text; }
    void setText(const QString& text)
    {
        if (text != m_text) {
            m_text = text;
            emit changed(m_text);
        }
    }
    void clear() { setText(QString()); }

signals:
    void changed(const QString& text);

private:
    QString m_text;
};
