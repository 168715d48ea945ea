#include "desktop/dialogs/DependenciesWidget.h"

#include "desktop/api/GetPGDTreeRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/records/PGDObject.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/widgets/UiHelpers.h"
#include "shared/SpinnerWidget.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The rows the table shows whole before it scrolls.
constexpr int rowsInSight = 4;

QString kindWord(int type)
{
    switch (type) {
    case Vrax::ProbeType:
        return DependenciesWidget::tr("Probe");
    case Vrax::GroupType:
        return DependenciesWidget::tr("Group");
    case Vrax::DeviceType:
        return DependenciesWidget::tr("Device");
    default:
        return QString();
    }
}

QStandardItem *dependencyCell(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    return item;
}

} // namespace

DependenciesWidget::DependenciesWidget(Account *account, int objId, QWidget *parent)
    : QWidget(parent)
    , m_objId(objId)
{
    setupForm();
    showSpinner(true);
    setupModel();
    loadDependencies(account);
}

DependenciesWidget::DependenciesWidget(Account *account, const VraxObjectList &objects, QWidget *parent)
    : QWidget(parent)
    , m_objects(objects)
{
    setupForm();
    showSpinner(true);
    setupModel();
    loadDependencies(account);
}

void DependenciesWidget::setupForm()
{
    setObjectName(QStringLiteral("DependenciesWidget"));
    resize(404, 244);
    setMouseTracking(true);
    setProperty("type", QStringLiteral("borderedContainer"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 20, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stack);

    auto *loading = new QWidget(m_stack);
    loading->setObjectName(QStringLiteral("loadingPage"));
    auto *loadingLayout = new QVBoxLayout(loading);
    loadingLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    loadingLayout->setContentsMargins(0, 0, 0, 0);
    m_spinner = new SpinnerWidget(loading, true);
    m_spinner->setObjectName(QStringLiteral("spinner"));
    loadingLayout->addWidget(m_spinner);
    m_stack->addWidget(loading);

    auto *tablePage = new QWidget(m_stack);
    tablePage->setObjectName(QStringLiteral("tablePage"));
    auto *tableLayout = new QVBoxLayout(tablePage);
    tableLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    tableLayout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(tr("Object dependencies"), tablePage);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setProperty("texttype", QStringLiteral("text-subheader"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    tableLayout->addWidget(m_title);
    m_table = new QTableView(tablePage);
    m_table->setObjectName(QStringLiteral("dependencyTableView"));
    m_table->setAccessibleName(tr("Object dependencies"));
    m_table->setToolTipDuration(-1);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setFrameShadow(QFrame::Plain);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys move through the rows; Tab goes on to the next control instead of from cell to cell, which would
    // keep the keyboard in the table.
    m_table->setTabKeyNavigation(false);
    m_table->setDragDropOverwriteMode(false);
    m_table->setDropIndicatorShown(false);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setGridStyle(Qt::NoPen);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setSortIndicatorShown(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    tableLayout->addWidget(m_table);
    m_stack->addWidget(tablePage);
    m_stack->setCurrentWidget(tablePage);
}

void DependenciesWidget::setupModel()
{
    QStringList labels { tr("Used by"), tr("Group"), tr("Probe") };
    if (listMode())
        labels.prepend(tr("Object"));
    m_model = new QStandardItemModel(this);
    m_model->setHorizontalHeaderLabels(labels);
    m_table->horizontalHeader()->setMinimumHeight(int(24 * qGuiApp->devicePixelRatio()));
    m_table->setModel(m_model);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void DependenciesWidget::showSpinner(bool show)
{
    if (show) {
        qDebug() << "Showing spinner";
        m_stack->setCurrentIndex(0);
        m_spinner->start();
    } else {
        m_spinner->stop();
        m_stack->setCurrentIndex(1);
    }
}

void DependenciesWidget::loadDependencies(Account *account)
{
    if (!account) {
        QTimer::singleShot(0, this, [this] { reportFailure(tr("The account no longer exists.")); });
        return;
    }
    auto *request = new GetPGDTreeRequest(VraxClient::instance(), account, this);
    connect(request, &AbstractRequest::jsonReceived, this, [this, request](const QJsonObject &reply) {
        request->deleteLater();
        fillTable(reply.value(QLatin1String("sensorxref")).toArray());
    });
    // Unlike an empty list, a failure says nothing about dependent objects: the host must not read it as none.
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        reportFailure(message);
    });
    request->go();
}

void DependenciesWidget::reportFailure(const QString &message)
{
    showSpinner(false);
    m_table->hide();
    m_title->setText(tr("The objects that depend on these could not be checked: %1").arg(message));
    emit failed(message);
}

QMap<int, QString> DependenciesWidget::masters() const
{
    QMap<int, QString> masters;
    if (!listMode())
        masters.insert(m_objId, QString());
    for (const VraxObject &object : m_objects)
        masters.insert(object.objId(), object.name());
    return masters;
}

void DependenciesWidget::fillTable(const QJsonArray &tree)
{
    const QMap<int, QString> masters = this->masters();
    const QLatin1String dependencyKey("dependency");
    const QLatin1String baseTypeKey("basetype");
    const QLatin1String objIdKey("objid");
    for (const QJsonValue &value : tree) {
        const QJsonObject element = value.toObject();
        const QJsonValue baseType = element.value(baseTypeKey);
        if (baseType != QLatin1String("device") && baseType != QLatin1String("group"))
            continue;
        const QJsonObject dependency = element.value(dependencyKey).toObject();
        const QJsonValue masterValue = dependency.value(objIdKey);
        if (masterValue.isUndefined())
            continue;
        const int masterId = masterValue.toInt();
        const auto master = masters.constFind(masterId);
        if (master == masters.cend() || dependency.value(QLatin1String("depType")) == QLatin1String("Parent"))
            continue;
        const PGDObject object(element, false);
        const QString usedBy = QStringLiteral("%1 %2").arg(kindWord(object.type()), object.name());
        QList<QStandardItem *> row;
        if (listMode())
            row.append(master->isEmpty() ? nullptr : dependencyCell(*master));
        row.append(dependencyCell(usedBy));
        row.last()->setToolTip(
            plainToolTip(QStringLiteral("%1\n%2 > %3").arg(usedBy, object.probeName(), object.groupName())));
        row.append(dependencyCell(object.groupName()));
        row.append(dependencyCell(object.probeName()));
        m_model->appendRow(row);
    }
    keepRowsInSight();
    QTimer::singleShot(0, this, [this] { showSpinner(false); });
    emit finished(m_model->rowCount());
}

// A dialog short of room would squeeze the table to a row and a half: what depends on the objects is what the user
// must see before deleting them.
void DependenciesWidget::keepRowsInSight()
{
    const int rows = qMin(m_model->rowCount(), rowsInSight);
    m_table->setMinimumHeight(m_table->horizontalHeader()->sizeHint().height()
        + rows * m_table->verticalHeader()->defaultSectionSize() + 2 * m_table->frameWidth());
}

#include "moc_DependenciesWidget.cpp"
