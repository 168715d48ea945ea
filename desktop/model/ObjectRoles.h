#pragma once

#include <Qt>

// Item-model roles of object rows. The numbers are fixed: the tree models, the sensor and table models, their
// delegates, the proxies and the context menus all read the same ones.
namespace ObjectRoles {
enum Role : int {
    ObjectTypeRole = Qt::UserRole + 2, // 258: Vrax::TreeObjectType; 1 marks a loading (placeholder) row
    ObjectRole = Qt::UserRole + 3, // 259: the record
    ObjIdRole = Qt::UserRole + 4, // 260
    AccountSqlIdRole = Qt::UserRole + 5, // 261: tree rows; the paged tables keep a parent id or a time here
    SecondaryId = AccountSqlIdRole,
    StatusRole = Qt::UserRole + 6, // 262: tree rows; the paged tables keep a raw value for sorting here
    RawValue = StatusRole,
    ParentObjIdRole = Qt::UserRole + 7, // 263
    LastValueRole = ParentObjIdRole, // 263 in the sensor models
    CommentsRole = Qt::UserRole + 8, // 264
    IntervalRole = CommentsRole, // 264 in the sensor models
    HasSensorsRole = Qt::UserRole + 9, // 265
    SqlIdRole = Qt::UserRole + 10, // 266: the account of the row's object
    PathRole = Qt::UserRole + 11, // 267
    StorageIdRole = Qt::UserRole + 12, // 268: answered on every column
    HighlightedRole = Qt::UserRole + 15, // 271: the one row a sensor list marks for the user
    StatusTextRole = Qt::UserRole + 16, // 272: the translated name of the raw status
};
} // namespace ObjectRoles
