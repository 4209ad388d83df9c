<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bs" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Zatvaranje...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESIJA JE PAUZIRANA</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Adresa web usluge nije konfigurisana. Postavite %1 (i %2 kao rezervnu) u %3 ili u %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Želite li zaista napustiti sesiju?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Dostupna je verzija %1. Preuzeti je sada?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Unesite svoje ime.</translation>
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
        <translation>Kliknite na link ispod da biste se pridružili mojoj &lt;app_name&gt; sesiji 

&lt;url_join_session&gt;

Kada se to zatraži, unesite sljedeće podatke o sesiji: 
ID sesije: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Lozinka sesije: &lt;session_password&gt;
&lt;pwd_line_end&gt;Prijava na sesiju: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Pridružite se mojoj &lt;app_name&gt; sesiji</translation>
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
        <translation>Pošalji datoteke</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Vi ste novi organizator sesije.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Učesnik je odbio da postane prezenter.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Učesnik se pridružio sesiji.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
se pridružio sesiji.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
je napustio sesiju.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
je sada prezenter</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
je prezenter</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Sesija je završena.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; je odbio da postane prezenter.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Standardni profil</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profil je uspješno sačuvan.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Nije moguće sačuvati profil.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil je uspješno izbrisan.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profil nije moguće izbrisati sa servera.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Fascikla</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Prečica</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Traži u:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Naziv datoteke:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Datoteke tipa:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Naprijed</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadređena fascikla</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Kreiraj novu fasciklu</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Prikaz liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljan prikaz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvori</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sačuvaj</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Izaberi</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Sačuvaj kao</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Pronađi fasciklu</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Fascikla:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Fascikle</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova fascikla</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nova fascikla</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Preimenuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>O&amp;briši</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Prikaži &amp;skrivene datoteke</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bočna traka</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Nedavna mjesta</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Idi nazad</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Idi naprijed</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Idi u nadređenu fasciklu</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Kreiraj jednu novu fasciklu</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Prebaci na prikaz liste</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Prebaci na detaljan prikaz</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 već postoji.
Želite li je zamijeniti?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Datoteka nije pronađena.
Provjerite da li je naziv datoteke ispravan.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Fascikla nije pronađena.
Provjerite da li je naziv fascikle ispravan.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Jeste li sigurni da želite obrisati „%1“?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1“ je zaštićena od pisanja.
Želite li je ipak obrisati?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Fascikla nije mogla biti obrisana.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum izmjene</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Računar</translation>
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
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Primijeni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Imate daljinsko upravljanje tastaturom i mišem.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Daljinsko upravljanje tastaturom i mišem je onemogućeno.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Daljinsko upravljanje tastaturom i mišem je odbijeno.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Učesnik je odbio da vam da daljinsko upravljanje.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Daljinsko upravljanje tastaturom i mišem onemogućeno.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
ima daljinsko upravljanje.
Pritisnite Ctrl + F12 da povratite kontrolu nad tastaturom i mišem.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>nije podržano</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>greška %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autentifikacija nije uspjela (netačno korisničko ime ili lozinka).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Račun je onemogućen.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Dostignut je maksimalan broj istovremenih sesija.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID sesije nije dostupan.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Ime koje ste koristili je predugo.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Nepodržana verzija protokola. Koristite najnoviju verziju.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Sesija još nije počela.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Dostignut je maksimalan broj učesnika.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sesija je zaključana.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; se ne može ponovo povezati sa sesijom. Provjerite jeste li povezani na internet i ponovo se pridružite sastanku.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Neispravan zahtjev serveru.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Netačan ID sesije. Provjerite ga i pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Trenutno nije moguće pokrenuti sesiju. Pokušajte ponovo kasnije.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Nije moguće pokrenuti sesiju.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Pridruživanje sesiji nije uspjelo.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Povezivanje sa &lt;app_name&gt; serverom nije moguće.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Pridruživanje sesiji nije uspjelo.
Komunikacija sa serverom nije moguća.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sesija je završena.
Prezenter vas je isključio.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sesija je pokrenuta.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Sesija je pokrenuta.
Sesija se snima.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Sačekajte...
Ne možete vidjeti ekran udaljenog računara.
Udaljeni računar možda zahtijeva lokalni unos da bi nastavio.</translation>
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
        <translation>Windows kontrola korisničkog računa (UAC) je aktivna.
