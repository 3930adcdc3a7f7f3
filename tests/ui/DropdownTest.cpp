#include "ControlsFixture.h"

#include "core/Completer.h"
#include "ui/controls/AnimationController.h"
#include "ui/controls/DropdownPanel.h"
#include "ui/controls/MultiSelectDropdownMenu.h"
#include "ui/controls/RemoteSearchDropdownMenu.h"
#include "ui/controls/SingleSelectDropdownMenu.h"
#include "ui/controls/SingleSelectInlineSearchDropdownMenu.h"
#include "ui/controls/TextEditingController.h"
#include "ui/controls/WDropdown.h"

#include <QLabel>
#include <QLineEdit>

#include <map>
#include <stdexcept>

namespace {
WDropdownMenuEntry entry(const QString& value, const QString& label, bool enabled = true)
{
    WDropdownMenuEntry e;
    e.value = value;
    e.label = label;
    e.enabled = enabled;
    return e;
}

QStringList rowNames(DropdownPanel* panel)
{
    QStringList out;
    for (DropdownRow* row : panel->rows()) {
        out.append(row->objectName());
    }
    return out;
}

DropdownRow* rowNamed(DropdownPanel* panel, const QString& name)
{
    for (DropdownRow* row : panel->rows()) {
        if (row->objectName() == name) {
            return row;
        }
    }
    return nullptr;
}

QStringList* g_painterWarnings = nullptr;

void capturePainterWarnings(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (g_painterWarnings != nullptr && message.startsWith(QStringLiteral("QPainter"))) {
        g_painterWarnings->append(message);
    }
}

class Dropdowns : public ControlsFixture {
protected:
    WDropdown* dropdown(WDropdownConfig config)
    {
        auto* d = place(new WDropdown(std::move(config)), {40, 40});
        d->resize(400, d->sizeHint().height());
        settle();
        return d;
    }
    SingleSelectDropdownMenu* single(WDropdown* d) { return static_cast<SingleSelectDropdownMenu*>(d->menu()); }
    MultiSelectDropdownMenu* multi(WDropdown* d) { return static_cast<MultiSelectDropdownMenu*>(d->menu()); }
    void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        for (const QChar c : text) {
            QTest::keyClick(edit, c.toLatin1());
        }
        settle();
    }
    static QList<WDropdownMenuEntry> fruits()
    {
        return {entry(QStringLiteral("a"), QStringLiteral("lblCancel")), entry(QStringLiteral("b"), QStringLiteral("Banana")),
                entry(QStringLiteral("c"), QStringLiteral("Crème brûlée"))};
    }
};
} // namespace

TEST_F(Dropdowns, EntriesWinOverItems)
{
    WDropdownConfig config;
    config.items = QList<models::DropdownValue>{models::DropdownValue(QStringLiteral("Item"), QStringLiteral("i")),
                                                models::DropdownValue(std::nullopt, QStringLiteral("nameless"))};
    WDropdown fromItems(config);
    ASSERT_EQ(fromItems.effectiveEntries().size(), 2);
    EXPECT_EQ(fromItems.effectiveEntries()[1].label, QString());
    config.entries = fruits();
    WDropdown fromEntries(config);
    EXPECT_EQ(fromEntries.effectiveEntries().size(), 3);
    EXPECT_EQ(fromEntries.effectiveEntries()[0].valueText(), QStringLiteral("a"));
}

TEST_F(Dropdowns, FilterRule)
{
    const struct {
        const char* text;
        QStringList kept;
    } cases[] = {
        {"", {"a", "b", "c"}},
        {"CANC", {"a"}},          // part of the localised text, any case
        {"lblcan", {"a"}},        // part of the raw key
        {"ana", {"b"}},
        {"creme", {}},            // no accent folding
        {"crème", {"c"}},
        {"zzz", {}},
    };
    for (const auto& c : cases) {
        QStringList kept;
        for (const auto& e : WDropdown::filterEntries(fruits(), QString::fromUtf8(c.text))) {
            kept.append(e.valueText());
        }
        EXPECT_EQ(kept, c.kept) << c.text;
    }
}

