<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Avsluttar ...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>ØKTA ER SETT PÅ PAUSE</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Ingen adresse til nettenesta er konfigurert. Set %1 (og %2 som reserve) i %3 eller i %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Er du sikker på at du vil forlate økta?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Versjon %1 er tilgjengeleg. Vil du laste han ned no?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Skriv inn namnet ditt.</translation>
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
        <translation>Klikk på lenkja nedanfor for å bli med i &lt;app_name&gt;-økta mi 

&lt;url_join_session&gt;

Skriv inn denne øktinformasjonen når du vert beden om det: 
Økt-ID: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Øktpassord: &lt;session_password&gt;
&lt;pwd_line_end&gt;Øktpålogging: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Bli med i &lt;app_name&gt;-økta mi</translation>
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
        <translation>Du er den nye organisatoren for økta.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Deltakaren avslo å bli presentatør.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Deltakaren har vorte med i økta.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
har vorte med i økta.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
har forlate økta.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
er no presentatør</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
er presentatør</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Økta er avslutta.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; sa nei til å bli presentatør.</translation>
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
        <translation>Profilen er lagra.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Kan ikkje lagre profilen.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profilen er sletta.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Klarte ikkje å slette profilen frå tenaren.</translation>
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
        <translation>Snarveg</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Leit i:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Fil&amp;namn:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Filer av typen:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Fram</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Foreldermappe</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Lag ny mappe</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listevising</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljert vising</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Opna</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Opna</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagra</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Vel</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Lagra som</translation>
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
        <translation>&amp;Endra namn</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Vis &amp;gøymde filer</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidestolpe</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Nyleg brukte stadar</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Gå tilbake</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Gå fram</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gå til foreldermappa</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Lag ei ny mappe</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Byt til listevising</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Byt til detaljert vising</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 finst frå før.
Vil du byta ho ut?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fann ikkje fila.
Kontroller at du har oppgjeve rett filnamn.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Fann ikkje mappa.
Kontroller at du har oppgjeve rett mappenamn.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Er du sikker på at du vil sletta «%1»?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>«%1» er skriveverna.
Vil du likevel sletta ho?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Klarte ikkje sletta mappa.</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storleik</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Sist endra</translation>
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
        <translation>Opne</translation>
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
        <translation>Deltakaren avslo å gi deg fjernstyring.</translation>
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
Trykk Ctrl + F12 for å få attende kontrollen over tastatur og mus.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>ikkje støtta</translation>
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
        <translation>Autentiseringa mislukkast (feil brukarnamn eller passord).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Kontoen er deaktivert.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Høgste tal på samtidige økter er nådd.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Økt-ID-en er ikkje tilgjengeleg.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Namnet du har brukt, er for langt.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Protokollversjonen er ikkje støtta. Bruk den nyaste versjonen.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Økta har ikkje starta enno.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Høgste tal på deltakarar er nådd.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Økta er låst.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; kan ikkje kople til økta på nytt. Kontroller at du er kopla til Internett, og bli med i møtet på nytt.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Ugyldig førespurnad til tenaren.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Feil økt-ID. Kontroller og prøv på nytt.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Kan ikkje starte ei økt akkurat no. Prøv igjen seinare.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Kan ikkje starte økta.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Klarte ikkje å bli med i økta.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Kan ikkje kople til &lt;app_name&gt;-tenaren.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Klarte ikkje å bli med i økta.
Kan ikkje kommunisere med tenaren.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Økta er avslutta.
Presentatøren har kopla deg frå.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Økta er starta.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Økta er starta.
Økta vert teken opp.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Vent litt ...
Du kan ikkje sjå skjermen på den eksterne datamaskina.
Den eksterne datamaskina kan krevje lokal inndata for å halde fram.</translation>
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
        <translation>Windows brukarkontokontroll (UAC) er aktiv.
Vent litt ...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Vil du ha din eigen konto?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Det er gratis!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Berre skriv inn namnet og e-postadressa di og trykk på OK-knappen, så opprettar vi ein gratis konto til deg med ein gong. Vi sender deg ein e-post med kontoopplysningane.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Førenamn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Etternamn</translation>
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
        <translation>Skriv inn førenamnet ditt.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Skriv inn etternamnet ditt.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Skriv inn e-postadressa di.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Oppgi ei gyldig e-postadresse.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Skriv inn eit passord.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Vi har oppretta ein [appname]-konto til deg.
