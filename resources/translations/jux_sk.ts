<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Ukončuje sa...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>RELÁCIA POZASTAVENÁ</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Adresa webovej služby nie je nakonfigurovaná. Nastavte %1 (a %2 ako záložnú) v %3 alebo v %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Naozaj chcete opustiť reláciu?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>K dispozícii je verzia %1. Stiahnuť ju teraz?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Zadajte svoje meno.</translation>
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
        <translation>Kliknutím na prepojenie nižšie sa pripojíte k mojej relácii &lt;app_name&gt; 

&lt;url_join_session&gt;

Na požiadanie zadajte nasledujúce údaje o relácii: 
ID relácie: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Heslo relácie: &lt;session_password&gt;
&lt;pwd_line_end&gt;Prihlásenie do relácie: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Pripojte sa k mojej relácii &lt;app_name&gt;</translation>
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
        <translation>Odoslať súbory</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Ste nový organizátor relácie.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Účastník odmietol stať sa prezentujúcim.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Účastník sa pripojil k relácii.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
sa pripojil(a) k relácii.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
opustil(a) reláciu.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
je teraz prezentujúci</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
je prezentujúci</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Relácia sa skončila.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; odmietol(-la) stať sa prezentujúcim.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Štandardný profil</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profil sa úspešne uložil.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profil sa nedá uložiť.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil sa úspešne odstránil.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profil sa nepodarilo odstrániť zo servera.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Odkaz</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Hľadať v:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Názov súboru:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Súbory typu:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpred</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadradený priečinok</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Vytvoriť nový priečinok</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Zoznam</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaily</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Vybrať</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Nájsť priečinok</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Priečinok:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Priečinky</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Súbory</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nový priečinok</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nový priečinok</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>P&amp;remenovať</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Z&amp;mazať</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Zobraziť &amp;skryté súbory</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bočný panel</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Naposledy navštívené</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ísť späť</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ísť vpred</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ísť do nadradeného priečinka</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Vytvoriť nová priečinok</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Zmeniť do režimu zobrazenia zoznamu</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Zmeniť do režimu zobrazenia detailov</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 už existuje.
Chcete ho nahradiť?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Súbor nenájdený.
Prosím overte správnosť zadaného mena súboru.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Priečinok nenájdený.
Prosím overte správnosť zadaného mena priečinku.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Naozaj chcete zmazať &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; je chránený proti zápisu.
Chcete ho aj tak zmazať?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Priečinok sa nedá zmazať.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Dátum úpravy</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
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
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>Án&amp;o</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Máte vzdialené ovládanie klávesnice a myši.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Vzdialené ovládanie klávesnice a myši bolo zakázané.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Vzdialené ovládanie klávesnice a myši bolo zamietnuté.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Účastník vám odmietol odovzdať vzdialené ovládanie.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Vzdialené ovládanie klávesnice a myši zakázané.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
má vzdialené ovládanie.
Stlačením Ctrl + F12 znova získate ovládanie klávesnice a myši.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>nepodporované</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>chyba %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Overenie zlyhalo (nesprávne používateľské meno alebo heslo).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Účet je zakázaný.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Dosiahol sa maximálny počet súbežných relácií.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID relácie nie je k dispozícii.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Použité meno je príliš dlhé.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Nepodporovaná verzia protokolu. Použite najnovšiu verziu.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Relácia sa ešte nezačala.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Dosiahol sa maximálny počet účastníkov.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Relácia bola uzamknutá.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; sa nemôže znova pripojiť k relácii. Overte, či ste pripojení k internetu, a znova sa pripojte k schôdzi.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Nesprávna požiadavka na server.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Nesprávne ID relácie. Skontrolujte ho a skúste to znova.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Reláciu momentálne nemožno spustiť. Skúste to znova neskôr.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Reláciu nemožno spustiť.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Pripojenie k relácii zlyhalo.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Nedá sa pripojiť k serveru &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Pripojenie k relácii zlyhalo.
Nedá sa komunikovať so serverom.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Relácia sa skončila.
Prezentujúci vás odpojil.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Relácia sa začala.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Relácia sa začala.
Relácia sa nahráva.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Čakajte, prosím...
Obrazovku vzdialeného počítača nemožno zobraziť.
Vzdialený počítač možno vyžaduje miestny vstup, aby mohol pokračovať.</translation>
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
        <translation>Kontrola používateľských účtov (UAC) systému Windows je aktívna.
