<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Väljumine...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SEANSS ON PEATATUD</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Veebiteenuse aadress pole konfigureeritud. Määrake %1 (ja varuvariandina %2) failis %3 või failis %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Kas soovite kindlasti seansist lahkuda?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Saadaval on versioon %1. Kas laadida see kohe alla?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Sisestage oma nimi.</translation>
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
        <translation>Minu &lt;app_name&gt;&apos;i seansiga liitumiseks klõpsake allolevat linki 

&lt;url_join_session&gt;

Kui küsitakse, sisestage järgmised seansi andmed: 
Seansi ID: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Seansi parool: &lt;session_password&gt;
&lt;pwd_line_end&gt;Seansi sisselogimine: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Liituge minu &lt;app_name&gt;&apos;i seansiga</translation>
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
        <translation>Saada failid</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Olete seansi uus korraldaja.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Osaleja keeldus esitajaks saamast.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Osaleja liitus seansiga.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
liitus seansiga.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
lahkus seansist.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
on nüüd esitaja</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
on esitaja</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Seanss lõppes.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; keeldus esitajaks hakkamast.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Standardprofiil</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profiil on salvestatud.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profiili ei saa salvestada.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profiil on kustutatud.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profiili ei õnnestunud serverist kustutada.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kaust</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Otsetee</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Otsi kaustast:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Faili &amp;nimi:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Failitüüp:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Edasi</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Ülemkaust</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Loo uus kaust</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Loendivaade</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Üksikasjalik vaade</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ava</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ava</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvesta</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Vali</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvesta kui</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Otsi kausta</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Kaust:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Kaustad</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Failid</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Uus kaust</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Uus kaust</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Nimeta ümber</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Kustuta</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Näita &amp;peidetud faile</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Külgriba</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Viimati külastatud</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Mine tagasi</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Mine edasi</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Mine ülemkausta</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Loo üks uus kaust</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Lülitu loendivaatele</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Lülitu üksikasjalikule vaatele</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 on juba olemas.
Kas soovite selle asendada?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Faili ei leitud.
Kontrollige, kas failinimi on õige.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Kausta ei leitud.
Kontrollige, kas kausta nimi on õige.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Kas soovite kindlasti „%1” kustutada?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1” on kirjutuskaitstud.
Kas soovite selle siiski kustutada?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Kausta ei saanud kustutada.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eemalda</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Suurus</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tüüp</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Muutmisaeg</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Arvuti</translation>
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
        <translation>Loobu</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jah</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ava</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Rakenda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Abi</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Teil on klaviatuuri ja hiire kaugjuhtimine.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Klaviatuuri ja hiire kaugjuhtimine on keelatud.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Klaviatuuri ja hiire kaugjuhtimisest keelduti.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Osaleja keeldus teile kaugjuhtimist andmast.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Klaviatuuri ja hiire kaugjuhtimine keelatud.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
kaugjuhib arvutit.
Klaviatuuri ja hiire juhtimise tagasisaamiseks vajutage Ctrl + F12.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>pole toetatud</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>tõrge %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autentimine nurjus (vale kasutajanimi või parool).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Konto on keelatud.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Samaaegsete seansside maksimumarv on täis.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Seansi ID pole saadaval.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Kasutatud nimi on liiga pikk.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Protokolli versiooni ei toetata. Kasutage uusimat versiooni.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Seanss pole veel alanud.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Osalejate maksimumarv on täis.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Seanss on lukustatud.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; ei saa seansiga uuesti ühendust luua. Kontrollige, kas olete Internetiga ühendatud, ja liituge koosolekuga uuesti.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Vale serveripäring.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Vale seansi ID. Kontrollige ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Seanssi ei saa praegu alustada. Proovige hiljem uuesti.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Seanssi ei saa alustada.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Seansiga liitumine nurjus.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt;&apos;i serveriga ei saa ühendust.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Seansiga liitumine nurjus.
Serveriga ei saa suhelda.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Seanss lõppes.
Esitaja katkestas teie ühenduse.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Seanss algas.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Seanss algas.
Seanssi salvestatakse.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Palun oodake...
Te ei saa kaugarvuti ekraani vaadata.
Kaugarvuti võib jätkamiseks vajada kohalikku sisestust.</translation>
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
        <translation>Windowsi kasutajakonto kontroll (UAC) on aktiivne.
