#include "crypto/SshPassphraseDialogBody.h"

#include "core/Translate.h"

#include <QAction>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An eye, open or struck through, drawn in the text colour.
QIcon eyeIcon(bool open, const QColor& color)
{
    constexpr int kSize = 20;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 1.6));
    QPainterPath outline;
    outline.moveTo(2, 10);
    outline.quadTo(10, 2, 18, 10);
    outline.quadTo(10, 18, 2, 10);
    p.drawPath(outline);
    p.setBrush(color);
    p.drawEllipse(QPointF(10, 10), 2.6, 2.6);
    if (!open) {
        p.setPen(QPen(color, 1.8));
        p.drawLine(QPointF(3, 17), QPointF(17, 3));
    }
    return QIcon(pixmap);
}

} // namespace

SshPassphraseDialogBody::SshPassphraseDialogBody(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_field(new QLineEdit(this))
    , m_toggle(new QToolButton(m_field))
{
    setObjectName(QStringLiteral("sshPassphraseDialogBody"));
    m_label->setText(Translate(QStringLiteral("lblPassphrase")));
    m_field->setObjectName(QStringLiteral("passphraseField"));
    m_field->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_label->setBuddy(m_field);

    m_toggle->setObjectName(QStringLiteral("passphraseVisibilityButton"));
    m_toggle->setCursor(Qt::ArrowCursor);
    m_toggle->setAutoRaise(true);
    m_toggle->setFocusPolicy(Qt::NoFocus);
    m_toggle->setIconSize(QSize(18, 18));
    connect(m_toggle, &QToolButton::clicked, this, [this] { setHiddenText(!m_hidden); });

    auto* fieldRow = new QHBoxLayout(m_field);
    fieldRow->setContentsMargins(0, 0, 4, 0);
    fieldRow->addStretch(1);
    fieldRow->addWidget(m_toggle);
    m_field->setTextMargins(0, 0, 26, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    layout->addWidget(m_field);
    render();
}

QString SshPassphraseDialogBody::passphrase() const
{
    return m_field->text();
}

void SshPassphraseDialogBody::setHiddenText(bool hidden)
{
    m_hidden = hidden;
    render();
}

void SshPassphraseDialogBody::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(0, m_field, [field = m_field] { field->setFocus(Qt::OtherFocusReason); });
}

void SshPassphraseDialogBody::render()
{
    m_field->setEchoMode(m_hidden ? QLineEdit::Password : QLineEdit::Normal);
    // The eye shows the state: closed while the text is hidden, open while it shows.
    m_toggle->setIcon(eyeIcon(!m_hidden, palette().color(QPalette::Text)));
}
