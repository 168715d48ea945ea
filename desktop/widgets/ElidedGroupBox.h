#pragma once

#include <QGroupBox>
#include <QString>

class QEvent;
class QResizeEvent;

// A group box whose title of plain text gives way in a narrow pane: the box is as narrow as its contents allow, and a
// title longer than the box is shortened with "..." to the width the box gets. A screen reader reads the whole title,
// and a shortened one shows it whole as the box's tool tip.
class ElidedGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit ElidedGroupBox(const QString &title, QWidget *parent = nullptr);

    QString fullTitle() const { return m_fullTitle; }
    // Whether the title is shown shortened in the box's present width.
    bool isElided() const { return title() != m_fullTitle; }

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int titleRoom() const;
    void fitTitle();

    QString m_fullTitle;
};
