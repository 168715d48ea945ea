#pragma once

#include <Qt>

// Item-model roles of object rows, shared by the table models, their delegates and the proxies.
namespace ObjectRoles {
enum Role : int {
    ObjectType = Qt::UserRole + 2, // 258: Vrax::TreeObjectType; 1 marks the paged model's loading row
    Record = Qt::UserRole + 3, // 259
    Id = Qt::UserRole + 4, // 260
    SecondaryId = Qt::UserRole + 5, // 261: a parent id or a time
    RawValue = Qt::UserRole + 6, // 262: raw value for sorting and filtering
    AccountSqlId = Qt::UserRole + 10, // 266
    SensorPath = Qt::UserRole + 11, // 267
};
} // namespace ObjectRoles
