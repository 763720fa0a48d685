// The browser tests run inside one QApplication on the offscreen platform.
#include "app/browser/Seitenbrowser.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    BrowserVorbereiten(argc, argv);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