Sjekk e-posten din.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Den oppgitte e-postadressa er allereie i bruk.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Klarte ikkje å opprette ny konto.</translation>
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
        <translation>Med funksjonen for programval kan du velje kva programvindauge som skal visast eller gøymast.[newline][newline]Berre fjern merket for programvindauga du vil gøyme. [newline][newline]Førehandsvisingsvindauget viser nøyaktig korleis deltakarane ser skjermen din.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Skjerm %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Gøym alle</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Klikk for å velje ein annan farge for gøymde område</translation>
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
        <translation>Ein ny versjon er tilgjengeleg!
Vil du oppgradere no?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Ein ny versjon er tilgjengeleg! Han inneheld viktige nye funksjonar som krev ei oppdatering.
[app_name] vert avslutta om du avbryt oppdateringa.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Ingen ny versjon er tilgjengeleg!</translation>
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
        <translation>Førespurnad om byte av presentatør</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Du er beden om å bli presentatør 
og tillate fjernstyring. Godtek du?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Du er beden om å bli presentatør.
Godtek du?</translation>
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
        <translation>Lukk alle konfidensielle vindauge før du godtek ved å klikke på «Ja».</translation>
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
        <translation>[app_name] kunne ikkje kople til. Kontroller at du er kopla til Internett.
&lt;br&gt;&lt;br&gt;
Om du brukar ein personleg brannmur på datamaskina, må du sjå til at [app_name] er aktivert og har løyve til å kople til Internett.
&lt;br&gt;&lt;br&gt;
Rettleiing for korleis du aktiverer [app_name] i den personlege brannmuren, finn du på følgjande nettstad:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Om du ikkje har ein personleg brannmur, arbeider du truleg i eit bedriftsnettverk, og [app_name] klarte ikkje å oppdage proxy-konfigurasjonen automatisk. I så fall må du skrive inn proxy-opplysningane manuelt.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Om du ikkje kjenner proxy-opplysningane for bedriftsnettverket, kontaktar du systemansvarleg eller IT-brukarstøtta.
&lt;br/&gt;&lt;br/&gt;
Om du framleis ikkje kan kople til, kan du søkje etter ei løysing i kundestøttedelen på nettstaden vår eller kontakte kundestøtta for [app_name].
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
        <translation>Skriv inn ein proxy-port frå 1 til 65535.</translation>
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
        <translation>Proxy-tenaren avviste sambandet. Kontroller brukarnamnet og passordet til proxyen.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Proxy-tenaren kunne ikkje nåast. Kontroller adressa og porten til proxyen.</translation>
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
        <translation>Nye program</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Oppgåvelinje &amp; systemvindauge</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Bakgrunnsbilete</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Oppgåvelinje og systemvindauge</translation>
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
        <translation>Bruk alltid for filer overførte av denne brukaren</translation>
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
        <translation> Det finst allereie filer med same namn på denne plasseringa. Dei nye filene vert lagra med nummererte namn. Vil du halde fram?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Skriv inn mappa for filene.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Klarte ikkje å opprette mappa. Vel ei anna mappe.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Ein deltakar</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vel mappe</translation>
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
            <numerusform>%1 vil overføre %n fil til datamaskina di.
Total storleik er %2</numerusform>
            <numerusform>%1 vil overføre %n filer til datamaskina di.
