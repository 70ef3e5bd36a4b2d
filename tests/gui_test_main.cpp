#include <QApplication>
#include <gtest/gtest.h>

#ifdef QUORVEL_LSAN_SUPPRESSIONS
// The leak checker's suppressions: only leaks inside Qt and the libraries it loads.
extern "C" const char* __lsan_default_options() { return "suppressions=" QUORVEL_LSAN_SUPPRESSIONS; }
#endif

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
