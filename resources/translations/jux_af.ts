<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Verlaat tans...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESSIE IS GEPOUSEER</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Geen adres van die webdiens is opgestel nie. Stel %1 (en %2 as rugsteun) in %3 of in %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Is u seker u wil die sessie verlaat?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Weergawe %1 is beskikbaar. Laai dit nou af?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Voer asseblief u naam in.</translation>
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
        <translation>Klik asseblief op die skakel hieronder om by my &lt;app_name&gt;-sessie aan te sluit 

&lt;url_join_session&gt;

Voer asseblief die volgende sessie-inligting in wanneer dit gevra word: 
Sessie-ID: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Sessiewagwoord: &lt;session_password&gt;
&lt;pwd_line_end&gt;Sessie-aanmelding: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Sluit by my &lt;app_name&gt;-sessie aan</translation>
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
        <translation>Stuur lêers</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>U is die nuwe sessie-organiseerder.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Die deelnemer het geweier om die aanbieder te word.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Die deelnemer het by die sessie aangesluit.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
het by die sessie aangesluit.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
het die sessie verlaat.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
is nou die aanbieder</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
is die aanbieder</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Sessie beëindig.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; het geweier om die aanbieder te word.</translation>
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
        <translation>Profiel is suksesvol gestoor.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Kan nie die profiel stoor nie.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profiel is suksesvol uitgevee.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profiel kon nie van die bediener af uitgevee word nie.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Lêer</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Gids</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kortpad</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Soek in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Lêer&amp;naam:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Lêers van tipe:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorentoe</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Ouergids</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Skep nuwe gids</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lysaansig</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detailaansig</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Stoor</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Kies</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Stoor as</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Vind gids</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Gids:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Gidse</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Lêers</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle lêers (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuwe gids</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nuwe gids</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Hernoem</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Skrap</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Wys &amp;versteekte lêers</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Kantbalk</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Onlangse plekke</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Gaan terug</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Gaan vorentoe</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gaan na die ouergids</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Skep &apos;n nuwe gids</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Skakel oor na lysaansig</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Skakel oor na detailaansig</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaan reeds.
Wil u dit vervang?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Lêer nie gevind nie.
Maak seker dat die regte lêernaam gegee is.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Gids nie gevind nie.
Maak seker dat die regte gidsnaam gegee is.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Is u seker u wil “%1” skrap?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>“%1” is skryfbeskermd.
Wil u dit tog skrap?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Kon nie die gids skrap nie.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwyder</translation>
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
        <translation>Tipe</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum gewysig</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Rekenaar</translation>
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
        <translation>Kanselleer</translation>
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
        <translation>Maak toe</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Maak oop</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Stoor</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Pas toe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>U het afstandbeheer oor die sleutelbord en muis.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Afstandbeheer oor sleutelbord en muis is gedeaktiveer.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Afstandbeheer oor sleutelbord en muis is geweier.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Die deelnemer het geweier om u afstandbeheer te gee.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Afstandbeheer oor sleutelbord en muis gedeaktiveer.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
het afstandbeheer.
Druk Ctrl + F12 om beheer oor die sleutelbord en muis terug te kry.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>nie ondersteun nie</translation>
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
        <translation>Verifikasie het misluk (verkeerde gebruikernaam of wagwoord).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Rekening is gedeaktiveer.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Die maksimum aantal gelyktydige sessies is bereik.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Sessie-ID is nie beskikbaar nie.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Die naam wat u gebruik het, is te lank.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Protokolweergawe word nie ondersteun nie. Gebruik asseblief die nuutste weergawe.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Die sessie het nog nie begin nie.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Die maksimum aantal deelnemers is bereik.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Die sessie is gesluit.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; kan nie weer aan die sessie koppel nie. Maak asseblief seker dat u aan die internet gekoppel is en sluit weer by die vergadering aan.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Verkeerde bedienerversoek.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Verkeerde sessie-ID. Gaan dit asseblief na en probeer weer.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Kan nie nou &apos;n sessie begin nie. Probeer asseblief later weer.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Kan nie die sessie begin nie.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Kon nie by die sessie aansluit nie.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Kan nie aan die &lt;app_name&gt;-bediener koppel nie.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Kon nie by die sessie aansluit nie.
Kan nie met die bediener kommunikeer nie.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sessie beëindig.
Die aanbieder het u ontkoppel.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sessie het begin.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Sessie het begin.
Die sessie word tans opgeneem.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Wag asseblief...
U kan nie die afgeleë rekenaar se skerm sien nie.
Die afgeleë rekenaar benodig dalk plaaslike invoer om voort te gaan.</translation>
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
        <translation>Windows se gebruikersrekeningbeheer (UAC) is aktief.
Wag asseblief...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Wil u u eie rekening hê?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Dis gratis!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Voer net u naam en e-posadres in en druk dan die OK-knoppie, en ons skep dadelik &apos;n gratis rekening vir u. Ons stuur vir u &apos;n e-pos met u rekeningbesonderhede.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-posadres</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wagwoord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Voer asseblief u voornaam in.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Voer asseblief u van in.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Voer asseblief u e-posadres in.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Verskaf asseblief &apos;n geldige e-posadres.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Voer asseblief &apos;n wagwoord in.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Ons het &apos;n [appname]-rekening vir u geskep.
Gaan asseblief u e-pos na.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Die gespesifiseerde e-posadres word reeds gebruik.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Kon nie nuwe rekening skep nie.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Toepassingkeuse</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Met die toepassingkeusefunksie kan u kies watter toepassingvensters gewys of versteek moet word.[newline][newline]Ontmerk net die toepassingvensters wat u wil versteek. [newline][newline]Die voorskouvenster wys presies hoe u deelnemers u skerm sien.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Versteek alles</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Wys alles</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Klik om &apos;n ander kleur vir die versteekte areas te kies</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Toepassingkeuse</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>&apos;n Nuwe weergawe is beskikbaar!
Wil u nou opgradeer?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>&apos;n Nuwe weergawe is beskikbaar! Dit bevat belangrike nuwe funksies wat &apos;n bywerking vereis.
[app_name] sal afsluit as u die bywerking kanselleer.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Geen nuwe weergawe is beskikbaar nie!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Wys hierdie ballonhulpwenk.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Versoek om aanbieder te wissel</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>U is gevra om die aanbieder te word 
en afstandbeheer toe te laat. Aanvaar u?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>U is gevra om die aanbieder te word.
Aanvaar u?</translation>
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
        <translation>Maak asseblief alle vertroulike vensters toe voordat u aanvaar deur op &quot;Ja&quot; te klik.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Toepassingkeuse</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>Klets</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Groepklets</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Almal</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Klets</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Aan:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Stuur</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klik hier om te klets</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Maatskappylogo</translation>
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
        <translation>[app_name] kon nie koppel nie. Maak asseblief seker dat u aan die internet gekoppel is.
&lt;br&gt;&lt;br&gt;
As u &apos;n persoonlike brandmuur op u rekenaar gebruik, maak asseblief seker dat [app_name] geaktiveer is en toegelaat word om aan die internet te koppel.
&lt;br&gt;&lt;br&gt;
Vir instruksies oor hoe om [app_name] in u persoonlike brandmuur te aktiveer, besoek asseblief die volgende webwerf:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
As u nie &apos;n persoonlike brandmuur het nie, werk u waarskynlik in &apos;n korporatiewe netwerk en kon [app_name] nie die instaanbedieneropstelling outomaties bespeur nie. Voer in hierdie geval asseblief die instaanbedienerinligting handmatig in.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>As u nie die instaanbedienerinligting vir u korporatiewe netwerk ken nie, kontak asseblief u stelseladministrateur of IT-hulptoonbank.
&lt;br/&gt;&lt;br/&gt;
As u steeds nie kan koppel nie, soek asseblief &apos;n oplossing in die Ondersteuning-afdeling op ons webwerf of kontak die [app_name]-ondersteuningspan.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Instaanbedieneradres</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Instaanbedienerpoort</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Instaanbedienertipe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Voer asseblief &apos;n instaanbedienerpoort van 1 tot 65535 in.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Geen</translation>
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
        <translation>Die instaanbediener het die verbinding geweier. Gaan asseblief die instaanbediener-gebruikernaam en -wagwoord na.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Die instaanbediener kon nie bereik word nie. Gaan asseblief die instaanbedieneradres en -poort na.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Beheerbalk</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Nuwe toepassings</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Werkskerm</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Taakbalk &amp; stelselvensters</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Muurpapier</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Taakbalk en stelselvensters</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Lêeroordrag</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Lêeroordrag</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Pas altyd toe op lêers wat deur hierdie gebruiker oorgedra word</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aanvaar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weier</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Lêer(s) met dieselfde lêernaam bestaan reeds op hierdie plek. Die nuwe lêers sal onder genommerde name gestoor word. Wil u voortgaan?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Voer asseblief die vouer vir die lêers in.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Die vouer kon nie geskep word nie. Kies asseblief &apos;n ander vouer.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>&apos;n Deelnemer</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Kies gids</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... en nog %n lêer</numerusform>
            <numerusform>... en nog %n lêers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 wil %n lêer na u rekenaar oordra.
Die totale grootte is %2</numerusform>
            <numerusform>%1 wil %n lêers na u rekenaar oordra.
Die totale grootte van alle lêers is %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>grepe</translation>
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
        <translation>Om lêers na deelnemers oor te dra, klik op die &quot;Voeg by&quot;-knoppie, kies die lêer(s) wat u wil oordra, kies die ontvanger(s) en klik dan op &quot;Stuur&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Lêeroordrag</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Lêers</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Voeg by</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwyder</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Ontvangers</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Stuur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Kies lêers</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle lêers (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Stuur lêer: %1  %2%
Totale vordering: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Ontvang lêer: %1 %2%
Totale vordering: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Met die witbord kan u op u skerm teken.[newline][newline]Regsklik enige plek op die skerm om na u normale muiswyser terug te keer.[newline][newline]U kan ook ander deelnemers toelaat om die witbord te gebruik.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Witbord</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedskap</translation>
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
        <translation>Teks</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Uitveër</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Stoor</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deelnemers</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Vee alles uit</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle gebruikers</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Stoor lêer</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Vryhand</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lyn</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Reghoek</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Gevulde reghoek</translation>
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
        <translation>Regterpyl</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Linkerpyl</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Gevulde regterpyl</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Gevulde linkerpyl</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserwyser</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Die prent kon nie gestoor word nie:
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Om by u sessie aan te sluit, maak deelnemers die aanmeld-URL in hul blaaier oop, voer die sessie-ID, die sessiewagwoord (slegs as u een geaktiveer het) en hul naam in, en klik dan op die Sluit by sessie aan-knoppie. &apos;n Paar sekondes later sien die deelnemers u skerm.</translation>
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
        <translation>Verbinding met die bediener is verbreek. Probeer tans om dit te herstel.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sessie verval oor
10 minute.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sessie verval oor
5 minute.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sessie verval oor
een minuut.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Wag vir aanbieder...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Koppel tans aan die sessie...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sluit by sessie aan</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Sluit by sessie aan</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Om by &apos;n sessie aan te sluit, vra die organiseerder vir die 9-syfer-sessie-ID en voer dit hier in.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sluit by sessie aan</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessie-ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>U naam</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Is u seker u wil die toepassing verlaat?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Is u seker u wil die sessie verlaat?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organiseerder verlaat die sessie</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>U is die aanbieder en die sessie-organiseerder. Wanneer u die sessie verlaat, eindig die sessie vir alle deelnemers.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>U is die sessie-organiseerder. Wanneer u die sessie verlaat, kan u die sessie vir alle deelnemers beëindig of die organiseerderrol aan iemand anders oordra.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Wat wil u doen?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Keer terug na die sessie.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Beëindig die sessie vir almal.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Dra organiseerderrol oor aan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (aanbieder)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Gee beheer</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Deaktiveer (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Wissel aanbieder</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Kanselleer wissel van aanbieder</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>“geen kykers”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Boodskap</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Wissel tans aanbieder...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Redigeer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Stel as verstek</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Hierdie instaanbediener vereis verifikasie</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>U instaanbediener of internettoegang is met &apos;n wagwoord beskerm.

Voer asseblief die naam en wagwoord in wat u gebruik om aan die internet te koppel of by Windows aan te meld.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Instaanbediener-gebruikernaam</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Instaanbediener-wagwoord</translation>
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
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Die instaanbediener-gebruikernaam, -wagwoord en -domein kan slegs Wes-Europese letters bevat. Gaan asseblief na wat u ingetik het.</translation>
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
        <translation>Stuur</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Almal</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Knip</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieer</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plak</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Knip</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieer</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plak</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Kies alles</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Versoek om afstandbeheer</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ja, gee afstandbeheer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Druk Ctrl+F12 om beheer oor die sleutelbord en muis terug te kry.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Wil u beheer oor die sleutelbord en muis aan %1 gee?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Afstandsleutelbord</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>U beheer &apos;n Linux-rekenaar oor afstand. Afstandsleutelkombinasies word nog nie vir Linux ondersteun nie.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Afstandsleutelkombinasies</translation>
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
        <translation>Begin sessie</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Begin sessie</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Vandag se geskeduleerde sessies</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>U het nie toestemming om &apos;n sessie te skep nie.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Laai tans...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Daar is geen geskeduleerde sessies nie.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Daagliks</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Kan nie die sessie skeduleer nie. Bedienerfout.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>U het die limiet vir geskeduleerde sessies bereik.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Kan nie die sessie skeduleer nie. Hierdie sessie is reeds geskeduleer.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Bywerking het misluk omdat die sessie geskrap is.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Bywerking het misluk omdat die sessie tans aan die gang is.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Skrapping het misluk omdat die sessie tans aan die gang is.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Kan nie met die bediener kommunikeer nie.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Nuut</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigeer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minute</numerusform>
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
        <translation>Vrydag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sondag</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sessie beëindig</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Die sessie is beëindig.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Wil u [app_name] self gebruik?&lt;br&gt;Klik op die skakel om die organiseerdersagteware af te laai.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Voer asseblief &apos;n sessie-ID in.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Voer asseblief &apos;n sessie-ID van 9 syfers in.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerlys</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Vra u gaste om na die aanmeld-URL te gaan en die 9-syfer-sessie-ID in te voer, of klik op die volgende ikoon om deelnemers te nooi:[newline][icon1][newline][newline]Om aanbieders te wissel, klik op die aftrekkieslys en kies die nuwe aanbieder. Om afstandbeheer toe te laat, klik op die aftrekkieslys en kies die deelnemer wat u sleutelbord en muis sal kan beheer.[newline][newline]Met die sessiebeheerbalk kan u die sessie pouseer, opneem en sluit.[newline][newline]Met die hoofkieslysbalk kan u bykomende funksies soos die witbord, klets en lêeroordrag gebruik.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Vra u gaste om die 9-syfer-sessie-ID in te voer, of klik op die volgende ikoon om deelnemers te nooi:[newline][icon1][newline][newline]Om aanbieders te wissel, klik op die aftrekkieslys en kies die nuwe aanbieder. Om afstandbeheer toe te laat, klik op die aftrekkieslys en kies die deelnemer wat u sleutelbord en muis sal kan beheer.[newline][newline]Met die sessiebeheerbalk kan u die sessie pouseer, opneem en sluit.[newline][newline]Met die hoofkieslysbalk kan u bykomende funksies soos die witbord, klets en lêeroordrag gebruik.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerlys</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessie</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wagwoord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelding</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Aanbieder</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Beheer</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Oorblywende tyd vir die eerste deelnemer om aan te sluit.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoem</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ontkoppel</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Stuur URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Verander kleur</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>E-pos sessie-inligting</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopieer/plak sessie-inligting</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopieer/plak sessie-ID</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Voer nuwe naam in</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Is u seker u wil 
 &lt;participant&gt; ontkoppel?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Geen emotikon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Ek stem saam</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Ek stem nie saam nie</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Vinniger asseblief</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Stadiger asseblief</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Ek is tevrede</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Ek is ontevrede</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Ek het &apos;n vraag</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Ek wil graag iets sê</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Afwesig</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Hierdie sessie is met &apos;n wagwoord beskerm.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Voer asseblief die sessiewagwoord in.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessie-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wagwoord</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sluit by sessie aan</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Instellings</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Aanbieder</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Kyker</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Deaktiveer diens</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Aktiveer diens</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funksies</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Beeldkwaliteit</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Beste spoed</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste kwaliteit</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Onmiddellike skermopbou</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Aanbiederskaal</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Stel</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Lêeroordrag</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Witbord</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Kennisgewings</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Klets</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerlys</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Wyser</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Pouseer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Gaan voort</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Begin opname</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop opname</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sluit</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ontsluit</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Skakel zoem aan</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Skakel zoem af</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Beëindig sessie</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Verlaat sessie</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Is u seker u wil die sessie beëindig?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Is u seker u wil die sessie verlaat?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Sessienutsbalk</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Instellings</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Instellings</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeure</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Opstelling</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Deaktiveer Windows Aero-effek</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Wys paneel altyd bo-op</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Begin saam met die rekenaar</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Wys ballonhulpwenke</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Skep verbindingslog</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Aanbiederskaal</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Pousetteks</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Ligging van gestoorde opnames</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Instaanbedienerinligting</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipe</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Kyk vir bywerkings</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] weergawe [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellings</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Kies waar opgeneemde sessies gestoor moet word</translation>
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
        <translation>Die gebruikernaam en/of wagwoord wat u ingevoer het, 
is verkeerd. Gaan asseblief die inligting na wat u
onder Rekeninginligting ingevoer het.
Of wil u eerder nou &apos;n sessie begin 
met basiese funksies deur die ingeboude gratis rekening te gebruik?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Gebruik standaardprofiel</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Lettertipes</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Vetdruk</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursief</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Onderstreep</translation>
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
        <translation>Begin sessie</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sluit by sessie aan</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellings</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Verlaat</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Skeduleerder</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profielbestuurder</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Rekeninginligting</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Verlaat sessie</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoem</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Klets</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Lêeroordrag</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Toepassingkeuse</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Witbord</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deelnemerlys</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Beëindig sessie</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Pouseer oordrag</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Sluit sessie</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Kanselleer wissel van aanbieder</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Voorskouvenster</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Wissel aanbieder</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Gee beheer</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Aanbieder se naam: &lt;presenter_name&gt;
U naam: &lt;screen_name&gt;
Sessie-ID: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; herkoppel tans.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; skep tans &apos;n sessie.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Wagwoord: &lt;session_password&gt;</translation>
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
        <translation>Afstandbeheer oor sleutelbord en muis deur &lt;viewer_name&gt;.
Druk Ctrl + F12 om beheer oor die sleutelbord en muis terug te kry.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Wissel tans aanbieder na &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>&lt;app_name&gt;-bywerking</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Werk tans by...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Bywerking het misluk!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Die nuwe weergawe is gestoor in:
%1
Installeer dit daarvandaan.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Die aanbieder het vir u die volgende skakel gestuur.
Wil u hierdie skakel in u blaaier oopmaak?</translation>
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
        <translation>Die aanbieder het vir u die volgende adres gestuur.
Dit is nie &apos;n webblad nie en word nie oopgemaak nie.</translation>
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
        <translation>Kanselleer</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Toets tans verbinding...</translation>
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
        <translation>Organiseerder:</translation>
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
        <translation>Wag asseblief.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Die sessie het nog nie begin nie.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>U sal outomaties gekoppel word
wanneer die organiseerder die sessie begin.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Konferensieoproepinligting</translation>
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
        <translation>Witbord</translation>
    </message>
</context>
</TS>
