<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Avslutar...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESSIONEN PAUSAD</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Ingen adress till webbtjänsten har konfigurerats. Ange %1 (och %2 som reserv) i %3 eller i %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Vill du lämna sessionen?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Version %1 är tillgänglig. Vill du ladda ned den nu?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Ange ditt namn.</translation>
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
        <translation>Klicka på länken nedan för att ansluta till min &lt;app_name&gt;-session 

&lt;url_join_session&gt;

Ange följande sessionsinformation när du uppmanas: 
Sessions-ID: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Sessionslösenord: &lt;session_password&gt;
&lt;pwd_line_end&gt;Sessionsinloggning: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Anslut till min &lt;app_name&gt;-session</translation>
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
        <translation>Skicka filer</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Du är den nya organisatören för sessionen.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Deltagaren avböjde att bli presentatör.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Deltagaren har anslutit till sessionen.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
har anslutit till sessionen.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
har lämnat sessionen.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
är nu presentatör</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
är presentatör</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Sessionen har avslutats.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; har avböjt att bli presentatör.</translation>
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
        <translation>Profilen har sparats.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Det gick inte att spara profilen.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profilen har tagits bort.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Det gick inte att ta bort profilen från servern.</translation>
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
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Genväg</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Leta i:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Fil&amp;namn:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Filtyp:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Överordnad mapp</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Skapa ny mapp</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listvy</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljvy</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öppna</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Välj</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Hitta mapp</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Mapp:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Mappar</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Ny mapp</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Byt namn</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Visa &amp;dolda filer</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidofält</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Senaste platser</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Gå bakåt</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Gå framåt</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gå till överordnad mapp</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Skapa en ny mapp</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Byt till listvy</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Byt till detaljvy</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 finns redan.
Vill du ersätta den?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Filen hittades inte.
Kontrollera att du angav rätt filnamn.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Mappen hittades inte.
Kontrollera att du angav rätt mappnamn.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Vill du verkligen ta bort ”%1”?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>”%1” är skrivskyddad.
Vill du ta bort den ändå?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Det gick inte att ta bort mappen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort från listan</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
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
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Du har fjärrstyrning av tangentbord och mus.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Fjärrstyrning av tangentbord och mus har inaktiverats.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Fjärrstyrning av tangentbord och mus har nekats.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Deltagaren avböjde att ge dig fjärrstyrning.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Fjärrstyrning av tangentbord och mus inaktiverad.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
har fjärrstyrning.
Tryck på Ctrl + F12 för att återfå kontrollen över tangentbord och mus.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>stöds inte</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fel %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autentiseringen misslyckades (felaktigt användarnamn eller lösenord).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Kontot är inaktiverat.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Högsta antalet samtidiga sessioner har uppnåtts.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Sessions-ID:t är inte tillgängligt.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Namnet du har angett är för långt.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Protokollversionen stöds inte. Använd den senaste versionen.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Sessionen har inte startat än.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Högsta antalet deltagare har uppnåtts.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sessionen har låsts.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; kan inte återansluta till sessionen. Kontrollera att du är ansluten till internet och anslut till mötet igen.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Felaktig serverbegäran.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Felaktigt sessions-ID. Kontrollera och försök igen.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Det går inte att starta en session just nu. Försök igen senare.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Det går inte att starta sessionen.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Det gick inte att ansluta till sessionen.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Det går inte att ansluta till &lt;app_name&gt;-servern.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Det gick inte att ansluta till sessionen.
Det går inte att kommunicera med servern.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sessionen har avslutats.
Presentatören har kopplat från dig.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sessionen har startat.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Sessionen har startat.
Sessionen spelas in.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Vänta...
Det går inte att visa fjärrdatorns skärm.
Fjärrdatorn kan kräva lokala indata för att fortsätta.</translation>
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
        <translation>Windows Kontroll av användarkonto (UAC) är aktiv.
