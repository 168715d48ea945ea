#pragma once

#include "support/EndsWithParent.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <memory>

// A virtual display of the test's own with a notification area (trayer, an XEmbed tray), made before the
// application object connects to a display. Other tests on the shared display keep seeing no tray.
class PrivateTrayDisplay
{
public:
    // Starts the display and its tray and points DISPLAY at them; false (and DISPLAY untouched) when either fails.
    bool start()
    {
        for (int attempt = 0; attempt < 20 && !m_display; ++attempt) {
            const int number = 200 + int(QRandomGenerator::global()->bounded(600u));
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
            if (QFile::exists(socket))
                continue;
            auto server = std::make_unique<QProcess>();
            server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            endWithParent(*server);
            server->start(QStringLiteral("Xvfb"),
                { QStringLiteral(":%1").arg(number), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                    QStringLiteral("-noreset") });
            if (!server->waitForStarted(5000))
                return false;
            if (waitFor([&] { return QFile::exists(socket); }) && server->state() == QProcess::Running) {
                m_server = std::move(server);
                m_display = number;
            }
        }
        if (!m_display)
            return false;
        qputenv("DISPLAY", QByteArray(":") + QByteArray::number(m_display));
        m_tray = std::make_unique<QProcess>();
        m_tray->start(QStringLiteral("trayer"),
            { QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"), QStringLiteral("right"),
                QStringLiteral("--widthtype"), QStringLiteral("request"), QStringLiteral("--height"),
                QStringLiteral("24"), QStringLiteral("--SetDockType"), QStringLiteral("true") });
        return m_tray->waitForStarted(5000);
    }

    ~PrivateTrayDisplay()
    {
        for (QProcess *process : { m_tray.get(), m_server.get() }) {
            if (!process)
                continue;
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(3000);
        }
    }

    int display() const { return m_display; }

    // Ends the tray: the display stays, now without a notification area.
    void stopTray()
    {
        if (!m_tray)
            return;
        m_tray->terminate();
        m_tray->waitForFinished(3000);
        m_tray.reset();
    }

private:
    template<typename F> static bool waitFor(F ready)
    {
        QElapsedTimer timer;
        timer.start();
        while (!ready()) {
            if (timer.elapsed() > 5000)
                return false;
            QThread::msleep(20);
        }
        return true;
    }

    int m_display = 0;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_tray;
};
