#include "LibrariesOverviewWidget.h"

#include "desktop/api/GetLibraryRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "shared/AppSettings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace LibrariesOverviewInternal {

const QString overviewSettingsGroup = QStringLiteral("librariesview");
const QString overviewTablesGroup = QStringLiteral("librariesOverviewTables");
const QString overviewSortByKey = QStringLiteral("tableSortBy");
const QString overviewSortOrderKey = QStringLiteral("tableSortOrder");
const QString overviewHeaderStateKey = QStringLiteral("tableHeaderState");

constexpr int filterRowNodeType = 1;
constexpr int linkedRowNodeType = 2;
constexpr int linkedGroupLinkType = 1;

} // namespace LibrariesOverviewInternal

LibrariesOverviewWidget::LibrariesOverviewWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("LibrariesOverviewWidget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_messageLabel = new QLabel(this);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->hide();
    layout->addWidget(m_messageLabel);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFrameShadow(QFrame::Plain);
    m_scrollArea->setWidgetResizable(true);
    m_contents = new QWidget;
    m_contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_scrollArea->setWidget(m_contents);
    layout->addWidget(m_scrollArea);
    m_sectionLayout = new QVBoxLayout(m_contents);
    loadHeaderState();
}

LibrariesOverviewWidget::~LibrariesOverviewWidget()
{
    saveHeaderState(true);
}

void LibrariesOverviewWidget::loadHeaderState()
{
    using namespace LibrariesOverviewInternal;
    AppSettings settings;
    settings.beginGroup(overviewSettingsGroup);
    settings.beginGroup(overviewTablesGroup);
    m_headerState.sortBy = settings.value(overviewSortByKey, 0).toInt();
    m_headerState.sortOrder = settings.value(overviewSortOrderKey, 0).toInt();
    m_headerState.state = settings.value(overviewHeaderStateKey).toByteArray();
    settings.endGroup();
    settings.endGroup();
}

void LibrariesOverviewWidget::saveHeaderState(bool write)
{
    using namespace LibrariesOverviewInternal;
    const QList<LibraryTableSectionWidget *> shown = findChildren<LibraryTableSectionWidget *>();
    if (!shown.isEmpty())
        m_headerState = shown.first()->headerState();
    if (!write)
        return;
    AppSettings settings;
    settings.beginGroup(overviewSettingsGroup);
    settings.beginGroup(overviewTablesGroup);
    settings.setValue(overviewSortByKey, m_headerState.sortBy);
    settings.setValue(overviewSortOrderKey, m_headerState.sortOrder);
    settings.setValue(overviewHeaderStateKey, m_headerState.state);
    settings.endGroup();
    settings.endGroup();
    settings.sync();
}

QList<LibraryTableSectionWidget *> LibrariesOverviewWidget::sections() const
{
    QList<LibraryTableSectionWidget *> list;
    for (int index = 0; index < m_sectionLayout->count(); ++index) {
        if (auto *section = qobject_cast<LibraryTableSectionWidget *>(m_sectionLayout->itemAt(index)->widget()))
            list.append(section);
    }
    return list;
}

void LibrariesOverviewWidget::removeSection(LibraryTableSectionWidget *section)
{
    for (auto it = m_tiedPairs.begin(); it != m_tiedPairs.end();) {
        if (it->first == section || it->second == section)
            it = m_tiedPairs.erase(it);
        else
            ++it;
    }
    m_sectionLayout->removeWidget(section);
    delete section;
}

void LibrariesOverviewWidget::clearSections()
{
    while (QLayoutItem *item = m_sectionLayout->takeAt(0)) {
        if (auto *section = qobject_cast<LibraryTableSectionWidget *>(item->widget()))
            removeSection(section);
        delete item;
    }
}

LibraryTableSectionWidget *LibrariesOverviewWidget::addSection(
    const QString &title, const LibraryNode &node, bool loadByLinkId)
{
    auto *section = new LibraryTableSectionWidget(title, node, loadByLinkId, AnimationDurationMs, m_accountId, this);
    section->setHeaderState(m_headerState);
    // Sections go before the spacer that keeps them at the top.
    const int count = m_sectionLayout->count();
    const bool spacerLast = count > 0 && m_sectionLayout->itemAt(count - 1)->spacerItem();
    m_sectionLayout->insertWidget(spacerLast ? count - 1 : count, section);
    return section;
}

void LibrariesOverviewWidget::placeSpacer()
{
    const int count = m_sectionLayout->count();
    if (count > 0 && !m_sectionLayout->itemAt(count - 1)->spacerItem())
        m_sectionLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Expanding, QSizePolicy::Expanding));
}

void LibrariesOverviewWidget::showMessage(const QString &text)
{
    m_messageLabel->setText(text);
    m_messageLabel->setVisible(!text.isEmpty());
}

