#include "OpenGlDriverPreload.h"

#include "shared/SharedOpenGlContext.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

namespace OpenGlDriverPreloadInternal {

// The name under which the GL vendor library loads Mesa's GLX library, and the flags Mesa opens itself and its
// driver with: the same object under the same flags, so that the later loads find it as they would have made it.
const char mesaGlxLibrary[] = "libGLX_mesa.so.0";
const int loaderFlags = RTLD_NOW | RTLD_GLOBAL;
const QLatin1String softwareDriver("swrast");

bool drawsThroughMesaGlx()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    // Qt's X11 OpenGL goes through GLX unless told otherwise; the vendor library is Mesa's unless the GL vendor
    // library is told otherwise or NVIDIA's driver (whose X server names its own GLX library) runs.
    const QByteArray integration = qgetenv("QT_XCB_GL_INTEGRATION");
    const QByteArray vendor = qgetenv("__GLX_VENDOR_LIBRARY_NAME");
    return (integration.isEmpty() || integration == "xcb_glx") && (vendor.isEmpty() || vendor == "mesa")
        && !QFileInfo::exists(QStringLiteral("/proc/driver/nvidia"));
}

QString fileName(const QString &driver)
{
    return driver + QLatin1String("_dri.so");
}

// One build of all of Mesa's drivers, installed under every driver's name: whichever Mesa picks, it is this file.
bool sharesItsFileWithEveryDriver(const QDir &folder)
{
    struct stat software = {};
    if (stat(QFile::encodeName(folder.filePath(fileName(softwareDriver))).constData(), &software) != 0)
        return false;
    const QStringList drivers = folder.entryList({ fileName(QStringLiteral("*")) }, QDir::Files);
    return std::all_of(drivers.begin(), drivers.end(), [&](const QString &driver) {
        struct stat other = {};
        return stat(QFile::encodeName(folder.filePath(driver)).constData(), &other) == 0
            && other.st_dev == software.st_dev && other.st_ino == software.st_ino;
    });
}

QStringList driverFolders(const QString &glxFolder)
{
    const QString paths = qEnvironmentVariable("LIBGL_DRIVERS_PATH");
    if (!paths.isEmpty())
        return paths.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return { QDir(glxFolder).filePath(QStringLiteral("dri")) };
}

QString folderOf(void *library)
{
    link_map *map = nullptr;
    if (dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name)
        return QString();
    return QFileInfo(QFile::decodeName(map->l_name)).absolutePath();
}

void load()
{
    void *glx = dlopen(mesaGlxLibrary, loaderFlags);
    if (!glx) {
        qDebug() << "Mesa's GLX library is not there to load ahead:" << dlerror();
        return;
    }
    const QString driver = OpenGlDriverPreload::driverPath(folderOf(glx));
    if (!driver.isEmpty() && !dlopen(QFile::encodeName(driver).constData(), loaderFlags))
        qDebug() << "The OpenGL driver could not be loaded ahead:" << dlerror();
}

} // namespace OpenGlDriverPreloadInternal

OpenGlDriverPreload::~OpenGlDriverPreload()
{
    SharedOpenGlContext::awaitAhead();
}

void OpenGlDriverPreload::start()
{
    if (OpenGlDriverPreloadInternal::drawsThroughMesaGlx())
        SharedOpenGlContext::makeAhead(&OpenGlDriverPreloadInternal::load);
}

QString OpenGlDriverPreload::driverPath(const QString &glxFolder)
{
    using namespace OpenGlDriverPreloadInternal;
    const QString chosen = qEnvironmentVariable("MESA_LOADER_DRIVER_OVERRIDE");
    const QByteArray softwareSetting = qgetenv("LIBGL_ALWAYS_SOFTWARE").toLower();
    const bool software = softwareSetting == "1" || softwareSetting == "true" || softwareSetting == "yes";
    for (const QString &path : driverFolders(glxFolder)) {
        const QDir folder(path);
        if (!chosen.isEmpty()) {
            if (folder.exists(fileName(chosen)))
                return folder.filePath(fileName(chosen));
        } else if (software ? folder.exists(fileName(softwareDriver)) : sharesItsFileWithEveryDriver(folder)) {
            return folder.filePath(fileName(softwareDriver));
        }
    }
    return QString();
}
