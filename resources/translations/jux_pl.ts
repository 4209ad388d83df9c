<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Zamykanie...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESJA WSTRZYMANA</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Nie skonfigurowano adresu usługi sieciowej. Ustaw %1 (i %2 jako zapasowy) w %3 lub w %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Czy na pewno chcesz opuścić sesję?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Dostępna jest wersja %1. Pobrać ją teraz?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Wpisz swoje imię.</translation>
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
        <translation>Kliknij poniższe łącze, aby dołączyć do mojej sesji &lt;app_name&gt; 

&lt;url_join_session&gt;

Gdy pojawi się monit, wprowadź następujące informacje o sesji: 
Identyfikator sesji: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Hasło sesji: &lt;session_password&gt;
&lt;pwd_line_end&gt;Logowanie do sesji: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Dołącz do mojej sesji &lt;app_name&gt;</translation>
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
        <translation>Wyślij pliki</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Jesteś nowym organizatorem sesji.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Uczestnik odmówił zostania prezenterem.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Uczestnik dołączył do sesji.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
dołącza do sesji.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
opuszcza sesję.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
jest teraz prezenterem</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
jest prezenterem</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Sesja zakończona.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; odmawia zostania prezenterem.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Profil standardowy</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profil został zapisany.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Nie można zapisać profilu.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil został usunięty.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Nie można usunąć profilu z serwera.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Nazwa &amp;pliku:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Pliki rodzaju:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Powrót</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Katalog wyżej</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Utwórz nowy katalog</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zachowaj</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Wybierz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zachowaj jako</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Znajdź katalog</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Katalog:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Katalogi</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy katalog</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nowy katalog</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Zmień nazwę</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Pokaż &amp;ukryte pliki</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Pasek boczny</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Ostatnie miejsca</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Przejdź dalej</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Przejdź do katalogu wyżej</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Utwórz nowy katalog</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Pokaż listę</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Pokaż szczegóły</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Brak pliku.
Sprawdź podaną nazwę pliku.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Brak katalogu.
Sprawdź podaną nazwę katalogu.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Czy na pewno chcesz usunąć &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; jest zabezpieczony przed zapisem.
Czy na pewno chcesz go usunąć?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Nie można usunąć katalogu.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Masz zdalne sterowanie klawiaturą i myszą.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Zdalne sterowanie klawiaturą i myszą zostało wyłączone.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Odmówiono zdalnego sterowania klawiaturą i myszą.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Uczestnik odmówił przekazania Ci zdalnego sterowania.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Zdalne sterowanie klawiaturą i myszą wyłączone.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
ma zdalne sterowanie.
Naciśnij Ctrl + F12, aby odzyskać kontrolę nad klawiaturą i myszą.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>nieobsługiwane</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>błąd %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Uwierzytelnianie nie powiodło się (nieprawidłowa nazwa użytkownika lub hasło).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Konto zostało wyłączone.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Osiągnięto maksymalną liczbę jednoczesnych sesji.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Identyfikator sesji jest niedostępny.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Użyta nazwa jest za długa.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Nieobsługiwana wersja protokołu. Użyj najnowszej wersji.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Sesja jeszcze się nie rozpoczęła.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Osiągnięto maksymalną liczbę uczestników.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sesja została zablokowana.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; nie może ponownie połączyć się z sesją. Sprawdź połączenie z internetem i ponownie dołącz do spotkania.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Nieprawidłowe żądanie serwera.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Nieprawidłowy identyfikator sesji. Sprawdź go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Nie można teraz rozpocząć sesji. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Nie można rozpocząć sesji.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Nie udało się dołączyć do sesji.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Nie można połączyć się z serwerem &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Nie udało się dołączyć do sesji.
Nie można nawiązać komunikacji z serwerem.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sesja zakończona.
Prezenter rozłączył Cię.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sesja rozpoczęta.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Sesja rozpoczęta.
Trwa nagrywanie sesji.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Proszę czekać...
Nie możesz wyświetlić ekranu komputera zdalnego.
Komputer zdalny może wymagać lokalnego działania, aby kontynuować.</translation>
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
        <translation>Kontrola konta użytkownika (UAC) systemu Windows jest aktywna.
