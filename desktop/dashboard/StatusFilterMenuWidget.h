#pragma once

#include "desktop/api/SensorsRequestType.h"

#include <QList>
#include <QWidget>

class CustomCheckBox;

// The content of a drop-down menu that filters sensors by status: "Select All" and one box per sensor state. The
// result is a request flag word in which no flag at all means every status.
class StatusFilterMenuWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StatusFilterMenuWidget(QWidget *parent = nullptr);

    Vrax::SensorsRequestTypes requestTypes() const;
    void setRequestTypes(Vrax::SensorsRequestTypes types);

    CustomCheckBox *filterAllCheckbox() const { return m_filterAll; }
    // The eight status boxes, from Down to Unknown.
    const QList<CustomCheckBox *> &statusCheckboxes() const { return m_statusBoxes; }

signals:
    void requestTypesChanged(Vrax::SensorsRequestTypes requestTypes);

private slots:
    void handleCheckboxes(bool toggled);
    void filterAllCheckboxes(int state);

private:
    void setupUi();
    void retranslateUi();
    void connectCheckboxes();
    void disconnectCheckboxes();
    void selectEverything();

    CustomCheckBox *m_filterAll = nullptr;
    QList<CustomCheckBox *> m_statusBoxes;
    QList<QMetaObject::Connection> m_connections;
};
