#pragma once

#include <QListView>

// The popup view that plain combo boxes are given, so that separator rows are drawn as thin lines.
class ComboBoxListView : public QListView
{
    Q_OBJECT
public:
    explicit ComboBoxListView(QWidget *parent = nullptr);
    ~ComboBoxListView() override;
};
