<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../dialogs/AboutDialog.cpp" line="+46"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>© 2008–%1 Bremwick. All rights reserved.</source>
        <translation>© 2008–%1 Bremwick. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Qt Version %1</source>
        <translation>Qt-Version %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>About Vrax</source>
        <translation>Über Vrax</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;p&gt;&lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;QtKeychain&lt;/a&gt; is used under the &lt;a href=&quot;https://opensource.org/license/bsd-3-clause&quot;&gt;Modified BSD License&lt;/a&gt;:&lt;/p&gt;&lt;p&gt;Copyright (C) 2011-2019 Frank Osterfeld &amp;lt;frank.osterfeld@gmail.com&amp;gt;&lt;/p&gt;&lt;p&gt;Redistribution and use in source and binary forms, with or without modification, are permitted provided that the following conditions are met:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Redistributions of source code must retain the above copyright notice, this list of conditions and the following disclaimer.&lt;/li&gt;&lt;li&gt;Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the following disclaimer in the documentation and/or other materials provided with the distribution.&lt;/li&gt;&lt;li&gt;Neither the name of the copyright holder nor the names of its contributors may be used to endorse or promote products derived from this software without specific prior written permission.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS &quot;AS IS&quot; AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT HOLDER OR CONTRIBUTORS BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;QtKeychain&lt;/a&gt; wird unter der &lt;a href=&quot;https://opensource.org/license/bsd-3-clause&quot;&gt;Modified BSD License&lt;/a&gt; verwendet (der Lizenztext ist nur im englischen Original verbindlich):&lt;/p&gt;&lt;p&gt;Copyright (C) 2011-2019 Frank Osterfeld &amp;lt;frank.osterfeld@gmail.com&amp;gt;&lt;/p&gt;&lt;p&gt;Redistribution and use in source and binary forms, with or without modification, are permitted provided that the following conditions are met:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Redistributions of source code must retain the above copyright notice, this list of conditions and the following disclaimer.&lt;/li&gt;&lt;li&gt;Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the following disclaimer in the documentation and/or other materials provided with the distribution.&lt;/li&gt;&lt;li&gt;Neither the name of the copyright holder nor the names of its contributors may be used to endorse or promote products derived from this software without specific prior written permission.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS &quot;AS IS&quot; AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT HOLDER OR CONTRIBUTORS BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AbstractChannelTableModel</name>
    <message>
        <location filename="../../dashboard/AbstractChannelTableModel.cpp" line="+9"/>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last Value</source>
        <translation>Letzter Wert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
</context>
<context>
    <name>AbstractPolyvaneSetSensorTableModel</name>
    <message>
        <location filename="../../dashboard/AbstractPolyvaneSetSensorTableModel.cpp" line="+13"/>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
</context>
<context>
    <name>AbstractSensorView</name>
    <message>
        <location filename="../../views/AbstractSensorView.cpp" line="+94"/>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Probe &gt; Group &gt; Device</source>
        <translation>Probe &gt; Gruppe &gt; Gerät</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down for</source>
        <translation>Fehler seit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Value</source>
        <translation>Letzter Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Message</source>
        <translation>Letzte Meldung</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>View in a list</source>
        <translation>Als Liste anzeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>View in a table</source>
        <translation>Als Tabelle anzeigen</translation>
    </message>
</context>
<context>
    <name>AccountEditDialog</name>
    <message>
        <location filename="../../dialogs/AccountEditDialog.cpp" line="+46"/>
        <source>Edit Account</source>
        <translation>Konto bearbeiten</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+31"/>
        <source>New Account</source>
        <translation>Neues Konto</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The account could not be saved in the local database, %1.</source>
        <translation>Das Konto konnte nicht in der lokalen Datenbank gespeichert werden, %1.</translation>
    </message>
</context>
<context>
    <name>AccountListModel</name>
    <message>
        <location filename="../../dialogs/AccountListModel.cpp" line="+38"/>
        <source>API v2 activated:</source>
        <translation>API v2 aktiviert:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>API v2 enabled:</source>
        <translation>API v2 eingeschaltet:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>AccountSettingsWidget</name>
    <message>
        <location filename="../../dialogs/AccountSettingsWidget.ui" line="+69"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+28"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Login Name</source>
        <translation>Login-Name</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../dialogs/AccountSettingsWidget.cpp" line="+203"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Login using SSO</source>
        <translation>Mit SSO anmelden</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Login using Auth0</source>
        <translation>Mit Auth0 anmelden</translation>
    </message>
    <message>
        <location filename="../../dialogs/AccountSettingsWidget.cpp" line="-109"/>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Stored password</source>
        <translation>Gespeichertes Passwort</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>Re-enter your password</source>
        <translation>Geben Sie Ihr Passwort erneut ein</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>The Vrax server is unavailable. Vrax Desktop will keep trying to connect.</source>
        <translation>Der Vrax-Server ist nicht erreichbar. Vrax Desktop versucht weiterhin, eine Verbindung herzustellen.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>This server is running Vrax version %1. We only support %2 or higher.</source>
        <translation>Auf diesem Server läuft Vrax-Version %1. Unterstützt wird nur Version %2 oder höher.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This server is running Vrax version %1. For SSO the version must be %2 or higher.</source>
        <translation>Auf diesem Server läuft Vrax-Version %1. Für SSO muss die Version %2 oder höher sein.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A connection to this Vrax server with the same user account already exists. Note that you can only connect the same user account with the same Vrax server once.</source>
        <translation>Es besteht bereits eine Verbindung zu diesem Vrax-Server mit demselben Benutzerkonto. Beachten Sie, dass Sie dasselbe Benutzerkonto nur einmal mit demselben Vrax-Server verbinden können.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A connection to this Vrax server already exists. Note that Vrax Desktop does not support multiple connections to the same Vrax server.</source>
        <translation>Es besteht bereits eine Verbindung zu diesem Vrax-Server. Beachten Sie, dass Vrax Desktop keine mehrfachen Verbindungen zum selben Vrax-Server unterstützt.</translation>
    </message>
</context>
<context>
    <name>ActionDelete</name>
    <message numerus="yes">
        <location filename="../../dialogs/DeleteWarningCounter.cpp" line="+162"/>
        <source>Are you sure you want to delete %n sensor(s)?</source>
        <translation>
            <numerusform>Möchten Sie %n Sensor wirklich löschen?</numerusform>
            <numerusform>Möchten Sie %n Sensoren wirklich löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n sensor(s)</source>
        <translation>
            <numerusform>%n Sensor</numerusform>
            <numerusform>%n Sensoren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n group(s)</source>
        <translation>
            <numerusform>%n Gruppe</numerusform>
            <numerusform>%n Gruppen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n device(s)</source>
        <translation>
            <numerusform>%n Gerät</numerusform>
            <numerusform>%n Geräte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are about to delete %1.</source>
        <translation>Sie sind dabei, %1 zu löschen.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Review your selection list to make sure that no monitoring objects are unintentionally affected.</source>
        <translation>Prüfen Sie Ihre Auswahl, damit keine Überwachungsobjekte ungewollt betroffen sind.</translation>
    </message>
</context>
<context>
    <name>ActionRename</name>
    <message>
        <location filename="../../dialogs/ActionRename.cpp" line="+56"/>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
</context>
<context>
    <name>AddDialog</name>
    <message>
        <location filename="../../qml/polyvane/dashboard/AddDialog.qml" line="+91"/>
        <location line="+48"/>
        <source>New widget</source>
        <translation>Neues Widget</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Add Widget</source>
        <translation>Widget hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Widget</source>
        <translation>Widget bearbeiten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Donut</source>
        <translation>Donut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor Channel</source>
        <translation>Sensorkanal</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Select the Vrax objects you want to display in the widget.</source>
        <translation>Wählen Sie die Vrax-Objekte aus, die das Widget anzeigen soll.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polyvane Sets</source>
        <translation>Polyvane-Sets</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Select all objects</source>
        <translation>Alle Objekte auswählen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delete widget</source>
        <translation>Widget löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to delete this widget?</source>
        <translation>Möchten Sie dieses Widget wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>AddDialogChannelSelection</name>
    <message>
        <location filename="../../qml/polyvane/dashboard/AddDialogChannelSelection.qml" line="+43"/>
        <source>Select up to five channels that you want to display in the widget.</source>
        <translation>Wählen Sie bis zu fünf Kanäle aus, die das Widget anzeigen soll.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading channels...</source>
        <translation>Kanäle werden geladen...</translation>
    </message>
</context>
<context>
    <name>AddDialogSensorChannelSelection</name>
    <message>
        <location filename="../../qml/polyvane/dashboard/AddDialogSensorChannelSelection.qml" line="+58"/>
        <source>Search for sensors by ID, name, tag, or custom tag.</source>
        <translation>Suchen Sie Sensoren nach ID, Name, Tag oder eigenem Tag.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter search criteria</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select the sensor that you want to display in the widget.</source>
        <translation>Wählen Sie den Sensor aus, den das Widget anzeigen soll.</translation>
    </message>
</context>
<context>
    <name>AddDialogSensorTableModel</name>
    <message>
        <location filename="../../dashboard/AddDialogSensorTableModel.cpp" line="+11"/>
        <source>&lt;ID %1 not found&gt;</source>
        <translation>&lt;ID %1 nicht gefunden&gt;</translation>
    </message>
</context>
<context>
    <name>AddSensorsItem</name>
    <message>
        <location filename="../../qml/polyvane/sets/AddSensorsItem.qml" line="+55"/>
        <source>Add Sensors</source>
        <translation>Sensoren hinzufügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Search sensors</source>
        <translation>Sensoren suchen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter search criteria</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1/%2 sensors</source>
        <translation>%1/%2 Sensoren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No sensors have been found</source>
        <translation>Keine Sensoren gefunden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search for sensors by ID, name, tag, or custom tag</source>
        <translation>Suchen Sie Sensoren nach ID, Name, Tag oder eigenem Tag</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add Sensors to Set</source>
        <translation>Sensoren zum Set hinzufügen</translation>
    </message>
</context>
<context>
    <name>AlarmTableWidget</name>
    <message>
        <location filename="../../pages/AlarmTableWidget.cpp" line="+67"/>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down for</source>
        <translation>Fehler seit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Value</source>
        <translation>Letzter Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
</context>
<context>
    <name>AlarmsView</name>
    <message>
        <location filename="../../views/AlarmsView.cpp" line="+61"/>
        <source>No Sorting</source>
        <translation>Keine Sortierung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Value</source>
        <translation>Letzter Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down for</source>
        <translation>Fehler seit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Probe &gt; Group &gt; Device</source>
        <translation>Probe &gt; Gruppe &gt; Gerät</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Select an alarm to see its details.</source>
        <translation>Wählen Sie einen Alarm aus, um seine Details zu sehen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show sensors in the Down status</source>
        <translation>Sensoren im Status „Fehler“ anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show sensors in the Down (Partial) status</source>
        <translation>Sensoren im Status „Fehler (teilweise)“ anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show sensors in the Down (Acknowledged) status</source>
        <translation>Sensoren im Status „Fehler (bestätigt)“ anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show sensors in the Warning status</source>
        <translation>Sensoren im Status „Warnung“ anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show sensors in the Unusual status</source>
        <translation>Sensoren im Status „Ungewöhnlich“ anzeigen</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>AllSetsTableModel</name>
    <message>
        <location filename="../../dashboard/AllSetsTableModel.cpp" line="+118"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source># Sensors</source>
        <translation># Sensoren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source># Servers</source>
        <translation># Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