TEST_F(Dropdowns, OneEntryHasNoFilterField)
{
    WDropdownConfig config;
    config.searchEnabled = true;
    config.entries = QList<WDropdownMenuEntry>{entry(QStringLiteral("a"), QStringLiteral("Only"))};
    auto* d = dropdown(config);
    EXPECT_FALSE(d->effectiveSearch());
    single(d)->tapField();
    EXPECT_EQ(single(d)->searchField(), nullptr);
}

TEST_F(Dropdowns, FilterAppliesAfterTheLastKeyAndResetsOnReopen)
{
    WDropdownConfig config;
    config.searchEnabled = true;
    config.entries = fruits();
    auto* d = dropdown(config);
    single(d)->tapField();
    ASSERT_NE(single(d)->searchField(), nullptr);
    type(single(d)->searchField(), QStringLiteral("ban"));
    advance(249);
    EXPECT_EQ(single(d)->filteredEntries().size(), 3);
    advance(1);
    EXPECT_EQ(single(d)->filteredEntries().size(), 1);
    EXPECT_EQ(rowNames(single(d)->panel()), QStringList{QStringLiteral("wdropdown_option_b")});
    type(single(d)->searchField(), QStringLiteral("zz"));
    advance(250);
    ASSERT_EQ(single(d)->panel()->rows().size(), 1);
    EXPECT_FALSE(single(d)->panel()->rows()[0]->isSelectable());
    EXPECT_NE(single(d)->panel()->rows()[0]->findChild<QLabel*>(QStringLiteral("wdropdown_no_results")), nullptr);
    // Closing and opening again: all entries and an empty field.
    single(d)->tapField();
    single(d)->tapField();
    EXPECT_EQ(single(d)->filteredEntries().size(), 3);
    EXPECT_TRUE(single(d)->searchField()->text().isEmpty());
}

TEST_F(Dropdowns, SeparatorAndDisabledTitleCannotBeChosen)
{
    QList<QVariant> chosen;
    WDropdownConfig config;
    config.entries = QList<WDropdownMenuEntry>{entry(QStringLiteral("DropdownTitle"), QStringLiteral("Group"), false),
                                               entry(QStringLiteral("a"), QStringLiteral("First")), WDropdownSeparator(),
                                               entry(QStringLiteral("b"), QStringLiteral("Second"))};
    config.onChanged = [&chosen](const QVariant& v) { chosen.append(v); };
    auto* d = dropdown(config);
    single(d)->tapField();
    const auto rows = single(d)->panel()->rows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_FALSE(rows[0]->isSelectable());
    EXPECT_FALSE(rows[2]->isSelectable());
    rows[0]->activate();
    rows[2]->activate();
    EXPECT_TRUE(chosen.isEmpty());
    const auto* title = rows[0]->findChild<QLabel*>(QStringLiteral("wdropdown_label"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("GROUP"));
}

TEST_F(Dropdowns, ChoosingARowReportsTheValueAndClosesWithoutFalse)
{
    QList<bool> states;
    QList<QVariant> chosen;
    WDropdownConfig config;
    config.entries = fruits();
    config.hint = QStringLiteral("lblFilter");
    config.onChanged = [&chosen](const QVariant& v) { chosen.append(v); };
    config.onMenuStateChange = [&states](bool open) { states.append(open); };
    auto* d = dropdown(config);
    EXPECT_EQ(single(d)->button()->contentKey(), QStringLiteral("hint"));
    single(d)->tapField();
    EXPECT_TRUE(single(d)->isMenuOpen());
    auto* row = rowNamed(single(d)->panel(), QStringLiteral("wdropdown_option_b"));
    ASSERT_NE(row, nullptr);
    click(row);
    EXPECT_EQ(chosen, QList<QVariant>{QStringLiteral("b")});
    EXPECT_FALSE(single(d)->isMenuOpen());
    EXPECT_EQ(states, QList<bool>{true});
    EXPECT_EQ(single(d)->button()->contentKey(), QStringLiteral("selected"));
    // Tapping the field again opens and closes with both reports.
    single(d)->tapField();
    single(d)->tapField();
    EXPECT_EQ(states, (QList<bool>{true, true, false}));
}

// Pressing either kind of field ends the editing of another field of the
// window before the tap does anything else.
TEST_F(Dropdowns, PressingTheFieldTakesTheFocusFromOtherFields)
{
    for (const bool many : {false, true}) {
        WDropdownConfig config = many ? WDropdown::multiSelect([](const QStringList&) {}, {}) : WDropdownConfig{};
        config.entries = fruits();
        auto* d = dropdown(config);
        auto* other = place(new QLineEdit, {40, 300});
        other->setFocus();
        settle();
        ASSERT_TRUE(other->hasFocus()) << many;
        QWidget* field = d->menu()->field();
        QTest::mousePress(field, Qt::LeftButton, {}, field->rect().center());
        settle();
        EXPECT_FALSE(other->hasFocus()) << many;
        QTest::mouseRelease(field, Qt::LeftButton, {}, field->rect().center());
        settle();
        delete d;
        delete other;
    }
}

TEST_F(Dropdowns, KeyboardMovesChoosesAndCloses)
{
    QList<QVariant> chosen;
    WDropdownConfig config;
    config.entries = fruits();
    config.onChanged = [&chosen](const QVariant& v) { chosen.append(v); };
    auto* d = dropdown(config);
    single(d)->tapField();
    QWidget* field = single(d)->field();
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Enter);
    settle();
    EXPECT_EQ(chosen, QList<QVariant>{QStringLiteral("b")});
    EXPECT_FALSE(single(d)->isMenuOpen());
    single(d)->tapField();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(single(d)->isMenuOpen());
}

