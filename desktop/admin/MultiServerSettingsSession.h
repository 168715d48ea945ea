#pragma once

#include "desktop/admin/MultiServerSettingsBaseObject.h"
#include "desktop/admin/SectionSetting.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>

// One run of the multi-server settings editor: loads the settings schema of every server and the current values of
// every object, merges them into one structure for the editor page, sends the changes to every object and keeps a
// result per object. A load ends as soon as one object failed; a save lets each object succeed or fail alone.
class MultiServerSettingsSession : public QObject
{
    Q_OBJECT

public:
    explicit MultiServerSettingsSession(QObject *parent = nullptr);
    ~MultiServerSettingsSession() override;

    void setObjects(MultiServerSettingsObjectList objects);
    // Starts the load; false when no schema request could be sent.
    bool generateSettings();
    // Sends the same changes, an object of changed settings per section name, to every object.
    void saveSettings(const QJsonObject &body);

    const QList<SectionSetting> &schemaStructure() const { return m_schemaStructure; }
    const MultiServerSettingsObjectList &objects() const { return m_objects; }
    bool canBeClosed() const;
    bool isFinished() const;
    QList<int> accountIds() const;
    void acknowledgeResults();

signals:
    void schemaStructureGenerated();
    // Once per session: the load failed, or every save request returned. Receivers may destroy the session.
    void finished();
    void resultsAcknowledged();

private:
    using ObjectGroup = QList<MultiServerSettingsBaseObject *>;
    struct AdditionalDataPosition
    {
        int resultIndex;
        int sectionIndex;
        int settingIndex;
    };
    enum class Phase { Idle, Loading, Editing, Saving, Ended };

    void requestSchema(Account *account, const QUrl &url);
    void processSchemaReply(const QJsonObject &reply, const QUrl &requestUrl);
    void processSchemaProperties(const ObjectGroup &objects, const QJsonObject &propertyObject, int resultIndex);
    void processSchemaObject(
        const ObjectGroup &objects, const QString &key, const QJsonObject &propertyObject, int resultIndex);
    std::shared_ptr<ValueSetting> createSetting(
        const ObjectGroup &objects, const QString &key, const QString &type, const QJsonObject &meta) const;
    bool isAcceptedSection(const QString &key) const;
    void requestAdditionalData(const ObjectGroup &objects, int resultIndex, int sectionIndex, int settingIndex);
    void deliverAdditionalData(
        const AdditionalDataPosition &position, const AdditionalDataRequest &request, const QJsonObject &reply);
    std::shared_ptr<ValueSetting> settingAt(const AdditionalDataPosition &position) const;
    bool isAdditionalDataComplete() const;
    void unifySchemaResults();
    void requestValues();
    void applySettingsValues(const QJsonObject &reply);
    void removeEmptySections();

    ObjectGroup schemaGroup(const QUrl &url) const;
    void failGroup(const ObjectGroup &objects, const QString &message);
    // The account of the object, or null after failing the object for it.
    Account *accountOrFail(MultiServerSettingsBaseObject &object);
    bool everyObjectIs(MultiServerSettingsBaseObject::State state) const;
    bool abortOnFailure();
    void checkSchemasComplete();
    void checkAdditionalDataComplete();
    void checkValuesComplete();
    void checkSaveComplete();
    void end();

    MultiServerSettingsObjectList m_objects;
    QList<QList<SectionSetting>> m_schemaResults;
    QList<SectionSetting> m_schemaStructure;
    QList<AdditionalDataPosition> m_pendingAdditionalData;
    QStringList m_acceptedSections;
    QStringList m_excludedSections;
    Phase m_phase = Phase::Idle;
};
