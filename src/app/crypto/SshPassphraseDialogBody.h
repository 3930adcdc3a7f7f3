#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

// The body of the private-key passphrase dialog: one labelled monospace field
// whose text is hidden until the eye button at its end shows it.
class SshPassphraseDialogBody : public QWidget {
    Q_OBJECT
public:
    explicit SshPassphraseDialogBody(QWidget* parent = nullptr);

    QString passphrase() const;
    bool isHidden() const { return m_hidden; }
    void setHiddenText(bool hidden);

    QLineEdit* field() const { return m_field; }
    QToolButton* toggleButton() const { return m_toggle; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render();

    bool m_hidden = true;
    QLabel* m_label;
    QLineEdit* m_field;
    QToolButton* m_toggle;
};
