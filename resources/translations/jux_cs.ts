<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Ukončování...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>RELACE POZASTAVENA</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Adresa webové služby není nakonfigurována. Nastavte %1 (a %2 jako záložní) v %3 nebo v %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Opravdu chcete relaci opustit?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Je k dispozici verze %1. Stáhnout ji nyní?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Zadejte své jméno.</translation>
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
        <translation>Klikněte na odkaz níže a připojte se k mé relaci &lt;app_name&gt; 

&lt;url_join_session&gt;

Na vyžádání zadejte následující údaje o relaci: 
ID relace: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Heslo relace: &lt;session_password&gt;
&lt;pwd_line_end&gt;Přihlášení k relaci: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Připojte se k mé relaci &lt;app_name&gt;</translation>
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
        <translation>Odeslat soubory</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Jste nový organizátor relace.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Účastník odmítl stát se prezentujícím.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Účastník se připojil k relaci.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
se připojil(a) k relaci.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
opustil(a) relaci.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
je nyní prezentující</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
je prezentující</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Relace skončila.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; odmítl(a) stát se prezentujícím.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Standardní profil</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profil byl úspěšně uložen.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profil nelze uložit.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil byl úspěšně odstraněn.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profil nelze odstranit ze serveru.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Zástupce</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Hledat v:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Název &amp;souboru:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Soubory typu:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dopředu</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadřazený adresář</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Vytvořit novou složku</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Pohled se seznamem</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Podrobný pohled</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Vybrat</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Najít adresář</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Adresář:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Adresáře</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nová složka</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Přejmenovat</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Ukázat skryté soubory</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Postranní panel</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Naposledy navštívené</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Jít zpět</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Jít dopředu</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Jít do rodičovského adresáře</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Vytvořit novou složku</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Změnit na režim pohledu se seznamem</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Změnit na režim s podrobným pohledem</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Soubor %1 již existuje.
Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Soubor se nepodařilo nalézt.
Ověřte, prosím, že byl zadán správný název souboru.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Adresář se nepodařilo nalézt.
Ověřte, prosím, že byl zadán správný název adresáře.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Jste si jistý, že %1 chcete smazat?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; je chráněn proti zápisu.
Přesto chcete soubor smazat?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Adresář se nepodařilo smazat.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum změny</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Máte vzdálené ovládání klávesnice a myši.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Vzdálené ovládání klávesnice a myši bylo zakázáno.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Vzdálené ovládání klávesnice a myši bylo odmítnuto.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Účastník vám odmítl předat vzdálené ovládání.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Vzdálené ovládání klávesnice a myši zakázáno.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
má vzdálené ovládání.
Stisknutím Ctrl + F12 znovu získáte ovládání klávesnice a myši.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>nepodporováno</translation>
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
        <translation>Ověření se nezdařilo (nesprávné uživatelské jméno nebo heslo).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Účet je zakázán.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Bylo dosaženo maximálního počtu souběžných relací.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID relace není k dispozici.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Použité jméno je příliš dlouhé.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Nepodporovaná verze protokolu. Použijte nejnovější verzi.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Relace ještě nezačala.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Bylo dosaženo maximálního počtu účastníků.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Relace byla uzamčena.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; se nemůže znovu připojit k relaci. Ověřte, že jste připojeni k internetu, a znovu se připojte ke schůzce.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Nesprávný požadavek na server.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Nesprávné ID relace. Zkontrolujte je a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Relaci nyní nelze spustit. Zkuste to znovu později.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Relaci nelze spustit.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Připojení k relaci se nezdařilo.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Nelze se připojit k serveru &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Připojení k relaci se nezdařilo.
Nelze komunikovat se serverem.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Relace skončila.
Prezentující vás odpojil.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Relace zahájena.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Relace zahájena.
Relace se nahrává.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Čekejte prosím...
Obrazovku vzdáleného počítače nelze zobrazit.
Vzdálený počítač možná vyžaduje místní vstup, aby mohl pokračovat.</translation>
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
        <translation>Řízení uživatelských účtů (UAC) systému Windows je aktivní.
Čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Chcete získat vlastní účet?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Je zdarma!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Stačí zadat jméno a e-mailovou adresu a kliknout na tlačítko OK. Ihned vám vytvoříme bezplatný účet. Údaje o účtu vám zašleme e-mailem.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Příjmení</translation>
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
        <translation>Zadejte své jméno.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Zadejte své příjmení.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Zadejte svou e-mailovou adresu.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Zadejte platnou e-mailovou adresu.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Zadejte heslo.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Vytvořili jsme vám účet [appname].