Oodake...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Kas soovite endale oma kontot?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>See on tasuta!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Sisestage lihtsalt oma nimi ja e-posti aadress ning klõpsake nuppu OK – loome teile kohe tasuta konto. Saadame teile e-kirja konto andmetega.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Eesnimi</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Perekonnanimi</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-posti aadress</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Sisestage oma eesnimi.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Sisestage oma perekonnanimi.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Sisestage oma e-posti aadress.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Sisestage kehtiv e-posti aadress.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Sisestage parool.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Lõime teile [appname] konto.
Kontrollige oma e-posti.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Määratud e-posti aadress on juba kasutusel.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Uue konto loomine nurjus.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Rakenduste valik</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Rakenduste valiku funktsiooniga saate valida, milliseid rakenduste aknaid näidata ja milliseid peita.[newline][newline]Tühjendage lihtsalt nende rakenduste akende märkeruudud, mida soovite peita. [newline][newline]Eelvaateaken näitab täpselt, kuidas osalejad teie ekraani näevad.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Peida kõik</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Näita kõiki</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Klõpsake peidetud alade jaoks muu värvi valimiseks</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Rakenduste valik</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Saadaval on uus versioon!
Kas soovite kohe uuendada?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Saadaval on uus versioon! See sisaldab olulisi uusi funktsioone, mis nõuavad värskendamist.
Kui värskenduse tühistate, suletakse [app_name].</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Uut versiooni pole saadaval!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Näita seda mullinõuannet.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Esitaja vahetamise taotlus</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Teil palutakse saada esitajaks 
ja lubada kaugjuhtimine. Kas nõustute?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Teil palutakse saada esitajaks.
Kas nõustute?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Enne kui nõustute, klõpsates nuppu „Jah”, sulgege kõik konfidentsiaalsed aknad.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Rakenduste valik</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>Vestlus</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Grupivestlus</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Kõik</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Vestlus</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kellele:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Saada</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klõpsake siin vestlemiseks</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Ettevõtte logo</translation>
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
        <translation>[app_name] ei saanud ühendust luua. Kontrollige, kas olete Internetiga ühendatud.
&lt;br&gt;&lt;br&gt;
Kui kasutate arvutis isiklikku tulemüüri, veenduge, et [app_name] on lubatud ja tal on lubatud Internetiga ühenduda.
&lt;br&gt;&lt;br&gt;
Juhised [app_name]&apos;i lubamiseks isiklikus tulemüüris leiate järgmiselt veebisaidilt:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Kui teil pole isiklikku tulemüüri, töötate tõenäoliselt ettevõtte võrgus ja [app_name] ei suutnud puhverserveri sätteid automaatselt tuvastada. Sel juhul sisestage puhverserveri andmed käsitsi.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Kui te ei tea oma ettevõtte võrgu puhverserveri andmeid, pöörduge süsteemiadministraatori või IT-tugiteenuse poole.
&lt;br/&gt;&lt;br/&gt;
Kui te ikka ei saa ühendust luua, otsige lahendust meie veebisaidi tugijaotisest või pöörduge [app_name]&apos;i tugimeeskonna poole.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Puhverserveri aadress</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Puhverserveri port</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Puhverserveri tüüp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Sisestage puhverserveri port vahemikus 1 kuni 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Puudub</translation>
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
        <translation>Puhverserver keeldus ühendusest. Kontrollige puhverserveri kasutajanime ja parooli.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Puhverserverini ei õnnestunud jõuda. Kontrollige puhverserveri aadressi ja porti.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Juhtriba</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Uued rakendused</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Töölaud</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Tegumiriba &amp; süsteemiaknad</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Taustapilt</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Tegumiriba ja süsteemiaknad</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Failiedastus</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Failiedastus</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Rakenda alati selle kasutaja edastatud failidele</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Nõustu</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Keeldu</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Selles asukohas on juba sama nimega faile. Uued failid salvestatakse nummerdatud nimedega. Kas soovite jätkata?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Sisestage failide kaust.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Kausta ei saanud luua. Valige mõni muu kaust.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Osaleja</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vali kaust</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... ja veel %n fail</numerusform>
            <numerusform>... ja veel %n faili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 soovib teie arvutisse edastada %n faili.
Kogumaht on %2</numerusform>
            <numerusform>%1 soovib teie arvutisse edastada %n faili.
Kõigi failide kogumaht on %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>baiti</translation>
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
        <translation>Failide edastamiseks osalejatele klõpsake nuppu „Lisa”, valige edastatavad failid, valige adressaadid ja klõpsake nuppu „Saada”.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failiedastus</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Failid</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eemalda</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Adressaadid</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Saada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Vali failid</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Faili saatmine: %1  %2%
