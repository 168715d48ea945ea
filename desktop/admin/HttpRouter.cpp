/*
 * Compiles each pattern once, when its route is added, and tries the routes in the order they were
 * added, so a narrow pattern must be added before a broader one.
 */
#include "HttpRouter.h"

#include "desktop/admin/HttpRequest.h"

void HttpRouter::addRoute(const QString &method, const QString &pattern, Handler handler)
{
    addRoute(QStringList { method }, pattern, std::move(handler));
}

void HttpRouter::addRoute(const QStringList &methods, const QString &pattern, Handler handler)
{
    QRegularExpression expression(pattern);
    expression.optimize();
    m_routes.push_back(Route { methods, expression, std::move(handler) });
}

bool HttpRouter::route(HttpConnection *connection, HttpRequest *request, HttpResponse *response) const
{
    const QString method = request->method();
    const QString path = request->path();
    for (const Route &route : m_routes) {
        if (!route.methods.contains(method))
            continue;
        // The search is unanchored: a pattern meant to cover the whole path needs its own ^ and $.
        const QRegularExpressionMatch match = route.pattern.match(path);
        if (match.hasMatch()) {
            route.handler(match, connection, request, response);
            return true;
        }
    }
    return false;
}