Total storleik for alle filene er %2</numerusform>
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
        <translation>Om du vil overføre filer til deltakarar, klikkar du på «Legg til», vel filene du vil overføre, vel mottakarane og klikkar deretter på «Send».[newline][newline]</translation>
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
        <translation>Mottakarar</translation>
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
        <translation>Vel filer</translation>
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
Samla framdrift: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Tek imot fil: %1 %2%
Samla framdrift: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Med tavla kan du teikne på skjermen.[newline][newline]Høgreklikk kvar som helst på skjermen for å gå tilbake til den vanlege musepeikaren.[newline][newline]Du kan òg la andre deltakarar bruke tavla.[newline][newline]</translation>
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
        <translation>Tjukkleik</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelêr</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltakarar</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Visk ut alt</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle brukarar</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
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
        <translation>Pil høgre</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Pil venstre</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Fylt pil høgre</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Fylt pil venstre</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserpeikar</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Biletet kunne ikkje lagrast i
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>For å bli med i økta di opnar deltakarane påloggings-URL-en i nettlesaren, skriv inn økt-ID-en, øktpassordet (berre dersom du har aktivert eit) og namnet sitt, og klikkar deretter på knappen Bli med i økt. Nokre sekund seinare ser deltakarane skjermen din.</translation>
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
        <translation>Sambandet med tenaren er brote. Prøver å gjenopprette det.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Økta går ut om
10 minutt.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Økta går ut om
5 minutt.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Økta går ut om
eitt minutt.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Ventar på presentatør ...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Koplar til økta ...</translation>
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
        <translation>For å bli med i ei økt ber du organisatoren om den 9-sifra økt-ID-en og skriv han inn her.</translation>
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
        <translation>Namnet ditt</translation>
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
        <translation>Er du sikker på at du vil forlate økta?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organisatoren forlèt økta</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Du er presentatør og organisator for økta. Når du forlèt økta, blir ho avslutta for alle deltakarane.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Du er organisator for økta. Når du forlèt økta, kan du avslutte ho for alle deltakarane eller overføre organisatorrolla til nokon andre.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Kva vil du gjere?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Gå tilbake til økta.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Avslutt økta for alle.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Overfør organisatorrolla til</translation>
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
        <translation>Byt presentatør</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Avbryt byte av presentatør</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«ingen sjåarar»</translation>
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
        <translation>Byter presentatør ...</translation>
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
        <translation>Set som standard</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Denne proxyen krev godkjenning</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proxyen eller Internett-tilgangen din er passordverna.

