/*
 * Shows the tables of a library node as a scrolling column of sections, each built as a widget
 * only once the view comes near it. A node either becomes a single section directly or is asked
 * for from the server, whose reply is turned into m_entries, the ordered list of sections to show.
 * The widgets in the layout stand for the front of that list, and scrolling or resizing builds the
 * next ones. All sections share one header layout and sorting: a change in one is passed to the
 * others, m_headerState hands it to new ones, and the settings keep it between runs.
 */
#include "LibrariesOverviewWidget.h"

#include "desktop/api/GetLibraryRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/widgets/UiHelpers.h"
#include "shared/AppSettings.h"

#include <QEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace LibrariesOverviewInternal {

// The two groups nest and the keys sit in the inner one. Changing any of these strings loses the
// header layouts that users have saved.
const QString overviewSettingsGroup = QStringLiteral("librariesview");
const QString overviewTablesGroup = QStringLiteral("librariesOverviewTables");
const QString overviewSortByKey = QStringLiteral("tableSortBy");
const QString overviewSortOrderKey = QStringLiteral("tableSortOrder");
const QString overviewHeaderStateKey = QStringLiteral("tableHeaderState");

// Rows of these two node types become sections; rows of other types only lend their names to the
// section titles.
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
    // Its sections' buttons are the stops; the area itself was one a screen reader read nothing of.
    passFocusToContents(m_scrollArea);
    m_contents = new QWidget;
    m_contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_scrollArea->setWidget(m_contents);
    layout->addWidget(m_scrollArea);
    m_sectionLayout = new QVBoxLayout(m_contents);
    // The viewport is watched rather than this widget, since its height decides how many sections
    // are in reach.
    m_scrollArea->viewport()->installEventFilter(this);
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
        &LibrariesOverviewWidget::buildSectionsNearTheView);
    // Must come before the first section is built, because addSection hands m_headerState to each
    // one.
    loadHeaderState();
}

LibrariesOverviewWidget::~LibrariesOverviewWidget()
{
    // Runs while the sections still exist, since the layout to write is read from the first of
    // them.
    saveHeaderState(true);
    // The scroll area goes with the base class, after the entries: nothing of it may build sections then.
    m_scrollArea->viewport()->removeEventFilter(this);
    m_scrollArea->verticalScrollBar()->disconnect(this);
}

// With nothing stored, both sort values are 0 and the state is an empty byte array.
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

// Takes the layout from the first section, which can speak for all because tieSection keeps them
// in step. With no section built, m_headerState keeps what it had, so clearing the view loses
// nothing. Without write, only the copy in memory is renewed.
void LibrariesOverviewWidget::saveHeaderState(bool write)
{
    using namespace LibrariesOverviewInternal;
    const QList<LibraryTableSectionWidget *> built = sections();
    if (!built.isEmpty())
        m_headerState = built.first()->headerState();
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

// Lists the built sections in layout order; the spacer has no widget and drops out at the cast.
// The list is a copy, so callers may remove sections while walking it.
QList<LibraryTableSectionWidget *> LibrariesOverviewWidget::sections() const
{
    QList<LibraryTableSectionWidget *> list;
    for (int index = 0; index < m_sectionLayout->count(); ++index) {
        if (auto *section = qobject_cast<LibraryTableSectionWidget *>(m_sectionLayout->itemAt(index)->widget()))
            list.append(section);
    }
    return list;
}

bool LibrariesOverviewWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scrollArea->viewport() && event->type() == QEvent::Resize)
        buildSectionsNearTheView();
    return QWidget::eventFilter(watched, event);
}

void LibrariesOverviewWidget::removeSection(LibraryTableSectionWidget *section)
{
    m_sectionLayout->removeWidget(section);
    delete section;
}

void LibrariesOverviewWidget::clearSections()
{
    // Emptied first: if removing sections moves the scroll bar, buildSections then finds no
    // entries and builds nothing in between.
    m_entries.clear();
    while (QLayoutItem *item = m_sectionLayout->takeAt(0)) {
        if (auto *section = qobject_cast<LibraryTableSectionWidget *>(item->widget()))
            removeSection(section);
        delete item;
    }
}

