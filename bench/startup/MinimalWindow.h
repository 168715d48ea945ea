#pragma once

#include <QMainWindow>
#include <QStandardItemModel>
#include <QTreeView>
#include <memory>

// The baseline of the start-up benchmark: a minimal Qt Widgets program's window, a main window with a tree view of
// 100 rows, shown at once.
inline std::unique_ptr<QMainWindow> showMinimalWindow()
{
    auto window = std::make_unique<QMainWindow>();
    auto *tree = new QTreeView(window.get());
    auto *model = new QStandardItemModel(tree);
    for (int row = 0; row < 100; ++row)
        model->appendRow(new QStandardItem(QStringLiteral("Row %1").arg(row)));
    tree->setModel(model);
    window->setCentralWidget(tree);
    window->resize(1024, 700);
    window->show();
    return window;
}
