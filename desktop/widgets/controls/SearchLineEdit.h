#pragma once

#include "CustomLineEdit.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QVariant>

// The search field with filter chips at its left end; typed text starts after the last chip.
class SearchLineEdit : public CustomLineEdit
{
    Q_OBJECT
public:
    using Filter = QPair<QString, QVariant>;

    explicit SearchLineEdit(QWidget *parent = nullptr);
    ~SearchLineEdit() override;

    void addFilter(const QString &text, const QVariant &value);
    void setFilters(const QList<Filter> &filters);
    void removeFilterAt(int index);
    QVariantList filterValues() const;
    QColor chipColor() const { return m_chipColor; }
    // The rectangle of each chip, left to right.
    QList<QRect> chipRects() const;

signals:
    void filtersChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    int extraTextMargin(bool rightSide) const override;

private:
    void filtersWereChanged();
    int chipWidth(const Filter &filter) const;

    QList<Filter> m_filters;
    QColor m_chipColor;
};
