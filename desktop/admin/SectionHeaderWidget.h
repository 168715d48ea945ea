#pragma once

#include <QFrame>
#include <QList>
#include <QPixmap>

class QLabel;
class QSvgWidget;

namespace MultiServerSettings {

// The header row of a settings section: its title, an inheritance icon and an arrow; a click on it collapses or
// expands the section.
class SectionHeaderWidget : public QFrame
{
    Q_OBJECT

public:
    SectionHeaderWidget(const QString &title, QWidget *parent);

    void setCollapsed(bool collapsed);
    void setInherited(bool inherited);
    bool isCollapsed() const { return collapsed; }
    QSvgWidget *inheritanceIcon() const { return mInheritanceIcon; }

signals:
    void toggled(bool collapsed);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool pressed = false;
    bool collapsed = false;
    QLabel *arrowLabel;
    QList<QPixmap> arrowPixmaps;
    QSvgWidget *mInheritanceIcon;
};

} // namespace MultiServerSettings
