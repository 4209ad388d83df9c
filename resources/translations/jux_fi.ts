<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Lopetetaan...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>ISTUNTO TAUOLLA</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Verkkopalvelun osoitetta ei ole määritetty. Määritä %1 (ja varalle %2) kohteessa %3 tai %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Haluatko varmasti poistua istunnosta?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Versio %1 on saatavilla. Ladataanko nyt?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Anna nimesi.</translation>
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
        <translation>Liity &lt;app_name&gt;-istuntooni napsauttamalla alla olevaa linkkiä 

&lt;url_join_session&gt;

Anna pyydettäessä seuraavat istunnon tiedot: 
Istunnon tunnus: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Istunnon salasana: &lt;session_password&gt;
&lt;pwd_line_end&gt;Kirjautumis-URL: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Liity &lt;app_name&gt;-istuntooni</translation>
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
        <translation>Lähetä tiedostoja</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Olet istunnon uusi järjestäjä.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Osallistuja kieltäytyi ryhtymästä esittäjäksi.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Osallistuja liittyi istuntoon.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
liittyi istuntoon.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
poistui istunnosta.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
on nyt esittäjä</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
on esittäjä</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Istunto päättyi.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; kieltäytyi ryhtymästä esittäjäksi.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Vakioprofiili</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profiili tallennettiin.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profiilia ei voi tallentaa.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profiili poistettiin.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profiilia ei voitu poistaa palvelimelta.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Pikakuvake</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Lähde:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Tiedosto&amp;nimi:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Tiedostotyyppi:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Eteenpäin</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Yläkansio</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Uusi kansio</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listanäkymä</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Yksityiskohtainen näkymä</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Avaa</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Valitse</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Etsi kansio</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Kansio:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Kansiot</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Tiedostot</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Uusi kansio</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Uusi kansio</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Muuta nimeä</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Näytä piilotiedostot</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sivupalkki</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Viimeaikaiset sijainnit</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Siirry takaisin</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Siirry eteenpäin</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Siirry yläkansioon</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Luo uusi kansio</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Vaihda listanäkymään</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Vaihda yksityiskohtaiseen näkymään</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 on jo olemassa.
Korvataanko se?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Tiedostoa ei löydy.
Varmista oikea tiedoston nimi.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Kansiota ei löydy.
Varmista oikea kansion nimi.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Haluatko varmasti poistaa kohteen ”%1”?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>”%1” on kirjoitussuojattu.
Haluatko silti poistaa sen?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Kansion poistaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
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
        <translation>Koko</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Muutosaika</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Tietokone</translation>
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
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Sinulla on näppäimistön ja hiiren etäohjaus.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Näppäimistön ja hiiren etäohjaus on poistettu käytöstä.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Näppäimistön ja hiiren etäohjaus on estetty.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Osallistuja kieltäytyi antamasta sinulle etäohjausta.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Näppäimistön ja hiiren etäohjaus poistettu käytöstä.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
etäohjaa tietokonetta.
Saat näppäimistön ja hiiren hallinnan takaisin painamalla Ctrl + F12.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>ei tuettu</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>virhe %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Todennus epäonnistui (virheellinen käyttäjänimi tai salasana).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Tili on poistettu käytöstä.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Samanaikaisten istuntojen enimmäismäärä on saavutettu.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Istunnon tunnus ei ole käytettävissä.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Käyttämäsi nimi on liian pitkä.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Protokollaversiota ei tueta. Käytä uusinta versiota.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Istunto ei ole vielä alkanut.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Osallistujien enimmäismäärä on saavutettu.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Istunto on lukittu.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; ei pysty muodostamaan yhteyttä istuntoon uudelleen. Varmista, että olet yhteydessä Internetiin, ja liity kokoukseen uudelleen.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Virheellinen palvelinpyyntö.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Virheellinen istunnon tunnus. Tarkista tunnus ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Istuntoa ei voi aloittaa juuri nyt. Yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Istuntoa ei voi aloittaa.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Istuntoon liittyminen epäonnistui.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Yhteyttä &lt;app_name&gt;-palvelimeen ei voida muodostaa.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Istuntoon liittyminen epäonnistui.
Palvelimeen ei saada yhteyttä.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Istunto päättyi.
Esittäjä katkaisi yhteytesi.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Istunto alkoi.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Istunto alkoi.
Istuntoa tallennetaan.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Odota...
Et voi tarkastella etätietokoneen näyttöä.
Etätietokone saattaa vaatia paikallista syötettä jatkaakseen.</translation>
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
        <translation>Windowsin käyttäjätilien valvonta (UAC) on käytössä.