// The position is both the entry's index in m_entries and the place in the layout. Inserting there
// reparents the section to the scrolled contents and keeps it ahead of the spacer.
LibraryTableSectionWidget *LibrariesOverviewWidget::addSection(const SectionEntry &entry, int position)
{
    auto *section = new LibraryTableSectionWidget(
        entry.title, entry.node, entry.loadByLinkId, AnimationDurationMs, m_accountId, this);
    section->setHeaderState(m_headerState);
    m_sectionLayout->insertWidget(position, section);
    // Shown at once, not with the layout's next turn of the event loop: Tab pressed on the last section built
    // goes on to the ones its focus had built.
    section->show();
    // Tied only after it has taken the shared layout, so that signals it may send while taking it
    // do not reach the others.
    tieSection(section);
    return section;
}

void LibrariesOverviewWidget::tieSection(LibraryTableSectionWidget *section)
{
    // Connects one signal of this section to the matching setter of all the others. The others are
    // looked up when the signal arrives, so sections built later are reached too.
    const auto tie = [this, section](auto change, auto apply) {
        connect(section, change, this, [this, section, apply](auto... arguments) {
            for (LibraryTableSectionWidget *other : sections()) {
                if (other != section)
                    (other->*apply)(arguments...);
            }
        });
    };
    tie(&LibraryTableSectionWidget::headerSectionResized, &LibraryTableSectionWidget::resizeHeaderSection);
    tie(&LibraryTableSectionWidget::headerSectionMoved, &LibraryTableSectionWidget::moveHeaderSection);
    tie(&LibraryTableSectionWidget::headerSectionHiddenChanged, &LibraryTableSectionWidget::setHeaderSectionHidden);
    tie(&LibraryTableSectionWidget::sortingChanged, &LibraryTableSectionWidget::setSorting);
}

// The count is a total from the top, not a number to add. With 3 built and 10 entries, a count of
// 5 adds positions 3 and 4, and a count of 20 stops at 10. Nothing is removed here.
void LibrariesOverviewWidget::buildSections(int count)
{
    const int built = int(sections().size());
    const int wanted = qMin(count, int(m_entries.size()));
    if (wanted <= built)
        return;
    // A section built as the user scrolls to it takes the layout the others show by now.
    saveHeaderState(false);
    for (int position = built; position < wanted; ++position)
        addSection(m_entries.at(position), position);
    // New sections would otherwise join the window's Tab order at its end.
    orderTabStopsOfLaterItems(m_contents, built);
}

void LibrariesOverviewWidget::buildSectionsNearTheView()
{
    // Reaches one viewport height below the visible part. Sections count at their closed height,
    // so expanded ones lead to building more than needed rather than too few. At offset 300, a
    // viewport of 600 and a closed height of 30, the reach is 1500 and the count 51.
    const int reach = m_scrollArea->verticalScrollBar()->value() + 2 * m_scrollArea->viewport()->height();
    buildSections(reach / LibraryTableSectionWidget::ClosedHeight + 1);
}

// Keeps a single stretching item at the end so that few sections stay at the top. Repeated calls
// add no second one, and an empty layout gets none.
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
    // The same node set again keeps its sections, so a repeated request updates them in place
    // instead of starting over.
    if (!node.isSameNode(m_currentNode)) {
        m_currentNode = node;
        saveHeaderState(false);
        clearSections();
    }
    showMessage(QString());
    // Such a node is itself the one section to show, so no library is requested for it.
    if (node.baseType() == QLatin1String("group") || node.linkedType() == linkedGroupLinkType) {
        for (LibraryTableSectionWidget *section : sections()) {
            if (section->libraryNode().liblinkId() == m_currentNode.liblinkId())
                return;
        }
        m_entries.append({ node.name(), m_currentNode, true });
        saveHeaderState(false);
        LibraryTableSectionWidget *section = addSection(m_entries.constLast(), int(sections().size()));
        placeSpacer();
        section->expand();
        return;
    }
    requestLibrary(account);
}

