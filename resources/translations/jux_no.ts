<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Avslutter ...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>ØKTEN ER SATT PÅ PAUSE</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Ingen adresse til nettjenesten er konfigurert. Angi %1 (og %2 som reserve) i %3 eller i %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Er du sikker på at du vil forlate økten?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Versjon %1 er tilgjengelig. Vil du laste den ned nå?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Skriv inn navnet ditt.</translation>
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
        <translation>Klikk på koblingen nedenfor for å bli med i &lt;app_name&gt;-økten min 

&lt;url_join_session&gt;

Skriv inn følgende øktinformasjon når du blir bedt om det: 
Økt-ID: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Øktpassord: &lt;session_password&gt;
&lt;pwd_line_end&gt;Øktpålogging: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Bli med i &lt;app_name&gt;-økten min</translation>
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
        <translation>Send filer</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Du er den nye organisatoren for økten.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Deltakeren avslo å bli presentatør.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Deltakeren har blitt med i økten.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
har blitt med i økten.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
har forlatt økten.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
er nå presentatør</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
er presentatør</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Økten er avsluttet.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; avslo å bli presentatør.</translation>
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
        <translation>Profilen er lagret.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Kan ikke lagre profilen.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profilen er slettet.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Kunne ikke slette profilen fra serveren.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Snarvei</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Søk i:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Fil&amp;navn:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Filtype:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Fremover</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Overordnet mappe</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Opprett ny mappe</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listevisning</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljvisning</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Åpne</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Velg</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Finn mappe</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Mappe:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Mapper</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Ny mappe</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Gi nytt navn</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Vis &amp;skjulte filer</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidestolpe</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Nylig brukte steder</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Gå tilbake</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Gå fremover</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gå til overordnet mappe</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Opprett en ny mappe</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Bytt til listevisning</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Bytt til detaljvisning</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 finnes allerede.
Vil du erstatte den?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fant ikke filen.
Kontroller at riktig filnavn ble oppgitt.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Fant ikke mappen.
Kontroller at riktig mappenavn ble oppgitt.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Er du sikker på at du vil slette «%1»?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>«%1» er skrivebeskyttet.
Vil du slette den likevel?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Kunne ikke slette mappen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Endret</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Datamaskin</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Du har fjernstyring av tastatur og mus.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Fjernstyring av tastatur og mus er deaktivert.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Fjernstyring av tastatur og mus er avslått.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Deltakeren avslo å gi deg fjernstyring.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Fjernstyring av tastatur og mus deaktivert.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
har fjernstyring.
Trykk Ctrl + F12 for å få tilbake kontrollen over tastatur og mus.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>støttes ikke</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>feil %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autentiseringen mislyktes (feil brukernavn eller passord).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Kontoen er deaktivert.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Maksimalt antall samtidige økter er nådd.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Økt-ID-en er ikke tilgjengelig.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Navnet du har brukt, er for langt.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Protokollversjonen støttes ikke. Bruk den nyeste versjonen.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Økten har ikke startet ennå.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Maksimalt antall deltakere er nådd.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Økten er låst.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; kan ikke koble til økten på nytt. Kontroller at du er koblet til Internett, og bli med i møtet på nytt.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Ugyldig serverforespørsel.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Feil økt-ID. Kontroller og prøv på nytt.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Kan ikke starte en økt akkurat nå. Prøv igjen senere.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Kan ikke starte økten.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Kunne ikke bli med i økten.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Kan ikke koble til &lt;app_name&gt;-serveren.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Kunne ikke bli med i økten.
Kan ikke kommunisere med serveren.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Økten er avsluttet.
Presentatøren har koblet deg fra.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Økten er startet.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Økten er startet.
Økten tas opp.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Vent litt ...
Du kan ikke se skjermen på den eksterne datamaskinen.
Den eksterne datamaskinen kan kreve lokal inndata for å fortsette.</translation>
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
        <translation>Windows brukerkontokontroll (UAC) er aktiv.
