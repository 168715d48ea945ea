/*
 * Fetches the effective user's account entry with the reentrant lookup and turns it into text, or
 * into an empty string without an entry.
 */
#include "UserIdentity.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace UserIdentityInternal {
// The account entry of the effective user, or null; the buffer holds the entry's texts.
passwd *lookUp(passwd &entry, std::vector<char> &buffer)
{
    // sysconf gives -1 when the system names no size; the buffer then gets 16384 bytes.
    const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    buffer.resize(size > 0 ? size_t(size) : 16384);
    passwd *result = nullptr;
    // An unknown user is no error to getpwuid_r: it returns 0 and leaves result null, so callers
    // see null in both cases.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &result) != 0)
        return nullptr;
    return result;
}
} // namespace UserIdentityInternal

namespace UserIdentity {

QString userName()
{
    passwd entry {};
    // The name points into this buffer, so the buffer has to live until the name is converted.
    std::vector<char> buffer;
    const passwd *result = UserIdentityInternal::lookUp(entry, buffer);
    if (!result || !result->pw_name)
        return {};
    return QString::fromLocal8Bit(result->pw_name);
}

QString userId()
{
    passwd entry {};
    std::vector<char> buffer;
    const passwd *result = UserIdentityInternal::lookUp(entry, buffer);
    if (!result)
        return {};
    return QStringLiteral("uid:") + QString::number(result->pw_uid);
}

bool isSuperUser()
{
    return geteuid() == 0;
}

} // namespace UserIdentity
