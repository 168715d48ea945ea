/*
 * Hands the controller and the theme flag to the page's QML engine, loads the page from the
 * resources and logs what failed to load.
 */
#include "desktop/dashboard/PolyvaneSearchPage.h"

#include "desktop/dashboard/PolyvaneSearchController.h"
#include "desktop/dashboard/QuickPageTabOut.h"
#include "shared/VraxDesktopApplication.h"

#include <QQmlContext>
#include <QQmlEngine>

// The page's QML files live in the static desktop library; nothing else makes the linker keep their initialiser.
static void initSearchPageResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(polyvane_search);
        return true;
    }();
    Q_UNUSED(registered)
}

PolyvaneSearchPage::PolyvaneSearchPage(PolyvaneSearchController *controller, QWidget *parent)
    : QQuickWidget(parent)
{
    initSearchPageResources();
    setObjectName(QStringLiteral("polyvaneSearchPage"));
    // Set before setSource, because the page's bindings look these names up while it loads. The
    // theme flag is read once here and does not follow a later change.
    rootContext()->setContextProperty(
        QStringLiteral("vraxDarkTheme"), VraxDesktopApplication::instance()->darkModeActive());
    rootContext()->setContextProperty(QStringLiteral("searchController"), controller);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    engine()->addImportPath(QStringLiteral("qrc:/imports"));
    setSource(QUrl(QStringLiteral("qrc:/polyvane/searchwindow.qml")));
    new QuickPageTabOut(this);
    for (const QQmlError &error : errors())
        qWarning() << "Search page:" << error.toString();
}

#include "moc_PolyvaneSearchPage.cpp"