Vänta...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Vill du skaffa ett eget konto?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Det är gratis!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Ange bara ditt namn och din e-postadress och klicka på OK, så skapar vi ett kostnadsfritt konto åt dig direkt. Vi skickar ett e-postmeddelande med dina kontouppgifter.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-postadress</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Ange ditt förnamn.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Ange ditt efternamn.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Ange din e-postadress.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Ange en giltig e-postadress.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Ange ett lösenord.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Vi har skapat ett [appname]-konto åt dig.
Kontrollera din e-post.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Den angivna e-postadressen används redan.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Det gick inte att skapa ett nytt konto.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Programval</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Med programval kan du välja vilka programfönster som ska visas eller döljas.[newline][newline]Avmarkera bara de programfönster som du vill dölja. [newline][newline]Förhandsgranskningsfönstret visar exakt hur deltagarna ser din skärm.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Bildskärm %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Dölj alla</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Visa alla</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Klicka för att välja en annan färg för de dolda områdena</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Programval</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Det finns en ny version!
Vill du uppgradera nu?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Det finns en ny version! Den innehåller viktiga nya funktioner som kräver en uppdatering.
[app_name] avslutas om du avbryter uppdateringen.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Det finns ingen ny version!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Visa det här hjälpballongtipset.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Begäran om byte av presentatör</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Du har ombetts att bli presentatör 
och tillåta fjärrstyrning. Godkänner du?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Du har ombetts att bli presentatör.
Godkänner du?</translation>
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
        <translation>Stäng alla konfidentiella fönster innan du godkänner genom att klicka på ”Ja”.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Programval</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Gruppchatt</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klicka här för att chatta</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Företagslogotyp</translation>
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
        <translation>[app_name] kunde inte ansluta. Kontrollera att du är ansluten till internet.
&lt;br&gt;&lt;br&gt;
Om du använder en personlig brandvägg på datorn måste du se till att [app_name] är aktiverat och får ansluta till internet.
&lt;br&gt;&lt;br&gt;
Instruktioner om hur du aktiverar [app_name] i din personliga brandvägg finns på följande webbplats:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Om du inte har någon personlig brandvägg arbetar du troligen i ett företagsnätverk och [app_name] kunde inte identifiera proxykonfigurationen automatiskt. Ange i så fall proxyinformationen manuellt.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Om du inte känner till proxyinformationen för ditt företagsnätverk kontaktar du systemadministratören eller IT-supporten.
&lt;br/&gt;&lt;br/&gt;
Om du fortfarande inte kan ansluta kan du söka efter en lösning i supportavsnittet på vår webbplats eller kontakta [app_name]-supportteamet.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxyadress</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxyport</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytyp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Ange en proxyport mellan 1 och 65535.</translation>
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
        <translation>Proxyservern nekade anslutningen. Kontrollera proxyanvändarnamnet och lösenordet.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Proxyservern kunde inte nås. Kontrollera proxyadressen och porten.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Kontrollfält</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Nya program</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Aktivitetsfält &amp; systemfönster</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Bakgrundsbild</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Aktivitetsfält och systemfönster</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Tillämpa alltid på filer som överförs av den här användaren</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Godkänn</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Avböj</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Det finns redan filer med samma namn på den här platsen. De nya filerna sparas med numrerade namn. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Ange mappen för filerna.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Det gick inte att skapa mappen. Välj en annan mapp.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>En deltagare</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Välj mapp</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... och %n fil till</numerusform>
            <numerusform>... och %n filer till</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 vill överföra %n fil till din dator.
Den totala storleken är %2</numerusform>
            <numerusform>%1 vill överföra %n filer till din dator.
Den totala storleken för alla filer är %2</numerusform>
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
        <translation>Om du vill överföra filer till deltagare klickar du på ”Lägg till”, väljer de filer du vill överföra och mottagarna och klickar sedan på ”Skicka”.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Mottagare</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Skickar fil: %1  %2%
