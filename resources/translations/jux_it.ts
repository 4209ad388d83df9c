<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Chiusura in corso...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESSIONE IN PAUSA</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Nessun indirizzo del servizio web configurato. Impostare %1 (e %2 come alternativa) in %3 o in %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Abbandonare la sessione?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>È disponibile la versione %1. Scaricarla ora?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Inserire il nome.</translation>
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
        <translation>Fare clic sul collegamento seguente per partecipare alla mia sessione &lt;app_name&gt; 

&lt;url_join_session&gt;

Quando richiesto, immettere le seguenti informazioni sulla sessione: 
ID sessione: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Password sessione: &lt;session_password&gt;
&lt;pwd_line_end&gt;Accesso alla sessione: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Partecipa alla mia sessione &lt;app_name&gt;</translation>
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
        <translation>Invia file</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Lei è il nuovo organizzatore della sessione.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Il partecipante ha rifiutato di diventare relatore.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Il partecipante si è unito alla sessione.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
è entrato nella sessione.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
ha lasciato la sessione.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
è ora il relatore</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
è il relatore</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Sessione terminata.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; ha rifiutato di diventare relatore.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Profilo standard</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profilo salvato correttamente.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Impossibile salvare il profilo.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profilo eliminato correttamente.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Impossibile eliminare il profilo dal server.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Collegamento</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Cerca in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome del file:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>File di tipo:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vai avanti</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Cartella superiore</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crea nuova cartella</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista a elenco</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista dettagliata</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>S&amp;cegli</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Trova cartella</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nuova cartella</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostra i &amp;file nascosti</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra laterale</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Risorse recenti</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Vai indietro</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Vai alla cartella superiore</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Crea una nuova cartella</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Passa alla modalità vista a elenco</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Passa alla modalità vista dettagliata</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
File non trovato.
Verifica che sia stato inserito il nome corretto del file.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Cartella non trovata.
Verifica che sia stato inserito il nome corretto della cartella.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Sei sicuro di voler eliminare &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; è protetto da scrittura.
Vuoi eliminarlo comunque?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Impossibile rimuovere la cartella.</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data di modifica</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Si dispone del controllo remoto di tastiera e mouse.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Il controllo remoto di tastiera e mouse è stato disattivato.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Il controllo remoto di tastiera e mouse è stato negato.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Il partecipante ha rifiutato di cederLe il controllo remoto.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Controllo remoto di tastiera e mouse disattivato.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
ha il controllo remoto.
Premere Ctrl + F12 per riprendere il controllo di tastiera e mouse.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>non supportato</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>errore %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autenticazione non riuscita (nome utente o password errati).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Account disattivato.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>È stato raggiunto il numero massimo di sessioni simultanee.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID sessione non disponibile.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Il nome utilizzato è troppo lungo.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Versione del protocollo non supportata. Utilizzare la versione più recente.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>La sessione non è ancora iniziata.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>È stato raggiunto il numero massimo di partecipanti.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>La sessione è stata bloccata.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; non riesce a riconnettersi alla sessione. Verificare la connessione a Internet e partecipare di nuovo alla riunione.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Richiesta al server non corretta.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>ID sessione non corretto. Verificarlo e riprovare.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Impossibile avviare una sessione in questo momento. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Impossibile avviare la sessione.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Impossibile partecipare alla sessione.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Impossibile connettersi al server di &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Impossibile partecipare alla sessione.
Impossibile comunicare con il server.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sessione terminata.
Il relatore ha interrotto la Sua connessione.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sessione avviata.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Sessione avviata.
Registrazione della sessione in corso.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Attendere...
Impossibile visualizzare lo schermo del computer remoto.
Il computer remoto potrebbe richiedere un input locale per continuare.</translation>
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
        <translation>Il Controllo account utente (UAC) di Windows è attivo.
