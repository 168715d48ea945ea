#include "ObjectSettingsWidget.h"

#include "desktop/api/BaseRequest.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"
#include "desktop/web/WebPage.h"
#include "desktop/web/WebWindow.h"
#include "desktop/widgets/QuickSurface.h"
#include "desktop/widgets/UiHelpers.h"
#include "shared/CredentialMask.h"
#include "shared/SpinnerWidget.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebEngineView>

ObjectSettingsWidget::ObjectSettingsWidget(QWidget *parent)
    : QWidget(parent)
{
    setupForm();
    m_page = new WebPage(m_view);
    m_view->setPage(m_page);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_page->setReapplyAfterAjax(true);
    setLoading(false);
    m_buttonBox->setEnabled(false);
    m_buttonBox->button(QDialogButtonBox::Save)->setEnabled(false);
    m_buttonBox->button(QDialogButtonBox::Save)->setText(tr("Save"));
    connect(m_view, &QWebEngineView::loadStarted, this, [this] {
        qDebug() << "QWebEngineView::loadStarted()";
        setLoading(true);
    });
    connect(m_page, &WebPage::pageLoaded, this, &ObjectSettingsWidget::pageLoaded);
    connect(m_page, &WebPage::checkedValidation, this, &ObjectSettingsWidget::checkedValidation);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &ObjectSettingsWidget::save);
    connect(m_page, &WebPage::changedObject, this, &ObjectSettingsWidget::changedObject);
    connect(m_page, &WebPage::clickedBreadcrumb, this, &ObjectSettingsWidget::clickedLink);
}

// The web engine view goes after the tab, by the event loop: destroying it within the tab's own destruction can
// leave the engine's page half torn down.
ObjectSettingsWidget::~ObjectSettingsWidget()
{
    m_view->setParent(nullptr);
    m_view->deleteLater();
}

void ObjectSettingsWidget::setupForm()
{
    setObjectName(QStringLiteral("ObjectSettingsWidget"));
    resize(400, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    m_loadingSpinner = new SpinnerWidget(this, true);
    m_loadingSpinner->setObjectName(QStringLiteral("loadingSpinner"));
    layout->addWidget(m_loadingSpinner, 0, Qt::AlignCenter);
    QuickSurface::prepare();
    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("SettingsWebView"));
    layout->addWidget(m_view, 1);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setContentsMargins(0, 0, 10, 0);
    row->addStretch();
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Save, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setCenterButtons(false);
    row->addWidget(m_buttonBox);
    layout->addLayout(row);
}

void ObjectSettingsWidget::load(Account *account, int objId, const QString &objectType, bool saveAllowed)
{
    m_objId = objId;
    m_objectType = objectType;
    m_saveAllowed = saveAllowed;
    m_buttonBox->setVisible(!account->readOnly() && !account->readOnlyAcknowledge());
    m_page->setHomePath(QStringLiteral("/editsettings"));
    const QUrl url = UrlFactory::objectDataPageUrl(account, objId, objectType);
    qDebug().noquote() << "ObjectSettingsWidget::load(" + maskCredentials(url.toString()) + ")";
    m_view->load(url);
}

void ObjectSettingsWidget::setLoading(bool loading)
{
    m_loadingSpinner->setVisible(loading);
    if (loading)
        m_loadingSpinner->start();
    else
        m_loadingSpinner->stop();
    m_view->setVisible(!loading);
}

void ObjectSettingsWidget::pageLoaded(bool ok)
{
    qDebug() << "QWebEngineView::loadFinished(" << ok << ")";
    setLoading(false);
    if (!ok)
        return;
    m_view->show();
    m_view->setFocus();
    m_buttonBox->setEnabled(true);
}

void ObjectSettingsWidget::checkedValidation(bool canSave)
{
    m_buttonBox->button(QDialogButtonBox::Save)->setEnabled(canSave && m_saveAllowed);
}

void ObjectSettingsWidget::save()
{
    m_buttonBox->setEnabled(false);
    m_view->blockSignals(true);
    m_page->runJavaScript(QStringLiteral("$('#objectdataform').data('desktop', 'true').submit();"));
    setLoading(true);
}

void ObjectSettingsWidget::changedObject()
{
    if (m_savedEmitted)
        return;
    m_savedEmitted = true;
    emit savedSettings();
}

int ObjectSettingsWidget::internalLinkObject(const QUrl &url)
{
    const QString path = url.path(QUrl::FullyDecoded);
    if (path != QLatin1String("/device.htm") && path != QLatin1String("/sensor.htm"))
        return -1;
    bool ok = false;
    const int id = QUrlQuery(url).queryItemValue(QStringLiteral("id")).toInt(&ok, 10);
    return ok ? id : -1;
}

// Only web addresses leave the client: a form could otherwise start local programs or files through its links.
void ObjectSettingsWidget::clickedLink(const QUrl &url)
{
    if (const int objid = internalLinkObject(url); objid >= 0) {
        emit clickedInternalLink(objid);
        return;
    }
    if (!isWebAddress(url))
        return;
    if (url.host().compare(knowledgeBaseHost(), Qt::CaseInsensitive) == 0)
        openWebWindow(url.toString(), QString());
    else if (url.path().contains(QLatin1String("/help/")))
        QDesktopServices::openUrl(url);
}

#include "moc_ObjectSettingsWidget.cpp"
