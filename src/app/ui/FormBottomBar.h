#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QPushButton;

// One button of the secure-send bar.
struct FormButtonState {
    QString label; // a localisation key
    std::function<void()> onPressed;
    bool isEnabled = true;
};

// The buttons the secure-send page shown offers; the page replaces them as the
// user moves on, and the bar follows.
class FormButtonsListenable : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QList<FormButtonState> buttons() const = 0;

signals:
    void changed();
};

// The bar of the secure-send dialog: Cancel (closes the dialog, then resets the
// send state), then one filled button per state in list order. Right to left
// from the right edge; Tab skips it.
class FormBottomBar : public QWidget {
    Q_OBJECT
public:
    // close closes the dialog; reset starts the next opening afresh.
    FormBottomBar(FormButtonsListenable* source, std::function<void()> close, std::function<void()> reset,
                  QWidget* parent = nullptr);
    QPushButton* cancelButton() const { return m_cancel; }
    QList<QPushButton*> buttons() const { return m_buttons; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void render();
    QPointer<FormButtonsListenable> m_source;
    QPushButton* m_cancel;
    QList<QPushButton*> m_buttons;
};
