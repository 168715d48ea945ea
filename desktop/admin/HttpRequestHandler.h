#pragma once

#include <QObject>

class HttpConnection;
class HttpRequest;
class HttpResponse;

// How each request of the local server reaches the application.
class HttpRequestHandler : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Once the headers of a request have ended, before any of its body is read: answering the response here refuses
    // the request unread (an upload with a wrong token never lands anywhere); setting a body device streams the body
    // there. The default accepts everything.
    virtual void headersReceived(HttpConnection *connection, HttpRequest *request, HttpResponse *response);
    // Once per complete request, with the response's signals blocked. A status set before returning is sent at once;
    // a response left without one is completed later and raises its finished signal.
    virtual void handle(HttpConnection *connection, HttpRequest *request, HttpResponse *response) = 0;
};