Odota...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Haluatko oman tilin?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Se on ilmainen!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Kirjoita vain nimesi ja sähköpostiosoitteesi ja valitse OK, niin luomme sinulle heti ilmaisen tilin. Lähetämme sinulle tilin tiedot sähköpostitse.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Etunimi</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Sukunimi</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Sähköpostiosoite</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Anna etunimesi.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Anna sukunimesi.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Anna sähköpostiosoitteesi.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Anna kelvollinen sähköpostiosoite.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Anna salasana.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Olemme luoneet sinulle [appname]-tilin.
Tarkista sähköpostisi.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Antamasi sähköpostiosoite on jo käytössä.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Uuden tilin luominen epäonnistui.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Sovellusvalinta</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Sovellusvalinnan avulla voit valita, mitkä sovellusikkunat näytetään ja mitkä piilotetaan.[newline][newline]Poista vain valinta niiden sovellusikkunoiden kohdalta, jotka haluat piilottaa. [newline][newline]Esikatseluikkuna näyttää täsmälleen, miltä näyttösi näyttää osallistujille.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Näyttö %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Piilota kaikki</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Näytä kaikki</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Valitse piilotetuille alueille eri väri napsauttamalla</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Sovellusvalinta</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Uusi versio on saatavilla!
Haluatko päivittää nyt?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Uusi versio on saatavilla! Se sisältää tärkeitä uusia ominaisuuksia, jotka edellyttävät päivitystä.
[app_name] sulkeutuu, jos peruutat päivityksen.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Uutta versiota ei ole saatavilla!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Näytä tämä ohjeballonki.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Esittäjän vaihtopyyntö</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Sinua pyydetään esittäjäksi 
ja sallimaan etäohjaus. Hyväksytkö?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Sinua pyydetään esittäjäksi.
Hyväksytkö?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Ennen kuin hyväksyt valitsemalla ”Kyllä”, sulje kaikki luottamukselliset ikkunat.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Sovellusvalinta</translation>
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
        <translation>Ryhmächat</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Vastaanottaja:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Aloita chat napsauttamalla tätä</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Yrityksen logo</translation>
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
        <translation>[app_name] ei saanut yhteyttä. Varmista, että olet yhteydessä Internetiin.
&lt;br&gt;&lt;br&gt;
Jos käytät tietokoneessasi henkilökohtaista palomuuria, varmista, että [app_name] on sallittu ja sillä on lupa muodostaa yhteys Internetiin.
&lt;br&gt;&lt;br&gt;
Ohjeet [app_name]-sovelluksen sallimiseen henkilökohtaisessa palomuurissa löydät seuraavalta sivustolta:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Jos sinulla ei ole henkilökohtaista palomuuria, työskentelet todennäköisesti yritysverkossa, eikä [app_name] pystynyt tunnistamaan välityspalvelimen asetuksia automaattisesti. Anna tällöin välityspalvelimen tiedot manuaalisesti.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Jos et tiedä yritysverkkosi välityspalvelimen tietoja, ota yhteys järjestelmänvalvojaan tai IT-tukeen.
&lt;br/&gt;&lt;br/&gt;
Jos yhteyden muodostaminen ei vieläkään onnistu, etsi ratkaisua sivustomme tukiosiosta tai ota yhteys [app_name]-tukitiimiin.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Välityspalvelimen osoite</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Välityspalvelimen portti</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Välityspalvelimen tyyppi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Anna välityspalvelimen portti väliltä 1–65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Ei käytössä</translation>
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
        <translation>Välityspalvelin hylkäsi yhteyden. Tarkista välityspalvelimen käyttäjänimi ja salasana.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Välityspalvelimeen ei saatu yhteyttä. Tarkista välityspalvelimen osoite ja portti.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Ohjauspalkki</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Uudet sovellukset</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Työpöytä</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Tehtäväpalkki &amp; järjestelmäikkunat</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Taustakuva</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Tehtäväpalkki ja järjestelmäikkunat</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Tiedostonsiirto</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Tiedostonsiirto</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Käytä aina tämän käyttäjän siirtämiin tiedostoihin</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Hyväksy</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Tässä sijainnissa on jo samannimisiä tiedostoja. Uudet tiedostot tallennetaan numeroiduilla nimillä. Haluatko jatkaa?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Anna tiedostojen kansio.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Kansiota ei voitu luoda. Valitse toinen kansio.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Osallistuja</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Valitse kansio</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... ja %n muu tiedosto</numerusform>
            <numerusform>... ja %n muuta tiedostoa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 haluaa siirtää tietokoneellesi %n tiedoston.
