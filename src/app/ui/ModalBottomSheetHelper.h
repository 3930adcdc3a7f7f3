#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

struct ModalBottomSheetOptions {
    double heightRatio = 0.8;
    bool hideTitle = false;
    // The save button shows only with an action.
    std::function<void()> save;
    std::optional<int> saveIcon; // a glyph of the icon font
    bool popAfterSave = true;
    bool usePaddingTopForBody = true;
};

// A sheet that rises from the bottom edge of the context's window: a title bar
// (close, title, save) over a scrolling body. A click above it or a downward
// drag on its bar closes it.
class ModalBottomSheetHelper {
public:
    // Completes with what the sheet was closed with (none for a click outside,
    // a drag or the close button).
    static QCoro::Task<std::optional<QVariant>> modalBottomSheet(QWidget* context, std::optional<QString> title,
                                                                 std::unique_ptr<QWidget> body,
                                                                 ModalBottomSheetOptions options = {});
};
