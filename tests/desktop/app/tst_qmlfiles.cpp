#include "desktop/app/TypeRegistration.h"
#include "desktop/dashboard/PolyvaneSearchController.h"
#include "support/ApplicationTestMain.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QWindow>
#include <QtTest>
#include <memory>

// The bundles that hold the client's QML files; each screen initialises its own when it first opens. Outside any
// namespace: the macro declares the bundle's initialiser where it stands.
static void initQmlResources()
{
    Q_INIT_RESOURCE(qml);
    Q_INIT_RESOURCE(configshare);
    Q_INIT_RESOURCE(polyvane_dashboard);
    Q_INIT_RESOURCE(polyvane_details);
    Q_INIT_RESOURCE(polyvane_search);
    Q_INIT_RESOURCE(polyvane_sets);
    Q_INIT_RESOURCE(probetransfer);
    Q_INIT_RESOURCE(transferwizards);
}

namespace {

QStringList resourceFiles(const QString &pattern)
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/"), { pattern }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Qt's own modules carry their files in the resources too.
        if (!path.startsWith(QLatin1String(":/qt-project.org/")))
            files.append(path);
    }
    files.sort();
    return files;
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The type a file declares: its name without ".qml" (and without ".ui" for the design tool's forms).
QString typeName(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    name.chop(4);
    if (name.endsWith(QLatin1String(".ui")))
        name.chop(3);
    return name;
}

// A file another file instantiates, as a type ("Name {") or by its file name (a loader's source, a component made
// at run time, also from a script). Such a file gets its properties and the ids it refers to from its user, so on
// its own it is only compiled.
bool isUsedByAnother(const QString &path, const QHash<QString, QString> &texts)
{
    const QString name = typeName(path);
    const QRegularExpression asType(QStringLiteral("\\b%1\\s*\\{").arg(name));
    const QString asFile = QFileInfo(path).fileName();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (it.key() != path && (it.value().contains(asType) || it.value().contains(asFile)))
            return true;
    }
    return false;
}

// A singleton is made by its module when another file first names it, never as a component of its own file.
QByteArray singletonUser(const QString &path)
{
    const QString module
        = QFileInfo(path).path().mid(QStringLiteral(":/imports/").size()).replace(QLatin1Char('/'), QLatin1Char('.'));
    return QStringLiteral("import QtQml\nimport %1\nQtObject { property var instance: %2 }\n")
        .arg(module, typeName(path))
        .toUtf8();
}
} // namespace

// Every QML file the client ships loads with the modules the setup script installs and the client's registered
// types, without an error or a warning: a missing module fails here, not when a user opens the screen.
class TestQmlFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loads_data();
    void loads();
    void everySourceFileIsShipped();
    void safeQuestionOpensWithNoFocused();

private:
    QHash<QString, QString> m_texts;
    PolyvaneSearchController *m_searchController = nullptr;
};

void TestQmlFiles::initTestCase()
{
    registerApplicationTypes();
    initQmlResources();
    m_searchController = new PolyvaneSearchController(this);
    for (const QString &pattern : { QStringLiteral("*.qml"), QStringLiteral("*.js") }) {
        for (const QString &path : resourceFiles(pattern))
            m_texts.insert(path, readText(path));
    }
    QVERIFY(!m_texts.isEmpty());
}

void TestQmlFiles::loads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("singleton");
    QTest::addColumn<bool>("create");
    for (const QString &path : resourceFiles(QStringLiteral("*.qml"))) {
        const bool singleton = m_texts.value(path).contains(QLatin1String("pragma Singleton"));
        QTest::newRow(qPrintable(path)) << path << singleton << (singleton || !isUsedByAnother(path, m_texts));
    }
}

void TestQmlFiles::loads()
{
    QFETCH(QString, path);
    QFETCH(bool, singleton);
    QFETCH(bool, create);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QQmlEngine engine;
    QStringList warnings;
    connect(&engine, &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            warnings.append(error.toString());
    });
    // As every view of the client sets them up.
    engine.addImportPath(QStringLiteral("qrc:/imports"));
    engine.rootContext()->setContextProperty(QStringLiteral("vraxDarkTheme"), false);
    engine.rootContext()->setContextProperty(
        QStringLiteral("vraxManualUrl"), QUrl(QStringLiteral("https://127.0.0.1/manual")));
    // As the search page sets it up.
    engine.rootContext()->setContextProperty(QStringLiteral("searchController"), m_searchController);
    QQmlComponent component(&engine);
    if (singleton)
        component.setData(singletonUser(path), QUrl(QStringLiteral("qrc:/singletonuser.qml")));
    else
        component.loadUrl(QUrl(QStringLiteral("qrc") + path));
    QTRY_VERIFY(!component.isLoading());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    if (create) {
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QVERIFY(!singleton || object->property("instance").value<QObject *>());
        QCoreApplication::processEvents();
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

// The questions whose Yes deletes or replaces (a dashboard tile, a Polyvane set, the tiles an import replaces) open
// with No focused: the first key the user presses never goes ahead.
void TestQmlFiles::safeQuestionOpensWithNoFocused()
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/imports"));
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
import QtQuick.Controls
import components 1.0
ApplicationWindow {
    width: 400
    height: 300
    visible: true
    readonly property bool noFocused: question.opened && question.standardButton(Dialog.No).activeFocus
    readonly property bool yesFocused: question.opened && question.standardButton(Dialog.Yes).activeFocus
    function ask() { question.open() }
    SafeQuestionDialog {
        id: question
        Label { text: "Delete this widget?" }
    }
})",
        QUrl(QStringLiteral("qrc:/safequestionuser.qml")));
    std::unique_ptr<QObject> window(component.create());
    QVERIFY2(window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QWindow *>(window.get())));
    QVERIFY(QMetaObject::invokeMethod(window.get(), "ask"));
    QTRY_VERIFY(window->property("noFocused").toBool());
    QVERIFY(!window->property("yesFocused").toBool());
}

// A file of the source tree that no bundle carries would never be loaded here.
void TestQmlFiles::everySourceFileIsShipped()
{
    QStringList shipped;
    for (const QString &path : m_texts.keys())
        shipped.append(QFileInfo(path).fileName());
    QDirIterator it(TestEnvironment::sourceDir() + QStringLiteral("/desktop/qml"), { QStringLiteral("*.qml") },
        QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        QVERIFY2(shipped.contains(QFileInfo(source).fileName()), qPrintable(source));
    }
}

VRAX_APPLICATION_TEST_MAIN(TestQmlFiles)
#include "tst_qmlfiles.moc"