void LibrariesOverviewWidget::requestLibrary(Account *account)
{
    auto *request = new GetLibraryRequest(VraxClient::instance(), account, m_currentNode.objId(), this);
    // A copy, because m_currentNode may have changed by the time the reply or the error arrives.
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
    // Starts at 1 to leave out the first id of the path. For path 5, 12, 40, where 12 is named
    // Network and the node itself is 40, named Ping, the title is "Network > Ping".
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
    m_entries.clear();
    for (int index = 0; index < rows.size(); ++index) {
        const LibraryNode row(rows.at(index).toObject());
        // Recorded before the type check, so that rows without a section can still name a part of
        // a later title. A title finds only the names of rows that came before it in the reply.
        names.insert(row.objId(), row.name());
        if (row.nodeType() != filterRowNodeType && row.nodeType() != linkedRowNodeType)
            continue;
        // Becomes the entry's loadByLinkId: true when the row right after this one has a non-empty
        // basetype, and false for the last row.
        const bool nextHasBaseType = index + 1 < rows.size()
            && !rows.at(index + 1).toObject().value(QLatin1String("basetype")).toString().isEmpty();
        m_entries.append({ sectionTitle(row, names), row, nextHasBaseType });
    }

    // The layout shown now, for the sections to build, before any section the reply no longer lists goes.
    saveHeaderState(false);
    // A section built before keeps its table where the reply still lists its node, and moves to that entry's place.
    QList<LibraryTableSectionWidget *> kept(m_entries.size(), nullptr);
    // One past the last entry that has a kept section. Everything before it must be built to leave
    // no gap: with entries A, B, C, D and sections kept for A and C, it is 3, so B is built now
    // and D waits for the view.
    int reached = 0;
    for (LibraryTableSectionWidget *section : sections()) {
        int at = 0;
        // An entry already taken is passed over, so two entries for the same node each get a
        // section of their own.
        while (at < m_entries.size() && (kept.at(at) || !m_entries.at(at).node.isSameNode(section->libraryNode())))
            ++at;
        if (at == m_entries.size()) {
            removeSection(section);
            continue;
        }
        kept[at] = section;
        reached = qMax(reached, at + 1);
        updateKeptSection(section, m_entries.at(at));
    }
    int firstPlaced = reached;
    // Going upwards, all places before the current one are final, so inserting by index is right.
    // From C, A to A, B, C: A moves to 0, B is built at 1, and C already stands at 2.
    for (int position = 0; position < reached; ++position) {
        LibraryTableSectionWidget *section = kept.at(position);
        if (!section) {
            addSection(m_entries.at(position), position);
        } else if (m_sectionLayout->indexOf(section) != position) {
            m_sectionLayout->removeWidget(section);
            m_sectionLayout->insertWidget(position, section);
        } else {
            continue;
        }
        firstPlaced = qMin(firstPlaced, position);
    }
    placeSpacer();
    if (firstPlaced < reached)
        orderTabStopsOfLaterItems(m_contents, firstPlaced);
    buildSectionsNearTheView();
    // At least one section is asked for even at the top of the view, so a sole entry has its
    // widget by now.
    if (m_entries.size() == 1)
        sections().constFirst()->expand();
}

// Only an expanded section reloads its table, and it takes over the entry's node only when the
// node type changed; a closed one just gets the new title.
void LibrariesOverviewWidget::updateKeptSection(LibraryTableSectionWidget *section, const SectionEntry &entry)
{
    if (section->isExpanded()) {
        if (section->libraryNode().nodeType() != entry.node.nodeType()) {
            section->setLibraryNode(entry.node);
            section->reload(false);
        } else {
            section->reload(true);
        }
    }
    section->setTitle(entry.title);
}

// Reloads the tables of expanded sections without asking for the library again, so the list of
// sections stays as it is.
void LibrariesOverviewWidget::refresh()
{
    for (LibraryTableSectionWidget *section : findChildren<LibraryTableSectionWidget *>()) {
        if (section->isExpanded())
            section->reload(true);
    }
}

#include "moc_LibrariesOverviewWidget.cpp"
