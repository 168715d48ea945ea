#pragma once

#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <vector>

class HttpConnection;
class HttpRequest;
class HttpResponse;

// The route table of a request handler: the first route whose methods hold the request's method and whose pattern
// finds a match in the decoded path takes the request.
class HttpRouter
{
public:
    using Handler = std::function<void(const QRegularExpressionMatch &match, HttpConnection *connection,
        HttpRequest *request, HttpResponse *response)>;

    void addRoute(const QString &method, const QString &pattern, Handler handler);
    void addRoute(const QStringList &methods, const QString &pattern, Handler handler);
    bool route(HttpConnection *connection, HttpRequest *request, HttpResponse *response) const;

private:
    struct Route
    {
        QStringList methods;
        QRegularExpression pattern;
        Handler handler;
    };

    std::vector<Route> m_routes;
};
