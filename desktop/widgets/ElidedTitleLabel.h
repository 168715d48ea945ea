#pragma once

#include <QLabel>

class QEvent;
class QPaintEvent;

// A title of rich text on one line that gives way in a narrow pane: it asks for room for its whole text, takes as
// little as a short start of it, and shortens what it shows with "..." to the width it gets. The text itself stays
// whole, so a screen reader reads the whole title; a shortened title shows its whole text as its tool tip unless it
// has a tool tip of its own.
class ElidedTitleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedTitleLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // Whether the title is shown shortened in its present width.
    bool isElided() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
