<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Afsluiten...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESSIE GEPAUZEERD</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Er is geen adres van de webservice geconfigureerd. Stel %1 (en %2 als reserve) in via %3 of %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Weet u zeker dat u de sessie wilt verlaten?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Versie %1 is beschikbaar. Nu downloaden?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Voer uw naam in.</translation>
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
        <translation>Klik op de onderstaande koppeling om deel te nemen aan mijn &lt;app_name&gt;-sessie 

&lt;url_join_session&gt;

Voer de volgende sessiegegevens in wanneer daarom wordt gevraagd: 
Sessie-ID: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Sessiewachtwoord: &lt;session_password&gt;
&lt;pwd_line_end&gt;Sessieaanmelding: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Neem deel aan mijn &lt;app_name&gt;-sessie</translation>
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
        <translation>Bestanden verzenden</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>U bent de nieuwe organisator van de sessie.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>De deelnemer heeft geweigerd presentator te worden.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>De deelnemer neemt deel aan de sessie.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
neemt nu deel aan de sessie.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
heeft de sessie verlaten.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
is nu de presentator</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
is de presentator</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Sessie beëindigd.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; heeft geweigerd presentator te worden.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Standaardprofiel</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Het profiel is opgeslagen.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Kan het profiel niet opslaan.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Het profiel is verwijderd.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Het profiel kan niet van de server worden verwijderd.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Snelkoppeling</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Zoeken in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Bestands&amp;naam:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Bestanden van type:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Hogere map</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Nieuwe map aanmaken</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lijstweergave</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detailweergave</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Kiezen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Map zoeken</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nieuwe map</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>He&amp;rnoemen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Verwij&amp;deren</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Ver&amp;borgen bestanden tonen</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Zijbalk</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Recente plaatsen</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ga terug</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ga verder</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ga naar de hogere map</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Een nieuwe map aanmaken</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Naar modus lijstweergave wijzigen</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Naar modus detailweergave wijzigen</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Bestand niet gevonden.
Verifieer op juiste bestandsnaam.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Map niet gevonden.
Ga na dat de juiste mapnaam is gegeven.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Wilt u &apos;%1&apos; verwijderen?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; is beveiligd tegen schrijven.
Wilt u het toch verwijderen?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Kon map niet verwijderen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum gewijzigd</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>U hebt externe besturing over toetsenbord en muis.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Externe besturing van toetsenbord en muis is uitgeschakeld.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Externe besturing van toetsenbord en muis is geweigerd.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>De deelnemer heeft geweigerd u externe besturing te geven.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Externe besturing van toetsenbord en muis uitgeschakeld.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
heeft externe besturing.
Druk op Ctrl + F12 om de besturing over toetsenbord en muis terug te krijgen.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>niet ondersteund</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fout %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Verificatie mislukt (onjuiste gebruikersnaam of onjuist wachtwoord).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Account uitgeschakeld.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Het maximale aantal gelijktijdige sessies is bereikt.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Sessie-ID is niet beschikbaar.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>De gebruikte naam is te lang.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Niet-ondersteunde protocolversie. Gebruik de nieuwste versie.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>De sessie is nog niet begonnen.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Het maximale aantal deelnemers is bereikt.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>De sessie is vergrendeld.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; kan niet opnieuw verbinding maken met de sessie. Controleer of u met internet bent verbonden en neem opnieuw deel aan de vergadering.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Onjuiste serveraanvraag.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Onjuiste sessie-ID. Controleer deze en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Kan nu geen sessie starten. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Kan de sessie niet starten.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Deelnemen aan de sessie is mislukt.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Kan geen verbinding maken met de &lt;app_name&gt;-server.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Deelnemen aan de sessie mislukt.
Kan niet communiceren met de server.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sessie beëindigd.
De presentator heeft uw verbinding verbroken.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sessie gestart.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Sessie gestart.
De sessie wordt opgenomen.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Even geduld...
Het scherm van de externe computer kan niet worden weergegeven.
Mogelijk is lokale invoer op de externe computer nodig om door te gaan.</translation>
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
        <translation>Windows Gebruikersaccountbeheer (UAC) is actief.
