#pragma once

#include "AppMessageType.h"

#include <QHash>
#include <QWidget>

class AppMessageWidget;
class QVBoxLayout;

// Sets the whole style sheet of the theme on one widget, for surfaces that must look right whatever their parent.
void applyThemeStyleSheet(QWidget *widget, bool dark);

// The stack of short notices anchored to the bottom-right corner of its parent; the newest notice is on top.
class AppMessageContainerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AppMessageContainerWidget(QWidget *parent);

    AppMessageWidget *showMessage(Vrax::AppMessageType type, const QString &title, const QString &message,
        const QString &confirmationText, const QString &dismissText, int status, int autoHideMs);
    void hideMessage(Vrax::AppMessageType type);
    void updatePosition();

    static QString messageId(int type);
    AppMessageWidget *message(const QString &id) const { return m_messages.value(id); }
    QList<AppMessageWidget *> messages() const { return m_messages.values(); }
    int inset() const { return m_inset; }

public slots:
    void closeClicked();

private:
    void setupMessage(AppMessageWidget *message, int type, const QString &title, const QString &text,
        const QString &confirmationText, const QString &dismissText, int status);
    void removeMessage(const QString &id);

    QHash<QString, AppMessageWidget *> m_messages;
    int m_inset = 0;
    QVBoxLayout *m_layout = nullptr;
};