TEST_F(Dropdowns, ValueFromOutsideAndUnknownValue)
{
    WDropdownConfig config;
    config.entries = fruits();
    config.value = QStringLiteral("b");
    config.hint = QStringLiteral("lblFilter");
    auto* d = dropdown(config);
    auto label = [&] {
        auto* view = single(d)->button()->selectedView();
        auto* l = view != nullptr ? view->findChild<QLabel*>(QStringLiteral("wdropdown_label")) : nullptr;
        return l != nullptr ? l->text() : QString();
    };
    EXPECT_EQ(label(), QStringLiteral("Banana"));
    config.value = QStringLiteral("a");
    d->setConfig(config);
    EXPECT_EQ(label(), QStringLiteral("Cancel"));
    config.value = QStringLiteral("nobody");
    d->setConfig(config);
    EXPECT_EQ(single(d)->button()->contentKey(), QStringLiteral("hint"));
}

// The field fades its content and breathes while loading; painting it, with
// its menu open or while loading, must not start a second painter on the
// window's surface.
TEST_F(Dropdowns, FieldPaintsWithOnePainter)
{
    Motion::setEnabled(true);
    QStringList warnings;
    g_painterWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(capturePainterWarnings);
    WDropdownConfig config;
    config.entries = fruits();
    config.hint = QStringLiteral("lblFilter");
    auto* d = dropdown(config);
    window->repaint();
    single(d)->tapField();
    advance(100);
    window->repaint();
    single(d)->tapField();
    config.loading = true;
    d->setConfig(config);
    advance(300);
    window->repaint();
    const double breathing = single(d)->button()->opacity();
    qInstallMessageHandler(previous);
    g_painterWarnings = nullptr;
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(breathing, 1.0);
}

TEST_F(Dropdowns, LoadingPulsesIgnoresTapsAndSettles)
{
    Motion::setEnabled(true);
    WDropdownConfig config;
    config.entries = fruits();
    config.loading = true;
    auto* d = dropdown(config);
    advance(400);
    EXPECT_LT(single(d)->button()->opacity(), 0.95);
    single(d)->tapField();
    EXPECT_FALSE(single(d)->isMenuOpen());
    EXPECT_EQ(single(d)->button()->cursor().shape(), Qt::ArrowCursor);
    config.loading = false;
    d->setConfig(config);
    advance(399);
    EXPECT_LT(single(d)->button()->opacity(), 1.0);
    advance(1);
    EXPECT_DOUBLE_EQ(single(d)->button()->opacity(), 1.0);
    EXPECT_FALSE(single(d)->button()->pulse()->isAnimating());
}

