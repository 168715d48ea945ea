/*
 * Builds a row of icon and text for each place that shows the action, and refreshes it whenever
 * the action changes.
 */
#include "SortActionWidgetItem.h"

#include <QHBoxLayout>
#include <QLabel>

SortActionWidgetItem::SortActionWidgetItem(QObject *parent)
    : QWidgetAction(parent)
{ }

QWidget *SortActionWidgetItem::createWidget(QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("sortActionWidgetItem"));
    row->setCursor(Qt::PointingHandCursor);
    auto *icon = new QLabel(row);
    icon->setFixedSize(20, 20);
    auto *text = new QLabel(row);
    text->setProperty("texttype", QStringLiteral("customLabel"));
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(4);
    layout->addWidget(icon);
    layout->addWidget(text);
    const auto update = [this, icon, text] {
        icon->setPixmap(this->icon().pixmap(icon->size(), QIcon::Normal, QIcon::Off));
        text->setText(this->text());
    };
    // With the row as context the connection ends when the row is deleted, so the lambda never
    // reaches labels that are gone.
    connect(this, &QAction::changed, row, update);
    update();
    return row;
}