Attendere...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Desidera ottenere un account personale?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>È gratuito!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Basta inserire nome e indirizzo e-mail e fare clic sul pulsante OK: creeremo subito un account gratuito per Lei. Le invieremo un&apos;e-mail con i dati del Suo account.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Inserire il nome.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Inserire il cognome.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Inserire l&apos;indirizzo e-mail.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Specificare un indirizzo e-mail valido.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Inserire una password.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Abbiamo creato un account [appname] per Lei.
Controlli la Sua e-mail.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>L&apos;indirizzo e-mail specificato è già in uso.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Impossibile creare il nuovo account.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Selezione applicazioni</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Con la selezione delle applicazioni è possibile scegliere quali finestre delle applicazioni mostrare o nascondere.[newline][newline]Basta deselezionare le finestre delle applicazioni da nascondere. [newline][newline]La finestra di anteprima mostra esattamente come i partecipanti vedranno lo schermo.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Nascondi tutto</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Fare clic per selezionare un altro colore per le aree nascoste</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selezione applicazioni</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>È disponibile una nuova versione!
Aggiornare ora?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>È disponibile una nuova versione! Contiene nuove funzioni importanti che richiedono un aggiornamento.
[app_name] verrà chiuso se si annulla l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Nessuna nuova versione disponibile!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Mostra questo suggerimento.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Richiesta di cambio relatore</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Le è stato chiesto di diventare relatore 
e di consentire il controllo remoto. Accetta?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Le è stato chiesto di diventare relatore.
Accetta?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Prima di accettare facendo clic su &quot;Sì&quot;, chiudere tutte le finestre riservate.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selezione applicazioni</translation>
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
        <translation>Chat di gruppo</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Fare clic qui per chattare</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo aziendale</translation>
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
        <translation>[app_name] non è riuscito a connettersi. Verificare di essere connessi a Internet.
