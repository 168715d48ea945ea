#pragma once

#include <QList>

class QAbstractItemView;
class QHeaderView;

// How the columns of a list or table take the width it gives them: what each needs for its title and its texts, and
// their shares of a room narrower than that.
namespace ColumnWidths {

// The header of a table's or tree's columns; none for a list without one.
QHeaderView *columnHeader(const QAbstractItemView *list);

// The width of a section's title. A section titled by an icon alone needs the icon and the header's padding, not the
// room for a sort mark that the header reserves in every section's size hint.
int titleWidth(const QHeaderView *header, int logical);

// The least a section takes: its title. A stretched last section never shrinks below its size from before it was
// stretched, the default size: giving it less room would push the list into a sideways scroll.
int leastWidth(const QHeaderView *header, int logical);

// What a section needs: the width of its cells' texts, and never less than its least width.
int neededWidth(const QAbstractItemView *list, const QHeaderView *header, int logical);

// The width the shown columns need for their titles alone (their least widths).
int titlesWidth(const QHeaderView *header);

// The width the columns need for the texts of the rows shown, each at least as wide as its title.
int sectionsWidth(const QAbstractItemView *list, const QHeaderView *header);

// What a list shows beside its columns: row header, vertical scroll bar and frame.
int chromeWidth(const QAbstractItemView *list);

// Sizes the columns to their texts within the room the list gives them: a stretched last column takes what the
// others leave. The columns served first (logical indexes, in their order) keep their texts whole while the others
// can still show their titles, or what is left of them where even those do not fit.
void fitColumns(const QAbstractItemView *list, QHeaderView *header, int room, const QList<int> &servedFirst = {});

} // namespace ColumnWidths
