#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "support/TempHome.h"

// Every test program runs inside a QApplication (offscreen unless a test says
// otherwise) and inside a temporary home, so no test touches the user's files.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    TempHome home;
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
