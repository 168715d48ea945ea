#pragma once

#include <QMap>
#include <QString>

// The reason phrases of HTTP status codes that the local HTTP server writes into its status lines and error pages.
// One table for the whole library, safe to read from any thread.
const QMap<int, QString> &statusReasonPhrases();

// The phrase of a status code, or an empty text when the table has none (no class default such as "OK" for 2xx).
QString httpReasonPhrase(int statusCode);
inline QString statusReasonPhrase(int statusCode)
{
    return httpReasonPhrase(statusCode);
}
