#pragma once

#include "support/EndsWithParent.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

// The simulated server as a program of its own on loopback, so that what a benchmark reads of its own process (CPU
// time, resident memory) belongs to the client alone. The program is the build's, found beside the benchmarks'
// folder: a path written into the benchmark at compile time would differ in every clone and keep its source out of
// the compiler cache.
class SimulatedServerProcess
{
public:
    SimulatedServerProcess(int sensors, quint32 seed)
        : m_sensors(sensors)
        , m_seed(seed)
    { }

    ~SimulatedServerProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(10000);
    }

    SimulatedServerProcess(const SimulatedServerProcess &) = delete;
    SimulatedServerProcess &operator=(const SimulatedServerProcess &) = delete;

    // Starts the program; waitUntilListening then reads its address. Separate, so that several servers build their
    // data sets side by side. Without a server id of its own the program reports its default one, the same for all.
    void launch(const QString &serverGuid = QString())
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endWithParent(m_process);
        QStringList arguments { QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--sensors"),
            QString::number(m_sensors), QStringLiteral("--seed"), QString::number(m_seed), QStringLiteral("--user"),
            user(), QStringLiteral("--password"), password() };
        if (!serverGuid.isEmpty())
            arguments << QStringLiteral("--guid") << serverGuid;
        m_process.start(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin/vraxsim")), arguments);
    }

    // False when the program did not start or announce its address within the time.
    bool waitUntilListening(int timeoutMs = 600000)
    {
        static const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
        while (m_url.isEmpty()) {
            if (!m_process.canReadLine() && !m_process.waitForReadyRead(timeoutMs))
                return false;
            const QRegularExpressionMatch match = listening.match(QString::fromUtf8(m_process.readLine()));
            if (match.hasMatch())
                m_url = match.captured(1);
        }
        m_passhash = QString::fromUtf8(
            get(QStringLiteral("/api/getpasshash.htm"), { { QStringLiteral("password"), password() } }, false));
        return !m_passhash.isEmpty();
    }

    QString url() const { return m_url; }
    QString user() const { return QStringLiteral("benchadmin"); }
    QString passhash() const { return m_passhash; }

    // A GET of the server's path as the administrator; the body, or nothing on failure.
    QByteArray get(const QString &path, const QList<QPair<QString, QString>> &items = {}, bool withPasshash = true)
    {
        QUrlQuery query;
        query.setQueryItems(items);
        query.addQueryItem(QStringLiteral("username"), user());
        if (withPasshash)
            query.addQueryItem(QStringLiteral("passhash"), m_passhash);
        QUrl address(m_url + path);
        address.setQuery(query);
        return fetch(address);
    }

    // The body of any URL; the benchmarks fetch again what the client fetched, to parse the same bytes alone.
    static QByteArray fetch(const QUrl &address)
    {
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(address));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(300000, &loop, &QEventLoop::quit);
        loop.exec();
        const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
        delete reply;
        return body;
    }

private:
    QString password() const { return QStringLiteral("benchpassword"); }

    int m_sensors;
    quint32 m_seed;
    QProcess m_process;
    QString m_url;
    QString m_passhash;
};
