#pragma once

#include "desktop/model/StorageId.h"
#include "desktop/storage/VraxError.h"

#include <QJsonArray>
#include <QPointer>
#include <QWidget>

class Account;
class BaseRequest;
class QGridLayout;
class QLabel;
class QPushButton;

// The "Recommended Sensors" section of a device's overview: the server's recommendations with their priority,
// sensor count and kinds, each with an Add button that asks the server to create them. Visible only while it shows
// recommendations.
class RecommendedSensorsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RecommendedSensorsWidget(QWidget *parent = nullptr);

    // With hidden the section stays hidden and nothing is asked. A reply for an earlier load is ignored.
    void load(Account *account, const StorageId &id, bool hidden);

    QGridLayout *grid() const { return m_grid; }

signals:
    void addedRecommendedSensors();

private:
    void setContentHidden(bool noData, bool hidden);
    void clearRecommendations();
    void showRecommendations(const QJsonArray &recommendations);
    void requestAdd(QPushButton *button, const QStringList &createIds);

    QLabel *m_caption = nullptr;
    QWidget *m_borderedContainer = nullptr;
    QGridLayout *m_grid = nullptr;
    QPointer<Account> m_account;
    int m_objId = -1;
    QPointer<BaseRequest> m_listRequest;
};
