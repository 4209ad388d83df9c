<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Afslutter...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESSION SAT PÅ PAUSE</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Der er ikke konfigureret nogen adresse til webtjenesten. Angiv %1 (og %2 som reserve) i %3 eller i %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Er du sikker på, at du vil forlade sessionen?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Version %1 er tilgængelig. Vil du downloade den nu?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Indtast dit navn.</translation>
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
        <translation>Klik på linket nedenfor for at deltage i min &lt;app_name&gt;-session 

&lt;url_join_session&gt;

Indtast følgende sessionsoplysninger, når du bliver bedt om det: 
Sessions-id: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Sessionsadgangskode: &lt;session_password&gt;
&lt;pwd_line_end&gt;Sessionslogin: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Deltag i min &lt;app_name&gt;-session</translation>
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
        <translation>Du er den nye arrangør af sessionen.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Deltageren afviste at blive præsentator.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Deltageren er kommet med i sessionen.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
deltager nu i sessionen.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
har forladt sessionen.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
er nu præsentator</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
er præsentator</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Sessionen er afsluttet.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; har afvist at blive præsentator.</translation>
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
        <translation>Profilen er gemt.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profilen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profilen er slettet.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profilen kunne ikke slettes fra serveren.</translation>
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
        <translation>Genvej</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Kig i:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Filnavn:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Filer af type:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Frem</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Ovenliggende mappe</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Opret ny mappe</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listevisning</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljeret visning</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Åbn</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Vælg</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Find mappe</translation>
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
        <translation>&amp;Omdøb</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Vis s&amp;kjulte filer</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidebjælke</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Nylige steder</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Gå tilbage</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Gå fremad</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gå til den overliggende mappe</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Opret en ny mappe</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Skift til listevisningstilstand</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Skift til detaljeret visningstilstand</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 findes allerede.
Vil du erstatte den?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Filen blev ikke fundet.
Kontrollér, at det korrekte filnavn blev givet.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Mappen blev ikke fundet.
Kontrollér, at det korrekte mappenavn blev givet.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Er du sikker på, at du vil slette &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; er skrivebeskyttet.
Vil du slette den alligevel?</translation>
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
        <translation>Ændringsdato</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Du har fjernstyring af tastatur og mus.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Fjernstyring af tastatur og mus er deaktiveret.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Fjernstyring af tastatur og mus er blevet afvist.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Deltageren afviste at give dig fjernstyring.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Fjernstyring af tastatur og mus er deaktiveret.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
har fjernstyring.
Tryk på Ctrl + F12 for at genvinde kontrollen over tastatur og mus.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>understøttes ikke</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fejl %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Godkendelse mislykkedes (forkert brugernavn eller adgangskode).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Kontoen er deaktiveret.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Det maksimale antal samtidige sessioner er nået.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Sessions-id&apos;et er ikke tilgængeligt.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Det anvendte navn er for langt.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Protokolversionen understøttes ikke. Brug den nyeste version.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Sessionen er ikke startet endnu.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Det maksimale antal deltagere er nået.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sessionen er låst.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; kan ikke genoprette forbindelsen til sessionen. Kontrollér, at du har forbindelse til internettet, og deltag i mødet igen.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Ugyldig serveranmodning.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Forkert sessions-id. Kontrollér det, og prøv igen.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Der kan ikke startes en session lige nu. Prøv igen senere.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Sessionen kan ikke startes.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Kunne ikke deltage i sessionen.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Der kan ikke oprettes forbindelse til &lt;app_name&gt;-serveren.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Kunne ikke deltage i sessionen.
Der kan ikke kommunikeres med serveren.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sessionen er afsluttet.
Præsentatoren har afbrudt din forbindelse.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sessionen er startet.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Sessionen er startet.
Sessionen optages.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Vent...
Fjerncomputerens skærm kan ikke vises.
Fjerncomputeren kræver muligvis lokalt input for at fortsætte.</translation>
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
        <translation>Windows Brugerkontokontrol (UAC) er aktiv.
