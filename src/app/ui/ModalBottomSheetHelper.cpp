#include "ui/ModalBottomSheetHelper.h"

#include "core/Translate.h"
#include "ui/AppContext.h"
#include "ui/DialogFrame.h"
#include "ui/DialogStack.h"
#include "ui/FormButtons.h"
#include "ui/OverlayKit.h"
#include "ui/ThemeHelper.h"
#include "ui/theme/ThemeScope.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The sheet's frame: clears keyboard focus on a click that no control takes,
// and closes on a downward drag that starts on its title bar.
class SheetFrame : public DialogFrame {
public:
    SheetFrame(QColor fill, QWidget* parent, std::function<void()> close)
        : DialogFrame(fill, QColor(), 16, parent, true), m_close(std::move(close))
    {
        setObjectName(QStringLiteral("bottomSheet"));
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && isAncestorOf(focused)) {
            focused->clearFocus();
        }
        m_dragStart = event->position().y();
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (m_dragStart >= 0 && event->position().y() - m_dragStart > kDragToClose && m_close) {
            m_close();
        }
        m_dragStart = -1;
    }

private:
    static constexpr double kDragToClose = 60;
    std::function<void()> m_close;
    double m_dragStart = -1;
};
} // namespace

QCoro::Task<std::optional<QVariant>> ModalBottomSheetHelper::modalBottomSheet(QWidget* context,
                                                                              std::optional<QString> title,
                                                                              std::unique_ptr<QWidget> body,
                                                                              ModalBottomSheetOptions options)
{
    QWidget* window = AppContext::requireWindow(context);
    DialogStack* stack = DialogStack::of(window);
    auto owned = std::make_shared<std::unique_ptr<QWidget>>(std::move(body));
    auto opts = std::make_shared<ModalBottomSheetOptions>(std::move(options));
    DialogStack::Builder builder = [stack, owned, opts, title, window](QWidget* parent) -> QWidget* {
        const ThemeData theme = ThemeScope::of(parent);
        auto card = std::make_shared<QPointer<QWidget>>();
        auto close = [stack, card] {
            if (*card) {
                stack->dismissContaining(*card, std::nullopt);
            }
        };
        auto* frame = new SheetFrame(ThemeHelper::getPlatformBackgroundColor(parent), parent, close);
        *card = frame;
        // As high as the window × the ratio, with 25 free above it.
        const int height = std::min(int(window->height() * opts->heightRatio), window->height() - 25);
        frame->setFixedSize(window->width(), std::max(0, height));
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        if (!opts->hideTitle) {
            auto* bar = new QWidget(frame);
            bar->setObjectName(QStringLiteral("sheetTitleBar"));
            bar->setFixedHeight(50);
            auto* row = new QHBoxLayout(bar);
            row->setContentsMargins(0, 0, 0, 0);
            auto* closeButton = OverlayKit::glyphButton(OverlayKit::kCloseGlyph, 24, theme.colors().textPrimary, bar);
            closeButton->setObjectName(QStringLiteral("sheetClose"));
            closeButton->setFixedSize(50, 50);
            QObject::connect(closeButton, &QToolButton::clicked, frame, close);
            row->addWidget(closeButton);
            auto* label = OverlayKit::label(title ? Translate(*title) : QString(), theme.colors().textPrimary, 16, 600,
                                            bar);
            label->setObjectName(QStringLiteral("sheetTitle"));
            label->setAlignment(Qt::AlignCenter);
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            row->addWidget(label, 1);
            if (opts->save) {
                auto* save = OverlayKit::glyphButton(opts->saveIcon.value_or(OverlayKit::kSaveGlyph), 24,
                                                     theme.colors().textBrand, bar);
                save->setObjectName(QStringLiteral("sheetSave"));
                save->setFixedSize(50, 50);
                QObject::connect(save, &QToolButton::clicked, frame, [opts, close] {
                    auto action = opts->save;
                    action();
                    if (opts->popAfterSave) {
                        close();
                    }
                });
                row->addWidget(save);
            } else {
                row->addSpacing(50);
            }
            column->addWidget(bar);
        } else {
            column->addSpacing(0);
        }
        column->addWidget(new FormDivider(false, frame));
        if (opts->usePaddingTopForBody) {
            column->addSpacing(15);
        }
        auto* scroll = new QScrollArea(frame);
        scroll->setObjectName(QStringLiteral("sheetScroll"));
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
        if (QWidget* content = owned->release()) {
            scroll->setWidget(content);
        }
        column->addWidget(scroll, 1);
        return frame;
    };
    DialogShowOptions show;
    show.alignment = Qt::AlignHCenter | Qt::AlignBottom;
    QCoro::Task<DialogStack::Result> shown = stack->show(builder, show);
    DialogStack::Result result = co_await std::move(shown);
    co_return result;
}