Totalt förlopp: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Tar emot fil: %1 %2%
Totalt förlopp: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Med whiteboarden kan du rita på skärmen.[newline][newline]Högerklicka var som helst på skärmen för att återgå till den vanliga muspekaren.[newline][newline]Du kan också låta andra deltagare använda whiteboarden.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Tjocklek</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Suddgummi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltagare</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Radera allt</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alla användare</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Frihand</translation>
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
        <translation>Fylld rektangel</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Fylld ellips</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Högerpil</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Vänsterpil</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Fylld högerpil</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Fylld vänsterpil</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserpekare</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Bilden kunde inte sparas i
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>För att ansluta till din session öppnar deltagarna inloggnings-URL:en i webbläsaren, anger sessions-ID, sessionslösenordet (endast om du har aktiverat ett) och sitt namn och klickar sedan på knappen Anslut till session. Några sekunder senare ser deltagarna din skärm.</translation>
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
        <translation>Anslutningen till servern har brutits. Försöker återställa den.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sessionen upphör om
10 minuter.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sessionen upphör om
5 minuter.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sessionen upphör om
en minut.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Väntar på presentatören...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Ansluter till sessionen...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Anslut till session</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Anslut till session</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Om du vill ansluta till en session ber du organisatören om det niosiffriga sessions-ID:t och anger det här.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Anslut till session</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ditt namn</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Vill du avsluta programmet?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Vill du lämna sessionen?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organisatören lämnar sessionen</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Du är presentatör och organisatör för sessionen. När du lämnar sessionen avslutas den för alla deltagare.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Du är organisatör för sessionen. När du lämnar sessionen kan du avsluta den för alla deltagare eller överlåta organisatörsrollen till någon annan.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Vad vill du göra?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Gå tillbaka till sessionen.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Avsluta sessionen för alla.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Överlåt organisatörsrollen till</translation>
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
        <translation>&lt;presenter_name&gt; (presentatör)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Ge kontroll</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Inaktivera (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Byt presentatör</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Avbryt byte av presentatör</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>”inga tittare”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Byter presentatör...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Ange som standard</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Den här proxyn kräver autentisering</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Din proxy eller internetåtkomst är lösenordsskyddad.

Ange det namn och lösenord som du använder för att ansluta till internet eller logga in i Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxyanvändarnamn</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxylösenord</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domän</translation>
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
        <translation>Proxyns användarnamn, lösenord och domän får bara innehålla västeuropeiska bokstäver. Kontrollera det du har skrivit.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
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
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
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
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Begäran om fjärrstyrning</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ja, ge fjärrstyrning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Tryck på Ctrl+F12 för att återfå kontrollen över tangentbord och mus.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Vill du ge %1 kontrollen över tangentbord och mus?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Fjärrtangentbord</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Du fjärrstyr en Linux-dator. Fjärrkortkommandon stöds ännu inte för Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Fjärrkortkommandon</translation>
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
        <translation>E/T</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Dagens schemalagda sessioner</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Du har inte behörighet att skapa en session.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Det finns inga schemalagda sessioner.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Dagligen</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Det går inte att schemalägga sessionen. Serverfel.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Du har nått gränsen för schemalagda sessioner.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Det går inte att schemalägga sessionen. Sessionen är redan schemalagd.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Uppdateringen misslyckades eftersom sessionen har tagits bort.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Uppdateringen misslyckades eftersom sessionen pågår just nu.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Borttagningen misslyckades eftersom sessionen pågår just nu.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Det går inte att kommunicera med servern.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n timme</numerusform>
            <numerusform>%n timmar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n timme</numerusform>
            <numerusform>%n timmar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Måndag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tisdag</translation>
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
        <translation>Lördag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Söndag</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sessionen har avslutats</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sessionen har avslutats.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Vill du själv använda [app_name]?&lt;br&gt;Klicka på länken för att ladda ned organisatörsprogrammet.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Ange ett sessions-ID.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Ange ett sessions-ID med 9 siffror.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Deltagarlista</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Be dina gäster att gå till inloggnings-URL:en och ange det niosiffriga sessions-ID:t, eller klicka på följande ikon för att bjuda in deltagare:[newline][icon1][newline][newline]Om du vill byta presentatör klickar du på listrutan och väljer den nya presentatören. Om du vill tillåta fjärrstyrning klickar du på listrutan och väljer den deltagare som ska kunna styra ditt tangentbord och din mus.[newline][newline]Med sessionens kontrollfält kan du pausa, spela in och låsa sessionen.[newline][newline]Med huvudmenyraden kan du använda fler funktioner, till exempel whiteboard, chatt och filöverföring.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Be dina gäster att ange det niosiffriga sessions-ID:t, eller klicka på följande ikon för att bjuda in deltagare:[newline][icon1][newline][newline]Om du vill byta presentatör klickar du på listrutan och väljer den nya presentatören. Om du vill tillåta fjärrstyrning klickar du på listrutan och väljer den deltagare som ska kunna styra ditt tangentbord och din mus.[newline][newline]Med sessionens kontrollfält kan du pausa, spela in och låsa sessionen.[newline][newline]Med huvudmenyraden kan du använda fler funktioner, till exempel whiteboard, chatt och filöverföring.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagarlista</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggning</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentatör</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontroll</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Återstående tid tills den första deltagaren ansluter.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Skicka URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Ändra färg</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Skicka sessionsinformation via e-post</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopiera sessionsinformation</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopiera sessions-ID</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Ange nytt namn</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Vill du koppla från 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Ingen känsloikon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Jag håller med</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Jag håller inte med</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Snabbare, tack</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Långsammare, tack</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Jag är nöjd</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Jag är missnöjd</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Jag har en fråga</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Jag vill säga något</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Frånvarande</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Sessionen är lösenordsskyddad.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Ange sessionens lösenord.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Anslut till session</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Presentatör</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Tittare</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Inaktivera tjänst</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Aktivera tjänst</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Bildkvalitet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Bästa hastighet</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Bästa kvalitet</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Omedelbar skärmuppbyggnad</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Presentatörsskalning</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Ange</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagarlista</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pekare</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Starta inspelning</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stoppa inspelning</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås upp</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Slå på zoom</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Stäng av zoom</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Avsluta session</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Lämna session</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Vill du avsluta sessionen?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Vill du lämna sessionen?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Sessionsverktygsfält</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenser</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Inaktivera Windows Aero-effekt</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Visa alltid panelen överst</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Starta programmet när datorn startar</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Visa hjälpballongtips</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Skapa anslutningslogg</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Presentatörsskalning</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Paustext</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Plats för inspelningar</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxyinformation</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxyadress</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxyport</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytyp</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Välj var inspelade sessioner ska sparas</translation>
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
        <translation>Användarnamnet och/eller lösenordet som du angav 
är felaktiga. Kontrollera uppgifterna som du angav
under Kontoinformation.
Vill du i stället starta en session nu 
med grundfunktioner via det inbyggda kostnadsfria kontot?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Använd standardprofil</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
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
        <translation>Teckensnitt</translation>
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
        <translation>&amp;Understruken</translation>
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
        <translation>Starta session</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Anslut till session</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Schemaläggare</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilhanterare</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformation</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Lämna session</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Programval</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagarlista</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Avsluta session</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Pausa överföring</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lås session</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Avbryt byte av presentatör</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Byt presentatör</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Ge kontroll</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Presentatörens namn: &lt;presenter_name&gt;
Ditt namn: &lt;screen_name&gt;
Sessions-ID: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; återansluter.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; skapar en session.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Lösenord: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>Sessions-ID: &lt;session_key&gt; &lt;session_password_text&gt;
Deltagare: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Fjärrstyrning av tangentbord och mus av &lt;viewer_name&gt;.
Tryck på Ctrl + F12 för att återfå kontrollen över tangentbord och mus.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Byter presentatör till &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Uppdatering av &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Uppdaterar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Uppdateringen misslyckades!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Den nya versionen har sparats i:
%1
Installera den därifrån.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Presentatören har skickat följande länk till dig.
Vill du öppna länken i webbläsaren?</translation>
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
        <translation>Presentatören har skickat följande adress till dig.
Det är ingen webbsida och öppnas inte.</translation>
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
        <translation>Testar anslutningen...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Ämne:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organisatör:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Deltagare:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Varaktighet:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Sessions-ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Vänta.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sessionen har inte startat än.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Du ansluts automatiskt
när organisatören startar sessionen.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Information om telefonkonferens</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 timme</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n timme</numerusform>
            <numerusform>%n timmar</numerusform>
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
