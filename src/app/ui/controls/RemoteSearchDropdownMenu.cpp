#include "ui/controls/RemoteSearchDropdownMenu.h"

#include "core/Debouncer.h"
#include "core/LogHelper.h"
#include "core/Translate.h"
#include "ui/OverlayKit.h"
#include "ui/controls/DropdownPanel.h"
#include "ui/controls/Spinner.h"
#include "ui/controls/TextEditingController.h"
#include "ui/theme/ThemeScope.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <exception>

namespace {
class RemoteBox : public QWidget {
public:
    RemoteBox(const WDropdown* dropdown, QWidget* parent) : QWidget(parent), m_dropdown(dropdown)
    {
        setObjectName(QStringLiteral("wdropdown_field"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const WDropdownConfig& cfg = m_dropdown->config();
        QPainter p(this);
        paintDropdownFieldBox(p, this, cfg.dense, cfg.fillColor, std::nullopt);
    }

private:
    const WDropdown* m_dropdown;
};

// The logo of a result at 32, on a light plate when it asks for a background.
QWidget* logoView(const IconCacheEntry& result)
{
    auto* label = new QLabel;
    label->setFixedSize(32, 32);
    QImage image = QImage::fromData(result.image);
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (result.hasBackground) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(0, 0, 32, 32), 6, 6);
    }
    if (!image.isNull()) {
        p.drawImage(QRectF(2, 2, 28, 28), image.scaled(28, 28, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    p.end();
    label->setPixmap(pixmap);
    return label;
}
} // namespace

QString toString(RemoteSearchDropdownMenu::MenuState state)
{
    switch (state) {
    case RemoteSearchDropdownMenu::MenuState::hint:
        return QStringLiteral("_RemoteSearchMenuState.hint");
    case RemoteSearchDropdownMenu::MenuState::loading:
        return QStringLiteral("_RemoteSearchMenuState.loading");
    case RemoteSearchDropdownMenu::MenuState::results:
        return QStringLiteral("_RemoteSearchMenuState.results");
    }
    return {};
}

RemoteSearchDropdownMenu::RemoteSearchDropdownMenu(const WDropdown* dropdown, QWidget* parent)
    : DropdownMenuBase(dropdown, kRemoteMaxHeight, parent), m_debouncer(std::make_unique<Debouncer>(kSearchDebounceMs))
{
    const WSemanticColors& c = ThemeScope::of(parent).colors();
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    m_box = new RemoteBox(dropdown, this);
    m_box->installEventFilter(this);
    auto* inner = new QHBoxLayout(m_box);
    inner->setContentsMargins(12, 0, 12, 0);
    m_edit = new QLineEdit(m_box);
    m_edit->setObjectName(QStringLiteral("wdropdown_remote_edit"));
    m_edit->setFrame(false);
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; font-size: 14px; color: %1; }"
                                         "QLineEdit:disabled { color: %2; }")
                              .arg(c.textStrong.name(QColor::HexArgb), c.textDisabled.name(QColor::HexArgb)));
    // The hint is a ready text, not a key.
    m_edit->setPlaceholderText(config().hint.value_or(QString()));
    m_edit->installEventFilter(this);
    inner->addWidget(m_edit);
    l->addWidget(m_box);
    if (TextEditingController* controller = config().controller) {
        m_edit->setText(controller->text());
        connect(controller, &TextEditingController::changed, m_edit, [this](const QString& text) {
            if (m_edit->text() != text) {
                m_edit->setText(text);
            }
        });
    }
    // Only typing searches; text written by a choice does not.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (TextEditingController* controller = config().controller) {
            controller->setText(text);
        }
        onTextChanged(text);
    });
    m_panel->onDismissed = [] {};
    configUpdated(config());
    buildMenuChildren();
    measureField();
}

RemoteSearchDropdownMenu::~RemoteSearchDropdownMenu() = default;

QWidget* RemoteSearchDropdownMenu::field() const
{
    return m_box;
}