TEST_F(Dropdowns, SplitWidgetSquaresTheRightCorners)
{
    WDropdownConfig config;
    config.entries = fruits();
    auto* plain = dropdown(config);
    EXPECT_FALSE(single(plain)->button()->hasSquareRightCorners());
    config.splitWidget = [] { return new QLabel(QStringLiteral("split")); };
    auto* split = place(new WDropdown(config), {40, 200});
    split->resize(400, split->sizeHint().height());
    settle();
    auto* button = single(split)->button();
    EXPECT_TRUE(button->hasSquareRightCorners());
    const QColor fill = theme.colors().fillInput;
    // The top-right corner pixel is the border (square), the top-left one is outside the rounding.
    EXPECT_FALSE(closeTo(pixel(button, {0, 0}), theme.colors().borderDefault, 2) && closeTo(pixel(button, {1, 1}), fill));
    EXPECT_TRUE(closeTo(pixel(button, {button->width() - 2, 1}), fill, 3));
}

TEST_F(Dropdowns, InlineSearchOpensOnFocusAndWritesTheValue)
{
    TextEditingController text(QStringLiteral("gro"));
    QList<bool> states;
    auto config = WDropdown::inlineSearch(&text, true,
                                          {entry(QStringLiteral("group-a"), QStringLiteral("group-a")),
                                           entry(QStringLiteral("other"), QStringLiteral("other"))});
    bool changed = false;
    config.onChanged = [&changed](const QVariant&) { changed = true; };
    config.onMenuStateChange = [&states](bool open) { states.append(open); };
    auto* d = dropdown(config);
    EXPECT_EQ(d->config().label, QStringLiteral("lblVPNGroup"));
    auto* menu = static_cast<SingleSelectInlineSearchDropdownMenu*>(d->menu());
    menu->lineEdit()->clearFocus();
    menu->lineEdit()->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_TRUE(menu->isMenuOpen());
    EXPECT_EQ(rowNames(menu->panel()), QStringList{QStringLiteral("wdropdown_option_group-a")});
    click(menu->panel()->rows()[0]);
    EXPECT_EQ(text.text(), QStringLiteral("group-a"));
    EXPECT_EQ(menu->lineEdit()->text(), QStringLiteral("group-a"));
    EXPECT_FALSE(changed);
    EXPECT_FALSE(menu->isMenuOpen());
    EXPECT_EQ(states, QList<bool>{true});
}

// --- multi-select ------------------------------------------------------------

namespace {
// A caller that stores the reported list and passes it back, as screens do.
struct MultiCaller {
    QStringList selected;
    QList<QStringList> reports;
    WDropdown* dropdown = nullptr;
    WDropdownConfig config;
    std::function<void(const QStringList&)> onChanged()
    {
        return [this](const QStringList& values) {
            reports.append(values);
            selected = values;
            if (dropdown != nullptr) {
                WDropdownConfig next = config;
                next.selectedValues = values;
                dropdown->setConfig(next);
            }
        };
    }
};
} // namespace

TEST_F(Dropdowns, MultiSelectRules)
{
    const auto entries = QList<WDropdownMenuEntry>{entry(QStringLiteral("x"), QStringLiteral("X")),
                                                   entry(QStringLiteral("y"), QStringLiteral("Y")),
                                                   entry(QStringLiteral("z"), QStringLiteral("Z"))};
    const QString all = kDropdownAllItems;
    const struct {
        const char* what;
        QStringList selected;
        const char* action; // toggle, remove
        QString value;
        QStringList expected;
    } cases[] = {
        {"tick the last one", {"x", "y"}, "toggle", "z", {all, "x", "y", "z"}},
        {"tick one", {"x"}, "toggle", "y", {"x", "y"}},
        {"untick under the marker", {all, "x", "y", "z"}, "toggle", "y", {"x", "z"}},
        {"untick one", {"x", "y"}, "toggle", "x", {"y"}},
        {"remove the all chip", {all, "x", "y", "z"}, "remove", all, {}},
        {"remove one chip under the marker", {all, "x", "y", "z"}, "remove", "x", {"y", "z"}},
        {"remove one chip", {"x", "y"}, "remove", "y", {"x"}},
    };
    for (const auto& c : cases) {
        const QStringList got = QString::fromLatin1(c.action) == QStringLiteral("toggle")
                                    ? MultiSelectDropdownMenu::toggled(c.selected, entries, c.value)
                                    : MultiSelectDropdownMenu::removed(c.selected, entries, c.value);
        EXPECT_EQ(got, c.expected) << c.what;
    }
    EXPECT_EQ(MultiSelectDropdownMenu::selectAll(true, entries), (QStringList{all, "x", "y", "z"}));
    EXPECT_TRUE(MultiSelectDropdownMenu::selectAll(false, entries).isEmpty());
}

