<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Kilépés...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>MUNKAMENET SZÜNETELTETVE</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Nincs beállítva a webszolgáltatás címe. Állítsa be a(z) %1 (és tartalékként a(z) %2) értéket itt: %3, vagy itt: %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Biztosan kilép a munkamenetből?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Elérhető a(z) %1 verzió. Letölti most?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Adja meg a nevét.</translation>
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
        <translation>Kattintson az alábbi hivatkozásra, hogy csatlakozzon a(z) &lt;app_name&gt;-munkamenetemhez 

&lt;url_join_session&gt;

Kérésre adja meg a következő munkamenet-adatokat: 
Munkamenet-azonosító: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Munkamenet jelszava: &lt;session_password&gt;
&lt;pwd_line_end&gt;Bejelentkezési URL: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Csatlakozzon a(z) &lt;app_name&gt;-munkamenetemhez</translation>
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
        <translation>Fájlok küldése</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Ön a munkamenet új szervezője.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>A résztvevő nem vállalta az előadó szerepét.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>A résztvevő csatlakozott a munkamenethez.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
csatlakozott a munkamenethez.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
kilépett a munkamenetből.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
mostantól az előadó</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
az előadó</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>A munkamenet véget ért.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; elutasította, hogy előadó legyen.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Alapprofil</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>A profil mentése sikerült.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>A profil nem menthető.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>A profil törlése sikerült.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>A profilt nem sikerült törölni a kiszolgálóról.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Parancsikon</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Keresés itt:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Fájl &amp;neve:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fájlok típusa:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Előre</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Szülőkönyvtár</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Új mappa létrehozása</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listanézet</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Részletes nézet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Megnyitás</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Menté&amp;s</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Kiválasztás</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Könyvtár keresése</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Könyvtár:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Könyvtárak</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fájlok</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Új mappa</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Ú&amp;j mappa</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Át&amp;nevezés</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Rejtett fájlok megjelenítése</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Oldalsáv</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Legutóbbi helyek</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ugrás vissza</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ugrás előre</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ugrás a szülőkönyvtárba</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Egy új mappa létrehozása</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Váltás listanézet módra</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Váltás részletes nézet módra</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 már létezik.
Szeretné lecserélni?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
A fájl nem található.
Ellenőrizze, hogy jól adta-e meg a fájl nevét.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
A könyvtár nem található.
Ellenőrizze, hogy jól adta-e meg a könyvtár nevét.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Biztosan törölni szeretné: „%1”?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1” írásvédett.
Mindenképp törölni szeretné?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Nem sikerült törölni a könyvtárat.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Módosítás dátuma</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Számítógép</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Ön távolról vezérli a billentyűzetet és az egeret.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>A billentyűzet és az egér távvezérlése letiltva.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>A billentyűzet és az egér távvezérlése elutasítva.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>A résztvevő nem adta át Önnek a távvezérlést.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>A billentyűzet és az egér távvezérlése letiltva.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
távvezérli a gépet.
A billentyűzet és az egér vezérlésének visszavételéhez nyomja le a Ctrl + F12 billentyűkombinációt.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>nem támogatott</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>hiba: %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Sikertelen hitelesítés (helytelen felhasználónév vagy jelszó).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>A fiók le van tiltva.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Elérte az egyidejű munkamenetek maximális számát.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>A munkamenet-azonosító nem érhető el.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>A megadott név túl hosszú.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Nem támogatott protokollverzió. Használja a legújabb verziót.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>A munkamenet még nem kezdődött el.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Elérte a résztvevők maximális számát.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>A munkamenet zárolva van.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>A(z) &lt;app_name&gt; nem tud újracsatlakozni a munkamenethez. Ellenőrizze, hogy csatlakozik-e az internethez, majd csatlakozzon újra az értekezlethez.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Helytelen kiszolgálókérés.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Helytelen munkamenet-azonosító. Ellenőrizze, és próbálja újra.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Jelenleg nem indítható munkamenet. Próbálja újra később.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>A munkamenet nem indítható el.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Nem sikerült csatlakozni a munkamenethez.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Nem lehet csatlakozni a(z) &lt;app_name&gt;-kiszolgálóhoz.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Nem sikerült csatlakozni a munkamenethez.
Nem lehet kommunikálni a kiszolgálóval.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>A munkamenet véget ért.
Az előadó bontotta a kapcsolatát.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>A munkamenet elindult.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>A munkamenet elindult.
A munkamenet rögzítése folyamatban.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Kis türelmet...
A távoli számítógép képernyője nem látható.
Lehet, hogy a távoli számítógép helyi beavatkozást igényel a folytatáshoz.</translation>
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
        <translation>A Windows Felhasználói fiókok felügyelete (UAC) aktív.
