#pragma once

#include <QLayout>
#include <functional>

// A main column with a side column of fixed-width tiles (graphs and their legend) at its right, as long as the main
// column keeps its minimum width (or the width it needs beside it) there; in a narrower place the side column moves
// below the main column, so that the page never gets wider than its pane. The main column takes the width that is left.
class SideColumnLayout : public QLayout
{
public:
    SideColumnLayout(QLayout *main, QLayout *side, int spacing);
    ~SideColumnLayout() override;

    // The width the main column needs beside the side column beyond its own minimum (a table that shows all its
    // columns only from that width on), asked whenever the columns are placed. Below it the side column moves below,
    // while the main column keeps its own minimum as its least width.
    void setMainWidthBeside(std::function<int()> width);

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

private:
    // The two columns in the content width; side by side when the main column keeps its minimum.
    struct Placement
    {
        QRect main;
        QRect side;
    };
    Placement place(const QRect &area) const;
    static int heightAt(const QLayoutItem *item, int width);

    QLayoutItem *m_main = nullptr;
    QLayoutItem *m_side = nullptr;
    int m_spacing;
    std::function<int()> m_mainWidthBeside;
};