Vent...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Vil du have din egen konto?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Det er gratis!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Indtast blot dit navn og din e-mailadresse, og klik på OK, så opretter vi straks en gratis konto til dig. Vi sender dig en e-mail med dine kontooplysninger.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Efternavn</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailadresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Indtast dit fornavn.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Indtast dit efternavn.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Indtast din e-mailadresse.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Angiv en gyldig e-mailadresse.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Indtast en adgangskode.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Vi har oprettet en [appname]-konto til dig.
Tjek din e-mail.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Den angivne e-mailadresse er allerede i brug.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Den nye konto kunne ikke oprettes.</translation>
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
        <translation>Med programvalg kan du vælge, hvilke programvinduer der skal vises eller skjules.[newline][newline]Fjern blot markeringen ved de programvinduer, du vil skjule. [newline][newline]Eksempelvinduet viser præcis, hvordan deltagerne ser din skærm.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Skærm %1</translation>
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
        <translation>Klik for at vælge en anden farve til de skjulte områder</translation>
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
        <translation>Der er en ny version!
Vil du opdatere nu?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Der er en ny version! Den indeholder vigtige nye funktioner, som kræver en opdatering.
[app_name] lukkes, hvis du annullerer opdateringen.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Der er ingen ny version!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Vis dette hjælpeballontip.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Anmodning om skift af præsentator</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Du er blevet bedt om at blive præsentator 
og tillade fjernstyring. Accepterer du?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Du er blevet bedt om at blive præsentator.
Accepterer du?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Luk alle fortrolige vinduer, før du accepterer ved at klikke på &quot;Ja&quot;.</translation>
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
        <translation>Klik her for at chatte</translation>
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
        <translation>[app_name] kunne ikke oprette forbindelse. Kontrollér, at du har forbindelse til internettet.
&lt;br&gt;&lt;br&gt;
Hvis du bruger en personlig firewall på din computer, skal du sikre dig, at [app_name] er aktiveret og har tilladelse til at oprette forbindelse til internettet.
&lt;br&gt;&lt;br&gt;
Hvis du har brug for en vejledning i at tillade [app_name] i din personlige firewall, kan du besøge følgende websted:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Hvis du ikke har en personlig firewall, arbejder du sandsynligvis på et firmanetværk, og [app_name] kunne ikke registrere proxykonfigurationen automatisk. Indtast i så fald proxyoplysningerne manuelt.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Hvis du ikke kender proxyoplysningerne for dit firmanetværk, skal du kontakte din systemadministrator eller IT-support.
&lt;br/&gt;&lt;br/&gt;
Hvis du stadig ikke kan oprette forbindelse, kan du søge efter en løsning i supportafsnittet på vores websted eller kontakte [app_name]-supportteamet.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxyadresse</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxyport</translation>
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
        <translation>Indtast en proxyport fra 1 til 65535.</translation>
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
        <translation>Proxyserveren afviste forbindelsen. Kontrollér proxybrugernavnet og adgangskoden.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Proxyserveren kunne ikke nås. Kontrollér proxyadressen og porten.</translation>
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
        <translation>Proceslinje &amp; systemvinduer</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Baggrund</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Proceslinje og systemvinduer</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Anvend altid på filer overført af denne bruger</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Afvis</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Der findes allerede filer med samme navn på denne placering. De nye filer gemmes under nummererede navne. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Angiv mappen til filerne.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Mappen kunne ikke oprettes. Vælg en anden mappe.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>En deltager</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vælg mappe</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... og %n fil mere</numerusform>
            <numerusform>... og %n filer mere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 vil overføre %n fil til din computer.
Den samlede størrelse er %2</numerusform>
            <numerusform>%1 vil overføre %n filer til din computer.
Den samlede størrelse af alle filer er %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>byte</translation>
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
        <translation>Hvis du vil overføre filer til deltagere, skal du klikke på &quot;Tilføj&quot;, vælge de filer, du vil overføre, vælge modtagerne og derefter klikke på &quot;Send&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Modtagere</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Vælg filer</translation>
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
Samlet status: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Modtager fil: %1 %2%
Samlet status: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Med whiteboardet kan du tegne på din skærm.[newline][newline]Højreklik et vilkårligt sted på skærmen for at skifte tilbage til din normale musemarkør.[newline][newline]Du kan også give andre deltagere tilladelse til at bruge whiteboardet.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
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
        <translation>Viskelæder</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltagere</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Slet alt</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle brugere</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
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
        <translation>Udfyldt rektangel</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Udfyldt ellipse</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Højrepil</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Venstrepil</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Udfyldt højrepil</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Udfyldt venstrepil</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserpointer</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Billedet kunne ikke gemmes i
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>For at deltage i din session skal deltagerne åbne login-URL&apos;en i deres browser, indtaste sessions-id&apos;et, sessionsadgangskoden (kun hvis du har aktiveret en) og deres navn og derefter klikke på knappen Deltag i session. Få sekunder senere kan deltagerne se din skærm.</translation>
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
        <translation>Forbindelsen til serveren er afbrudt. Forsøger at genoprette den.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sessionen udløber om