Kérem, várjon...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Szeretne saját fiókot?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Ingyenes!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Csak adja meg a nevét és e-mail-címét, majd kattintson az OK gombra, és azonnal létrehozunk Önnek egy ingyenes fiókot. A fiók adatait e-mailben elküldjük.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Utónév</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Vezetéknév</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mail-cím</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Adja meg az utónevét.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Adja meg a vezetéknevét.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Adja meg az e-mail-címét.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Adjon meg egy érvényes e-mail-címet.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Adjon meg egy jelszót.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Létrehoztunk Önnek egy [appname]-fiókot.
Ellenőrizze az e-mailjeit.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>A megadott e-mail-cím már használatban van.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Nem sikerült létrehozni az új fiókot.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Alkalmazásválasztás</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Az alkalmazásválasztás funkcióval kiválaszthatja, mely alkalmazásablakok legyenek láthatók, és melyek legyenek rejtve.[newline][newline]Egyszerűen törölje a jelölést az elrejteni kívánt alkalmazásablakok mellől. [newline][newline]Az előnézeti ablak pontosan azt mutatja, ahogyan a résztvevők látják a képernyőjét.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>%1. monitor</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Összes elrejtése</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Összes megjelenítése</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Kattintson a rejtett területek színének módosításához</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Alkalmazásválasztás</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Új verzió érhető el!
Szeretné most frissíteni?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Új verzió érhető el! Fontos új funkciókat tartalmaz, amelyekhez frissítés szükséges.
Ha megszakítja a frissítést, a(z) [app_name] kilép.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Nincs elérhető új verzió!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Buboréktipp megjelenítése.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Előadóváltási kérelem</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Felkérték, hogy legyen az előadó, 
és engedélyezze a távvezérlést. Elfogadja?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Felkérték, hogy legyen az előadó.
Elfogadja?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Mielőtt az „Igen” gombra kattintva elfogadja, zárjon be minden bizalmas ablakot.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Alkalmazásválasztás</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Csoportos csevegés</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Mindenki</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kinek:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Kattintson ide a csevegéshez</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Cégembléma</translation>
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
        <translation>A(z) [app_name] nem tudott csatlakozni. Ellenőrizze, hogy csatlakozik-e az internethez.
&lt;br&gt;&lt;br&gt;
Ha személyes tűzfalat használ a számítógépén, győződjön meg arról, hogy a(z) [app_name] engedélyezve van, és csatlakozhat az internethez.
&lt;br&gt;&lt;br&gt;
A(z) [app_name] személyes tűzfalban való engedélyezésének leírását a következő webhelyen találja:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Ha nincs személyes tűzfala, valószínűleg vállalati hálózatban dolgozik, és a(z) [app_name] nem tudta automatikusan észlelni a proxybeállításokat. Ebben az esetben adja meg kézzel a proxy adatait.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Ha nem ismeri a vállalati hálózat proxyadatait, forduljon a rendszergazdához vagy az informatikai ügyfélszolgálathoz.
&lt;br/&gt;&lt;br/&gt;
Ha továbbra sem tud csatlakozni, keressen megoldást webhelyünk Támogatás részén, vagy forduljon a(z) [app_name] ügyfélszolgálatához.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy címe</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy portja</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy típusa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Adjon meg egy proxyportot 1 és 65535 között.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Nincs proxy</translation>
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
        <translation>A proxykiszolgáló elutasította a kapcsolatot. Ellenőrizze a proxy felhasználónevét és jelszavát.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>A proxykiszolgáló nem érhető el. Ellenőrizze a proxy címét és portját.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Vezérlősáv</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Új alkalmazások</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Asztal</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Tálca &amp; rendszerablakok</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Háttérkép</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Tálca és rendszerablakok</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Mindig alkalmazza a felhasználó által átvitt fájlokra</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Elfogadás</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Elutasítás</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Ezen a helyen már vannak azonos nevű fájlok. Az új fájlok számozott néven lesznek mentve. Folytatja?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Adja meg a fájlok mappáját.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>A mappát nem sikerült létrehozni. Válasszon másik mappát.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Egy résztvevő</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Mappa kiválasztása</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... és még %n fájl</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 %n fájlt szeretne átvinni a számítógépére.
