<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Se închide...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESIUNE ÎN PAUZĂ</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Nu este configurată nicio adresă a serviciului web. Setați %1 (și %2 ca rezervă) în %3 sau în %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Sigur doriți să părăsiți sesiunea?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Versiunea %1 este disponibilă. O descărcați acum?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Introduceți numele.</translation>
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
        <translation>Faceți clic pe linkul de mai jos pentru a participa la sesiunea mea &lt;app_name&gt; 

&lt;url_join_session&gt;

Când vi se solicită, introduceți următoarele informații despre sesiune: 
ID sesiune: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Parola sesiunii: &lt;session_password&gt;
&lt;pwd_line_end&gt;Autentificare sesiune: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Participați la sesiunea mea &lt;app_name&gt;</translation>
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
        <translation>Trimitere fișiere</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Sunteți noul organizator al sesiunii.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Participantul a refuzat să devină prezentator.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Participantul s-a alăturat sesiunii.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
s-a alăturat sesiunii.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
a părăsit sesiunea.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
este acum prezentatorul</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
este prezentatorul</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Sesiune încheiată.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; a refuzat să devină prezentator.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Profil standard</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profilul a fost salvat.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profilul nu poate fi salvat.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profilul a fost șters.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profilul nu a putut fi șters de pe server.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scurtătură</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Caută în:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nume fișier:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fișiere de tipul:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dosarul părinte</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Creează dosar nou</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vizualizare listă</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vizualizare detaliată</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Deschide</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvează</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Alege</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvează ca</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Găsește dosarul</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dosar:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dosare</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fișiere</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Dosar nou</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Dosar &amp;nou</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Redenumește</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ș&amp;terge</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Arată fișierele &amp;ascunse</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bară laterală</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Locuri recente</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Mergi înapoi</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Mergi înainte</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Mergi la dosarul părinte</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Creează un dosar nou</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Comută la vizualizarea listă</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Comută la vizualizarea detaliată</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 există deja.
Doriți să îl înlocuiți?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fișierul nu a fost găsit.
Verificați dacă ați dat numele corect al fișierului.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Dosarul nu a fost găsit.
Verificați dacă ați dat numele corect al dosarului.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Sigur doriți să ștergeți „%1”?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1” este protejat la scriere.
Doriți să îl ștergeți totuși?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Dosarul nu a putut fi șters.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modificării</translation>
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
        <translation>Anulare</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschidere</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicare</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Aveți controlul de la distanță al tastaturii și mouse-ului.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Controlul de la distanță al tastaturii și mouse-ului a fost dezactivat.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Controlul de la distanță al tastaturii și mouse-ului a fost refuzat.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Participantul a refuzat să vă cedeze controlul de la distanță.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Control de la distanță al tastaturii și mouse-ului dezactivat.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
are controlul de la distanță.
Apăsați Ctrl + F12 pentru a relua controlul tastaturii și mouse-ului.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>neacceptat</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>eroare %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autentificare eșuată (nume de utilizator sau parolă incorecte).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Cont dezactivat.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>S-a atins numărul maxim de sesiuni simultane.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID-ul sesiunii nu este disponibil.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Numele folosit este prea lung.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Versiune de protocol neacceptată. Utilizați cea mai recentă versiune.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Sesiunea nu a început încă.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>S-a atins numărul maxim de participanți.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sesiunea a fost blocată.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; nu se poate reconecta la sesiune. Verificați conexiunea la Internet și participați din nou la întâlnire.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Solicitare incorectă către server.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>ID sesiune incorect. Verificați și încercați din nou.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Nu se poate porni o sesiune acum. Încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Sesiunea nu poate fi pornită.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Participarea la sesiune a eșuat.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Nu se poate conecta la serverul &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Participarea la sesiune nu a reușit.
Nu se poate comunica cu serverul.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sesiune încheiată.
Ați fost deconectat de prezentator.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sesiune pornită.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Sesiune pornită.
Sesiunea se înregistrează.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Așteptați...
Nu puteți vedea ecranul computerului la distanță.
Este posibil ca acesta să necesite o intervenție locală pentru a continua.</translation>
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
        <translation>Controlul contului de utilizator (UAC) Windows este activ.
