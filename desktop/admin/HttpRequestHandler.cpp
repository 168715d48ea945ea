/*
 * The default headers hook leaves the response unanswered, so the request is not refused here.
 */
#include "HttpRequestHandler.h"

void HttpRequestHandler::headersReceived(HttpConnection *connection, HttpRequest *request, HttpResponse *response)
{
    Q_UNUSED(connection)
    Q_UNUSED(request)
    Q_UNUSED(response)
}

#include "moc_HttpRequestHandler.cpp"
