#pragma once

#include "desktop/pages/UdpMessageColumn.h"

#include <QMap>
#include <QWidget>

class QComboBox;
class QStackedWidget;

// The filter panel of the syslog and trap message table: one field per filterable column, turned into the server's
// filter expression and a readable summary. The table asks isChanged when the panel's menu closes.
class UdpMessageFilterWidget : public QWidget
{
    Q_OBJECT

public:
    explicit UdpMessageFilterWidget(QWidget *parent = nullptr);

    // kind: 0 traps, 1 syslog messages; any other kind leaves every field inactive.
    void setFields(const UdpMessageColumnList &fields, int kind);
    // The server expression, or with forDisplay the summary; both empty without conditions.
    QString filterText(bool forDisplay) const;
    // Whether a field was edited since the panel was last shown.
    bool isChanged() const { return m_changed; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void filterChanged(const QString &text);

private:
    void setupForm();
    void fillComboBox(QComboBox *box, int column);

    UdpMessageColumnList m_fields;
    QMap<int, QString> m_filters;
    QStackedWidget *m_stackedWidget = nullptr;
    bool m_changed = false;
    int m_kind = 0;
};
