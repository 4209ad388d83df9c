<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>S&apos;està sortint...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESSIÓ EN PAUSA</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>No hi ha cap adreça del servei web configurada. Definiu %1 (i %2 com a alternativa) a %3 o a %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Segur que voleu abandonar la sessió?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>La versió %1 està disponible. La voleu baixar ara?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Introduïu el vostre nom.</translation>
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
        <translation>Feu clic a l&apos;enllaç següent per unir-vos a la meva sessió de &lt;app_name&gt; 

&lt;url_join_session&gt;

Quan se us demani, introduïu la informació de la sessió següent: 
ID de sessió: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Contrasenya de la sessió: &lt;session_password&gt;
&lt;pwd_line_end&gt;URL d&apos;accés: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Uniu-vos a la meva sessió de &lt;app_name&gt;</translation>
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
        <translation>Envia fitxers</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Sou el nou organitzador de la sessió.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>El participant ha rebutjat ser el presentador.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>El participant s&apos;ha unit a la sessió.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
s&apos;ha unit a la sessió.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
ha sortit de la sessió.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
ara és el presentador</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
és el presentador</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>La sessió ha finalitzat.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; ha rebutjat ser el presentador.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Perfil estàndard</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>El perfil s&apos;ha desat correctament.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>No s&apos;ha pogut desar el perfil.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>El perfil s&apos;ha suprimit correctament.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>No s&apos;ha pogut suprimir el perfil del servidor.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Fitxer</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Drecera</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Cerca a:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom de fitxer:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fitxers de tipus:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Endavant</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Directori superior</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crea una carpeta nova</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de llista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista de detall</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Obre</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Obre</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>De&amp;sa</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Tria</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Desa com a</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Cerca de directori</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Directori:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directoris</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fitxers</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Carpeta nova</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Carpeta &amp;nova</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Can&amp;via de nom</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Suprimeix</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostra fitxers &amp;ocults</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Llocs recents</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Retrocedeix</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Avança</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Va al directori superior</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Crea una carpeta nova</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Canvia al mode de vista de llista</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Canvia al mode de vista de detall</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ja existeix.
El voleu substituir?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
No s&apos;ha trobat el fitxer.
Comproveu que s&apos;ha indicat el nom correcte del fitxer.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
No s&apos;ha trobat el directori.
Comproveu que s&apos;ha indicat el nom correcte del directori.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Esteu segur que voleu suprimir «%1»?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>«%1» està protegit contra escriptura.
El voleu suprimir igualment?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>No s&apos;ha pogut suprimir el directori.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Mida</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipus</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificació</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinador</translation>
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
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Obre</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplica</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Teniu el control remot del teclat i el ratolí.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>S&apos;ha desactivat el control remot del teclat i el ratolí.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>S&apos;ha denegat el control remot del teclat i el ratolí.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>El participant ha rebutjat cedir-vos el control remot.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Control remot del teclat i el ratolí desactivat.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
té el control remot.
Premeu Ctrl + F12 per recuperar el control del teclat i el ratolí.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>no compatible</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Ha fallat l&apos;autenticació (nom d&apos;usuari o contrasenya incorrectes).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Compte desactivat.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>S&apos;ha assolit el nombre màxim de sessions simultànies.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>L&apos;ID de sessió no està disponible.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>El nom que heu utilitzat és massa llarg.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Versió de protocol no compatible. Utilitzeu la versió més recent.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>La sessió encara no ha començat.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>S&apos;ha assolit el nombre màxim de participants.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>La sessió s&apos;ha bloquejat.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; no es pot tornar a connectar a la sessió. Comproveu que esteu connectat a Internet i torneu a unir-vos a la reunió.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Sol·licitud al servidor incorrecta.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>ID de sessió incorrecte. Comproveu-lo i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Ara no es pot iniciar cap sessió. Torneu-ho a provar més tard.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>No es pot iniciar la sessió.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>No us heu pogut unir a la sessió.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>No es pot connectar al servidor de &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>No us heu pogut unir a la sessió.
No es pot comunicar amb el servidor.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>La sessió ha finalitzat.
El presentador us ha desconnectat.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>S&apos;ha iniciat la sessió.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>S&apos;ha iniciat la sessió.
S&apos;està enregistrant la sessió.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Espereu...
No es pot veure la pantalla de l&apos;ordinador remot.
És possible que l&apos;ordinador remot necessiti una entrada local per continuar.</translation>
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
        <translation>El Control de comptes d&apos;usuari (UAC) de Windows és actiu.
