<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Wird beendet...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SITZUNG ANGEHALTEN</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Es ist keine Adresse des Webdienstes konfiguriert. Legen Sie %1 (und %2 als Ausweichadresse) in %3 oder in %4 fest.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Möchten Sie die Sitzung wirklich verlassen?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Version %1 ist verfügbar. Jetzt herunterladen?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
</context>
<context>
    <name>InvitationText</name>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session 

&lt;url_join_session&gt;

Please enter the following session information when required: 
Session ID: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Session Password: &lt;session_password&gt;
&lt;pwd_line_end&gt;Session Login: &lt;url_session_login&gt;
</source>
        <extracomment>The invitation mail&apos;s body. Keep every &lt;token&gt; as it stands: &lt;app_name&gt; is the product, &lt;url_join_session&gt; the join link, &lt;session_key&gt; the session ID; the text between &lt;pwd_line_beg&gt; and &lt;pwd_line_end&gt; goes when the session has no password; the line with &lt;url_session_login&gt; goes without a login address.</extracomment>
        <translation>Bitte klicken Sie auf den folgenden Link, um an meiner &lt;app_name&gt;-Sitzung teilzunehmen 

&lt;url_join_session&gt;

Bitte geben Sie bei Aufforderung die folgenden Sitzungsdaten ein: 
Sitzungs-ID: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Sitzungspasswort: &lt;session_password&gt;
&lt;pwd_line_end&gt;Sitzungs-Login: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Treten Sie meiner &lt;app_name&gt;-Sitzung bei</translation>
    </message>
</context>
<context>
    <name>Jux</name>
    <message>
        <source>Velmio</source>
        <translation>Velmio</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Dateien senden</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Sie sind der neue Organisator der Sitzung.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Der Teilnehmer hat abgelehnt, Präsentator zu werden.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Der Teilnehmer ist der Sitzung beigetreten.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
ist der Sitzung beigetreten.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
hat die Sitzung verlassen.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
ist jetzt Präsentator</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
ist Präsentator</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Sitzung beendet.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; hat abgelehnt, Präsentator zu werden.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Standardprofil</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Das Profil wurde erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Das Profil konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Das Profil wurde erfolgreich gelöscht.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Das Profil konnte nicht vom Server gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Verknüpfung</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateien des Typs:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordnetes Verzeichnis</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Verzeichnis suchen</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Verzeichnis:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neues Verzeichnis</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neues Verzeichnis</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Zuletzt besucht</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gehe zum übergeordneten Verzeichnis</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Wechsle zu Listenansicht</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Wechsle zu Detailansicht</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie überschrieben werden?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Die Datei konnte nicht gefunden werden.
Stellen Sie sicher, dass der Dateiname richtig ist.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Das Verzeichnis konnte nicht gefunden werden.
Stellen Sie sicher, dass der Verzeichnisname richtig ist.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Sind Sie sicher, dass Sie &apos;%1&apos; löschen möchten?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; ist schreibgeschützt.
Möchten Sie die Datei trotzdem löschen?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Das Verzeichnis konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left, otherwise &quot;LTR&quot;.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Sie haben die Fernsteuerung von Tastatur und Maus.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Die Fernsteuerung von Tastatur und Maus wurde deaktiviert.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Die Fernsteuerung von Tastatur und Maus wurde verweigert.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Der Teilnehmer hat abgelehnt, Ihnen die Fernsteuerung zu übergeben.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Fernsteuerung von Tastatur und Maus deaktiviert.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
hat die Fernsteuerung.
Drücken Sie Strg + F12, um die Kontrolle über Tastatur und Maus zurückzuerhalten.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>nicht unterstützt</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Authentifizierung fehlgeschlagen (falscher Benutzername oder falsches Passwort).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Konto deaktiviert.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Die maximale Anzahl gleichzeitiger Sitzungen wurde erreicht.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Die Sitzungs-ID ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Der verwendete Name ist zu lang.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Nicht unterstützte Protokollversion. Bitte verwenden Sie die neueste Version.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Die Sitzung hat noch nicht begonnen.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Die maximale Anzahl an Teilnehmern wurde erreicht.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Die Sitzung wurde gesperrt.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; kann die Verbindung zur Sitzung nicht wiederherstellen. Bitte prüfen Sie Ihre Internetverbindung und treten Sie dem Meeting erneut bei.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Ungültige Serveranfrage.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Ungültige Sitzungs-ID. Bitte prüfen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Eine Sitzung kann zurzeit nicht gestartet werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Die Sitzung kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Beitritt zur Sitzung fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Keine Verbindung zum &lt;app_name&gt;-Server möglich.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Beitritt zur Sitzung fehlgeschlagen.
Keine Kommunikation mit dem Server möglich.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sitzung beendet.
Der Präsentator hat Ihre Verbindung getrennt.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sitzung gestartet.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Sitzung gestartet.
Die Sitzung wird aufgezeichnet.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Bitte warten...
Der Bildschirm des entfernten Computers kann nicht angezeigt werden.
Der entfernte Computer erfordert möglicherweise eine lokale Eingabe, um fortzufahren.</translation>
    </message>
    <message>
        <source> - &lt;presenter_name&gt; / &lt;session_id&gt;</source>
        <extracomment>Follows the product name in the viewer window&apos;s title.</extracomment>
        <translation> - &lt;presenter_name&gt; / &lt;session_id&gt;</translation>
    </message>