TEST_F(Dropdowns, MultiSelectTickingAllOneByOneInTheMenu)
{
    MultiCaller caller;
    caller.config = WDropdown::multiSelect(caller.onChanged(), {});
    caller.config.entries = QList<WDropdownMenuEntry>{entry(QStringLiteral("x"), QStringLiteral("X")),
                                                      entry(QStringLiteral("y"), QStringLiteral("Y")),
                                                      entry(QStringLiteral(""), QStringLiteral("Nothing"))};
    caller.dropdown = dropdown(caller.config);
    auto* menu = multi(caller.dropdown);
    menu->tapField();
    ASSERT_TRUE(menu->isMenuOpen());
    // The empty value's row has no check box but still toggles.
    auto* emptyRow = rowNamed(menu->panel(), QStringLiteral("wdropdown_option_"));
    ASSERT_NE(emptyRow, nullptr);
    EXPECT_EQ(emptyRow->findChild<QWidget*>(QStringLiteral("wdropdown_check")), nullptr);
    for (const char* value : {"x", "y", ""}) {
        auto* row = rowNamed(menu->panel(), QStringLiteral("wdropdown_option_") + QLatin1String(value));
        ASSERT_NE(row, nullptr) << value;
        click(row);
        EXPECT_TRUE(menu->isMenuOpen()) << "the menu stays open";
    }
    EXPECT_EQ(caller.selected, (QStringList{kDropdownAllItems, "x", "y", ""}));
    EXPECT_EQ(menu->button()->chipLabels(), QStringList{QStringLiteral("Include all entries")});
}

TEST_F(Dropdowns, MultiSelectSelectAllIgnoresTheFilter)
{
    MultiCaller caller;
    caller.config = WDropdown::multiSelect(caller.onChanged(), {});
    caller.config.entries = QList<WDropdownMenuEntry>{entry(QStringLiteral("x"), QStringLiteral("Xylophone")),
                                                      entry(QStringLiteral("y"), QStringLiteral("Yak"))};
    caller.dropdown = dropdown(caller.config);
    auto* menu = multi(caller.dropdown);
    menu->tapField();
    ASSERT_NE(menu->searchField(), nullptr);
    type(menu->searchField(), QStringLiteral("yak"));
    advance(250);
    EXPECT_EQ(menu->filteredEntries().size(), 1);
    ASSERT_NE(menu->selectAllBox(), nullptr);
    click(menu->selectAllBox());
    EXPECT_EQ(caller.selected, (QStringList{kDropdownAllItems, "x", "y"}));
    click(menu->selectAllBox());
    EXPECT_TRUE(caller.selected.isEmpty());
}

TEST_F(Dropdowns, MultiSelectChips)
{
    MultiCaller caller;
    caller.config = WDropdown::multiSelect(caller.onChanged(), {kDropdownAllItems, "x", "y"});
    caller.config.entries = QList<WDropdownMenuEntry>{entry(QStringLiteral("x"), QStringLiteral("X")),
                                                      entry(QStringLiteral("y"), QStringLiteral("Y"))};
    caller.config.showAllEntriesChipWhenAllSelected = false;
    caller.dropdown = dropdown(caller.config);
    EXPECT_EQ(multi(caller.dropdown)->button()->chipLabels(), (QStringList{"X", "Y"}));
    multi(caller.dropdown)->button()->removeChip(QStringLiteral("x"));
    EXPECT_EQ(caller.selected, QStringList{QStringLiteral("y")});

    caller.config.showAllEntriesChipWhenAllSelected = true;
    caller.config.selectedValues = {kDropdownAllItems, "x", "y"};
    caller.dropdown->setConfig(caller.config);
    EXPECT_EQ(multi(caller.dropdown)->button()->chipLabels(), QStringList{QStringLiteral("Include all entries")});
    multi(caller.dropdown)->button()->removeChip(kDropdownAllItems);
    EXPECT_TRUE(caller.selected.isEmpty());
}