Proszę czekać...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Chcesz mieć własne konto?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>To nic nie kosztuje!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Wystarczy wpisać imię, nazwisko i adres e-mail, a następnie kliknąć przycisk OK — od razu utworzymy dla Ciebie bezpłatne konto. Dane konta wyślemy Ci pocztą e-mail.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Wpisz imię.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Wpisz nazwisko.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Wpisz adres e-mail.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Podaj prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Wpisz hasło.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Utworzyliśmy dla Ciebie konto [appname].
Sprawdź pocztę e-mail.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Podany adres e-mail jest już używany.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Nie udało się utworzyć nowego konta.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Wybór aplikacji</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Funkcja wyboru aplikacji pozwala wybrać, które okna aplikacji mają być widoczne, a które ukryte.[newline][newline]Wystarczy odznaczyć okna aplikacji, które chcesz ukryć. [newline][newline]Okno podglądu pokazuje dokładnie, jak uczestnicy widzą Twój ekran.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Ukryj wszystko</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Kliknij, aby wybrać inny kolor ukrytych obszarów</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Wybór aplikacji</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Dostępna jest nowa wersja!
Czy chcesz ją teraz zainstalować?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Dostępna jest nowa wersja! Zawiera ważne nowe funkcje, które wymagają aktualizacji.
Jeśli anulujesz aktualizację, [app_name] zostanie zamknięty.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Brak nowej wersji!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Pokaż tę wskazówkę w dymku.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Prośba o zmianę prezentera</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Poproszono Cię o zostanie prezenterem 
i zezwolenie na zdalne sterowanie. Akceptujesz?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Poproszono Cię o zostanie prezenterem.
Akceptujesz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Zanim zaakceptujesz, klikając „Tak”, zamknij wszystkie poufne okna.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Wybór aplikacji</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Czat grupowy</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Wszyscy</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Kliknij tutaj, aby czatować</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo firmy</translation>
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
        <translation>[app_name] nie może nawiązać połączenia. Sprawdź, czy masz połączenie z Internetem.