Koguedenemine: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Faili vastuvõtmine: %1 %2%
Koguedenemine: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Tahvel võimaldab teil ekraanile joonistada.[newline][newline]Tavalise hiirekursori juurde naasmiseks paremklõpsake ekraanil ükskõik kus.[newline][newline]Võite lubada tahvlit kasutada ka teistel osalejatel.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tahvel</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tööriistad</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Värv</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Paksus</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Kustukumm</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Osalejad</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Kustuta kõik</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Kõik kasutajad</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvesta fail</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Vabakäe</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Joon</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Ristkülik</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Täidetud ristkülik</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Täidetud ellips</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Nool paremale</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Nool vasakule</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Täidetud nool paremale</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Täidetud nool vasakule</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserkursor</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Pilti ei õnnestunud salvestada faili
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Teie seansiga liitumiseks avavad osalejad brauseris sisselogimise URL-i, sisestavad seansi ID, seansi parooli (ainult juhul, kui olete selle lubanud) ja oma nime ning klõpsavad seejärel nuppu Liitu seansiga. Mõne sekundi pärast näevad osalejad teie ekraani.</translation>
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
        <translation>Ühendus serveriga katkes. Proovitakse taastada.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Seanss aegub
10 minuti pärast.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Seanss aegub
5 minuti pärast.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Seanss aegub
ühe minuti pärast.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Esitaja ootamine...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Seansiga ühenduse loomine...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Liitu seansiga</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Liitu seansiga</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Seansiga liitumiseks küsige korraldajalt 9-kohalist seansi ID-d ja sisestage see siia.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Liitu seansiga</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Seansi ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Teie nimi</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Kas soovite kindlasti rakendusest väljuda?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Kas soovite kindlasti seansist lahkuda?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Korraldaja lahkub seansist</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Olete seansi esitaja ja korraldaja. Kui lahkute, lõpeb seanss kõigi osalejate jaoks.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Olete seansi korraldaja. Seansist lahkudes saate lõpetada seansi kõigi osalejate jaoks või anda korraldaja rolli kellelegi teisele.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Mida soovite teha?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Naase seansi juurde.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Lõpeta seanss kõigi jaoks.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Anna korraldaja roll kasutajale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (esitaja)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Anna juhtimine</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Keela (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Vaheta esitajat</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Tühista esitaja vahetus</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>„vaatajaid pole”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Sõnum</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Esitaja vahetamine...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Redigeeri</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Määra vaikeväärtuseks</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>See puhverserver nõuab autentimist</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Teie puhverserver või Interneti-ühendus on parooliga kaitstud.

Sisestage nimi ja parool, mida kasutate Internetiga ühenduse loomiseks või Windowsi sisselogimiseks.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Puhverserveri kasutajanimi</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Puhverserveri parool</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domeen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Puhverserveri kasutajanimi, parool ja domeen võivad sisaldada ainult Lääne-Euroopa tähti. Kontrollige sisestatut.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Kellele:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Saada</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kõik</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Lõika</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Kleebi</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Lõika</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Kleebi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vali kõik</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Kaugjuhtimise taotlus</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Jah, anna kaugjuhtimine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Klaviatuuri ja hiire juhtimise tagasisaamiseks vajutage Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Kas soovite anda klaviatuuri ja hiire juhtimise osalejale %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Kaugklaviatuur</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Kaugjuhite Linuxi arvutit. Kaugklahvikombinatsioone Linuxis veel ei toetata.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Kaugklahvikombinatsioonid</translation>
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
        <translation>pole saadaval</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Alusta seanssi</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Alusta seanssi</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Tänased ajastatud seansid</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Teil pole seansi loomiseks õigust.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Laadimine...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Ajastatud seansse pole.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Iga päev</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Seanssi ei saa ajastada. Serveri tõrge.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Olete jõudnud ajastatud seansside piirini.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Seanssi ei saa ajastada. See seanss on juba ajastatud.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Värskendamine nurjus, kuna seanss on kustutatud.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Värskendamine nurjus, kuna seanss on praegu käimas.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Kustutamine nurjus, kuna seanss on praegu käimas.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Serveriga ei saa suhelda.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Uus</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Alusta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigeeri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minutit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n tund</numerusform>
            <numerusform>%n tundi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n tund</numerusform>
            <numerusform>%n tundi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Esmaspäev</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Teisipäev</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Kolmapäev</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Neljapäev</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Reede</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Laupäev</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pühapäev</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Seanss lõppes</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Seanss on lõppenud.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Kas soovite ise [app_name]&apos;i kasutada?&lt;br&gt;Korraldaja tarkvara allalaadimiseks klõpsake linki.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Sisestage seansi ID.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Sisestage 9-kohaline seansi ID.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Osalejate loend</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Paluge külalistel avada sisselogimise URL ja sisestada 9-kohaline seansi ID või klõpsake osalejate kutsumiseks järgmist ikooni:[newline][icon1][newline][newline]Esitaja vahetamiseks klõpsake ripploendit ja valige uus esitaja. Kaugjuhtimise lubamiseks klõpsake ripploendit ja valige osaleja, kes saab teie klaviatuuri ja hiirt juhtida.[newline][newline]Seansi juhtriba abil saate seansi peatada, salvestada ja lukustada.[newline][newline]Peamenüüriba võimaldab kasutada lisafunktsioone, nagu tahvel, vestlus ja failiedastus.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Paluge külalistel sisestada 9-kohaline seansi ID või klõpsake osalejate kutsumiseks järgmist ikooni:[newline][icon1][newline][newline]Esitaja vahetamiseks klõpsake ripploendit ja valige uus esitaja. Kaugjuhtimise lubamiseks klõpsake ripploendit ja valige osaleja, kes saab teie klaviatuuri ja hiirt juhtida.[newline][newline]Seansi juhtriba abil saate seansi peatada, salvestada ja lukustada.[newline][newline]Peamenüüriba võimaldab kasutada lisafunktsioone, nagu tahvel, vestlus ja failiedastus.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Osalejate loend</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Seanss</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Sisselogimine</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Esitaja</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Juhtimine</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Aeg, mis on jäänud esimese osaleja liitumiseni.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeta ümber</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Katkesta ühendus</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL-i saatmine</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Muuda värvi</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Saada seansi teave e-postiga</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopeeri/kleebi seansi teave</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopeeri/kleebi seansi ID</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Sisestage uus nimi</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Kas soovite kindlasti katkestada ühenduse osalejaga 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Emotikonita</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Olen nõus</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Ei ole nõus</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Kiiremini, palun</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Aeglasemalt, palun</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Olen rahul</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Ei ole rahul</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Mul on küsimus</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Tahaksin midagi öelda</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Eemal</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>See seanss on parooliga kaitstud.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Sisestage seansi parool.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Seansi ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Liitu seansiga</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Esitaja</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Vaataja</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Keela teenus</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Luba teenus</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktsioonid</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Pildikvaliteet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Parim kiirus</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Parim kvaliteet</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Kohene ekraani ülesehitus</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Esitaja skaala</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Määra</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failiedastus</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tahvel</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Salvestamine</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Teatised</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Vestlus</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Osalejate loend</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Kursor</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Peata</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Alusta salvestamist</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Lõpeta salvestamine</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lukusta</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ava lukk</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Lülita suum sisse</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Lülita suum välja</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Lõpeta seanss</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Lahku seansist</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Kas soovite kindlasti seansi lõpetada?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Kas soovite kindlasti seansist lahkuda?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Seansi tööriistariba</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Eelistused</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguratsioon</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Keela Windows Aero efekt</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Paneel alati pealmine</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Käivita programm arvuti käivitumisel</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Näita mullinõuandeid</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Loo ühenduse logi</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Esitaja skaala</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Peatamise tekst</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Salvestiste asukoht</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Puhverserveri andmed</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Aadress</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tüüp</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Otsi värskendusi</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] versioon [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Valige salvestatud seansside asukoht</translation>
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
        <translation>Sisestatud kasutajanimi ja/või parool 
on vale. Kontrollige jaotises Konto teave
sisestatud andmeid.
Või kas soovite kohe alustada seanssi 
põhifunktsioonidega, kasutades sisseehitatud tasuta kontot?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Kasuta standardprofiili</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fondid</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Paks</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kaldkiri</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Allakriipsutus</translation>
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
        <translation>Alusta seanssi</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Liitu seansiga</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Välju</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Ajakava</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profiilihaldur</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Konto teave</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Lahku seansist</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Suum</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Vestlus</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failiedastus</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Rakenduste valik</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tahvel</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Osalejate loend</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Lõpeta seanss</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Peata edastus</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lukusta seanss</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Tühista esitaja vahetus</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Salvestamine</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Eelvaateaken</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Vaheta esitajat</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Anna juhtimine</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Esitaja nimi: &lt;presenter_name&gt;
Teie nimi: &lt;screen_name&gt;
Seansi ID: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; loob ühendust uuesti.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; loob seanssi.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Parool: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>Seansi ID: &lt;session_key&gt; &lt;session_password_text&gt;
Osalejad: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Klaviatuuri ja hiire kaugjuhtimine: &lt;viewer_name&gt;.
Klaviatuuri ja hiire juhtimise tagasisaamiseks vajutage Ctrl + F12.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Esitajaks vahetatakse &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>&lt;app_name&gt;&apos;i värskendus</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Värskendamine...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Värskendamine nurjus!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Uus versioon salvestati asukohta:
%1
Installige see sealt.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Esitaja saatis teile järgmise lingi.
Kas soovite selle lingi brauseris avada?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Esitaja saatis teile järgmise aadressi.
See pole veebileht ja seda ei avata.</translation>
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
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Ühenduse testimine...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Teema:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Korraldaja:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Osaleja:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Algus:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Kestus:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Seansi ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Palun oodake.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Seanss pole veel alanud.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Teid ühendatakse automaatselt,
kui korraldaja seansi alustab.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Konverentskõne teave</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 tund</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n tund</numerusform>
            <numerusform>%n tundi</numerusform>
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
        <translation>Tahvel</translation>
    </message>
</context>
</TS>
