#include "UserIdentity.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace UserIdentity {

QString userName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry {};
    passwd *result = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || !result || !result->pw_name)
        return {};
    return QString::fromLocal8Bit(result->pw_name);
}

} // namespace UserIdentity
