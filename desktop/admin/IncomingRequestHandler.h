#pragma once

#include "desktop/admin/FileTransferElement.h"
#include "desktop/admin/HttpRequestHandler.h"
#include "desktop/admin/HttpRouter.h"

#include <QHash>
#include <QHostAddress>
#include <memory>

class QFile;

namespace FileTransfer {

// The routes a server calls back on: "/login" presents the one-time token of a waiting element, "/file" fetches
// (GET) or uploads (POST) that element's file. Each call is judged on its token, peer and file name before any body is
// read.
class IncomingRequestHandler : public HttpRequestHandler
{
    Q_OBJECT
public:
    using ElementPointer = std::shared_ptr<FileTransferElement>;

    // A peer refused this many times is refused for the rest of the wait, whatever it presents.
    static constexpr int maxRefusals = 10;

    explicit IncomingRequestHandler(QObject *parent = nullptr);
    ~IncomingRequestHandler() override;

    void setElementTimeout(int milliseconds) { m_elementTimeout = milliseconds; }
    // No element waits and no upload is under way.
    bool isIdle() const { return m_waitingElements.isEmpty() && m_uploads.isEmpty(); }
    void headersReceived(HttpConnection *connection, HttpRequest *request, HttpResponse *response) override;
    void handle(HttpConnection *connection, HttpRequest *request, HttpResponse *response) override;

public slots:
    // Registers the element with its token; it waits at most the element time-out for its server's calls.
    void waitForElement(const ElementPointer &element);
    bool stillWaitingForElement(const ElementPointer &element) const;
    // By value: the waiting list may hold the only reference, and the element is taken out of it first.
    void abortElement(
        ElementPointer element, FileTransfer::FileTransferElement::DetailedError reason, bool sendSignal = true);
    // Ends the waiting element that the address logged in from, unless its file request is running.
    void abortElement(const QHostAddress &hostAddress, FileTransfer::FileTransferElement::DetailedError reason,
        bool sendSignal = true);
    void abortElement(
        const QString &token, FileTransfer::FileTransferElement::DetailedError reason, bool sendSignal = true);
    void abortAllElements(FileTransfer::FileTransferElement::DetailedError reason, bool sendSignal = true);

signals:
    void testLoginReceived(const std::shared_ptr<FileTransfer::FileTransferElement> &element);
    void fileReceived(const std::shared_ptr<FileTransfer::FileTransferElement> &element);
    void fileSent(const std::shared_ptr<FileTransfer::FileTransferElement> &element);
    void noElementsLeft();

private:
    // An upload whose body is on its way into the element's file.
    struct Upload
    {
        ElementPointer element;
        std::unique_ptr<QFile> file;
        HttpConnection *connection = nullptr;
    };

    void login(HttpConnection *connection, HttpRequest *request, HttpResponse *response);
    void sendFile(HttpConnection *connection, HttpRequest *request, HttpResponse *response);
    void receiveFile(HttpConnection *connection, HttpRequest *request, HttpResponse *response);
    // The element whose token the request presents, answering 401 (and counting the refusal) when there is none.
    ElementPointer elementFor(const QString &where, HttpRequest *request, HttpResponse *response);
    // The element of a file request: logged in from this very peer. Takes it out of the waiting list.
    ElementPointer fileElementFor(
        const QString &where, HttpConnection *connection, HttpRequest *request, HttpResponse *response);
    bool fileNameFits(
        const QString &where, const ElementPointer &element, HttpRequest *request, HttpResponse *response);
    void startUpload(HttpConnection *connection, HttpRequest *request, HttpResponse *response);
    void failFile(const ElementPointer &element, HttpResponse *response, int status);
    void finish(const ElementPointer &element, int status);
    void emitResult(const ElementPointer &element);
    void takeOut(const ElementPointer &element);
    void watchEnd(HttpConnection *connection);
    void connectionEnded(HttpConnection *connection);
    void startTimer(const ElementPointer &element);

    HttpRouter m_routes;
    QList<ElementPointer> m_waitingElements;
    int m_elementTimeout = 300000;
    QHash<QString, int> m_refusals;
    QHash<HttpRequest *, std::shared_ptr<Upload>> m_uploads;
    QList<HttpConnection *> m_watchedConnections;
};

} // namespace FileTransfer