Zkontrolujte svůj e-mail.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Zadaná e-mailová adresa se již používá.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Nový účet se nepodařilo vytvořit.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Výběr aplikací</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Pomocí funkce výběru aplikací můžete zvolit, která okna aplikací se mají zobrazit a která skrýt.[newline][newline]Stačí zrušit zaškrtnutí oken aplikací, která chcete skrýt. [newline][newline]Okno náhledu přesně ukazuje, jak účastníci vidí vaši obrazovku.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Skrýt vše</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Kliknutím vyberete jinou barvu skrytých oblastí</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Výběr aplikací</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Je k dispozici nová verze!
Chcete ji nyní nainstalovat?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Je k dispozici nová verze! Obsahuje důležité nové funkce, které vyžadují aktualizaci.
Pokud aktualizaci zrušíte, [app_name] se ukončí.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Žádná nová verze není k dispozici!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Zobrazit tuto bublinovou nápovědu.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Žádost o změnu prezentujícího</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Byli jste požádáni, abyste se stali prezentujícím 
a povolili vzdálené ovládání. Přijímáte?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Byli jste požádáni, abyste se stali prezentujícím.
Přijímáte?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Než přijmete kliknutím na „Ano“, zavřete všechna důvěrná okna.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Výběr aplikací</translation>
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
        <translation>Všichni</translation>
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
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Kliknutím zahájíte chat</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo společnosti</translation>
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
        <translation>[app_name] se nemohl připojit. Ověřte, zda jste připojeni k internetu.
&lt;br&gt;&lt;br&gt;
Pokud v počítači používáte osobní firewall, ujistěte se, že má [app_name] povoleno připojení k internetu.
&lt;br&gt;&lt;br&gt;
Pokyny, jak povolit [app_name] v osobním firewallu, najdete na tomto webu:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Pokud osobní firewall nemáte, pracujete pravděpodobně ve firemní síti a [app_name] nedokázal automaticky zjistit nastavení proxy serveru. V takovém případě zadejte údaje o proxy serveru ručně.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Pokud údaje o proxy serveru firemní sítě neznáte, obraťte se na správce systému nebo technickou podporu IT.
&lt;br/&gt;&lt;br/&gt;
Pokud se stále nemůžete připojit, vyhledejte řešení v sekci Podpora na našem webu nebo kontaktujte tým podpory [app_name].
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
        <translation>Zadejte port proxy serveru od 1 do 65535.</translation>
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
        <translation>Proxy server odmítl spojení. Zkontrolujte uživatelské jméno a heslo pro proxy.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Proxy server není dostupný. Zkontrolujte adresu a port proxy.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Ovládací lišta</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Nové aplikace</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Hlavní panel &amp; systémová okna</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Tapeta</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Hlavní panel a systémová okna</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Vždy použít pro soubory od tohoto uživatele</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odmítnout</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> V tomto umístění již existují soubory se stejným názvem. Nové soubory budou uloženy pod očíslovanými názvy. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Zadejte složku pro soubory.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Složku nelze vytvořit. Zvolte jinou složku.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Účastník</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vybrat složku</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... a %n další soubor</numerusform>
            <numerusform>... a %n další soubory</numerusform>
            <numerusform>... a %n dalších souborů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 chce do vašeho počítače přenést %n soubor.
Celková velikost je %2</numerusform>
            <numerusform>%1 chce do vašeho počítače přenést %n soubory.
Celková velikost všech souborů je %2</numerusform>
            <numerusform>%1 chce do vašeho počítače přenést %n souborů.
Celková velikost všech souborů je %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bajtů</translation>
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
        <translation>Chcete-li přenést soubory účastníkům, klikněte na tlačítko „Přidat“, vyberte soubory k přenosu, vyberte příjemce a klikněte na „Odeslat“.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Příjemci</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Vybrat soubory</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Odesílání souboru: %1  %2%