Espereu...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Voleu obtenir un compte propi?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>És gratuït!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Només cal que introduïu el vostre nom i l&apos;adreça electrònica i feu clic al botó D&apos;acord; us crearem un compte gratuït immediatament. Us enviarem un correu electrònic amb les dades del compte.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Cognoms</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adreça electrònica</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contrasenya</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Introduïu el vostre nom.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Introduïu els vostres cognoms.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Introduïu la vostra adreça electrònica.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Indiqueu una adreça electrònica vàlida.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Introduïu una contrasenya.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Us hem creat un compte de [appname].
Comproveu el vostre correu electrònic.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>L&apos;adreça electrònica indicada ja està en ús.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>No s&apos;ha pogut crear el compte nou.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Selecció d&apos;aplicacions</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Amb la selecció d&apos;aplicacions podeu triar quines finestres d&apos;aplicació voleu mostrar o amagar.[newline][newline]Només cal que desmarqueu les finestres d&apos;aplicació que vulgueu amagar. [newline][newline]La finestra de previsualització mostra exactament com veuran la pantalla els participants.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Amaga-ho tot</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra-ho tot</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Feu clic per seleccionar un altre color per a les àrees amagades</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selecció d&apos;aplicacions</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Hi ha una versió nova disponible!
Voleu actualitzar ara?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Hi ha una versió nova disponible! Conté funcions noves importants que requereixen una actualització.
[app_name] es tancarà si cancel·leu l&apos;actualització.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>No hi ha cap versió nova disponible!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Mostra aquest globus d&apos;ajuda.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Sol·licitud de canvi de presentador</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Se us ha demanat que sigueu el presentador 
i que permeteu el control remot. Hi accepteu?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Se us ha demanat que sigueu el presentador.
Hi accepteu?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Abans d&apos;acceptar fent clic a «Sí», tanqueu totes les finestres confidencials.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selecció d&apos;aplicacions</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>Xat</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Xat de grup</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Tots</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Xat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Per a:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envia</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Feu clic aquí per xatejar</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logotip de l&apos;empresa</translation>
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
        <translation>[app_name] no s&apos;ha pogut connectar. Comproveu que esteu connectat a Internet.
