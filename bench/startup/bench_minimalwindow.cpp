// The minimal Qt Widgets program that the start-up benchmark times from outside beside the client, built as a
// program of its own: it shows its window and runs until it is ended.
#include "MinimalWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const auto window = showMinimalWindow();
    return app.exec();
}