Vent litt ...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Vil du ha din egen konto?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Det er gratis!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Bare skriv inn navnet og e-postadressen din og trykk på OK-knappen, så oppretter vi en gratis konto til deg med en gang. Vi sender deg en e-post med kontoopplysningene.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Etternavn</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-postadresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Skriv inn fornavnet ditt.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Skriv inn etternavnet ditt.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Skriv inn e-postadressen din.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Oppgi en gyldig e-postadresse.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Skriv inn et passord.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Vi har opprettet en [appname]-konto for deg.
Sjekk e-posten din.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Den angitte e-postadressen er allerede i bruk.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Kunne ikke opprette ny konto.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Programvalg</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Med funksjonen for programvalg kan du velge hvilke programvinduer som skal vises eller skjules.[newline][newline]Bare fjern merket for programvinduene du vil skjule. [newline][newline]Forhåndsvisningsvinduet viser nøyaktig hvordan deltakerne ser skjermen din.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Skjerm %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Skjul alle</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Klikk for å velge en annen farge for skjulte områder</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Programvalg</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>En ny versjon er tilgjengelig!
Vil du oppgradere nå?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>En ny versjon er tilgjengelig! Den inneholder viktige nye funksjoner som krever en oppdatering.
[app_name] avsluttes hvis du avbryter oppdateringen.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Ingen ny versjon er tilgjengelig!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Vis dette hjelpetipset i ballong.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Forespørsel om bytte av presentatør</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Du er blitt bedt om å bli presentatør 
og tillate fjernstyring. Godtar du?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Du er blitt bedt om å bli presentatør.
Godtar du?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Lukk alle konfidensielle vinduer før du godtar ved å klikke på «Ja».</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Programvalg</translation>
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
        <translation>Gruppechat</translation>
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
        <translation>Til:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klikk her for å chatte</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Firmalogo</translation>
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
        <translation>[app_name] kunne ikke koble til. Kontroller at du er koblet til Internett.
