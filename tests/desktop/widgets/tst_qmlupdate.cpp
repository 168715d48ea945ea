#include "desktop/widgets/QuickSurface.h"
#include "shared/QmlCompileCache.h"
#include "support/ApplicationTestMain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QResource>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <unistd.h>

// An update brings a QML page changed at the same resource path as the version before it.
class tst_QmlUpdate : public QObject
{
    Q_OBJECT

private slots:
    // As the launcher starts the client: the cache's choice made while the process has a single thread, then the
    // registration the client makes before its first Qt Quick surface, which leaves the environment as it is: the web
    // engine's threads read it without Qt's lock, and a change while they ran ended the client.
    void initTestCase()
    {
        // A choice of the user's own, which the launcher keeps.
        qputenv("QML_DISABLE_DISK_CACHE", "yes");
        QmlCompileCache::switchOff();
        QCOMPARE(qgetenv("QML_DISABLE_DISK_CACHE"), QByteArray("yes"));
        const QList<char *> before = environmentEntries();
        QuickSurface::registerQtQuickTypes();
        QCOMPARE(environmentEntries(), before);
    }

    // The client runs the page it ships, not the compiled copy the version before left in the user's cache folder.
    void theQmlOfAnUpdateIsTheQmlThatRuns()
    {
        QTemporaryDir cache;
        QVERIFY(cache.isValid());
        const QByteArray kept = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        const auto restore = qScopeGuard([&] {
            if (kept.isNull())
                qunsetenv("XDG_CACHE_HOME");
            else
                qputenv("XDG_CACHE_HOME", kept);
        });
        QCOMPARE(pageOfBuild(QStringLiteral("first")), QStringLiteral("first"));
        QCOMPARE(pageOfBuild(QStringLiteral("second")), QStringLiteral("second"));
    }

private:
    // The process's environment as its readers find it: a change replaces or moves an entry.
    static QList<char *> environmentEntries()
    {
        QList<char *> entries;
        for (char **entry = environ; *entry; ++entry)
            entries.append(*entry);
        return entries;
    }

    // The build a page says it is of, loaded from that build's resources by an engine of its own, as a start of the
    // client loads it; or the page's errors.
    static QString pageOfBuild(const QString &build)
    {
        const QString resources = qEnvironmentVariable("VRAX_QML_UPDATE_DIR") + QStringLiteral("/%1.rcc").arg(build);
        if (!QResource::registerResource(resources))
            return QStringLiteral("no resources at ") + resources;
        const auto unregister = qScopeGuard([&] { QResource::unregisterResource(resources); });
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qmlupdate/Page.qml")));
        const std::unique_ptr<QObject> page(component.create());
        return page ? page->property("build").toString() : component.errorString();
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_QmlUpdate)
#include "tst_qmlupdate.moc"
