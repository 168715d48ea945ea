/*
 * Checks which Mesa driver file is chosen from a folder, and whether a preload really brings the
 * libraries into this process. The first test builds imitation driver folders in a temporary
 * directory and asks for the path under different environment variables. The second runs the
 * preload itself, asks the dynamic loader what is resident, and feeds the folder of the loaded GLX
 * library back into the same path function. It needs a process in which Mesa's GLX is not loaded
 * yet, and it takes its expectation from an environment variable.
 */
#include "shared/OpenGlDriverPreload.h"
#include "shared/SharedOpenGlContext.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QtTest>
#include <dlfcn.h>
#include <unistd.h>

namespace {
const char mesaGlx[] = "libGLX_mesa.so.0";

// RTLD_NOLOAD makes dlopen return a handle only if the library is already resident, so asking does
// not change the answer. The handle still counts as a reference and has to be given back.
// Afterwards it is only compared with null.
bool isLoaded(const QByteArray &library)
{
    void *handle = dlopen(library.constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle;
}

// Finds the folder by way of an address: dladdr names the file that contains a symbol, here the
// library's __glx_Main. If the library is not loaded or lacks the symbol, the result is a null
// string.
QString folderOfLoaded(const char *library)
{
    void *handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    Dl_info info = {};
    const bool found = handle && dladdr(dlsym(handle, "__glx_Main"), &info) && info.dli_fname;
    if (handle)
        dlclose(handle);
    // The file name belongs to the loader's record of the library. It can still be read after
    // dlclose because the handle was an extra reference to a library that was loaded before.
    return found ? QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() : QString();
}

// A driver folder as Mesa installs it: "one:a,b" puts the drivers a and b into one file under both names,
// "own:a" a driver into a file of its own.
void makeDrivers(const QString &folder, const QStringList &layout)
{
    QDir().mkpath(folder);
    for (const QString &group : layout) {
        const QStringList parts = group.split(QLatin1Char(':'));
        // The number of names decides the layout: "one:swrast,iris" gives one file and one link to
        // it, "own:zink" a file without links.
        const QStringList names = parts.at(1).split(QLatin1Char(','));
        const QString first = QDir(folder).filePath(names.first() + QLatin1String("_dri.so"));
        QFile file(first);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content is just the driver's name, so a path can be expected only if it is chosen
        // without loading the file.
        file.write(names.first().toUtf8());
        file.close();
        // A hard link gives the further name the same inode, so the names can be recognised as one
        // file.
        for (const QString &name : names.mid(1))
            QCOMPARE(link(QFile::encodeName(first).constData(),
                         QFile::encodeName(QDir(folder).filePath(name + QLatin1String("_dri.so"))).constData()),
                0);
    }
}
} // namespace

// The OpenGL driver's libraries are loaded, and the shared context made, ahead on a worker only where the
// application draws through Mesa's GLX, and the driver loaded is the file Mesa itself would load for the display.
class TestOpenGlDriverPreload : public QObject
{
    Q_OBJECT

private slots:
    void driverPath_data()
    {
        QTest::addColumn<QStringList>("glxDri");
        QTest::addColumn<QStringList>("otherFolder");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("expected");
        const QStringList none;
        const QStringList mega { QStringLiteral("one:swrast,iris,radeonsi") };
        const QStringList separate { QStringLiteral("own:swrast"), QStringLiteral("own:i965"),
            QStringLiteral("own:zink") };
        QTest::newRow("one file under every driver's name") << mega << none << none << "glx/dri/swrast_dri.so";
        QTest::newRow("separate files: Mesa asks the display") << separate << none << none << QString();
        // Two names share a file and the third has its own, so a check that stops after the first
        // match would wrongly settle on swrast.
        QTest::newRow("separate files, a driver of another file besides")
            << QStringList { QStringLiteral("one:swrast,iris"), QStringLiteral("own:i965") } << none << none
            << QString();
        QTest::newRow("separate files, software asked")
            << separate << none << QStringList { QStringLiteral("LIBGL_ALWAYS_SOFTWARE=true") }
            << "glx/dri/swrast_dri.so";
        // The value 0 counts as not set, so the separate files leave the choice open again.
        QTest::newRow("software turned off")
            << separate << none << QStringList { QStringLiteral("LIBGL_ALWAYS_SOFTWARE=0") } << QString();
        QTest::newRow("a driver named") << separate << none
                                        << QStringList { QStringLiteral("MESA_LOADER_DRIVER_OVERRIDE=zink") }
                                        << "glx/dri/zink_dri.so";
        // A named driver that is missing gives no path; the file shared by the other drivers is
        // not taken in its place.
        QTest::newRow("a driver named that is not there")
            << mega << none << QStringList { QStringLiteral("MESA_LOADER_DRIVER_OVERRIDE=nouveau") } << QString();
        QTest::newRow("no driver folder") << none << none << none << QString();
        // Both folders hold drivers, so the result shows that the variable replaces the GLX
        // library's folder. The first folder listed does not exist and is passed over.
        QTest::newRow("drivers' path: its folders in order, the GLX library's folder not")
            << mega << mega << QStringList { QStringLiteral("LIBGL_DRIVERS_PATH=@/missing:@/other") }
            << "other/swrast_dri.so";
    }