</context>
<context>
    <name>ViewerNotices</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation>Windows-Benutzerkontensteuerung ist aktiv.
Bitte warten...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Möchten Sie ein eigenes Konto erhalten?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Es ist kostenlos!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Geben Sie einfach Ihren Namen und Ihre E-Mail-Adresse ein und klicken Sie auf „OK“. Wir erstellen sofort ein kostenloses Konto für Sie und senden Ihnen eine E-Mail mit Ihren Kontodaten.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Bitte geben Sie Ihren Vornamen ein.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Bitte geben Sie Ihren Nachnamen ein.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Bitte geben Sie ein Passwort ein.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Wir haben ein [appname]-Konto für Sie erstellt.
Bitte prüfen Sie Ihre E-Mails.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Die angegebene E-Mail-Adresse wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Das neue Konto konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Anwendungsauswahl</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Mit der Anwendungsauswahl legen Sie fest, welche Anwendungsfenster angezeigt oder ausgeblendet werden.[newline][newline]Deaktivieren Sie einfach die Anwendungsfenster, die Sie ausblenden möchten. [newline][newline]Das Vorschaufenster zeigt genau, wie Ihre Teilnehmer Ihren Bildschirm sehen.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Alle ausblenden</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Klicken Sie hier, um eine andere Farbe für die ausgeblendeten Bereiche zu wählen</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Anwendungsauswahl</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Eine neue Version ist verfügbar!
Möchten Sie jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Eine neue Version ist verfügbar! Sie enthält wichtige neue Funktionen, die ein Update erfordern.
[app_name] wird beendet, wenn Sie das Update abbrechen.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Es ist keine neue Version verfügbar!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Diesen Sprechblasen-Hinweis anzeigen.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Anfrage zum Präsentatorwechsel</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Sie wurden gebeten, Präsentator zu werden 
und die Fernsteuerung zu erlauben. Stimmen Sie zu?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Sie wurden gebeten, Präsentator zu werden.
Stimmen Sie zu?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Bevor Sie mit „Ja“ zustimmen, schließen Sie bitte alle vertraulichen Fenster.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Anwendungsauswahl</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Gruppenchat</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Hier klicken zum Chatten</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Firmenlogo</translation>
    </message>
</context>
<context>
    <name>velmio::ConnectionFailureNotificationDialog</name>
    <message>
        <source>[app_name] could not connect. Please verify that you are connected to the Internet.
&lt;br&gt;&lt;br&gt;
If you use a personal firewall software on your computer, please ensure that [app_name] is enabled and allowed to connect to the Internet.
&lt;br&gt;&lt;br&gt;
If you need instructions on how to enable [app_name] in your personal firewall, please visit the following website:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
If you don&apos;t have a personal firewall, you probably work in a corporate network and [app_name] was not able to detect the proxy configuration automatically. In this case, please enter the proxy information manually.</source>
        <translation>[app_name] konnte keine Verbindung herstellen. Bitte prüfen Sie, ob Sie mit dem Internet verbunden sind.