&lt;br&gt;&lt;br&gt;
Jeśli na komputerze używasz osobistej zapory, upewnij się, że [app_name] ma zezwolenie na łączenie się z Internetem.
&lt;br&gt;&lt;br&gt;
Instrukcje dotyczące odblokowania [app_name] w osobistej zaporze znajdziesz w witrynie:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Jeśli nie masz osobistej zapory, prawdopodobnie pracujesz w sieci firmowej, a [app_name] nie wykrył automatycznie konfiguracji serwera proxy. W takim przypadku wprowadź dane serwera proxy ręcznie.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Jeśli nie znasz danych serwera proxy sieci firmowej, skontaktuj się z administratorem systemu lub działem pomocy IT.
&lt;br/&gt;&lt;br/&gt;
Jeśli nadal nie możesz nawiązać połączenia, poszukaj rozwiązania w dziale Pomoc techniczna w naszej witrynie lub skontaktuj się z zespołem pomocy technicznej [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adres proxy</translation>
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
        <translation>Wpisz port serwera proxy z zakresu od 1 do 65535.</translation>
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
        <translation>Serwer proxy odrzucił połączenie. Sprawdź nazwę użytkownika i hasło proxy.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Nie można połączyć się z serwerem proxy. Sprawdź adres i port proxy.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Pasek sterowania</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Nowe aplikacje</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Pasek zadań &amp; okna systemowe</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Tapeta</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Pasek zadań i okna systemowe</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Zawsze stosuj do plików od tego użytkownika</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> W tej lokalizacji istnieją już pliki o tej samej nazwie. Nowe pliki zostaną zapisane pod numerowanymi nazwami. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Wskaż folder na pliki.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Nie można utworzyć folderu. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Uczestnik</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... i %n inny plik</numerusform>
            <numerusform>... i %n inne pliki</numerusform>
            <numerusform>... i %n innych plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 chce przesłać %n plik na Twój komputer.
Łączny rozmiar: %2</numerusform>
            <numerusform>%1 chce przesłać %n pliki na Twój komputer.
Łączny rozmiar wszystkich plików: %2</numerusform>
            <numerusform>%1 chce przesłać %n plików na Twój komputer.
Łączny rozmiar wszystkich plików: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bajtów</translation>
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
        <translation>Aby przesłać pliki uczestnikom, kliknij przycisk „Dodaj”, wybierz pliki do przesłania, wybierz odbiorców i kliknij „Wyślij”.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Odbiorcy</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Wysyłanie pliku: %1  %2%
Postęp całkowity: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Odbieranie pliku: %1 %2%
Postęp całkowity: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Tablica umożliwia rysowanie na ekranie.[newline][newline]Kliknij prawym przyciskiem myszy w dowolnym miejscu ekranu, aby powrócić do zwykłego wskaźnika myszy.[newline][newline]Możesz też zezwolić innym uczestnikom na korzystanie z tablicy.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Uczestnicy</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Wymaż wszystko</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Wszyscy użytkownicy</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Odręcznie</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Wypełniony prostokąt</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Wypełniona elipsa</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Strzałka w prawo</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Strzałka w lewo</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Wypełniona strzałka w prawo</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Wypełniona strzałka w lewo</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Wskaźnik laserowy</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Nie można zapisać obrazu w
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Aby dołączyć do Twojej sesji, uczestnicy otwierają w przeglądarce adres URL logowania, wprowadzają identyfikator sesji, hasło sesji (tylko jeśli je włączono) oraz swoje imię, a następnie klikają przycisk Dołącz do sesji. Po kilku sekundach uczestnicy zobaczą Twój ekran.</translation>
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
        <translation>Utracono połączenie z serwerem. Trwa próba przywrócenia.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sesja wygaśnie za
10 minut.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sesja wygaśnie za
5 minut.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sesja wygaśnie za
jedną minutę.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Oczekiwanie na prezentera...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Łączenie z sesją...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Dołącz do sesji</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Dołącz do sesji</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Aby dołączyć do sesji, poproś organizatora o 9-cyfrowy identyfikator sesji i wpisz go tutaj.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Dołącz do sesji</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Identyfikator sesji</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Twoje imię</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Czy na pewno chcesz zamknąć aplikację?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Czy na pewno chcesz opuścić sesję?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organizator opuszcza sesję</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Jesteś prezenterem i organizatorem sesji. Gdy ją opuścisz, sesja zakończy się dla wszystkich uczestników.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Jesteś organizatorem sesji. Opuszczając sesję, możesz zakończyć ją dla wszystkich uczestników lub przekazać rolę organizatora innej osobie.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Wróć do sesji.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Zakończ sesję dla wszystkich.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Przekaż rolę organizatora:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (prezenter)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Przekaż sterowanie</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Wyłącz (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Zmień prezentera</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Anuluj zmianę prezentera</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>„brak widzów”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Zmiana prezentera...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Ustaw jako domyślny</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Ten serwer proxy wymaga uwierzytelnienia</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Serwer proxy lub dostęp do Internetu jest chroniony hasłem.

Wpisz nazwę użytkownika i hasło, których używasz do łączenia się z Internetem lub logowania do systemu Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Użytkownik proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Hasło proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domena</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Nazwa użytkownika, hasło i domena serwera proxy mogą zawierać tylko litery zachodnioeuropejskie. Sprawdź wprowadzone dane.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszyscy</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Prośba o zdalne sterowanie</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Tak, przekaż sterowanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Aby odzyskać kontrolę nad klawiaturą i myszą, naciśnij Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Czy chcesz przekazać sterowanie klawiaturą i myszą uczestnikowi %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Zdalna klawiatura</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Zdalnie sterujesz komputerem z systemem Linux. Zdalne skróty klawiszowe nie są jeszcze obsługiwane w systemie Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Zdalne skróty klawiszowe</translation>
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
        <translation>nd.</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Rozpocznij sesję</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Rozpocznij sesję</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Dzisiejsze zaplanowane sesje</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Nie masz uprawnień do tworzenia sesji.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Ładowanie...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Brak zaplanowanych sesji.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Nie można zaplanować sesji. Błąd serwera.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Osiągnięto limit zaplanowanych sesji.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Nie można zaplanować sesji. Ta sesja została już zaplanowana.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Aktualizacja nie powiodła się, ponieważ sesja została usunięta.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Aktualizacja nie powiodła się, ponieważ sesja właśnie trwa.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Usuwanie nie powiodło się, ponieważ sesja właśnie trwa.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Nie można nawiązać komunikacji z serwerem.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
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
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sesja zakończona</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesja została zakończona.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Chcesz sam korzystać z [app_name]?&lt;br&gt;Kliknij łącze, aby pobrać oprogramowanie dla organizatorów.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Wpisz identyfikator sesji.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Wpisz 9-cyfrowy identyfikator sesji.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Lista uczestników</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Poproś gości, aby otworzyli adres URL logowania i wpisali 9-cyfrowy identyfikator sesji, lub kliknij poniższą ikonę, aby zaprosić uczestników:[newline][icon1][newline][newline]Aby zmienić prezentera, kliknij menu rozwijane i wybierz nowego prezentera. Aby zezwolić na zdalne sterowanie, kliknij menu rozwijane i wybierz uczestnika, który będzie mógł sterować Twoją klawiaturą i myszą.[newline][newline]Pasek sterowania sesją umożliwia wstrzymanie, nagrywanie i zablokowanie sesji.[newline][newline]Główny pasek menu daje dostęp do dodatkowych funkcji, takich jak tablica, czat i przesyłanie plików.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Poproś gości, aby wpisali 9-cyfrowy identyfikator sesji, lub kliknij poniższą ikonę, aby zaprosić uczestników:[newline][icon1][newline][newline]Aby zmienić prezentera, kliknij menu rozwijane i wybierz nowego prezentera. Aby zezwolić na zdalne sterowanie, kliknij menu rozwijane i wybierz uczestnika, który będzie mógł sterować Twoją klawiaturą i myszą.[newline][newline]Pasek sterowania sesją umożliwia wstrzymanie, nagrywanie i zablokowanie sesji.[newline][newline]Główny pasek menu daje dostęp do dodatkowych funkcji, takich jak tablica, czat i przesyłanie plików.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista uczestników</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezenter</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Pozostały czas na dołączenie pierwszego uczestnika.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Wysyłanie adresu URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Zmień kolor</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Wyślij informacje o sesji e-mailem</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopiuj informacje o sesji</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopiuj identyfikator sesji</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Wpisz nową nazwę</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Czy na pewno chcesz rozłączyć 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Bez emotikony</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Zgadzam się</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Nie zgadzam się</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Szybciej, proszę</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Wolniej, proszę</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Jestem zadowolony</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Jestem niezadowolony</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Mam pytanie</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Chcę coś powiedzieć</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Nieobecny</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Ta sesja jest chroniona hasłem.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Wpisz hasło sesji.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Identyfikator sesji</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Dołącz do sesji</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Prezenter</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Widz</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Wyłącz usługę</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Włącz usługę</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Jakość obrazu</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Najwyższa szybkość</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Najwyższa jakość</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Natychmiastowe budowanie ekranu</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala prezentera</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista uczestników</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Wskaźnik</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Włącz powiększenie</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Wyłącz powiększenie</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Zakończ sesję</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Opuść sesję</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Czy na pewno chcesz zakończyć sesję?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Czy na pewno chcesz opuścić sesję?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Pasek narzędzi sesji</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Wyłącz efekt Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Uruchamiaj przy starcie systemu</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Pokazuj wskazówki w dymkach</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Twórz dziennik połączenia</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala prezentera</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Tekst wstrzymania</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Lokalizacja nagrań</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Dane serwera proxy</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adres proxy</translation>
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
        <translation>Sprawdzaj aktualizacje</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] wersja [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Wybierz, gdzie zapisywać nagrane sesje</translation>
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
        <translation>Wprowadzona nazwa użytkownika i/lub hasło 
są nieprawidłowe. Sprawdź dane wprowadzone
w sekcji Informacje o koncie.
Czy zamiast tego chcesz teraz rozpocząć sesję 
z podstawowymi funkcjami, używając wbudowanego bezpłatnego konta?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Użyj profilu standardowego</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Czcionki</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Pogrubienie</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursywa</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>P&amp;odkreślenie</translation>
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
        <translation>Rozpocznij sesję</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Dołącz do sesji</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Menedżer profili</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informacje o koncie</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Opuść sesję</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Wybór aplikacji</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista uczestników</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Zakończ sesję</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Wstrzymaj transmisję</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Zablokuj sesję</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Anuluj zmianę prezentera</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Zmień prezentera</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Przekaż sterowanie</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Imię prezentera: &lt;presenter_name&gt;
Twoje imię: &lt;screen_name&gt;
Identyfikator sesji: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; ponownie nawiązuje połączenie.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; tworzy sesję.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Hasło: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>Identyfikator sesji: &lt;session_key&gt; &lt;session_password_text&gt;
Uczestnicy: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Zdalne sterowanie klawiaturą i myszą: &lt;viewer_name&gt;.
Naciśnij Ctrl + F12, aby odzyskać kontrolę nad klawiaturą i myszą.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Zmiana prezentera na &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Aktualizacja &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aktualizowanie...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Aktualizacja nie powiodła się!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Nowa wersja została zapisana w:
%1
Zainstaluj ją stamtąd.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Prezenter wysłał Ci następujące łącze.
Czy chcesz otworzyć je w przeglądarce?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Prezenter wysłał Ci następujący adres.
Nie jest to strona internetowa, więc nie zostanie otwarty.</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Testowanie połączenia...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Temat:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizator:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Uczestnik:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Początek:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Identyfikator sesji:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Proszę czekać.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sesja jeszcze się nie rozpoczęła.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Połączenie nastąpi automatycznie,
gdy organizator rozpocznie sesję.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informacje o połączeniu konferencyjnym</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 godzina</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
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
        <translation>Tablica</translation>
    </message>
</context>
</TS>