// --- remote search -----------------------------------------------------------

namespace {
struct Searches {
    QStringList calls;
    std::map<int, Completer<QList<IconCacheEntry>>> pending;
    std::function<QCoro::Task<QList<IconCacheEntry>>(QString)> search()
    {
        return [this](QString text) -> QCoro::Task<QList<IconCacheEntry>> {
            calls.append(text);
            auto awaiter = pending[int(calls.size())].future();
            co_return co_await awaiter;
        };
    }
};

IconCacheEntry logo(const QString& brand)
{
    return IconCacheEntry{brand, brand.toLower() + QStringLiteral(".example"), false, {}};
}
} // namespace

TEST_F(Dropdowns, RemoteSearchDebouncesAndOpensOnResults)
{
    Searches searches;
    TextEditingController text;
    QList<IconCacheEntry> picked;
    QList<bool> states;
    auto config = WDropdown::remoteSearch(&text, QStringLiteral("Name"),
                                          [&picked](const IconCacheEntry& e) { picked.append(e); }, searches.search());
    config.onMenuStateChange = [&states](bool open) { states.append(open); };
    auto* d = dropdown(config);
    auto* menu = static_cast<RemoteSearchDropdownMenu*>(d->menu());
    type(menu->lineEdit(), QStringLiteral("ac"));
    advance(1000);
    EXPECT_TRUE(searches.calls.isEmpty());
    EXPECT_EQ(menu->menuState(), RemoteSearchDropdownMenu::MenuState::hint);
    type(menu->lineEdit(), QStringLiteral("m"));
    advance(499);
    EXPECT_TRUE(searches.calls.isEmpty());
    advance(1);
    EXPECT_EQ(searches.calls, QStringList{QStringLiteral("acm")});
    EXPECT_EQ(menu->menuState(), RemoteSearchDropdownMenu::MenuState::loading);
    // An empty answer keeps the menu closed.
    searches.pending[1].complete({});
    settle();
    EXPECT_FALSE(menu->isMenuOpen());
    type(menu->lineEdit(), QStringLiteral("e"));
    advance(500);
    searches.pending[2].complete({logo(QStringLiteral("Acme")), logo(QStringLiteral("Acmeco"))});
    settle();
    ASSERT_TRUE(menu->isMenuOpen());
    EXPECT_EQ(menu->panel()->rows().size(), 2);
    click(menu->panel()->rows()[0]);
    EXPECT_EQ(text.text(), QStringLiteral("Acme"));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0].domain, QStringLiteral("acme.example"));
    EXPECT_FALSE(menu->isMenuOpen());
    EXPECT_EQ(states, (QList<bool>{true, false}));
    // Writing the brand name started no search.
    advance(1000);
    EXPECT_EQ(searches.calls.size(), 2);
}

TEST_F(Dropdowns, RemoteSearchDropsAnOlderSlowerAnswerAndSurvivesFailure)
{
    Searches searches;
    TextEditingController text;
    auto config = WDropdown::remoteSearch(&text, QStringLiteral("Name"), [](const IconCacheEntry&) {}, searches.search());
    auto* d = dropdown(config);
    auto* menu = static_cast<RemoteSearchDropdownMenu*>(d->menu());
    type(menu->lineEdit(), QStringLiteral("old"));
    advance(500);
    type(menu->lineEdit(), QStringLiteral("er"));
    advance(500);
    ASSERT_EQ(searches.calls.size(), 2);
    searches.pending[2].complete({logo(QStringLiteral("Newer"))});
    settle();
    searches.pending[1].complete({logo(QStringLiteral("Old1")), logo(QStringLiteral("Old2"))});
    settle();
    ASSERT_EQ(menu->results().size(), 1);
    EXPECT_EQ(menu->results()[0].brandName, QStringLiteral("Newer"));
    // A failing search ends the loading row like an empty answer.
    type(menu->lineEdit(), QStringLiteral("s"));
    advance(500);
    searches.pending[3].completeError(std::make_exception_ptr(std::runtime_error("network down")));
    settle();
    EXPECT_EQ(menu->menuState(), RemoteSearchDropdownMenu::MenuState::results);
    EXPECT_TRUE(menu->results().isEmpty());
    EXPECT_FALSE(menu->isMenuOpen());
}