Even geduld...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Wilt u een eigen account?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Het is gratis!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Voer gewoon uw naam en e-mailadres in en klik op OK, dan maken we meteen een gratis account voor u aan. We sturen u een e-mail met uw accountgegevens.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Voer uw voornaam in.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Voer uw achternaam in.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Voer uw e-mailadres in.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Geef een geldig e-mailadres op.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Voer een wachtwoord in.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>We hebben een [appname]-account voor u aangemaakt.
Controleer uw e-mail.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Het opgegeven e-mailadres is al in gebruik.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Kan nieuw account niet aanmaken.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Toepassingsselectie</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Met de toepassingsselectie kunt u kiezen welke toepassingsvensters u wilt weergeven of verbergen.[newline][newline]Schakel gewoon de toepassingsvensters uit die u wilt verbergen. [newline][newline]Het voorbeeldvenster toont precies hoe uw deelnemers uw scherm zien.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Alles verbergen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alles weergeven</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Klik om een andere kleur voor de verborgen gebieden te kiezen</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Toepassingsselectie</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Er is een nieuwe versie beschikbaar!
Wilt u nu bijwerken?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Er is een nieuwe versie beschikbaar! Deze bevat belangrijke nieuwe functies waarvoor een update nodig is.
[app_name] wordt afgesloten als u de update annuleert.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Er is geen nieuwe versie beschikbaar!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Deze ballontip weergeven.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Verzoek om presentator te wisselen</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>U wordt gevraagd presentator te worden 
en externe besturing toe te staan. Accepteert u dit?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>U wordt gevraagd presentator te worden.
Accepteert u dit?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Sluit alle vertrouwelijke vensters voordat u accepteert door op &quot;Ja&quot; te klikken.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Toepassingsselectie</translation>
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
        <translation>Groepschat</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Iedereen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Aan:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klik hier om te chatten</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Bedrijfslogo</translation>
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
        <translation>[app_name] kan geen verbinding maken. Controleer of u verbonden bent met internet.
&lt;br&gt;&lt;br&gt;
Als u een persoonlijke firewall op uw computer gebruikt, controleer dan of [app_name] is ingeschakeld en verbinding met internet mag maken.
&lt;br&gt;&lt;br&gt;
Als u instructies nodig hebt om [app_name] in uw persoonlijke firewall toe te staan, bezoek dan de volgende website:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Als u geen persoonlijke firewall hebt, werkt u waarschijnlijk in een bedrijfsnetwerk en kon [app_name] de proxyconfiguratie niet automatisch detecteren. Voer in dat geval de proxygegevens handmatig in.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Als u de proxygegevens van uw bedrijfsnetwerk niet kent, neem dan contact op met uw systeembeheerder of IT-helpdesk.
&lt;br/&gt;&lt;br/&gt;
Als u nog steeds geen verbinding kunt maken, zoek dan naar een oplossing in het gedeelte Ondersteuning van onze website of neem contact op met het [app_name]-ondersteuningsteam.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxyadres</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxypoort</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytype</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Voer een proxypoort van 1 tot 65535 in.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Geen proxy</translation>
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
        <translation>De proxyserver heeft de verbinding geweigerd. Controleer de gebruikersnaam en het wachtwoord van de proxy.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>De proxyserver is niet bereikbaar. Controleer het adres en de poort van de proxy.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Bedieningsbalk</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Nieuwe toepassingen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Taakbalk &amp; systeemvensters</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Taakbalk en systeemvensters</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Altijd toepassen op bestanden van deze gebruiker</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Op deze locatie bestaan al bestanden met dezelfde naam. De nieuwe bestanden worden onder genummerde namen opgeslagen. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Geef de map voor de bestanden op.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Kan de map niet maken. Kies een andere map.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Een deelnemer</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Map selecteren</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... en nog %n bestand</numerusform>
            <numerusform>... en nog %n bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 wil %n bestand naar uw computer overbrengen.
De totale grootte is %2</numerusform>
            <numerusform>%1 wil %n bestanden naar uw computer overbrengen.
De totale grootte van alle bestanden is %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>kB</translation>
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
        <translation>Als u bestanden naar deelnemers wilt overdragen, klikt u op &quot;Toevoegen&quot;, selecteert u de bestanden en de ontvangers en klikt u vervolgens op &quot;Verzenden&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Ontvangers</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Bestand verzenden: %1  %2%