Kokonaiskoko on %2</numerusform>
            <numerusform>%1 haluaa siirtää tietokoneellesi %n tiedostoa.
Tiedostojen kokonaiskoko on %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>tavua</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>kt</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mt</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Gt</translation>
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
        <translation>Jos haluat siirtää tiedostoja osallistujille, valitse Lisää-painike, valitse siirrettävät tiedostot ja vastaanottajat ja valitse sitten Lähetä.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Tiedostonsiirto</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Tiedostot</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Vastaanottajat</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Valitse tiedostot</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Lähetetään tiedostoa: %1  %2%
Kokonaisedistyminen: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Vastaanotetaan tiedostoa: %1 %2%
Kokonaisedistyminen: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Piirtotaululla voit piirtää näytölle.[newline][newline]Palaa tavalliseen hiiren osoittimeen napsauttamalla hiiren kakkospainikkeella missä tahansa näytöllä.[newline][newline]Voit myös sallia muiden osallistujien käyttää piirtotaulua.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Piirtotaulu</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Paksuus</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pyyhekumi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Osallistujat</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Pyyhi kaikki</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Kaikki käyttäjät</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Tallenna tiedosto</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Vapaa piirto</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Viiva</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Suorakulmio</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Täytetty suorakulmio</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipsi</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Täytetty ellipsi</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Nuoli oikealle</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Nuoli vasemmalle</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Täytetty nuoli oikealle</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Täytetty nuoli vasemmalle</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserosoitin</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Kuvaa ei voitu tallentaa tiedostoon
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Osallistujat liittyvät istuntoosi avaamalla kirjautumis-URL-osoitteen selaimessa, antamalla istunnon tunnuksen, istunnon salasanan (vain jos olet ottanut sen käyttöön) ja nimensä ja napsauttamalla sitten Liity istuntoon -painiketta. Muutaman sekunnin kuluttua osallistujat näkevät näyttösi.</translation>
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
        <translation>Yhteys palvelimeen katkesi. Yritetään palauttaa.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Istunto vanhenee
