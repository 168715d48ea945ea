#include "desktop/pages/RecommendedSensorsWidget.h"

#include "desktop/api/GetRecommendSensorsRequest.h"
#include "desktop/api/SetRecommendedSensorsRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/PriorityWidget.h"

#include <QGridLayout>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

RecommendedSensorsWidget::RecommendedSensorsWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RecommendedSensorsWidget"));
    resize(400, 188);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 8, 6, 8);
    m_caption = new QLabel(tr("Recommended Sensors"), this);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_caption->setProperty("texttype", QStringLiteral("text-subheader2"));
    layout->addWidget(m_caption);
    m_borderedContainer = new QWidget(this);
    m_borderedContainer->setObjectName(QStringLiteral("borderedContainer"));
    m_grid = new QGridLayout(m_borderedContainer);
    m_grid->setObjectName(QStringLiteral("dataGridLayout"));
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(4);
    m_grid->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_borderedContainer);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setContentHidden(true, false);
}

void RecommendedSensorsWidget::setContentHidden(bool noData, bool hidden)
{
    const bool visible = !noData && !hidden;
    m_caption->setVisible(visible);
    m_borderedContainer->setVisible(visible);
}

void RecommendedSensorsWidget::clearRecommendations()
{
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
}

void RecommendedSensorsWidget::load(Account *account, const StorageId &id, bool hidden)
{
    m_account = account;
    m_objId = RAMObjectDataStorage::instance()->pgdObject(id).objId();
    setContentHidden(true, hidden);
    clearRecommendations();
    // Whatever an earlier load still waits for belongs to another device.
    if (m_listRequest) {
        m_listRequest->disconnect(this);
        m_listRequest->abort();
        m_listRequest->deleteLater();
    }
    if (hidden || m_objId < 0 || !account)
        return;
    auto *request = new GetRecommendSensorsRequest(VraxClient::instance(), account, m_objId, this);
    m_listRequest = request;
    connect(request, &GetRecommendSensorsRequest::success, this, [this, request](const QJsonArray &recommendations) {
        request->deleteLater();
        showRecommendations(recommendations);
    });
    connect(request, &BaseRequest::error, this, [request](VraxError::ErrorCode code, const QString &message) {
        request->deleteLater();
        qWarning() << "RecommendedSensorsWidget: GetRecommendSensorsRequest returned error code ("
                   << QMetaEnum::fromType<VraxError::ErrorCode>().valueToKey(code) << ") with message:" << message;
    });
    request->go();
}

void RecommendedSensorsWidget::showRecommendations(const QJsonArray &recommendations)
{
    int row = 0;
    for (const QJsonValue &value : recommendations) {
        const QJsonObject recommendation = value.toObject();
        if (recommendation.contains(QLatin1String("info"))) {
            setContentHidden(true, false);
            return;
        }
        auto *stars = new PriorityWidget(m_borderedContainer);
        stars->setEditable(false);
        stars->useSmallStars();
        stars->setPriority(recommendation.value(QLatin1String("priority")).toInt());
        m_grid->addWidget(stars, row, 0, Qt::AlignVCenter);

        auto *count = new QLabel(
            tr("%n sensor(s)", "", recommendation.value(QLatin1String("count")).toInt()), m_borderedContainer);
        count->setProperty("texttype", QStringLiteral("text-body2"));
        m_grid->addWidget(count, row, 1);

        QList<QJsonObject> kinds;
        for (const QJsonValue &kind : recommendation.value(QLatin1String("sensors")).toArray())
            kinds.append(kind.toObject());
        std::stable_sort(kinds.begin(), kinds.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(QLatin1String("count")).toInt() > b.value(QLatin1String("count")).toInt();
        });
        QStringList kindTexts;
        for (const QJsonObject &kind : std::as_const(kinds))
            kindTexts.append(QStringLiteral("%1x %2")
                                 .arg(kind.value(QLatin1String("count")).toInt())
                                 .arg(kind.value(QLatin1String("name")).toString()));
        auto *list = new QLabel(m_borderedContainer);
        list->setTextFormat(Qt::PlainText);
        list->setText(kindTexts.join(QLatin1Char(',')));
        list->setWordWrap(true);
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_grid->addWidget(list, row + 1, 1);

        QStringList createIds;
        for (const QJsonValue &createId : recommendation.value(QLatin1String("createids")).toArray())
            createIds.append(createId.toString());
        auto *add = new QPushButton(tr("Add"), m_borderedContainer);
        // Every row's button reads "Add": a screen reader tells them apart by what each adds.
        add->setAccessibleDescription(QStringLiteral("%1: %2").arg(count->text(), list->text()));
        m_grid->addWidget(add, row + 1, 2, Qt::AlignTop);
        connect(add, &QPushButton::clicked, this, [this, add, createIds] { requestAdd(add, createIds); });
        row += 2;
    }
    setContentHidden(recommendations.isEmpty(), false);
}

void RecommendedSensorsWidget::requestAdd(QPushButton *button, const QStringList &createIds)
{
    if (!m_account)
        return;
    // One request per recommendation at a time: a double click must not create the sensors twice.
    button->setEnabled(false);
    const int n = int(createIds.size());
    auto *request = new SetRecommendedSensorsRequest(
        VraxClient::instance(), m_account, m_objId, createIds.join(QLatin1Char(',')), this);
    const QPointer<QPushButton> guardedButton(button);
    auto finish = [this, request, guardedButton] {
        request->deleteLater();
        if (guardedButton)
            guardedButton->setEnabled(true);
    };
    connect(request, &BaseRequest::success, this, [this, finish, n] {
        finish();
        emit addedRecommendedSensors();
        // Shown after the request has finished its own handling: the box runs an event loop of its own.
        QTimer::singleShot(0, this, [this, n] {
            QMessageBox::information(this, tr("Add Recommended Sensor(s)", "", n),
                tr("Vrax is creating the selected sensor(s) that will soon appear in the sensor list.", "", n),
                QMessageBox::Ok);
        });
    });
    connect(request, &BaseRequest::error, this, [this, finish, n](VraxError::ErrorCode, const QString &message) {
        finish();
        QTimer::singleShot(0, this, [this, n, message] {
            execPlainMessageBox(QMessageBox::Warning, tr("Add Recommended Sensor(s)", "", n),
                tr("The server did not create the sensor(s): %1", "", n).arg(message), this);
        });
    });
    request->go();
}

#include "moc_RecommendedSensorsWidget.cpp"
