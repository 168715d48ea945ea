#pragma once

#include <QString>

// The text with every credential in it hidden: the values of credential items ("passhash", "password", "apitoken",
// "bearer", "token" and the sign-in tokens "access_token", "refresh_token", "id_token", "client_secret"), bearer
// headers and the password of a URL's user info. Every log line and every text shown to the user that may hold a
// URL, a form or a reply's error text passes through it.
QString maskCredentials(const QString &text);
