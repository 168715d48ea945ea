#pragma once

#include <QObject>

// The QML components window shows its controls in either theme without changing the client's own: it starts in the
// client's theme, and the developer switches it there.
class TestQMLWindowViewController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool darkTheme READ darkTheme WRITE setDarkTheme NOTIFY darkThemeChanged)

public:
    explicit TestQMLWindowViewController(QObject *parent = nullptr);

    bool darkTheme() const { return m_darkTheme; }
    void setDarkTheme(bool dark);

signals:
    void darkThemeChanged();

private:
    bool m_darkTheme;
};
