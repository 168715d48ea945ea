#include "desktop/pages/PageLoader.h"

#include "desktop/api/GetGraphRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/pages/PageGraphs.h"

void PageLoader::requestGraph(Account *account, int objId, int graphId)
{
    ++m_pendingGraphs;
    auto *request = new GetGraphRequest(VraxClient::instance(), account, PageGraphs::pageGraph(objId, graphId), this);
    connect(request, &GetGraphRequest::graphReceived, this, &PageLoader::graphReceived);
    connect(request, &BaseRequest::error, this, &PageLoader::graphError);
    request->go();
}

void PageLoader::deliverLater()
{
    QMetaObject::invokeMethod(this, &PageLoader::deliver, Qt::QueuedConnection);
}

void PageLoader::graphReceived(int graphId, const QByteArray &data)
{
    sender()->deleteLater();
    --m_pendingGraphs;
    emit graphDownloaded(graphId, data);
    checkDone();
}

void PageLoader::graphError()
{
    sender()->deleteLater();
    --m_pendingGraphs;
    checkDone();
}

#include "moc_PageLoader.cpp"
