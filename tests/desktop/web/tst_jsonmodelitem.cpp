/*
 * Checks the item tree that QJsonModel::loadJson builds from parsed JSON, and the row and child
 * lookups of JsonModelItem. The loading tests parse a literal, hold the returned root in a
 * unique_ptr and compare child keys in row order; the last test links items by hand.
 */
#include "desktop/web/JsonModelItem.h"
#include "desktop/web/QJsonModel.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <memory>

namespace {
// Text that does not parse yields an empty object and no error, so a typo in a literal shows up as
// a root without children.
QJsonValue parsed(const char *json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QStringList childKeys(const JsonModelItem *item)
{
    QStringList keys;
    for (int row = 0; row < item->childCount(); ++row)
        keys.append(item->child(row)->key());
    return keys;
}

} // namespace

class TestJsonModelItem : public QObject
{
    Q_OBJECT
private slots:
    void membersInNameOrderWithTheirTypes();
    void excludedMembersGoWithTheirSubtrees();
    void emptyContainersHaveNoChildren_data();
    void emptyContainersHaveNoChildren();
    void rowsAndChildrenOutOfRange();
};

void TestJsonModelItem::membersInNameOrderWithTheirTypes()
{
    // The literal names b first, but the rows follow the sorted keys: a is row 0 and b row 1.
    // Array elements get their index as key, "0" and "1".
    std::unique_ptr<JsonModelItem> root(QJsonModel::loadJson(parsed(R"({"b": 1, "a": [true, null]})")));
    QCOMPARE(root->key(), QStringLiteral("root"));
    QVERIFY(!root->parent());
    QCOMPARE(childKeys(root.get()), (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
    const JsonModelItem *a = root->child(0);
    QCOMPARE(a->type(), QJsonValue::Array);
    // A container carries no value of its own; an invalid and a null variant both pass.
    QVERIFY(!a->value().isValid() || a->value().isNull());
    QCOMPARE(childKeys(a), (QStringList { QStringLiteral("0"), QStringLiteral("1") }));
    QCOMPARE(a->child(0)->type(), QJsonValue::Bool);
    QCOMPARE(a->child(0)->value(), QVariant(true));
    QCOMPARE(a->child(1)->type(), QJsonValue::Null);
    QCOMPARE(a->child(1)->parent(), a);
    const JsonModelItem *b = root->child(1);
    QCOMPARE(b->type(), QJsonValue::Double);
    QCOMPARE(b->value().toDouble(), 1.0);
    QCOMPARE(b->row(), 1);
}

void TestJsonModelItem::excludedMembersGoWithTheirSubtrees()
{
    // The filter "pass" matches anywhere in a key and ignores case, so Password, passhash and the
    // nested userPASSword go. The key inner does not match but goes with its parent, which leaves
    // name with id.
    std::unique_ptr<JsonModelItem> root(QJsonModel::loadJson(
        parsed(R"({"Password": {"inner": 1}, "passhash": "123", "name": {"userPASSword": 2, "id": 7}})"),
        { QStringLiteral("pass") }));
    QCOMPARE(childKeys(root.get()), QStringList { QStringLiteral("name") });
    QCOMPARE(childKeys(root->child(0)), QStringList { QStringLiteral("id") });
}

void TestJsonModelItem::emptyContainersHaveNoChildren_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("object") << QByteArray("{}");
    QTest::newRow("array") << QByteArray("[]");
}

void TestJsonModelItem::emptyContainersHaveNoChildren()
{
    QFETCH(QByteArray, json);
    std::unique_ptr<JsonModelItem> root(QJsonModel::loadJson(parsed(json.constData())));
    QCOMPARE(root->childCount(), 0);
    QVERIFY(!root->child(0));
}

void TestJsonModelItem::rowsAndChildrenOutOfRange()
{
    JsonModelItem root;
    auto *first = new JsonModelItem(&root);
    auto *second = new JsonModelItem(&root);
    // The constructor's parent argument does not add the item to the parent's children: after
    // these two calls child(2) is still null.
    root.appendChild(first);
    root.appendChild(second);
    // An item without a parent reports row 0, the same as a first child.
    QCOMPARE(root.row(), 0);
    QCOMPARE(second->row(), 1);
    QVERIFY(!root.child(-1));
    QVERIFY(!root.child(2));
    QCOMPARE(root.child(1), second);
}

VRAX_TEST_MAIN(TestJsonModelItem)
#include "tst_jsonmodelitem.moc"