Așteptați...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Doriți să obțineți un cont propriu?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Este gratuit!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Introduceți numele și adresa de e-mail, apoi faceți clic pe butonul OK și vă vom crea imediat un cont gratuit. Vă vom trimite un e-mail cu detaliile contului.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prenume</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresă de e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Introduceți prenumele.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Introduceți numele.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Introduceți adresa de e-mail.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Furnizați o adresă de e-mail validă.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Introduceți o parolă.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>V-am creat un cont [appname].
Verificați-vă e-mailul.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Adresa de e-mail specificată este deja utilizată.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Nu s-a putut crea contul nou.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Selectare aplicații</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Cu funcția de selectare a aplicațiilor, puteți alege ce ferestre de aplicații doriți să afișați sau să ascundeți.[newline][newline]Debifați pur și simplu ferestrele de aplicații pe care doriți să le ascundeți. [newline][newline]Fereastra de previzualizare arată exact cum vor vedea participanții ecranul dvs.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Ascunde tot</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Afișează tot</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Faceți clic pentru a selecta altă culoare pentru zonele ascunse</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selectare aplicații</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Este disponibilă o versiune nouă!
Doriți să actualizați acum?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Este disponibilă o versiune nouă! Conține funcții noi importante care necesită o actualizare.
[app_name] se va închide dacă anulați actualizarea.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Nu este disponibilă nicio versiune nouă!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Afișează acest balon de ajutor.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Solicitare de schimbare a prezentatorului</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Vi s-a cerut să deveniți prezentator 
și să permiteți controlul de la distanță. Acceptați?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Vi s-a cerut să deveniți prezentator.
Acceptați?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Înainte de a accepta făcând clic pe „Da”, închideți toate ferestrele confidențiale.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selectare aplicații</translation>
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
        <translation>Chat de grup</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Toți</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Către:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Faceți clic aici pentru chat</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Sigla companiei</translation>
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
        <translation>[app_name] nu s-a putut conecta. Verificați dacă sunteți conectat la internet.