&lt;br&gt;&lt;br&gt;
Wenn Sie auf Ihrem Computer eine Personal Firewall verwenden, stellen Sie bitte sicher, dass [app_name] aktiviert ist und eine Verbindung zum Internet herstellen darf.
&lt;br&gt;&lt;br&gt;
Eine Anleitung, wie Sie [app_name] in Ihrer Personal Firewall freigeben, finden Sie auf folgender Website:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Wenn Sie keine Personal Firewall haben, arbeiten Sie wahrscheinlich in einem Firmennetzwerk und [app_name] konnte die Proxy-Konfiguration nicht automatisch erkennen. Geben Sie in diesem Fall die Proxy-Informationen bitte manuell ein.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Wenn Sie die Proxy-Informationen für Ihr Firmennetzwerk nicht kennen, wenden Sie sich bitte an Ihren Systemadministrator oder IT-Helpdesk.
&lt;br/&gt;&lt;br/&gt;
Wenn Sie weiterhin keine Verbindung herstellen können, suchen Sie bitte im Support-Bereich unserer Website nach einer Lösung oder wenden Sie sich an das [app_name]-Supportteam.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy-Adresse</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy-Port</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy-Typ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Bitte geben Sie einen Proxy-Port zwischen 1 und 65535 ein.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>SOCKS4</source>
        <translation>SOCKS4</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>The proxy server refused the connection. Please check the proxy user name and password.</source>
        <translation>Der Proxy-Server hat die Verbindung abgelehnt. Bitte prüfen Sie den Proxy-Benutzernamen und das Passwort.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Der Proxy-Server ist nicht erreichbar. Bitte prüfen Sie die Proxy-Adresse und den Port.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Steuerleiste</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Neue Anwendungen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Taskleiste &amp; Systemfenster</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Taskleiste und Systemfenster</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Immer auf Dateien dieses Benutzers anwenden</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> An diesem Speicherort sind bereits Dateien mit demselben Namen vorhanden. Die neuen Dateien werden unter nummerierten Namen gespeichert. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Bitte geben Sie den Ordner für die Dateien an.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Der Ordner konnte nicht erstellt werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Ein Teilnehmer</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Verzeichnis auswählen</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... und %n weitere Datei</numerusform>
            <numerusform>... und %n weitere Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 möchte %n Datei an Ihren Computer übertragen.
Die Gesamtgröße beträgt %2</numerusform>
            <numerusform>%1 möchte %n Dateien an Ihren Computer übertragen.
Die Gesamtgröße aller Dateien beträgt %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A file size: %1 the number, %2 its unit (bytes, KB, MB or GB)</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Um Dateien an Teilnehmer zu übertragen, klicken Sie auf „Hinzufügen“, wählen Sie die Datei(en) und die Empfänger aus und klicken Sie dann auf „Senden“.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Datei wird gesendet: %1  %2%
Gesamtfortschritt: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Datei wird empfangen: %1 %2%
Gesamtfortschritt: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Mit dem Whiteboard können Sie auf Ihrem Bildschirm zeichnen.[newline][newline]Klicken Sie mit der rechten Maustaste an eine beliebige Stelle, um zum normalen Mauszeiger zurückzukehren.[newline][newline]Sie können das Whiteboard auch für andere Teilnehmer freigeben.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle Benutzer</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Freihand</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Gefüllte Ellipse</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Pfeil nach rechts</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Pfeil nach links</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Gefüllter Pfeil nach rechts</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Gefüllter Pfeil nach links</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserpointer</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Das Bild konnte nicht gespeichert werden unter
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Um Ihrer Sitzung beizutreten, öffnen die Teilnehmer die Login-URL in ihrem Browser, geben die Sitzungs-ID, das Sitzungspasswort (nur falls aktiviert) und ihren Namen ein und klicken dann auf „Sitzung beitreten“. Wenige Sekunden später sehen die Teilnehmer Ihren Bildschirm.</translation>
    </message>
</context>
<context>
    <name>velmio::JUXInfoDialog</name>
    <message>
        <source>&amp;copy; 2009-2026 [app_name]</source>
        <extracomment>The copyright line; [app_name] is the product&apos;s name (rich text: &amp;copy; is the sign).</extracomment>
        <translation>&amp;copy; 2009-2026 [app_name]</translation>
    </message>
</context>
<context>
    <name>velmio::JUXTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Die Verbindung zum Server wurde unterbrochen. Es wird versucht, sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Die Sitzung läuft in
