#pragma once

#include <QObject>

// Shows the whole title of a table's or tree's column as a tool tip wherever the column is narrower than its title:
// a header whose columns share a room narrower than their titles elides them, and the user must still be able to
// read each one. A title with a tool tip of its own from the model keeps that one. One filter on the application
// serves every header.
class HeaderTitleTips : public QObject
{
    Q_OBJECT
public:
    // Offers the titles from now on; safe to call more than once.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