A fájlok teljes mérete: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bájt</translation>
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
        <translation>Ha fájlokat szeretne átvinni a résztvevőknek, kattintson a „Hozzáadás” gombra, válassza ki az átvinni kívánt fájlokat és a címzetteket, majd kattintson a „Küldés” gombra.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fájlok</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Címzettek</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Fájlok kiválasztása</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Fájl küldése: %1  %2%
Teljes előrehaladás: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Fájl fogadása: %1 %2%
Teljes előrehaladás: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>A tábla segítségével rajzolhat a képernyőre.[newline][newline]A normál egérmutatóhoz való visszatéréshez kattintson a jobb gombbal bárhol a képernyőn.[newline][newline]A tábla használatát más résztvevőknek is engedélyezheti.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Vastagság</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radír</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Résztvevők</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Minden felhasználó</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Fájl mentése</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Szabadkézi</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Téglalap</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Kitöltött téglalap</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipszis</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Kitöltött ellipszis</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Jobbra nyíl</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Balra nyíl</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Kitöltött jobbra nyíl</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Kitöltött balra nyíl</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Lézermutató</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>A képet nem sikerült ide menteni:
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>A munkamenetéhez való csatlakozáshoz a résztvevők megnyitják a böngészőjükben a bejelentkezési URL-t, megadják a munkamenet-azonosítót, a munkamenet jelszavát (csak ha beállított ilyet) és a nevüket, majd a Csatlakozás a munkamenethez gombra kattintanak. Néhány másodperc múlva a résztvevők látják az Ön képernyőjét.</translation>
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
        <translation>Megszakadt a kapcsolat a kiszolgálóval. Helyreállítás folyamatban.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>A munkamenet lejár
