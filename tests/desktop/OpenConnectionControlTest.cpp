#include "desktop/OpenConnectionControl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QRadioButton>

TEST(LaunchChoice, TheCurrentChoiceIsSelectedAndSelectingStoresIt)
{
    QList<std::pair<bool, std::optional<StartDirectly>>> stored;
    OpenConnectionControl control(std::nullopt, [&stored](bool direct, std::optional<StartDirectly> program) {
        stored.append({direct, program});
    });
    QFrame* ask = control.option(QIcon(), QStringLiteral("Ask every time"), QStringLiteral("d"), std::nullopt);
    QFrame* web = control.option(QIcon(), QStringLiteral("Web"), QStringLiteral("d"), StartDirectly::Web);
    control.option(QIcon(), QStringLiteral("In app"), QStringLiteral("d"), StartDirectly::InApp);
    EXPECT_TRUE(control.isHighlighted(std::nullopt));
    EXPECT_TRUE(ask->findChild<QRadioButton*>()->isChecked());
    EXPECT_FALSE(web->findChild<QRadioButton*>()->isChecked());
    const QString askStyle = ask->styleSheet();

    web->findChild<QRadioButton*>()->click();
    EXPECT_EQ(stored, (QList<std::pair<bool, std::optional<StartDirectly>>>{{true, StartDirectly::Web}}));
    EXPECT_TRUE(web->findChild<QRadioButton*>()->isChecked());
    EXPECT_FALSE(ask->findChild<QRadioButton*>()->isChecked());
    EXPECT_EQ(web->styleSheet(), askStyle); // the highlight moved with the choice
    EXPECT_NE(ask->styleSheet(), askStyle);

    ask->findChild<QRadioButton*>()->click();
    EXPECT_EQ(stored.last(), (std::pair<bool, std::optional<StartDirectly>>{false, std::nullopt}));
    EXPECT_TRUE(ask->isEnabled());
}