</context>
<context>
    <name>AppMessageWidget</name>
    <message>
        <location filename="../../widgets/controls/AppMessageWidget.cpp" line="+46"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AssetsRequest</name>
    <message>
        <location filename="../../api/AssetsRequest.cpp" line="+86"/>
        <source>Incorrect request initialization (1)</source>
        <translation>Anfrage falsch vorbereitet (1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect request initialization (2)</source>
        <translation>Anfrage falsch vorbereitet (2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect request initialization (3)</source>
        <translation>Anfrage falsch vorbereitet (3)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incorrect request initialization (4)</source>
        <translation>Anfrage falsch vorbereitet (4)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Unknown RequestType</source>
        <translation>Unbekannte Anfrageart</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Not implemented yet!</source>
        <translation>Noch nicht umgesetzt!</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Unexpected Json format</source>
        <translation>Unerwartetes JSON-Format</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Internal connection timed out</source>
        <translation>Zeitüberschreitung der internen Verbindung</translation>
    </message>
</context>
<context>
    <name>Auth0Helper</name>
    <message>
        <location filename="../../api/Auth0Helper.cpp" line="+49"/>
        <source>No valid token received.</source>
        <translation>Kein gültiges Token erhalten.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid JWT received.</source>
        <translation>Ungültiges JWT erhalten.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Invalid JWT values received.</source>
        <translation>Ungültige JWT-Werte erhalten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid username or password</source>
        <translation>Ungültiger Benutzername oder ungültiges Passwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network error: %1</source>
        <translation>Netzwerkfehler: %1</translation>
    </message>
</context>
<context>
    <name>Auth0LoginDialog</name>
    <message>
        <location filename="../../api/Auth0LoginDialog.ui" line="+17"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>BaseActionDialog</name>
    <message>
        <location filename="../../dialogs/BaseActionDialog.cpp" line="+152"/>
        <location line="+11"/>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Pausing</source>
        <translation>Wird pausiert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acknowledge</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acknowledging</source>
        <translation>Wird bestätigt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resuming</source>
        <translation>Wird fortgesetzt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulating an error on</source>
        <translation>Fehler wird simuliert für</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleting</source>
        <translation>Wird gelöscht:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Renaming</source>
        <translation>Wird umbenannt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maintaining</source>
        <translation>Wartungsfenster wird gesetzt für</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan Now</source>
        <translation>Jetzt scannen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scanning</source>
        <translation>Wird gescannt:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Set One-Time Maintenance Window for</source>
        <translation>Einmaliges Wartungsfenster festlegen für</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n Selected Object(s)</source>
        <translation>
            <numerusform>%n ausgewähltes Objekt</numerusform>
            <numerusform>%n ausgewählte Objekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n Object(s)</source>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BaseDelegate</name>
    <message>
        <location filename="../../widgets/BaseDelegate.cpp" line="+43"/>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>BaseRequest</name>
    <message>
        <location filename="../../api/BaseRequest.cpp" line="+44"/>
        <source>Could not connect to Vrax. Check the entered URL and the protocol and port settings.</source>
        <translation>Keine Verbindung zu Vrax möglich. Prüfen Sie die eingegebene URL sowie die Protokoll- und Port-Einstellungen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Vrax server closed the connection before its reply was complete.</source>
        <translation>Der Vrax-Server hat die Verbindung getrennt, bevor seine Antwort vollständig war.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection closed by the server.</source>
        <translation>Verbindung vom Server getrennt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>Timed out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>Timed out.</source>
        <translation>Zeitüberschreitung.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Invalid hostname</source>
        <translation>Ungültiger Hostname</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operation cancelled</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Vrax server answers in plain HTTP, not in HTTPS. Choose HTTP as the protocol.</source>
        <translation>Der Vrax-Server antwortet mit einfachem HTTP, nicht mit HTTPS. Wählen Sie HTTP als Protokoll.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server speaks HTTP, not HTTPS.</source>
        <translation>Der Server spricht HTTP, nicht HTTPS.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SSL handshake failed</source>
        <translation>SSL-Handshake fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insufficient access rights</source>
        <translation>Unzureichende Zugriffsrechte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Vrax server is not responding properly</source>
        <translation>Der Vrax-Server antwortet nicht korrekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid username or password</source>
        <translation>Ungültiger Benutzername oder ungültiges Passwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid operation</source>
        <translation>Ungültiger Vorgang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+420"/>
        <location line="+62"/>
        <location line="+62"/>
        <source>Invalid JSON</source>
        <translation>Ungültiges JSON</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The reply of the Vrax server is larger than %1 MB.</source>
        <translation>Die Antwort des Vrax-Servers ist größer als %1 MB.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The account of this request no longer exists</source>
        <translation>Das Konto dieser Anfrage existiert nicht mehr</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>SSL error</source>
        <translation>SSL-Fehler</translation>
    </message>
    <message>
        <location filename="../../api/GetAPIv2CustomEndpointRequest.cpp" line="+18"/>
        <source>The account is not logged in to APIv2.</source>
        <translation>Das Konto ist nicht bei APIv2 angemeldet.</translation>
    </message>
    <message>
        <location filename="../../api/GetAPIv2DeviceIconListRequest.cpp" line="+11"/>
        <source>Json array expected!</source>
        <translation>JSON-Array erwartet!</translation>
    </message>
    <message>
        <location filename="../../api/GetAPIv2DeviceIconRequest.cpp" line="+27"/>
        <source>Not logged in to the API</source>
        <translation>Nicht bei der API angemeldet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid icon name</source>
        <translation>Ungültiger Symbolname</translation>
    </message>
</context>
<context>
    <name>BaseView</name>
    <message>
        <location filename="../../views/BaseView.cpp" line="+57"/>
        <source>Invalid Operation</source>
        <translation>Ungültiger Vorgang</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You cannot perform this shortcut operation.</source>
        <translation>Dieser Vorgang ist per Tastenkürzel nicht möglich.</translation>
    </message>
</context>
<context>
    <name>Breakout</name>
    <message>
        <location filename="../../dialogs/Breakout.cpp" line="+203"/>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Score: %1</source>
        <translation>Ihre Punkte: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press &apos;Space&apos; to try again!</source>
        <translation>Leertaste drücken für neuen Versuch!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Victory</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press &apos;Space&apos; for next level!</source>
        <translation>Leertaste drücken für nächstes Level!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Press &apos;Space&apos; to start!</source>
        <translation>Leertaste drücken zum Starten!</translation>
    </message>
</context>
<context>
    <name>BulkActionsWidget</name>
    <message>
        <location filename="../../dialogs/BulkActionsWidget.cpp" line="+66"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause selected objects</source>
        <translation>Ausgewählte Objekte pausieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resume selected objects</source>
        <translation>Ausgewählte Objekte fortsetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan selected objects</source>
        <translation>Ausgewählte Objekte scannen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>selection</source>
        <translation>Auswahl</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n Object(s)</source>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategorySearchResults</name>
    <message>
        <location filename="../../qml/polyvane/search/CategorySearchResults.qml" line="+59"/>
        <source>Show more</source>
        <translation>Mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>CertificateQuestion</name>
    <message>
        <location filename="../../api/CertificateQuestion.cpp" line="+37"/>
        <source>The Vrax server uses a certificate that cannot be validated. Vrax Desktop does not trust this certificate.</source>
        <translation>Der Vrax-Server verwendet ein Zertifikat, das nicht geprüft werden kann. Vrax Desktop vertraut diesem Zertifikat nicht.</translation>
    </message>
</context>
<context>
    <name>CertificateTrustDialog</name>
    <message>
        <location filename="../../api/CertificateTrustDialog.ui" line="+7"/>
        <source>Untrusted Certificate</source>
        <translation>Nicht vertrauenswürdiges Zertifikat</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This server has a certificate that is not verifiable.</source>
        <translation>Dieser Server hat ein Zertifikat, das nicht überprüft werden kann.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Would you like to trust it anyway?</source>
        <translation>Möchten Sie ihm trotzdem vertrauen?</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Its certificate differs from the one you trusted before for this server.</source>
        <translation>Sein Zertifikat unterscheidet sich von dem, dem Sie bei diesem Server zuvor vertraut haben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trusted Before</source>
        <translation>Bisher vertraut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presented Now</source>
        <translation>Jetzt vorgelegt</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+5"/>
        <source>Certificate</source>
        <translation>Zertifikat</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>SHA1 Fingerprint</source>
        <translation>SHA1-Fingerabdruck</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Issued On</source>
        <translation>Ausgestellt am</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Valid Until</source>
        <translation>Gültig bis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject</source>
        <translation>Inhaber</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Common Name</source>
        <translation>Allgemeiner Name</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>Unit</source>
        <translation>Organisationseinheit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Issuer</source>
        <translation>Aussteller</translation>
    </message>
    <message>
        <location filename="../../api/CertificateTrustDialog.cpp" line="+45"/>
        <location line="+26"/>
        <source>Show Details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hide Details</source>
        <translation>Details ausblenden</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Expired On</source>
        <translation>Abgelaufen am</translation>
    </message>
</context>
<context>
    <name>ChannelsListWidget</name>
    <message>
        <location filename="../../pages/ChannelsListWidget.cpp" line="+34"/>
        <location line="+5"/>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Value</source>
        <translation>Letzter Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Show hidden channels</source>
        <translation>Ausgeblendete Kanäle anzeigen</translation>
    </message>
</context>
<context>
    <name>CheckConnection</name>
    <message>
        <location filename="../../qml/templatetransfer/CheckConnection.qml" line="+21"/>
        <location line="+99"/>
        <source>Check connection</source>
        <translation>Verbindung prüfen</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Select templates</source>
        <translation>Vorlagen auswählen</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Testing connection</source>
        <translation>Verbindung wird geprüft</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Connection succesful</source>
        <translation>Verbindung erfolgreich</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>All servers must successfully connect to Vrax Polyvane in order to transfer templates. The connectivity test might take a moment. If the connection fails, check the proxy or network settings of the respective server.</source>
        <translation>Alle Server müssen sich erfolgreich mit Vrax Polyvane verbinden, damit Vorlagen übertragen werden können. Die Verbindungsprüfung kann einen Moment dauern. Schlägt die Verbindung fehl, prüfen Sie die Proxy- oder Netzwerkeinstellungen des jeweiligen Servers.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source server</source>
        <translation>Quellserver</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Target server</source>
        <translation>Zielserver</translation>
    </message>
</context>
<context>
    <name>CheckForUpdatesDialog</name>
    <message>
        <location filename="../../lifecycle/CheckForUpdatesDialog.cpp" line="+6"/>
        <source>Checking for updates...</source>
        <translation>Es wird nach Aktualisierungen gesucht...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Update</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vrax Desktop %1 is up to date.</source>
        <translation>Vrax Desktop %1 ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vrax Desktop %1 is available. You are using version %2.</source>
        <translation>Vrax Desktop %1 ist verfügbar. Sie verwenden Version %2.</translation>
    </message>
</context>
<context>
    <name>ChordDiagramView</name>
    <message>
        <location filename="../../charts/ChordDiagramArcGraphicsItem.cpp" line="+13"/>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
</context>
<context>
    <name>ChordDiagramWidget</name>
    <message>
        <location filename="../../charts/ChordDiagramWidget.cpp" line="+87"/>
        <source>%1 error: %2</source>
        <translation>Fehler bei %1: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+14"/>
        <source>Delete Toplist</source>
        <translation>Topliste löschen</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The toplist could not be deleted: %1</source>
        <translation>Die Topliste konnte nicht gelöscht werden: %1</translation>
    </message>
</context>
<context>
    <name>ClassicTreeSwitcherWidget</name>
    <message>
        <location filename="../../views/ClassicTreeSwitcherWidget.cpp" line="+66"/>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
</context>
<context>
    <name>ClassicTreeView</name>
    <message>
        <location filename="../../views/ClassicTreeView.cpp" line="+191"/>
        <source>No items</source>
        <translation>Keine Einträge</translation>
    </message>
</context>
<context>
    <name>ClassicTreeViewProxyModel</name>
    <message>
        <location filename="../../model/ClassicTreeViewProxyModel.cpp" line="+22"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Value</source>
        <translation>Letzter Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
</context>
<context>
    <name>CloneConfirmationDialog</name>
    <message>
        <location filename="../../dialogs/CloneConfirmationDialog.cpp" line="+36"/>
        <location line="+3"/>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP or DNS Name</source>
        <translation>IP-Adresse oder DNS-Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Service URL</source>
        <translation>Dienst-URL</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Cloning into %1...</source>
        <translation>Klonen in %1...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cloning into %1</source>
        <translation>Klonen in %1</translation>
    </message>
</context>
<context>
    <name>CommentsWidget</name>
    <message>
        <location filename="../../pages/CommentsWidget.cpp" line="+34"/>
        <source>No comments have been entered.</source>
        <translation>Es wurden keine Kommentare eingegeben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+52"/>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The comment could not be saved.</source>
        <translation>Der Kommentar konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../../pages/CompareWindow.cpp" line="+98"/>
        <location line="+29"/>
        <source>Compare Sensors</source>
        <translation>Sensoren vergleichen</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Go to Sensor...</source>
        <translation>Zum Sensor wechseln...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>ConfigComparison.ui</name>
    <message>
        <location filename="../../qml/probetransfer/ConfigComparison.ui.qml" line="+29"/>
        <source>Configuration check</source>
        <translation>Konfigurationsprüfung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show configuration</source>
        <translation>Konfiguration anzeigen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The source system and target system are compatible for the probe transfer.</source>
        <translation>Quellsystem und Zielsystem sind für die Übertragung der Proben kompatibel.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The source system and target system are not compatible for the probe transfer.</source>
        <translation>Quellsystem und Zielsystem sind für die Übertragung der Proben nicht kompatibel.</translation>
    </message>
</context>
<context>
    <name>ConfigShareDialog</name>
    <message>
        <location filename="../../qml/configshare/ConfigShareDialog.qml" line="+37"/>
        <source>The import is complete.</source>
        <translation>Der Import ist abgeschlossen.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+97"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Choose what to write to the configuration file.</source>
        <translation>Wählen Sie aus, was in die Konfigurationsdatei geschrieben wird.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polyvane sets</source>
        <translation>Polyvane-Sets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dashboard tiles</source>
        <translation>Dashboard-Kacheln</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Passwords and tokens are never written to the file: whoever imports an account logs in to it.</source>
        <translation>Passwörter und Tokens werden nie in die Datei geschrieben: Wer ein Konto importiert, meldet sich selbst daran an.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open File...</source>
        <translation>Datei öffnen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open a configuration file to see what it holds.</source>
        <translation>Öffnen Sie eine Konfigurationsdatei, um ihren Inhalt zu sehen.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Accounts (%1)</source>
        <translation>Konten (%1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Polyvane sets (%1)</source>
        <translation>Polyvane-Sets (%1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dashboard tiles (%1)</source>
        <translation>Dashboard-Kacheln (%1)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Replace Dashboard Tiles</source>
        <translation>Dashboard-Kacheln ersetzen</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The imported tiles replace the %n tile(s) of your dashboard. Continue?</source>
        <translation>
            <numerusform>Die importierten Kacheln ersetzen die %n Kachel Ihres Dashboards. Fortfahren?</numerusform>
            <numerusform>Die importierten Kacheln ersetzen die %n Kacheln Ihres Dashboards. Fortfahren?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConfigShareDialogViewController</name>
    <message>
        <location filename="../../dashboard/ConfigShareDialogViewController.cpp" line="+93"/>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Choose what to export and a file.</source>
        <translation>Wählen Sie aus, was exportiert werden soll, und eine Datei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sets could not be loaded: nothing was exported.</source>
        <translation>Die Sets konnten nicht geladen werden: Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The configuration was saved to %1.</source>
        <translation>Die Konfiguration wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export Configuration</source>
        <translation>Konfiguration exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>Configuration files (*.json)</source>
        <translation>Konfigurationsdateien (*.json)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Import Configuration</source>
        <translation>Konfiguration importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 accounts, %2 sets and %3 dashboard tiles found.</source>
        <translation>Gefunden: Konten: %1, Sets: %2, Dashboard-Kacheln: %3.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n sensor(s)</source>
        <translation>
            <numerusform>%n Sensor</numerusform>
            <numerusform>%n Sensoren</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dashboard tile</source>
        <translation>Dashboard-Kachel</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The account %1 is on this machine already and was not added again.</source>
        <translation>Das Konto %1 ist auf diesem Rechner bereits vorhanden und wurde nicht erneut hinzugefügt.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The account %1 was added.</source>
        <translation>Das Konto %1 wurde hinzugefügt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The account %1 was not added.</source>
        <translation>Das Konto %1 wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The sets were not imported: the stored sets could not be loaded.</source>
        <translation>Die Sets wurden nicht importiert: Die gespeicherten Sets konnten nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A set named %1 exists already: the imported one is named %2.</source>
        <translation>Ein Set namens %1 existiert bereits: Das importierte Set heißt %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The set %1 could not be stored.</source>
        <translation>Das Set %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <location line="+31"/>
        <source>The set %1 lost %n sensor(s) of %2: that account is not on this machine or has not reached its server yet.</source>
        <translation>
            <numerusform>Das Set %1 hat %n Sensor von %2 verloren: Dieses Konto ist auf diesem Rechner nicht vorhanden oder hat seinen Server noch nicht erreicht.</numerusform>
            <numerusform>Das Set %1 hat %n Sensoren von %2 verloren: Dieses Konto ist auf diesem Rechner nicht vorhanden oder hat seinen Server noch nicht erreicht.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The tile %1 shows no server: %2 is not an account on this machine.</source>
        <translation>Die Kachel %1 zeigt keinen Server: %2 ist kein Konto auf diesem Rechner.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>The tile %1 lost %n server(s) that were not imported.</source>
        <translation>
            <numerusform>Die Kachel %1 hat %n Server verloren, der nicht importiert wurde.</numerusform>
            <numerusform>Die Kachel %1 hat %n Server verloren, die nicht importiert wurden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The tile %1 lost %n set(s) that were not imported.</source>
        <translation>
            <numerusform>Die Kachel %1 hat %n Set verloren, das nicht importiert wurde.</numerusform>
            <numerusform>Die Kachel %1 hat %n Sets verloren, die nicht importiert wurden.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>an account missing from the file</source>
        <translation>(in der Datei fehlendes Konto)</translation>
    </message>
</context>
<context>
    <name>ConfigShareJson</name>
    <message>
        <location filename="../../dashboard/ConfigShareDocument.cpp" line="+56"/>
        <source>The configuration file is damaged: %1 %2.</source>
        <translation>Die Konfigurationsdatei ist beschädigt: %1 %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>is not a list</source>
        <translation>ist keine Liste</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>is not an object</source>
        <translation>ist kein Objekt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>is not a text</source>
        <translation>ist kein Text</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>is not true or false</source>
        <translation>ist weder wahr noch falsch</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>is not a whole number from %1 to %2</source>
        <translation>ist keine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>is not a kind of dashboard tile</source>
        <translation>ist keine Art von Dashboard-Kachel</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>repeats an earlier id</source>
        <translation>wiederholt eine frühere ID</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The file is not a configuration file: %1.</source>
        <translation>Die Datei ist keine Konfigurationsdatei: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The configuration could not be saved: %1</source>
        <translation>Die Konfiguration konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file could not be read: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is larger than %1 MB and is not a configuration file.</source>
        <translation>Die Datei ist größer als %1 MB und keine Konfigurationsdatei.</translation>
    </message>
</context>
<context>
    <name>ContextMenuHelper</name>
    <message>
        <location filename="../../views/ContextMenuHelper.cpp" line="+80"/>
        <source>This device provides an empty or invalid Service URL.</source>
        <translation>Dieses Gerät hat eine leere oder ungültige Dienst-URL.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The server refused the action.</source>
        <translation>Der Server hat die Aktion abgelehnt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server refused the action for %1.</source>
        <translation>Der Server hat die Aktion für %1 abgelehnt.</translation>
    </message>
    <message>
        <location line="+101"/>
        <location line="+81"/>
        <source>Scan Now</source>
        <translation>Jetzt scannen</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>Add Sensor...</source>
        <translation>Sensor hinzufügen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create Device Template...</source>
        <translation>Gerätevorlage erstellen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+740"/>
        <location line="+2"/>
        <location line="+4"/>
        <source>Recommend Now</source>
        <translation>Jetzt empfehlen</translation>
    </message>
    <message>
        <location line="-744"/>
        <source>Add Group...</source>
        <translation>Gruppe hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Auto-Discovery Group...</source>
        <translation>Gruppe mit automatischer Erkennung hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Device...</source>
        <translation>Gerät hinzufügen...</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+751"/>
        <source>Sort Alphabetically</source>
        <translation>Alphabetisch sortieren</translation>
    </message>
    <message>
        <location line="-746"/>
        <location line="+65"/>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Find Duplicates...</source>
        <translation>Duplikate suchen...</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+55"/>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+15"/>
        <source>Add to Compare Sensors...</source>
        <translation>Zu „Sensoren vergleichen“ hinzufügen...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Simulate Error Status</source>
        <translation>Fehlerstatus simulieren</translation>
    </message>
    <message numerus="yes">
        <location line="+85"/>
        <source>Run Auto-Discovery on %n Object(s)</source>
        <translation>
            <numerusform>Automatische Erkennung für %n Objekt ausführen</numerusform>
            <numerusform>Automatische Erkennung für %n Objekte ausführen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Auto-Discovery is now running on %n Object(s)</source>
        <translation>
            <numerusform>Die automatische Erkennung läuft jetzt für %n Objekt</numerusform>
            <numerusform>Die automatische Erkennung läuft jetzt für %n Objekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Run Auto-Discovery with Template on %n Device(s)...</source>
        <translation>
            <numerusform>Automatische Erkennung mit Vorlage für %n Gerät ausführen...</numerusform>
            <numerusform>Automatische Erkennung mit Vorlage für %n Geräte ausführen...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Scan %n Object(s)...</source>
        <translation>
            <numerusform>%n Objekt scannen...</numerusform>
            <numerusform>%n Objekte scannen...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Add %n Object(s) to Compare Sensors...</source>
        <translation>
            <numerusform>%n Objekt zu „Sensoren vergleichen“ hinzufügen...</numerusform>
            <numerusform>%n Objekte zu „Sensoren vergleichen“ hinzufügen...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Resume %n Object(s)...</source>
        <translation>
            <numerusform>%n Objekt fortsetzen...</numerusform>
            <numerusform>%n Objekte fortsetzen...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Simulate %n Error(s)...</source>
        <translation>
            <numerusform>%n Fehler simulieren...</numerusform>
            <numerusform>%n Fehler simulieren...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Delete %n Object(s)...</source>
        <translation>
            <numerusform>%n Objekt löschen...</numerusform>
            <numerusform>%n Objekte löschen...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Edit Settings...</source>
        <translation>Einstellungen bearbeiten...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notification Triggers...</source>
        <translation>Benachrichtigungs-Trigger...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Rights...</source>
        <translation>Zugriffsrechte...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message numerus="yes">
        <location line="+32"/>
        <source>Pause %n Object(s)</source>
        <translation>
            <numerusform>%n Objekt pausieren</numerusform>
            <numerusform>%n Objekte pausieren</numerusform>
        </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>Acknowledge %n Alarm(s)</source>
        <translation>
            <numerusform>%n Alarm bestätigen</numerusform>
            <numerusform>%n Alarme bestätigen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acknowledge Alarm</source>
        <translation>Alarm bestätigen</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+308"/>
        <location line="+338"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="-646"/>
        <location line="+24"/>
        <source>Priority/Favorite</source>
        <translation>Priorität/Favorit</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Remove from Favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>Add %n Object(s) to Favorites</source>
        <translation>
            <numerusform>%n Objekt zu Favoriten hinzufügen</numerusform>
            <numerusform>%n Objekte zu Favoriten hinzufügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Remove %n Object(s) from Favorites</source>
        <translation>
            <numerusform>%n Objekt aus Favoriten entfernen</numerusform>
            <numerusform>%n Objekte aus Favoriten entfernen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+593"/>
        <source>Go to Service URL</source>
        <translation>Dienst-URL öffnen</translation>
    </message>
    <message>
        <location line="-590"/>
        <location line="+550"/>
        <source>Remote Desktop</source>
        <translation>Remotedesktop</translation>
    </message>
    <message>
        <location line="-547"/>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Traceroute</source>
        <translation>Traceroute</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Install Remote Probe...</source>
        <translation>Remote-Probe installieren...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Device Tools</source>
        <translation>Gerätewerkzeuge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure Device Tools</source>
        <translation>Gerätewerkzeuge konfigurieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Historic Data</source>
        <translation>Historische Daten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Live Data...</source>
        <translation>Live-Daten...</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Last %n days...</source>
        <translation>
            <numerusform>Letzter %n Tag...</numerusform>
            <numerusform>Letzte %n Tage...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>View Historic Data...</source>
        <translation>Historische Daten anzeigen...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Create Report...</source>
        <translation>Bericht erstellen...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy Link to Clipboard</source>
        <translation>Link in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copied to the system clipboard!</source>
        <translation>In die Zwischenablage des Systems kopiert!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send Link by Email</source>
        <translation>Link per E-Mail senden</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Open in a Web Browser</source>
        <translation>In einem Webbrowser öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+286"/>
        <location line="+2"/>
        <source>Auto-Discovery</source>
        <translation>Automatische Erkennung</translation>
    </message>
    <message>
        <location line="-287"/>
        <source>Run Auto-Discovery</source>
        <translation>Automatische Erkennung ausführen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+353"/>
        <source>Auto-Discovery is now running on %1</source>
        <translation>Die automatische Erkennung läuft jetzt für %1</translation>
    </message>
    <message>
        <location line="-351"/>
        <source>Run Auto-Discovery with Template</source>
        <translation>Automatische Erkennung mit Vorlage ausführen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Approve and auto-discover new probe</source>
        <translation>Neue Probe genehmigen und automatisch erkennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approve new probe</source>
        <translation>Neue Probe genehmigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deny new probe</source>
        <translation>Neue Probe ablehnen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Ticket...</source>
        <translation>Ticket hinzufügen...</translation>
    </message>
    <message>
        <location line="+157"/>
        <location line="+328"/>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <location line="-203"/>
        <source>Recommendations are now running on %1</source>
        <translation>Die Empfehlungen laufen jetzt für %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensor recommendation is not possible because it has not been enabled in Vrax.</source>
        <translation>Eine Sensorempfehlung ist nicht möglich, weil sie in Vrax nicht aktiviert ist.</translation>
    </message>
    <message numerus="yes">
        <location line="+77"/>
        <source>Auto-Discovery with Template is now running on %n devices</source>
        <translation>
            <numerusform>Die automatische Erkennung mit Vorlage läuft jetzt für %n Gerät</numerusform>
            <numerusform>Die automatische Erkennung mit Vorlage läuft jetzt für %n Geräte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CurrentSensorsItem</name>
    <message>
        <location filename="../../qml/polyvane/sets/CurrentSensorsItem.qml" line="+20"/>
        <source>Included Sensors</source>
        <translation>Enthaltene Sensoren</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>DashboardWidgetModel</name>
    <message>
        <location filename="../../dashboard/DashboardWidgetModel.cpp" line="+20"/>
        <source>Example List Widget with Servers</source>
        <translation>Beispielliste mit Servern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Example Donut Widget with Servers</source>
        <translation>Beispiel-Donut mit Servern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Example Channel Widget with Core Health</source>
        <translation>Beispielkanal mit Core-Zustand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Example List Widget with Sets</source>
        <translation>Beispielliste mit Sets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Example Donut Widget with Sets</source>
        <translation>Beispiel-Donut mit Sets</translation>
    </message>
</context>
<context>
    <name>DashboardWidgetStorage</name>
    <message>
        <location filename="../../dashboard/DashboardWidgetStorage.cpp" line="+301"/>
        <location line="+9"/>
        <source>Status Donuts</source>
        <translation>Status-Donuts</translation>
    </message>
</context>
<context>
    <name>DateTimePickerWidget</name>
    <message>
        <location filename="../../widgets/controls/DateTimePickerWidget.cpp" line="+81"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>DateTimeRangePickerWidget</name>
    <message>
        <location filename="../../widgets/controls/DateTimeRangePickerWidget.cpp" line="+156"/>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Date</source>
        <translation>Enddatum</translation>
    </message>
</context>
<context>
    <name>DependenciesWidget</name>
    <message>
        <location filename="../../dialogs/DependenciesWidget.cpp" line="+29"/>
        <location line="+100"/>
        <source>Probe</source>
        <translation>Probe</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+98"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location line="+64"/>
        <location line="+8"/>
        <source>Object dependencies</source>
        <translation>Objektabhängigkeiten</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Used by</source>
        <translation>Verwendet von</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The account no longer exists.</source>
        <translation>Das Konto existiert nicht mehr.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The objects that depend on these could not be checked: %1</source>
        <translation>Die davon abhängigen Objekte konnten nicht geprüft werden: %1</translation>
    </message>
</context>
<context>
    <name>DeviceChannelsAndValuesWidget</name>
    <message>
        <location filename="../../pages/DeviceChannelsAndValuesWidget.cpp" line="+167"/>
        <location line="+11"/>
        <location line="+121"/>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+65"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Last Value</source>
        <translation>Letzter Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>DNS/IP</source>
        <translation>DNS/IP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dependency</source>
        <translation>Abhängigkeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Default Interval</source>
        <translation>Standardintervall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Auto-Discovery</source>
        <translation>Letzte automatische Erkennung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Recommendation</source>
        <translation>Letzte Empfehlung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>DeviceTool</name>
    <message>
        <location filename="../../tools/DeviceTool.cpp" line="+120"/>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
</context>
<context>
    <name>DeviceToolEditDialog</name>
    <message>
        <location filename="../../tools/DeviceToolEditDialog.cpp" line="+42"/>
        <source>Add Device Tool</source>
        <translation>Gerätewerkzeug hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Device Tool</source>
        <translation>Gerätewerkzeug bearbeiten</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+38"/>
        <source>Available keys for shortcuts are F6 to F12.</source>
        <translation>Als Tastenkürzel stehen F6 bis F12 zur Verfügung.</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Go to Quick Tip</source>
        <translation>Zum Kurztipp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parameters:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcut:</source>
        <translation>Tastenkürzel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interpreter:</source>
        <translation>Interpreter:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close interpreter when finished</source>
        <translation>Interpreter nach Abschluss schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Available placeholders for parameters:</source>
        <translation>Verfügbare Platzhalter für Parameter:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Groups:</source>
        <translation>Gruppen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devices:</source>
        <translation>Geräte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensors:</source>
        <translation>Sensoren:</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>DeviceToolHelper</name>
    <message>
        <location filename="../../tools/DeviceToolHelper.cpp" line="+138"/>
        <source>Device Tool</source>
        <translation>Gerätewerkzeug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device tool &quot;%1&quot; could not be started: %2</source>
        <translation>Das Gerätewerkzeug „%1“ konnte nicht gestartet werden: %2</translation>
    </message>
</context>
<context>
    <name>DeviceWidget</name>
    <message>
        <location filename="../../pages/DeviceWidget.cpp" line="+34"/>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Graphs</source>
        <translation>Graphen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notification Triggers</source>
        <translation>Benachrichtigungs-Trigger</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Add Sensor...</source>
        <translation>Sensor hinzufügen...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Ticket...</source>
        <translation>Ticket hinzufügen...</translation>
    </message>
    <message>
        <location line="+234"/>
        <source>Scan Now</source>
        <translation>Jetzt scannen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
</context>
<context>
    <name>DevicesModel</name>
    <message>
        <location filename="../../views/DeviceModelMimeData.cpp" line="+39"/>
        <source>Invalid selection</source>
        <translation>Ungültige Auswahl</translation>
    </message>
    <message>
        <location filename="../../views/DevicesModel.cpp" line="+383"/>
        <source>A fixed object was selected</source>
        <translation>Ein festes Objekt wurde ausgewählt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Multiple object types were selected</source>
        <translation>Mehrere Objekttypen wurden ausgewählt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clone &amp; Move Clipboard</source>
        <translation>Zwischenablage für Klonen &amp; Verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 objects are ready to be cloned or moved.</source>
        <translation>%1 Objekte stehen zum Klonen oder Verschieben bereit.</translation>
    </message>
    <message>
        <location line="+307"/>
        <source>Vrax Desktop could not establish a connection to the Vrax server.</source>
        <translation>Vrax Desktop konnte keine Verbindung zum Vrax-Server herstellen.</translation>
    </message>
</context>
<context>
    <name>DevicesView</name>
    <message>
        <location filename="../../views/DevicesView.cpp" line="+155"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Value</source>
        <translation>Letzter Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Message</source>
        <translation>Letzte Meldung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <location line="+295"/>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>You are not allowed to view detailed information about %1.</source>
        <translation>Sie sind nicht berechtigt, Detailinformationen zu %1 anzuzeigen.</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Moving objects</source>
        <translation>Objekte verschieben</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Are you sure you want to move %n object(s)?</source>
        <translation>
            <numerusform>Möchten Sie %n Objekt wirklich verschieben?</numerusform>
            <numerusform>Möchten Sie %n Objekte wirklich verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Cloning objects</source>
        <translation>Objekte klonen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Are you sure you want to clone %n object(s)?</source>
        <translation>
            <numerusform>Möchten Sie %n Objekt wirklich klonen?</numerusform>
            <numerusform>Möchten Sie %n Objekte wirklich klonen?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+20"/>
        <source>Clone of %1</source>
        <translation>Klon von %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Cloning</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Invalid Clone</source>
        <translation>Ungültiges Klonen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The clone operation can&apos;t be performed</source>
        <translation>Das Klonen kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid Move</source>
        <translation>Ungültiges Verschieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The move operation can&apos;t be performed</source>
        <translation>Das Verschieben kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clear Clipboard</source>
        <translation>Zwischenablage leeren</translation>
    </message>
</context>
<context>
    <name>DiscardDialog</name>
    <message>
        <location filename="../../qml/polyvane/sets/DiscardDialog.qml" line="+31"/>
        <source>If you close the dialog, you will lose all unsaved changes.</source>
        <translation>Wenn Sie den Dialog schließen, gehen alle nicht gespeicherten Änderungen verloren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save before closing?</source>
        <translation>Möchten Sie vor dem Schließen speichern?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you switch to a different Polyvane Set, you will lose all unsaved changes.</source>
        <translation>Wenn Sie zu einem anderen Polyvane-Set wechseln, gehen alle nicht gespeicherten Änderungen verloren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to save before switching?</source>
        <translation>Möchten Sie vor dem Wechseln speichern?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DnsLookupsTask</name>
    <message>
        <location filename="../../core/DnsLookupsTask.cpp" line="+82"/>
        <source>No records found for %1 query</source>
        <translation>Keine Einträge für die %1-Abfrage gefunden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Host: %1</source>
        <translation>Host: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>IP: %1</source>
        <translation>IP: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preference: %1</source>
        <translation>Präferenz: %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Priority: %1</source>
        <translation>Priorität: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight: %1</source>
        <translation>Gewichtung: %1</translation>
    </message>
</context>
<context>
    <name>DonutWidget</name>
    <message>
        <location filename="../../qml/polyvane/dashboard/DonutWidget.qml" line="+104"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sets</source>
        <translation>Sets</translation>
    </message>
</context>
<context>
    <name>DurationMenus</name>
    <message>
        <location filename="../../dialogs/DurationMenus.cpp" line="+26"/>
        <source>Pause Indefinitely...</source>
        <translation>Unbefristet pausieren...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause for 5 Minutes...</source>
        <translation>Für 5 Minuten pausieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause for 15 Minutes...</source>
        <translation>Für 15 Minuten pausieren...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause for 1 Hour...</source>
        <translation>Für 1 Stunde pausieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause for 3 Hours...</source>
        <translation>Für 3 Stunden pausieren...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause for 1 Day...</source>
        <translation>Für 1 Tag pausieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause Until...</source>
        <translation>Pausieren bis...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>One-Time Maintenance Window...</source>
        <translation>Einmaliges Wartungsfenster...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Acknowledge Indefinitely...</source>
        <translation>Unbefristet bestätigen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acknowledge for 5 Minutes...</source>
        <translation>Für 5 Minuten bestätigen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acknowledge for 15 Minutes...</source>
        <translation>Für 15 Minuten bestätigen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acknowledge for 1 Hour...</source>
        <translation>Für 1 Stunde bestätigen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acknowledge for 3 Hours...</source>
        <translation>Für 3 Stunden bestätigen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acknowledge for 1 Day...</source>
        <translation>Für 1 Tag bestätigen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acknowledge Until...</source>
        <translation>Bestätigen bis...</translation>
    </message>
</context>
<context>
    <name>EditPolyvaneSetsItem</name>
    <message>
        <location filename="../../qml/polyvane/sets/EditPolyvaneSetsItem.qml" line="+29"/>
        <source>Edit Polyvane Set</source>
        <translation>Polyvane-Set bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add Polyvane Set</source>
        <translation>Polyvane-Set hinzufügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name of Polyvane Set</source>
        <translation>Name des Polyvane-Sets</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter a meaningful name</source>
        <translation>Geben Sie einen aussagekräftigen Namen ein</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ExampleWizard</name>
    <message>
        <location filename="../../qml/wizard/ExampleWizard.qml" line="+15"/>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>This wizard shows how the steps of a wizard lead from one page to the next.</source>
        <translation>Dieser Assistent zeigt, wie die Schritte eines Assistenten von einer Seite zur nächsten führen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>First choice</source>
        <translation>Erste Auswahl</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>Second choice</source>
        <translation>Zweite Auswahl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You chose: %1</source>
        <translation>Ihre Auswahl: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>FavDevicesView</name>
    <message>
        <location filename="../../views/FavDevicesView.cpp" line="+60"/>
        <location line="+98"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Down</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down (Partial)</source>
        <translation>Fehler (teilweise)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down (Acknowledged)</source>
        <translation>Fehler (bestätigt)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Up</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unusual</source>
        <translation>Ungewöhnlich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+98"/>
        <source>DNS/IP</source>
        <translation>DNS/IP</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+98"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+98"/>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+97"/>
        <source>Probe &gt; Group &gt; Device</source>
        <translation>Probe &gt; Gruppe &gt; Gerät</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <location filename="../../dialogs/FeedbackDialog.cpp" line="+40"/>
        <source>Ticket IDs start with BRW and are followed by 6 or 7 digits, for example: BRW1234567</source>
        <translation>Ticket-IDs beginnen mit BRW, gefolgt von 6 oder 7 Ziffern, zum Beispiel: BRW1234567</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excited</source>
        <translation>Begeistert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confused</source>
        <translation>Verwirrt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worried</source>
        <translation>Besorgt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upset</source>
        <translation>Verärgert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panicked</source>
        <translation>In Panik</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Angry</source>
        <translation>Wütend</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send Feedback | Contact Support</source>
        <translation>Feedback senden | Support kontaktieren</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Vrax securely transmits your feedback or support question to Bremwick via the Vrax Cloud. Make sure that your Vrax server can reach this URL:</source>
        <translation>Vrax überträgt Ihr Feedback oder Ihre Supportanfrage sicher über die Vrax Cloud an Bremwick. Stellen Sie sicher, dass Ihr Vrax-Server diese URL erreichen kann:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter your email address, otherwise we can&apos;t reply</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein, sonst können wir nicht antworten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Emotional State</source>
        <translation>Gemütszustand</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ask your question or give us your feedback</source>
        <translation>Stellen Sie Ihre Frage oder geben Sie uns Feedback</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Attach screenshots of all open Vrax Desktop windows</source>
        <translation>Screenshots aller geöffneten Fenster von Vrax Desktop anhängen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do not attach any screenshots</source>
        <translation>Keine Screenshots anhängen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Support Bundle</source>
        <translation>Support-Paket</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Attach a support bundle with log files</source>
        <translation>Ein Support-Paket mit Protokolldateien anhängen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attach a support bundle with log files and Vrax configuration file</source>
        <translation>Ein Support-Paket mit Protokolldateien und der Vrax-Konfigurationsdatei anhängen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do not attach a support bundle</source>
        <translation>Kein Support-Paket anhängen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ticket ID</source>
        <translation>Ticket-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you already have a ticket ID?</source>
        <translation>Haben Sie bereits eine Ticket-ID?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>I do not, this is a new support request</source>
        <translation>Nein, dies ist eine neue Supportanfrage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I do, and the ticket ID is</source>
        <translation>Ja, die Ticket-ID lautet</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sending Sensitive Data</source>
        <translation>Senden vertraulicher Daten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bremwick safeguards data that you send to our organization in the same manner in which we protect our own similar confidential information and in accordance with the GDPR. However, Bremwick cannot guarantee that your data will be handled in compliance with all regulatory standards that are applicable to such data. Accordingly, do not send any data that is subject to government regulations that prescribe special handling requirements to Bremwick. If your data file contains this type of regulated information, contact us before sending it so that we can discuss masking, obfuscation, or other possible methods to convert your data set to a format that Bremwick can manage.</source>
        <translation>Bremwick schützt Daten, die Sie an unser Unternehmen senden, in gleicher Weise wie unsere eigenen vergleichbaren vertraulichen Informationen und im Einklang mit der DSGVO. Bremwick kann jedoch nicht garantieren, dass Ihre Daten unter Einhaltung aller für solche Daten geltenden regulatorischen Standards behandelt werden. Senden Sie Bremwick daher keine Daten, die staatlichen Vorschriften mit besonderen Anforderungen an die Behandlung unterliegen. Wenn Ihre Datei solche regulierten Informationen enthält, kontaktieren Sie uns vor dem Senden, damit wir Maskierung, Verschleierung oder andere Möglichkeiten besprechen können, Ihre Daten in ein Format zu bringen, das Bremwick verarbeiten kann.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>That doesn&apos;t appear to be a valid ticket ID.</source>
        <translation>Das scheint keine gültige Ticket-ID zu sein.</translation>
    </message>
    <message>
        <location line="+91"/>
        <location line="+17"/>
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Your feedback has been submitted successfully.</source>
        <translation>Ihr Feedback wurde erfolgreich übermittelt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your feedback could not be sent.</source>
        <translation>Ihr Feedback konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It has been kept and will be sent again in 5 minutes.</source>
        <translation>Es wurde gespeichert und wird in 5 Minuten erneut gesendet.</translation>
    </message>
</context>
<context>
    <name>FileDownloadHelper</name>
    <message>
        <location filename="../../api/FileDownloadHelper.cpp" line="+32"/>
        <source>Downloading %1</source>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FileSaveToast</name>
    <message>
        <location filename="../../viewkit/FileSaveToast.cpp" line="+15"/>
        <source>The file %1 was saved to %2</source>
        <translation>Die Datei %1 wurde unter %2 gespeichert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File Saved</source>
        <translation>Datei gespeichert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>FileTransfer::AssetTransferTest</name>
    <message>
        <location filename="../../admin/AssetTransferTest.cpp" line="+92"/>
        <source>AssetTransfer Test</source>
        <translation>Test der Dateiübertragung</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+35"/>
        <location line="+265"/>
        <location line="+24"/>
        <source>Connection Test</source>
        <translation>Verbindungstest</translation>
    </message>
    <message>
        <location line="-323"/>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vrax ConfigFile</source>
        <translation>Vrax-Konfigurationsdatei</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Server Information</source>
        <translation>Serverinformationen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Local HTTP(s) Server</source>
        <translation>Lokaler HTTP(S)-Server</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You can manually check the connection by e.g.:&lt;br/&gt;&gt; openssl s_client -connect &amp;lt;IP&amp;gt;:&amp;lt;port&amp;gt;&lt;br/&gt;&gt; GET /login HTTP</source>
        <translation>Sie können die Verbindung zum Beispiel so selbst prüfen:&lt;br/&gt;&gt; openssl s_client -connect &amp;lt;IP&amp;gt;:&amp;lt;Port&amp;gt;&lt;br/&gt;&gt; GET /login HTTP</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Test Result</source>
        <translation>Testergebnis</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Cancel Connection Test</source>
        <translation>Verbindungstest abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>running...</source>
        <translation>läuft...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>SUCCESS.</source>
        <translation>ERFOLGREICH.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>! FAILED !</source>
        <translation>! FEHLGESCHLAGEN !</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vrax Message: %1</source>
        <translation>Vrax-Meldung: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Display Name: %1
Server: %2
Username: %3
Vrax Version: %4
Timezone: %5
</source>
        <translation>Anzeigename: %1
Server: %2
Benutzername: %3
Vrax-Version: %4
Zeitzone: %5
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server running on Port %1.</source>
        <translation>Server läuft auf Port %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Server</source>
        <translation>Server stoppen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server not running.</source>
        <translation>Server läuft nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start Server</source>
        <translation>Server starten</translation>
    </message>
</context>
<context>
    <name>FileTransfer::FileTransferElement</name>
    <message>
        <location filename="../../admin/FileTransferElement.cpp" line="+94"/>
        <source>The connection to the system cannot be established.</source>
        <translation>Die Verbindung zum System kann nicht hergestellt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have no administrator access rights on the system.</source>
        <translation>Sie haben keine Administratorrechte auf dem System.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Vrax version of the system is too low. Make sure that you update the system to the latest Vrax version.</source>
        <translation>Die Vrax-Version des Systems ist zu alt. Aktualisieren Sie das System auf die neueste Vrax-Version.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vrax version %1 or later is required!</source>
        <translation>Vrax-Version %1 oder höher ist erforderlich!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Vrax version of the system is not supported. Update Vrax Desktop to the latest version.</source>
        <translation>Die Vrax-Version des Systems wird nicht unterstützt. Aktualisieren Sie Vrax Desktop auf die neueste Version.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vrax version up to %1 is required!</source>
        <translation>Vrax-Version bis %1 ist erforderlich!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No suitable network interface found for transfer.</source>
        <translation>Keine geeignete Netzwerkschnittstelle für die Übertragung gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Request to system took too long.</source>
        <translation>Die Anfrage an das System hat zu lange gedauert.</translation>
    </message>
</context>
<context>
    <name>FindDuplicatesDialog</name>
    <message>
        <location filename="../../dialogs/FindDuplicatesDialog.cpp" line="+85"/>
        <source>Find Duplicates Result</source>
        <translation>Ergebnis der Duplikatsuche</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The duplicates could not be loaded.</source>
        <translation>Die Duplikate konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>FirstRunWindow</name>
    <message>
        <location filename="../../lifecycle/FirstRunWindow.cpp" line="+33"/>
        <source>Welcome to Vrax Desktop</source>
        <translation>Willkommen bei Vrax Desktop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the Vrax server you want to watch and log in to it.</source>
        <translation>Fügen Sie den Vrax-Server hinzu, den Sie überwachen möchten, und melden Sie sich an.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show the tray icon</source>
        <translation>Tray-Symbol anzeigen</translation>
    </message>
</context>
<context>
    <name>GaugeWidget</name>
    <message>
        <location filename="../../charts/GaugeWidget.cpp" line="+89"/>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change sensor priority to change gauge size</source>
        <translation>Ändern Sie die Priorität des Sensors, um die Größe der Anzeige zu ändern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Min:</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Avg:</source>
        <translation>Mittel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max:</source>
        <translation>Max.:</translation>
    </message>
</context>
<context>
    <name>GenericRenameDialog</name>
    <message>
        <location filename="../../dialogs/GenericRenameDialog.cpp" line="+15"/>
        <location line="+7"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>GenericTrayIconManager</name>
    <message>
        <location filename="../../dialogs/GenericTrayIconManager.cpp" line="+80"/>
        <source>New Version</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A new version of Vrax Desktop, %1, is available.</source>
        <translation>Eine neue Version von Vrax Desktop, %1, ist verfügbar.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source> (%1 not connected)</source>
        <translation> (%1 nicht verbunden)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not connect</source>
        <translation>Keine Verbindung möglich</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n server(s)</source>
        <translation>
            <numerusform>%n Server</numerusform>
            <numerusform>%n Server</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n total error(s)</source>
        <translation>
            <numerusform>%n Fehler insgesamt</numerusform>
            <numerusform>%n Fehler insgesamt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n new error(s)</source>
        <translation>
            <numerusform>%n neuer Fehler</numerusform>
            <numerusform>%n neue Fehler</numerusform>
        </translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source> (total %1)</source>
        <translation> (insgesamt %1)</translation>
    </message>
    <message numerus="yes">
        <location line="-1"/>
        <source>%n total warning(s)</source>
        <translation>
            <numerusform>%n Warnung insgesamt</numerusform>
            <numerusform>%n Warnungen insgesamt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n new warning(s)</source>
        <translation>
            <numerusform>%n neue Warnung</numerusform>
            <numerusform>%n neue Warnungen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No errors and no warnings</source>
        <translation>Keine Fehler und keine Warnungen</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>&amp;Scan Now</source>
        <translation>Jetzt &amp;scannen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open Vrax Desktop</source>
        <translation>Vrax Desktop &amp;öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open Polyvane</source>
        <translation>&amp;Polyvane öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Show Server List</source>
        <translation>Server&amp;liste anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>GetAPIv2KeyListRequest</name>
    <message>
        <location filename="../../api/GetAPIv2KeyListRequest.cpp" line="+23"/>
        <source>Invalid format!</source>
        <translation>Ungültiges Format!</translation>
    </message>
</context>
<context>
    <name>GetAPIv2KeyRequest</name>
    <message>
        <location filename="../../api/GetAPIv2KeyRequest.cpp" line="+18"/>
        <source>This key has been generated by Vrax Polyvane. (machine id: %1; user id: %2)</source>
        <translation>Dieser Schlüssel wurde von Vrax Polyvane erzeugt. (Rechner-ID: %1; Benutzer-ID: %2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>APIv2 key not valid!</source>
        <translation>APIv2-Schlüssel ungültig!</translation>
    </message>
</context>
<context>
    <name>GetAPIv2SessionKeyRequest</name>
    <message>
        <location filename="../../api/GetAPIv2SessionKeyRequest.cpp" line="+60"/>
        <source>APIv2 application server version not available!</source>
        <translation>Version des APIv2-Anwendungsservers nicht verfügbar!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The app server version is not supported.</source>
        <translation>Die Version des Anwendungsservers wird nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>APIv2 token not available!</source>
        <translation>APIv2-Token nicht verfügbar!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>APIv2 user not available!</source>
        <translation>APIv2-Benutzer nicht verfügbar!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>APIv2 user id not available!</source>
        <translation>APIv2-Benutzer-ID nicht verfügbar!</translation>
    </message>
</context>
<context>
    <name>GetChartLegendRequest</name>
    <message>
        <location filename="../../api/GetChartLegendRequest.cpp" line="+42"/>
        <source>Invalid JSON</source>
        <translation>Ungültiges JSON</translation>
    </message>
</context>
<context>
    <name>GetCoreHealthRequest</name>
    <message>
        <location filename="../../api/GetCoreHealthRequest.cpp" line="+23"/>
        <source>Json object expected!</source>
        <translation>JSON-Objekt erwartet!</translation>
    </message>
</context>
<context>
    <name>GetDeviceIconRequest</name>
    <message>
        <location filename="../../api/GetDeviceIconRequest.cpp" line="+28"/>
        <source>Invalid icon name</source>
        <translation>Ungültiger Symbolname</translation>
    </message>
</context>
<context>
    <name>GetGraphSettings</name>
    <message>
        <location filename="../../api/GetGraphSettings.cpp" line="+25"/>
        <location line="+10"/>
        <source>Could not parse graph settings</source>
        <translation>Die Diagrammeinstellungen konnten nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>GetPasshashRequest</name>
    <message>
        <location filename="../../api/GetPasshashRequest.cpp" line="+43"/>
        <source>Error Code 302: Vrax is not available at this location. Check your protocol and port settings.</source>
        <translation>Fehlercode 302: Vrax ist unter dieser Adresse nicht erreichbar. Prüfen Sie Ihre Protokoll- und Port-Einstellungen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid username or password</source>
        <translation>Ungültiger Benutzername oder ungültiges Passwort</translation>
    </message>
</context>
<context>
    <name>GetRecommendSensorsRequest</name>
    <message>
        <location filename="../../api/GetRecommendSensorsRequest.cpp" line="+30"/>
        <source>Invalid JSON</source>
        <translation>Ungültiges JSON</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
</context>
<context>
    <name>GetSearchAllRequest</name>
    <message>
        <location filename="../../api/GetSearchAllRequest.cpp" line="+145"/>
        <source>Probe</source>
        <translation>Probe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>GetSearchRequest</name>
    <message>
        <location filename="../../api/GetSearchRequest.cpp" line="+28"/>
        <source>Given ReturnType is not implemented yet!</source>
        <translation>Die angegebene Rückgabeart ist noch nicht umgesetzt!</translation>
    </message>
</context>
<context>
    <name>GetSensorsByIdRequest</name>
    <message>
        <location filename="../../api/GetSensorsByIdRequest.cpp" line="+35"/>
        <source>Invalid JSON!</source>
        <translation>Ungültiges JSON!</translation>
    </message>
</context>
<context>
    <name>GetSsoConfigRequest</name>
    <message>
        <location filename="../../api/GetSsoConfigRequest.cpp" line="+26"/>
        <source>Json object expected!</source>
        <translation>JSON-Objekt erwartet!</translation>
    </message>
</context>
<context>
    <name>GetSysInfoRequest</name>
    <message>
        <location filename="../../api/GetSysInfoRequest.cpp" line="+50"/>
        <source>No data available</source>
        <translation>Keine Daten verfügbar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Invalid JSON</source>
        <translation>Ungültiges JSON</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Empty Sysinfo</source>
        <translation>Leere Systeminformationen</translation>
    </message>
</context>
<context>
    <name>GetTriggersRequest</name>
    <message>
        <location filename="../../api/GetTriggersRequest.cpp" line="+76"/>
        <location line="+12"/>
        <source>Invalid JSON</source>
        <translation>Ungültiges JSON</translation>
    </message>
</context>
<context>
    <name>GetUdpMessageIdRequest</name>
    <message>
        <location filename="../../api/GetUdpMessageIdRequest.cpp" line="+40"/>
        <source>Missing Request Id</source>
        <translation>Anfrage-ID fehlt</translation>
    </message>
</context>
<context>
    <name>GetUserEmailRequest</name>
    <message>
        <location filename="../../api/GetUserEmailRequest.cpp" line="+32"/>
        <location line="+5"/>
        <source>Invalid JSON</source>
        <translation>Ungültiges JSON</translation>
    </message>
</context>
<context>
    <name>GetUserGroupRequest</name>
    <message>
        <location filename="../../api/GetUserGroupRequest.cpp" line="+41"/>
        <source>Invalid JSON</source>
        <translation>Ungültiges JSON</translation>
    </message>
</context>
<context>
    <name>GraphDialog</name>
    <message>
        <location filename="../../pages/GraphDialog.cpp" line="+96"/>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll left to previous time periods</source>
        <translation>Nach links zu früheren Zeiträumen blättern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll right to newer time periods</source>
        <translation>Nach rechts zu neueren Zeiträumen blättern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset scroll and zoom</source>
        <translation>Blättern und Zoom zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Hide All Channels</source>
        <translation>Alle Kanäle ausblenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show All Channels</source>
        <translation>Alle Kanäle einblenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>%1 Day Graph</source>
        <translation>%1-Tage-Graph</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Live Graph</source>
        <translation>Live-Graph</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 Day Graph</source>
        <translation>2-Tage-Graph</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>30 Day Graph</source>
        <translation>30-Tage-Graph</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>365 Day Graph</source>
        <translation>365-Tage-Graph</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Hide Value Table</source>
        <translation>Wertetabelle ausblenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show Value Table</source>
        <translation>Wertetabelle einblenden</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
</context>
<context>
    <name>GraphsWidget</name>
    <message>
        <location filename="../../pages/GraphsWidget.cpp" line="+90"/>
        <source>Hide All Channels</source>
        <translation>Alle Kanäle ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show All Channels</source>
        <translation>Alle Kanäle einblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>Hide Graphs</source>
        <translation>Graphen ausblenden</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+32"/>
        <source>Hide Value Tables</source>
        <translation>Wertetabellen ausblenden</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Show Graphs</source>
        <translation>Graphen einblenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Value Tables</source>
        <translation>Wertetabellen einblenden</translation>
    </message>
</context>
<context>
    <name>HistoricDataDialog</name>
    <message>
        <location filename="../../pages/HistoricDataDialog.cpp" line="+18"/>
        <source>Historic data</source>
        <translation>Historische Daten</translation>
    </message>
</context>
<context>
    <name>HistoricdataWidget</name>
    <message>
        <location filename="../../pages/HistoricdataWidget.cpp" line="+50"/>
        <source>No Interval (Display Raw Data)</source>
        <translation>Kein Intervall (Rohdaten anzeigen)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>15 Seconds</source>
        <translation>15 Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 Seconds</source>
        <translation>30 Sekunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>60 Seconds/1 Minute</source>
        <translation>60 Sekunden/1 Minute</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Minutes</source>
        <translation>2 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5 Minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 Minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>15 Minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>20 Minutes</source>
        <translation>20 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>60 Minutes/1 Hour</source>
        <translation>60 Minuten/1 Stunde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4 Hours</source>
        <translation>4 Stunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>6 Hours</source>
        <translation>6 Stunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12 Hours</source>
        <translation>12 Stunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>24 Hours/1 Day</source>
        <translation>24 Stunden/1 Tag</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XML file</source>
        <translation>XML-Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV file</source>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not show percentiles</source>
        <translation>Keine Perzentile anzeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show percentiles</source>
        <translation>Perzentile anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discrete</source>
        <translation>Diskret</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continuous</source>
        <translation>Kontinuierlich</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+50"/>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quick Range</source>
        <translation>Schnellauswahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Average Interval</source>
        <translation>Mittelungsintervall</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Channels in Graph</source>
        <translation>Kanäle im Graphen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show All Channels</source>
        <translation>Alle Kanäle einblenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide All Channels</source>
        <translation>Alle Kanäle ausblenden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>File Format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Percentile Results</source>
        <translation>Perzentil-Ergebnisse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Percentile Type</source>
        <translation>Perzentil-Typ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Percentile Average Interval</source>
        <translation>Perzentil-Mittelungsintervall</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Percentile Mode</source>
        <translation>Perzentil-Modus</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>1 Day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Days</source>
        <translation>2 Tage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7 Days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>14 Days</source>
        <translation>14 Tage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Week (Mo-Su)</source>
        <translation>Letzte Woche (Mo–So)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Week (Su-Sa)</source>
        <translation>Letzte Woche (So–Sa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Months</source>
        <translation>2 Monate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6 Months</source>
        <translation>6 Monate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>12 Months</source>
        <translation>12 Monate</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Historic Data for Sensor</source>
        <translation>Historische Daten für Sensor</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+13"/>
        <source>Save Historic Data</source>
        <translation>Historische Daten speichern</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Report generation in progress. Once finished, the PDF file will open automatically.</source>
        <translation>Der Bericht wird erstellt. Danach öffnet sich die PDF-Datei automatisch.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The historic data could not be saved.</source>
        <translation>Die historischen Daten konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ImportDeviceToolListDialog</name>
    <message>
        <location filename="../../tools/ImportDeviceToolListDialog.cpp" line="+25"/>
        <source>Import Device Tools</source>
        <translation>Gerätewerkzeuge importieren</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select None</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do not import duplicates</source>
        <translation>Duplikate nicht importieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Unable to open device tool list</source>
        <translation>Die Liste der Gerätewerkzeuge kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ImportDeviceToolListDialog Error</source>
        <translation>Fehler beim Import der Gerätewerkzeuge</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <source>Invalid JSON</source>
        <translation>Ungültiges JSON</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>The JSON does not contain an array as top level element.</source>
        <translation>Das JSON enthält kein Array als oberstes Element.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The JSON array element is no Device Tool object.</source>
        <translation>Das Element des JSON-Arrays ist kein Gerätewerkzeug-Objekt.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>There are no device tools selected.</source>
        <translation>Es sind keine Gerätewerkzeuge ausgewählt.</translation>
    </message>
</context>
<context>
    <name>InfiniteLoadItemModel</name>
    <message>
        <location filename="../../model/InfiniteLoadItemModel.cpp" line="+235"/>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Loading failed</source>
        <translation>Laden fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>InfoBanner</name>
    <message>
        <location filename="../../widgets/controls/InfoBanner.cpp" line="+93"/>
        <source>Thank you for showing interest in the Polyvane feature of Vrax Desktop! Please note that access to and functionality of this feature are subject to change in the future.</source>
        <translation>Vielen Dank für Ihr Interesse an der Polyvane-Funktion von Vrax Desktop! Bitte beachten Sie, dass sich Zugang und Funktionsumfang dieser Funktion künftig ändern können.</translation>
    </message>
</context>
<context>
    <name>InstallRemoteProbeDialog</name>
    <message>
        <location filename="../../dialogs/InstallRemoteProbeDialog.cpp" line="+55"/>
        <location line="+74"/>
        <source>Install Remote Probe</source>
        <translation>Remote-Probe installieren</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>You can approve the new remote probe and run an auto-discovery.</source>
        <translation>Sie können die neue Remote-Probe genehmigen und eine automatische Erkennung ausführen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Approve</source>
        <translation>Genehmigen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>You can also approve the new remote probe and add sensors manually.</source>
        <translation>Sie können die neue Remote-Probe auch genehmigen und Sensoren manuell hinzufügen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deny the new remote probe if you do not need it anymore.</source>
        <translation>Lehnen Sie die neue Remote-Probe ab, wenn Sie sie nicht mehr benötigen.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deny</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Install Remote Probe on &quot;%2&quot;</source>
        <translation>Remote-Probe auf „%2“ installieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote Probe Setup via Device Tools</source>
        <translation>Einrichtung einer Remote-Probe über Gerätewerkzeuge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are about to install a remote probe on &quot;%2&quot;.</source>
        <translation>Sie sind dabei, eine Remote-Probe auf „%2“ zu installieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For more information, see the Vrax Manual: %1</source>
        <translation>Weitere Informationen finden Sie im Vrax-Handbuch: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You cannot install a remote probe on a probe device.</source>
        <translation>Auf einem Probe-Gerät können Sie keine Remote-Probe installieren.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 is trying to install a remote probe on &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;%3</source>
        <translation>%1 versucht, eine Remote-Probe auf &lt;b&gt;%2&lt;/b&gt; zu installieren&lt;br&gt;%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The installation will take a few seconds.</source>
        <translation>Die Installation dauert einige Sekunden.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No new remote probe reported to the server within %1 seconds.</source>
        <translation>Innerhalb von %1 Sekunden hat sich keine neue Remote-Probe beim Server gemeldet.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>A new remote probe is trying to connect to your Vrax server.</source>
        <translation>Eine neue Remote-Probe versucht, sich mit Ihrem Vrax-Server zu verbinden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Note that you need to enter Windows credentials in the settings of the parent device or group. The user account must have administrative rights on the target machine.</source>
        <translation>Beachten Sie, dass Sie Windows-Anmeldedaten in den Einstellungen des übergeordneten Geräts oder der übergeordneten Gruppe eingeben müssen. Das Benutzerkonto benötigt Administratorrechte auf dem Zielrechner.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The remote probe could not be installed.</source>
        <translation>Die Remote-Probe konnte nicht installiert werden.</translation>
    </message>
</context>
<context>
    <name>LibrariesOverviewWidget</name>
    <message>
        <location filename="../../views/LibrariesOverviewWidget.cpp" line="+241"/>
        <source>The library could not be loaded: %1</source>
        <translation>Die Bibliothek konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>LibrariesView</name>
    <message>
        <location filename="../../views/LibrariesView.cpp" line="+137"/>
        <source>Add a library</source>
        <translation>Bibliothek hinzufügen</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+331"/>
        <source>Management</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <location line="-330"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+333"/>
        <location line="+6"/>
        <source>Notification Triggers</source>
        <translation>Benachrichtigungs-Trigger</translation>
    </message>
    <message>
        <location line="-339"/>
        <location line="+443"/>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <location line="-442"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <location line="+340"/>
        <source>The comment could not be saved.</source>
        <translation>Der Kommentar konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete Object</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>LibraryTableSectionWidget</name>
    <message>
        <location filename="../../views/LibraryTableSectionWidget.cpp" line="+58"/>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Probe &gt; Group &gt; Device</source>
        <translation>Probe &gt; Gruppe &gt; Gerät</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down for</source>
        <translation>Fehler seit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Value</source>
        <translation>Letzter Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Message</source>
        <translation>Letzte Meldung</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+242"/>
        <source>No sensors have been found for this object.</source>
        <translation>Für dieses Objekt wurden keine Sensoren gefunden.</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>The sensors could not be loaded: %1</source>
        <translation>Die Sensoren konnten nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>ListWidget</name>
    <message>
        <location filename="../../qml/polyvane/dashboard/ListWidget.qml" line="+153"/>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
</context>
<context>
    <name>LocalFileOpener</name>
    <message>
        <location filename="../../platform/LocalFileOpener.cpp" line="+17"/>
        <source>The program &quot;%1&quot; was not found.</source>
        <translation>Das Programm „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The program &quot;%1&quot; could not be started.</source>
        <translation>Das Programm „%1“ konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>LogsListWidget</name>
    <message>
        <location filename="../../pages/LogsListWidget.cpp" line="+87"/>
        <source>Shown log entries</source>
        <translation>Angezeigte Logeinträge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log entry filter</source>
        <translation>Filter der Logeinträge</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parent</source>
        <translation>Übergeordnet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+171"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status Changes</source>
        <translation>Statusänderungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Events</source>
        <translation>Systemereignisse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Object History</source>
        <translation>Objektverlauf</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Up &amp; Down</source>
        <translation>OK &amp; Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unusual</source>
        <translation>Ungewöhnlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paused/Resumed</source>
        <translation>Pausiert/Fortgesetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acknowledged Alarms</source>
        <translation>Bestätigte Alarme</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Probe Related</source>
        <translation>Probe-bezogen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cluster Related</source>
        <translation>Cluster-bezogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto-Discovery</source>
        <translation>Automatische Erkennung</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Notification Related</source>
        <translation>Benachrichtigungsbezogen</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Status Messages</source>
        <translation>Statusmeldungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>My Account</source>
        <translation>Mein Konto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Administration</source>
        <translation>Systemverwaltung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedules</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Accounts</source>
        <translation>Benutzerkonten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Groups</source>
        <translation>Benutzergruppen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maps</source>
        <translation>Karten</translation>
    </message>
</context>
<context>
    <name>LogsView</name>
    <message>
        <location filename="../../views/LogsView.cpp" line="+78"/>
        <source>Select a log entry to see its sensor.</source>
        <translation>Wählen Sie einen Logeintrag aus, um seinen Sensor zu sehen.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
</context>
<context>
    <name>MapsView</name>
    <message>
        <location filename="../../views/MapsView.cpp" line="+113"/>
        <source>Add a map</source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>View Map</source>
        <translation>Karte anzeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Map Designer</source>
        <translation>Karten-Designer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Get HTML</source>
        <translation>HTML abrufen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Maps</source>
        <translation>Karten</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Map Rotation</source>
        <translation>Kartenrotation</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Delete %n Object(s)...</source>
        <translation>
            <numerusform>%n Objekt löschen...</numerusform>
            <numerusform>%n Objekte löschen...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open in new window...</source>
        <translation>In neuem Fenster öffnen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Delete Object</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Delete Objects</source>
        <translation>Objekte löschen</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Are you sure you want to delete %n map(s)?</source>
        <translation>
            <numerusform>Möchten Sie %n Karte wirklich löschen?</numerusform>
            <numerusform>Möchten Sie %n Karten wirklich löschen?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Change Speed</source>
        <translation>Geschwindigkeit ändern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change the map after how many seconds?</source>
        <translation>Nach wie vielen Sekunden soll die Karte wechseln?</translation>
    </message>
</context>
<context>
    <name>MenuHelper</name>
    <message>
        <location filename="../../windows/MenuHelper.cpp" line="+36"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Configuration Import &amp;&amp; Export</source>
        <translation>Konfiguration importieren &amp;&amp; exportieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open Vrax Setup</source>
        <translation>Vrax-Setup öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help Center and Documentation</source>
        <translation>Hilfecenter und Dokumentation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vrax Help Center</source>
        <translation>Vrax-Hilfecenter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vrax Desktop Documentation</source>
        <translation>Dokumentation zu Vrax Desktop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vrax Desktop Release Notes</source>
        <translation>Versionshinweise zu Vrax Desktop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact Support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick Tips</source>
        <translation>Kurztipps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close all Graphs</source>
        <translation>Alle Graphen schließen</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Update</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Crash Application</source>
        <translation>Anwendung abstürzen lassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test UI Components</source>
        <translation>UI-Komponenten testen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test QML Components</source>
        <translation>QML-Komponenten testen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Example Wizard</source>
        <translation>Beispiel-Assistenten anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Account Debug</source>
        <translation>Konto-Debugging anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AssetTransfer Test</source>
        <translation>AssetTransfer-Test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Probe Transfer</source>
        <translation>Probe-Übertragung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configuration Viewer</source>
        <translation>Konfigurationsanzeige</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Template Transfer</source>
        <translation>Vorlagenübertragung</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Servers</source>
        <translation>&amp;Server</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Compare Sensors</source>
        <translation>Sensoren vergleichen</translation>
    </message>
</context>
<context>
    <name>MultiGraphWidget</name>
    <message>
        <location filename="../../pages/MultiGraphWidget.cpp" line="+90"/>
        <source>Live graphs are only available for sensors.</source>
        <translation>Live-Graphen gibt es nur für Sensoren.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Invalid graph</source>
        <translation>Ungültiger Graph</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
</context>
<context>
    <name>MultiSelectComboBox</name>
    <message>
        <location filename="../../qml/polyvane/search/MultiSelectComboBox.qml" line="+96"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>MultiSelectDetailsWidget</name>
    <message>
        <location filename="../../pages/MultiSelectDetailsWidget.cpp" line="+55"/>
        <source>Multi-edit across multiple servers is currently only available for devices.</source>
        <translation>Die gemeinsame Bearbeitung über mehrere Server hinweg ist derzeit nur für Geräte möglich.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphs</source>
        <translation>Graphen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph period</source>
        <translation>Zeitraum der Graphen</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+109"/>
        <source>Showing</source>
        <translation>Anzeige:</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>graphs</source>
        <translation>Graphen</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Showing only 5</source>
        <translation>Anzeige (nur 5):</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+383"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="-382"/>
        <source>Channel Settings</source>
        <translation>Kanaleinstellungen</translation>
    </message>
    <message>
        <location line="+216"/>
        <source>One or more of the selected Vrax servers are not reachable.</source>
        <translation>Mindestens einer der ausgewählten Vrax-Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have sufficient access rights on one or more of the selected Vrax servers.</source>
        <translation>Sie haben auf mindestens einem der ausgewählten Vrax-Server keine ausreichenden Zugriffsrechte.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Multi-edit is only available for objects of the same type.</source>
        <translation>Die gemeinsame Bearbeitung ist nur für Objekte desselben Typs möglich.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>To use multi-edit across multiple servers, all selected Vrax servers must have API v2 enabled and run at least Vrax %1.</source>
        <translation>Für die gemeinsame Bearbeitung über mehrere Server hinweg müssen auf allen ausgewählten Vrax-Servern API v2 aktiviert und mindestens Vrax %1 installiert sein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Background tasks running. Please wait until they are complete.</source>
        <translation>Hintergrundaufgaben laufen. Bitte warten Sie, bis sie abgeschlossen sind.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid Action</source>
        <translation>Ungültige Aktion</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>The settings form could not be loaded from the server.</source>
        <translation>Das Einstellungsformular konnte nicht vom Server geladen werden.</translation>
    </message>
</context>
<context>
    <name>MultiServerSettings::IntegerWidget</name>
    <message>
        <location filename="../../admin/IntegerWidget.cpp" line="+51"/>
        <source>&lt;Unchanged&gt;</source>
        <translation>&lt;Unverändert&gt;</translation>
    </message>
</context>
<context>
    <name>MultiServerSettings::SectionWidget</name>
    <message>
        <location filename="../../admin/SectionWidget.cpp" line="+61"/>
        <source>Inherited</source>
        <translation>Geerbt</translation>
    </message>
</context>
<context>
    <name>MultiServerSettings::StringEditWidget</name>
    <message>
        <location filename="../../admin/StringEditWidget.cpp" line="+19"/>
        <source>&lt;Unchanged&gt;</source>
        <translation>&lt;Unverändert&gt;</translation>
    </message>
</context>
<context>
    <name>MultiServerSettings::StringPasswordWidget</name>
    <message>
        <location filename="../../admin/StringPasswordWidget.cpp" line="+14"/>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>MultiServerSettingsActionResultsModel</name>
    <message>
        <location filename="../../admin/MultiServerSettingsActionResultsModel.cpp" line="+92"/>
        <source>Server Name</source>
        <translation>Servername</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Object Name</source>
        <translation>Objektname</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>MultiServerSettingsResultsWindow</name>
    <message>
        <location filename="../../admin/MultiServerSettingsResultsWindow.cpp" line="+38"/>
        <source>Settings Results</source>
        <translation>Ergebnisse der Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
</context>
<context>
    <name>MultiServerSettingsSession</name>
    <message>
        <location filename="../../admin/MultiServerSettingsSession.cpp" line="+109"/>
        <source>Invalid account for object %1</source>
        <translation>Ungültiges Konto für Objekt %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not find &quot;components&quot; in the schema JSON.</source>
        <translation>„components“ wurde im Schema-JSON nicht gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not find &quot;schemas&quot; in the schema JSON.</source>
        <translation>„schemas“ wurde im Schema-JSON nicht gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not find &quot;itemSchema&quot; in the schema JSON.</source>
        <translation>„itemSchema“ wurde im Schema-JSON nicht gefunden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The schema structure is empty.</source>
        <translation>Die Schemastruktur ist leer.</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>MultiServerSettingsWidget</name>
    <message>
        <location filename="../../admin/MultiServerSettingsWidget.cpp" line="+90"/>
        <source>changes count</source>
        <translation>Anzahl der Änderungen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unable to create the settings page.</source>
        <translation>Die Einstellungsseite kann nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There has been an error while trying to generate the settings page.</source>
        <translation>Beim Erstellen der Einstellungsseite ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>No setting changes</source>
        <translation>Keine geänderten Einstellungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number of changes: %1</source>
        <translation>Anzahl der Änderungen: %1</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Settings are open in another window.</source>
        <translation>Die Einstellungen sind in einem anderen Fenster geöffnet.</translation>
    </message>
</context>
<context>
    <name>MulticoreMenuWidget</name>
    <message>
        <location filename="../../dialogs/MulticoreMenuWidget.cpp" line="+181"/>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Vrax Servers</source>
        <translation>Alle Vrax-Server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back to Multi Server View</source>
        <translation>Zurück zur Mehrserveransicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vrax Server</source>
        <translation>Vrax-Server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down and Down (Partial)</source>
        <translation>Fehler und Fehler (teilweise)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show sensors in the Down and the Down (Partial) status</source>
        <translation>Sensoren im Status „Fehler“ und „Fehler (teilweise)“ anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show sensors in the Warning status</source>
        <translation>Sensoren im Status „Warnung“ anzeigen</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>Last updated moments ago</source>
        <translation>Gerade eben aktualisiert</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Last updated %n second(s) ago</source>
        <translation>
            <numerusform>Vor %n Sekunde aktualisiert</numerusform>
            <numerusform>Vor %n Sekunden aktualisiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Last updated %n minute(s) ago</source>
        <translation>
            <numerusform>Vor %n Minute aktualisiert</numerusform>
            <numerusform>Vor %n Minuten aktualisiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Last updated %n hour(s) ago</source>
        <translation>
            <numerusform>Vor %n Stunde aktualisiert</numerusform>
            <numerusform>Vor %n Stunden aktualisiert</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last updated on %1</source>
        <translation>Zuletzt aktualisiert am %1</translation>
    </message>
</context>
<context>
    <name>MulticoreTilesDelegate</name>
    <message>
        <location filename="../../dialogs/MulticoreTilesDelegate.cpp" line="+64"/>
        <source>Error: Could not connect to server.</source>
        <translation>Fehler: Keine Verbindung zum Server möglich.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Currently no open tickets</source>
        <translation>Zurzeit keine offenen Tickets</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n open ticket(s)</source>
        <translation>
            <numerusform>%n offenes Ticket</numerusform>
            <numerusform>%n offene Tickets</numerusform>
        </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>New %1</source>
        <translation>Neu: %1</translation>
    </message>
</context>
<context>
    <name>MultiselectTableWidget</name>
    <message>
        <location filename="../../pages/MultiselectTableWidget.cpp" line="+120"/>
        <location line="+124"/>
        <source>Probe</source>
        <translation>Probe</translation>
    </message>
    <message>
        <location line="-122"/>
        <location line="+122"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location line="-120"/>
        <location line="+120"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Export as CSV file</source>
        <translation>Als CSV-Datei exportieren</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name (ID)</source>
        <translation>Name (ID)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DNS/IP</source>
        <translation>DNS/IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source># Sensors</source>
        <translation>Anzahl Sensoren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Scan</source>
        <translation>Letzter Scan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Up</source>
        <translation>Zuletzt OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Down</source>
        <translation>Zuletzt Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Uptime (Downtime)</source>
        <translation>Verfügbarkeit (Ausfallzeit)</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location line="+323"/>
        <location line="+6"/>
        <source>Save Sensor Comparison</source>
        <translation>Sensorvergleich speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>NavigationMulticoreWidget</name>
    <message>
        <location filename="../../dashboard/NavigationMulticoreWidget.cpp" line="+56"/>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sets</source>
        <translation>Sets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Configuration Import &amp;&amp; Export</source>
        <translation>Konfiguration importieren &amp;&amp; exportieren</translation>
    </message>
</context>
<context>
    <name>NavigationWidget</name>
    <message>
        <location filename="../../views/NavigationWidget.cpp" line="+70"/>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All Objects</source>
        <translation>Alle Objekte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maps</source>
        <translation>Karten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tickets</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
</context>
<context>
    <name>NewTicket</name>
    <message>
        <location filename="../../dialogs/TicketActionDialog.cpp" line="+132"/>
        <source>New Ticket</source>
        <translation>Neues Ticket</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Assigned to</source>
        <translation>Zugewiesen an</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vrax Administrators Group</source>
        <translation>Gruppe der Vrax-Administratoren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vrax System Administrator User</source>
        <translation>Vrax-Systemadministrator</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Other User or User Group</source>
        <translation>Anderer Benutzer oder andere Benutzergruppe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Optional Message</source>
        <translation>Optionale Meldung</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Search for User or User Group</source>
        <translation>Nach Benutzer oder Benutzergruppe suchen</translation>
    </message>
</context>
<context>
    <name>NotAvailableNotice</name>
    <message>
        <location filename="../../qml/polyvane/dashboard/NotAvailableNotice.qml" line="+6"/>
        <source>Connection not available</source>
        <translation>Verbindung nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>NotificationsData</name>
    <message>
        <location filename="../../records/NotificationsData.cpp" line="+55"/>
        <source>no notification</source>
        <translation>keine Benachrichtigung</translation>
    </message>
</context>
<context>
    <name>ObjectPage</name>
    <message>
        <location filename="../../pages/ObjectPage.cpp" line="+104"/>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan now</source>
        <translation>Jetzt scannen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send Link by Email</source>
        <translation>Link per E-Mail senden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open in a Web Browser</source>
        <translation>In einem Webbrowser öffnen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Set a priority</source>
        <translation>Priorität festlegen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../pages/ObjectPageHelpers.cpp" line="+73"/>
        <source>Set a favorite</source>
        <translation>Als Favorit markieren</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>Scan Now</source>
        <translation>Jetzt scannen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The scan could not be started: %1</source>
        <translation>Der Scan konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <location filename="../../pages/ObjectPageHelpers.cpp" line="+182"/>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 days</source>
        <translation>2 Tage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>365 days</source>
        <translation>365 Tage</translation>
    </message>
</context>
<context>
    <name>ObjectSettingsWidget</name>
    <message>
        <location filename="../../pages/ObjectSettingsWidget.cpp" line="+32"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ObjectTriggerWidget</name>
    <message>
        <location filename="../../pages/ObjectTriggerWidget.cpp" line="+80"/>
        <source>When sensor state is %1 for at least %2 seconds, perform %3</source>
        <translation>Wenn der Sensorstatus mindestens %2 Sekunden lang %1 ist, %3 ausführen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When sensor state is %1 for at least %2 seconds, perform %3 and repeat every %4 minutes</source>
        <translation>Wenn der Sensorstatus mindestens %2 Sekunden lang %1 ist, %3 ausführen und alle %4 Minuten wiederholen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When sensor leaves %1 state after a notification was triggered, perform %2</source>
        <translation>Wenn der Sensor den Status %1 nach einer ausgelösten Benachrichtigung verlässt, %2 ausführen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When condition clears after a notification was triggered, perform %1</source>
        <translation>Wenn die Bedingung nach einer ausgelösten Benachrichtigung nicht mehr zutrifft, %1 ausführen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When %1 &lt;b&gt;channel&lt;/b&gt; is %2 %3 for at least %4 seconds, perform %5</source>
        <translation>Wenn der &lt;b&gt;Kanal&lt;/b&gt; %1 mindestens %4 Sekunden lang %2 %3 ist, %5 ausführen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When %1 &lt;b&gt;channel&lt;/b&gt; is %2 %3 %4/%5 for at least %6 seconds, perform %7</source>
        <translation>Wenn der &lt;b&gt;Kanal&lt;/b&gt; %1 mindestens %6 Sekunden lang %2 %3 %4/%5 ist, %7 ausführen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When %1 &lt;b&gt;channel&lt;/b&gt; has reached %2 %3 per %4, perform %5</source>
        <translation>Wenn der &lt;b&gt;Kanal&lt;/b&gt; %1 %2 %3 pro %4 erreicht hat, %5 ausführen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When sensor changes, perform %1</source>
        <translation>Wenn sich der Sensor ändert, %1 ausführen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>State Trigger</source>
        <translation>Status-Trigger</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Inherited from</source>
        <translation>Geerbt von</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+446"/>
        <source>Save Trigger</source>
        <translation>Trigger speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The trigger could not be saved.</source>
        <translation>Der Trigger konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+16"/>
        <source>Delete Trigger</source>
        <translation>Trigger löschen</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>This trigger will be permanently deleted and cannot be recovered.</source>
        <translation>Dieser Trigger wird endgültig gelöscht und kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure that you want to delete it?</source>
        <translation>Möchten Sie ihn wirklich löschen?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The trigger could not be deleted.</source>
        <translation>Der Trigger konnte nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>PasswordLineEdit</name>
    <message>
        <location filename="../../widgets/controls/PasswordLineEdit.cpp" line="+15"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Show or hide the password</source>
        <translation>Passwort zeigen oder verbergen</translation>
    </message>
</context>
<context>
    <name>PingWidget</name>
    <message>
        <location filename="../../tools/PingWidget.cpp" line="+80"/>
        <source>Number of packets:</source>
        <translation>Anzahl der Pakete:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Packets</source>
        <translation>Pakete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sent:</source>
        <translation>Gesendet:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Received:</source>
        <translation>Empfangen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lost:</source>
        <translation>Verloren:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loss:</source>
        <translation>Verlust:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average:</source>
        <translation>Durchschnitt:</translation>
    </message>
</context>
<context>
    <name>PolyvaneDetailsView</name>
    <message>
        <location filename="../../dashboard/PolyvaneDetailsView.cpp" line="+244"/>
        <source>Enter search criteria</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search for sensors by ID, name, tag, or custom tag</source>
        <translation>Sensoren nach ID, Name, Tag oder eigenem Tag suchen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Vrax Desktop could not establish a connection to the Vrax server.</source>
        <translation>Vrax Desktop konnte keine Verbindung zum Vrax-Server herstellen.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>View in a table</source>
        <translation>Als Tabelle anzeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>View in a tree</source>
        <translation>Als Baum anzeigen</translation>
    </message>
</context>
<context>
    <name>PolyvaneDevicesView</name>
    <message>
        <location filename="../../dashboard/PolyvaneDevicesView.cpp" line="+133"/>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <location line="+314"/>
        <location line="+17"/>
        <source>You are not allowed to view detailed information about %1.</source>
        <translation>Sie sind nicht berechtigt, Detailinformationen zu %1 anzuzeigen.</translation>
    </message>
    <message>
        <location line="+397"/>
        <source>Expand all</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Multiselect is not supported across different servers.</source>
        <translation>Eine Mehrfachauswahl über verschiedene Server hinweg ist nicht möglich.</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+68"/>
        <source>You cannot move objects between servers.</source>
        <translation>Objekte können nicht zwischen Servern verschoben werden.</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Moving objects</source>
        <translation>Objekte verschieben</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Are you sure you want to move %n object(s)?</source>
        <translation>
            <numerusform>Möchten Sie %n Objekt wirklich verschieben?</numerusform>
            <numerusform>Möchten Sie %n Objekte wirklich verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+9"/>
        <location line="+44"/>
        <source>You cannot clone objects between servers.</source>
        <translation>Objekte können nicht zwischen Servern geklont werden.</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Cloning objects</source>
        <translation>Objekte klonen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Are you sure you want to clone %n object(s)?</source>
        <translation>
            <numerusform>Möchten Sie %n Objekt wirklich klonen?</numerusform>
            <numerusform>Möchten Sie %n Objekte wirklich klonen?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+11"/>
        <source>Clone of %1</source>
        <translation>Klon von %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Cloning</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear Clipboard</source>
        <translation>Zwischenablage leeren</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid Clone</source>
        <translation>Ungültiges Klonen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The clone operation can&apos;t be performed</source>
        <translation>Das Klonen kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid Move</source>
        <translation>Ungültiges Verschieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The move operation can&apos;t be performed</source>
        <translation>Das Verschieben kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Invalid Operation</source>
        <translation>Ungültiger Vorgang</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You cannot perform this shortcut operation.</source>
        <translation>Dieser Vorgang ist per Tastenkürzel nicht möglich.</translation>
    </message>
</context>
<context>
    <name>PolyvaneListModel</name>
    <message>
        <location filename="../../dashboard/PolyvaneListModel.cpp" line="+240"/>
        <source>Vrax Desktop could not establish a connection to the Vrax server.</source>
        <translation>Vrax Desktop konnte keine Verbindung zum Vrax-Server herstellen.</translation>
    </message>
</context>
<context>
    <name>PolyvaneQuickSearchResultsPopup</name>
    <message>
        <location filename="../../dashboard/PolyvaneQuickSearchResultsPopup.cpp" line="+134"/>
        <source>Last searches</source>
        <translation>Letzte Suchen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No search results</source>
        <translation>Keine Suchergebnisse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Probes</source>
        <translation>Proben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Filter: No filter applied</source>
        <translation>Filter: Kein Filter aktiv</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Filter: %1</source>
        <translation>Filter: %1</translation>
    </message>
</context>
<context>
    <name>PolyvaneSensorsTableModel</name>
    <message>
        <location filename="../../dashboard/PolyvaneSensorsTableModel.cpp" line="+74"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Probe</source>
        <translation>Probe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down for</source>
        <translation>Fehler seit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Value</source>
        <translation>Letzter Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Message</source>
        <translation>Letzte Meldung</translation>
    </message>
</context>
<context>
    <name>PolyvaneSetStorage</name>
    <message>
        <location filename="../../model/PolyvaneSetStorage.cpp" line="+193"/>
        <source>Health Sensors Set</source>
        <translation>Set mit Zustandssensoren</translation>
    </message>
</context>
<context>
    <name>PolyvaneSetsItem</name>
    <message>
        <location filename="../../qml/polyvane/sets/PolyvaneSetsItem.qml" line="+43"/>
        <source>Polyvane Sets</source>
        <translation>Polyvane-Sets</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Are you sure that you want to delete the Polyvane Set %1?</source>
        <translation>Möchten Sie das Polyvane-Set %1 wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>PolyvaneSetsPage.ui</name>
    <message>
        <location filename="../../qml/polyvane/sets/PolyvaneSetsPage.ui.qml" line="+142"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PolyvaneTransferTabView.ui</name>
    <message>
        <location filename="../../qml/probetransfer/PolyvaneTransferTabView.ui.qml" line="+89"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
</context>
<context>
    <name>PolyvaneWindow</name>
    <message>
        <location filename="../../windows/PolyvaneWindow.cpp" line="+100"/>
        <source>%1 to search</source>
        <translation>Suche: %1</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>PriorityWidget</name>
    <message>
        <location filename="../../widgets/PriorityWidget.cpp" line="+19"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
</context>
<context>
    <name>ProbeGroupWidget</name>
    <message>
        <location filename="../../pages/ProbeGroupWidget.cpp" line="+40"/>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Graphs</source>
        <translation>Graphen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Notification Triggers</source>
        <translation>Benachrichtigungs-Trigger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Vrax setup in a web browser</source>
        <translation>Vrax-Einrichtung in einem Webbrowser öffnen</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Add Group...</source>
        <translation>Gruppe hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Auto-Discovery Group...</source>
        <translation>Gruppe mit automatischer Erkennung hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Device...</source>
        <translation>Gerät hinzufügen...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add Ticket...</source>
        <translation>Ticket hinzufügen...</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+54"/>
        <source>Restart Vrax Core Server...</source>
        <translation>Vrax-Core-Server neu starten...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Restart Vrax Probe Service...</source>
        <translation>Vrax-Probe-Dienst neu starten...</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Vrax Server</source>
        <translation>Vrax-Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Probe</source>
        <translation>Probe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Vrax Core Server Restart Required</source>
        <translation>Neustart des Vrax-Core-Servers erforderlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Would you like to restart your Vrax core server now?</source>
        <translation>Möchten Sie Ihren Vrax-Core-Server jetzt neu starten?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please keep in mind that all users of the desktop app, web interface or the mobile apps will be disconnected for a few minutes.</source>
        <translation>Bitte beachten Sie, dass alle Benutzer der Desktop-App, der Weboberfläche und der mobilen Apps für einige Minuten getrennt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vrax Probe Service Restart Required</source>
        <translation>Neustart des Vrax-Probe-Dienstes erforderlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Would you like to restart your Vrax probe service now?</source>
        <translation>Möchten Sie Ihren Vrax-Probe-Dienst jetzt neu starten?</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+14"/>
        <location line="+21"/>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>The restart could not be requested: %1</source>
        <translation>Der Neustart konnte nicht angefordert werden: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The probe did not report its restart within five minutes.</source>
        <translation>Die Probe hat ihren Neustart nicht innerhalb von fünf Minuten gemeldet.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The status of the restarted probe could not be read: %1</source>
        <translation>Der Status der neu gestarteten Probe konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>ProbeSelection.ui</name>
    <message>
        <location filename="../../qml/probetransfer/ProbeSelection.ui.qml" line="+20"/>
        <source>Select probes</source>
        <translation>Proben auswählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select the probes that you want to transfer to the target system.</source>
        <translation>Wählen Sie die Proben aus, die Sie auf das Zielsystem übertragen möchten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>You cannot select this probe because the probe GID already exists on the target system.</source>
        <translation>Sie können diese Probe nicht auswählen, da ihre GID auf dem Zielsystem bereits existiert.</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../widgets/ProgressDialog.cpp" line="+52"/>
        <source>Loading Configuration File...</source>
        <translation>Konfigurationsdatei wird geladen...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <location filename="../../records/PGDObject.cpp" line="+113"/>
        <source>Manual update required</source>
        <translation>Manuelle Aktualisierung erforderlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <location filename="../../widgets/StatusPresentation.cpp" line="+24"/>
        <source>Up</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Down</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unusual</source>
        <translation>Ungewöhnlich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Down (Acknowledged)</source>
        <translation>Fehler (bestätigt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Down (Partial)</source>
        <translation>Fehler (teilweise)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../core/StartupNotices.cpp" line="+47"/>
        <source>Enable API v2 Features</source>
        <translation>Funktionen von API v2 aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To enable API v2 features, you must activate API v2 on your connected Vrax core servers. After activation, you must enter the account password in Settings | Accounts again.</source>
        <translation>Um die Funktionen von API v2 zu nutzen, müssen Sie API v2 auf Ihren verbundenen Vrax-Core-Servern aktivieren. Geben Sie danach das Kontopasswort unter Einstellungen | Konten erneut ein.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Deprecated Windows Version</source>
        <translation>Veraltete Windows-Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This installation runs on an outdated Windows Server version. Vrax app for Desktop and Polyvane will not support Windows Server 2012 and 2016 as of version 25.3. Please update to at least Windows Server 2019 to continue to use Vrax app for Desktop and Polyvane.</source>
        <translation>Diese Installation läuft auf einer veralteten Windows-Server-Version. Die Vrax-App für Desktop und Polyvane unterstützen Windows Server 2012 und 2016 ab Version 25.3 nicht mehr. Bitte aktualisieren Sie mindestens auf Windows Server 2019, um die Vrax-App für Desktop und Polyvane weiter zu nutzen.</translation>
    </message>
    <message>
        <location filename="../../app/VraxDesktopRunner.cpp" line="+71"/>
        <location line="+188"/>
        <source>Credential Store Unavailable</source>
        <translation>Anmeldedatenspeicher nicht verfügbar</translation>
    </message>
    <message>
        <location line="-174"/>
        <location line="+166"/>
        <source>Database Key Missing</source>
        <translation>Datenbankschlüssel fehlt</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>The key of the local database %1 is not in the system&apos;s credential store, so the database cannot be opened. The file itself is left as it is.

If the key can be brought back to the credential store (for example from a backup of the keyring), quit now and start again afterwards. Otherwise the client can set the file aside as %2 and start with a new, empty local database; the server accounts must then be added again.</source>
        <translation>Der Schlüssel der lokalen Datenbank %1 ist nicht im Anmeldeinformationsspeicher des Systems, daher kann die Datenbank nicht geöffnet werden. Die Datei selbst bleibt unverändert.

Wenn sich der Schlüssel in den Anmeldeinformationsspeicher zurückholen lässt (zum Beispiel aus einer Sicherung des Schlüsselbunds), beenden Sie die Anwendung jetzt und starten Sie sie danach erneut. Andernfalls kann die Anwendung die Datei als %2 beiseitelegen und mit einer neuen, leeren lokalen Datenbank starten; die Serverkonten müssen dann erneut hinzugefügt werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start with a New Database</source>
        <translation>Mit neuer Datenbank starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Data Folder Read-Only</source>
        <translation>Datenordner schreibgeschützt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The data folder %1 cannot be written to. The client runs, but it cannot save anything there: no new or changed account, no trusted certificate, no Polyvane set and no debug log is kept, and changes made now are lost when the client ends.

Make the folder writable for your user (or free its disk), then start the client again.</source>
        <translation>In den Datenordner %1 kann nicht geschrieben werden. Die Anwendung läuft, kann dort aber nichts speichern: Kein neues oder geändertes Konto, kein vertrauenswürdiges Zertifikat, kein Polyvane-Set und kein Debug-Protokoll bleibt erhalten, und jetzt vorgenommene Änderungen gehen beim Beenden verloren.

Machen Sie den Ordner für Ihren Benutzer beschreibbar (oder geben Sie auf seinem Datenträger Platz frei), und starten Sie die Anwendung dann erneut.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Database Creation Failed</source>
        <translation>Erstellen der Datenbank fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It was not possible to create the new database file %1!</source>
        <translation>Die neue Datenbankdatei %1 konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The local database could not be set aside as %1; it is left as it is.</source>
        <translation>Die lokale Datenbank konnte nicht als %1 beiseitegelegt werden; sie bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Database Initialization Failed</source>
        <translation>Initialisieren der Datenbank fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It seems that your database located in %1 is corrupt!</source>
        <translation>Ihre Datenbank in %1 scheint beschädigt zu sein!</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The Polyvane sets file could not be used. It is kept as %1, and the client starts with empty Polyvane sets.</source>
        <translation>Die Datei der Polyvane-Sets konnte nicht verwendet werden. Sie bleibt als %1 erhalten, und die Anwendung startet mit leeren Polyvane-Sets.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Polyvane sets file could not be opened; the client starts without Polyvane sets.</source>
        <translation>Die Datei der Polyvane-Sets konnte nicht geöffnet werden; die Anwendung startet ohne Polyvane-Sets.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../widgets/UiHelpers.cpp" line="+159"/>
        <location line="+10"/>
        <location filename="../../windows/WindowManager.cpp" line="+62"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unknown database error</source>
        <translation>Unbekannter Datenbankfehler</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Account Not Imported</source>
        <translation>Konto nicht importiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The server account handed over in %1 could not be saved in the local database, %2.

The file stays in place, and the client imports the account at its next start. Free some space or make the folder writable, then start the client again.</source>
        <translation>Das in %1 übergebene Serverkonto konnte nicht in der lokalen Datenbank gespeichert werden, %2.

Die Datei bleibt erhalten, und die Anwendung importiert das Konto beim nächsten Start. Geben Sie Speicherplatz frei oder machen Sie den Ordner beschreibbar, und starten Sie die Anwendung dann erneut.</translation>
    </message>
    <message>
        <location filename="../../records/Channel.cpp" line="+16"/>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../widgets/UiHelpers.cpp" line="-121"/>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location filename="../../records/Ticket.cpp" line="+50"/>
        <location line="+2"/>
        <source>%1 %2 ago</source>
        <translation>vor %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 h %2 m ago</source>
        <translation>vor %1 h %2 min</translation>
    </message>
    <message>
        <location filename="../../views/ConnectionErrorText.cpp" line="+13"/>
        <source>Login failed.</source>
        <translation>Anmeldung fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid hostname.</source>
        <translation>Ungültiger Hostname.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connection refused.</source>
        <translation>Verbindung abgelehnt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid operation.</source>
        <translation>Ungültiger Vorgang.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vrax server is unavailable. Vrax Desktop will keep trying to connect.</source>
        <translation>Der Vrax-Server ist nicht erreichbar. Vrax Desktop versucht weiterhin, eine Verbindung herzustellen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSL error.</source>
        <translation>SSL-Fehler.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <location filename="../../widgets/UiHelpers.cpp" line="-6"/>
        <source>Probe</source>
        <translation>Probe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Link to &quot;%1 | %2&quot;</source>
        <translation>Link zu „%1 | %2“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please look at %1</source>
        <translation>Bitte sehen Sie sich %1 an</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No web browser was found to open %1.</source>
        <translation>Es wurde kein Webbrowser gefunden, der %1 öffnen kann.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sorry, but you can&apos;t send an email right now. Please install and configure a default mail client in your operating system settings and try again.</source>
        <translation>Sie können derzeit leider keine E-Mail senden. Bitte installieren und konfigurieren Sie in den Einstellungen Ihres Betriebssystems ein Standard-E-Mail-Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&gt;1M</source>
        <translation>&gt;1M</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt; -1M</source>
        <translation>&lt; -1M</translation>
    </message>
    <message>
        <location filename="../../windows/WindowManager.cpp" line="+1"/>
        <source>There is no account for this server anymore.</source>
        <translation>Für diesen Server gibt es kein Konto mehr.</translation>
    </message>
</context>
<context>
    <name>QuickAndDateTimeRangePickerWidget</name>
    <message>
        <location filename="../../widgets/QuickAndDateTimeRangePickerWidget.cpp" line="+28"/>
        <source>Select a date and time range</source>
        <translation>Datums- und Zeitbereich auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yesterday and before</source>
        <translation>Gestern und früher</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7 days ago and before</source>
        <translation>Vor 7 Tagen und früher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 days ago and before</source>
        <translation>Vor 30 Tagen und früher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6 months ago and before</source>
        <translation>Vor 6 Monaten und früher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12 months ago and before</source>
        <translation>Vor 12 Monaten und früher</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+59"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Date range</source>
        <translation>Datumsbereich</translation>
    </message>
</context>
<context>
    <name>QuickTipsDialog</name>
    <message>
        <location filename="../../dialogs/QuickTipsDialog.cpp" line="+29"/>
        <source>Vrax Polyvane features</source>
        <translation>Funktionen von Vrax Polyvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>:/quicktips/device_tree_overview</source>
        <translation>:/quicktips/device_tree_overview</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;The Polyvane edition gives you a central overview of all your servers and lets you work across them.&lt;/p&gt;&lt;p&gt;Group objects of several servers into sets, and see the state of every server at a glance on a dashboard of widgets. The &lt;b&gt;Details&lt;/b&gt; and &lt;b&gt;Statistics&lt;/b&gt; pages sum up your servers.&lt;/p&gt;&lt;p&gt;Move probes and device templates between servers with &lt;b&gt;Probe Transfer&lt;/b&gt; and &lt;b&gt;Template Transfer&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Single sign-on encrypts the local database.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Polyvane-Edition bietet Ihnen eine zentrale Übersicht über alle Ihre Server und lässt Sie serverübergreifend arbeiten.&lt;/p&gt;&lt;p&gt;Fassen Sie Objekte mehrerer Server in Sets zusammen und sehen Sie den Zustand jedes Servers auf einen Blick auf einem Dashboard aus Widgets. Die Seiten &lt;b&gt;Details&lt;/b&gt; und &lt;b&gt;Statistik&lt;/b&gt; fassen Ihre Server zusammen.&lt;/p&gt;&lt;p&gt;Verschieben Sie Proben und Gerätevorlagen mit &lt;b&gt;Probe-Übertragung&lt;/b&gt; und &lt;b&gt;Vorlagenübertragung&lt;/b&gt; zwischen Servern.&lt;/p&gt;&lt;p&gt;Single Sign-On verschlüsselt die lokale Datenbank.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Group sensors into custom sets</source>
        <translation>Sensoren in eigenen Sets gruppieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>:/quicktips/group_sensors_into_custom_sets</source>
        <translation>:/quicktips/group_sensors_into_custom_sets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Polyvane sets gather sensors from all configured servers.&lt;/p&gt;&lt;p&gt;For example, open &lt;b&gt;Servers | Polyvane | Sets&lt;/b&gt;, search for your bandwidth sensors by name, ID or tag and save them as a set named &lt;i&gt;Bandwidth sensors&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;The widgets of the &lt;b&gt;Polyvane Dashboard&lt;/b&gt; can then show this set.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Polyvane-Sets sammeln Sensoren aller konfigurierten Server.&lt;/p&gt;&lt;p&gt;Öffnen Sie zum Beispiel &lt;b&gt;Server | Polyvane | Sets&lt;/b&gt;, suchen Sie Ihre Bandbreitensensoren nach Name, ID oder Tag und speichern Sie sie als Set mit dem Namen &lt;i&gt;Bandbreitensensoren&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;Die Widgets des &lt;b&gt;Polyvane-Dashboards&lt;/b&gt; können dann dieses Set anzeigen.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search across servers</source>
        <translation>Serverübergreifend suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>:/quicktips/search_across_servers</source>
        <translation>:/quicktips/DE_manage_value_table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;On the &lt;b&gt;Polyvane Overview&lt;/b&gt; page, press Ctrl+F (on macOS &lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+F) or use the search bar at the top.&lt;/p&gt;&lt;p&gt;The search returns matching objects from all your servers. Filter the results by object type or by server.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Drücken Sie auf der Seite &lt;b&gt;Polyvane-Übersicht&lt;/b&gt; Strg+F (unter macOS &lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+F) oder verwenden Sie die Suchleiste oben.&lt;/p&gt;&lt;p&gt;Die Suche liefert passende Objekte aller Ihrer Server. Filtern Sie die Ergebnisse nach Objekttyp oder nach Server.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit multiple objects</source>
        <translation>Mehrere Objekte bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>:/quicktips/edit_multiple_objects</source>
        <translation>:/quicktips/DE_edit_multiple_objects</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Hold Ctrl (on macOS &lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;) and click to select several objects.&lt;/p&gt;&lt;p&gt;Their context menu then scans, pauses or deletes them all, sets their priority, adds them to the favourites or to the &lt;b&gt;Compare Sensors&lt;/b&gt; table, or edits settings they share, such as tags, scanning intervals or channel settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Halten Sie Strg (unter macOS &lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;) gedrückt und klicken Sie, um mehrere Objekte auszuwählen.&lt;/p&gt;&lt;p&gt;Über ihr Kontextmenü können Sie sie dann alle scannen, pausieren oder löschen, ihre Priorität festlegen, sie zu den Favoriten oder zur Tabelle &lt;b&gt;Sensoren vergleichen&lt;/b&gt; hinzufügen oder gemeinsame Einstellungen bearbeiten, etwa Tags, Scanintervalle oder Kanaleinstellungen.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drag and drop</source>
        <translation>Ziehen und Ablegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>:/quicktips/drag_and_drop</source>
        <translation>:/quicktips/DE_zoom_device_tree</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Move objects by drag and drop in the device tree of a server and on the &lt;b&gt;Polyvane Overview&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;On the &lt;b&gt;Polyvane Dashboard&lt;/b&gt;, drag and drop puts the widgets in the order you like.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Verschieben Sie Objekte durch Ziehen und Ablegen im Gerätebaum eines Servers und auf der &lt;b&gt;Polyvane-Übersicht&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Auf dem &lt;b&gt;Polyvane-Dashboard&lt;/b&gt; ordnen Sie die Widgets durch Ziehen und Ablegen nach Ihren Wünschen an.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export and import device tools</source>
        <translation>Gerätewerkzeuge exportieren und importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>:/quicktips/import_devicetools</source>
        <translation>:/quicktips/DE_import_devicetools</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Under &lt;b&gt;File | Settings | Device Tools&lt;/b&gt;, the download button &lt;img src=&quot;:/quicktips/btn_download&quot; width=&quot;16&quot; height=&quot;16&quot;&gt; exports all or the selected device tools to a .json file.&lt;/p&gt;&lt;p&gt;The upload button &lt;img src=&quot;:/quicktips/btn_upload&quot; width=&quot;16&quot; height=&quot;16&quot;&gt; imports such a file: a dialog lets you pick the tools to take over. Check &lt;b&gt;Do not import duplicates&lt;/b&gt; to skip tools you already have.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Unter &lt;b&gt;Datei | Einstellungen | Gerätewerkzeuge&lt;/b&gt; exportiert die Download-Schaltfläche &lt;img src=&quot;:/quicktips/btn_download&quot; width=&quot;16&quot; height=&quot;16&quot;&gt; alle oder die ausgewählten Gerätewerkzeuge in eine .json-Datei.&lt;/p&gt;&lt;p&gt;Die Upload-Schaltfläche &lt;img src=&quot;:/quicktips/btn_upload&quot; width=&quot;16&quot; height=&quot;16&quot;&gt; importiert eine solche Datei: In einem Dialog wählen Sie die zu übernehmenden Werkzeuge aus. Aktivieren Sie &lt;b&gt;Duplikate nicht importieren&lt;/b&gt;, um Werkzeuge zu überspringen, die Sie bereits haben.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare sensors</source>
        <translation>Sensoren vergleichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>:/quicktips/compare_sensors</source>
        <translation>:/quicktips/DE_compare_sensors</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Select sensors and choose &lt;b&gt;Add to Compare Sensors&lt;/b&gt; in their context menu to add them to the &lt;b&gt;Compare Sensors&lt;/b&gt; window.&lt;/p&gt;&lt;p&gt;Export its table of details as a .csv file. Right-click a sensor in the list on the left to remove it or to go to its &lt;b&gt;Overview&lt;/b&gt; tab.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wählen Sie Sensoren aus und wählen Sie in ihrem Kontextmenü &lt;b&gt;Zu „Sensoren vergleichen“ hinzufügen&lt;/b&gt;, um sie dem Fenster &lt;b&gt;Sensoren vergleichen&lt;/b&gt; hinzuzufügen.&lt;/p&gt;&lt;p&gt;Exportieren Sie dessen Detailtabelle als .csv-Datei. Klicken Sie in der Liste links mit der rechten Maustaste auf einen Sensor, um ihn zu entfernen oder zu seiner Registerkarte &lt;b&gt;Übersicht&lt;/b&gt; zu wechseln.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Manage your device tree</source>
        <translation>Gerätebaum verwalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>:/quicktips/zoom_device_tree</source>
        <translation>:/quicktips/DE_zoom_device_tree</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;&lt;b&gt;Zoom&lt;/b&gt;&lt;br&gt;Hold Ctrl (on macOS &lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;) and turn the mouse wheel, or choose &lt;b&gt;Large View&lt;/b&gt; or &lt;b&gt;Small View&lt;/b&gt; in the context menu of the tree.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Move objects&lt;/b&gt;&lt;br&gt;Drag and drop them, or press Ctrl+X (&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+X) and then Ctrl+V (&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+V).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Clone objects&lt;/b&gt;&lt;br&gt;Press Ctrl+C (&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+C) and then Ctrl+V (&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+V).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Zoomen&lt;/b&gt;&lt;br&gt;Halten Sie Strg (unter macOS &lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;) gedrückt und drehen Sie das Mausrad, oder wählen Sie im Kontextmenü des Baums &lt;b&gt;Große Ansicht&lt;/b&gt; oder &lt;b&gt;Kleine Ansicht&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Objekte verschieben&lt;/b&gt;&lt;br&gt;Ziehen und legen Sie sie ab, oder drücken Sie Strg+X (&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+X) und dann Strg+V (&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+V).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Objekte klonen&lt;/b&gt;&lt;br&gt;Drücken Sie Strg+C (&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+C) und dann Strg+V (&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+V).&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart Vrax core and probe services</source>
        <translation>Vrax-Core- und Probe-Dienste neu starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>:/quicktips/restart_core</source>
        <translation>:/quicktips/DE_restart_core</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;&lt;b&gt;Restart the core server&lt;/b&gt;&lt;br&gt;Open the command button of the root group, choose &lt;b&gt;Restart Vrax Core Server&lt;/b&gt; and confirm with &lt;b&gt;Yes&lt;/b&gt;. Every user of the web interface, the desktop application and the mobile apps is disconnected.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Restart a probe service&lt;/b&gt;&lt;br&gt;Open the command button of a local probe, choose &lt;b&gt;Restart Vrax Probe Service&lt;/b&gt; and confirm with &lt;b&gt;Yes&lt;/b&gt;. Disconnected probes cannot be restarted here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Core-Server neu starten&lt;/b&gt;&lt;br&gt;Öffnen Sie die Befehlsschaltfläche der Stammgruppe, wählen Sie &lt;b&gt;Vrax-Core-Server neu starten&lt;/b&gt; und bestätigen Sie mit &lt;b&gt;Ja&lt;/b&gt;. Alle Benutzer der Weboberfläche, der Desktop-Anwendung und der mobilen Apps werden getrennt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Probe-Dienst neu starten&lt;/b&gt;&lt;br&gt;Öffnen Sie die Befehlsschaltfläche einer lokalen Probe, wählen Sie &lt;b&gt;Vrax-Probe-Dienst neu starten&lt;/b&gt; und bestätigen Sie mit &lt;b&gt;Ja&lt;/b&gt;. Getrennte Proben können hier nicht neu gestartet werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Manage value tables</source>
        <translation>Wertetabellen verwalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>:/quicktips/manage_value_table</source>
        <translation>:/quicktips/DE_manage_value_table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;The button &lt;img src=&quot;:/quicktips/btn_pts_hor&quot; width=&quot;34&quot; height=&quot;33&quot;&gt; above a value table lists all column categories: check or clear them to show or hide their columns.&lt;/p&gt;&lt;p&gt;Click a header to sort the table, and drag a header separator to resize a column.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Schaltfläche &lt;img src=&quot;:/quicktips/btn_pts_hor&quot; width=&quot;34&quot; height=&quot;33&quot;&gt; über einer Wertetabelle listet alle Spaltenkategorien auf: Aktivieren oder deaktivieren Sie sie, um ihre Spalten ein- oder auszublenden.&lt;/p&gt;&lt;p&gt;Klicken Sie auf eine Spaltenüberschrift, um die Tabelle zu sortieren, und ziehen Sie einen Spaltentrenner, um die Breite einer Spalte zu ändern.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>List of shortcuts</source>
        <translation>Liste der Tastenkürzel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Did you know that there are several shortcuts available for use?&lt;/p&gt;&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;5&quot; style=&quot;border: 1px solid; border-collapse: collapse;&quot; border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;SHORTCUT (WINDOWS)&lt;/th&gt;&lt;th&gt;SHORTCUT (macOS)&lt;/th&gt;&lt;th&gt;FUNCTION&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Left arrow&lt;/td&gt;&lt;td&gt;Left arrow&lt;/td&gt;&lt;td&gt;Collapses an object in the device tree&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Right arrow&lt;/td&gt;&lt;td&gt;Right arrow&lt;/td&gt;&lt;td&gt;Expands an object in the device tree&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Left&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+Left&lt;/td&gt;&lt;td&gt;Displays the previous viewpoint&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F5&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+R&lt;/td&gt;&lt;td&gt;Refreshes the window&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F6 - F12&lt;/td&gt;&lt;td&gt;F6 - F12&lt;/td&gt;&lt;td&gt;Sets a shortcut for a device tool and triggers the respective device tool&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+F&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+F&lt;/td&gt;&lt;td&gt;Initiates a search&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+C&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+C&lt;/td&gt;&lt;td&gt;Copies the selected object to the clipboard&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+V&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+V&lt;/td&gt;&lt;td&gt;Clones the copied or cut object to a new position&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+X&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+X&lt;/td&gt;&lt;td&gt;Cuts the object and copies it to the clipboard&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+M&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+M&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;%1&quot; width=&quot;15&quot; height=&quot;15&quot; align=&quot;center&quot; valign=&quot;bottom&quot;&gt; Opens the &lt;b&gt;Polyvane&lt;/b&gt; window&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;p&gt;Wussten Sie, dass Ihnen zahlreiche Tastenkürzel zur Verfügung stehen?&lt;/p&gt;&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;5&quot; style=&quot;border: 1px solid; border-collapse: collapse;&quot; border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;TASTENKÜRZEL (WINDOWS)&lt;/th&gt;&lt;th&gt;TASTENKÜRZEL (macOS)&lt;/th&gt;&lt;th&gt;FUNKTION&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Pfeil nach links&lt;/td&gt;&lt;td&gt;Pfeil nach links&lt;/td&gt;&lt;td&gt;Klappt ein Objekt im Gerätebaum zu&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Pfeil nach rechts&lt;/td&gt;&lt;td&gt;Pfeil nach rechts&lt;/td&gt;&lt;td&gt;Klappt ein Objekt im Gerätebaum auf&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+Links&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+Links&lt;/td&gt;&lt;td&gt;Zeigt die vorherige Ansicht an&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F5&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+R&lt;/td&gt;&lt;td&gt;Aktualisiert das Fenster&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F6 - F12&lt;/td&gt;&lt;td&gt;F6 - F12&lt;/td&gt;&lt;td&gt;Legt ein Tastenkürzel für ein Gerätewerkzeug fest und löst das jeweilige Gerätewerkzeug aus&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+F&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+F&lt;/td&gt;&lt;td&gt;Startet eine Suche&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+C&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+C&lt;/td&gt;&lt;td&gt;Kopiert das ausgewählte Objekt in die Zwischenablage&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+V&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+V&lt;/td&gt;&lt;td&gt;Klont das kopierte oder ausgeschnittene Objekt an eine neue Position&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+X&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+X&lt;/td&gt;&lt;td&gt;Schneidet das Objekt aus und kopiert es in die Zwischenablage&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Strg+M&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;:/quicktips/btn_cmd&quot; width=&quot;17&quot; height=&quot;17&quot;&gt;+M&lt;/td&gt;&lt;td&gt;&lt;img src=&quot;%1&quot; width=&quot;15&quot; height=&quot;15&quot; align=&quot;center&quot; valign=&quot;bottom&quot;&gt; Öffnet das Fenster &lt;b&gt;Polyvane&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <location line="+71"/>
        <location line="+15"/>
        <source>Quick Tips</source>
        <translation>Kurztipps</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Show New Quick Tips on Startup</source>
        <translation>Neue Kurztipps beim Start anzeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All Tips</source>
        <translation>Alle Tipps</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next Tip</source>
        <translation>Nächster Tipp</translation>
    </message>
</context>
<context>
    <name>RawHTTPWidget</name>
    <message>
        <location filename="../../tools/RawHTTPWidget.cpp" line="+63"/>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+130"/>
        <location line="+6"/>
        <source>Unable to resolve host &quot;%1&quot;: %2</source>
        <translation>Der Host „%1“ kann nicht aufgelöst werden: %2</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HTTP Raw request was cancelled.</source>
        <translation>Die HTTP-Rohanfrage wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>RecommendedSensorsWidget</name>
    <message>
        <location filename="../../pages/RecommendedSensorsWidget.cpp" line="+31"/>
        <source>Recommended Sensors</source>
        <translation>Empfohlene Sensoren</translation>
    </message>
    <message numerus="yes">
        <location line="+77"/>
        <source>%n sensor(s)</source>
        <translation>
            <numerusform>%n Sensor</numerusform>
            <numerusform>%n Sensoren</numerusform>
        </translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <location line="+8"/>
        <source>Add Recommended Sensor(s)</source>
        <translation>
            <numerusform>Empfohlenen Sensor hinzufügen</numerusform>
            <numerusform>Empfohlene Sensoren hinzufügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>Vrax is creating the selected sensor(s) that will soon appear in the sensor list.</source>
        <translation>
            <numerusform>Vrax erstellt den ausgewählten Sensor, der in Kürze in der Sensorliste erscheint.</numerusform>
            <numerusform>Vrax erstellt die ausgewählten Sensoren, die in Kürze in der Sensorliste erscheinen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>The server did not create the sensor(s): %1</source>
        <translation>
            <numerusform>Der Server hat den Sensor nicht erstellt: %1</numerusform>
            <numerusform>Der Server hat die Sensoren nicht erstellt: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <location filename="../../lifecycle/ReleaseNotesDialog.cpp" line="+10"/>
        <source>The update service has no release notes for Vrax Desktop %1.</source>
        <translation>Der Aktualisierungsdienst hat keine Versionshinweise zu Vrax Desktop %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Release notes of Vrax Desktop %1</source>
        <translation>Versionshinweise zu Vrax Desktop %1</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesWidget</name>
    <message>
        <location filename="../../widgets/ReleaseNotesWidget.cpp" line="+24"/>
        <source>Release notes</source>
        <translation>Versionshinweise</translation>
    </message>
</context>
<context>
    <name>RemoteDesktop</name>
    <message>
        <location filename="../../platform/RemoteDesktop.cpp" line="+25"/>
        <source>The remote desktop program &quot;%1&quot; was not found.</source>
        <translation>Das Remotedesktop-Programm „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The remote desktop program &quot;%1&quot; could not be started.</source>
        <translation>Das Remotedesktop-Programm „%1“ konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <location filename="../../views/ReportsView.cpp" line="+73"/>
        <location line="+523"/>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <location line="-523"/>
        <location line="+523"/>
        <source>Date Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <location line="-523"/>
        <location line="+523"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="-515"/>
        <source>Run Now</source>
        <translation>Jetzt ausführen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stored Reports</source>
        <translation>Gespeicherte Berichte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select Sensors Manually</source>
        <translation>Manuelle Auswahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensors Selected by Tag</source>
        <translation>Auswahl nach Tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Add a report</source>
        <translation>Bericht hinzufügen</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+223"/>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <location line="+291"/>
        <source>No stored reports.</source>
        <translation>Keine gespeicherten Berichte.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Vrax is now generating your report...</source>
        <translation>Vrax erstellt jetzt Ihren Bericht...</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Vrax is generating your report</source>
        <translation>Vrax erstellt Ihren Bericht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After completion it will show up in the list and a new ToDo ticket with a link to the generated PDF will be created and sent to %1.</source>
        <translation>Nach Abschluss erscheint er in der Liste, und ein neues ToDo-Ticket mit einem Link zur erstellten PDF-Datei wird angelegt und an %1 gesendet.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Delete Object</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>RunReportWidget</name>
    <message>
        <location filename="../../dialogs/RunReportWidget.cpp" line="+71"/>
        <source>View report as HTML</source>
        <translation>Bericht als HTML anzeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create and store PDF and data files</source>
        <translation>PDF- und Datendateien erstellen und speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create PDF and data files, store them, and send by email</source>
        <translation>PDF- und Datendateien erstellen, speichern und per E-Mail senden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do not include data files</source>
        <translation>Keine Datendateien einschließen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Include CSV files only (available for templates with data tables)</source>
        <translation>Nur CSV-Dateien einschließen (für Vorlagen mit Datentabellen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include XML files only (available for templates with data tables)</source>
        <translation>Nur XML-Dateien einschließen (für Vorlagen mit Datentabellen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include all data files (available for templates with data tables)</source>
        <translation>Alle Datendateien einschließen (für Vorlagen mit Datentabellen)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send files uncompressed</source>
        <translation>Dateien unkomprimiert senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send all in one ZIP file</source>
        <translation>Alles in einer ZIP-Datei senden</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Run Report</source>
        <translation>Bericht ausführen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End Date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File Format and Delivery</source>
        <translation>Dateiformat und Zustellung</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Target email address</source>
        <translation>E-Mail-Adresse des Empfängers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CSV / XML files</source>
        <translation>CSV-/XML-Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compression</source>
        <translation>Komprimierung</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Quick Range</source>
        <translation>Schnellauswahl</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Week (Mo-Su)</source>
        <translation>Letzte Woche (Mo–So)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Week (Su-Sa)</source>
        <translation>Letzte Woche (So–Sa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Months</source>
        <translation>2 Monate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6 Months</source>
        <translation>6 Monate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>12 Months</source>
        <translation>12 Monate</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>The report could not be generated: %1</source>
        <translation>Der Bericht konnte nicht erstellt werden: %1</translation>
    </message>
</context>
<context>
    <name>SSOConnectionManager</name>
    <message>
        <location filename="../../api/SSOConnectionManager.cpp" line="+100"/>
        <source>Timed out waiting for callback</source>
        <translation>Zeitüberschreitung beim Warten auf den Rückruf</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Requesting Authorization</source>
        <translation>Autorisierung wird angefordert</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Requesting Access Token</source>
        <translation>Zugriffstoken wird angefordert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Refreshing Access Token.</source>
        <translation>Zugriffstoken wird erneuert.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Received Callback Data.</source>
        <translation>Rückrufdaten empfangen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Received Callback.</source>
        <translation>Rückruf empfangen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Received Tokens.</source>
        <translation>Tokens empfangen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The local port %1 cannot be opened. Please choose another port.</source>
        <translation>Der lokale Port %1 kann nicht geöffnet werden. Wählen Sie bitte einen anderen Port.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Received Reply Data.</source>
        <translation>Antwortdaten empfangen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Authorization complete.</source>
        <translation>Autorisierung abgeschlossen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Initial Access Token received.</source>
        <translation>Erstes Zugriffstoken empfangen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Access Token refreshed.</source>
        <translation>Zugriffstoken erneuert.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>SSO Authorization active or in progress. Please cancel your active authentication before attempting a new one.</source>
        <translation>Eine SSO-Autorisierung ist aktiv oder läuft. Brechen Sie bitte die laufende Authentifizierung ab, bevor Sie eine neue starten.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Starting SSO Authorization Flow</source>
        <translation>SSO-Autorisierung wird gestartet</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Error: No refresh token available. If your authorization tokens validity has run out, please log in again.</source>
        <translation>Fehler: Kein Aktualisierungstoken verfügbar. Wenn Ihr Autorisierungstoken abgelaufen ist, melden Sie sich bitte erneut an.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Checking authorization token expiry time.</source>
        <translation>Ablaufzeit des Autorisierungstokens wird geprüft.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No authorization token available to check validity of. Please reauthenticate.</source>
        <translation>Kein Autorisierungstoken zum Prüfen der Gültigkeit verfügbar. Authentifizieren Sie sich bitte erneut.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Missing authorization URL.</source>
        <translation>Autorisierungs-URL fehlt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid authorization URL.</source>
        <translation>Ungültige Autorisierungs-URL.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing access token URL.</source>
        <translation>URL für das Zugriffstoken fehlt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid access token URL.</source>
        <translation>Ungültige URL für das Zugriffstoken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The authorization URL must use https.</source>
        <translation>Die Autorisierungs-URL muss https verwenden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The access token URL must use https.</source>
        <translation>Die URL für das Zugriffstoken muss https verwenden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing client identifier string.</source>
        <translation>Client-ID fehlt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing port.</source>
        <translation>Port fehlt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ports smaller than 1024 are usually reserved for system function. Please use a higher port than 1023.</source>
        <translation>Ports unter 1024 sind meist für Systemfunktionen reserviert. Verwenden Sie bitte einen Port über 1023.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Missing callback URL.</source>
        <translation>Rückruf-URL fehlt.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The configuration URL must use https.</source>
        <translation>Die Konfigurations-URL muss https verwenden.</translation>
    </message>
</context>
<context>
    <name>SSOStatusDialog</name>
    <message>
        <location filename="../../qml/components/SSOStatusDialog.qml" line="+23"/>
        <source>Restart the application to sign in again with your SSO provider!</source>
        <translation>Starten Sie die Anwendung neu, um sich erneut bei Ihrem SSO-Anbieter anzumelden!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log in with SSO to use the application.</source>
        <translation>Melden Sie sich mit SSO an, um die Anwendung zu verwenden.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart application</source>
        <translation>Anwendung neu starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log in with SSO</source>
        <translation>Mit SSO anmelden</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Are you having trouble logging in?</source>
        <translation>Haben Sie Probleme bei der Anmeldung?</translation>
    </message>
</context>
<context>
    <name>ScrollingTabStrip</name>
    <message>
        <location filename="../../widgets/ScrollingTabStrip.cpp" line="+41"/>
        <source>Scroll Left</source>
        <translation>Nach links scrollen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Right</source>
        <translation>Nach rechts scrollen</translation>
    </message>
</context>
<context>
    <name>SearchCategoryModel</name>
    <message>
        <location filename="../../dashboard/SearchCategoryModel.cpp" line="+22"/>
        <source>Filter by Object</source>
        <translation>Nach Objekt filtern</translation>
    </message>
</context>
<context>
    <name>SearchResultWidget</name>
    <message numerus="yes">
        <location filename="../../dashboard/SearchResultWidget.cpp" line="+151"/>
        <source>%1 out of %n Probe(s)</source>
        <translation>
            <numerusform>%1 von %n Probe</numerusform>
            <numerusform>%1 von %n Proben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 out of %n Group(s)</source>
        <translation>
            <numerusform>%1 von %n Gruppe</numerusform>
            <numerusform>%1 von %n Gruppen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 out of %n Device(s)</source>
        <translation>
            <numerusform>%1 von %n Gerät</numerusform>
            <numerusform>%1 von %n Geräten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 out of %n Sensor(s)</source>
        <translation>
            <numerusform>%1 von %n Sensor</numerusform>
            <numerusform>%1 von %n Sensoren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 out of %n Report(s)</source>
        <translation>
            <numerusform>%1 von %n Bericht</numerusform>
            <numerusform>%1 von %n Berichten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 out of %n Maps(s)</source>
        <translation>
            <numerusform>%1 von %n Karte</numerusform>
            <numerusform>%1 von %n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 out of %n Librarie(s)</source>
        <translation>
            <numerusform>%1 von %n Bibliothek</numerusform>
            <numerusform>%1 von %n Bibliotheken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 out of %n Ticket(s)</source>
        <translation>
            <numerusform>%1 von %n Ticket</numerusform>
            <numerusform>%1 von %n Tickets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 out of %n Object(s) with ID</source>
        <translation>
            <numerusform>%1 von %n Objekt mit ID</numerusform>
            <numerusform>%1 von %n Objekten mit ID</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+4"/>
        <location line="+56"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="-64"/>
        <location line="+2"/>
        <location line="+17"/>
        <location line="+47"/>
        <location line="+2"/>
        <source>Probe</source>
        <translation>Probe</translation>
    </message>
    <message>
        <location line="-66"/>
        <location line="+17"/>
        <location line="+49"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Last Value</source>
        <translation>Letzter Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Assigned to</source>
        <translation>Zugewiesen an</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>No items found.</source>
        <translation>Keine Einträge gefunden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The search failed.</source>
        <translation>Die Suche ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>SearchServersModel</name>
    <message>
        <location filename="../../dashboard/SearchServersModel.cpp" line="+80"/>
        <source>Filter by Server</source>
        <translation>Nach Server filtern</translation>
    </message>
</context>
<context>
    <name>SensorChannelWidget</name>
    <message>
        <location filename="../../qml/polyvane/dashboard/SensorChannelWidget.qml" line="+101"/>
        <source>Connection not available</source>
        <translation>Verbindung nicht verfügbar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sensor not available</source>
        <translation>Sensor nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>SensorChannelsAndValuesWidget</name>
    <message>
        <location filename="../../pages/SensorChannelsAndValuesWidget.cpp" line="+48"/>
        <source>Edit Channel Settings...</source>
        <translation>Kanaleinstellungen bearbeiten...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make Primary Channel</source>
        <translation>Zum primären Kanal machen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Last Scan</source>
        <translation>Letzter Scan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Up</source>
        <translation>Zuletzt OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Down</source>
        <translation>Zuletzt Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uptime</source>
        <translation>Verfügbarkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downtime</source>
        <translation>Ausfallzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor Type</source>
        <translation>Sensortyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>SensorPageGridDelegate</name>
    <message>
        <location filename="../../qml/polyvane/detailsview/SensorPageGridDelegate.qml" line="+30"/>
        <location line="+125"/>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>SensorPageGridViewContainer</name>
    <message>
        <location filename="../../qml/polyvane/detailsview/SensorPageGridViewContainer.qml" line="+189"/>
        <source>Sensors that match the status filter and the search: %1</source>
        <translation>Sensoren, die zum Statusfilter und zur Suche passen: %1</translation>
    </message>
</context>
<context>
    <name>SensorPageTreeView</name>
    <message>
        <location filename="../../qml/polyvane/detailsview/SensorPageTreeView.qml" line="+12"/>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
</context>
<context>
    <name>SensorSetTableModel</name>
    <message>
        <location filename="../../dashboard/SensorSetTableModel.cpp" line="+66"/>
        <source>Connection not available</source>
        <translation>Verbindung nicht verfügbar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>SensorSortMenu</name>
    <message>
        <location filename="../../views/SensorSortMenu.cpp" line="+99"/>
        <source>Sorted by %1 (%2 order)</source>
        <translation>Sortiert nach %1 (%2)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ascending</source>
        <translation>aufsteigend</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>descending</source>
        <translation>absteigend</translation>
    </message>
</context>
<context>
    <name>SensorWidget</name>
    <message>
        <location filename="../../pages/SensorWidget.cpp" line="+71"/>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Graphs</source>
        <translation>Graphen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Historic Data</source>
        <translation>Historische Daten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Notification Triggers</source>
        <translation>Benachrichtigungs-Trigger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Acknowledge alarm</source>
        <translation>Alarm bestätigen</translation>
    </message>
    <message>
        <location line="+443"/>
        <source>Scan now</source>
        <translation>Jetzt scannen</translation>
    </message>
    <message>
        <location line="-441"/>
        <source>More...</source>
        <translation>Mehr...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Add Toplist</source>
        <translation>Topliste hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Ticket...</source>
        <translation>Ticket hinzufügen...</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>The sensor could not be loaded from the server. The page shows the data received last; the next refresh tries again.</source>
        <translation>Der Sensor konnte nicht vom Server geladen werden. Die Seite zeigt die zuletzt empfangenen Daten; die nächste Aktualisierung versucht es erneut.</translation>
    </message>
    <message>
        <location line="+69"/>
        <location line="+3"/>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Last Message</source>
        <translation>Letzte Meldung</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The server refused the change: %1</source>
        <translation>Der Server hat die Änderung abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>SensorsReportModel</name>
    <message>
        <location filename="../../dashboard/SensorsReportModel.cpp" line="+76"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login Name</source>
        <translation>Login-Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Stamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>SensorsReportWidget</name>
    <message>
        <location filename="../../dashboard/SensorsReportWidget.cpp" line="+176"/>
        <source>Download...</source>
        <translation>Herunterladen...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+6"/>
        <source>Total Sensors</source>
        <translation>Sensoren gesamt</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Save Report As .csv File</source>
        <translation>Bericht als .csv-Datei speichern</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+7"/>
        <source>Save Sensors Statistics</source>
        <translation>Sensorstatistik speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>SensorsTableWidget</name>
    <message>
        <location filename="../../pages/SensorsTableWidget.cpp" line="+33"/>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down for</source>
        <translation>Fehler seit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Value</source>
        <translation>Letzter Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>SensorsView</name>
    <message>
        <location filename="../../views/SensorsView.cpp" line="+90"/>
        <source>Best Uptime (% Availability)</source>
        <translation>Beste Betriebszeit (% Verfügbarkeit)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Worst Downtime (% Availability)</source>
        <translation>Schlechteste Ausfallzeit (% Verfügbarkeit)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fastest Ping</source>
        <translation>Schnellster Ping</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slowest Ping</source>
        <translation>Langsamster Ping</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Highest Bandwidth</source>
        <translation>Höchste Bandbreite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lowest Bandwidth</source>
        <translation>Niedrigste Bandbreite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fastest Website</source>
        <translation>Schnellste Website</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Slowest Website</source>
        <translation>Langsamste Website</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Least Used CPU</source>
        <translation>Am wenigsten ausgelastete CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Most Used CPU</source>
        <translation>Am stärksten ausgelastete CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Most Diskspace</source>
        <translation>Größter Speicherplatz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Least Diskspace</source>
        <translation>Geringster Speicherplatz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Most Memory</source>
        <translation>Größter Arbeitsspeicher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Least Memory</source>
        <translation>Geringster Arbeitsspeicher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Longest System Uptime</source>
        <translation>Längste Systemlaufzeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shortest System Uptime</source>
        <translation>Kürzeste Systemlaufzeit</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Webpages</source>
        <translation>Webseiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IMAP/POP3/SMTP</source>
        <translation>IMAP/POP3/SMTP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPUs</source>
        <translation>CPUs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk</source>
        <translation>Festplatte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+14"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Up</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down (Acknowledged)</source>
        <translation>Fehler (bestätigt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Down (Partial)</source>
        <translation>Fehler (teilweise)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unusual</source>
        <translation>Ungewöhnlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Type</source>
        <translation>Nach Typ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By Tag</source>
        <translation>Nach Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Fastest</source>
        <translation>Die schnellsten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>By Slowest</source>
        <translation>Die langsamsten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Most Used</source>
        <translation>Am stärksten ausgelastet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Least Used</source>
        <translation>Am wenigsten ausgelastet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best Uptime (%)</source>
        <translation>Beste Betriebszeit (%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Worst Downtime (%)</source>
        <translation>Schlechteste Ausfallzeit (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highest Uptime (Time)</source>
        <translation>Längste Betriebszeit (Dauer)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highest Downtime (Time)</source>
        <translation>Längste Ausfallzeit (Dauer)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Health Sensors</source>
        <translation>Zustandssensoren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No Sorting</source>
        <translation>Keine Sortierung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Value</source>
        <translation>Letzter Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Probe &gt; Group &gt; Device</source>
        <translation>Probe &gt; Gruppe &gt; Gerät</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Select a sensor to see its details.</source>
        <translation>Wählen Sie einen Sensor aus, um seine Details zu sehen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Shown sensors</source>
        <translation>Angezeigte Sensoren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Sensor type or tag</source>
        <translation>Sensortyp oder Tag</translation>
    </message>
    <message>
        <location line="+457"/>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
</context>
<context>
    <name>ServerDataModel</name>
    <message>
        <location filename="../../core/ServerDataModel.cpp" line="+51"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Server Adress</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login Name</source>
        <translation>Login-Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>APIv2 Enabled</source>
        <translation>APIv2 aktiviert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>APIv2 Logged In</source>
        <translation>Bei APIv2 angemeldet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SQL ID</source>
        <translation>SQL-ID</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+27"/>
        <source>Missing</source>
        <translation>Fehlt</translation>
    </message>
</context>
<context>
    <name>ServerListModel</name>
    <message>
        <location filename="../../dashboard/ServerListModel.cpp" line="+91"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>ServerSelection.ui</name>
    <message>
        <location filename="../../qml/probetransfer/ServerSelection.ui.qml" line="+37"/>
        <source>Select server...</source>
        <translation>Server auswählen...</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Select systems</source>
        <translation>Systeme auswählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select the source system and the target system for the probe transfer.</source>
        <translation>Wählen Sie das Quellsystem und das Zielsystem für die Übertragung der Proben aus.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Source system</source>
        <translation>Quellsystem</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Target system</source>
        <translation>Zielsystem</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Important information</source>
        <translation>Wichtige Informationen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The probe transfer enables the transfer of remote probes between Vrax servers. It pauses the probe on the source system so that you do not lose any historic data.</source>
        <translation>Die Probe-Übertragung überträgt Remote-Proben zwischen Vrax-Servern. Sie pausiert die Probe auf dem Quellsystem, damit keine historischen Daten verloren gehen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After the probe transfer, move custom files like scripts or lookups to the target system manually. The probe transfer does not clone any historic data or custom files that you stored in the Vrax program directory.</source>
        <translation>Verschieben Sie nach der Übertragung eigene Dateien wie Skripte oder Lookups manuell auf das Zielsystem. Die Probe-Übertragung kopiert weder historische Daten noch eigene Dateien, die Sie im Vrax-Programmverzeichnis abgelegt haben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This feature requires as of Vrax %1 on the source and target servers to work.</source>
        <translation>Diese Funktion setzt Vrax %1 oder höher auf dem Quell- und dem Zielserver voraus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This feature requires that Vrax Polyvane can access the Vrax configuration.dat file. For more information, see the %1.</source>
        <translation>Diese Funktion setzt voraus, dass Vrax Polyvane auf die Vrax-Datei configuration.dat zugreifen kann. Weitere Informationen finden Sie unter %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vrax Manual: Core &amp;amp; Probes | Vrax Polyvane File Transfer</source>
        <translation>Vrax-Handbuch: Core &amp;amp; Proben | Vrax-Polyvane-Dateiübertragung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This feature requires that the system that runs Vrax Polyvane has port %1 enabled in the firewall so that Vrax can access it. For more information, see the %2.</source>
        <translation>Diese Funktion setzt voraus, dass auf dem System, auf dem Vrax Polyvane läuft, Port %1 in der Firewall freigegeben ist, damit Vrax darauf zugreifen kann. Weitere Informationen finden Sie im %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vrax Polyvane Manual</source>
        <translation>Vrax-Polyvane-Handbuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This feature requires that the target system accepts new probe connections. For more information, see the %1.</source>
        <translation>Diese Funktion setzt voraus, dass das Zielsystem neue Probenverbindungen annimmt. Weitere Informationen finden Sie unter %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vrax Manual: Core &amp;amp; Probes | Probe Connection Settings</source>
        <translation>Vrax-Handbuch: Core &amp;amp; Proben | Einstellungen für Probenverbindungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can help us improve this feature and Polyvane by giving us feedback under Help | Contact Support.</source>
        <translation>Sie können uns helfen, diese Funktion und Polyvane zu verbessern, indem Sie uns unter Hilfe | Support kontaktieren eine Rückmeldung geben.</translation>
    </message>
</context>
<context>
    <name>ServersSelection</name>
    <message>
        <location filename="../../qml/templatetransfer/ServersSelection.qml" line="+15"/>
        <location line="+103"/>
        <source>Select servers</source>
        <translation>Server auswählen</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Check connection</source>
        <translation>Verbindung prüfen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Vrax server is not accessible.</source>
        <translation>Der Vrax-Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cluster failover nodes and Vrax Nimbar instances are not supported.</source>
        <translation>Cluster-Failover-Knoten und Vrax-Nimbar-Instanzen werden nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have no administrator access rights to this Vrax server.</source>
        <translation>Sie haben keine Administratorrechte auf diesem Vrax-Server.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vrax version requirements not met.</source>
        <translation>Die Anforderungen an die Vrax-Version sind nicht erfüllt.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Select server...</source>
        <translation>Server auswählen...</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Select the source server and the target server for the template transfer.</source>
        <translation>Wählen Sie den Quellserver und den Zielserver für die Übertragung der Vorlagen aus.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Source server</source>
        <translation>Quellserver</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Target server</source>
        <translation>Zielserver</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Important information</source>
        <translation>Wichtige Informationen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The template transfer synchronizes custom device templates across Vrax servers. It is currently under development and its features might be limited or not working properly. You can help us improve this feature and Polyvane by giving us feedback under Help | Contact Support.</source>
        <translation>Die Vorlagenübertragung gleicht eigene Gerätevorlagen zwischen Vrax-Servern ab. Sie befindet sich noch in Entwicklung, daher können ihre Funktionen eingeschränkt sein oder nicht richtig arbeiten. Sie können uns helfen, diese Funktion und Polyvane zu verbessern, indem Sie uns unter Hilfe | Support kontaktieren eine Rückmeldung geben.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This feature requires as of Vrax %1 on the source and target servers to work.</source>
        <translation>Diese Funktion setzt Vrax %1 oder höher auf dem Quell- und dem Zielserver voraus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This feature requires that the system that runs Vrax Polyvane has port %1 enabled in the firewall so that Vrax can access it. For more information, see the %2.</source>
        <translation>Diese Funktion setzt voraus, dass auf dem System, auf dem Vrax Polyvane läuft, Port %1 in der Firewall freigegeben ist, damit Vrax darauf zugreifen kann. Weitere Informationen finden Sie im %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vrax Polyvane Manual</source>
        <translation>Vrax-Polyvane-Handbuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected templates are copied from the source server to the target server. The copied templates are available on both the source and target servers.</source>
        <translation>Die ausgewählten Vorlagen werden vom Quellserver auf den Zielserver kopiert. Die kopierten Vorlagen sind danach auf beiden Servern verfügbar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This feature can only transfer custom device templates. For more information, see the %1.</source>
        <translation>Diese Funktion kann nur eigene Gerätevorlagen übertragen. Weitere Informationen finden Sie im %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vrax Manual: Create Device Template</source>
        <translation>Vrax-Handbuch: Gerätevorlage erstellen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Accept</source>
        <translation>Akzeptieren</translation>
    </message>
</context>
<context>
    <name>SetActionRequest</name>
    <message>
        <location filename="../../api/SetActionRequest.cpp" line="+77"/>
        <source>Unknown action %1</source>
        <translation>Unbekannte Aktion %1</translation>
    </message>
</context>
<context>
    <name>SetEditTriggerRequest</name>
    <message>
        <location filename="../../api/SetEditTriggerRequest.cpp" line="+18"/>
        <source>There is no trigger to save</source>
        <translation>Es gibt keinen Trigger zum Speichern</translation>
    </message>
</context>
<context>
    <name>SetSendFeedback</name>
    <message>
        <location filename="../../api/SetSendFeedback.cpp" line="+50"/>
        <source>Support bundle busy, empty or damaged</source>
        <translation>Support-Paket ist belegt, leer oder beschädigt</translation>
    </message>
</context>
<context>
    <name>SetsTabElements</name>
    <message>
        <location filename="../../dashboard/SetsTabElements.cpp" line="+151"/>
        <source>New Set</source>
        <translation>Neues Set</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>The Polyvane Set could not be saved. Your changes are shown again: save them again or discard them.</source>
        <translation>Das Polyvane-Set konnte nicht gespeichert werden. Ihre Änderungen werden wieder angezeigt: Speichern Sie sie erneut oder verwerfen Sie sie.</translation>
    </message>
</context>
<context>
    <name>SettingsAccountWidget</name>
    <message>
        <location filename="../../dialogs/SettingsAccountWidget.cpp" line="+64"/>
        <source>Add an account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove an account</source>
        <translation>Konto entfernen</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+45"/>
        <source>Delete Account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to delete this account?</source>
        <translation>Möchten Sie dieses Konto wirklich löschen?</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>The account could not be deleted: %1</source>
        <translation>Das Konto konnte nicht gelöscht werden: %1</translation>
    </message>
</context>
<context>
    <name>SettingsCertificateWidget</name>
    <message>
        <location filename="../../dialogs/SettingsCertificateWidget.cpp" line="+51"/>
        <source>Expired, self-signed, or otherwise invalid certificates that you have explicitly trusted are listed here.</source>
        <translation>Abgelaufene, selbstsignierte oder anderweitig ungültige Zertifikate, denen Sie ausdrücklich vertraut haben, werden hier aufgelistet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove a certificate</source>
        <translation>Zertifikat entfernen</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Delete Certificate</source>
        <translation>Zertifikat löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete this certificate?</source>
        <translation>Möchten Sie dieses Zertifikat wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>SettingsCertificateWidgetItem</name>
    <message>
        <location filename="../../dialogs/SettingsCertificateWidgetItem.cpp" line="+49"/>
        <source>Issued by %1</source>
        <translation>Ausgestellt von %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Expired on %1</source>
        <translation>Abgelaufen am %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Expires on %1</source>
        <translation>Läuft ab am %1</translation>
    </message>
</context>
<context>
    <name>SettingsDeviceToolsWidget</name>
    <message>
        <location filename="../../tools/SettingsDeviceToolsWidget.cpp" line="+98"/>
        <source>You can configure device tools that are then available in a device&apos;s context menu. </source>
        <translation>Sie können Gerätewerkzeuge einrichten, die dann im Kontextmenü eines Geräts verfügbar sind. </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export device tools to a file</source>
        <translation>Gerätewerkzeuge in eine Datei exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import device tools from a file</source>
        <translation>Gerätewerkzeuge aus einer Datei importieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add a device tool</source>
        <translation>Gerätewerkzeug hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete a device tool</source>
        <translation>Gerätewerkzeug löschen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device Tools</source>
        <translation>Gerätewerkzeuge</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Add Device Tool</source>
        <translation>Gerätewerkzeug hinzufügen</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You already set shortcut %1 for a different device tool (%2)</source>
        <translation>Das Tastenkürzel %1 ist bereits einem anderen Gerätewerkzeug (%2) zugewiesen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Are you sure you want to delete this device tool?</source>
        <translation>Möchten Sie dieses Gerätewerkzeug wirklich löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to delete these device tools?</source>
        <translation>Möchten Sie diese Gerätewerkzeuge wirklich löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Device Tool</source>
        <translation>Gerätewerkzeug löschen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Export Device Tool</source>
        <translation>Gerätewerkzeug exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to export all device tools?</source>
        <translation>Möchten Sie wirklich alle Gerätewerkzeuge exportieren?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export Device Tool List</source>
        <translation>Liste der Gerätewerkzeuge exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Unable to save Device Tool List</source>
        <translation>Die Liste der Gerätewerkzeuge kann nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import Device Tool List</source>
        <translation>Liste der Gerätewerkzeuge importieren</translation>
    </message>
</context>
<context>
    <name>SettingsDeviceToolsWidgetDelegate</name>
    <message>
        <location filename="../../tools/SettingsDeviceToolsWidgetDelegate.cpp" line="+13"/>
        <source>None</source>
        <translation>Keine Angabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 command: %2 parameters: %3 shortcut: %4</source>
        <translation>%1 Befehl: %2 Parameter: %3 Tastenkürzel: %4</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../dialogs/SettingsAccountWidget.cpp" line="-92"/>
        <location filename="../../windows/SettingsDialog.cpp" line="+28"/>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <location filename="../../dialogs/SettingsCertificateWidget.cpp" line="-77"/>
        <location filename="../../windows/SettingsDialog.cpp" line="+2"/>
        <source>Certificates</source>
        <translation>Zertifikate</translation>
    </message>
    <message>
        <location filename="../../windows/SettingsDialog.cpp" line="+2"/>
        <source>User Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notifications</source>
        <translation>Benachrich-
tigungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSO</source>
        <translation>SSO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Tools</source>
        <translation>Geräte-
werkzeuge</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Vrax Desktop Settings</source>
        <translation>Einstellungen von Vrax Desktop</translation>
    </message>
</context>
<context>
    <name>SettingsSsoWidget</name>
    <message>
        <location filename="../../api/SettingsSsoWidget.cpp" line="+118"/>
        <source>SSO</source>
        <translation>SSO</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activated</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>If you need help please check the &lt;a style=&apos;%1&apos; href=&apos;%2&apos;&gt;documentation&lt;/a&gt;.</source>
        <translation>Hilfe finden Sie in der &lt;a style=&apos;%1&apos; href=&apos;%2&apos;&gt;Dokumentation&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&lt;font style=&apos;font-weight:bold; color:%1;&apos;&gt;*&lt;/font&gt; I understand that the use of SSO encrypts my database and that &lt;font style=&apos;font-weight:bold;&apos;&gt;I cannot undo this action&lt;/font&gt;.</source>
        <translation>&lt;font style=&apos;font-weight:bold; color:%1;&apos;&gt;*&lt;/font&gt; Mir ist bewusst, dass die Verwendung von SSO meine Datenbank verschlüsselt und dass &lt;font style=&apos;font-weight:bold;&apos;&gt;ich diesen Schritt nicht rückgängig machen kann&lt;/font&gt;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This option can pose a security risk. For more details, see section Single sign-on in the &lt;a style=&apos;%1&apos; href=&apos;%2&apos;&gt;Vrax Polyvane and Vrax app for Desktop Manual&lt;/a&gt;.</source>
        <translation>Diese Option kann ein Sicherheitsrisiko darstellen. Näheres finden Sie im Abschnitt Single Sign-On im &lt;a style=&apos;%1&apos; href=&apos;%2&apos;&gt;Handbuch zu Vrax Polyvane und der Vrax-App für den Desktop&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The application successfully connected to the SSO provider.</source>
        <translation>Die Anwendung hat sich erfolgreich mit dem SSO-Anbieter verbunden.</translation>
    </message>
    <message>
        <location filename="../../api/SettingsSsoWidgetForm.cpp" line="+212"/>
        <source>Single Sign-On</source>
        <translation>Single Sign-On</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Client ID</source>
        <translation>Client-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the client ID</source>
        <translation>Geben Sie die Client-ID ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Authorization Endpoint</source>
        <translation>Autorisierungs-Endpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the authorization URL</source>
        <translation>Geben Sie die Autorisierungs-URL ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Token Endpoint</source>
        <translation>Token-Endpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the token endpoint URL</source>
        <translation>Geben Sie die URL des Token-Endpunkts ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Callback URL</source>
        <translation>Rückruf-URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the port number</source>
        <translation>Geben Sie die Portnummer ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the callback path</source>
        <translation>Geben Sie den Rückrufpfad ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trust this device</source>
        <translation>Diesem Gerät vertrauen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test SSO Endpoint</source>
        <translation>SSO-Endpunkt testen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SSO setup complete!</source>
        <translation>SSO-Einrichtung abgeschlossen!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please restart Vrax Polyvane to enable this feature.</source>
        <translation>Starten Sie Vrax Polyvane bitte neu, um diese Funktion zu aktivieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
</context>
<context>
    <name>SettingsTrayWidget</name>
    <message>
        <location filename="../../dialogs/SettingsTrayWidget.cpp" line="+182"/>
        <source>Vrax Desktop can notify you when there are new warning or down states, even if the application is closed.</source>
        <translation>Vrax Desktop kann Sie über neue Warnungen und Fehler benachrichtigen, auch wenn die Anwendung geschlossen ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Showing the tray icon is not allowed by your operating system settings.</source>
        <translation>Das Anzeigen des Tray-Symbols ist in den Einstellungen Ihres Betriebssystems nicht erlaubt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink the tray icon for new down states</source>
        <translation>Tray-Symbol bei neuen Fehlern blinken lassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink the tray icon for new warning states</source>
        <translation>Tray-Symbol bei neuen Warnungen blinken lassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use basic menu bar app</source>
        <translation>Einfache Menüleisten-App verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink the menu bar icon for new down states</source>
        <translation>Menüleistensymbol bei neuen Fehlern blinken lassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink the menu bar icon for new warning states</source>
        <translation>Menüleistensymbol bei neuen Warnungen blinken lassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show notifications for new down states</source>
        <translation>Benachrichtigungen bei neuen Fehlern anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show notifications for new warning states</source>
        <translation>Benachrichtigungen bei neuen Warnungen anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show notifications when there are no more sensors in a down or warning status</source>
        <translation>Benachrichtigung anzeigen, wenn keine Sensoren mehr im Status „Fehler“ oder „Warnung“ sind</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum Priority</source>
        <translation>Mindestpriorität</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notification Sound</source>
        <translation>Benachrichtigungston</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show the tray icon</source>
        <translation>Tray-Symbol anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatically start the tray at system startup</source>
        <translation>Tray beim Systemstart automatisch starten</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Epsilon</source>
        <translation>Epsilon</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zeta</source>
        <translation>Zeta</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No sound</source>
        <translation>Kein Ton</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose a custom file...</source>
        <translation>Eigene Datei auswählen...</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Select alert sound</source>
        <translation>Alarmton auswählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>WAV Files (*.wav)</source>
        <translation>WAV-Dateien (*.wav)</translation>
    </message>
</context>
<context>
    <name>SettingsUpdatesWidget</name>
    <message>
        <location filename="../../dialogs/SettingsUpdatesWidget.cpp" line="+94"/>
        <source>Device tree view</source>
        <translation>Ansicht des Gerätebaums</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Which UI theme would you like to use? </source>
        <translation>Welches Farbschema möchten Sie verwenden? </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can display the device tree in the Classic View, which uses columns, or the Modern View, which does not.</source>
        <translation>Der Gerätebaum lässt sich klassisch mit Spalten oder modern ohne Spalten anzeigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the</source>
        <translation>Verwenden Sie die</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Which language would you like to use?</source>
        <translation>Welche Sprache möchten Sie verwenden?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the date/time format from the operating system</source>
        <translation>Datums- und Zeitformat des Betriebssystems verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore last viewpoint at application startup</source>
        <translation>Letzte Ansicht beim Start der Anwendung wiederherstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable auto-update</source>
        <translation>Automatische Aktualisierung aktivieren</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating System Language</source>
        <translation>Sprache des Betriebssystems</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Modern View</source>
        <translation>Moderne Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classic View</source>
        <translation>Klassische Ansicht</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Theme Changed</source>
        <translation>Farbschema geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chosen theme will be applied on the next application start. Would you like to restart Vrax Desktop now?</source>
        <translation>Das gewählte Farbschema wird beim nächsten Start der Anwendung übernommen. Möchten Sie Vrax Desktop jetzt neu starten?</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Language Changed</source>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chosen language will be applied on the next application start. Would you like to restart Vrax Desktop now?</source>
        <translation>Die gewählte Sprache wird beim nächsten Start der Anwendung übernommen. Möchten Sie Vrax Desktop jetzt neu starten?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Date/Time Format Changed</source>
        <translation>Datums- und Zeitformat geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected date/time format will be applied on the next application start. Would you like to restart Vrax Desktop now?</source>
        <translation>Das gewählte Datums- und Zeitformat wird beim nächsten Start der Anwendung übernommen. Möchten Sie Vrax Desktop jetzt neu starten?</translation>
    </message>
</context>
<context>
    <name>SingleServerErrorWidget</name>
    <message>
        <location filename="../../windows/SingleServerErrorWidget.cpp" line="+47"/>
        <source>We&apos;ll keep trying to connect every minute.</source>
        <translation>Wir versuchen weiterhin jede Minute, eine Verbindung herzustellen.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The login with the account %1 has failed.</source>
        <translation>Die Anmeldung mit dem Konto %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check account settings.</source>
        <translation>Bitte prüfen Sie die Kontoeinstellungen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to Account</source>
        <translation>Zum Konto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid hostname.</source>
        <translation>Ungültiger Hostname.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check domain name or URL in the connection settings dialog.</source>
        <translation>Bitte prüfen Sie den Domainnamen oder die URL im Dialog der Verbindungseinstellungen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connection refused.</source>
        <translation>Verbindung abgelehnt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check if your Vrax Server service is running correctly.</source>
        <translation>Bitte prüfen Sie, ob der Dienst Ihres Vrax-Servers korrekt läuft.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid operation.</source>
        <translation>Ungültiger Vorgang.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Vrax server is unavailable. Vrax Desktop will keep trying to connect.</source>
        <translation>Der Vrax-Server ist nicht erreichbar. Vrax Desktop versucht weiterhin, eine Verbindung herzustellen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SSL error</source>
        <translation>SSL-Fehler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Response.</source>
        <translation>Ungültige Antwort.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vrax Desktop cannot process the data it received from the Vrax server.</source>
        <translation>Vrax Desktop kann die vom Vrax-Server empfangenen Daten nicht verarbeiten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please contact %1.</source>
        <translation>Bitte wenden Sie sich an %1.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Trying to connect...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
</context>
<context>
    <name>SingleServerWindow</name>
    <message>
        <location filename="../../windows/SingleServerWindow.cpp" line="+157"/>
        <source>%1 to search</source>
        <translation>Suche: %1</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>New Version</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A new version of Vrax Desktop is available</source>
        <translation>Eine neue Version von Vrax Desktop ist verfügbar</translation>
    </message>
</context>
<context>
    <name>SortActionWidget</name>
    <message>
        <location filename="../../widgets/SortActionWidget.cpp" line="+24"/>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No Sorting</source>
        <translation>Keine Sortierung</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Sorted by %1 (%2 order)</source>
        <translation>Sortiert nach %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>descending</source>
        <translation>absteigend</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ascending</source>
        <translation>aufsteigend</translation>
    </message>
</context>
<context>
    <name>SsoWebPopupDialog</name>
    <message>
        <location filename="../../api/SsoWebPopupDialog.cpp" line="+33"/>
        <source>Unable to load login page.</source>
        <translation>Die Anmeldeseite kann nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>StatusActions</name>
    <message>
        <location filename="../../dialogs/StatusActions.cpp" line="+102"/>
        <source>Optional Message</source>
        <translation>Optionale Meldung</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Indefinitely</source>
        <translation>Unbefristet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>For 5 Minutes</source>
        <translation>Für 5 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For 15 Minutes</source>
        <translation>Für 15 Minuten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>For 1 Hour</source>
        <translation>Für 1 Stunde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>For 3 Hours</source>
        <translation>Für 3 Stunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>For 1 Day</source>
        <translation>Für 1 Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Select a date and time range</source>
        <translation>Datums- und Zeitbereich auswählen</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../../windows/StatusBar.cpp" line="+137"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Some server name</source>
        <translation>Servername</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Data of the last good poll</source>
        <translation>Daten der letzten erfolgreichen Abfrage</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+147"/>
        <source>Overload protection is active</source>
        <translation>Der Überlastungsschutz ist aktiv</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+8"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Requests Timed Out</source>
        <translation>Zeitüberschreitung bei Anfragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One or more requests timed out on %1. This might be a result of an unstable connection or a Vrax core server that takes too long to respond to network requests.</source>
        <translation>Bei %1 ist für eine oder mehrere Anfragen die Zeit abgelaufen. Ursache kann eine instabile Verbindung sein oder ein Vrax-Core-Server, der zu lange braucht, um auf Netzwerkanfragen zu antworten.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>A Vrax server update is available</source>
        <translation>Eine Aktualisierung für den Vrax-Server ist verfügbar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Active Background Tasks</source>
        <translation>Aktive Hintergrundaufgaben</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reporting</source>
        <translation>Berichterstellung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto-Discovery</source>
        <translation>Automatische Erkennung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Similar Sensors Analysis</source>
        <translation>Analyse ähnlicher Sensoren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show Vrax Status</source>
        <translation>Vrax-Status anzeigen</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Refresh all data</source>
        <translation>Alle Daten aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last updated on %1</source>
        <translation>Zuletzt aktualisiert am %1</translation>
    </message>
</context>
<context>
    <name>StatusFilterComboBoxModel</name>
    <message>
        <location filename="../../dashboard/StatusFilterComboBoxModel.cpp" line="+75"/>
        <source>Filter by status</source>
        <translation>Nach Status filtern</translation>
    </message>
</context>
<context>
    <name>StatusFilterMenuWidget</name>
    <message>
        <location filename="../../dashboard/StatusFilterMenuWidget.cpp" line="+22"/>
        <source>Down</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Down (Partial)</source>
        <translation>Fehler (teilweise)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Down (Acknowledged)</source>
        <translation>Fehler (bestätigt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unusual</source>
        <translation>Ungewöhnlich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <location filename="../../widgets/StatusWidget.cpp" line="+43"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Up</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Down</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unusual</source>
        <translation>Ungewöhnlich</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Down (Acknowledged)</source>
        <translation>Fehler (bestätigt)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Down (Partial)</source>
        <translation>Fehler (teilweise)</translation>
    </message>
</context>
<context>
    <name>SunburstAndValuesWidget</name>
    <message>
        <location filename="../../pages/SunburstAndValuesWidget.cpp" line="+84"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dependency</source>
        <translation>Abhängigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default Interval</source>
        <translation>Standardintervall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Auto-Discovery</source>
        <translation>Letzte automatische Erkennung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>not approved</source>
        <translation>nicht freigegeben</translation>
    </message>
</context>
<context>
    <name>SysInfoItemWidget</name>
    <message>
        <location filename="../../pages/SysInfoItemWidget.cpp" line="+39"/>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+4"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caption</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Domain</source>
        <translation>Domäne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Startmode</source>
        <translation>Startmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Process ID</source>
        <translation>Prozess-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processes</source>
        <translation>Prozesse</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Scan now</source>
        <translation>Jetzt scannen</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
</context>
<context>
    <name>SysInfoWidget</name>
    <message>
        <location filename="../../pages/SysInfoWidget.cpp" line="+20"/>
        <source>Sorry, this feature was disabled on this device by your Vrax admin</source>
        <translation>Diese Funktion wurde von Ihrem Vrax-Administrator für dieses Gerät deaktiviert</translation>
    </message>
</context>
<context>
    <name>TableActionWidget</name>
    <message>
        <location filename="../../widgets/TableActionWidget.cpp" line="+33"/>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
</context>
<context>
    <name>TemplateTransferModel</name>
    <message>
        <location filename="../../admin/TemplateTransferModel.cpp" line="+217"/>
        <source>Polyvane lost connection to the source server.</source>
        <translation>Polyvane hat die Verbindung zum Quellserver verloren.</translation>
    </message>
</context>
<context>
    <name>TemplatesSelection</name>
    <message>
        <location filename="../../qml/templatetransfer/TemplatesSelection.qml" line="+21"/>
        <location line="+43"/>
        <source>Select templates</source>
        <translation>Vorlagen auswählen</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select the templates you want to transfer to the target server. This feature can only transfer custom templates.</source>
        <translation>Wählen Sie die Vorlagen aus, die Sie auf den Zielserver übertragen möchten. Diese Funktion kann nur eigene Vorlagen übertragen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Source server</source>
        <translation>Quellserver</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Target server</source>
        <translation>Zielserver</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>There are no templates on the source server!</source>
        <translation>Auf dem Quellserver gibt es keine Vorlagen!</translation>
    </message>
</context>
<context>
    <name>TemplatesSelectionModel</name>
    <message>
        <location filename="../../admin/TemplatesSelectionModel.cpp" line="+28"/>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
</context>
<context>
    <name>TemplatesTransferPage</name>
    <message>
        <location filename="../../qml/templatetransfer/TemplatesTransferPage.qml" line="+20"/>
        <location line="+68"/>
        <source>Transfer templates</source>
        <translation>Vorlagen übertragen</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New transfer</source>
        <translation>Neue Übertragung</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>In progress</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Click &lt;b&gt;Start transfer&lt;/b&gt; to transfer the templates.</source>
        <translation>Klicken Sie auf &lt;b&gt;Übertragung starten&lt;/b&gt;, um die Vorlagen zu übertragen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Source server</source>
        <translation>Quellserver</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+38"/>
        <source>Target server</source>
        <translation>Zielserver</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Start transfer</source>
        <translation>Übertragung starten</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Transfer status</source>
        <translation>Übertragungsstatus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>TestAPIv2Window</name>
    <message>
        <location filename="../../qml/components/TestAPIv2Window.qml" line="+64"/>
        <source>second API available</source>
        <translation>zweite API verfügbar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>first API only</source>
        <translation>nur erste API</translation>
    </message>
</context>
<context>
    <name>TestAccountDialog</name>
    <message>
        <location filename="../../qml/components/TestAccountDialog.qml" line="+38"/>
        <source>Account Debug</source>
        <translation>Konto-Diagnose</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n account(s)</source>
        <translation>
            <numerusform>%n Konto</numerusform>
            <numerusform>%n Konten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestQmlComponentsWindow</name>
    <message>
        <location filename="../../qml/components/TestQmlComponentsWindow.qml" line="+22"/>
        <source>QML Component test</source>
        <translation>Test der QML-Komponenten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Dark theme</source>
        <translation>Dunkles Farbschema</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highlighted</source>
        <translation>Hervorgehoben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check box</source>
        <translation>Kontrollkästchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second</source>
        <translation>Zweite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text field</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First entry</source>
        <translation>Erster Eintrag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Second entry</source>
        <translation>Zweiter Eintrag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Third entry</source>
        <translation>Dritter Eintrag</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TestSSODialog</name>
    <message>
        <location filename="../../qml/components/TestSSODialog.qml" line="+23"/>
        <source>Single sign-on</source>
        <translation>Single Sign-On</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enforced</source>
        <translation>Erzwungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login running</source>
        <translation>Anmeldung läuft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subject</source>
        <translation>Subjekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Token expires</source>
        <translation>Token läuft ab</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh token</source>
        <translation>Token erneuern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test complete flow</source>
        <translation>Gesamten Ablauf testen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TestUIComponentsDialog</name>
    <message>
        <location filename="../../windows/TestUIComponentsDialog.cpp" line="+123"/>
        <source>Primary Button</source>
        <translation>Primäre Schaltfläche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Secondary Button</source>
        <translation>Sekundäre Schaltfläche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ghost Button</source>
        <translation>Ghost-Schaltfläche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Danger Button</source>
        <translation>Gefahr-Schaltfläche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Danger Ghost Button</source>
        <translation>Gefahr-Ghost-Schaltfläche</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Placeholder text</source>
        <translation>Platzhaltertext</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error state</source>
        <translation>Fehlerzustand</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error State</source>
        <translation>Fehlerzustand</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>TextLabel</source>
        <translation>Textbeschriftung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RadioButton</source>
        <translation>Optionsfeld</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CheckBox</source>
        <translation>Kontrollkästchen</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Normal Item</source>
        <translation>Normaler Eintrag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Item with very long text to see if elision works correctly</source>
        <translation>Eintrag mit sehr langem Text, um zu prüfen, ob das Kürzen richtig funktioniert</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Primary</source>
        <translation>Primär</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Secondary</source>
        <translation>Sekundär</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is %1</source>
        <translation>Dies ist %1</translation>
    </message>
</context>
<context>
    <name>TicketActionDialog</name>
    <message>
        <location filename="../../dialogs/TicketActionDialog.cpp" line="-131"/>
        <source>Assign</source>
        <translation>Zuweisen</translation>
    </message>
    <message>
        <location line="+186"/>
        <source>Edit Ticket</source>
        <translation>Ticket bearbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Assign Ticket</source>
        <translation>Ticket zuweisen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Assign %n Ticket(s)</source>
        <translation>
            <numerusform>%n Ticket zuweisen</numerusform>
            <numerusform>%n Tickets zuweisen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resolve Ticket</source>
        <translation>Ticket lösen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Resolve %n Ticket(s)</source>
        <translation>
            <numerusform>%n Ticket lösen</numerusform>
            <numerusform>%n Tickets lösen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Re-open Ticket</source>
        <translation>Ticket erneut öffnen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Re-open %n Ticket(s)</source>
        <translation>
            <numerusform>%n Ticket erneut öffnen</numerusform>
            <numerusform>%n Tickets erneut öffnen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close Ticket</source>
        <translation>Ticket schließen</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Close %n Ticket(s)</source>
        <translation>
            <numerusform>%n Ticket schließen</numerusform>
            <numerusform>%n Tickets schließen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New Ticket</source>
        <translation>Neues Ticket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add new ticket</source>
        <translation>Neues Ticket hinzufügen</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+39"/>
        <source>Assigned to %1</source>
        <translation>Zugewiesen an %1</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>User Groups</source>
        <translation>Benutzergruppen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The ticket action failed for %1: %2</source>
        <translation>Die Ticketaktion ist für %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Already done: %1</source>
        <translation>Bereits erledigt: %1</translation>
    </message>
</context>
<context>
    <name>TicketHistoryItem</name>
    <message>
        <location filename="../../records/TicketHistoryItem.cpp" line="+35"/>
        <source>Opened by &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Geöffnet von &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Assigned by &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Zugewiesen von &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edited by &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Bearbeitet von &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resolved by &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Gelöst von &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closed by &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Geschlossen von &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reopened by &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Wieder geöffnet von &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>TicketWidget</name>
    <message>
        <location filename="../../pages/TicketWidget.cpp" line="+134"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign</source>
        <translation>Zuweisen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reopen</source>
        <translation>Wieder öffnen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>assigned to</source>
        <translation>zugewiesen an</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>related to</source>
        <translation>bezogen auf</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Resolved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ToDo Ticket</source>
        <translation>Aufgaben-Ticket</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Notification Ticket</source>
        <translation>Benachrichtigungs-Ticket</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User Ticket</source>
        <translation>Benutzer-Ticket</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The priority of the ticket could not be changed: %1</source>
        <translation>Die Priorität des Tickets konnte nicht geändert werden: %1</translation>
    </message>
</context>
<context>
    <name>TicketsJsonMarshaller</name>
    <message>
        <location filename="../../model/TicketsJsonMarshaller.cpp" line="+62"/>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Resolved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
</context>
<context>
    <name>TicketsView</name>
    <message>
        <location filename="../../views/TicketsView.cpp" line="+68"/>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ticket ID</source>
        <translation>Ticket-ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+106"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Assigned to</source>
        <translation>Zugewiesen an</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Select a ticket to see its details.</source>
        <translation>Wählen Sie ein Ticket aus, um seine Details zu sehen.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>assigned to</source>
        <translation>zugewiesen an</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add a ticket</source>
        <translation>Ticket hinzufügen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Resolved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+412"/>
        <source>Tickets</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <location line="-411"/>
        <source>User Tickets</source>
        <translation>Benutzer-Tickets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ToDo Tickets</source>
        <translation>ToDo-Tickets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notification Tickets</source>
        <translation>Benachrichtigungs-Tickets</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+57"/>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>User Groups</source>
        <translation>Benutzergruppen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anyone</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="+188"/>
        <source>Reopen...</source>
        <translation>Wieder öffnen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign...</source>
        <translation>Zuweisen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolve...</source>
        <translation>Lösen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close...</source>
        <translation>Schließen...</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>Edit %n Ticket(s)...</source>
        <translation>
            <numerusform>%n Ticket bearbeiten...</numerusform>
            <numerusform>%n Tickets bearbeiten...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Assign %n Ticket(s)...</source>
        <translation>
            <numerusform>%n Ticket zuweisen...</numerusform>
            <numerusform>%n Tickets zuweisen...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Resolve %n Ticket(s)...</source>
        <translation>
            <numerusform>%n Ticket lösen...</numerusform>
            <numerusform>%n Tickets lösen...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Close %n Ticket(s)...</source>
        <translation>
            <numerusform>%n Ticket schließen...</numerusform>
            <numerusform>%n Tickets schließen...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Reopen %n Ticket(s)...</source>
        <translation>
            <numerusform>%n Ticket wieder öffnen...</numerusform>
            <numerusform>%n Tickets wieder öffnen...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimePickerWidget</name>
    <message>
        <location filename="../../widgets/controls/TimePickerWidget.cpp" line="+19"/>
        <location line="+85"/>
        <source>A.M.</source>
        <translation>vorm.</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+85"/>
        <source>P.M.</source>
        <translation>nachm.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>TimelineWidget</name>
    <message>
        <location filename="../../widgets/TimelineWidget.cpp" line="+55"/>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
</context>
<context>
    <name>ToolsView</name>
    <message>
        <location filename="../../views/ToolsView.cpp" line="+68"/>
        <source>Hostname or IP</source>
        <translation>Hostname oder IP</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+22"/>
        <location line="+79"/>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Invalid Hostname</source>
        <translation>Ungültiger Hostname</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+73"/>
        <source>Traceroute</source>
        <translation>Traceroute</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Raw HTTP</source>
        <translation>HTTP (roh)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Lookup</source>
        <translation>Abfragen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+18"/>
        <location line="+22"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No address found for this host.</source>
        <translation>Für diesen Host wurde keine Adresse gefunden.</translation>
    </message>
</context>
<context>
    <name>ToplistDialog</name>
    <message>
        <location filename="../../dialogs/ToplistDialog.cpp" line="+57"/>
        <location line="+6"/>
        <source>Toplist</source>
        <translation>Topliste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>The stored periods could not be loaded: %1</source>
        <translation>Die gespeicherten Zeiträume konnten nicht geladen werden: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>There is no data available yet. Please wait for a short time, then refresh.</source>
        <translation>Es sind noch keine Daten verfügbar. Bitte warten Sie kurz und aktualisieren Sie dann.</translation>
    </message>
</context>
<context>
    <name>ToplistListWidget</name>
    <message>
        <location filename="../../dialogs/ToplistFlowModel.cpp" line="+19"/>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source IP</source>
        <translation>Quell-IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source Port</source>
        <translation>Quellport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination IP</source>
        <translation>Ziel-IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination Port</source>
        <translation>Zielport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source MAC</source>
        <translation>Quell-MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination MAC</source>
        <translation>Ziel-MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source ASI</source>
        <translation>Quell-ASI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination ASI</source>
        <translation>Ziel-ASI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ether Type</source>
        <translation>EtherType</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 ToS</source>
        <translation>IPv4-ToS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEEE 802.1Q VLAN Priority Code Point</source>
        <translation>IEEE-802.1Q-VLAN-Prioritätscode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IEEE 802.1Q VLAN Identifier</source>
        <translation>IEEE-802.1Q-VLAN-Kennung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 Traffic Class</source>
        <translation>IPv6-Verkehrsklasse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 Flow Label</source>
        <translation>IPv6-Flow-Label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
</context>
<context>
    <name>ToplistTreeView</name>
    <message>
        <location filename="../../dialogs/ToplistTreeView.cpp" line="+86"/>
        <source>Expand All</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapse All</source>
        <translation>Alle zuklappen</translation>
    </message>
</context>
<context>
    <name>TransferSummary.ui</name>
    <message>
        <location filename="../../qml/probetransfer/TransferSummary.ui.qml" line="+32"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The following probes will be transferred from the source system to the target system.</source>
        <translation>Die folgenden Proben werden vom Quellsystem auf das Zielsystem übertragen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Probes</source>
        <translation>Proben</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Source system</source>
        <translation>Quellsystem</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Target system</source>
        <translation>Zielsystem</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Allow access from any address on the target system and clear its blocked and denied addresses</source>
        <translation>Auf dem Zielsystem Zugriff von jeder Adresse erlauben und die gesperrten und abgelehnten Adressen leeren</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>All probes have been transferred successfully.</source>
        <translation>Alle Proben wurden erfolgreich übertragen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The probe transfer failed.</source>
        <translation>Die Übertragung der Proben ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depending on the number and size of the probes, it might take up to several minutes for the transfer to complete.</source>
        <translation>Je nach Anzahl und Größe der Proben kann die Übertragung mehrere Minuten dauern.</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <location filename="../../dialogs/TrayManager.cpp" line="+369"/>
        <source>No current alarms</source>
        <translation>Keine aktuellen Alarme</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>%n new error(s)</source>
        <translation>
            <numerusform>%n neuer Fehler</numerusform>
            <numerusform>%n neue Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n new warning(s)</source>
        <translation>
            <numerusform>%n neue Warnung</numerusform>
            <numerusform>%n neue Warnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Could not connect to %n server(s)</source>
        <translation>
            <numerusform>Keine Verbindung zu %n Server möglich</numerusform>
            <numerusform>Keine Verbindung zu %n Servern möglich</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not connect to %1</source>
        <translation>Keine Verbindung zu %1 möglich</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>New Version</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A new version of Vrax Desktop, %1, is available.</source>
        <translation>Eine neue Version von Vrax Desktop, %1, ist verfügbar.</translation>
    </message>
</context>
<context>
    <name>TreeViewToolBar</name>
    <message>
        <location filename="../../dashboard/TreeViewToolBar.cpp" line="+16"/>
        <source>Expand All</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Collapse All</source>
        <translation>Alle zuklappen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Status filter</source>
        <translation>Statusfilter</translation>
    </message>
</context>
<context>
    <name>TriggersAndNotifications</name>
    <message>
        <location filename="../../pages/TriggersAndNotifications.cpp" line="+61"/>
        <location line="+293"/>
        <source>Notification Triggers</source>
        <translation>Benachrichtigungs-Trigger</translation>
    </message>
    <message>
        <location line="-290"/>
        <location line="+32"/>
        <source>There are no triggers defined</source>
        <translation>Es sind keine Trigger definiert</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Triggers that can be inherited from parent objects</source>
        <translation>Trigger, die von übergeordneten Objekten geerbt werden können</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Inherit all triggers from parent objects and use the triggers defined above</source>
        <translation>Alle Trigger von übergeordneten Objekten erben und die oben definierten Trigger verwenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only use the triggers defined above</source>
        <translation>Nur die oben definierten Trigger verwenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No triggers can be inherited from parent objects</source>
        <translation>Von übergeordneten Objekten können keine Trigger geerbt werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Triggers that are defined in Library objects</source>
        <translation>In Bibliotheksobjekten definierte Trigger</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Add State Trigger</source>
        <translation>Status-Trigger hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Speed Trigger</source>
        <translation>Geschwindigkeits-Trigger hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add Volume Trigger</source>
        <translation>Volumen-Trigger hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Threshold Trigger</source>
        <translation>Schwellenwert-Trigger hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add Change Trigger</source>
        <translation>Änderungs-Trigger hinzufügen</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The notification triggers could not be loaded: %1</source>
        <translation>Die Benachrichtigungs-Trigger konnten nicht geladen werden: %1</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Add Trigger</source>
        <translation>Trigger hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The new trigger could not be prepared.</source>
        <translation>Der neue Trigger konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The inheritance of triggers could not be changed.</source>
        <translation>Die Vererbung der Trigger konnte nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>TriggersAndNotificationsDialog</name>
    <message>
        <location filename="../../pages/TriggersAndNotificationsDialog.cpp" line="+20"/>
        <source>Edit Notifications</source>
        <translation>Benachrichtigungen bearbeiten</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Add Trigger</source>
        <translation>Trigger hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add State Trigger</source>
        <translation>Zustands-Trigger hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Speed Trigger</source>
        <translation>Geschwindigkeits-Trigger hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Volume Trigger</source>
        <translation>Volumen-Trigger hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Threshold Trigger</source>
        <translation>Schwellenwert-Trigger hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Change Trigger</source>
        <translation>Änderungs-Trigger hinzufügen</translation>
    </message>
</context>
<context>
    <name>UdpMessageFilterWidget</name>
    <message>
        <location filename="../../pages/UdpMessageFilterWidget.cpp" line="+136"/>
        <source>0 - Emergency: system is unusable</source>
        <translation>0 - Notfall: System ist unbenutzbar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 - Alert: action must be taken immediately</source>
        <translation>1 - Alarm: sofortiges Handeln erforderlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 - Critical: critical conditions</source>
        <translation>2 - Kritisch: kritische Zustände</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3 - Error: error conditions</source>
        <translation>3 - Fehler: Fehlerzustände</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 - Warning: warning conditions</source>
        <translation>4 - Warnung: Warnzustände</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5 - Notice: normal but significant condition</source>
        <translation>5 - Hinweis: normaler, aber bedeutsamer Zustand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6 - Informational: informational messages</source>
        <translation>6 - Information: informative Meldungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7 - Debug: debug-level messages</source>
        <translation>7 - Debug: Meldungen zur Fehlersuche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 - kernel messages</source>
        <translation>0 - Kernel-Meldungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 - user-level messages</source>
        <translation>1 - Meldungen auf Benutzerebene</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 - mail system</source>
        <translation>2 - Mailsystem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 - system daemons</source>
        <translation>3 - System-Daemons</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4 - security/authorization messages</source>
        <translation>4 - Sicherheits-/Autorisierungsmeldungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 - messages generated internally by syslogd</source>
        <translation>5 - intern von syslogd erzeugte Meldungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>6 - line printer subsystem</source>
        <translation>6 - Zeilendrucker-Subsystem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7 - network news subsystem</source>
        <translation>7 - Network-News-Subsystem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>8 - UUCP subsystem</source>
        <translation>8 - UUCP-Subsystem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>9 - clock daemon</source>
        <translation>9 - Uhrzeit-Daemon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 - security/authorization messages</source>
        <translation>10 - Sicherheits-/Autorisierungsmeldungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>11 - FTP daemon</source>
        <translation>11 - FTP-Daemon</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>12 - NTP subsystem</source>
        <translation>12 - NTP-Subsystem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>13 - log audit</source>
        <translation>13 - Protokollprüfung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>14 - log alert</source>
        <translation>14 - Protokollalarm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>15 - clock daemon (note 2)</source>
        <translation>15 - Uhrzeit-Daemon (Anm. 2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 - local use %2 (local%2)</source>
        <translation>%1 - lokale Verwendung %2 (local%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>AND</source>
        <translation>UND</translation>
    </message>
</context>
<context>
    <name>UdpMessagesHelper</name>
    <message>
        <location filename="../../pages/UdpMessagesHelper.cpp" line="+100"/>
        <source>Could not load messages</source>
        <translation>Meldungen konnten nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>UdpMessagesWidget</name>
    <message>
        <location filename="../../pages/UdpMessagesWidget.cpp" line="+62"/>
        <source>Show Filters</source>
        <translation>Filter anzeigen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Currently no Entries</source>
        <translation>Zurzeit keine Einträge</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+2"/>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enterprise</source>
        <translation>Enterprise-OID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bindings</source>
        <translation>Variablenbindungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GenTrap</source>
        <translation>Generischer Trap</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SpecTrap</source>
        <translation>Spezifischer Trap</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Timeticks</source>
        <translation>Timeticks</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hostname</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timestamp (Device)</source>
        <translation>Zeitstempel (Gerät)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Facility</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Name</source>
        <translation>App-Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proc Id</source>
        <translation>Prozess-ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Msg Id</source>
        <translation>Meldungs-ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The messages could not be refreshed: %1</source>
        <translation>Die Meldungen konnten nicht aktualisiert werden: %1</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <location filename="../../lifecycle/UpdateManager.cpp" line="+71"/>
        <source>The update manifest names no version.</source>
        <translation>Das Aktualisierungsmanifest nennt keine Version.</translation>
    </message>
</context>
<context>
    <name>UpdateManifestDialog</name>
    <message>
        <location filename="../../lifecycle/UpdateManifestDialog.cpp" line="+16"/>
        <source>Checking for updates...</source>
        <translation>Es wird nach Aktualisierungen gesucht...</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The update service could not be reached: %1</source>
        <translation>Der Aktualisierungsdienst konnte nicht erreicht werden: %1</translation>
    </message>
</context>
<context>
    <name>ValueTableWidget</name>
    <message>
        <location filename="../../pages/ValueTableWidget.cpp" line="+44"/>
        <source>The server sends no channels for this object.</source>
        <translation>Der Server sendet für dieses Objekt keine Kanäle.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Coverage</source>
        <translation>Abdeckung</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The value table could not be loaded: %1</source>
        <translation>Die Wertetabelle konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>VraxConfigDataTransfer::DataTransferModel</name>
    <message>
        <location filename="../../admin/DataTransferModel.cpp" line="+183"/>
        <source>Select Vrax Configuration.dat</source>
        <translation>Vrax-Datei Configuration.dat auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vrax Configuration Files (*.dat);;All Files (*)</source>
        <translation>Vrax-Konfigurationsdateien (*.dat);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No file selected!</source>
        <translation>Keine Datei ausgewählt!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Local file</source>
        <translation>Lokale Datei</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Server not found</source>
        <translation>Server nicht gefunden</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The connection was refused. Make sure that your firewall settings allow necessary connections.</source>
        <translation>Die Verbindung wurde abgelehnt. Stellen Sie sicher, dass Ihre Firewall-Einstellungen die nötigen Verbindungen erlauben.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Current Vrax version: %1 (Vrax %2 or later is required)</source>
        <translation>Aktuelle Vrax-Version: %1 (Vrax %2 oder höher ist erforderlich)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current Vrax version: %1 (Vrax up to %2 is required)</source>
        <translation>Aktuelle Vrax-Version: %1 (Vrax bis %2 ist erforderlich)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The connection to the source system cannot be established.</source>
        <translation>Die Verbindung zum Quellsystem kann nicht hergestellt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the target system cannot be established.</source>
        <translation>Die Verbindung zum Zielsystem kann nicht hergestellt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have no administrator access rights on the source system.</source>
        <translation>Sie haben keine Administratorrechte auf dem Quellsystem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have no administrator access rights on the target system. </source>
        <translation>Sie haben keine Administratorrechte auf dem Zielsystem. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Vrax version of the source system is too low. Make sure that you update the system to the latest Vrax version.</source>
        <translation>Die Vrax-Version des Quellsystems ist zu alt. Aktualisieren Sie das System auf die neueste Vrax-Version.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Vrax version of the target system is too low. Make sure that you update the system to the latest Vrax version.</source>
        <translation>Die Vrax-Version des Zielsystems ist zu alt. Aktualisieren Sie das System auf die neueste Vrax-Version.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Vrax version of the source system is not supported. Update Vrax Desktop to the latest version.</source>
        <translation>Die Vrax-Version des Quellsystems wird nicht unterstützt. Aktualisieren Sie Vrax Desktop auf die neueste Version.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Vrax version of the target system is not supported. Update Vrax Desktop to the latest version.</source>
        <translation>Die Vrax-Version des Zielsystems wird nicht unterstützt. Aktualisieren Sie Vrax Desktop auf die neueste Version.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tree versions of the source and target system are not compatible. Make sure that the tree versions of your Vrax systems are the same.</source>
        <translation>Die Baumversionen von Quell- und Zielsystem sind nicht kompatibel. Stellen Sie sicher, dass Ihre Vrax-Systeme dieselbe Baumversion haben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source system Vrax configuration tree version: %1</source>
        <translation>Baumversion der Vrax-Konfiguration des Quellsystems: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target system Vrax configuration tree version: %1</source>
        <translation>Baumversion der Vrax-Konfiguration des Zielsystems: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Vrax versions of the source system and the target system are different. You can perform a probe transfer between two Vrax systems with different Vrax versions if they are compatible. We recommend, however, that both Vrax servers have the same Vrax version installed.</source>
        <translation>Quellsystem und Zielsystem haben unterschiedliche Vrax-Versionen. Sie können Proben zwischen zwei Vrax-Systemen mit unterschiedlichen Vrax-Versionen übertragen, wenn diese kompatibel sind. Wir empfehlen jedoch, auf beiden Vrax-Servern dieselbe Vrax-Version zu installieren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source system Vrax version: %1</source>
        <translation>Vrax-Version des Quellsystems: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target system Vrax version: %1</source>
        <translation>Vrax-Version des Zielsystems: %1</translation>
    </message>
</context>
<context>
    <name>VraxConfigDataTransfer::ServerSelectListModel</name>
    <message>
        <location filename="../../admin/ServerSelectListModel.cpp" line="+107"/>
        <source>Select local file</source>
        <translation>Lokale Datei auswählen</translation>
    </message>
</context>
<context>
    <name>VraxConfigViewer::ConfigSelectionDialog</name>
    <message>
        <location filename="../../admin/ConfigSelectionDialog.cpp" line="+52"/>
        <location line="+71"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Local system</source>
        <translation>Lokales System</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configuration Viewer</source>
        <translation>Konfigurationsanzeige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load configuration</source>
        <translation>Konfiguration laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select a configuration file from a server or your local system:</source>
        <translation>Wählen Sie eine Konfigurationsdatei von einem Server oder Ihrem lokalen System aus:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;p&gt;Thank you for showing interest in this feature of Vrax Desktop! Please note that access to and functionality of this feature are subject to change in the future.&lt;/p&gt;&lt;p&gt;To load configuration files from a server, Vrax 22.x.75 or higher is required. You can load earlier configuration files from your local system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vielen Dank für Ihr Interesse an dieser Funktion von Vrax Desktop! Bitte beachten Sie, dass sich Zugang und Umfang dieser Funktion künftig ändern können.&lt;/p&gt;&lt;p&gt;Um Konfigurationsdateien von einem Server zu laden, ist Vrax 22.x.75 oder höher erforderlich. Ältere Konfigurationsdateien können Sie von Ihrem lokalen System laden.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Select file from local system</source>
        <translation>Datei vom lokalen System auswählen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You have no administrator access rights to this Vrax server.</source>
        <translation>Sie haben keine Administratorrechte auf diesem Vrax-Server.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Vrax server is not accessible.</source>
        <translation>Der Vrax-Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Select Files - Vrax Configuration Viewer</source>
        <translation>Dateien auswählen - Vrax-Konfigurationsanzeige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vrax Configuration Files (*.dat);;All Files (*)</source>
        <translation>Vrax-Konfigurationsdateien (*.dat);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>VraxConfigViewer::FileReader</name>
    <message>
        <location filename="../../admin/FileReader.cpp" line="+49"/>
        <source>it holds no configuration</source>
        <translation>sie enthält keine Konfiguration</translation>
    </message>
</context>
<context>
    <name>VraxConfigViewer::TreeView</name>
    <message>
        <location filename="../../admin/TreeView.cpp" line="+92"/>
        <source>Close the file</source>
        <translation>Datei schließen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>No items found</source>
        <translation>Keine Einträge gefunden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Item %1 of %2</source>
        <translation>Eintrag %1 von %2</translation>
    </message>
</context>
<context>
    <name>VraxConfigViewer::TreeWindow</name>
    <message>
        <location filename="../../admin/TreeWindow.cpp" line="+35"/>
        <location line="+234"/>
        <source>Configuration Viewer</source>
        <translation>Konfigurationsanzeige</translation>
    </message>
    <message>
        <location line="-231"/>
        <source>  Add File (Server/Local)</source>
        <translation>  Datei hinzufügen (Server/lokal)</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>You are about to open more than %1 files.</source>
        <translation>Sie sind dabei, mehr als %1 Dateien zu öffnen.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n file(s) you are about to open has a size over 500 MByte.</source>
        <translation>
            <numerusform>%n Datei, die Sie öffnen möchten, ist größer als 500 MByte.</numerusform>
            <numerusform>%n Dateien, die Sie öffnen möchten, sind größer als 500 MByte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n file(s) you are about to open have a size over 500 MByte.</source>
        <translation>
            <numerusform>%n Datei, die Sie öffnen möchten, ist größer als 500 MByte.</numerusform>
            <numerusform>%n Dateien, die Sie öffnen möchten, sind größer als 500 MByte.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep in mind that open many or very big configuration files can have an impact on the performance on your system.</source>
        <translation>Bedenken Sie, dass das Öffnen vieler oder sehr großer Konfigurationsdateien die Leistung Ihres Systems beeinträchtigen kann.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you want to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The file %1 could not be opened: %2.</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: %2.</translation>
    </message>
</context>
<context>
    <name>VraxCryptKeyResolver</name>
    <message>
        <location filename="../../storage/VraxCryptKeyResolver.cpp" line="+81"/>
        <source>The key of the local database %1 is not in the system&apos;s credential store.</source>
        <translation>Der Schlüssel der lokalen Datenbank %1 ist nicht im Anmeldeinformationsspeicher des Systems.</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>The key of the local database is still being read from the system&apos;s credential store.</source>
        <translation>Der Schlüssel der lokalen Datenbank wird noch aus dem Anmeldedatenspeicher des Systems gelesen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The key of the local database could not be taken from the system&apos;s credential store (%1). Vrax Desktop needs a running Secret Service, such as GNOME Keyring or KWallet, in the desktop session; start one and unlock it, then start Vrax Desktop again.</source>
        <translation>Der Schlüssel der lokalen Datenbank konnte nicht aus dem Anmeldedatenspeicher des Systems gelesen werden (%1). Vrax Desktop benötigt in der Desktop-Sitzung einen laufenden Secret Service wie GNOME Keyring oder KWallet; starten und entsperren Sie ihn und starten Sie Vrax Desktop dann erneut.</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <location line="+26"/>
        <source>the credential store did not answer within %n second(s)</source>
        <translation>
            <numerusform>der Anmeldedatenspeicher hat nicht innerhalb von %n Sekunde geantwortet</numerusform>
            <numerusform>der Anmeldedatenspeicher hat nicht innerhalb von %n Sekunden geantwortet</numerusform>
        </translation>
    </message>
    <message>
        <location line="-18"/>
        <source>reading failed: %1</source>
        <translation>Lesen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the stored entry is empty</source>
        <translation>der gespeicherte Eintrag ist leer</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>storing a new key failed: %1</source>
        <translation>Speichern eines neuen Schlüssels fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>VraxDesktopDatabase</name>
    <message>
        <location filename="../../storage/VraxDesktopDatabase.cpp" line="+306"/>
        <source>for example because the disk is full or the data folder cannot be written</source>
        <translation>zum Beispiel weil der Datenträger voll ist oder in den Datenordner nicht geschrieben werden kann</translation>
    </message>
</context>
<context>
    <name>VraxListView</name>
    <message>
        <location filename="../../viewkit/VraxListView.cpp" line="+64"/>
        <source>No items</source>
        <translation>Keine Einträge</translation>
    </message>
</context>
<context>
    <name>VraxTableView</name>
    <message>
        <location filename="../../viewkit/VraxTableView.cpp" line="+89"/>
        <source>Select sensors on the left for a detailed comparison.</source>
        <translation>Wählen Sie links Sensoren für einen detaillierten Vergleich aus.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No items</source>
        <translation>Keine Einträge</translation>
    </message>
</context>
<context>
    <name>VraxTreeView</name>
    <message>
        <location filename="../../views/VraxTreeView.cpp" line="+1065"/>
        <source>Large View</source>
        <translation>Große Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Small View</source>
        <translation>Kleine Ansicht</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Clone into %1</source>
        <translation>In %1 klonen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move into %1</source>
        <translation>Nach %1 verschieben</translation>
    </message>
    <message>
        <location line="+227"/>
        <source>No items</source>
        <translation>Keine Einträge</translation>
    </message>
</context>
<context>
    <name>WebModalDialog</name>
    <message>
        <location filename="../../web/WebModalDialog.cpp" line="+33"/>
        <source>Add Sensor</source>
        <translation>Sensor hinzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Auto-Discovery Group</source>
        <translation>Gruppe mit automatischer Erkennung hinzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Map</source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Library</source>
        <translation>Bibliothek hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Report</source>
        <translation>Bericht hinzufügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run Auto-Discovery with Template</source>
        <translation>Automatische Erkennung mit Vorlage ausführen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Create Device Template</source>
        <translation>Gerätevorlage erstellen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clone Device</source>
        <translation>Gerät klonen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clone Group</source>
        <translation>Gruppe klonen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Rights</source>
        <translation>Rechte bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Settings</source>
        <translation>Einstellungen bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Channel</source>
        <translation>Kanal bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Notification</source>
        <translation>Benachrichtigung bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Toplist</source>
        <translation>Topliste hinzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Toplist</source>
        <translation>Topliste bearbeiten</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel Settings</source>
        <translation>Kanaleinstellungen</translation>
    </message>
</context>
<context>
    <name>WebWindow</name>
    <message>
        <location filename="../../web/WebWindow.cpp" line="+203"/>
        <source>PDF File</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The PDF file %1 could not be written.</source>
        <translation>Die PDF-Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>WidgetTile</name>
    <message>
        <location filename="../../qml/polyvane/dashboard/WidgetTile.qml" line="+36"/>
        <location line="+33"/>
        <source>Add Widget</source>
        <translation>Widget hinzufügen</translation>
    </message>
    <message>
        <location line="+70"/>
        <location line="+2"/>
        <source>Edit Widget</source>
        <translation>Widget bearbeiten</translation>
    </message>
</context>
<context>
    <name>WindowManager</name>
    <message>
        <location filename="../../windows/WindowManager.cpp" line="+669"/>
        <source>Vrax - Test Wizard Title</source>
        <translation>Vrax - Titel des Test-Assistenten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Probe Transfer</source>
        <translation>Probe-Übertragung</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Configuration Import &amp; Export</source>
        <translation>Konfiguration importieren &amp; exportieren</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Template Transfer</source>
        <translation>Vorlagenübertragung</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>QML Component test</source>
        <translation>QML-Komponententest</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Test SSO</source>
        <translation>SSO testen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Account Debug</source>
        <translation>Konto-Debugging</translation>
    </message>
</context>
<context>
    <name>WindowsPing</name>
    <message>
        <location filename="../../tools/WindowsPing.cpp" line="+53"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open an ICMP socket: %1
Allow ICMP echo sockets for your group (net.ipv4.ping_group_range) or give the program CAP_NET_RAW.</source>
        <translation>Ein ICMP-Socket kann nicht geöffnet werden: %1
Erlauben Sie ICMP-Echo-Sockets für Ihre Gruppe (net.ipv4.ping_group_range) oder geben Sie dem Programm CAP_NET_RAW.</translation>
    </message>
</context>
<context>
    <name>WizardContentPage</name>
    <message>
        <location filename="../../qml/wizard/WizardContentPage.qml" line="+13"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>dashboard</name>
    <message>
        <location filename="../../qml/polyvane/dashboard.qml" line="+43"/>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
</context>
<context>
    <name>logic</name>
    <message>
        <location filename="../../qml/probetransfer/logic.js" line="+26"/>
        <source>Systems selected</source>
        <translation>Systeme ausgewählt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select systems</source>
        <translation>Systeme auswählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Configuration checked</source>
        <translation>Konfiguration geprüft</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Configuration check</source>
        <translation>Konfigurationsprüfung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Probes selected</source>
        <translation>Proben ausgewählt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select probes</source>
        <translation>Proben auswählen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start transfer</source>
        <translation>Übertragung starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Vrax server is not accessible.</source>
        <translation>Der Vrax-Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cluster failover nodes and Vrax Nimbar instances are not supported.</source>
        <translation>Cluster-Failover-Knoten und Vrax-Nimbar-Instanzen werden nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have no administrator access rights to this Vrax server.</source>
        <translation>Sie haben keine Administratorrechte auf diesem Vrax-Server.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../../launcher/main.cpp" line="+103"/>
        <source>%1
Please contact %2</source>
        <translation>%1
Bitte wenden Sie sich an %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>searchwindow</name>
    <message>
        <location filename="../../qml/polyvane/searchwindow.qml" line="+40"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Search results for &quot;%1&quot;</source>
        <translation>Suchergebnisse für „%1“</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Probes</source>
        <translation>Proben</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>templatetransfer</name>
    <message>
        <location filename="../../qml/templatetransfer/templatetransfer.qml" line="+10"/>
        <source>Template Transfer</source>
        <translation>Vorlagenübertragung</translation>
    </message>
</context>
</TS>