10 perc múlva.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>A munkamenet lejár
5 perc múlva.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>A munkamenet lejár
egy perc múlva.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Várakozás az előadóra...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Csatlakozás a munkamenethez...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Csatlakozás munkamenethez</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Csatlakozás munkamenethez</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Munkamenethez való csatlakozáshoz kérje el a szervezőtől a 9 jegyű munkamenet-azonosítót, és írja be ide.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Csatlakozás munkamenethez</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Munkamenet-ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Az Ön neve</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Biztosan kilép az alkalmazásból?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Biztosan kilép a munkamenetből?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>A szervező kilép a munkamenetből</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Ön a munkamenet előadója és szervezője. Ha kilép, a munkamenet minden résztvevő számára véget ér.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Ön a munkamenet szervezője. Kilépéskor befejezheti a munkamenetet minden résztvevő számára, vagy átadhatja a szervezői szerepet valaki másnak.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Mit szeretne tenni?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Vissza a munkamenethez.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Munkamenet befejezése mindenkinek.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Szervezői szerep átadása:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (előadó)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Vezérlés átadása</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Letiltás (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Előadóváltás</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Előadóváltás megszakítása</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>„nincsenek nézők”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Üzenet</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Előadóváltás...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Beállítás alapértelmezettként</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>A proxy hitelesítést igényel</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>A proxy vagy az internet-hozzáférés jelszóval védett.

Adja meg az internetcsatlakozáshoz vagy a Windowsba való bejelentkezéshez használt nevet és jelszót.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxy-felhasználónév</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxyjelszó</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Tartomány</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>A proxy felhasználóneve, jelszava és tartománya csak nyugat-európai betűket tartalmazhat. Ellenőrizze a beírt adatokat.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Címzett:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Mindenki</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Távvezérlési kérelem</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Igen, távvezérlés átadása</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>A billentyűzet és az egér vezérlésének visszavételéhez nyomja le a Ctrl+F12 billentyűkombinációt.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Átadja a billentyűzet és az egér vezérlését %1 számára?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Távoli billentyűzet</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Ön egy Linux rendszerű számítógépet vezérel távolról. A távoli billentyűkombinációk Linux alatt még nem támogatottak.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Távoli billentyűkombinációk</translation>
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
        <translation>n.a.</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Munkamenet indítása</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Munkamenet indítása</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Mai ütemezett munkamenetek</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Nincs jogosultsága munkamenet létrehozásához.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Betöltés...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Nincsenek ütemezett munkamenetek.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Naponta</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>A munkamenetet nem lehet ütemezni. Kiszolgálóhiba.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Elérte az ütemezett munkamenetek korlátját.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>A munkamenetet nem lehet ütemezni. Ez a munkamenet már ütemezve van.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>A frissítés sikertelen, mert a munkamenetet törölték.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>A frissítés sikertelen, mert a munkamenet jelenleg folyamatban van.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>A törlés sikertelen, mert a munkamenet jelenleg folyamatban van.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Nem lehet kommunikálni a kiszolgálóval.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Új</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n perc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n óra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n óra</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Hétfő</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Kedd</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Szerda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Csütörtök</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Péntek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Szombat</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Vasárnap</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>A munkamenet véget ért</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>A munkamenet véget ért.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Szeretné Ön is használni a(z) [app_name] programot?&lt;br&gt;Kattintson a hivatkozásra a szervezői szoftver letöltéséhez.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Adja meg a munkamenet-azonosítót.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Adjon meg egy 9 jegyű munkamenet-azonosítót.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Résztvevők listája</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Kérje meg vendégeit, hogy nyissák meg a bejelentkezési URL-t, és adják meg a 9 jegyű munkamenet-azonosítót, vagy kattintson a következő ikonra a résztvevők meghívásához:[newline][icon1][newline][newline]Az előadó váltásához kattintson a legördülő menüre, és válassza ki az új előadót. A távvezérlés engedélyezéséhez kattintson a legördülő menüre, és válassza ki azt a résztvevőt, aki vezérelheti a billentyűzetét és az egerét.[newline][newline]A munkamenet vezérlősávján szüneteltetheti, rögzítheti és zárolhatja a munkamenetet.[newline][newline]A fő menüsorban további funkciókat érhet el, például a táblát, a csevegést és a fájlátvitelt.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Kérje meg vendégeit, hogy adják meg a 9 jegyű munkamenet-azonosítót, vagy kattintson a következő ikonra a résztvevők meghívásához:[newline][icon1][newline][newline]Az előadó váltásához kattintson a legördülő menüre, és válassza ki az új előadót. A távvezérlés engedélyezéséhez kattintson a legördülő menüre, és válassza ki azt a résztvevőt, aki vezérelheti a billentyűzetét és az egerét.[newline][newline]A munkamenet vezérlősávján szüneteltetheti, rögzítheti és zárolhatja a munkamenetet.[newline][newline]A fő menüsorban további funkciókat érhet el, például a táblát, a csevegést és a fájlátvitelt.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Résztvevők listája</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Munkamenet</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Előadó</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Vezérlés</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Az első résztvevő csatlakozásáig hátralévő idő.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Kapcsolat bontása</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL küldése</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Szín módosítása</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Munkamenet adatainak küldése e-mailben</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Munkamenet adatainak másolása/beillesztése</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Munkamenet-azonosító másolása/beillesztése</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Adja meg az új nevet</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Biztosan bontja a kapcsolatot a következővel: 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Nincs hangulatjel</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Egyetértek</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Nem értek egyet</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Gyorsabban, kérem</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Lassabban, kérem</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Elégedett vagyok</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Elégedetlen vagyok</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Kérdésem van</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Szeretnék mondani valamit</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Távol</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Ez a munkamenet jelszóval védett.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Adja meg a munkamenet jelszavát.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Munkamenet-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Csatlakozás munkamenethez</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Előadó</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Néző</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Szolgáltatás letiltása</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Szolgáltatás engedélyezése</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkciók</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Képminőség</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Legjobb sebesség</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Legjobb minőség</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Azonnali képernyőfelépítés</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Előadói méretarány</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Beállítás</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rögzítés</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Értesítések</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Résztvevők listája</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Mutató</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rögzítés indítása</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Rögzítés leállítása</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zárolás</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Feloldás</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Nagyítás bekapcsolása</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Nagyítás kikapcsolása</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Munkamenet befejezése</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Kilépés a munkamenetből</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Biztosan befejezi a munkamenetet?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Biztosan kilép a munkamenetből?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Munkamenet eszköztára</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Egyéni beállítások</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Windows Aero effektus letiltása</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel mindig felül</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Indítás a számítógép indulásakor</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Buboréktippek megjelenítése</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Kapcsolati napló létrehozása</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Előadói méretarány</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Szüneteltetési szöveg</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Felvételek mentési helye</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxy adatai</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy címe</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy portja</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy típusa</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] [version] verzió</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Válassza ki a rögzített munkamenetek mentési helyét</translation>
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
        <translation>A megadott felhasználónév és/vagy jelszó 