Sačekajte...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Želite li vlastiti račun?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Besplatno je!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Samo unesite svoje ime i adresu e-pošte i kliknite dugme „OK“, a mi ćemo vam odmah kreirati besplatan račun. Poslat ćemo vam e-poruku s podacima o računu.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Prezime</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresa e-pošte</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Unesite svoje ime.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Unesite svoje prezime.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Unesite svoju adresu e-pošte.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Navedite važeću adresu e-pošte.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Unesite lozinku.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Kreirali smo vam [appname] račun.
Provjerite svoju e-poštu.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Navedena adresa e-pošte se već koristi.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Kreiranje novog računa nije uspjelo.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Odabir aplikacija</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Pomoću funkcije odabira aplikacija možete odabrati koji će prozori aplikacija biti prikazani, a koji skriveni.[newline][newline]Samo poništite odabir prozora aplikacija koje želite sakriti. [newline][newline]Prozor pregleda prikazuje tačno kako učesnici vide vaš ekran.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Sakrij sve</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Prikaži sve</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Kliknite da odaberete drugu boju za skrivena područja</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Odabir aplikacija</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Dostupna je nova verzija!
Želite li je sada nadograditi?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Dostupna je nova verzija! Sadrži važne nove funkcije koje zahtijevaju ažuriranje.
[app_name] će se zatvoriti ako otkažete ažuriranje.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Nema nove verzije!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Prikaži ovaj oblačić sa savjetom.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Zahtjev za promjenu prezentera</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Pozvani ste da postanete prezenter 
i dozvolite daljinsko upravljanje. Prihvatate li?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Pozvani ste da postanete prezenter.
Prihvatate li?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Prije nego što prihvatite klikom na „Da“, zatvorite sve povjerljive prozore.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Odabir aplikacija</translation>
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
        <translation>Grupni chat</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Svi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Za:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Kliknite ovdje za chat</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo kompanije</translation>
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
        <translation>[app_name] se ne može povezati. Provjerite jeste li povezani na internet.