void LibrariesOverviewWidget::setLibraryNode(const LibraryNode &node)
{
    using namespace LibrariesOverviewInternal;
    Account *account = CentralInformationManager::instance()->account(m_accountId);
    if (!account)
        return;
    if (!node.isSameNode(m_currentNode)) {
        m_currentNode = node;
        saveHeaderState(false);
        clearSections();
    }
    showMessage(QString());
    if (node.baseType() == QLatin1String("group") || node.linkedType() == linkedGroupLinkType) {
        for (LibraryTableSectionWidget *section : sections()) {
            if (section->libraryNode().liblinkId() == m_currentNode.liblinkId())
                return;
        }
        LibraryTableSectionWidget *section = addSection(node.name(), m_currentNode, true);
        placeSpacer();
        section->expand();
        return;
    }
    requestLibrary(account);
}

void LibrariesOverviewWidget::requestLibrary(Account *account)
{
    auto *request = new GetLibraryRequest(VraxClient::instance(), account, m_currentNode.objId(), this);
    const LibraryNode asked = m_currentNode;
    // A reply for a node that is no longer shown would put its sections under another node's title.
    connect(request, &GetLibraryRequest::libraryReceived, this, [this, request, asked](const QJsonObject &reply) {
        request->deleteLater();
        if (asked.isSameNode(m_currentNode))
            onLibraryReceived(reply);
    });
    connect(request, &BaseRequest::error, this, [this, request, asked](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        if (asked.isSameNode(m_currentNode))
            showMessage(tr("The library could not be loaded: %1").arg(message));
    });
    request->go();
}

QString LibrariesOverviewWidget::sectionTitle(const LibraryNode &node, const QHash<int, QString> &names) const
{
    QString title;
    const QList<int> path = node.pgdArray();
    for (int index = 1; index < path.size(); ++index) {
        const int id = path.at(index);
        const QString name = id == node.objId() ? node.name() : names.value(id);
        if (!title.isEmpty())
            title += QStringLiteral(" > ");
        title += name;
    }
    return title;
}

void LibrariesOverviewWidget::onLibraryReceived(const QJsonObject &reply)
{
    using namespace LibrariesOverviewInternal;
    const QJsonArray rows = reply.value(QLatin1String("library")).toArray();
    QHash<int, QString> names;
    QList<QList<int>> paths;
    for (int index = 0; index < rows.size(); ++index) {
        const LibraryNode row(rows.at(index).toObject());
        names.insert(row.objId(), row.name());
        if (row.nodeType() != filterRowNodeType && row.nodeType() != linkedRowNodeType)
            continue;
        paths.append(row.pgdArray());
        bool matched = false;
        for (LibraryTableSectionWidget *section : sections()) {
            if (!section->libraryNode().isSameNode(row))
                continue;
            matched = true;
            if (section->isExpanded()) {
                if (section->libraryNode().nodeType() != row.nodeType()) {
                    section->setLibraryNode(row);
                    section->reload(false);
                } else {
                    section->reload(true);
                }
            }
            section->setTitle(sectionTitle(row, names));
        }
        if (matched)
            continue;
        const bool nextHasBaseType = index + 1 < rows.size()
            && !rows.at(index + 1).toObject().value(QLatin1String("basetype")).toString().isEmpty();
        addSection(sectionTitle(row, names), row, nextHasBaseType);
    }

    // The reply's order, which is the order of the paths.
    for (int position = 0; position < paths.size() && m_sectionLayout->count() > 1; ++position) {
        for (LibraryTableSectionWidget *section : sections()) {
            if (section->libraryNode().pgdArray() != paths.at(position))
                continue;
            if (m_sectionLayout->indexOf(section) != position) {
                m_sectionLayout->removeWidget(section);
                m_sectionLayout->insertWidget(position, section);
            }
            break;
        }
    }
    placeSpacer();
    const QList<LibraryTableSectionWidget *> current = sections();
    for (auto it = current.crbegin(); it != current.crend(); ++it) {
        if (!paths.contains((*it)->libraryNode().pgdArray()))
            removeSection(*it);
    }
    const QList<LibraryTableSectionWidget *> kept = sections();
    if (kept.size() == 1 && !paths.isEmpty())
        kept.first()->expand();
    connectSections();
}

void LibrariesOverviewWidget::connectSections()
{
    const QList<LibraryTableSectionWidget *> all = sections();
    for (LibraryTableSectionWidget *a : all) {
        for (LibraryTableSectionWidget *b : all) {
            if (a == b || m_tiedPairs.contains(qMakePair(a, b)))
                continue;
            m_tiedPairs.insert(qMakePair(a, b));
            connect(a, &LibraryTableSectionWidget::headerSectionResized, b,
                &LibraryTableSectionWidget::resizeHeaderSection);
            connect(
                a, &LibraryTableSectionWidget::headerSectionMoved, b, &LibraryTableSectionWidget::moveHeaderSection);
            connect(a, &LibraryTableSectionWidget::headerSectionHiddenChanged, b,
                &LibraryTableSectionWidget::setHeaderSectionHidden);
            connect(a, &LibraryTableSectionWidget::sortingChanged, b, &LibraryTableSectionWidget::setSorting);
        }
    }
}

void LibrariesOverviewWidget::refresh()
{
    for (LibraryTableSectionWidget *section : findChildren<LibraryTableSectionWidget *>()) {
        if (section->isExpanded())
            section->reload(true);
    }
}

#include "moc_LibrariesOverviewWidget.cpp"