helytelen. Ellenőrizze a Fiókadatok
alatt megadott adatokat.
Vagy inkább elindít most egy munkamenetet 
alapfunkciókkal a beépített ingyenes fiókkal?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Alapprofil használata</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Betűtípusok</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Félkövér</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Dőlt</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Aláhúzott</translation>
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
        <translation>Munkamenet indítása</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Csatlakozás munkamenethez</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Ütemező</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilkezelő</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Fiókadatok</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Kilépés a munkamenetből</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Alkalmazásválasztás</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Résztvevők listája</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Munkamenet befejezése</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Átvitel szüneteltetése</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Munkamenet zárolása</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Előadóváltás megszakítása</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rögzítés</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Előnézeti ablak</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Előadóváltás</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Vezérlés átadása</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Előadó neve: &lt;presenter_name&gt;
Az Ön neve: &lt;screen_name&gt;
Munkamenet-azonosító: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>A(z) &lt;app_name&gt; újracsatlakozik.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>A(z) &lt;app_name&gt; munkamenetet hoz létre.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Jelszó: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>Munkamenet-azonosító: &lt;session_key&gt; &lt;session_password_text&gt;
Résztvevők: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>A billentyűzetet és az egeret &lt;viewer_name&gt; vezérli távolról.
A billentyűzet és az egér vezérlésének visszavételéhez nyomja le a Ctrl + F12 billentyűkombinációt.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Előadóváltás erre: &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>&lt;app_name&gt;-frissítés</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Frissítés...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>A frissítés sikertelen!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Az új verzió mentési helye:
%1
Telepítse onnan.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Az előadó a következő hivatkozást küldte Önnek.
Megnyitja a hivatkozást a böngészőben?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Az előadó a következő címet küldte Önnek.
Ez nem weblap, ezért nem nyílik meg.</translation>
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
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Kapcsolat tesztelése...</translation>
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
        <translation>Szervező:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Résztvevő:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Kezdés:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Időtartam:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Munkamenet-ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Kis türelmet.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>A munkamenet még nem kezdődött el.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Automatikusan csatlakozik,
amikor a szervező elindítja a munkamenetet.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Konferenciahívás adatai</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 óra</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n óra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n perc</numerusform>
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
        <translation>Tábla</translation>
    </message>
</context>
</TS>