    void driverPath()
    {
        QFETCH(QStringList, glxDri);
        QFETCH(QStringList, otherFolder);
        QFETCH(QStringList, environment);
        QFETCH(QString, expected);
        const QTemporaryDir root;
        if (!glxDri.isEmpty())
            makeDrivers(root.filePath(QStringLiteral("glx/dri")), glxDri);
        if (!otherFolder.isEmpty())
            makeDrivers(root.filePath(QStringLiteral("other")), otherFolder);
        // The GLX folder exists in every row, so "no driver folder" means only that dri is missing
        // below it.
        QDir().mkpath(root.filePath(QStringLiteral("glx")));
        QStringList names;
        for (const QString &setting : environment) {
            const int equals = setting.indexOf(QLatin1Char('='));
            names.append(setting.left(equals));
            // Each @ becomes the row's temporary folder: with /tmp/x, "@/missing:@/other" is set
            // as "/tmp/x/missing:/tmp/x/other".
            qputenv(names.last().toUtf8(), setting.mid(equals + 1).replace(QLatin1Char('@'), root.path()).toUtf8());
        }
        const QString path = OpenGlDriverPreload::driverPath(root.filePath(QStringLiteral("glx")));
        // The variables are cleared before the comparison, because a failing QCOMPARE returns at
        // once and would leave them set for the next row.
        for (const QString &name : std::as_const(names))
            qunsetenv(name.toUtf8());
        // An empty expectation is handled apart, since filePath would turn it into the temporary
        // folder's own path.
        QCOMPARE(path, expected.isEmpty() ? QString() : root.filePath(expected));
    }

    // The test's registrations say whether the platform they start on draws through Mesa's GLX. There the shared
    // context is made ahead too, and goes on as the GUI thread's: a context made there shares with it.
    void loadsWhereTheApplicationDrawsThroughGlx()
    {
        // An unset variable or one that is not a number reads as 0, so nothing is expected to load
        // then.
        const bool expected = qEnvironmentVariableIntValue("VRAX_TEST_DRAWS_THROUGH_GLX") != 0;
        QVERIFY(!isLoaded(mesaGlx));
        // The shared context has to be reserved first: the preload's worker is looked for among
        // its children.
        SharedOpenGlContext::reserve();
        QOpenGLContext *shared = QOpenGLContext::globalShareContext();
        {
            OpenGlDriverPreload preload;
            preload.start();
            // A second start must not add a worker, so the count below stays at one, or at none
            // without GLX.
            preload.start();
            QCOMPARE(shared->findChildren<QThread *>().size(), expected ? 1 : 0);
        }
        // The preload was destroyed at the end of the block, and its worker must be gone by then.
        // Only after that are the loaded libraries looked at.
        QVERIFY(shared->findChildren<QThread *>().isEmpty());
        QCOMPARE(isLoaded(mesaGlx), expected);
        if (!expected)
            return;
        const QString driver = OpenGlDriverPreload::driverPath(folderOfLoaded(mesaGlx));
        QVERIFY(!driver.isEmpty());
        QVERIFY2(isLoaded(QFile::encodeName(driver)), qPrintable(driver));
        QVERIFY(shared->isValid());
        // The share group is a QObject with a thread of its own; it must belong to this thread
        // even if the context was created on the worker.
        QCOMPARE(shared->shareGroup()->thread(), QThread::currentThread());
        // With a context already made, this call must keep it: the pointer stays the same.
        SharedOpenGlContext::ensure();
        QCOMPARE(QOpenGLContext::globalShareContext(), shared);
        QOpenGLContext own;
        own.setShareContext(shared);
        QVERIFY(own.create());
        QVERIFY(QOpenGLContext::areSharing(&own, shared));
        QOffscreenSurface surface;
        surface.create();
        QVERIFY(own.makeCurrent(&surface));
        // Released by hand because surface, declared after own, is destroyed first.
        own.doneCurrent();
    }
};

VRAX_TEST_MAIN(TestOpenGlDriverPreload)
#include "tst_opengldriverpreload.moc"
