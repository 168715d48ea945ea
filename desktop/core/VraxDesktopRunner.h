#pragma once

#include <QObject>

class QSplashScreen;

// Brings the application up, runs the event loop and takes the application down again, all within its lifetime.
class VraxDesktopRunner : public QObject
{
    Q_OBJECT
public:
    explicit VraxDesktopRunner(QSplashScreen *splash);
    ~VraxDesktopRunner() override;

private:
    void start();
    void showMainWindow();
    void exec();

    QSplashScreen *m_splash = nullptr;
};