10 Minuten ab.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Die Sitzung läuft in
5 Minuten ab.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Die Sitzung läuft in
einer Minute ab.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Warten auf Präsentator...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Verbindung zur Sitzung wird hergestellt...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Um einer Sitzung beizutreten, erfragen Sie beim Organisator die 9-stellige Sitzungs-ID und geben Sie sie hier ein.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sitzungs-ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Möchten Sie die Anwendung wirklich beenden?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Möchten Sie die Sitzung wirklich verlassen?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organisator verlässt die Sitzung</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Sie sind Präsentator und Organisator der Sitzung. Wenn Sie die Sitzung verlassen, endet sie für alle Teilnehmer.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Sie sind der Organisator der Sitzung. Wenn Sie die Sitzung verlassen, können Sie sie für alle Teilnehmer beenden oder die Organisatorrolle an eine andere Person übergeben.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Zur Sitzung zurückkehren.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Sitzung für alle beenden.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Organisatorrolle übergeben an</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Präsentator)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Steuerung übergeben</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Deaktivieren (Strg+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Präsentator wechseln</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Präsentatorwechsel abbrechen</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>„keine Zuschauer“</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Präsentator wird gewechselt...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Als Standard festlegen</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Dieser Proxy erfordert eine Authentifizierung</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Ihr Proxy bzw. Internetzugang ist passwortgeschützt.

Bitte geben Sie den Namen und das Passwort ein, mit denen Sie sich mit dem Internet verbinden oder bei Windows anmelden.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxy-Benutzername</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy-Passwort</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domäne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Proxy-Benutzername, Passwort und Domäne dürfen nur westeuropäische Buchstaben enthalten. Bitte überprüfen Sie Ihre Eingabe.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Anfrage zur Fernsteuerung</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ja, Fernsteuerung übergeben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Um die Kontrolle über Tastatur und Maus zurückzuerhalten, drücken Sie Strg+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Möchten Sie die Steuerung von Tastatur und Maus an %1 übergeben?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Entfernte Tastatur</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Sie steuern einen Linux-Computer fern. Die entfernten Tastenkombinationen werden für Linux noch nicht unterstützt.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Entfernte Tastenkombinationen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Esc</source>
        <translation>Strg+Umschalt+Esc</translation>
    </message>
    <message>
        <source>Alt+Esc</source>
        <translation>Alt+Esc</translation>
    </message>
    <message>
        <source>Win+E</source>
        <translation>Win+E</translation>
    </message>
    <message>
        <source>Cmd+Q</source>
        <translation>Cmd+Q</translation>
    </message>
    <message>
        <source>Cmd+Tab</source>
        <translation>Cmd+Tab</translation>
    </message>
    <message>
        <source>Cmd+N</source>
        <translation>Cmd+N</translation>
    </message>
    <message>
        <source>n/a</source>
        <extracomment>A key combination button that does nothing (not available) for this presenter&apos;s system</extracomment>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Heute geplante Sitzungen</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Sie sind nicht berechtigt, eine Sitzung zu erstellen.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Es sind keine Sitzungen geplant.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Die Sitzung kann nicht geplant werden. Serverfehler.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Sie haben die Höchstzahl geplanter Sitzungen erreicht.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Die Sitzung kann nicht geplant werden. Diese Sitzung wurde bereits geplant.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen, da die Sitzung gelöscht wurde.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen, da die Sitzung gerade läuft.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Das Löschen ist fehlgeschlagen, da die Sitzung gerade läuft.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Keine Kommunikation mit dem Server möglich.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sitzung beendet</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Die Sitzung wurde beendet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Möchten Sie [app_name] selbst nutzen?&lt;br&gt;Klicken Sie auf den Link, um die Organisator-Software herunterzuladen.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Bitte geben Sie eine Sitzungs-ID ein.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Bitte geben Sie eine 9-stellige Sitzungs-ID ein.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Teilnehmerliste</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Bitten Sie Ihre Gäste, die Anmelde-URL aufzurufen und die 9-stellige Sitzungs-ID einzugeben, oder klicken Sie auf folgendes Symbol, um Teilnehmer einzuladen:[newline][icon1][newline][newline]Um den Präsentator zu wechseln, klicken Sie auf das Dropdown-Menü und wählen Sie den neuen Präsentator aus. Um die Fernsteuerung zu erlauben, klicken Sie auf das Dropdown-Menü und wählen Sie den Teilnehmer aus, der Ihre Tastatur und Maus steuern darf.[newline][newline]Mit der Sitzungssteuerleiste können Sie die Sitzung anhalten, aufzeichnen und sperren.[newline][newline]Über die Hauptmenüleiste nutzen Sie weitere Funktionen wie Whiteboard, Chat und Dateiübertragung.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Bitten Sie Ihre Gäste, die 9-stellige Sitzungs-ID einzugeben, oder klicken Sie auf folgendes Symbol, um Teilnehmer einzuladen:[newline][icon1][newline][newline]Um den Präsentator zu wechseln, klicken Sie auf das Dropdown-Menü und wählen Sie den neuen Präsentator aus. Um die Fernsteuerung zu erlauben, klicken Sie auf das Dropdown-Menü und wählen Sie den Teilnehmer aus, der Ihre Tastatur und Maus steuern darf.[newline][newline]Mit der Sitzungssteuerleiste können Sie die Sitzung anhalten, aufzeichnen und sperren.[newline][newline]Über die Hauptmenüleiste nutzen Sie weitere Funktionen wie Whiteboard, Chat und Dateiübertragung.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Teilnehmerliste</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Präsentator</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Verbleibende Zeit bis zum Beitritt des ersten Teilnehmers.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL senden</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Sitzungsinformationen per E-Mail senden</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Sitzungsinformationen kopieren</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Sitzungs-ID kopieren</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Neuen Namen eingeben</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Möchten Sie die Verbindung zu 
 &lt;participant&gt; wirklich trennen?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Kein Emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Ich stimme zu</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Ich stimme nicht zu</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Bitte schneller</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Bitte langsamer</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Ich bin zufrieden</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Ich bin unzufrieden</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Ich habe eine Frage</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Ich möchte etwas sagen</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Abwesend</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Diese Sitzung ist passwortgeschützt.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Geben Sie das Sitzungspasswort ein.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sitzungs-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Präsentator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Zuschauer</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Dienst deaktivieren</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Dienst aktivieren</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Beste Geschwindigkeit</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste Qualität</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Sofortiger Bildaufbau</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Präsentatorskalierung</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Teilnehmerliste</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Zeiger</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Zoom einschalten</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Zoom ausschalten</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Sitzung verlassen</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Möchten Sie die Sitzung wirklich beenden?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Möchten Sie die Sitzung wirklich verlassen?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Sitzungssymbolleiste</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Windows-Aero-Effekt deaktivieren</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Leiste immer im Vordergrund anzeigen</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Programm beim Computerstart starten</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Sprechblasen-Hinweise anzeigen</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Verbindungsprotokoll erstellen</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Präsentatorskalierung</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Pausentext</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Speicherort für Aufzeichnungen</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxy-Informationen</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy-Adresse</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy-Port</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy-Typ</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] Version [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Speicherort für aufgezeichnete Sitzungen auswählen</translation>
    </message>
</context>
<context>
    <name>velmio::StartFreeAccountSessionDialog</name>
    <message>
        <source>&lt;app_name&gt;</source>
        <translation>&lt;app_name&gt;</translation>
    </message>
    <message>
        <source>The username and/or password that you entered 
is incorrect. Please verify the information you entered
under Account Information.
Alternatively, would you like to start a session now 
with basic features using the built-in free account?</source>
        <translation>Der eingegebene Benutzername und/oder das Passwort 
ist falsch. Bitte überprüfen Sie Ihre Angaben
unter „Kontoinformationen“.
Möchten Sie stattdessen jetzt eine Sitzung 
mit Basisfunktionen über das integrierte kostenlose Konto starten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Standardprofil verwenden</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>Leiste</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilverwaltung</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformationen</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Sitzung verlassen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Anwendungsauswahl</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Teilnehmerliste</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Übertragung anhalten</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Sitzung sperren</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Präsentatorwechsel abbrechen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Vorschaufenster</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Präsentator wechseln</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Steuerung übergeben</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Name des Präsentators: &lt;presenter_name&gt;
Ihr Name: &lt;screen_name&gt;
Sitzungs-ID: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; stellt die Verbindung wieder her.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; erstellt eine Sitzung.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Passwort: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>Sitzungs-ID: &lt;session_key&gt; &lt;session_password_text&gt;
Teilnehmer: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Tastatur und Maus werden ferngesteuert von &lt;viewer_name&gt;.
Drücken Sie Strg + F12, um die Kontrolle über Tastatur und Maus zurückzuerhalten.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Präsentator wird gewechselt zu &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>&lt;app_name&gt;-Update</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Update fehlgeschlagen!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Die neue Version wurde gespeichert unter:
%1
Installieren Sie sie von dort.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Der Präsentator hat Ihnen folgenden Link gesendet.
Möchten Sie diesen Link in Ihrem Browser öffnen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Der Präsentator hat Ihnen folgende Adresse gesendet.
Sie ist keine Webseite und wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velmio::ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Verbindungstest...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Thema:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organisator:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Teilnehmer:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Sitzungs-ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Bitte warten.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Die Sitzung hat noch nicht begonnen.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Sie werden automatisch verbunden,
sobald der Organisator die Sitzung startet.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informationen zur Telefonkonferenz</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A session&apos;s planned length: %1 the hours (&quot;2 hours&quot;), %2 the minutes (&quot;30 min&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>velmio::WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
</context>
</TS>
