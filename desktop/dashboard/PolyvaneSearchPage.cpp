#include "desktop/dashboard/PolyvaneSearchPage.h"

#include "desktop/dashboard/PolyvaneSearchController.h"
#include "shared/VraxDesktopApplication.h"

#include <QQmlContext>
#include <QQuickView>
#include <QVBoxLayout>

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
    : QWidget(parent)
    , m_view(new QQuickView)
{
    initSearchPageResources();
    setObjectName(QStringLiteral("polyvaneSearchPage"));
    m_view->rootContext()->setContextProperty(
        QStringLiteral("vraxDarkTheme"), VraxDesktopApplication::instance()->darkModeActive());
    m_view->rootContext()->setContextProperty(QStringLiteral("searchController"), controller);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setSource(QUrl(QStringLiteral("qrc:/polyvane/searchwindow.qml")));
    for (const QQmlError &error : m_view->errors())
        qWarning() << "Search page:" << error.toString();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(QWidget::createWindowContainer(m_view, this));
}

#include "moc_PolyvaneSearchPage.cpp"
