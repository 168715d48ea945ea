#pragma once

#include <QObject>

// The client's theme for the developer windows, which copy it into their design constants and controls style.
class DesignSystemConstantsViewController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool darkMode READ darkMode NOTIFY darkModeChanged)

public:
    explicit DesignSystemConstantsViewController(QObject *parent = nullptr);

    bool darkMode() const;

signals:
    void darkModeChanged();
};
