// Usage: bench_filetransfer [megabytes]. Writes a file of that size (3 GiB by default), posts it to the local server
// over loopback as a server's upload arrives, and prints the upload time as a ratio of a plain copy of the same bytes,
// with the growth of the peak resident memory during the upload.
#include "bench/BenchTiming.h"
#include "desktop/admin/HttpRequest.h"
#include "desktop/admin/HttpRequestHandler.h"
#include "desktop/admin/HttpResponse.h"
#include "desktop/admin/HttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

// Streams every POST body into one file, as the transfer's upload route does.
class FileSinkHandler : public HttpRequestHandler
{
public:
    explicit FileSinkHandler(const QString &path)
        : m_file(path)
    { }
    // Opening and attaching the file happens here, before the body is read, so the body has
    // somewhere to go other than memory. Truncate makes a further POST replace the earlier
    // contents.
    void headersReceived(HttpConnection *, HttpRequest *request, HttpResponse *) override
    {
        m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        request->setBodyDevice(&m_file);
    }
    // Closing flushes what QFile still buffers, so the size check in main sees the whole body.
    // quit() then ends app.exec() there, which stops the upload clock.
    void handle(HttpConnection *, HttpRequest *, HttpResponse *response) override
    {
        m_file.close();
        response->setStatus(200, true);
        QCoreApplication::quit();
    }

private:
    QFile m_file;
};

// Takes the number from a line such as "VmHWM:   20480 kB": mid(6) drops the label and the first
// word left is 20480. Without /proc the result is 0, and so is the printed growth.
qint64 peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

void writeFile(const QString &path, qint64 bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray block(1024 * 1024, 'v');
    // The last block is cut to what remains: 2.5 MiB would be written as 1, 1 and 0.5 MiB.
    for (qint64 written = 0; written < bytes; written += block.size())
        file.write(block.constData(), qMin<qint64>(block.size(), bytes - written));
}

void copyFile(const QString &from, const QString &to)
{
    QFile source(from);
    QFile target(to);
    source.open(QIODevice::ReadOnly);
    target.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray block(64 * 1024, Qt::Uninitialized);
    for (qint64 count; (count = source.read(block.data(), block.size())) > 0;)
        target.write(block.constData(), count);
}

// The server's side: sends the file in pieces, never holding more than a few of them in the socket.
void postFile(const QString &path, quint16 port)
{
    QFile source(path);
    source.open(QIODevice::ReadOnly);
    // Created inside the function so that it belongs to the client thread, where the blocking
    // waitFor calls do the work of an event loop.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    socket.waitForConnected();
    socket.write("POST /file?filename=big.dat HTTP/1.1\r\nContent-Length: " + QByteArray::number(source.size())
        + "\r\nConnection: close\r\n\r\n");
    QByteArray block(64 * 1024, Qt::Uninitialized);
    for (qint64 count; (count = source.read(block.data(), block.size())) > 0;) {
        socket.write(block.constData(), count);
        // write() only queues. Without this wait the whole file could pile up in this process and
        // count towards the measured peak; with it the queue stays within 1 MiB plus one 64 KiB
        // block.
        while (socket.bytesToWrite() > 1024 * 1024)
            socket.waitForBytesWritten();
    }
    while (socket.bytesToWrite() > 0)
        socket.waitForBytesWritten();
    socket.waitForDisconnected(60000);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 3072;
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("source.dat"));
    writeFile(source, megabytes * 1024 * 1024);

    QElapsedTimer clock;
    clock.start();
    copyFile(source, folder.filePath(QStringLiteral("copy.dat")));
    const qint64 copyTime = clock.nsecsElapsed();
    // Frees the space before the upload, so two large files exist at a time instead of three.
    QFile::remove(folder.filePath(QStringLiteral("copy.dat")));

    HttpServerConfig config;
    config.host = QHostAddress::LocalHost;
    config.port = 0;
    // The LL suffix keeps the product in 64 bits, as 5 GiB overflows an int. Sizes above 5120 MiB
    // exceed this limit.
    config.maxRequestSize = 5LL * 1024 * 1024 * 1024;
    config.requestTimeout = 60;
    FileSinkHandler handler(folder.filePath(QStringLiteral("upload.dat")));
    HttpServer server(config, &handler);
    if (!server.listen()) {
        std::printf("cannot listen\n");
        return 1;
    }
    // The peak never falls, so only memory beyond the highest point reached so far shows up as
    // growth.
    const qint64 peakBefore = peakKilobytes();
    // The client needs its own thread because its waits block while the server needs this thread's
    // event loop. The captured references stay valid because wait() comes before main returns.
    QThread *client = QThread::create([&] { postFile(source, server.serverPort()); });
    clock.restart();
    client->start();
    app.exec();
    // Read before wait(), so the client's wait for the disconnect is not timed.
    const qint64 uploadTime = clock.nsecsElapsed();
    client->wait();
    delete client;
    const qint64 growth = peakKilobytes() - peakBefore;
    const bool complete = QFile(folder.filePath(QStringLiteral("upload.dat"))).size() == megabytes * 1024 * 1024;
    std::printf("upload of %lld MiB: %s x plain copy (copy %.2f s, upload %.2f s), complete: %s\n", megabytes,
        qPrintable(ratioText(uploadTime, copyTime)), copyTime / 1e9, uploadTime / 1e9, complete ? "yes" : "NO");
    std::printf("peak resident memory growth during the upload: %.1f MiB\n", growth / 1024.0);
    return complete ? 0 : 1;
}