10 minuutin kuluttua.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Istunto vanhenee
5 minuutin kuluttua.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Istunto vanhenee
minuutin kuluttua.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Odotetaan esittäjää...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Yhdistetään istuntoon...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Liity istuntoon</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Liity istuntoon</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Jos haluat liittyä istuntoon, pyydä järjestäjältä 9-numeroinen istunnon tunnus ja kirjoita se tähän.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Liity istuntoon</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Istunnon tunnus</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Nimesi</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Haluatko varmasti lopettaa sovelluksen?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Haluatko varmasti poistua istunnosta?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Järjestäjä poistuu istunnosta</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Olet istunnon esittäjä ja järjestäjä. Kun poistut, istunto päättyy kaikilta osallistujilta.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Olet istunnon järjestäjä. Kun poistut istunnosta, voit lopettaa istunnon kaikilta osallistujilta tai siirtää järjestäjän roolin jollekulle toiselle.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Mitä haluat tehdä?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Palaa istuntoon.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Lopeta istunto kaikilta.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Siirrä järjestäjän rooli:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (esittäjä)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Anna ohjaus</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Poista käytöstä (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Vaihda esittäjää</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Peruuta esittäjän vaihto</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>”ei katsojia”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Viesti</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Vaihdetaan esittäjää...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Aseta oletukseksi</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Tämä välityspalvelin edellyttää todennusta</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Välityspalvelimesi tai Internet-yhteytesi on suojattu salasanalla.

Anna nimi ja salasana, joita käytät Internet-yhteyden muodostamiseen tai Windowsiin kirjautumiseen.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Välityspalvelimen käyttäjänimi</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Välityspalvelimen salasana</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Toimialue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Välityspalvelimen käyttäjänimessä, salasanassa ja toimialueessa voi olla vain länsieurooppalaisia kirjaimia. Tarkista kirjoittamasi tiedot.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Vastaanottaja:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Etäohjauspyyntö</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Kyllä, anna etäohjaus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Saat näppäimistön ja hiiren hallinnan takaisin painamalla Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Haluatko antaa näppäimistön ja hiiren ohjauksen osallistujalle %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Etänäppäimistö</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Etäohjaat Linux-tietokonetta. Etänäppäinyhdistelmiä ei vielä tueta Linuxissa.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Etänäppäinyhdistelmät</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Esc</source>
        <translation>Ctrl+Vaihto+Esc</translation>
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
        <translation>ei saatavilla</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Aloita istunto</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Aloita istunto</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Tämän päivän ajoitetut istunnot</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Sinulla ei ole oikeutta luoda istuntoa.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Ladataan...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Ajoitettuja istuntoja ei ole.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Päivittäin</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Istunnon ajoittaminen ei onnistu. Palvelinvirhe.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Olet saavuttanut ajoitettujen istuntojen enimmäismäärän.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Istunnon ajoittaminen ei onnistu. Tämä istunto on jo ajoitettu.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Päivitys epäonnistui, koska istunto on poistettu.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Päivitys epäonnistui, koska istunto on parhaillaan käynnissä.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Poisto epäonnistui, koska istunto on parhaillaan käynnissä.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Palvelimeen ei saada yhteyttä.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minuutti</numerusform>
            <numerusform>%n minuuttia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n tunti</numerusform>
            <numerusform>%n tuntia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n tunti</numerusform>
            <numerusform>%n tuntia</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maanantai</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tiistai</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Keskiviikko</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torstai</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Perjantai</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lauantai</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunnuntai</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Istunto päättyi</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Istunto on päättynyt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Haluatko käyttää [app_name]-sovellusta itse?&lt;br&gt;Lataa järjestäjän ohjelmisto napsauttamalla linkkiä.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Anna istunnon tunnus.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Anna 9-numeroinen istunnon tunnus.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Osallistujaluettelo</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Pyydä vieraitasi avaamaan kirjautumis-URL ja antamaan 9-numeroinen istunnon tunnus tai kutsu osallistujia napsauttamalla seuraavaa kuvaketta:[newline][icon1][newline][newline]Vaihda esittäjää napsauttamalla avattavaa valikkoa ja valitsemalla uusi esittäjä. Salli etäohjaus napsauttamalla avattavaa valikkoa ja valitsemalla osallistuja, joka voi ohjata näppäimistöäsi ja hiirtäsi.[newline][newline]Istunnon ohjauspalkilla voit keskeyttää, tallentaa ja lukita istunnon.[newline][newline]Päävalikkorivin kautta voit käyttää lisäominaisuuksia, kuten piirtotaulua, chatia ja tiedostonsiirtoa.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Pyydä vieraitasi antamaan 9-numeroinen istunnon tunnus tai kutsu osallistujia napsauttamalla seuraavaa kuvaketta:[newline][icon1][newline][newline]Vaihda esittäjää napsauttamalla avattavaa valikkoa ja valitsemalla uusi esittäjä. Salli etäohjaus napsauttamalla avattavaa valikkoa ja valitsemalla osallistuja, joka voi ohjata näppäimistöäsi ja hiirtäsi.[newline][newline]Istunnon ohjauspalkilla voit keskeyttää, tallentaa ja lukita istunnon.[newline][newline]Päävalikkorivin kautta voit käyttää lisäominaisuuksia, kuten piirtotaulua, chatia ja tiedostonsiirtoa.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Osallistujaluettelo</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Istunto</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Kirjautuminen</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Esittäjä</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ohjaus</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Jäljellä oleva aika ensimmäisen osallistujan liittymiseen.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Katkaise yhteys</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL-osoitteen lähetys</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Vaihda väriä</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Lähetä istunnon tiedot sähköpostitse</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopioi/liitä istunnon tiedot</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopioi/liitä istunnon tunnus</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Anna uusi nimi</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Haluatko varmasti katkaista yhteyden osallistujaan 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Ei hymiötä</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Olen samaa mieltä</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Olen eri mieltä</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Nopeammin, kiitos</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Hitaammin, kiitos</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Olen tyytyväinen</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Olen tyytymätön</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Minulla on kysymys</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Haluaisin sanoa jotain</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Poissa</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Tämä istunto on suojattu salasanalla.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Anna istunnon salasana.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Istunnon tunnus</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Liity istuntoon</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Esittäjä</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Katsoja</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Poista palvelu käytöstä</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Ota palvelu käyttöön</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Ominaisuudet</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kuvanlaatu</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Paras nopeus</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Paras laatu</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Näytön välitön muodostus</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Esittäjän skaalaus</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Aseta</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Tiedostonsiirto</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Piirtotaulu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Tallennus</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Ilmoitukset</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Osallistujaluettelo</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Osoitin</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aloita tallennus</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Lopeta tallennus</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lukitse</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Avaa lukitus</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Ota zoomaus käyttöön</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Poista zoomaus käytöstä</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Lopeta istunto</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Poistu istunnosta</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Haluatko varmasti lopettaa istunnon?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Haluatko varmasti poistua istunnosta?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Istunnon työkalurivi</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Valinnat</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Määritykset</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Poista Windows Aero -tehoste käytöstä</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Paneeli aina päällimmäisenä</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Käynnistä kun kone käynnistyy</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Näytä ohjeballongit</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Luo yhteysloki</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Esittäjän skaalaus</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Taukoteksti</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Tallenteiden sijainti</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Välityspalvelimen tiedot</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] versio [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Valitse tallennettujen istuntojen sijainti</translation>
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
        <translation>Antamasi käyttäjänimi ja/tai salasana 
on virheellinen. Tarkista tiedot, jotka annoit
kohdassa Tilitiedot.
Vai haluatko aloittaa istunnon nyt 
perusominaisuuksin sisäisellä ilmaistilillä?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Käytä vakioprofiilia</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fontit</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Lihavointi</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursivointi</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Alleviivaus</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>Paneeli</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Aloita istunto</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Liity istuntoon</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Ajoitus</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profiilien hallinta</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Tilitiedot</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Poistu istunnosta</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomaus</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Tiedostonsiirto</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Sovellusvalinta</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Piirtotaulu</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Osallistujaluettelo</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Lopeta istunto</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Keskeytä lähetys</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lukitse istunto</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Peruuta esittäjän vaihto</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Tallennus</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Esikatseluikkuna</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Vaihda esittäjää</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Anna ohjaus</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Esittäjän nimi: &lt;presenter_name&gt;
Nimesi: &lt;screen_name&gt;
Istunnon tunnus: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; muodostaa yhteyttä uudelleen.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; luo istuntoa.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Salasana: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>Istunnon tunnus: &lt;session_key&gt; &lt;session_password_text&gt;
Osallistujat: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Näppäimistön ja hiiren etäohjaus: &lt;viewer_name&gt;.
Saat näppäimistön ja hiiren hallinnan takaisin painamalla Ctrl + F12.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Vaihdetaan esittäjäksi &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>&lt;app_name&gt;-päivitys</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Päivitetään...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Päivitys epäonnistui!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Uusi versio tallennettiin kohteeseen:
%1
Asenna se sieltä.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Esittäjä lähetti sinulle seuraavan linkin.
Haluatko avata linkin selaimessa?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Esittäjä lähetti sinulle seuraavan osoitteen.
Se ei ole verkkosivu, joten sitä ei avata.</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Testataan yhteyttä...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Aihe:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Järjestäjä:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Osallistuja:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Alkaa:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Kesto:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Istunnon tunnus:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Odota.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Istunto ei ole vielä alkanut.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Sinut yhdistetään automaattisesti,
kun järjestäjä aloittaa istunnon.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Neuvottelupuhelun tiedot</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 tunti</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n tunti</numerusform>
            <numerusform>%n tuntia</numerusform>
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
        <translation>Piirtotaulu</translation>
    </message>
</context>
</TS>