void RemoteSearchDropdownMenu::configUpdated(const WDropdownConfig&)
{
    const WDropdownConfig& cfg = config();
    m_edit->setEnabled(cfg.enabled);
    m_edit->setPlaceholderText(cfg.hint.value_or(QString()));
    m_box->setMinimumHeight(cfg.dense ? 30 : 40);
    m_box->setCursor(cfg.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void RemoteSearchDropdownMenu::onTextChanged(const QString& text)
{
    QPointer<RemoteSearchDropdownMenu> self(this);
    m_debouncer->run([self, text] {
        if (self) {
            self->triggerSearch(text);
        }
    });
}

QCoro::Task<void> RemoteSearchDropdownMenu::triggerSearch(QString text)
{
    QPointer<RemoteSearchDropdownMenu> self(this);
    const int generation = ++m_generation;
    if (text.size() < kMinimumLength) {
        m_state = MenuState::hint;
        m_results.clear();
        buildMenuChildren();
        if (isMenuOpen()) {
            closeRemoteMenu();
        }
        co_return;
    }
    m_state = MenuState::loading;
    buildMenuChildren();
    auto search = config().search;
    QList<IconCacheEntry> results;
    bool failed = false;
    if (search) {
        try {
            auto task = search(text);
            results = co_await std::move(task);
        } catch (const std::exception& e) {
            failed = true;
            LogHelper::writeInLog(QStringLiteral("Logo search failed: ") + QString::fromUtf8(e.what()), LogLevel::warning);
        } catch (...) {
            failed = true;
            LogHelper::writeInLog(QStringLiteral("Logo search failed"), LogLevel::warning);
        }
    }
    // A removed field, or a search that a newer one superseded, changes nothing.
    if (!self || self->m_generation != generation) {
        co_return;
    }
    // A failure ends the loading row like an empty answer.
    Q_UNUSED(failed);
    self->m_state = MenuState::results;
    self->m_results = results;
    self->buildMenuChildren();
    if (!results.isEmpty()) {
        self->openRemoteMenu();
    } else if (self->isMenuOpen()) {
        self->closeRemoteMenu();
    }
}

void RemoteSearchDropdownMenu::openRemoteMenu()
{
    if (!isMenuOpen()) {
        openMenu();
    } else {
        m_panel->place();
    }
}

void RemoteSearchDropdownMenu::closeRemoteMenu()
{
    closeMenu();
}

void RemoteSearchDropdownMenu::buildMenuChildren()
{
    const WSemanticColors& c = ThemeScope::of(this).colors();
    QList<DropdownRow*> rows;
    auto textRow = [&](const QString& key, const QColor& color, const QString& name, bool spinner) {
        auto* box = new QWidget;
        box->setObjectName(name);
        auto* l = new QHBoxLayout(box);
        l->setContentsMargins(12, 8, 12, 8);
        l->setSpacing(8);
        if (spinner) {
            l->addWidget(new Spinner(14, 2, c.textSecondary, box));
        }
        l->addWidget(OverlayKit::label(Translate(key), color, 13, 400, box), 1);
        return new DropdownRow(box, {});
    };
    switch (m_state) {
    case MenuState::hint:
        rows.append(textRow(QStringLiteral("lblSearchByLogoName"), c.textSecondary, QStringLiteral("wdropdown_hint_row"), false));
        break;
    case MenuState::loading:
        rows.append(textRow(QStringLiteral("lblLoading"), c.textSecondary, QStringLiteral("wdropdown_loading_row"), true));
        break;
    case MenuState::results:
        if (m_results.isEmpty()) {
            rows.append(noResultsRow());
        }
        for (const IconCacheEntry& result : m_results) {
            auto* box = new QWidget;
            auto* l = new QHBoxLayout(box);
            l->setContentsMargins(12, 6, 12, 6);
            l->setSpacing(10);
            l->addWidget(logoView(result));
            auto* texts = new QVBoxLayout;
            texts->setSpacing(0);
            auto* brand = OverlayKit::label(result.brandName, c.textStrong, 13, 500, box);
            brand->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            auto* domain = OverlayKit::label(result.domain, c.textSecondary, 11, 400, box);
            domain->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            texts->addWidget(brand);
            texts->addWidget(domain);
            l->addLayout(texts, 1);
            QPointer<RemoteSearchDropdownMenu> self(this);
            const IconCacheEntry copy = result;
            auto* row = new DropdownRow(box, [self, copy] {
                if (!self) {
                    return;
                }
                // Writing the brand name starts no search: only typing does.
                if (TextEditingController* controller = self->config().controller) {
                    controller->setText(copy.brandName);
                }
                self->m_edit->setText(copy.brandName);
                if (self->config().onChanged) {
                    self->config().onChanged(QVariant::fromValue(copy));
                } else if (self->config().onResult) {
                    self->config().onResult(copy);
                }
                self->closeRemoteMenu();
            });
            row->setObjectName(QStringLiteral("wdropdown_result_") + result.domain);
            rows.append(row);
        }
        break;
    }
    m_panel->setRows(rows);
}
