#pragma once

#include "core/SettingSection.h"

#include <QString>
#include <QWidget>

#include <optional>

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class SettingItemHost;

// One row of the global settings screen: the setting's title and description with its
// own controls. Among search results it shows the title and description with the search
// text highlighted, and a click leads to the setting in its section.
class SettingItem : public QWidget {
public:
    struct Params {
        SettingSection section = SettingSection::General;
        QString title;       // translated
        QString description; // translated; not shown when empty
        QString identifier;  // becomes the highlighted setting when a search result is clicked
        QWidget* subItem = nullptr; // shown under the row
        QWidget* item = nullptr;    // shown under the row, before subItem
        QWidget* leading = nullptr;  // before the title; not shown among search results
        QWidget* trailing = nullptr; // after the title block
        bool searched = false;
        bool showBottomDivider = false; // not shown among search results
        std::optional<QString> selectedAppId; // the notification application a click selects
        bool alignTop = false;
    };

    SettingItem(Params params, SettingItemHost* host, QWidget* parent = nullptr);

    // Shows the current search text (the host's) again.
    void render();

    // `text` with every occurrence of `search` (compared literally, without regard to
    // case) replaced by the search text as typed between "<h>" and "</h>". Everything
    // outside the tags is HTML-escaped, so the result is safe to show as rich text.
    // A title also gets the first letter of each highlighted word upper-cased.
    static QString markedText(const QString& text, const QString& search, bool isTitle);
    // The marked text as rich text with the highlights styled.
    static QString highlightedHtml(const QString& marked, const QString& highlightColor);

    const Params& params() const { return params_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* descriptionLabel() const { return description_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void openSearchResult();

    Params params_;
    SettingItemHost* host_;
    QHBoxLayout* row_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* description_ = nullptr;
    QWidget* trailingGap_ = nullptr;
    QFrame* divider_ = nullptr;
};