10 minutter.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sessionen udløber om
5 minutter.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sessionen udløber om
et minut.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Venter på præsentator...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Opretter forbindelse til sessionen...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deltag i session</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Deltag i session</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Hvis du vil deltage i en session, skal du bede arrangøren om det 9-cifrede sessions-id og indtaste det her.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deltag i session</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-id</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Dit navn</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Er du sikker på, at du vil afslutte programmet?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Er du sikker på, at du vil forlade sessionen?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Arrangøren forlader sessionen</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Du er præsentator og arrangør af sessionen. Når du forlader den, afsluttes sessionen for alle deltagere.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Du er arrangør af sessionen. Når du forlader sessionen, kan du afslutte den for alle deltagere eller overdrage arrangørrollen til en anden.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Hvad vil du gøre?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Vend tilbage til sessionen.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Afslut sessionen for alle.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Overdrag arrangørrollen til</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (præsentator)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Giv kontrol</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Deaktiver (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Skift præsentator</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Annuller skift af præsentator</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>»ingen seere«</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Meddelelse</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Skifter præsentator...</translation>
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
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Angiv som standard</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Denne proxy kræver godkendelse</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Din proxy eller internetadgang er beskyttet med adgangskode.

Indtast det navn og den adgangskode, du bruger til at oprette forbindelse til internettet eller logge på Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxybrugernavn</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxyadgangskode</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domæne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Proxybrugernavn, adgangskode og domæne må kun indeholde vesteuropæiske bogstaver. Kontrollér det, du har indtastet.</translation>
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
        <translation>Klip</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Sæt ind</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Sæt ind</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Anmodning om fjernstyring</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ja, giv fjernstyring</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Tryk på Ctrl+F12 for at genvinde kontrollen over tastatur og mus.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Vil du give %1 kontrol over tastatur og mus?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Fjerntastatur</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Du fjernstyrer en Linux-computer. Fjerntastekombinationer understøttes endnu ikke på Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Fjerntastekombinationer</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Esc</source>
        <translation>Ctrl+Skift+Esc</translation>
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
        <translation>I/T</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Dagens planlagte sessioner</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Du har ikke tilladelse til at oprette en session.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Indlæser...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Der er ingen planlagte sessioner.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Dagligt</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Sessionen kan ikke planlægges. Serverfejl.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Du har nået grænsen for planlagte sessioner.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Sessionen kan ikke planlægges. Denne session er allerede planlagt.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Opdateringen mislykkedes, fordi sessionen er slettet.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Opdateringen mislykkedes, fordi sessionen kører i øjeblikket.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Sletningen mislykkedes, fordi sessionen kører i øjeblikket.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Der kan ikke kommunikeres med serveren.</translation>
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
        <translation>Slet</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minut</numerusform>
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
        <translation>Sessionen er afsluttet</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sessionen er afsluttet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Vil du selv bruge [app_name]?&lt;br&gt;Klik på linket for at downloade arrangørsoftwaren.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Indtast et sessions-id.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Indtast et sessions-id på 9 cifre.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Deltagerliste</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Bed dine gæster om at gå til login-URL&apos;en og indtaste det 9-cifrede sessions-id, eller klik på følgende ikon for at invitere deltagere:[newline][icon1][newline][newline]Hvis du vil skifte præsentator, skal du klikke på rullemenuen og vælge den nye præsentator. Hvis du vil tillade fjernstyring, skal du klikke på rullemenuen og vælge den deltager, der skal kunne styre dit tastatur og din mus.[newline][newline]Med sessionens kontrollinje kan du sætte sessionen på pause, optage den og låse den.[newline][newline]Med hovedmenulinjen kan du bruge flere funktioner, f.eks. whiteboard, chat og filoverførsel.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Bed dine gæster om at indtaste det 9-cifrede sessions-id, eller klik på følgende ikon for at invitere deltagere:[newline][icon1][newline][newline]Hvis du vil skifte præsentator, skal du klikke på rullemenuen og vælge den nye præsentator. Hvis du vil tillade fjernstyring, skal du klikke på rullemenuen og vælge den deltager, der skal kunne styre dit tastatur og din mus.[newline][newline]Med sessionens kontrollinje kan du sætte sessionen på pause, optage den og låse den.[newline][newline]Med hovedmenulinjen kan du bruge flere funktioner, f.eks. whiteboard, chat og filoverførsel.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagerliste</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Præsentator</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrol</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Resterende tid, før den første deltager kommer med.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Afbryd forbindelse</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Send URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Skift farve</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Send sessionsoplysninger via e-mail</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopiér sessionsoplysninger</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopiér sessions-id</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Indtast nyt navn</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Er du sikker på, at du vil afbryde forbindelsen til 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Intet humørikon</translation>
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
        <translation>Hurtigere, tak</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Langsommere, tak</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Jeg er tilfreds</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Jeg er utilfreds</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Jeg har et spørgsmål</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Jeg vil gerne sige noget</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Fraværende</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Denne session er beskyttet med adgangskode.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Indtast sessionens adgangskode.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-id</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deltag i session</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Præsentator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Seer</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Deaktiver tjeneste</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Aktivér tjeneste</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Billedkvalitet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Bedste hastighed</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Bedste kvalitet</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Øjeblikkelig skærmopbygning</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Præsentatorskalering</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Angiv</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meddelelser</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagerliste</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Markør</translation>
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
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start optagelse</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop optagelse</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås op</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Slå zoom til</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Slå zoom fra</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Afslut session</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Forlad session</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Er du sikker på, at du vil afslutte sessionen?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Er du sikker på, at du vil forlade sessionen?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Sessionsværktøjslinje</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Præferencer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Deaktiver Windows Aero-effekt</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Vis altid panelet øverst</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Start, når computeren starter</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Vis hjælpeballontip</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Opret forbindelseslog</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Præsentatorskalering</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Pausetekst</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Placering af optagelser</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxyoplysninger</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxyadresse</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxyport</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytype</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Vælg, hvor optagne sessioner skal gemmes</translation>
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
        <translation>Det indtastede brugernavn og/eller den indtastede adgangskode 
er forkert. Kontrollér de oplysninger, du har indtastet
under Kontooplysninger.
Vil du i stedet starte en session nu 
med basisfunktioner via den indbyggede gratis konto?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Brug standardprofil</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Skrifttyper</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fed</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Understreget</translation>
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
        <translation>Start session</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deltag i session</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planlægning</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilstyring</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontooplysninger</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Forlad session</translation>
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
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Programvalg</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagerliste</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Afslut session</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Sæt overførsel på pause</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lås session</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Annuller skift af præsentator</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Skift præsentator</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Giv kontrol</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Præsentatorens navn: &lt;presenter_name&gt;
Dit navn: &lt;screen_name&gt;
Sessions-id: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; genopretter forbindelsen.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; opretter en session.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Adgangskode: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>Sessions-id: &lt;session_key&gt; &lt;session_password_text&gt;
Deltagere: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Fjernstyring af tastatur og mus af &lt;viewer_name&gt;.
Tryk på Ctrl + F12 for at genvinde kontrollen over tastatur og mus.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Skifter præsentator til &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Opdatering af &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Opdaterer...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Opdateringen mislykkedes!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Den nye version er gemt i:
%1
Installer den derfra.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Præsentatoren har sendt dig følgende link.
Vil du åbne linket i din browser?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Præsentatoren har sendt dig følgende adresse.
Det er ikke en webside og åbnes ikke.</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Tester forbindelsen...</translation>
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
        <translation>Arrangør:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Deltager:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Varighed:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Sessions-id:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Vent venligst.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sessionen er ikke startet endnu.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Du får automatisk forbindelse,
når arrangøren starter sessionen.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Oplysninger om telefonmøde</translation>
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
            <numerusform>%n min.</numerusform>
            <numerusform>%n min.</numerusform>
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