&lt;br&gt;&lt;br&gt;
Dacă folosiți un firewall personal pe computer, asigurați-vă că [app_name] este activat și are permisiunea de a se conecta la internet.
&lt;br&gt;&lt;br&gt;
Pentru instrucțiuni despre activarea [app_name] în firewallul personal, vizitați următorul site web:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Dacă nu aveți un firewall personal, probabil lucrați într-o rețea de firmă, iar [app_name] nu a putut detecta automat configurația proxy. În acest caz, introduceți manual informațiile proxy.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Dacă nu cunoașteți informațiile proxy pentru rețeaua firmei, contactați administratorul de sistem sau serviciul de asistență IT.
&lt;br/&gt;&lt;br/&gt;
Dacă tot nu vă puteți conecta, căutați o soluție în secțiunea Asistență a site-ului nostru sau contactați echipa de asistență [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresă proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tip proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Introduceți un port proxy între 1 și 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Fără proxy</translation>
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
        <translation>Serverul proxy a refuzat conexiunea. Verificați numele de utilizator și parola proxy.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Serverul proxy nu a putut fi contactat. Verificați adresa și portul proxy.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Bară de control</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Aplicații noi</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Bara de activități &amp; ferestre de sistem</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Imagine de fundal</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Bara de activități și ferestre de sistem</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfer de fișiere</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfer de fișiere</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Aplică întotdeauna fișierelor transferate de acest utilizator</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptă</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuză</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> În această locație există deja fișiere cu același nume. Fișierele noi vor fi salvate cu nume numerotate. Doriți să continuați?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Introduceți folderul pentru fișiere.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Folderul nu a putut fi creat. Alegeți alt folder.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Un participant</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Selectare director</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... și încă %n fișier</numerusform>
            <numerusform>... și încă %n fișiere</numerusform>
            <numerusform>... și încă %n de fișiere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 dorește să transfere %n fișier pe computerul dvs.
Dimensiunea totală este %2</numerusform>
            <numerusform>%1 dorește să transfere %n fișiere pe computerul dvs.
Dimensiunea totală a fișierelor este %2</numerusform>
            <numerusform>%1 dorește să transfere %n de fișiere pe computerul dvs.
Dimensiunea totală a fișierelor este %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>octeți</translation>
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
        <translation>Pentru a transfera fișiere participanților, faceți clic pe „Adăugare”, selectați fișierele de transferat și destinatarii, apoi faceți clic pe „Trimite”.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfer de fișiere</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fișiere</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminare</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selectare fișiere</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Se trimite fișierul: %1  %2%
Progres total: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Se primește fișierul: %1 %2%
Progres total: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Tabla albă vă permite să desenați pe ecran.[newline][newline]Faceți clic dreapta oriunde pe ecran pentru a reveni la cursorul normal al mouse-ului.[newline][newline]Puteți permite și altor participanți să folosească tabla albă.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă albă</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Grosime</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radieră</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participanți</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Șterge tot</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Toți utilizatorii</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvare fișier</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Mână liberă</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dreptunghi</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Dreptunghi plin</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsă</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Elipsă plină</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Săgeată la dreapta</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Săgeată la stânga</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Săgeată plină la dreapta</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Săgeată plină la stânga</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Indicator laser</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Imaginea nu a putut fi salvată în
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Pentru a participa la sesiunea dvs., participanții deschid URL-ul de autentificare în browser, introduc ID-ul sesiunii, parola sesiunii (doar dacă ați activat una) și numele, apoi fac clic pe butonul Participare la sesiune. După câteva secunde, participanții vă vor vedea ecranul.</translation>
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
        <translation>Conexiunea cu serverul s-a pierdut. Se încearcă restabilirea.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sesiunea expiră în
10 minute.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sesiunea expiră în
5 minute.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sesiunea expiră într-un
minut.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Se așteaptă prezentatorul...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Se conectează la sesiune...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Participare la sesiune</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Participare la sesiune</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Pentru a participa la o sesiune, cereți organizatorului ID-ul de sesiune din 9 cifre și introduceți-l aici.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Participare la sesiune</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesiune</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Numele dvs.</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Sigur doriți să ieșiți din aplicație?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Sigur doriți să părăsiți sesiunea?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organizatorul părăsește sesiunea</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Sunteți prezentatorul și organizatorul sesiunii. Când părăsiți sesiunea, aceasta se încheie pentru toți participanții.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Sunteți organizatorul sesiunii. Când părăsiți sesiunea, puteți încheia sesiunea pentru toți participanții sau puteți transfera rolul de organizator altei persoane.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Ce doriți să faceți?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Reveniți la sesiune.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Încheiați sesiunea pentru toți.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Transferați rolul de organizator către</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (prezentator)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Cedare control</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Dezactivare (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Schimbare prezentator</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Anulare schimbare prezentator</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>„niciun spectator”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Se schimbă prezentatorul...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Setare ca implicit</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Acest proxy necesită autentificare</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proxy-ul sau accesul la internet este protejat prin parolă.

Introduceți numele și parola pe care le folosiți pentru a vă conecta la internet sau pentru a vă conecta la Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nume utilizator proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Parolă proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domeniu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Numele de utilizator, parola și domeniul proxy pot conține numai litere vest-europene. Verificați ce ați tastat.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Către:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toți</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectare totală</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Solicitare de control de la distanță</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Da, cedează controlul</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Pentru a relua controlul tastaturii și mouse-ului, apăsați Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Doriți să cedați controlul tastaturii și mouse-ului către %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Tastatură la distanță</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Controlați de la distanță un computer Linux. Combinațiile de taste la distanță nu sunt încă acceptate pentru Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Combinații de taste la distanță</translation>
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
        <translation>n/d</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Pornire sesiune</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Pornire sesiune</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Sesiunile programate azi</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Nu aveți permisiunea de a crea o sesiune.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Se încarcă...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Nu există sesiuni programate.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Zilnic</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Sesiunea nu poate fi programată. Eroare de server.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Ați atins limita de sesiuni programate.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Sesiunea nu poate fi programată. Această sesiune a fost deja programată.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Actualizarea nu a reușit deoarece sesiunea a fost ștearsă.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Actualizarea nu a reușit deoarece sesiunea este în desfășurare.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Ștergerea nu a reușit deoarece sesiunea este în desfășurare.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Nu se poate comunica cu serverul.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Nouă</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Pornire</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n de minute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n oră</numerusform>
            <numerusform>%n ore</numerusform>
            <numerusform>%n de ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n oră</numerusform>
            <numerusform>%n ore</numerusform>
            <numerusform>%n de ore</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Luni</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Marți</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miercuri</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Joi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vineri</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sâmbătă</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Duminică</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sesiune încheiată</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesiunea s-a încheiat.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Doriți să folosiți [app_name] pentru dvs.?&lt;br&gt;Faceți clic pe link pentru a descărca software-ul pentru organizatori.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Introduceți ID-ul sesiunii.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Introduceți un ID de sesiune din 9 cifre.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Listă participanți</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Spuneți invitaților să acceseze URL-ul de autentificare și să introducă ID-ul de sesiune din 9 cifre sau faceți clic pe pictograma următoare pentru a invita participanți:[newline][icon1][newline][newline]Pentru a schimba prezentatorul, faceți clic pe meniul vertical și selectați noul prezentator. Pentru a permite controlul de la distanță, faceți clic pe meniul vertical și selectați participantul care vă va putea controla tastatura și mouse-ul.[newline][newline]Bara de control a sesiunii vă permite să întrerupeți, să înregistrați și să blocați sesiunea.[newline][newline]Bara de meniu principală vă permite să folosiți funcții suplimentare precum tabla albă, chatul și transferul de fișiere.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Spuneți invitaților să introducă ID-ul de sesiune din 9 cifre sau faceți clic pe pictograma următoare pentru a invita participanți:[newline][icon1][newline][newline]Pentru a schimba prezentatorul, faceți clic pe meniul vertical și selectați noul prezentator. Pentru a permite controlul de la distanță, faceți clic pe meniul vertical și selectați participantul care vă va putea controla tastatura și mouse-ul.[newline][newline]Bara de control a sesiunii vă permite să întrerupeți, să înregistrați și să blocați sesiunea.[newline][newline]Bara de meniu principală vă permite să folosiți funcții suplimentare precum tabla albă, chatul și transferul de fișiere.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Listă participanți</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesiune</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Autentificare</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentator</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Timp rămas până la intrarea primului participant.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumire</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Trimitere URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Schimbare culoare</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Trimitere informații sesiune prin e-mail</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Copiere informații sesiune</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Copiere ID sesiune</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Introduceți numele nou</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Sigur doriți să deconectați 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Fără emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Sunt de acord</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Nu sunt de acord</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Mai repede, vă rog</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Mai încet, vă rog</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Sunt mulțumit</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Nu sunt mulțumit</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Am o întrebare</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Aș vrea să spun ceva</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Absent</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Sesiune protejată prin parolă.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Introduceți parola sesiunii.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesiune</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Participare la sesiune</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Prezentator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spectator</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Dezactivare serviciu</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Activare serviciu</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funcții</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Calitate imagine</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Viteză maximă</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Calitate maximă</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Afișare instantanee a ecranului</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Scalare prezentator</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Setare</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfer de fișiere</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă albă</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificări</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Listă participanți</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Indicator</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuare</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Pornire înregistrare</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Oprire înregistrare</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocare</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Deblocare</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Activare zoom</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Dezactivare zoom</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Încheiere sesiune</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Părăsire sesiune</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Sigur doriți să încheiați sesiunea?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Sigur doriți să părăsiți sesiunea?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Bară de instrumente sesiune</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurare</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Dezactivare efect Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Afișează panoul întotdeauna deasupra</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Pornește odată cu computerul</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Afișează baloanele de ajutor</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Creează jurnal de conexiune</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Scalare prezentator</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Text pauză</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Locație înregistrări</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Informații proxy</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresă proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tip proxy</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Căutare actualizări</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] versiunea [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Selectați unde se salvează sesiunile înregistrate</translation>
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
        <translation>Numele de utilizator și/sau parola introduse 
sunt incorecte. Verificați informațiile introduse
la Informații cont.
Sau doriți să porniți acum o sesiune 
cu funcții de bază folosind contul gratuit integrat?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Utilizare profil standard</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fonturi</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Aldin</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subliniat</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>Panou</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Pornire sesiune</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Participare la sesiune</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificator</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Manager de profiluri</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informații cont</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Părăsire sesiune</translation>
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
        <translation>Transfer de fișiere</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selectare aplicații</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă albă</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Listă participanți</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Încheiere sesiune</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Întrerupere transmisie</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Blocare sesiune</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Anulare schimbare prezentator</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Schimbare prezentator</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Cedare control</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Nume prezentator: &lt;presenter_name&gt;
Numele dvs.: &lt;screen_name&gt;
ID sesiune: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; se reconectează.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; creează o sesiune.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Parolă: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>ID sesiune: &lt;session_key&gt; &lt;session_password_text&gt;
Participanți: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Control de la distanță al tastaturii și mouse-ului de către &lt;viewer_name&gt;.
Apăsați Ctrl + F12 pentru a relua controlul tastaturii și mouse-ului.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Se schimbă prezentatorul la &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Actualizare &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Se actualizează...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Actualizarea nu a reușit!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Versiunea nouă a fost salvată în:
%1
Instalați-o de acolo.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Prezentatorul v-a trimis următorul link.
Doriți să deschideți acest link în browser?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Prezentatorul v-a trimis următoarea adresă.
Nu este o pagină web și nu se deschide.</translation>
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
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Se testează conexiunea...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Subiect:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizator:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Participant:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Început:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durată:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID sesiune:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Așteptați.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sesiunea nu a început încă.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Veți fi conectat automat
când organizatorul pornește sesiunea.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informații apel de conferință</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 oră</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n oră</numerusform>
            <numerusform>%n ore</numerusform>
            <numerusform>%n de ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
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
        <translation>Tablă albă</translation>
    </message>
</context>
</TS>