&lt;br&gt;&lt;br&gt;
Ako na računaru koristite lični firewall, provjerite je li aplikaciji [app_name] dozvoljeno povezivanje na internet.
&lt;br&gt;&lt;br&gt;
Uputstva za omogućavanje aplikacije [app_name] u ličnom firewallu potražite na sljedećoj web stranici:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Ako nemate lični firewall, vjerovatno radite u korporativnoj mreži, a [app_name] nije uspio automatski otkriti postavke proxy servera. U tom slučaju ručno unesite podatke o proxy serveru.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Ako ne znate podatke o proxy serveru korporativne mreže, obratite se sistemskom administratoru ili IT podršci.
&lt;br/&gt;&lt;br/&gt;
Ako se i dalje ne možete povezati, potražite rješenje u odjeljku „Podrška“ na našoj web stranici ili se obratite timu podrške za [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresa proxyja</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proxyja</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Vrsta proxyja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Unesite port proxyja od 1 do 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Bez proxyja</translation>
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
        <translation>Proxy server je odbio vezu. Provjerite korisničko ime i lozinku za proxy.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Proxy server nije dostupan. Provjerite adresu i port proxyja.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Kontrolna traka</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Nove aplikacije</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Radna površina</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Traka zadataka &amp; sistemski prozori</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Pozadina</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Traka zadataka i sistemski prozori</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Prijenos datoteka</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Prijenos datoteka</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Uvijek primijeni na datoteke ovog korisnika</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Prihvati</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Na ovoj lokaciji već postoje datoteke s istim imenom. Nove datoteke bit će sačuvane pod numerisanim imenima. Želite li nastaviti?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Unesite folder za datoteke.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Kreiranje foldera nije uspjelo. Odaberite drugi folder.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Učesnik</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Odaberite folder</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... i još %n datoteka</numerusform>
            <numerusform>... i još %n datoteke</numerusform>
            <numerusform>... i još %n datoteka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 želi prenijeti %n datoteku na vaš računar.
Ukupna veličina je %2</numerusform>
            <numerusform>%1 želi prenijeti %n datoteke na vaš računar.
Ukupna veličina svih datoteka je %2</numerusform>
            <numerusform>%1 želi prenijeti %n datoteka na vaš računar.
Ukupna veličina svih datoteka je %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bajtova</translation>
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
        <translation>Da biste prenijeli datoteke učesnicima, kliknite dugme „Dodaj“, odaberite datoteke koje želite prenijeti, odaberite primaoce i kliknite „Pošalji“.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prijenos datoteka</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Primaoci</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Odaberite datoteke</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Slanje datoteke: %1  %2%
Ukupan napredak: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Prijem datoteke: %1 %2%
Ukupan napredak: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Tabla vam omogućava da crtate po ekranu.[newline][newline]Kliknite desnom tipkom bilo gdje na ekranu da se vratite na uobičajeni pokazivač miša.[newline][newline]Možete i dozvoliti drugim učesnicima da koriste tablu.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alati</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Debljina</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Učesnici</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Obriši sve</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Svi korisnici</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Sačuvaj datoteku</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Slobodna ruka</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Pravougaonik</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Popunjen pravougaonik</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Popunjena elipsa</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Strelica desno</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Strelica lijevo</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Popunjena strelica desno</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Popunjena strelica lijevo</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserski pokazivač</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Slika nije mogla biti sačuvana u
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Da bi se pridružili vašoj sesiji, učesnici trebaju otvoriti URL za prijavu u pregledniku, unijeti ID sesije, lozinku sesije (samo ako ste je omogućili) i svoje ime, a zatim kliknuti na dugme „Pridruži se sesiji“. Nakon nekoliko sekundi učesnici će vidjeti vaš ekran.</translation>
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
        <translation>Veza sa serverom je prekinuta. Pokušava se ponovno povezivanje.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sesija ističe za
10 minuta.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sesija ističe za
5 minuta.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sesija ističe za
jednu minutu.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Čeka se prezenter...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Povezivanje sa sesijom...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pridruži se sesiji</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Pridruži se sesiji</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Da biste se pridružili sesiji, zatražite od organizatora 9-cifreni ID sesije i unesite ga ovdje.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pridruži se sesiji</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesije</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše ime</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Želite li zaista izaći iz aplikacije?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Želite li zaista napustiti sesiju?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organizator napušta sesiju</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Vi ste prezenter i organizator sesije. Kada napustite sesiju, ona se završava za sve učesnike.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Vi ste organizator sesije. Kada napustite sesiju, možete je završiti za sve učesnike ili prenijeti ulogu organizatora na nekog drugog.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Šta želite uraditi?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Vrati se u sesiju.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Završi sesiju za sve.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Prenesi ulogu organizatora na</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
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
        <translation>Daj kontrolu</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Onemogući (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Promijeni prezentera</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Otkaži promjenu prezentera</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>„nema gledalaca“</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Poruka</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Mijenjanje prezentera...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Postavi kao zadano</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Ovaj proxy zahtijeva autentifikaciju</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Vaš proxy ili pristup internetu zaštićen je lozinkom.

Unesite ime i lozinku koje koristite za povezivanje na internet ili prijavu u Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Korisničko ime za proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Lozinka za proxy</translation>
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
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Korisničko ime, lozinka i domena za proxy mogu sadržavati samo zapadnoevropska slova. Provjerite šta ste unijeli.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Za:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Svi</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Odaberi sve</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Zahtjev za daljinsko upravljanje</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Da, daj daljinsko upravljanje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Da povratite kontrolu nad tastaturom i mišem, pritisnite Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Želite li učesniku %1 dati kontrolu nad tastaturom i mišem?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Daljinska tastatura</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Daljinski upravljate Linux računarom. Daljinske kombinacije tipki još nisu podržane za Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Daljinske kombinacije tipki</translation>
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
        <translation>Pokreni sesiju</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Pokreni sesiju</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Današnje zakazane sesije</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Nemate dozvolu za kreiranje sesije.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Učitavanje...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Nema zakazanih sesija.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Dnevno</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Zakazivanje sesije nije uspjelo. Greška servera.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Dostigli ste ograničenje broja zakazanih sesija.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Zakazivanje sesije nije uspjelo. Ova sesija je već zakazana.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Ažuriranje nije uspjelo jer je sesija izbrisana.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Ažuriranje nije uspjelo jer je sesija trenutno u toku.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Brisanje nije uspjelo jer je sesija trenutno u toku.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Komunikacija sa serverom nije moguća.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Pokreni</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minuta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n sat</numerusform>
            <numerusform>%n sata</numerusform>
            <numerusform>%n sati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n sat</numerusform>
            <numerusform>%n sata</numerusform>
            <numerusform>%n sati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Ponedjeljak</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Utorak</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Srijeda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Četvrtak</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Petak</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Subota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Nedjelja</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sesija je završena</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesija je završena.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Želite li i sami koristiti [app_name]?&lt;br&gt;Kliknite vezu da preuzmete softver za organizatore.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Unesite ID sesije.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Unesite ID sesije od 9 cifara.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Lista učesnika</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Recite gostima da otvore URL za prijavu i unesu 9-cifreni ID sesije ili kliknite sljedeću ikonu da pozovete učesnike:[newline][icon1][newline][newline]Da promijenite prezentera, kliknite padajući meni i odaberite novog prezentera. Da dozvolite daljinsko upravljanje, kliknite padajući meni i odaberite učesnika koji će moći upravljati vašom tastaturom i mišem.[newline][newline]Kontrolna traka sesije omogućava vam da pauzirate, snimate i zaključate sesiju.[newline][newline]Glavna traka menija omogućava vam dodatne funkcije kao što su tabla, chat i prijenos datoteka.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Recite gostima da unesu 9-cifreni ID sesije ili kliknite sljedeću ikonu da pozovete učesnike:[newline][icon1][newline][newline]Da promijenite prezentera, kliknite padajući meni i odaberite novog prezentera. Da dozvolite daljinsko upravljanje, kliknite padajući meni i odaberite učesnika koji će moći upravljati vašom tastaturom i mišem.[newline][newline]Kontrolna traka sesije omogućava vam da pauzirate, snimate i zaključate sesiju.[newline][newline]Glavna traka menija omogućava vam dodatne funkcije kao što su tabla, chat i prijenos datoteka.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista učesnika</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesija</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezenter</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Preostalo vrijeme da se pridruži prvi učesnik.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Prekini vezu</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Slanje URL-a</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Promijeni boju</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Pošalji podatke o sesiji e-poštom</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopiraj podatke o sesiji</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopiraj ID sesije</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Unesite novo ime</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Želite li zaista prekinuti vezu sa 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Bez emotikona</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Slažem se</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Ne slažem se</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Brže, molim</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Sporije, molim</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Zadovoljan sam</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Nisam zadovoljan</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Imam pitanje</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Želim nešto reći</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Odsutan</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Ova sesija je zaštićena lozinkom.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Unesite lozinku sesije.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesije</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pridruži se sesiji</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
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
        <translation>Gledalac</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Onemogući uslugu</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Omogući uslugu</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kvalitet slike</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Najbolja brzina</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Najbolji kvalitet</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Trenutno iscrtavanje ekrana</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Razmjera prezentera</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Postavi</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prijenos datoteka</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Snimanje</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Obavještenja</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista učesnika</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pokazivač</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Započni snimanje</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zaustavi snimanje</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zaključaj</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Otključaj</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Uključi zumiranje</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Isključi zumiranje</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Završi sesiju</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Napusti sesiju</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Želite li zaista završiti sesiju?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Želite li zaista napustiti sesiju?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Traka s alatima sesije</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Opcije</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracija</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Onemogući Windows Aero efekat</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel uvijek na vrhu</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Pokreni pri pokretanju računara</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Prikaži oblačiće sa savjetima</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Kreiraj zapisnik povezivanja</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Razmjera prezentera</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Tekst pauze</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Lokacija snimaka</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Podaci o proxy serveru</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Provjeri ažuriranja</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] verzija [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Odaberite gdje će se čuvati snimljene sesije</translation>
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
        <translation>Korisničko ime i/ili lozinka koje ste unijeli 
nisu ispravni. Provjerite podatke koje ste unijeli
u odjeljku „Podaci o računu“.
Želite li umjesto toga odmah pokrenuti sesiju 
sa osnovnim funkcijama uz ugrađeni besplatni račun?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Koristi standardni profil</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fontovi</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Podebljano</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kurziv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>P&amp;odvučeno</translation>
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
        <translation>Pokreni sesiju</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pridruži se sesiji</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izađi</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Upravitelj profila</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Podaci o računu</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Napusti sesiju</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zumiranje</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prijenos datoteka</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Odabir aplikacija</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista učesnika</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Završi sesiju</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Pauziraj prijenos</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Zaključaj sesiju</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Otkaži promjenu prezentera</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Snimanje</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Promijeni prezentera</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Daj kontrolu</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Ime prezentera: &lt;presenter_name&gt;
Vaše ime: &lt;screen_name&gt;
ID sesije: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; se ponovo povezuje.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; kreira sesiju.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Lozinka: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>ID sesije: &lt;session_key&gt; &lt;session_password_text&gt;
Učesnici: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Daljinsko upravljanje tastaturom i mišem: &lt;viewer_name&gt;.
Pritisnite Ctrl + F12 da povratite kontrolu nad tastaturom i mišem.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Prezenter se mijenja na &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Ažuriranje za &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Ažuriranje...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Ažuriranje nije uspjelo!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Nova verzija je sačuvana u:
%1
Instalirajte je odatle.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Prezenter vam je poslao sljedeću vezu.
Želite li je otvoriti u pregledniku?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Prezenter vam je poslao sljedeću adresu.
To nije web stranica i neće biti otvorena.</translation>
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
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Testiranje veze...</translation>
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
        <translation>Organizator:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Učesnik:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Početak:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Trajanje:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID sesije:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Sačekajte.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sesija još nije počela.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Bit ćete automatski povezani
kada organizator pokrene sesiju.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Podaci za konferencijski poziv</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 sat</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n sat</numerusform>
            <numerusform>%n sata</numerusform>
            <numerusform>%n sati</numerusform>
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
        <translation>Tabla</translation>
    </message>
</context>
</TS>