Totale voortgang: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Bestand ontvangen: %1 %2%
Totale voortgang: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Met het whiteboard kunt u op uw scherm tekenen.[newline][newline]Klik met de rechtermuisknop ergens op uw scherm om terug te gaan naar de normale muisaanwijzer.[newline][newline]U kunt ook andere deelnemers toestaan het whiteboard te gebruiken.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Hulpmiddelen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deelnemers</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle gebruikers</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Vrije hand</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Gevulde rechthoek</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Gevulde ellips</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Pijl naar rechts</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Pijl naar links</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Gevulde pijl naar rechts</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Gevulde pijl naar links</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laseraanwijzer</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>De afbeelding kon niet worden opgeslagen in
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Om aan uw sessie deel te nemen, openen deelnemers de aanmeldings-URL in hun browser, voeren ze de sessie-ID, het sessiewachtwoord (alleen als u er een hebt ingesteld) en hun naam in en klikken ze op de knop Deelnemen aan sessie. Enkele seconden later zien de deelnemers uw scherm.</translation>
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
        <translation>De verbinding met de server is verbroken. Bezig met herstellen.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sessie verloopt over
10 minuten.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sessie verloopt over
5 minuten.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sessie verloopt over
één minuut.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Wachten op presentator...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Verbinding maken met de sessie...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deelnemen aan sessie</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Deelnemen aan sessie</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Als u aan een sessie wilt deelnemen, vraagt u de organisator om de 9-cijferige sessie-ID en voert u deze hier in.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deelnemen aan sessie</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessie-ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Uw naam</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Weet u zeker dat u de toepassing wilt afsluiten?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Weet u zeker dat u de sessie wilt verlaten?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organisator verlaat de sessie</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>U bent de presentator en de organisator van de sessie. Wanneer u de sessie verlaat, eindigt deze voor alle deelnemers.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>U bent de organisator van de sessie. Wanneer u de sessie verlaat, kunt u de sessie voor alle deelnemers beëindigen of de organisatorrol aan iemand anders overdragen.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Wat wilt u doen?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Terug naar de sessie.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Sessie voor iedereen beëindigen.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Organisatorrol overdragen aan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (presentator)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Besturing geven</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Uitschakelen (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Presentator wisselen</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Presentatorwissel annuleren</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>“geen kijkers”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Presentator wisselen...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Als standaard instellen</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Deze proxy vereist verificatie</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Uw proxy of internettoegang is met een wachtwoord beveiligd.

Voer de naam en het wachtwoord in waarmee u verbinding maakt met internet of u aanmeldt bij Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxygebruikersnaam</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxywachtwoord</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>De gebruikersnaam, het wachtwoord en het domein van de proxy mogen alleen West-Europese letters bevatten. Controleer wat u hebt ingevoerd.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Aan:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Iedereen</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Verzoek om externe besturing</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ja, externe besturing geven</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Druk op Ctrl+F12 om de besturing over toetsenbord en muis terug te krijgen.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Wilt u de besturing over toetsenbord en muis aan %1 geven?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Extern toetsenbord</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>U bestuurt op afstand een Linux-computer. Externe toetscombinaties worden nog niet ondersteund voor Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Externe toetscombinaties</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Esc</source>
        <translation>Ctrl+Shift+Esc</translation>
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
        <translation>n.v.t.</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sessie starten</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sessie starten</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Geplande sessies van vandaag</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>U hebt geen toestemming om een sessie te maken.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Er zijn geen geplande sessies.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Kan de sessie niet plannen. Serverfout.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>U hebt het maximale aantal geplande sessies bereikt.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Kan de sessie niet plannen. Deze sessie is al gepland.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Bijwerken mislukt omdat de sessie is verwijderd.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Bijwerken mislukt omdat de sessie op dit moment loopt.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Verwijderen mislukt omdat de sessie op dit moment loopt.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Kan niet communiceren met de server.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sessie beëindigd</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>De sessie is beëindigd.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Wilt u [app_name] zelf gebruiken?&lt;br&gt;Klik op de koppeling om de organisatorsoftware te downloaden.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Voer een sessie-ID in.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Voer een sessie-ID van 9 cijfers in.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerslijst</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Vraag uw gasten naar de aanmeldings-URL te gaan en de 9-cijferige sessie-ID in te voeren, of klik op het volgende pictogram om deelnemers uit te nodigen:[newline][icon1][newline][newline]Als u van presentator wilt wisselen, klikt u op de vervolgkeuzelijst en selecteert u de nieuwe presentator. Als u externe besturing wilt toestaan, klikt u op de vervolgkeuzelijst en selecteert u de deelnemer die uw toetsenbord en muis mag besturen.[newline][newline]Met de sessiebedieningsbalk kunt u de sessie pauzeren, opnemen en vergrendelen.[newline][newline]Via de hoofdmenubalk gebruikt u extra functies zoals whiteboard, chat en bestandsoverdracht.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Vraag uw gasten de 9-cijferige sessie-ID in te voeren, of klik op het volgende pictogram om deelnemers uit te nodigen:[newline][icon1][newline][newline]Als u van presentator wilt wisselen, klikt u op de vervolgkeuzelijst en selecteert u de nieuwe presentator. Als u externe besturing wilt toestaan, klikt u op de vervolgkeuzelijst en selecteert u de deelnemer die uw toetsenbord en muis mag besturen.[newline][newline]Met de sessiebedieningsbalk kunt u de sessie pauzeren, opnemen en vergrendelen.[newline][newline]Via de hoofdmenubalk gebruikt u extra functies zoals whiteboard, chat en bestandsoverdracht.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerslijst</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessie</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentator</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Resterende tijd tot de eerste deelnemer deelneemt.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL verzenden</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Kleur wijzigen</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Sessiegegevens e-mailen</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Sessiegegevens kopiëren</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Sessie-ID kopiëren</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Voer een nieuwe naam in</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Weet u zeker dat u de verbinding met 
 &lt;participant&gt; wilt verbreken?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Geen emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Ik ga akkoord</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Ik ga niet akkoord</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Sneller graag</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Langzamer graag</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Ik ben tevreden</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Ik ben ontevreden</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Ik heb een vraag</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Ik wil graag iets zeggen</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Afwezig</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Sessie met wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Voer het sessiewachtwoord in.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessie-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deelnemen aan sessie</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Presentator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Kijker</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Service uitschakelen</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Service inschakelen</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Functies</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Beeldkwaliteit</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Beste snelheid</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste kwaliteit</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Directe schermopbouw</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Presentatorschaal</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerslijst</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Aanwijzer</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Zoom inschakelen</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Zoom uitschakelen</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Sessie beëindigen</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Sessie verlaten</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Weet u zeker dat u de sessie wilt beëindigen?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Weet u zeker dat u de sessie wilt verlaten?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Sessiewerkbalk</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Windows Aero-effect uitschakelen</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Paneel altijd op voorgrond weergeven</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Starten met de computer</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Ballontips weergeven</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Verbindingslogboek maken</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Presentatorschaal</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Pauzetekst</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Locatie van opnamen</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxygegevens</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxyadres</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxypoort</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytype</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] versie [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Kies waar opgenomen sessies worden opgeslagen</translation>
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
        <translation>De gebruikersnaam en/of het wachtwoord dat u hebt ingevoerd 
is onjuist. Controleer de gegevens die u hebt ingevoerd
onder Accountgegevens.
Wilt u in plaats daarvan nu een sessie starten 
met basisfuncties via het ingebouwde gratis account?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Standaardprofiel gebruiken</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Lettertypen</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Vet</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursief</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Onderstreept</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>Paneel</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sessie starten</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deelnemen aan sessie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planner</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profielbeheer</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Accountgegevens</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Sessie verlaten</translation>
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
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Toepassingsselectie</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerslijst</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Sessie beëindigen</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Overdracht pauzeren</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Sessie vergrendelen</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Presentatorwissel annuleren</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Voorbeeldvenster</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Presentator wisselen</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Besturing geven</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Naam presentator: &lt;presenter_name&gt;
Uw naam: &lt;screen_name&gt;
Sessie-ID: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; maakt opnieuw verbinding.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; maakt een sessie aan.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Wachtwoord: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>Sessie-ID: &lt;session_key&gt; &lt;session_password_text&gt;
Deelnemers: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Externe besturing van toetsenbord en muis door &lt;viewer_name&gt;.
Druk op Ctrl + F12 om de besturing over toetsenbord en muis terug te krijgen.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Presentator wisselen naar &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>&lt;app_name&gt;-update</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Bijwerken...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Update mislukt!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>De nieuwe versie is opgeslagen in:
%1
Installeer deze vanaf daar.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>De presentator heeft u de volgende koppeling gestuurd.
Wilt u deze koppeling in uw browser openen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>De presentator heeft u het volgende adres gestuurd.
Dit is geen webpagina en wordt niet geopend.</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Verbinding testen...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Onderwerp:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organisator:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Deelnemer:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Begin:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Sessie-ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Even geduld.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>De sessie is nog niet begonnen.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>U wordt automatisch verbonden
zodra de organisator de sessie start.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Gegevens telefonische vergadering</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 uur</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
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