Čakajte...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Chcete získať vlastný účet?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Je zadarmo!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Stačí zadať meno a e-mailovú adresu a kliknúť na tlačidlo OK. Hneď vám vytvoríme bezplatný účet. Údaje o účte vám pošleme e-mailom.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Priezvisko</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mailová adresa</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Zadajte svoje meno.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Zadajte svoje priezvisko.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Zadajte svoju e-mailovú adresu.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Zadajte platnú e-mailovú adresu.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Zadajte heslo.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Vytvorili sme vám účet [appname].
Skontrolujte si e-mail.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Zadaná e-mailová adresa sa už používa.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Nový účet sa nepodarilo vytvoriť.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Výber aplikácií</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Pomocou funkcie výberu aplikácií môžete zvoliť, ktoré okná aplikácií sa majú zobraziť a ktoré skryť.[newline][newline]Stačí zrušiť začiarknutie okien aplikácií, ktoré chcete skryť. [newline][newline]Okno ukážky presne zobrazuje, ako účastníci vidia vašu obrazovku.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Skryť všetko</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Zobraziť všetko</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Kliknutím vyberiete inú farbu skrytých oblastí</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Výber aplikácií</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>K dispozícii je nová verzia!
Chcete ju teraz nainštalovať?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>K dispozícii je nová verzia! Obsahuje dôležité nové funkcie, ktoré vyžadujú aktualizáciu.
Ak aktualizáciu zrušíte, [app_name] sa ukončí.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Nie je k dispozícii žiadna nová verzia!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Zobraziť tento bublinový tip.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Žiadosť o zmenu prezentujúceho</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Boli ste požiadaní, aby ste sa stali prezentujúcim 
a povolili vzdialené ovládanie. Súhlasíte?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Boli ste požiadaní, aby ste sa stali prezentujúcim.
Súhlasíte?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Skôr ako kliknete na „Áno“, zatvorte všetky dôverné okná.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Výber aplikácií</translation>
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
        <translation>Skupinový chat</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Všetci</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Komu:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Kliknutím začnete chat</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo spoločnosti</translation>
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
        <translation>[app_name] sa nemohol pripojiť. Overte, či ste pripojení k internetu.