&lt;br&gt;&lt;br&gt;
Hvis du bruker en personlig brannmur på datamaskinen, må du sørge for at [app_name] er aktivert og har tillatelse til å koble til Internett.
&lt;br&gt;&lt;br&gt;
Instruksjoner for hvordan du aktiverer [app_name] i den personlige brannmuren, finner du på følgende nettsted:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Hvis du ikke har en personlig brannmur, arbeider du sannsynligvis i et bedriftsnettverk, og [app_name] klarte ikke å oppdage proxy-konfigurasjonen automatisk. I så fall må du angi proxy-opplysningene manuelt.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Hvis du ikke kjenner proxy-opplysningene for bedriftsnettverket, kontakter du systemansvarlig eller IT-brukerstøtten.
&lt;br/&gt;&lt;br/&gt;
Hvis du fortsatt ikke kan koble til, kan du søke etter en løsning i kundestøttedelen på nettstedet vårt eller kontakte kundestøtten for [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy-adresse</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy-port</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy-type</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Angi en proxy-port fra 1 til 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Ingen proxy</translation>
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
        <translation>Proxy-serveren avviste tilkoblingen. Kontroller brukernavnet og passordet til proxyen.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Proxy-serveren kunne ikke nås. Kontroller adressen og porten til proxyen.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Kontrollinje</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Nye programmer</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Oppgavelinje &amp; systemvinduer</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Bakgrunnsbilde</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Oppgavelinje og systemvinduer</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Filoverføring</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Bruk alltid for filer overført av denne brukeren</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Godta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Avslå</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Det finnes allerede filer med samme navn på denne plasseringen. De nye filene lagres med nummererte navn. Vil du fortsette?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Angi mappen for filene.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Kunne ikke opprette mappen. Velg en annen mappe.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>En deltaker</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Velg mappe</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... og %n fil til</numerusform>
            <numerusform>... og %n filer til</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 vil overføre %n fil til datamaskinen din.
Total størrelse er %2</numerusform>
            <numerusform>%1 vil overføre %n filer til datamaskinen din.
Total størrelse for alle filene er %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>byte</translation>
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
        <translation>Hvis du vil overføre filer til deltakere, klikker du på «Legg til», velger filene du vil overføre, velger mottakerne og klikker deretter på «Send».[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Mottakere</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Velg filer</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Sender fil: %1  %2%
Total fremdrift: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Mottar fil: %1 %2%
Total fremdrift: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Med tavlen kan du tegne på skjermen.[newline][newline]Høyreklikk hvor som helst på skjermen for å gå tilbake til den vanlige musepekeren.[newline][newline]Du kan også la andre deltakere bruke tavlen.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tavle</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Tykkelse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelær</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltakere</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Visk ut alt</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle brukere</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Frihånd</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Fylt rektangel</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Fylt ellipse</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Pil høyre</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Pil venstre</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Fylt pil høyre</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Fylt pil venstre</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserpeker</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Bildet kunne ikke lagres i
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>For å bli med i økten din åpner deltakerne påloggings-URL-en i nettleseren, skriver inn økt-ID-en, øktpassordet (bare hvis du har aktivert et) og navnet sitt, og klikker deretter på knappen Bli med i økt. Noen sekunder senere ser deltakerne skjermen din.</translation>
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
        <translation>Forbindelsen med serveren er brutt. Prøver å gjenopprette den.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Økten utløper om
10 minutter.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Økten utløper om
5 minutter.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Økten utløper om
ett minutt.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Venter på presentatør ...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Kobler til økten ...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bli med i økt</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Bli med i økt</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>For å bli med i en økt ber du organisatoren om den 9-sifrede økt-ID-en og skriver den inn her.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bli med i økt</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Økt-ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ditt navn</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Er du sikker på at du vil avslutte programmet?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Er du sikker på at du vil forlate økten?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organisatoren forlater økten</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Du er presentatør og organisator for økten. Når du forlater økten, avsluttes den for alle deltakerne.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Du er organisator for økten. Når du forlater økten, kan du avslutte den for alle deltakerne eller overføre organisatorrollen til noen andre.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Hva vil du gjøre?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Gå tilbake til økten.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Avslutt økten for alle.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Overfør organisatorrollen til</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (presentatør)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Gi kontroll</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Deaktiver (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Bytt presentatør</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Avbryt bytte av presentatør</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«ingen seere»</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Bytter presentatør ...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Angi som standard</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Denne proxyen krever godkjenning</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proxyen eller Internett-tilgangen din er passordbeskyttet.

Skriv inn navnet og passordet du bruker for å koble til Internett eller logge på Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxy-brukernavn</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy-passord</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domene</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Brukernavn, passord og domene for proxyen kan bare inneholde vesteuropeiske bokstaver. Kontroller det du har skrevet.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Til:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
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
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Merk alt</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Forespørsel om fjernstyring</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ja, gi fjernstyring</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Trykk Ctrl+F12 for å få tilbake kontrollen over tastatur og mus.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Vil du gi %1 kontroll over tastatur og mus?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Eksternt tastatur</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Du fjernstyrer en Linux-datamaskin. Eksterne tastekombinasjoner støttes ennå ikke for Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Eksterne tastekombinasjoner</translation>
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
        <translation>i/t</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Start økt</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Start økt</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Dagens planlagte økter</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Du har ikke tillatelse til å opprette en økt.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Laster inn ...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Det finnes ingen planlagte økter.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Kan ikke planlegge økten. Serverfeil.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Du har nådd grensen for planlagte økter.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Kan ikke planlegge økten. Denne økten er allerede planlagt.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Oppdateringen mislyktes fordi økten er slettet.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Oppdateringen mislyktes fordi økten pågår nå.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Slettingen mislyktes fordi økten pågår nå.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Kan ikke kommunisere med serveren.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minutt</numerusform>
            <numerusform>%n minutter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n timer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n timer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Mandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tirsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Fredag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lørdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Søndag</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Økten er avsluttet</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Økten er avsluttet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Vil du bruke [app_name] selv?&lt;br&gt;Klikk på koblingen for å laste ned organisatorprogramvaren.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Skriv inn en økt-ID.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Skriv inn en økt-ID på 9 sifre.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Deltakerliste</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Be gjestene gå til påloggings-URL-en og angi den 9-sifrede økt-ID-en, eller klikk på følgende ikon for å invitere deltakere:[newline][icon1][newline][newline]For å bytte presentatør klikker du på rullegardinmenyen og velger den nye presentatøren. For å tillate fjernstyring klikker du på rullegardinmenyen og velger deltakeren som skal kunne styre tastaturet og musen din.[newline][newline]Med øktens kontrollinje kan du sette økten på pause, ta den opp og låse den.[newline][newline]Med hovedmenylinjen kan du bruke flere funksjoner, for eksempel tavle, chat og filoverføring.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Be gjestene angi den 9-sifrede økt-ID-en, eller klikk på følgende ikon for å invitere deltakere:[newline][icon1][newline][newline]For å bytte presentatør klikker du på rullegardinmenyen og velger den nye presentatøren. For å tillate fjernstyring klikker du på rullegardinmenyen og velger deltakeren som skal kunne styre tastaturet og musen din.[newline][newline]Med øktens kontrollinje kan du sette økten på pause, ta den opp og låse den.[newline][newline]Med hovedmenylinjen kan du bruke flere funksjoner, for eksempel tavle, chat og filoverføring.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltakerliste</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Økt</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Pålogging</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentatør</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontroll</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Gjenstående tid før første deltaker blir med.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koble fra</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Send URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Endre farge</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Send øktinformasjon på e-post</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopier/lim inn øktinformasjon</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopier/lim inn økt-ID</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Skriv inn nytt navn</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Er du sikker på at du vil koble fra 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Ingen uttrykksikon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Jeg er enig</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Jeg er uenig</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Raskere, takk</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Saktere, takk</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Jeg er fornøyd</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Jeg er misfornøyd</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Jeg har et spørsmål</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Jeg vil gjerne si noe</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Borte</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Denne økten er passordbeskyttet.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Skriv inn passordet for økten.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Økt-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bli med i økt</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Presentatør</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Seer</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Deaktiver tjenesten</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Aktiver tjenesten</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funksjoner</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Bildekvalitet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Beste hastighet</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste kvalitet</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Øyeblikkelig skjermoppbygging</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Presentatørskala</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Angi</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tavle</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Varsler</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltakerliste</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Peker</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start opptak</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stopp opptak</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås opp</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Slå på zoom</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Slå av zoom</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Avslutt økt</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Forlat økt</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Er du sikker på at du vil avslutte økten?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Er du sikker på at du vil forlate økten?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Verktøylinje for økt</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferanser</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasjon</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Deaktiver Windows Aero-effekten</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Vis panelet alltid øverst</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Start når datamaskinen starter</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Vis hjelpetips i ballong</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Opprett tilkoblingslogg</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Presentatørskala</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Pausetekst</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Plassering for opptak</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxy-opplysninger</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy-adresse</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy-port</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy-type</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] versjon [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Velg hvor innspilte økter skal lagres</translation>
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
        <translation>Brukernavnet og/eller passordet du skrev inn, 
er feil. Kontroller opplysningene du skrev inn
under Kontoinformasjon.
Vil du i stedet starte en økt nå 
med grunnleggende funksjoner ved hjelp av den innebygde gratiskontoen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Bruk standardprofil</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Skrifter</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fet</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Understreket</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start økt</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bli med i økt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planlegger</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilbehandling</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformasjon</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Forlat økt</translation>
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
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Programvalg</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tavle</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltakerliste</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Avslutt økt</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Sett overføring på pause</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lås økt</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Avbryt bytte av presentatør</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Bytt presentatør</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Gi kontroll</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Presentatørens navn: &lt;presenter_name&gt;
Ditt navn: &lt;screen_name&gt;
Økt-ID: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; kobler til på nytt.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; oppretter en økt.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Passord: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>Økt-ID: &lt;session_key&gt; &lt;session_password_text&gt;
Deltakere: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Fjernstyring av tastatur og mus av &lt;viewer_name&gt;.
Trykk Ctrl + F12 for å få tilbake kontrollen over tastatur og mus.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Bytter presentatør til &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Oppdatering av &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Oppdaterer ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Oppdateringen mislyktes!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Den nye versjonen ble lagret i:
%1
Installer den derfra.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Presentatøren har sendt deg følgende kobling.
Vil du åpne koblingen i nettleseren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Presentatøren har sendt deg følgende adresse.
Den er ikke en nettside og åpnes ikke.</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Tester tilkoblingen ...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Emne:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organisator:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Deltaker:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Varighet:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Økt-ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Vent litt.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Økten har ikke startet ennå.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Du blir koblet til automatisk
når organisatoren starter økten.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informasjon om telefonkonferanse</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 time</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n timer</numerusform>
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
        <translation>Tavle</translation>
    </message>
</context>
</TS>
