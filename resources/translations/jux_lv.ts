<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Notiek iziešana...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESIJA PAUZĒTA</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Tīmekļa pakalpojuma adrese nav konfigurēta. Iestatiet %1 (un %2 kā rezerves adresi) failā %3 vai %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Vai tiešām vēlaties pamest sesiju?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Ir pieejama versija %1. Vai lejupielādēt tūlīt?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Lūdzu, ievadiet savu vārdu.</translation>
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
        <translation>Lūdzu, noklikšķiniet uz tālāk esošās saites, lai pievienotos manai &lt;app_name&gt; sesijai 

&lt;url_join_session&gt;

Kad tiek prasīts, ievadiet šo sesijas informāciju: 
Sesijas ID: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Sesijas parole: &lt;session_password&gt;
&lt;pwd_line_end&gt;Sesijas pieteikšanās: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Pievienojieties manai &lt;app_name&gt; sesijai</translation>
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
        <translation>Sūtīt failus</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Jūs esat jaunais sesijas organizators.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Dalībnieks atteicās kļūt par prezentētāju.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Dalībnieks pievienojās sesijai.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
pievienojās sesijai.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
pameta sesiju.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
tagad ir prezentētājs</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
ir prezentētājs</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Sesija beigusies.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; atteicās kļūt par prezentētāju.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Standarta profils</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profils ir veiksmīgi saglabāts.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Nevar saglabāt profilu.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profils ir veiksmīgi izdzēsts.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profilu nevarēja izdzēst no servera.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Fails</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mape</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Saīsne</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Meklēt:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datnes &amp;nosaukums:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Datnes ar tipu:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atpakaļ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Uz priekšu</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Vecāka direktorija</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Izveidot jaunu mapi</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Saraksta skats</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detalizēts skats</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atvērt</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Atvērt</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Saglabāt</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Izvēlēties</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Saglabāt kā</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Meklēt direktoriju</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Direktorija:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Direktorijas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datnes</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Visas datnes (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Jauna mape</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Jau&amp;na mape</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Pā&amp;rdēvēt</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Dzēst</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Rādīt &amp;slēptās datnes</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sānjosla</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Nesenās vietas</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Iet atpakaļ</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Iet uz priekšu</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Iet uz vecāka direktoriju</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Izveidot jaunu mapi</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Pāriet uz saraksta skatu</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Pāriet uz detalizētu skatu</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 jau eksistē.
Vai vēlaties to aizvietot?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Datne nav atrasta.
Pārliecinieties, ka tika norādīts pareizs datnes nosaukums.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Direktorija nav atrasta.
Pārliecinieties, ka tika norādīts pareizs direktorijas nosaukums.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Vai tiešām vēlaties dzēst “%1”?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>“%1” ir aizsargāts pret rakstīšanu.
Vai tomēr vēlaties to dzēst?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Nevarēja izdzēst direktoriju.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Izņemt</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Izmērs</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Izmaiņu datums</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dators</translation>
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
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jā</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nē</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atvērt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Lietot</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Palīdzība</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Jums ir attālā tastatūras un peles vadība.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Attālā tastatūras un peles vadība ir atspējota.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Attālā tastatūras un peles vadība ir noraidīta.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Dalībnieks atteicās nodot jums attālo vadību.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Attālā tastatūras un peles vadība atspējota.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
veic attālo vadību.
Nospiediet Ctrl + F12, lai atgūtu tastatūras un peles vadību.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>netiek atbalstīts</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>kļūda %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autentifikācija neizdevās (nepareizs lietotājvārds vai parole).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Konts ir atspējots.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Sasniegts maksimālais vienlaicīgo sesiju skaits.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Sesijas ID nav pieejams.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Izmantotais vārds ir pārāk garš.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Neatbalstīta protokola versija. Lūdzu, izmantojiet jaunāko versiju.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Sesija vēl nav sākusies.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Sasniegts maksimālais dalībnieku skaits.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sesija ir bloķēta.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; nevar atkārtoti izveidot savienojumu ar sesiju. Lūdzu, pārbaudiet, vai esat pievienots internetam, un vēlreiz pievienojieties sapulcei.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Nepareizs servera pieprasījums.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Nepareizs sesijas ID. Lūdzu, pārbaudiet un mēģiniet vēlreiz.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Pašlaik nevar sākt sesiju. Lūdzu, mēģiniet vēlreiz vēlāk.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Nevar sākt sesiju.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Neizdevās pievienoties sesijai.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Nevar izveidot savienojumu ar &lt;app_name&gt; serveri.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Neizdevās pievienoties sesijai.
Nevar sazināties ar serveri.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sesija beigusies.
Prezentētājs jūs atvienoja.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sesija sākta.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Sesija sākta.
Notiek sesijas ierakstīšana.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Lūdzu, uzgaidiet...
Jūs nevarat skatīt attālā datora ekrānu.
Iespējams, attālajam datoram, lai turpinātu, nepieciešama lokāla ievade.</translation>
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
        <translation>Windows lietotāja konta kontrole (UAC) ir aktīva.
Lūdzu, uzgaidiet...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Vai vēlaties iegūt savu kontu?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Tas ir bez maksas!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Vienkārši ievadiet savu vārdu un e-pasta adresi un noklikšķiniet uz pogas Labi — mēs nekavējoties izveidosim jums bezmaksas kontu. Konta informāciju nosūtīsim jums pa e-pastu.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vārds</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Uzvārds</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-pasta adrese</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Lūdzu, ievadiet savu vārdu.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Lūdzu, ievadiet savu uzvārdu.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Lūdzu, ievadiet savu e-pasta adresi.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Lūdzu, norādiet derīgu e-pasta adresi.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Lūdzu, ievadiet paroli.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Mēs jums izveidojām [appname] kontu.
Lūdzu, pārbaudiet savu e-pastu.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Norādītā e-pasta adrese jau tiek izmantota.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Neizdevās izveidot jaunu kontu.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Lietojumprogrammu atlase</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Izmantojot lietojumprogrammu atlases funkciju, varat izvēlēties, kurus lietojumprogrammu logus rādīt un kurus paslēpt.[newline][newline]Vienkārši noņemiet atzīmi no to lietojumprogrammu logiem, kurus vēlaties paslēpt. [newline][newline]Priekšskatījuma logā redzams tieši tas, kā dalībnieki redz jūsu ekrānu.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitors %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Paslēpt visu</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Rādīt visu</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Noklikšķiniet, lai paslēptajiem apgabaliem izvēlētos citu krāsu</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Lietojumprogrammu atlase</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Ir pieejama jauna versija!
Vai vēlaties jaunināt tūlīt?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Ir pieejama jauna versija! Tajā ir svarīgas jaunas funkcijas, kurām nepieciešams atjauninājums.
Ja atcelsiet atjaunināšanu, [app_name] tiks aizvērta.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Jauna versija nav pieejama!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Rādīt šo balona padomu.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Prezentētāja maiņas pieprasījums</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Jums lūdz kļūt par prezentētāju 
un atļaut attālo vadību. Vai piekrītat?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Jums lūdz kļūt par prezentētāju.
Vai piekrītat?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Pirms piekrītat, noklikšķinot uz “Jā”, lūdzu, aizveriet visus konfidenciālos logus.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Lietojumprogrammu atlase</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>Tērzēšana</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Grupas tērzēšana</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Visi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Tērzēšana</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kam:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Sūtīt</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Noklikšķiniet šeit, lai tērzētu</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Uzņēmuma logotips</translation>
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
        <translation>[app_name] nevarēja izveidot savienojumu. Lūdzu, pārbaudiet, vai esat izveidojis savienojumu ar internetu.
&lt;br&gt;&lt;br&gt;
Ja datorā izmantojat personisko ugunsmūri, pārliecinieties, vai [app_name] ir iespējota un tai ir atļauts izveidot savienojumu ar internetu.
&lt;br&gt;&lt;br&gt;
Norādījumus par [app_name] iespējošanu personiskajā ugunsmūrī skatiet šajā tīmekļa vietnē:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Ja jums nav personiskā ugunsmūra, jūs, iespējams, strādājat uzņēmuma tīklā un [app_name] nespēja automātiski noteikt starpniekservera konfigurāciju. Šādā gadījumā, lūdzu, ievadiet starpniekservera informāciju manuāli.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Ja nezināt sava uzņēmuma tīkla starpniekservera informāciju, lūdzu, sazinieties ar sistēmas administratoru vai IT palīdzības dienestu.
&lt;br/&gt;&lt;br/&gt;
Ja joprojām nevarat izveidot savienojumu, lūdzu, meklējiet risinājumu mūsu tīmekļa vietnes sadaļā Atbalsts vai sazinieties ar [app_name] atbalsta komandu.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Starpniekservera adrese</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Starpniekservera ports</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Starpniekservera tips</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Lūdzu, ievadiet starpniekservera portu no 1 līdz 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Nav</translation>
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
        <translation>Starpniekserveris atteica savienojumu. Lūdzu, pārbaudiet starpniekservera lietotājvārdu un paroli.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Starpniekserveris nav sasniedzams. Lūdzu, pārbaudiet starpniekservera adresi un portu.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Vadības josla</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Jaunas lietojumprogrammas</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Darbvirsma</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Uzdevumjosla &amp; sistēmas logi</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fona attēls</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Uzdevumjosla un sistēmas logi</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Failu pārsūtīšana</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Failu pārsūtīšana</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Vienmēr lietot šī lietotāja pārsūtītajiem failiem</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Pieņemt</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Noraidīt</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Šajā vietā jau ir faili ar tādu pašu nosaukumu. Jaunie faili tiks saglabāti ar numurētiem nosaukumiem. Vai vēlaties turpināt?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Lūdzu, ievadiet mapi failiem.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Mapi nevarēja izveidot. Lūdzu, izvēlieties citu mapi.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Dalībnieks</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Atlasīt direktoriju</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... un vēl %n fails</numerusform>
            <numerusform>... un vēl %n faili</numerusform>
            <numerusform>... un vēl %n failu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 vēlas pārsūtīt uz jūsu datoru %n failu.
Kopējais lielums ir %2</numerusform>
            <numerusform>%1 vēlas pārsūtīt uz jūsu datoru %n failus.
Visu failu kopējais lielums ir %2</numerusform>
            <numerusform>%1 vēlas pārsūtīt uz jūsu datoru %n failu.
Visu failu kopējais lielums ir %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>baiti</translation>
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
        <translation>Lai pārsūtītu failus dalībniekiem, noklikšķiniet uz pogas “Pievienot”, atlasiet pārsūtāmos failus, atlasiet adresātus un pēc tam noklikšķiniet uz “Sūtīt”.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failu pārsūtīšana</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Noņemt</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Adresāti</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Sūtīt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Atlasīt failus</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Sūta failu: %1  %2%
Kopējais progress: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Saņem failu: %1 %2%
Kopējais progress: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Tāfele ļauj zīmēt uz ekrāna.[newline][newline]Ar peles labo pogu noklikšķiniet jebkurā ekrāna vietā, lai atgrieztos pie parastā peles kursora.[newline][newline]Varat arī atļaut citiem dalībniekiem izmantot tāfeli.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tāfele</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Rīki</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Krāsa</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Biezums</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksts</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Dzēšgumija</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Dalībnieki</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Dzēst visu</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Visi lietotāji</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Saglabāt failu</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Brīvrokas zīmējums</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Līnija</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Taisnstūris</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Aizpildīts taisnstūris</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Aizpildīta elipse</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Bultiņa pa labi</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Bultiņa pa kreisi</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Aizpildīta bultiņa pa labi</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Aizpildīta bultiņa pa kreisi</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Lāzera rādītājs</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Attēlu neizdevās saglabāt failā
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Lai pievienotos jūsu sesijai, dalībniekiem pārlūkprogrammā jāatver pieteikšanās URL, jāievada sesijas ID, sesijas parole (tikai tad, ja to iespējojāt) un savs vārds un pēc tam jānoklikšķina uz pogas Pievienoties sesijai. Pēc dažām sekundēm dalībnieki redzēs jūsu ekrānu.</translation>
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
        <translation>Savienojums ar serveri ir zaudēts. Notiek mēģinājums to atjaunot.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sesija beigsies pēc
10 minūtēm.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sesija beigsies pēc
5 minūtēm.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sesija beigsies pēc
vienas minūtes.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Gaida prezentētāju...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Notiek savienojuma izveide ar sesiju...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pievienoties sesijai</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Pievienoties sesijai</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Lai pievienotos sesijai, lūdziet organizatoram 9 ciparu sesijas ID un ievadiet to šeit.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pievienoties sesijai</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sesijas ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Jūsu vārds</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Vai tiešām vēlaties iziet no lietojumprogrammas?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Vai tiešām vēlaties pamest sesiju?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organizators pamet sesiju</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Jūs esat sesijas prezentētājs un organizators. Kad pametīsiet sesiju, tā beigsies visiem dalībniekiem.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Jūs esat sesijas organizators. Pametot sesiju, varat beigt sesiju visiem dalībniekiem vai nodot organizatora lomu kādam citam.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Ko vēlaties darīt?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Atgriezties sesijā.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Beigt sesiju visiem.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Nodot organizatora lomu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (prezentētājs)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Nodot vadību</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Atspējot (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Mainīt prezentētāju</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Atcelt prezentētāja maiņu</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>“nav skatītāju”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Ziņojums</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Maina prezentētāju...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Rediģēt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Iestatīt kā noklusējumu</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Šim starpniekserverim nepieciešama autentifikācija</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Jūsu starpniekserveris vai interneta piekļuve ir aizsargāta ar paroli.

Lūdzu, ievadiet vārdu un paroli, ko izmantojat, lai izveidotu savienojumu ar internetu vai pieteiktos sistēmā Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Starpniekservera lietotājvārds</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Starpniekservera parole</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domēns</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Starpniekservera lietotājvārdā, parolē un domēnā var būt tikai Rietumeiropas burti. Lūdzu, pārbaudiet ievadīto.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Kam:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Sūtīt</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Visi</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Izgriezt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Ielīmēt</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Izgriezt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Ielīmēt</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Atlasīt visu</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Attālās vadības pieprasījums</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Jā, nodot attālo vadību</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Lai atgūtu tastatūras un peles vadību, nospiediet Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Vai vēlaties nodot tastatūras un peles vadību dalībniekam %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Attālā tastatūra</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Jūs attālināti vadāt Linux datoru. Attālās taustiņu kombinācijas operētājsistēmai Linux vēl netiek atbalstītas.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Attālās taustiņu kombinācijas</translation>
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
        <translation>nav pieejams</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Šodien ieplānotās sesijas</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Jums nav atļaujas izveidot sesiju.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Notiek ielāde...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Nav ieplānotu sesiju.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Katru dienu</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Nevar ieplānot sesiju. Servera kļūda.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Ir sasniegts ieplānoto sesiju ierobežojums.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Nevar ieplānot sesiju. Šī sesija jau ir ieplānota.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Atjaunināšana neizdevās, jo sesija ir izdzēsta.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Atjaunināšana neizdevās, jo sesija pašlaik notiek.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Dzēšana neizdevās, jo sesija pašlaik notiek.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Nevar sazināties ar serveri.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Jauna</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Sākt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediģēt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minūte</numerusform>
            <numerusform>%n minūtes</numerusform>
            <numerusform>%n minūšu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n stunda</numerusform>
            <numerusform>%n stundas</numerusform>
            <numerusform>%n stundu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n stunda</numerusform>
            <numerusform>%n stundas</numerusform>
            <numerusform>%n stundu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pirmdiena</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Otrdiena</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Trešdiena</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Ceturtdiena</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piektdiena</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sestdiena</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Svētdiena</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sesija beigusies</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesija ir beigusies.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Vai vēlaties pats izmantot [app_name]?&lt;br&gt;Noklikšķiniet uz saites, lai lejupielādētu organizatora programmatūru.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Lūdzu, ievadiet sesijas ID.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Lūdzu, ievadiet 9 ciparu sesijas ID.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Dalībnieku saraksts</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Aiciniet viesus atvērt pieteikšanās URL un ievadīt 9 ciparu sesijas ID vai noklikšķiniet uz šīs ikonas, lai uzaicinātu dalībniekus:[newline][icon1][newline][newline]Lai mainītu prezentētāju, noklikšķiniet uz nolaižamās izvēlnes un atlasiet jauno prezentētāju. Lai atļautu attālo vadību, noklikšķiniet uz nolaižamās izvēlnes un atlasiet dalībnieku, kurš varēs vadīt jūsu tastatūru un peli.[newline][newline]Sesijas vadības josla ļauj pauzēt, ierakstīt un bloķēt sesiju.[newline][newline]Galvenā izvēļņu josla ļauj izmantot papildu funkcijas, piemēram, tāfeli, tērzēšanu un failu pārsūtīšanu.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Aiciniet viesus ievadīt 9 ciparu sesijas ID vai noklikšķiniet uz šīs ikonas, lai uzaicinātu dalībniekus:[newline][icon1][newline][newline]Lai mainītu prezentētāju, noklikšķiniet uz nolaižamās izvēlnes un atlasiet jauno prezentētāju. Lai atļautu attālo vadību, noklikšķiniet uz nolaižamās izvēlnes un atlasiet dalībnieku, kurš varēs vadīt jūsu tastatūru un peli.[newline][newline]Sesijas vadības josla ļauj pauzēt, ierakstīt un bloķēt sesiju.[newline][newline]Galvenā izvēļņu josla ļauj izmantot papildu funkcijas, piemēram, tāfeli, tērzēšanu un failu pārsūtīšanu.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Dalībnieku saraksts</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesija</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Pieteikšanās</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentētājs</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Vadība</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Atlikušais laiks, līdz pievienojas pirmais dalībnieks.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Pārdēvēt</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Atvienot</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL sūtīšana</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Mainīt krāsu</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Sūtīt sesijas informāciju pa e-pastu</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopēt/ielīmēt sesijas informāciju</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopēt/ielīmēt sesijas ID</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Ievadiet jaunu vārdu</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Vai tiešām vēlaties atvienot 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Bez emocijzīmes</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Piekrītu</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Nepiekrītu</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Lūdzu, ātrāk</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Lūdzu, lēnāk</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Esmu apmierināts</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Neesmu apmierināts</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Man ir jautājums</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Vēlos kaut ko teikt</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Prom</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Šī sesija ir aizsargāta ar paroli.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Lūdzu, ievadiet sesijas paroli.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sesijas ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pievienoties sesijai</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Prezentētājs</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Skatītājs</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Atspējot pakalpojumu</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Iespējot pakalpojumu</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcijas</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Attēla kvalitāte</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Labākais ātrums</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Labākā kvalitāte</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Tūlītēja ekrāna izveide</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Prezentētāja mērogs</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Iestatīt</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failu pārsūtīšana</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tāfele</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ierakstīšana</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Paziņojumi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Tērzēšana</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Dalībnieku saraksts</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Rādītājs</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Turpināt</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Sākt ierakstīšanu</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Apturēt ierakstīšanu</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloķēt</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Atbloķēt</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Ieslēgt tālummaiņu</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Izslēgt tālummaiņu</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Beigt sesiju</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Pamest sesiju</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Vai tiešām vēlaties beigt sesiju?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Vai tiešām vēlaties pamest sesiju?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Sesijas rīkjosla</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurācija</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Atspējot Windows Aero efektu</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panelis vienmēr virspusē</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Startēt kopā ar datoru</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Rādīt balona padomus</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Izveidot savienojuma žurnālu</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Prezentētāja mērogs</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Pauzes teksts</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Ierakstu saglabāšanas vieta</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Starpniekservera informācija</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adrese</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Meklēt atjauninājumus</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] versija [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Atlasiet, kur saglabāt ierakstītās sesijas</translation>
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
        <translation>Ievadītais lietotājvārds un/vai parole 
ir nepareizi. Lūdzu, pārbaudiet informāciju, ko ievadījāt
sadaļā Konta informācija.
Vai arī vēlaties sākt sesiju tūlīt 
ar pamatfunkcijām, izmantojot iebūvēto bezmaksas kontu?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Izmantot standarta profilu</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fonti</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Treknraksts</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Slīpraksts</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Pasvītrojums</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>Panelis</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pievienoties sesijai</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Plānotājs</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilu pārvaldnieks</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Konta informācija</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Pamest sesiju</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Tālummaiņa</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Tērzēšana</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failu pārsūtīšana</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Lietojumprogrammu atlase</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tāfele</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Dalībnieku saraksts</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Beigt sesiju</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Pauzēt pārraidi</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Bloķēt sesiju</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Atcelt prezentētāja maiņu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ierakstīšana</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Priekšskatījuma logs</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Mainīt prezentētāju</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Nodot vadību</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Prezentētāja vārds: &lt;presenter_name&gt;
Jūsu vārds: &lt;screen_name&gt;
Sesijas ID: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; atkārtoti izveido savienojumu.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; veido sesiju.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Parole: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>Sesijas ID: &lt;session_key&gt; &lt;session_password_text&gt;
Dalībnieki: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Attālā tastatūras un peles vadība: &lt;viewer_name&gt;.
Nospiediet Ctrl + F12, lai atgūtu tastatūras un peles vadību.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Prezentētājs tiek mainīts uz &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>&lt;app_name&gt; atjauninājums</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Notiek atjaunināšana...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Atjaunināšana neizdevās!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Jaunā versija saglabāta šeit:
%1
Instalējiet to no turienes.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Prezentētājs jums nosūtīja šo saiti.
Vai vēlaties atvērt šo saiti pārlūkprogrammā?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Prezentētājs jums nosūtīja šo adresi.
Tā nav tīmekļa lapa un netiks atvērta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
</context>
<context>
    <name>velmio::ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Notiek savienojuma pārbaude...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Tēma:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizators:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Dalībnieks:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Sākums:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Ilgums:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Sesijas ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Lūdzu, uzgaidiet.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sesija vēl nav sākusies.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Jūs tiksiet pievienots automātiski,
kad organizators sāks sesiju.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Konferences zvana informācija</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 stunda</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n stunda</numerusform>
            <numerusform>%n stundas</numerusform>
            <numerusform>%n stundu</numerusform>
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
        <translation>Tāfele</translation>
    </message>
</context>
</TS>