Celkový průběh: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Přijímání souboru: %1 %2%
Celkový průběh: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Tabule umožňuje kreslit na obrazovku.[newline][newline]Kliknutím pravým tlačítkem kdekoli na obrazovce se vrátíte k běžnému ukazateli myši.[newline][newline]Používání tabule můžete povolit i ostatním účastníkům.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabule</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Tloušťka</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Účastníci</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Všichni uživatelé</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Volná ruka</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Vyplněný obdélník</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Vyplněná elipsa</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Šipka doprava</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Šipka doleva</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Vyplněná šipka doprava</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Vyplněná šipka doleva</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserové ukazovátko</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Obrázek se nepodařilo uložit do
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Aby se účastníci připojili k vaší relaci, musí v prohlížeči otevřít přihlašovací adresu URL, zadat ID relace, heslo relace (pouze pokud jste je nastavili) a své jméno a poté kliknout na tlačítko Připojit se k relaci. Za několik sekund uvidí vaši obrazovku.</translation>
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
        <translation>Spojení se serverem bylo ztraceno. Probíhá pokus o obnovení.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Relace vyprší za
10 minut.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Relace vyprší za
5 minut.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Relace vyprší za
jednu minutu.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Čeká se na prezentujícího...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Připojování k relaci...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Připojit se k relaci</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Připojit se k relaci</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Chcete-li se připojit k relaci, požádejte organizátora o 9místné ID relace a zadejte ho sem.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Připojit se k relaci</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relace</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše jméno</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Opravdu chcete aplikaci ukončit?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Opravdu chcete relaci opustit?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organizátor opouští relaci</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Jste prezentující a organizátor relace. Když relaci opustíte, skončí pro všechny účastníky.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Jste organizátorem relace. Když relaci opustíte, můžete ji ukončit pro všechny účastníky nebo předat roli organizátora někomu jinému.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Co chcete udělat?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Vrátit se do relace.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Ukončit relaci pro všechny.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Předat roli organizátora:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (prezentující)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Předat ovládání</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Zakázat (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Změnit prezentujícího</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Zrušit změnu prezentujícího</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>„žádní diváci“</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Zpráva</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Mění se prezentující...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Nastavit jako výchozí</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Tento proxy server vyžaduje ověření</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Váš proxy server nebo přístup k internetu je chráněn heslem.

Zadejte jméno a heslo, které používáte k připojení k internetu nebo k přihlášení do Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Uživatel proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Heslo pro proxy</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Uživatelské jméno, heslo a doména pro proxy mohou obsahovat pouze západoevropská písmena. Zkontrolujte zadané údaje.</translation>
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
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všichni</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Žádost o vzdálené ovládání</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ano, předat ovládání</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Chcete-li znovu získat ovládání klávesnice a myši, stiskněte Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Chcete předat ovládání klávesnice a myši účastníkovi %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Vzdálená klávesnice</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Vzdáleně ovládáte počítač se systémem Linux. Vzdálené klávesové zkratky zatím nejsou pro Linux podporovány.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Vzdálené klávesové zkratky</translation>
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
        <translation>Zahájit relaci</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Zahájit relaci</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Dnešní naplánované relace</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Nemáte oprávnění vytvořit relaci.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Žádné naplánované relace.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Denně</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Relaci nelze naplánovat. Chyba serveru.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Dosáhli jste limitu naplánovaných relací.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Relaci nelze naplánovat. Tato relace již byla naplánována.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Aktualizace se nezdařila, protože relace byla odstraněna.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Aktualizace se nezdařila, protože relace právě probíhá.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Odstranění se nezdařilo, protože relace právě probíhá.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Nelze komunikovat se serverem.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Nová</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Pátek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Neděle</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Relace skončila</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Relace skončila.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Chcete [app_name] používat i vy?&lt;br&gt;Kliknutím na odkaz stáhnete software pro organizátory.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Zadejte ID relace.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Zadejte 9místné ID relace.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Seznam účastníků</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Požádejte hosty, aby otevřeli přihlašovací adresu URL a zadali 9místné ID relace, nebo klikněte na následující ikonu a pozvěte účastníky:[newline][icon1][newline][newline]Chcete-li změnit prezentujícího, klikněte na rozbalovací nabídku a vyberte nového prezentujícího. Chcete-li povolit vzdálené ovládání, klikněte na rozbalovací nabídku a vyberte účastníka, který bude moci ovládat vaši klávesnici a myš.[newline][newline]Ovládací lišta relace umožňuje relaci pozastavit, nahrávat a zamknout.[newline][newline]Hlavní panel nabídek zpřístupňuje další funkce, jako je tabule, chat a přenos souborů.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Požádejte hosty, aby zadali 9místné ID relace, nebo klikněte na následující ikonu a pozvěte účastníky:[newline][icon1][newline][newline]Chcete-li změnit prezentujícího, klikněte na rozbalovací nabídku a vyberte nového prezentujícího. Chcete-li povolit vzdálené ovládání, klikněte na rozbalovací nabídku a vyberte účastníka, který bude moci ovládat vaši klávesnici a myš.[newline][newline]Ovládací lišta relace umožňuje relaci pozastavit, nahrávat a zamknout.[newline][newline]Hlavní panel nabídek zpřístupňuje další funkce, jako je tabule, chat a přenos souborů.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Seznam účastníků</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Relace</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlášení</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentující</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ovládání</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Zbývající čas na připojení prvního účastníka.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Odeslání URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Změnit barvu</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Odeslat informace o relaci e-mailem</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopírovat informace o relaci</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopírovat ID relace</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Zadejte nové jméno</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Opravdu chcete odpojit 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Bez emotikonu</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Souhlasím</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Nesouhlasím</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Rychleji, prosím</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Pomaleji, prosím</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Jsem spokojen</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Nejsem spokojen</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Mám dotaz</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Chci něco říct</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Nepřítomen</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Tato relace je chráněna heslem.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Zadejte heslo relace.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relace</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Připojit se k relaci</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Prezentující</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Divák</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Zakázat službu</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Povolit službu</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkce</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kvalita obrazu</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Nejvyšší rychlost</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Nejvyšší kvalita</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Okamžité vykreslení obrazovky</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Měřítko prezentujícího</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabule</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Seznam účastníků</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ukazatel</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit nahrávání</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit nahrávání</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknout</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odemknout</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Zapnout zvětšení</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Vypnout zvětšení</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Ukončit relaci</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Opustit relaci</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Opravdu chcete relaci ukončit?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Opravdu chcete relaci opustit?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Panel nástrojů relace</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Vypnout efekt Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel vždy navrchu</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Spouštět při spuštění počítače</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Zobrazovat bublinovou nápovědu</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Vytvářet protokol připojení</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Měřítko prezentujícího</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Text při pozastavení</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Umístění nahrávek</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Údaje o proxy serveru</translation>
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
        <translation>Vyhledat aktualizace</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] verze [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Vyberte, kam ukládat nahrané relace</translation>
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
        <translation>Zadané uživatelské jméno nebo heslo 
je nesprávné. Zkontrolujte údaje zadané
v části Informace o účtu.
Nebo chcete nyní zahájit relaci 
se základními funkcemi pomocí vestavěného bezplatného účtu?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Použít standardní profil</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>&amp;Podtržené</translation>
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
        <translation>Zahájit relaci</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Připojit se k relaci</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Plánovač</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Správce profilů</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informace o účtu</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Opustit relaci</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zvětšení</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Výběr aplikací</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabule</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Seznam účastníků</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Ukončit relaci</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Pozastavit přenos</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Zamknout relaci</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Zrušit změnu prezentujícího</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Změnit prezentujícího</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Předat ovládání</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Jméno prezentujícího: &lt;presenter_name&gt;
Vaše jméno: &lt;screen_name&gt;
ID relace: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; se znovu připojuje.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; vytváří relaci.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Heslo: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>ID relace: &lt;session_key&gt; &lt;session_password_text&gt;
Účastníci: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Vzdálené ovládání klávesnice a myši: &lt;viewer_name&gt;.
Stisknutím Ctrl + F12 znovu získáte ovládání klávesnice a myši.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Prezentující se mění na &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Aktualizace &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aktualizace...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Aktualizace se nezdařila!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Nová verze byla uložena do:
%1
Nainstalujte ji odtud.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Prezentující vám poslal následující odkaz.
Chcete tento odkaz otevřít v prohlížeči?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Prezentující vám poslal následující adresu.
Nejedná se o webovou stránku, proto nebude otevřena.</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Testování připojení...</translation>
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
        <translation>Začátek:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Doba trvání:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID relace:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Čekejte prosím.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Relace ještě nezačala.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Budete připojeni automaticky,
jakmile organizátor relaci zahájí.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informace o konferenčním hovoru</translation>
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
            <numerusform>%n hodin</numerusform>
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
        <translation>Tabule</translation>
    </message>
</context>
</TS>
