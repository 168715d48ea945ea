#pragma once

#include <QString>

// Addresses of the maker that the windows point users to.
namespace ProductLinks {

inline QString supportAddress()
{
    return QStringLiteral("support@bremwick.com");
}

inline QString overloadProtectionArticle()
{
    return QStringLiteral("https://kb.bremwick.com/en/topic/25523-what-is-overload-protection");
}

inline QString desktopManual()
{
    return QStringLiteral("https://docs.bremwick.com/vrax-desktop/manual.pdf");
}

// The cloud endpoint through which the servers pass feedback and support requests on to the maker.
inline QString feedbackCloudAddress()
{
    return QStringLiteral("https://cloud.bremwick.com/api/feedback");
}

} // namespace ProductLinks
