<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mt" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Qed joħroġ...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESSJONI FIL-PAWŻA</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>L-indirizz tas-servizz web mhuwiex ikkonfigurat. Issettja %1 (u %2 bħala riżerva) f&apos;%3 jew f&apos;%4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Żgur li trid titlaq mis-sessjoni?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Il-verżjoni %1 hija disponibbli. Tniżżilha issa?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Jekk jogħġbok daħħal ismek.</translation>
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
        <translation>Jekk jogħġbok ikklikkja l-link hawn taħt biex tingħaqad mas-sessjoni &lt;app_name&gt; tiegħi 

&lt;url_join_session&gt;

Jekk jogħġbok daħħal l-informazzjoni li ġejja tas-sessjoni meta tintalab: 
ID tas-sessjoni: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Password tas-sessjoni: &lt;session_password&gt;
&lt;pwd_line_end&gt;Login tas-sessjoni: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Ingħaqad mas-sessjoni &lt;app_name&gt; tiegħi</translation>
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
        <translation>Ibgħat fajls</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Int l-organizzatur il-ġdid tas-sessjoni.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Il-parteċipant irrifjuta li jsir preżentatur.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Il-parteċipant ingħaqad mas-sessjoni.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
ingħaqad mas-sessjoni.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
ħareġ mis-sessjoni.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
issa huwa l-preżentatur</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
huwa l-preżentatur</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Is-sessjoni ntemmet.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; irrifjuta li jsir il-preżentatur.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Profil Standard</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Il-profil ġie ssejvjat b&apos;suċċess.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Ma jistax jissejvja l-profil.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Il-profil tħassar b&apos;suċċess.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Il-profil ma setax jitħassar mis-server.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Fajl</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Fittex f&apos;:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Isem tal-fajl:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fajls tat-tip:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Lura</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>&apos;Il quddiem</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Folder ġenitur</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Oħloq folder ġdid</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Veduta ta&apos; lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Veduta dettaljata</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Iftaħ</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Iftaħ</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Issejvja</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Agħżel</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Issejvja bħala</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Sib folder</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fajls</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Il-fajls kollha (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Folder ġdid</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Folder &amp;ġdid</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Ibdel l-&amp;isem</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ħassar</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Uri l-fajls &amp;moħbija</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Strixxa tal-ġenb</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Postijiet riċenti</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Mur lura</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Mur &apos;il quddiem</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Mur fil-folder ġenitur</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Oħloq folder ġdid wieħed</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Aqleb għal veduta ta&apos; lista</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Aqleb għal veduta dettaljata</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 diġà jeżisti.
Trid tissostitwih?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Il-fajl ma nstabx.
Iċċekkja li ngħata l-isem it-tajjeb tal-fajl.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Il-folder ma nstabx.
Iċċekkja li ngħata l-isem it-tajjeb tal-folder.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Żgur li trid tħassar “%1”?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>“%1” huwa protett mill-kitba.
Trid tħassru xorta?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Il-folder ma setax jitħassar.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Neħħi</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Isem</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Daqs</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data tal-bidla</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kompjuter</translation>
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
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Iva</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Le</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Agħlaq</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Iftaħ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Issejvja</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applika</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Għajnuna</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Għandek il-kontroll mill-bogħod tat-tastiera u tal-maws.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Il-kontroll mill-bogħod tat-tastiera u tal-maws ġie mitfi.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Il-kontroll mill-bogħod tat-tastiera u tal-maws ġie miċħud.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Il-parteċipant irrifjuta li jagħtik il-kontroll mill-bogħod.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Il-kontroll mill-bogħod tat-tastiera u tal-maws huwa mitfi.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
għandu l-kontroll mill-bogħod.
Agħfas Ctrl + F12 biex terġa&apos; tieħu l-kontroll tat-tastiera u tal-maws.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>mhux appoġġjat</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>żball %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>L-awtentikazzjoni falliet (isem tal-utent jew password ħżiena).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Il-kont huwa diżattivat.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Intlaħaq l-għadd massimu ta&apos; sessjonijiet simultanji.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>L-ID tas-sessjoni mhuwiex disponibbli.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>L-isem li użajt huwa twil wisq.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Verżjoni tal-protokoll mhux appoġġata. Jekk jogħġbok uża l-aħħar verżjoni.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Is-sessjoni għadha ma bdietx.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Intlaħaq l-għadd massimu ta&apos; parteċipanti.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Is-sessjoni ġiet imsakkra.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; ma jistax jerġa&apos; jikkonnettja mas-sessjoni. Jekk jogħġbok ivverifika li inti kkonnettjat mal-Internet u erġa&apos; ingħaqad mal-laqgħa.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Talba lis-server mhux korretta.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>ID tas-sessjoni mhux korrett. Jekk jogħġbok iċċekkja u erġa&apos; pprova.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Ma tistax tinbeda sessjoni bħalissa. Jekk jogħġbok erġa&apos; pprova aktar tard.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Ma tistax tinbeda s-sessjoni.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Ma setax jingħaqad mas-sessjoni.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Ma jistax jikkonnettja mas-server ta&apos; &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Ma setax jingħaqad mas-sessjoni.
Ma jistax jikkomunika mas-server.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Is-sessjoni ntemmet.
Il-preżentatur skonnettjak.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Is-sessjoni bdiet.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Is-sessjoni bdiet.
Is-sessjoni qed tiġi rreġistrata.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Jekk jogħġbok stenna...
Ma tistax tara l-iskrin tal-kompjuter remot.
Il-kompjuter remot jista&apos; jeħtieġ input lokali biex ikompli.</translation>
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
        <translation>Il-Kontroll tal-Kont tal-Utent (UAC) ta&apos; Windows huwa attiv.
Jekk jogħġbok stenna...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Trid kont tiegħek?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>B&apos;xejn!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Daħħal ismek u l-indirizz tal-email tiegħek u mbagħad agħfas il-buttuna OK, u noħolqulek kont b&apos;xejn minnufih. Nibagħtulek email bid-dettalji tal-kont tiegħek.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Isem</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Kunjom</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Indirizz tal-Email</translation>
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
        <translation>Jekk jogħġbok daħħal ismek.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Jekk jogħġbok daħħal kunjomok.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Jekk jogħġbok daħħal l-indirizz tal-email tiegħek.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Jekk jogħġbok agħti indirizz tal-email validu.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Jekk jogħġbok daħħal password.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Ħloqnielek kont ta&apos; [appname].
Jekk jogħġbok iċċekkja l-email tiegħek.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>L-indirizz tal-email speċifikat diġà qed jintuża.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Ma setax jinħoloq kont ġdid.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Għażla tal-Applikazzjonijiet</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Bil-funzjoni tal-għażla tal-applikazzjonijiet, tista&apos; tagħżel liema twieqi tal-applikazzjonijiet trid turi jew taħbi.[newline][newline]Sempliċiment neħħi l-marka mit-twieqi tal-applikazzjonijiet li trid taħbi. [newline][newline]It-tieqa tal-preview turi eżattament kif il-parteċipanti jaraw l-iskrin tiegħek.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Aħbi Kollox</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Uri Kollox</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Ikklikkja biex tagħżel kulur ieħor għaż-żoni moħbija</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Għażla tal-Applikazzjonijiet</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Hemm verżjoni ġdida disponibbli!
Trid taġġorna issa?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Hemm verżjoni ġdida disponibbli! Fiha funzjonijiet ġodda importanti li jeħtieġu aġġornament.
[app_name] se jagħlaq jekk tikkanċella l-aġġornament.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>M&apos;hemmx verżjoni ġdida disponibbli!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Uri dan il-ħjiel tal-għajnuna fil-bużżieqa.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Talba biex Jinbidel il-Preżentatur</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Intalabt issir il-preżentatur 
u tippermetti kontroll mill-bogħod. Taċċetta?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Intalabt issir il-preżentatur.
Taċċetta?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Iva</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Qabel ma taċċetta billi tikklikkja &quot;Iva&quot;, jekk jogħġbok agħlaq it-twieqi kunfidenzjali kollha.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Għażla tal-Applikazzjonijiet</translation>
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
        <translation>Chat tal-Grupp</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Kulħadd</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Lil:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Ibgħat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Ikklikkja hawn biex tagħmel chat</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo tal-kumpanija</translation>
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
        <translation>[app_name] ma setax jikkonnettja. Jekk jogħġbok ivverifika li int konness mal-Internet.
&lt;br&gt;&lt;br&gt;
Jekk tuża softwer ta&apos; firewall personali fil-kompjuter tiegħek, jekk jogħġbok kun żgur li [app_name] huwa attivat u permess jikkonnettja mal-Internet.
&lt;br&gt;&lt;br&gt;
Għal struzzjonijiet dwar kif tattiva [app_name] fil-firewall personali tiegħek, jekk jogħġbok żur is-sit web li ġej:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Jekk m&apos;għandekx firewall personali, probabbilment taħdem f&apos;netwerk korporattiv u [app_name] ma setax jiskopri l-konfigurazzjoni tal-proxy awtomatikament. F&apos;dan il-każ, jekk jogħġbok daħħal l-informazzjoni tal-proxy manwalment.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Jekk ma tafx l-informazzjoni tal-proxy tan-netwerk korporattiv tiegħek, jekk jogħġbok ikkuntattja lill-amministratur tas-sistema jew lill-helpdesk tal-IT.
&lt;br/&gt;&lt;br/&gt;
Jekk xorta ma tistax tikkonnettja, jekk jogħġbok fittex soluzzjoni fit-taqsima tal-Appoġġ fis-sit web tagħna jew ikkuntattja lit-Tim tal-Appoġġ ta&apos; [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Indirizz tal-Proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port tal-Proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tip ta&apos; Proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Jekk jogħġbok daħħal port tal-proxy minn 1 sa 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Xejn</translation>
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
        <translation>Is-server tal-proxy irrifjuta l-konnessjoni. Jekk jogħġbok iċċekkja l-utent u l-password tal-proxy.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Is-server tal-proxy ma setax jintlaħaq. Jekk jogħġbok iċċekkja l-indirizz u l-port tal-proxy.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Bar tal-Kontroll</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Applikazzjonijiet Ġodda</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Taskbar &amp; Twieqi tas-Sistema</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Wallpaper</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Taskbar u twieqi tas-sistema</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Trasferiment ta&apos; Fajls</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Trasferiment ta&apos; Fajls</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Applika dejjem għall-fajls trasferiti minn dan l-utent</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aċċetta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Irrifjuta</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Diġà jeżistu fajls bl-istess isem f&apos;dan il-post. Il-fajls il-ġodda se jiġu ssejvjati b&apos;ismijiet numerati. Trid tkompli?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Jekk jogħġbok daħħal il-folder għall-fajls.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Il-folder ma setax jinħoloq. Jekk jogħġbok agħżel folder ieħor.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Parteċipant</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Agħżel direttorju</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... u fajl ieħor</numerusform>
            <numerusform>... u %n fajls oħra</numerusform>
            <numerusform>... u %n-il fajl ieħor</numerusform>
            <numerusform>... u %n fajl ieħor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 irid jittrasferixxi fajl wieħed lejn il-kompjuter tiegħek.
Id-daqs totali huwa %2</numerusform>
            <numerusform>%1 irid jittrasferixxi %n fajls lejn il-kompjuter tiegħek.
Id-daqs totali tal-fajls kollha huwa %2</numerusform>
            <numerusform>%1 irid jittrasferixxi %n-il fajl lejn il-kompjuter tiegħek.
Id-daqs totali tal-fajls kollha huwa %2</numerusform>
            <numerusform>%1 irid jittrasferixxi %n fajl lejn il-kompjuter tiegħek.
Id-daqs totali tal-fajls kollha huwa %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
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
        <translation>Biex tittrasferixxi fajls lill-parteċipanti, ikklikkja l-buttuna &quot;Żid&quot;, agħżel il-fajls li trid tittrasferixxi, agħżel ir-riċevituri u mbagħad ikklikkja &quot;Ibgħat&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferiment ta&apos; Fajls</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fajls</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Żid</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Neħħi</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Riċevituri</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Ibgħat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Agħżel fajls</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Il-Fajls Kollha (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Qed jintbagħat il-fajl: %1  %2%
Progress totali: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Qed jiġi riċevut il-fajl: %1 %2%
Progress totali: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Il-whiteboard tippermettilek tpinġi fuq l-iskrin tiegħek.[newline][newline]Ikklikkja bil-lemin kullimkien fuq l-iskrin biex terġa&apos; lura għall-cursor normali tal-maws.[newline][newline]Tista&apos; wkoll tippermetti lil parteċipanti oħra jużaw il-whiteboard.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Għodod</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kulur</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Ħxuna</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Issejvja</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Parteċipanti</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Ħassar kollox</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>L-utenti kollha</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Issejvja l-Fajl</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Idejn Ħielsa</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linja</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolu</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rettangolu mimli</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellissi</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Ellissi mimlija</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Vleġġa lejn il-lemin</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Vleġġa lejn ix-xellug</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Vleġġa mimlija lejn il-lemin</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Vleġġa mimlija lejn ix-xellug</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Pointer tal-lejżer</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>L-istampa ma setgħetx tiġi ssejvjata fi
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Biex jingħaqdu mas-sessjoni tiegħek, il-parteċipanti jiftħu l-URL tal-login fil-browser tagħhom, idaħħlu l-ID tas-sessjoni, il-password tas-sessjoni (biss jekk attivajt waħda) u isimhom, u mbagħad jikklikkjaw il-buttuna Ingħaqad mas-Sessjoni. Ftit sekondi wara, il-parteċipanti jaraw l-iskrin tiegħek.</translation>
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
        <translation>Il-konnessjoni mas-server intilfet. Qed jipprova jerġa&apos; jistabbiliha.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Is-sessjoni se tiskadi fi
10 minuti.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Is-sessjoni se tiskadi fi
5 minuti.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Is-sessjoni se tiskadi fi
minuta.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Qed jistenna l-preżentatur...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Qed jikkonnettja mas-sessjoni...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Ingħaqad mas-Sessjoni</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Ingħaqad mas-Sessjoni</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Biex tingħaqad ma&apos; sessjoni, staqsi lill-organizzatur għall-ID tas-sessjoni ta&apos; 9 ċifri u daħħlu hawn.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Ingħaqad mas-Sessjoni</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID tas-Sessjoni</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ismek</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Żgur li trid toħroġ mill-applikazzjoni?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Żgur li trid titlaq mis-sessjoni?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>L-organizzatur qed jitlaq mis-sessjoni</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Int il-preżentatur u l-organizzatur tas-sessjoni. Meta titlaq, is-sessjoni tintemm għall-parteċipanti kollha.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Int l-organizzatur tas-sessjoni. Meta titlaq mis-sessjoni, tista&apos; ttemm is-sessjoni għall-parteċipanti kollha jew tgħaddi r-rwol ta&apos; organizzatur lil xi ħadd ieħor.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>X&apos;trid tagħmel?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Erġa&apos; lura għas-sessjoni.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Temm is-sessjoni għal kulħadd.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Għaddi r-rwol ta&apos; organizzatur lil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Preżentatur)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Agħti l-Kontroll</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Itfi (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Biddel il-Preżentatur</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Ikkanċella l-Bidla tal-Preżentatur</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>“l-ebda spettatur”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Messaġġ</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Qed jinbidel il-preżentatur...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Editja</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ikkopja</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ħassar</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Issettja bħala Default</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Dan il-proxy jeħtieġ awtentikazzjoni</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Il-proxy jew l-aċċess għall-Internet tiegħek huwa protett b&apos;password.

Jekk jogħġbok daħħal l-isem u l-password li tuża biex tikkonnettja mal-Internet jew tidħol f&apos;Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Utent tal-Proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Password tal-Proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominju</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>L-isem tal-utent, il-password u d-dominju tal-proxy jistgħu jkollhom biss ittri tal-Ewropa tal-Punent. Jekk jogħġbok iċċekkja dak li ttajpjajt.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Lil:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Ibgħat</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kulħadd</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Aqta&apos;</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ikkopja</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Waħħal</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Aqta&apos;</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ikkopja</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Waħħal</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Agħżel Kollox</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Talba għal Kontroll mill-Bogħod</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Iva, agħti kontroll mill-bogħod</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Biex terġa&apos; tieħu l-kontroll tat-tastiera u tal-maws, agħfas Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Trid tagħti l-kontroll tat-tastiera u tal-maws lil %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Tastiera mill-Bogħod</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Qed tikkontrolla mill-bogħod kompjuter Linux. Il-kombinazzjonijiet tat-tasti mill-bogħod għadhom mhumiex appoġġjati għal Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Tasti mill-Bogħod</translation>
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
        <translation>m/a</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Ibda s-Sessjoni</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Ibda s-Sessjoni</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Is-Sessjonijiet Skedati tal-Lum</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>M&apos;għandekx permess toħloq sessjoni.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Qed jillowdja...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>M&apos;hemm l-ebda sessjoni skedata.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Kuljum</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Is-sessjoni ma tistax tiġi skedata. Żball fis-server.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Lħaqt il-limitu tas-sessjonijiet skedati.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Is-sessjoni ma tistax tiġi skedata. Din is-sessjoni diġà skedata.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>L-aġġornament falla għax is-sessjoni tħassret.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>L-aġġornament falla għax is-sessjoni għaddejja bħalissa.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>It-tħassir falla għax is-sessjoni għaddejja bħalissa.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Ma jistax jikkomunika mas-server.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Ġdida</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Ibda</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editja</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ħassar</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>minuta</numerusform>
            <numerusform>%n minuti</numerusform>
            <numerusform>%n-il minuta</numerusform>
            <numerusform>%n minuta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>siegħa</numerusform>
            <numerusform>%n sigħat</numerusform>
            <numerusform>%n-il siegħa</numerusform>
            <numerusform>%n siegħa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>siegħa</numerusform>
            <numerusform>%n sigħat</numerusform>
            <numerusform>%n-il siegħa</numerusform>
            <numerusform>%n siegħa</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>It-Tnejn</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>It-Tlieta</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>L-Erbgħa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Il-Ħamis</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Il-Ġimgħa</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Is-Sibt</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Il-Ħadd</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Is-sessjoni ntemmet</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Is-sessjoni ntemmet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Trid tuża [app_name] int stess?&lt;br&gt;Ikklikkja l-link biex tniżżel is-softwer tal-organizzatur.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Jekk jogħġbok daħħal ID tas-sessjoni.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Jekk jogħġbok daħħal ID tas-sessjoni ta&apos; 9 ċifri.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Lista tal-Parteċipanti</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Għid lill-mistednin tiegħek biex imorru fil-URL tal-login u jdaħħlu l-ID tas-sessjoni ta&apos; 9 ċifri jew ikklikkja l-ikona li ġejja biex tistieden parteċipanti:[newline][icon1][newline][newline]Biex tibdel il-preżentatur, ikklikkja l-menu drop-down u agħżel il-preżentatur il-ġdid. Biex tippermetti kontroll mill-bogħod, ikklikkja l-menu drop-down u agħżel il-parteċipant li se jkun jista&apos; jikkontrolla t-tastiera u l-maws tiegħek.[newline][newline]Il-bar tal-kontroll tas-sessjoni jippermettilek tagħmel pawża, tirreġistra u tissakkar is-sessjoni.[newline][newline]Il-bar tal-menu prinċipali jippermettilek tuża funzjonijiet addizzjonali bħall-whiteboard, iċ-chat u t-trasferiment ta&apos; fajls.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Għid lill-mistednin tiegħek biex jdaħħlu l-ID tas-sessjoni ta&apos; 9 ċifri jew ikklikkja l-ikona li ġejja biex tistieden parteċipanti:[newline][icon1][newline][newline]Biex tibdel il-preżentatur, ikklikkja l-menu drop-down u agħżel il-preżentatur il-ġdid. Biex tippermetti kontroll mill-bogħod, ikklikkja l-menu drop-down u agħżel il-parteċipant li se jkun jista&apos; jikkontrolla t-tastiera u l-maws tiegħek.[newline][newline]Il-bar tal-kontroll tas-sessjoni jippermettilek tagħmel pawża, tirreġistra u tissakkar is-sessjoni.[newline][newline]Il-bar tal-menu prinċipali jippermettilek tuża funzjonijiet addizzjonali bħall-whiteboard, iċ-chat u t-trasferiment ta&apos; fajls.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista tal-Parteċipanti</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessjoni</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Preżentatur</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontroll</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Il-ħin li fadal biex jingħaqad l-ewwel parteċipant.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Semmi mill-ġdid</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Skonnettja</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Ibgħat URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Biddel il-kulur</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Ibgħat l-Informazzjoni tas-Sessjoni bl-Email</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Ikkopja/Waħħal l-Informazzjoni tas-Sessjoni</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Ikkopja/Waħħal l-ID tas-Sessjoni</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Daħħal isem ġdid</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Żgur li trid tiskonnettja lil 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>L-ebda emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Naqbel</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Ma naqbilx</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Aktar malajr jekk jogħġbok</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Aktar bil-mod jekk jogħġbok</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Sodisfatt</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Mhux sodisfatt</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Għandi mistoqsija</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Nixtieq ngħid xi ħaġa</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Assenti</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Din is-sessjoni hija protetta b&apos;password.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Jekk jogħġbok daħħal il-password tas-sessjoni.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID tas-Sessjoni</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Ingħaqad mas-Sessjoni</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Issettjar</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Preżentatur</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spettatur</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Itfi s-Servizz</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Attiva s-Servizz</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funzjonijiet</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kwalità tal-Istampa</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>L-aħjar veloċità</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>L-aħjar kwalità</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Bini immedjat tal-iskrin</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala tal-Preżentatur</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Issettja</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferiment ta&apos; Fajls</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Reġistrazzjoni</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiki</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista tal-Parteċipanti</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointer</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Pawża</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kompli</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Ibda r-Reġistrazzjoni</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Waqqaf ir-Reġistrazzjoni</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Issakkar</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Iftaħ</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Ixgħel iż-Zoom</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Itfi ż-Zoom</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Temm is-Sessjoni</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Itlaq mis-Sessjoni</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Żgur li trid ittemm is-sessjoni?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Żgur li trid titlaq mis-sessjoni?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Toolbar tas-Sessjoni</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Issettjar</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Issettjar</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenzi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingwa</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurazzjoni</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Itfi l-Effett Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Uri l-pannell dejjem fuq nett</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Ibda mal-kompjuter</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Uri ħjiel tal-għajnuna fil-bużżieqa</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Oħloq log tal-konnessjoni</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala tal-Preżentatur</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Test tal-Pawża</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Post tar-Reġistrazzjonijiet</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Informazzjoni tal-Proxy</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Indirizz</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Iċċekkja għal aġġornamenti</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] verżjoni [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Issettjar</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Agħżel fejn jiġu ssejvjati s-sessjonijiet irreġistrati</translation>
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
        <translation>L-isem tal-utent u/jew il-password li daħħalt 
mhumiex korretti. Jekk jogħġbok ivverifika l-informazzjoni li daħħalt
taħt Informazzjoni tal-Kont.
Jew tixtieq tibda sessjoni issa 
b&apos;funzjonijiet bażiċi billi tuża l-kont b&apos;xejn integrat?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Iva</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Uża l-profil standard</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Grassett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Korsiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolinjat</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>Pannell</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Ibda s-Sessjoni</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Ingħaqad mas-Sessjoni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Issettjar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Oħroġ</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Skedatur</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Maniġer tal-Profili</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informazzjoni tal-Kont</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Itlaq mis-Sessjoni</translation>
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
        <translation>Trasferiment ta&apos; Fajls</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Għażla tal-Applikazzjonijiet</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista tal-Parteċipanti</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Temm is-Sessjoni</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Pawża tat-Trażmissjoni</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Issakkar is-Sessjoni</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Ikkanċella l-Bidla tal-Preżentatur</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Reġistrazzjoni</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Tieqa tal-Preview</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Biddel il-Preżentatur</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Agħti l-Kontroll</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Isem il-Preżentatur: &lt;presenter_name&gt;
Ismek: &lt;screen_name&gt;
ID tas-Sessjoni: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; qed jerġa&apos; jikkonnettja.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; qed joħloq sessjoni.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Password: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>ID tas-Sessjoni: &lt;session_key&gt; &lt;session_password_text&gt;
Parteċipanti: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Kontroll mill-bogħod tat-tastiera u tal-maws minn &lt;viewer_name&gt;.
Agħfas Ctrl + F12 biex terġa&apos; tieħu l-kontroll tat-tastiera u tal-maws.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Il-preżentatur qed jinbidel għal &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Aġġornament ta&apos; &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Qed jaġġorna...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>L-aġġornament falla!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Il-verżjoni l-ġdida ġiet issejvjata f&apos;:
%1
Installaha minn hemm.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Il-preżentatur bagħtlek il-link li ġej.
Trid tiftaħ dan il-link fil-browser tiegħek?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Iva</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Il-preżentatur bagħtlek l-indirizz li ġej.
Mhuwiex paġna web u mhux se jinfetaħ.</translation>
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
        <translation>Ikkanċella</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Qed jittestja l-konnessjoni...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Suġġett:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizzatur:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Parteċipant:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Bidu:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Tul:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID tas-Sessjoni:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Jekk jogħġbok stenna.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Is-sessjoni għadha ma bdietx.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Se tiġi konness awtomatikament
meta l-organizzatur jibda s-sessjoni.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informazzjoni tas-Sejħa ta&apos; Konferenza</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>siegħa</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>siegħa</numerusform>
            <numerusform>%n sigħat</numerusform>
            <numerusform>%n-il siegħa</numerusform>
            <numerusform>%n siegħa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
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
        <translation>Whiteboard</translation>
    </message>
</context>
</TS>
