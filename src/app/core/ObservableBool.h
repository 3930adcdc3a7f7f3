#pragma once

#include <QObject>

// A bool that views follow: setting a different value emits changed().
class ObservableBool : public QObject {
    Q_OBJECT
public:
    explicit ObservableBool(bool value = false, QObject* parent = nullptr) : QObject(parent), m_value(value) {}

    bool value() const { return m_value; }
    void setValue(bool value)
    {
        if (value != m_value) {
            m_value = value;
            emit changed();
        }
    }

signals:
    void changed();

private:
    bool m_value;
};