Skriv inn namnet og passordet du brukar for å kople til Internett eller logge på Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxy-brukarnamn</translation>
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
        <translation>Brukarnamn, passord og domene for proxyen kan berre innehalde vesteuropeiske bokstavar. Kontroller det du har skrive.</translation>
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
        <translation>Førespurnad om fjernstyring</translation>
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
        <translation>Trykk Ctrl+F12 for å få attende kontrollen over tastatur og mus.</translation>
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
        <translation>Du fjernstyrer ei Linux-datamaskin. Eksterne tastekombinasjonar er enno ikkje støtta for Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Eksterne tastekombinasjonar</translation>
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
        <translation>Planlagde økter i dag</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Du har ikkje løyve til å opprette ei økt.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Lastar inn ...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Det finst ingen planlagde økter.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Dagleg</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Kan ikkje planleggje økta. Tenarfeil.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Du har nådd grensa for planlagde økter.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Kan ikkje planleggje økta. Denne økta er allereie planlagd.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Oppdateringa mislukkast fordi økta er sletta.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Oppdateringa mislukkast fordi økta pågår no.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Slettinga mislukkast fordi økta pågår no.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Kan ikkje kommunisere med tenaren.</translation>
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
            <numerusform>%n minutt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n timar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n timar</numerusform>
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
        <translation>Tysdag</translation>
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
        <translation>Laurdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sundag</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Økta er avslutta</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Økta er avslutta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Vil du bruke [app_name] sjølv?&lt;br&gt;Klikk på lenkja for å laste ned organisatorprogramvara.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Skriv inn ein økt-ID.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Skriv inn ein økt-ID på 9 siffer.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Deltakarliste</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Be gjestene gå til påloggings-URL-en og skrive inn den 9-sifra økt-ID-en, eller klikk på følgjande ikon for å invitere deltakarar:[newline][icon1][newline][newline]For å byte presentatør klikkar du på nedtrekksmenyen og vel den nye presentatøren. For å tillate fjernstyring klikkar du på nedtrekksmenyen og vel deltakaren som skal kunne styre tastaturet og musa di.[newline][newline]Med kontrollinja for økta kan du setje økta på pause, ta ho opp og låse ho.[newline][newline]Med hovudmenylinja kan du bruke fleire funksjonar, til dømes tavle, chat og filoverføring.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Be gjestene skrive inn den 9-sifra økt-ID-en, eller klikk på følgjande ikon for å invitere deltakarar:[newline][icon1][newline][newline]For å byte presentatør klikkar du på nedtrekksmenyen og vel den nye presentatøren. For å tillate fjernstyring klikkar du på nedtrekksmenyen og vel deltakaren som skal kunne styre tastaturet og musa di.[newline][newline]Med kontrollinja for økta kan du setje økta på pause, ta ho opp og låse ho.[newline][newline]Med hovudmenylinja kan du bruke fleire funksjonar, til dømes tavle, chat og filoverføring.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltakarliste</translation>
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
        <translation>Tid som står att før første deltakar blir med.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt namn</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Kople frå</translation>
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
        <translation>Skriv inn nytt namn</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Er du sikker på at du vil kople frå 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Ikkje noko uttrykksikon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Eg er einig</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Eg er ueinig</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Raskare, takk</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Saktare, takk</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Eg er nøgd</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Eg er misnøgd</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Eg har eit spørsmål</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Eg vil gjerne seie noko</translation>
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
        <translation>Denne økta er passordverna.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Skriv inn passordet for økta.</translation>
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
        <translation>Innstillingar</translation>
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
        <translation>Sjåar</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Deaktiver tenesta</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Aktiver tenesta</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funksjonar</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Biletkvalitet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Beste fart</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste kvalitet</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Augneblinkeleg skjermoppbygging</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Presentatørskala</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Set</translation>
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
        <translation>Varsel</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltakarliste</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Peikar</translation>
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
        <translation>Hald fram</translation>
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
        <translation>Er du sikker på at du vil avslutte økta?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Er du sikker på at du vil forlate økta?</translation>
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
        <translation>Innstillingar</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Innstillingar</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferansar</translation>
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
        <translation>Vis panelet alltid øvst</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Start saman med datamaskina</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Vis hjelpetips i ballong</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Opprett tilkoplingslogg</translation>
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
        <translation>Proxy-opplysningar</translation>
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
        <translation>Sjå etter oppdateringar</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] versjon [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Vel kvar innspelte økter skal lagrast</translation>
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
        <translation>Brukarnamnet og/eller passordet du skreiv inn, 
er feil. Kontroller opplysningane du skreiv inn
under Kontoinformasjon.
Vil du i staden starte ei økt no 
med grunnleggjande funksjonar ved hjelp av den innebygde gratiskontoen?</translation>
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
        <translation>&amp;Feit</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Understreka</translation>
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
        <translation>Innstillingar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planleggjar</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilhandsaming</translation>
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
        <translation>Programval</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tavle</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltakarliste</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Avslutt økt</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Set overføring på pause</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lås økt</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Avbryt byte av presentatør</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Førehandsvising</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Byt presentatør</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Gi kontroll</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Namnet på presentatøren: &lt;presenter_name&gt;
Namnet ditt: &lt;screen_name&gt;
Økt-ID: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; koplar til på nytt.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; opprettar ei økt.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Passord: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>Økt-ID: &lt;session_key&gt; &lt;session_password_text&gt;
Deltakarar: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Fjernstyring av tastatur og mus av &lt;viewer_name&gt;.
Trykk Ctrl + F12 for å få attende kontrollen over tastatur og mus.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Byter presentatør til &lt;viewer_name&gt;.</translation>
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
        <translation>Oppdateringa mislukkast!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Den nye versjonen vart lagra i:
%1
Installer han derifrå.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Presentatøren har sendt deg følgjande lenkje.
Vil du opne lenkja i nettlesaren?</translation>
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
        <translation>Presentatøren har sendt deg følgjande adresse.
Det er ikkje ei nettside og vert ikkje opna.</translation>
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
        <translation>Testar tilkoplinga ...</translation>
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
        <translation>Deltakar:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Varigheit:</translation>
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
        <translation>Økta har ikkje starta enno.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Du vert kopla til automatisk
når organisatoren startar økta.</translation>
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
            <numerusform>%n timar</numerusform>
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
