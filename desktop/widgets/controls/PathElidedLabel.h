#pragma once

#include "CustomLabel.h"

#include <QStringList>

// A breadcrumb of parts joined by " > " that drops parts and shows "..." when it is wider than the label.
class PathElidedLabel : public CustomLabel
{
    Q_OBJECT
public:
    PathElidedLabel(const QStringList &parts, QWidget *parent = nullptr, Qt::TextElideMode mode = Qt::ElideMiddle);

    void appendParts(const QStringList &parts);
    QString elidedText(QStringList parts, int ellipsisPosition) const;

protected:
    bool event(QEvent *event) override;

private:
    void updateText();

    QStringList m_parts;
    Qt::TextElideMode m_mode;
};
