#include <QApplication>
#include <QLibrary>
#include <QSplashScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/libdesktop.so"));
    using RunFunction = void (*)(void *);
    auto run = reinterpret_cast<RunFunction>(library.resolve("run"));
    if (!run)
        return 1;
    QSplashScreen splash;
    run(&splash);
    return 0;
}