&lt;br&gt;&lt;br&gt;
Si feu servir un tallafoc personal a l&apos;ordinador, assegureu-vos que [app_name] està habilitat i té permís per connectar-se a Internet.
&lt;br&gt;&lt;br&gt;
Si necessiteu instruccions per habilitar [app_name] al tallafoc personal, visiteu el lloc web següent:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Si no teniu cap tallafoc personal, probablement treballeu en una xarxa corporativa i [app_name] no ha pogut detectar automàticament la configuració del proxy. En aquest cas, introduïu manualment la informació del proxy.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Si no coneixeu la informació del proxy de la vostra xarxa corporativa, poseu-vos en contacte amb l&apos;administrador del sistema o el servei d&apos;assistència informàtica.
&lt;br/&gt;&lt;br/&gt;
Si encara no us podeu connectar, cerqueu una solució a la secció d&apos;Assistència del nostre lloc web o poseu-vos en contacte amb l&apos;equip d&apos;assistència de [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adreça del proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port del proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipus de proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Introduïu un port de proxy entre 1 i 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Sense proxy</translation>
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
        <translation>El servidor intermediari ha rebutjat la connexió. Comproveu l&apos;usuari i la contrasenya del proxy.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>No s&apos;ha pogut arribar al servidor intermediari. Comproveu l&apos;adreça i el port del proxy.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Barra de control</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Aplicacions noves</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escriptori</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Barra de tasques &amp; finestres del sistema</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fons de pantalla</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Barra de tasques i finestres del sistema</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Transferència de fitxers</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Transferència de fitxers</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Aplica sempre als fitxers transferits per aquest usuari</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rebutja</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Ja existeixen fitxers amb el mateix nom en aquesta ubicació. Els fitxers nous es desaran amb noms numerats. Voleu continuar?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Indiqueu la carpeta per als fitxers.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>No s&apos;ha pogut crear la carpeta. Trieu-ne una altra.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Un participant</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Selecciona una carpeta</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... i %n fitxer més</numerusform>
            <numerusform>... i %n fitxers més</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 vol transferir %n fitxer al vostre ordinador.
La mida total és %2</numerusform>
            <numerusform>%1 vol transferir %n fitxers al vostre ordinador.
La mida total de tots els fitxers és %2</numerusform>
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
        <translation>Per transferir fitxers als participants, feu clic a «Afegeix», seleccioneu els fitxers que voleu transferir i els destinataris i, a continuació, feu clic a «Envia».[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferència de fitxers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fitxers</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Afegeix</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinataris</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecciona fitxers</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>S&apos;està enviant el fitxer: %1  %2%
Progrés total: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>S&apos;està rebent el fitxer: %1 %2%
Progrés total: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>La pissarra us permet dibuixar a la pantalla.[newline][newline]Feu clic amb el botó dret a qualsevol lloc de la pantalla per tornar al punter normal del ratolí.[newline][newline]També podeu permetre que altres participants facin servir la pissarra.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Pissarra</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eines</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Gruix</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Esborra-ho tot</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tots els usuaris</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Desa el fitxer</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Mà alçada</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rectangle ple</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>El·lipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>El·lipse plena</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Fletxa dreta</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Fletxa esquerra</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Fletxa dreta plena</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Fletxa esquerra plena</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Punter làser</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>No s&apos;ha pogut desar la imatge a
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Per unir-se a la vostra sessió, els participants han d&apos;obrir l&apos;URL d&apos;accés al navegador, introduir l&apos;ID de sessió, la contrasenya de la sessió (només si n&apos;heu activat una) i el seu nom, i fer clic al botó Uneix-te a la sessió. Al cap d&apos;uns segons, els participants veuran la vostra pantalla.</translation>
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
        <translation>S&apos;ha perdut la connexió amb el servidor. S&apos;està intentant restablir-la.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>La sessió caducarà d&apos;aquí a
10 minuts.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>La sessió caducarà d&apos;aquí a
5 minuts.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>La sessió caducarà d&apos;aquí a
un minut.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>S&apos;està esperant el presentador...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>S&apos;està connectant a la sessió...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Uneix-te a la sessió</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Uneix-te a la sessió</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Per unir-vos a una sessió, demaneu a l&apos;organitzador l&apos;ID de sessió de 9 dígits i introduïu-lo aquí.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Uneix-te a la sessió</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de sessió</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>El vostre nom</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Segur que voleu sortir de l&apos;aplicació?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Segur que voleu abandonar la sessió?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>L&apos;organitzador abandona la sessió</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Sou el presentador i l&apos;organitzador de la sessió. Quan l&apos;abandoneu, la sessió finalitza per a tots els participants.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Sou l&apos;organitzador de la sessió. Quan abandoneu la sessió, podeu finalitzar-la per a tots els participants o passar el rol d&apos;organitzador a una altra persona.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Què voleu fer?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Torna a la sessió.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Finalitza la sessió per a tothom.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Passa el rol d&apos;organitzador a</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (presentador)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Cedeix el control</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Desactiva (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Canvia el presentador</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Cancel·la el canvi de presentador</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«cap espectador»</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Missatge</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>S&apos;està canviant el presentador...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Defineix com a predeterminat</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Aquest proxy requereix autenticació</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>El vostre proxy o accés a Internet està protegit amb contrasenya.

Introduïu el nom i la contrasenya que feu servir per connectar-vos a Internet o iniciar la sessió al Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Usuari del proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Contrasenya del proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domini</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>L&apos;usuari, la contrasenya i el domini del proxy només poden contenir lletres d&apos;Europa occidental. Comproveu el que heu escrit.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Per a:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envia</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tots</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Retalla</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Enganxa</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Retalla</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Enganxa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecciona-ho tot</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Sol·licitud de control remot</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Sí, cedeix el control remot</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Per recuperar el control del teclat i el ratolí, premeu Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Voleu cedir el control del teclat i el ratolí a %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Teclat remot</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Esteu controlant remotament un ordinador Linux. Les combinacions de tecles remotes encara no són compatibles amb Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Combinacions de tecles remotes</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Esc</source>
        <translation>Ctrl+Maj+Esc</translation>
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
        <translation>Inicia una sessió</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Inicia una sessió</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Sessions programades per a avui</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>No teniu permís per crear una sessió.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>S&apos;està carregant...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>No hi ha cap sessió programada.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Diàriament</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>No es pot programar la sessió. Error del servidor.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Heu arribat al límit de sessions programades.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>No es pot programar la sessió. Aquesta sessió ja està programada.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>L&apos;actualització ha fallat perquè la sessió s&apos;ha suprimit.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>L&apos;actualització ha fallat perquè la sessió està en curs.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>La supressió ha fallat perquè la sessió està en curs.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>No es pot comunicar amb el servidor.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Inicia</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n hores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n hores</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Dilluns</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dimarts</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Dimecres</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Dijous</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Divendres</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Dissabte</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Diumenge</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sessió finalitzada</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>La sessió ha finalitzat.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Voleu fer servir [app_name] personalment?&lt;br&gt;Feu clic a l&apos;enllaç per baixar el programari d&apos;organitzador.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Introduïu un ID de sessió.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Introduïu un ID de sessió de 9 dígits.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Llista de participants</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Digueu als convidats que vagin a l&apos;URL d&apos;accés i introdueixin l&apos;ID de sessió de 9 dígits, o feu clic a la icona següent per convidar participants:[newline][icon1][newline][newline]Per canviar de presentador, feu clic al menú desplegable i seleccioneu el presentador nou. Per permetre el control remot, feu clic al menú desplegable i seleccioneu el participant que podrà controlar el vostre teclat i ratolí.[newline][newline]La barra de control de la sessió us permet posar en pausa, enregistrar i bloquejar la sessió.[newline][newline]La barra de menú principal us permet fer servir funcions addicionals com la pissarra, el xat i la transferència de fitxers.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Digueu als convidats que introdueixin l&apos;ID de sessió de 9 dígits, o feu clic a la icona següent per convidar participants:[newline][icon1][newline][newline]Per canviar de presentador, feu clic al menú desplegable i seleccioneu el presentador nou. Per permetre el control remot, feu clic al menú desplegable i seleccioneu el participant que podrà controlar el vostre teclat i ratolí.[newline][newline]La barra de control de la sessió us permet posar en pausa, enregistrar i bloquejar la sessió.[newline][newline]La barra de menú principal us permet fer servir funcions addicionals com la pissarra, el xat i la transferència de fitxers.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Llista de participants</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessió</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contrasenya</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accés</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentador</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Temps que queda perquè s&apos;uneixi el primer participant.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Canvia el nom</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconnecta</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Envia un URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Canvia el color</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Envia la informació de la sessió per correu</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Copia la informació de la sessió</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Copia l&apos;ID de sessió</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Introduïu el nom nou</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Segur que voleu desconnectar 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Sense emoticona</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Hi estic d&apos;acord</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>No hi estic d&apos;acord</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Més ràpid, si us plau</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Més a poc a poc, si us plau</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Estic satisfet</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>No estic satisfet</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Tinc una pregunta</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>M&apos;agradaria dir una cosa</translation>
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
        <translation>Aquesta sessió està protegida amb contrasenya.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Introduïu la contrasenya de la sessió.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de sessió</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contrasenya</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Uneix-te a la sessió</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Paràmetres</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Presentador</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Espectador</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Desactiva el servei</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Activa el servei</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funcions</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualitat d&apos;imatge</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Màxima velocitat</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Màxima qualitat</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Actualització instantània de la pantalla</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Escala del presentador</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Defineix</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferència de fitxers</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Pissarra</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrament</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificacions</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Xat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Llista de participants</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Punter</translation>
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
        <translation>Continua</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Inicia l&apos;enregistrament</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Atura l&apos;enregistrament</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueja</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloqueja</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Activa el zoom</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Desactiva el zoom</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Finalitza la sessió</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Abandona la sessió</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Segur que voleu finalitzar la sessió?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Segur que voleu abandonar la sessió?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Barra d&apos;eines de la sessió</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Paràmetres</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Paràmetres</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferències</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuració</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Desactiva l&apos;efecte Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Mostra el tauler sempre a sobre</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Inicia amb l&apos;ordinador</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Mostra els globus d&apos;ajuda</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Crea un registre de connexió</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Escala del presentador</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Text de pausa</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Ubicació dels enregistraments</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Informació del proxy</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adreça</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipus</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca actualitzacions</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] versió [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paràmetres</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Seleccioneu on voleu desar les sessions enregistrades</translation>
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
        <translation>El nom d&apos;usuari o la contrasenya que heu introduït 
no són correctes. Comproveu la informació introduïda
a Informació del compte.
O bé, voleu iniciar ara una sessió 
amb funcions bàsiques amb el compte gratuït integrat?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Utilitza el perfil estàndard</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Tipus de lletra</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negreta</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subratllat</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>Tauler</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Inicia una sessió</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Uneix-te a la sessió</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paràmetres</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificador</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestor de perfils</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informació del compte</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Abandona la sessió</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Xat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferència de fitxers</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selecció d&apos;aplicacions</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Pissarra</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Llista de participants</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Finalitza la sessió</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Posa en pausa la transmissió</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Bloqueja la sessió</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Cancel·la el canvi de presentador</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrament</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Previsualització</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Canvia el presentador</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Cedeix el control</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Nom del presentador: &lt;presenter_name&gt;
El vostre nom: &lt;screen_name&gt;
ID de sessió: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; s&apos;està tornant a connectar.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; està creant una sessió.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Contrasenya: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>ID de sessió: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Control remot del teclat i el ratolí per part de &lt;viewer_name&gt;.
Premeu Ctrl + F12 per recuperar el control del teclat i el ratolí.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>S&apos;està canviant el presentador a &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Actualització de &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>S&apos;està actualitzant...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>L&apos;actualització ha fallat!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>La versió nova s&apos;ha desat a:
%1
Instal·leu-la des d&apos;allà.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>El presentador us ha enviat l&apos;enllaç següent.
Voleu obrir aquest enllaç al navegador?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>El presentador us ha enviat l&apos;adreça següent.
No és una pàgina web i no s&apos;obrirà.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>velmio::ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>S&apos;està provant la connexió...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organitzador:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Participant:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inici:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durada:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID de sessió:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Espereu.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>La sessió encara no ha començat.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Us connectareu automàticament
quan l&apos;organitzador iniciï la sessió.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informació de la conferència telefònica</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n hores</numerusform>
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
        <translation>Pissarra</translation>
    </message>
</context>
</TS>