&lt;br&gt;&lt;br&gt;
Ak v počítači používate osobný firewall, uistite sa, že [app_name] má povolené pripojenie k internetu.
&lt;br&gt;&lt;br&gt;
Pokyny, ako povoliť [app_name] v osobnom firewalle, nájdete na tejto webovej lokalite:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Ak osobný firewall nemáte, pravdepodobne pracujete vo firemnej sieti a [app_name] nedokázal automaticky zistiť nastavenia proxy servera. V takom prípade zadajte údaje o proxy serveri ručne.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Ak nepoznáte údaje o proxy serveri firemnej siete, obráťte sa na správcu systému alebo technickú podporu IT.
&lt;br/&gt;&lt;br/&gt;
Ak sa stále nemôžete pripojiť, vyhľadajte riešenie v sekcii Podpora na našej webovej lokalite alebo kontaktujte tím podpory [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresa proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Typ proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Zadajte port proxy servera od 1 do 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Bez proxy</translation>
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
        <translation>Proxy server odmietol spojenie. Skontrolujte používateľské meno a heslo pre proxy.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Proxy server nie je dostupný. Skontrolujte adresu a port proxy.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Ovládacia lišta</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Nové aplikácie</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pracovná plocha</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Panel úloh &amp; systémové okná</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Tapeta</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Panel úloh a systémové okná</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Prenos súborov</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Prenos súborov</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Vždy použiť pre súbory od tohto používateľa</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odmietnuť</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> V tomto umiestnení už existujú súbory s rovnakým názvom. Nové súbory sa uložia pod očíslovanými názvami. Chcete pokračovať?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Zadajte priečinok pre súbory.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Priečinok sa nepodarilo vytvoriť. Vyberte iný priečinok.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Účastník</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vybrať priečinok</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... a ďalší %n súbor</numerusform>
            <numerusform>... a ďalšie %n súbory</numerusform>
            <numerusform>... a ďalších %n súborov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 chce do vášho počítača preniesť %n súbor.
Celková veľkosť je %2</numerusform>
            <numerusform>%1 chce do vášho počítača preniesť %n súbory.
Celková veľkosť všetkých súborov je %2</numerusform>
            <numerusform>%1 chce do vášho počítača preniesť %n súborov.
Celková veľkosť všetkých súborov je %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bajtov</translation>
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
        <translation>Ak chcete preniesť súbory účastníkom, kliknite na tlačidlo „Pridať“, vyberte súbory na prenos, vyberte príjemcov a kliknite na „Odoslať“.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prenos súborov</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Súbory</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Príjemcovia</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Vybrať súbory</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Odosiela sa súbor: %1  %2%
Celkový priebeh: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Prijíma sa súbor: %1 %2%
Celkový priebeh: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Tabuľa umožňuje kresliť na obrazovku.[newline][newline]Kliknutím pravým tlačidlom kdekoľvek na obrazovke sa vrátite k bežnému ukazovateľu myši.[newline][newline]Používanie tabule môžete povoliť aj ostatným účastníkom.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabuľa</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Hrúbka</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Účastníci</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Vymazať všetko</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Všetci používatelia</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Uložiť súbor</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Voľná ruka</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čiara</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Obdĺžnik</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Vyplnený obdĺžnik</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Vyplnená elipsa</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Šípka doprava</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Šípka doľava</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Vyplnená šípka doprava</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Vyplnená šípka doľava</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserové ukazovadlo</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Obrázok sa nepodarilo uložiť do
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Ak sa chcú účastníci pripojiť k vašej relácii, musia v prehliadači otvoriť prihlasovaciu URL adresu, zadať ID relácie, heslo relácie (len ak ste ho nastavili) a svoje meno a potom kliknúť na tlačidlo Pripojiť sa k relácii. O niekoľko sekúnd uvidia vašu obrazovku.</translation>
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
        <translation>Spojenie so serverom sa stratilo. Prebieha pokus o obnovenie.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Relácia vyprší o
10 minút.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Relácia vyprší o
5 minút.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Relácia vyprší o
jednu minútu.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Čaká sa na prezentujúceho...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Pripája sa k relácii...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pripojiť sa k relácii</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Pripojiť sa k relácii</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Ak sa chcete pripojiť k relácii, požiadajte organizátora o 9-miestne ID relácie a zadajte ho sem.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pripojiť sa k relácii</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relácie</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše meno</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Naozaj chcete ukončiť aplikáciu?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Naozaj chcete opustiť reláciu?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organizátor opúšťa reláciu</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Ste prezentujúci a organizátor relácie. Keď reláciu opustíte, skončí pre všetkých účastníkov.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Ste organizátorom relácie. Keď reláciu opustíte, môžete ju ukončiť pre všetkých účastníkov alebo odovzdať rolu organizátora niekomu inému.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Čo chcete urobiť?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Vrátiť sa do relácie.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Ukončiť reláciu pre všetkých.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Odovzdať rolu organizátora:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (prezentujúci)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Odovzdať ovládanie</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Zakázať (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Zmeniť prezentujúceho</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Zrušiť zmenu prezentujúceho</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>„žiadni diváci“</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Správa</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Mení sa prezentujúci...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Nastaviť ako predvolené</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Tento proxy server vyžaduje overenie</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Váš proxy server alebo prístup na internet je chránený heslom.

Zadajte meno a heslo, ktoré používate na pripojenie k internetu alebo na prihlásenie do Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Používateľ proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Heslo pre proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Doména</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Používateľské meno, heslo a doména pre proxy môžu obsahovať iba západoeurópske písmená. Skontrolujte zadané údaje.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Komu:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetci</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepiť</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepiť</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrať všetko</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Žiadosť o vzdialené ovládanie</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Áno, odovzdať ovládanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Ak chcete znova získať ovládanie klávesnice a myši, stlačte Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Chcete odovzdať ovládanie klávesnice a myši účastníkovi %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Vzdialená klávesnica</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Vzdialene ovládate počítač so systémom Linux. Vzdialené klávesové skratky zatiaľ nie sú pre Linux podporované.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Vzdialené klávesové skratky</translation>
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
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Spustiť reláciu</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Spustiť reláciu</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Dnešné naplánované relácie</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Nemáte povolenie vytvoriť reláciu.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Načítava sa...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Žiadne naplánované relácie.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Denne</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Reláciu nemožno naplánovať. Chyba servera.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Dosiahli ste limit naplánovaných relácií.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Reláciu nemožno naplánovať. Táto relácia už bola naplánovaná.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Aktualizácia zlyhala, pretože relácia bola odstránená.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Aktualizácia zlyhala, pretože relácia práve prebieha.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Odstránenie zlyhalo, pretože relácia práve prebieha.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Nedá sa komunikovať so serverom.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Nová</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Spustiť</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minúta</numerusform>
            <numerusform>%n minúty</numerusform>
            <numerusform>%n minút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodín</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodín</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondelok</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Utorok</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Streda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Štvrtok</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piatok</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Nedeľa</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Relácia sa skončila</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Relácia sa skončila.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Chcete [app_name] používať aj vy?&lt;br&gt;Kliknutím na prepojenie stiahnete softvér pre organizátorov.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Zadajte ID relácie.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Zadajte 9-miestne ID relácie.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Zoznam účastníkov</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Požiadajte hostí, aby otvorili prihlasovaciu adresu URL a zadali 9-miestne ID relácie, alebo kliknite na nasledujúcu ikonu a pozvite účastníkov:[newline][icon1][newline][newline]Ak chcete zmeniť prezentujúceho, kliknite na rozbaľovaciu ponuku a vyberte nového prezentujúceho. Ak chcete povoliť vzdialené ovládanie, kliknite na rozbaľovaciu ponuku a vyberte účastníka, ktorý bude môcť ovládať vašu klávesnicu a myš.[newline][newline]Ovládacia lišta relácie umožňuje reláciu pozastaviť, nahrávať a uzamknúť.[newline][newline]Hlavný panel ponúk sprístupňuje ďalšie funkcie, ako je tabuľa, chat a prenos súborov.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Požiadajte hostí, aby zadali 9-miestne ID relácie, alebo kliknite na nasledujúcu ikonu a pozvite účastníkov:[newline][icon1][newline][newline]Ak chcete zmeniť prezentujúceho, kliknite na rozbaľovaciu ponuku a vyberte nového prezentujúceho. Ak chcete povoliť vzdialené ovládanie, kliknite na rozbaľovaciu ponuku a vyberte účastníka, ktorý bude môcť ovládať vašu klávesnicu a myš.[newline][newline]Ovládacia lišta relácie umožňuje reláciu pozastaviť, nahrávať a uzamknúť.[newline][newline]Hlavný panel ponúk sprístupňuje ďalšie funkcie, ako je tabuľa, chat a prenos súborov.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Zoznam účastníkov</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Relácia</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prihlásenie</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentujúci</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ovládanie</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Zostávajúci čas na pripojenie prvého účastníka.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojiť</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Odoslanie URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Zmeniť farbu</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Poslať informácie o relácii e-mailom</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopírovať informácie o relácii</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopírovať ID relácie</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Zadajte nové meno</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Naozaj chcete odpojiť 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Bez emotikonu</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Súhlasím</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Nesúhlasím</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Rýchlejšie, prosím</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Pomalšie, prosím</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Som spokojný</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Nie som spokojný</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Mám otázku</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Chcem niečo povedať</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Neprítomný</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Táto relácia je chránená heslom.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Zadajte heslo relácie.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relácie</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pripojiť sa k relácii</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Prezentujúci</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Divák</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Zakázať službu</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Povoliť službu</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcie</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kvalita obrazu</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Najvyššia rýchlosť</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Najvyššia kvalita</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Okamžité vykreslenie obrazovky</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Mierka prezentujúceho</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Nastaviť</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prenos súborov</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabuľa</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nahrávanie</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Oznámenia</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Zoznam účastníkov</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ukazovateľ</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť nahrávanie</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Uzamknúť</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odomknúť</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Zapnúť zväčšenie</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Vypnúť zväčšenie</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Ukončiť reláciu</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Opustiť reláciu</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Naozaj chcete ukončiť reláciu?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Naozaj chcete opustiť reláciu?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Panel nástrojov relácie</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Predvoľby</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurácia</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Vypnúť efekt Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel vždy navrchu</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Spúšťať program pri spustení počítača</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Zobrazovať bublinové tipy</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Vytvárať denník pripojenia</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Mierka prezentujúceho</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Text pri pozastavení</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Umiestnenie nahrávok</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Údaje o proxy serveri</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresa proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Typ proxy</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Vyhľadať aktualizácie</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] verzia [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Vyberte, kam ukladať nahrané relácie</translation>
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
        <translation>Zadané používateľské meno alebo heslo 
je nesprávne. Skontrolujte údaje zadané
v časti Informácie o účte.
Alebo chcete teraz spustiť reláciu 
so základnými funkciami pomocou vstavaného bezplatného účtu?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Použiť štandardný profil</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Písma</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Tučné</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kurzíva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Podčiarknuté</translation>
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
        <translation>Spustiť reláciu</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pripojiť sa k relácii</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Plánovač</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Správca profilov</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informácie o účte</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Opustiť reláciu</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zväčšenie</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prenos súborov</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Výber aplikácií</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabuľa</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Zoznam účastníkov</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Ukončiť reláciu</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Pozastaviť prenos</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Uzamknúť reláciu</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Zrušiť zmenu prezentujúceho</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nahrávanie</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Ukážka</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Zmeniť prezentujúceho</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Odovzdať ovládanie</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Meno prezentujúceho: &lt;presenter_name&gt;
Vaše meno: &lt;screen_name&gt;
ID relácie: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; sa znova pripája.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; vytvára reláciu.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Heslo: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>ID relácie: &lt;session_key&gt; &lt;session_password_text&gt;
Účastníci: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Vzdialené ovládanie klávesnice a myši: &lt;viewer_name&gt;.
Stlačením Ctrl + F12 znova získate ovládanie klávesnice a myši.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Prezentujúci sa mení na &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Aktualizácia &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aktualizuje sa...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Aktualizácia zlyhala!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Nová verzia bola uložená do:
%1
Nainštalujte ju odtiaľ.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Prezentujúci vám poslal nasledujúce prepojenie.
Chcete ho otvoriť v prehliadači?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Prezentujúci vám poslal nasledujúcu adresu.
Nie je to webová stránka, preto sa neotvorí.</translation>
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
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Testuje sa pripojenie...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Téma:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizátor:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Účastník:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Začiatok:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Trvanie:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID relácie:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Čakajte, prosím.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Relácia sa ešte nezačala.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Budete pripojení automaticky,
keď organizátor reláciu spustí.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informácie o konferenčnom hovore</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 hodina</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodín</numerusform>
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
        <translation>Tabuľa</translation>
    </message>
</context>
</TS>