&lt;br&gt;&lt;br&gt;
Se sul computer è in uso un firewall personale, assicurarsi che [app_name] sia abilitato e autorizzato a connettersi a Internet.
&lt;br&gt;&lt;br&gt;
Per istruzioni su come abilitare [app_name] nel firewall personale, visitare il seguente sito web:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Se non si dispone di un firewall personale, probabilmente si lavora in una rete aziendale e [app_name] non è riuscito a rilevare automaticamente la configurazione del proxy. In questo caso, inserire manualmente i dati del proxy.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Se non si conoscono i dati del proxy della rete aziendale, contattare l&apos;amministratore di sistema o l&apos;help desk IT.
&lt;br/&gt;&lt;br/&gt;
Se non è ancora possibile connettersi, cercare una soluzione nella sezione Supporto del nostro sito web o contattare il team di supporto di [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Indirizzo proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Porta proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo di proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Inserire una porta proxy compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Nessuno</translation>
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
        <translation>Il server proxy ha rifiutato la connessione. Controllare nome utente e password del proxy.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Il server proxy non è raggiungibile. Controllare indirizzo e porta del proxy.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Barra di controllo</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Nuove applicazioni</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Barra delle applicazioni &amp; finestre di sistema</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Barra delle applicazioni e finestre di sistema</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Applica sempre ai file trasferiti da questo utente</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> In questo percorso esistono già file con lo stesso nome. I nuovi file verranno salvati con nomi numerati. Continuare?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Specificare la cartella per i file.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Impossibile creare la cartella. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Un partecipante</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... e %n altro file</numerusform>
            <numerusform>... e altri %n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 vuole trasferire %n file al computer.
Dimensione totale: %2</numerusform>
            <numerusform>%1 vuole trasferire %n file al computer.
Dimensione totale dei file: %2</numerusform>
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
        <translation>Per trasferire file ai partecipanti, fare clic su &quot;Aggiungi&quot;, selezionare i file da trasferire e i destinatari, quindi fare clic su &quot;Invia&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Invio file: %1  %2%
Avanzamento totale: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Ricezione file: %1 %2%
Avanzamento totale: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>La lavagna consente di disegnare sullo schermo.[newline][newline]Fare clic con il pulsante destro in un punto qualsiasi dello schermo per tornare al normale puntatore del mouse.[newline][newline]È anche possibile consentire ad altri partecipanti di usare la lavagna.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tutti gli utenti</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Mano libera</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rettangolo pieno</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Ellisse piena</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Freccia destra</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Freccia sinistra</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Freccia destra piena</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Freccia sinistra piena</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Puntatore laser</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Impossibile salvare l&apos;immagine in
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Per partecipare alla sessione, i partecipanti devono aprire l&apos;URL di accesso nel browser, immettere l&apos;ID sessione, la password della sessione (solo se è stata attivata) e il proprio nome, quindi fare clic sul pulsante Partecipa alla sessione. Dopo pochi secondi vedranno lo schermo condiviso.</translation>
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
        <translation>Connessione al server persa. Tentativo di ripristino in corso.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>La sessione scadrà tra
10 minuti.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>La sessione scadrà tra
5 minuti.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>La sessione scadrà tra
un minuto.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>In attesa del relatore...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Connessione alla sessione...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Partecipa alla sessione</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Partecipa alla sessione</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Per partecipare a una sessione, chiedere all&apos;organizzatore l&apos;ID sessione di 9 cifre e inserirlo qui.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Partecipa alla sessione</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sessione</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Uscire dall&apos;applicazione?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Abbandonare la sessione?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>L&apos;organizzatore sta abbandonando la sessione</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Lei è il relatore e l&apos;organizzatore della sessione. Quando abbandona la sessione, questa termina per tutti i partecipanti.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Lei è l&apos;organizzatore della sessione. Quando abbandona la sessione, può terminarla per tutti i partecipanti o cedere il ruolo di organizzatore a un&apos;altra persona.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Cosa desidera fare?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Torna alla sessione.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Termina la sessione per tutti.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Cedi il ruolo di organizzatore a</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (relatore)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Cedi controllo</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Disattiva (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Cambia relatore</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Annulla cambio relatore</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«nessuno spettatore»</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Cambio relatore in corso...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Imposta come predefinito</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Questo proxy richiede l&apos;autenticazione</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Il proxy o l&apos;accesso a Internet è protetto da password.

Inserire il nome e la password usati per connettersi a Internet o per accedere a Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nome utente proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Password proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Nome utente, password e dominio del proxy possono contenere solo caratteri dell&apos;Europa occidentale. Verificare i dati inseriti.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Richiesta di controllo remoto</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Sì, cedi il controllo remoto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Per riprendere il controllo di tastiera e mouse, premere Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Cedere il controllo di tastiera e mouse a %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Tastiera remota</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Si sta controllando in remoto un computer Linux. Le combinazioni di tasti remote non sono ancora supportate per Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Combinazioni di tasti remote</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Esc</source>
        <translation>Ctrl+Maiusc+Esc</translation>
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
        <translation>Avvia sessione</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Sessioni pianificate per oggi</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Non si dispone dell&apos;autorizzazione per creare una sessione.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Nessuna sessione pianificata.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Impossibile pianificare la sessione. Errore del server.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>È stato raggiunto il limite di sessioni pianificate.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Impossibile pianificare la sessione. Questa sessione è già stata pianificata.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Aggiornamento non riuscito perché la sessione è stata eliminata.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Aggiornamento non riuscito perché la sessione è in corso.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Eliminazione non riuscita perché la sessione è in corso.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Impossibile comunicare con il server.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sessione terminata</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>La sessione è terminata.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Desidera usare [app_name] personalmente?&lt;br&gt;Fare clic sul collegamento per scaricare il software per organizzatori.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Inserire un ID sessione.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Inserire un ID sessione di 9 cifre.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Elenco partecipanti</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Chiedere agli ospiti di aprire l&apos;URL di accesso e inserire l&apos;ID sessione di 9 cifre, oppure fare clic sull&apos;icona seguente per invitare i partecipanti:[newline][icon1][newline][newline]Per cambiare relatore, fare clic sul menu a discesa e selezionare il nuovo relatore. Per consentire il controllo remoto, fare clic sul menu a discesa e selezionare il partecipante che potrà controllare tastiera e mouse.[newline][newline]La barra di controllo della sessione consente di mettere in pausa, registrare e bloccare la sessione.[newline][newline]La barra dei menu principale consente di usare funzioni aggiuntive come lavagna, chat e trasferimento file.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Chiedere agli ospiti di inserire l&apos;ID sessione di 9 cifre, oppure fare clic sull&apos;icona seguente per invitare i partecipanti:[newline][icon1][newline][newline]Per cambiare relatore, fare clic sul menu a discesa e selezionare il nuovo relatore. Per consentire il controllo remoto, fare clic sul menu a discesa e selezionare il partecipante che potrà controllare tastiera e mouse.[newline][newline]La barra di controllo della sessione consente di mettere in pausa, registrare e bloccare la sessione.[newline][newline]La barra dei menu principale consente di usare funzioni aggiuntive come lavagna, chat e trasferimento file.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Elenco partecipanti</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Relatore</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Tempo rimanente per l&apos;ingresso del primo partecipante.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Invio URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Cambia colore</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Invia informazioni sessione via e-mail</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Copia informazioni sessione</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Copia ID sessione</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Inserire il nuovo nome</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Disconnettere 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Nessuna emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Sono d&apos;accordo</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Non sono d&apos;accordo</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Più veloce, per favore</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Più lento, per favore</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Sono soddisfatto</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Non sono soddisfatto</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Ho una domanda</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Vorrei dire qualcosa</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Assente</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Sessione protetta da password.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Inserire la password della sessione.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sessione</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Partecipa alla sessione</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Relatore</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spettatore</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Disattiva servizio</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Attiva servizio</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualità immagine</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Massima velocità</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Massima qualità</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Composizione immediata schermo</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Scala relatore</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Elenco partecipanti</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntatore</translation>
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
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Attiva zoom</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Disattiva zoom</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Termina sessione</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Abbandona sessione</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Terminare la sessione?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Abbandonare la sessione?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Barra degli strumenti della sessione</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Disattiva effetto Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Pannello sempre in primo piano</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Avvia all&apos;avvio del computer</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Mostra suggerimenti</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Crea registro connessione</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Scala relatore</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Testo pausa</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Percorso registrazioni</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Dati proxy</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] versione [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Selezionare dove salvare le sessioni registrate</translation>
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
        <translation>Il nome utente e/o la password inseriti 
non sono corretti. Verificare i dati inseriti
in Informazioni account.
In alternativa, avviare ora una sessione 
con funzioni di base usando l&apos;account gratuito integrato?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Usa profilo standard</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Grassetto</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Corsivo</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolineato</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>Pannello</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Partecipa alla sessione</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestione profili</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informazioni account</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Abbandona sessione</translation>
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
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selezione applicazioni</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Elenco partecipanti</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Termina sessione</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Sospendi trasmissione</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Blocca sessione</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Annulla cambio relatore</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Cambia relatore</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Cedi controllo</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Nome relatore: &lt;presenter_name&gt;
Il Suo nome: &lt;screen_name&gt;
ID sessione: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; si sta riconnettendo.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; sta creando una sessione.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Password: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>ID sessione: &lt;session_key&gt; &lt;session_password_text&gt;
Partecipanti: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Tastiera e mouse controllati in remoto da &lt;viewer_name&gt;.
Premere Ctrl + F12 per riprendere il controllo di tastiera e mouse.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Cambio relatore a &lt;viewer_name&gt; in corso.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Aggiornamento di &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aggiornamento in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Aggiornamento non riuscito!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>La nuova versione è stata salvata in:
%1
Installarla da lì.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Il relatore Le ha inviato il seguente collegamento.
Aprirlo nel browser?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Il relatore Le ha inviato il seguente indirizzo.
Non è una pagina web e non viene aperto.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Verifica connessione...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Argomento:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizzatore:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Partecipante:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID sessione:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Attendere.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>La sessione non è ancora iniziata.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Verrà connesso automaticamente
quando l&apos;organizzatore avvierà la sessione.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informazioni sulla teleconferenza</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 ora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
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
        <translation>Lavagna</translation>
    </message>
</context>
</TS>
