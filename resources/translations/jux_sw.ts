<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Inaondoka...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>KIPINDI KIMESITISHWA</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Hakuna anwani ya huduma ya wavuti iliyosanidiwa. Weka %1 (na %2 kama mbadala) katika %3 au katika %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Una uhakika unataka kuondoka kwenye kipindi?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Toleo %1 linapatikana. Pakua sasa?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Tafadhali weka jina lako.</translation>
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
        <translation>Tafadhali bofya kiungo kilicho hapa chini ili ujiunge na kipindi changu cha &lt;app_name&gt; 

&lt;url_join_session&gt;

Tafadhali weka maelezo yafuatayo ya kipindi unapoombwa: 
Kitambulisho cha kipindi: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Nenosiri la kipindi: &lt;session_password&gt;
&lt;pwd_line_end&gt;Kuingia kwenye kipindi: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Jiunge na kipindi changu cha &lt;app_name&gt;</translation>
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
        <translation>Tuma faili</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Wewe ndiye mratibu mpya wa kipindi.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Mshiriki amekataa kuwa mwasilishaji.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Mshiriki amejiunga na kipindi.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
amejiunga na kipindi.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
ameondoka kwenye kipindi.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
sasa ni mwasilishaji</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
ni mwasilishaji</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Kipindi kimeisha.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; amekataa kuwa mwasilishaji.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Wasifu wa kawaida</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Wasifu umehifadhiwa.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Imeshindwa kuhifadhi wasifu.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Wasifu umefutwa.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Imeshindwa kufuta wasifu kwenye seva.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folda</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Njia ya mkato</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Tafuta katika:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Jina la faili:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Faili za aina:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nyuma</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Mbele</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Folda mzazi</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Unda folda mpya</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Mwonekano wa orodha</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Mwonekano wa kina</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Fungua</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Fungua</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Hifadhi</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Chagua</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Hifadhi kama</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Tafuta folda</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Folda:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Folda</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Faili zote (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Folda mpya</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Folda &amp;mpya</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Badilisha jina</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Futa</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Onyesha faili &amp;zilizofichwa</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Utepe wa pembeni</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Maeneo ya hivi karibuni</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Rudi nyuma</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Nenda mbele</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Nenda kwenye folda mzazi</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Unda folda moja mpya</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Badili kwa mwonekano wa orodha</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Badili kwa mwonekano wa kina</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 tayari ipo.
Unataka kuibadilisha?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Faili haikupatikana.
Tafadhali hakikisha jina sahihi la faili limetolewa.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Folda haikupatikana.
Tafadhali hakikisha jina sahihi la folda limetolewa.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Una uhakika unataka kufuta “%1”?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>“%1” imelindwa dhidi ya kuandikwa.
Unataka kuifuta hata hivyo?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Folda haikuweza kufutwa.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ondoa</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Jina</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukubwa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Aina</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Tarehe ya kubadilishwa</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kompyuta</translation>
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
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ndiyo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hapana</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Fungua</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Hifadhi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Tekeleza</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Usaidizi</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Una udhibiti wa mbali wa kibodi na kipanya.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Udhibiti wa mbali wa kibodi na kipanya umezimwa.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Udhibiti wa mbali wa kibodi na kipanya umekataliwa.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Mshiriki amekataa kukupa udhibiti wa mbali.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Udhibiti wa mbali wa kibodi na kipanya umezimwa.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
ana udhibiti wa mbali.
Bonyeza Ctrl + F12 ili kurejesha udhibiti wa kibodi na kipanya.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>haitumiki</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>hitilafu %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Uthibitishaji umeshindwa (jina la mtumiaji au nenosiri si sahihi).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Akaunti imezimwa.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Idadi ya juu ya vipindi vinavyoendelea kwa wakati mmoja imefikiwa.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Kitambulisho cha kipindi hakipatikani.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Jina ulilotumia ni refu mno.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Toleo la itifaki halitumiki. Tafadhali tumia toleo jipya zaidi.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Kipindi bado hakijaanza.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Idadi ya juu ya washiriki imefikiwa.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Kipindi kimefungwa.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; imeshindwa kuunganisha tena kwenye kipindi. Tafadhali hakikisha kuwa umeunganishwa kwenye intaneti kisha ujiunge tena na mkutano.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Ombi lisilo sahihi kwa seva.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Kitambulisho cha kipindi si sahihi. Tafadhali kagua kisha ujaribu tena.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Imeshindwa kuanzisha kipindi kwa sasa. Tafadhali jaribu tena baadaye.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Imeshindwa kuanzisha kipindi.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Imeshindwa kujiunga na kipindi.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Imeshindwa kuunganisha kwenye seva ya &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Imeshindwa kujiunga na kipindi.
Imeshindwa kuwasiliana na seva.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Kipindi kimeisha.
Mwasilishaji amekuondoa.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Kipindi kimeanza.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Kipindi kimeanza.
Kipindi kinarekodiwa kwa sasa.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Tafadhali subiri...
Huwezi kuona skrini ya kompyuta ya mbali.
Huenda kompyuta ya mbali inahitaji ingizo la karibu ili kuendelea.</translation>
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
        <translation>Udhibiti wa akaunti ya mtumiaji (UAC) wa Windows umewashwa.
Tafadhali subiri...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Je, ungependa kupata akaunti yako mwenyewe?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Ni bure!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Weka tu jina lako na anwani ya barua pepe kisha ubofye kitufe cha OK, nasi tutakuundia akaunti ya bure mara moja. Tutakutumia barua pepe yenye maelezo ya akaunti yako.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Jina la kwanza</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Jina la mwisho</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Anwani ya barua pepe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Nenosiri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Tafadhali weka jina lako la kwanza.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Tafadhali weka jina lako la mwisho.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Tafadhali weka anwani yako ya barua pepe.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Tafadhali toa anwani halali ya barua pepe.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Tafadhali weka nenosiri.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Tumekuundia akaunti ya [appname].
Tafadhali angalia barua pepe yako.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Anwani ya barua pepe uliyobainisha tayari inatumika.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Imeshindwa kuunda akaunti mpya.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Uteuzi wa programu</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Kwa kipengele cha uteuzi wa programu, unaweza kuchagua madirisha ya programu unayotaka kuonyesha au kuficha.[newline][newline]Ondoa tu alama kwenye madirisha ya programu unayotaka kuficha. [newline][newline]Dirisha la onyesho la kukagua linaonyesha jinsi washiriki wanavyoona skrini yako.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Skrini %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Ficha zote</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Onyesha zote</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Bofya ili uchague rangi nyingine ya maeneo yaliyofichwa</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Uteuzi wa programu</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Toleo jipya linapatikana!
Je, ungependa kupandisha gredi sasa?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Toleo jipya linapatikana! Lina vipengele vipya muhimu vinavyohitaji sasisho.
[app_name] itafungwa ukighairi sasisho.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Hakuna toleo jipya linalopatikana!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Onyesha kidokezo hiki cha usaidizi cha puto.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Ombi la kubadilisha mwasilishaji</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Umeombwa kuwa mwasilishaji 
na kuruhusu udhibiti wa mbali. Je, unakubali?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Umeombwa kuwa mwasilishaji.
Je, unakubali?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ndiyo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hapana</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Kabla ya kukubali kwa kubofya &quot;Ndiyo&quot;, tafadhali funga madirisha yote ya siri.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Uteuzi wa programu</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>Gumzo</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Gumzo la kikundi</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Wote</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Gumzo</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kwa:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Tuma</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Bofya hapa ili kupiga gumzo</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Nembo ya kampuni</translation>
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
        <translation>[app_name] haikuweza kuunganisha. Tafadhali hakikisha umeunganishwa kwenye intaneti.
&lt;br&gt;&lt;br&gt;
Ikiwa unatumia programu ya ngome binafsi kwenye kompyuta yako, tafadhali hakikisha [app_name] imewashwa na inaruhusiwa kuunganisha kwenye intaneti.
&lt;br&gt;&lt;br&gt;
Kwa maagizo ya jinsi ya kuwasha [app_name] kwenye ngome yako binafsi, tafadhali tembelea tovuti ifuatayo:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Ikiwa huna ngome binafsi, huenda unafanya kazi kwenye mtandao wa shirika na [app_name] haikuweza kutambua mipangilio ya proksi kiotomatiki. Katika hali hii, tafadhali weka maelezo ya proksi wewe mwenyewe.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Ikiwa hujui maelezo ya proksi ya mtandao wa shirika lako, tafadhali wasiliana na msimamizi wa mfumo au dawati la usaidizi la TEHAMA.
&lt;br/&gt;&lt;br/&gt;
Ikiwa bado huwezi kuunganisha, tafadhali tafuta suluhisho katika sehemu ya usaidizi kwenye tovuti yetu au wasiliana na timu ya usaidizi ya [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Anwani ya proksi</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Mlango wa proksi</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Aina ya proksi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Tafadhali weka mlango wa proksi kuanzia 1 hadi 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Hakuna</translation>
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
        <translation>Seva ya proksi imekataa muunganisho. Tafadhali kagua jina la mtumiaji na nenosiri la proksi.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Seva ya proksi haikuweza kufikiwa. Tafadhali kagua anwani na mlango wa proksi.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Upau wa udhibiti</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Programu mpya</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Eneo-kazi</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Upau wa kazi &amp; madirisha ya mfumo</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Mandhari</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Upau wa kazi na madirisha ya mfumo</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Uhamishaji wa faili</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Uhamishaji wa faili</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Tumia kila wakati kwa faili zinazohamishwa na mtumiaji huyu</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Kubali</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Kataa</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Faili zenye jina sawa tayari zipo mahali hapa. Faili mpya zitahifadhiwa kwa majina yenye nambari. Je, ungependa kuendelea?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Tafadhali weka folda ya faili.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Folda haikuweza kuundwa. Tafadhali chagua folda nyingine.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Mshiriki</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Chagua saraka</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... na faili %n nyingine</numerusform>
            <numerusform>... na faili %n nyingine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 anataka kuhamisha faili %n kwenye kompyuta yako.
Ukubwa wa jumla ni %2</numerusform>
            <numerusform>%1 anataka kuhamisha faili %n kwenye kompyuta yako.
Ukubwa wa jumla wa faili zote ni %2</numerusform>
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
        <translation>Ili kuhamisha faili kwa washiriki, bofya kitufe cha &quot;Ongeza&quot;, chagua faili unazotaka kuhamisha, chagua wapokeaji kisha ubofye &quot;Tuma&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Uhamishaji wa faili</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ongeza</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Wapokeaji</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Tuma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Chagua faili</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Faili zote (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Inatuma faili: %1  %2%
Maendeleo ya jumla: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Inapokea faili: %1 %2%
Maendeleo ya jumla: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Ubao mweupe unakuwezesha kuchora kwenye skrini yako.[newline][newline]Bofya kulia mahali popote kwenye skrini ili kurudi kwenye kishale cha kawaida cha kipanya.[newline][newline]Unaweza pia kuruhusu washiriki wengine kutumia ubao mweupe.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Ubao mweupe</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Zana</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Rangi</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Unene</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Maandishi</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Kifutio</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Hifadhi</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Washiriki</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Futa zote</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Watumiaji wote</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Hifadhi faili</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Mkono huru</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Mstari</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Mstatili</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Mstatili uliojazwa</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Duaradufu</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Duaradufu iliyojazwa</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Mshale wa kulia</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Mshale wa kushoto</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Mshale wa kulia uliojazwa</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Mshale wa kushoto uliojazwa</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Kielekezi cha leza</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Picha haikuweza kuhifadhiwa kwenye
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Ili kujiunga na kipindi chako, washiriki wanapaswa kufungua URL ya kuingia katika kivinjari chao, kuweka kitambulisho cha kipindi, nenosiri la kipindi (ikiwa tu umewasha nenosiri) na jina lao, kisha kubofya kitufe cha Jiunge na kipindi. Baada ya sekunde chache, washiriki wataona skrini yako.</translation>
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
        <translation>Muunganisho na seva umepotea. Inajaribu kuurejesha.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Kipindi kitaisha baada ya
dakika 10.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Kipindi kitaisha baada ya
dakika 5.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Kipindi kitaisha baada ya
dakika moja.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Inamsubiri mwasilishaji...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Inaunganisha kwenye kipindi...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Jiunge na kipindi</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Jiunge na kipindi</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Ili kujiunga na kipindi, muombe mratibu kitambulisho cha kipindi chenye tarakimu 9 kisha ukiweke hapa.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Jiunge na kipindi</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Kitambulisho cha kipindi</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Jina lako</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Una uhakika unataka kuondoka kwenye programu?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Una uhakika unataka kuondoka kwenye kipindi?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Mratibu anaondoka kwenye kipindi</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Wewe ndiye mwasilishaji na mratibu wa kipindi. Ukiondoka, kipindi kitaisha kwa washiriki wote.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Wewe ndiye mratibu wa kipindi. Ukiondoka kwenye kipindi, unaweza kukimaliza kipindi kwa washiriki wote au kukabidhi jukumu la mratibu kwa mtu mwingine.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Ungependa kufanya nini?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Rudi kwenye kipindi.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Maliza kipindi kwa wote.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Kabidhi jukumu la mratibu kwa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (mwasilishaji)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Toa udhibiti</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Zima (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Badilisha mwasilishaji</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Ghairi kubadilisha mwasilishaji</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>“hakuna watazamaji”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Ujumbe</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Inabadilisha mwasilishaji...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Hariri</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Nakili</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Weka kama chaguomsingi</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Proksi hii inahitaji uthibitishaji</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proksi yako au ufikiaji wa intaneti unalindwa kwa nenosiri.

Tafadhali weka jina na nenosiri unalotumia kuunganisha kwenye intaneti au kuingia kwenye Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Jina la mtumiaji la proksi</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Nenosiri la proksi</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Kikoa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Jina la mtumiaji, nenosiri na kikoa cha proksi vinaweza kuwa na herufi za Ulaya Magharibi pekee. Tafadhali kagua ulichoandika.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Kwa:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Tuma</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wote</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Kata</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Nakili</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Bandika</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Kata</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Nakili</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Bandika</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chagua zote</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Ombi la udhibiti wa mbali</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ndiyo, mpe udhibiti wa mbali</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Ili kurejesha udhibiti wa kibodi na kipanya, bonyeza Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Je, ungependa kumpa %1 udhibiti wa kibodi na kipanya?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Kibodi ya mbali</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Unadhibiti kompyuta ya Linux ukiwa mbali. Michanganyiko ya vitufe vya mbali bado haitumiki kwenye Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Michanganyiko ya vitufe vya mbali</translation>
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
        <translation>haipo</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Anzisha kipindi</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Anzisha kipindi</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Vipindi vilivyoratibiwa leo</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Huna ruhusa ya kuunda kipindi.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Inapakia...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Hakuna vipindi vilivyoratibiwa.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Kila siku</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Imeshindwa kuratibu kipindi. Hitilafu ya seva.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Umefikia kikomo cha vipindi vilivyoratibiwa.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Imeshindwa kuratibu kipindi. Kipindi hiki tayari kimeratibiwa.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Imeshindwa kusasisha kwa sababu kipindi kimefutwa.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Imeshindwa kusasisha kwa sababu kipindi kinaendelea kwa sasa.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Imeshindwa kufuta kwa sababu kipindi kinaendelea kwa sasa.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Imeshindwa kuwasiliana na seva.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Kipya</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Anza</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Hariri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>dakika %n</numerusform>
            <numerusform>dakika %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>saa %n</numerusform>
            <numerusform>saa %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>saa %n</numerusform>
            <numerusform>saa %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Jumatatu</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Jumanne</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Jumatano</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Alhamisi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Ijumaa</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Jumamosi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Jumapili</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Kipindi kimeisha</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Kipindi kimeisha.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Je, ungependa kutumia [app_name] wewe mwenyewe?&lt;br&gt;Bofya kiungo ili kupakua programu ya mratibu.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Tafadhali weka kitambulisho cha kipindi.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Tafadhali weka kitambulisho cha kipindi chenye tarakimu 9.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Orodha ya washiriki</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Waambie wageni wako waende kwenye URL ya kuingia na waweke kitambulisho cha kipindi chenye tarakimu 9 au ubofye aikoni ifuatayo ili kualika washiriki:[newline][icon1][newline][newline]Ili kubadilisha mwasilishaji, bofya menyu kunjuzi na uchague mwasilishaji mpya. Ili kuruhusu udhibiti wa mbali, bofya menyu kunjuzi na uchague mshiriki atakayeweza kudhibiti kibodi na kipanya chako.[newline][newline]Upau wa udhibiti wa kipindi unakuwezesha kusitisha, kurekodi na kufunga kipindi.[newline][newline]Upau wa menyu kuu unakuwezesha kutumia vipengele vya ziada kama ubao mweupe, gumzo na uhamishaji wa faili.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Waambie wageni wako waweke kitambulisho cha kipindi chenye tarakimu 9 au ubofye aikoni ifuatayo ili kualika washiriki:[newline][icon1][newline][newline]Ili kubadilisha mwasilishaji, bofya menyu kunjuzi na uchague mwasilishaji mpya. Ili kuruhusu udhibiti wa mbali, bofya menyu kunjuzi na uchague mshiriki atakayeweza kudhibiti kibodi na kipanya chako.[newline][newline]Upau wa udhibiti wa kipindi unakuwezesha kusitisha, kurekodi na kufunga kipindi.[newline][newline]Upau wa menyu kuu unakuwezesha kutumia vipengele vya ziada kama ubao mweupe, gumzo na uhamishaji wa faili.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Orodha ya washiriki</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Kipindi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Nenosiri</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Kuingia</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Mwasilishaji</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Udhibiti</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Muda uliosalia kwa mshiriki wa kwanza kujiunga.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Badilisha jina</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Tenganisha</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Tuma URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Badilisha rangi</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Tuma maelezo ya kipindi kwa barua pepe</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Nakili/Bandika maelezo ya kipindi</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Nakili/Bandika kitambulisho cha kipindi</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Weka jina jipya</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Una uhakika unataka kumtenganisha 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Hakuna kikaragosi</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Nakubali</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Sikubali</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Haraka zaidi tafadhali</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Polepole zaidi tafadhali</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Nimeridhika</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Sijaridhika</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Nina swali</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Ningependa kusema jambo</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Hayupo</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Kipindi hiki kinalindwa kwa nenosiri.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Tafadhali weka nenosiri la kipindi.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Kitambulisho cha kipindi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Nenosiri</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Jiunge na kipindi</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Mipangilio</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Mwasilishaji</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Mtazamaji</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Zima huduma</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Washa huduma</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Vipengele</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Ubora wa picha</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Kasi bora</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Ubora bora</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Ujenzi wa skrini papo hapo</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Kipimo cha mwasilishaji</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Weka</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Uhamishaji wa faili</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Ubao mweupe</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kurekodi</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Arifa</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Gumzo</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Orodha ya washiriki</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Kielekezi</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Sitisha</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Endelea</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Anza kurekodi</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Acha kurekodi</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Fungua</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Washa ukuzaji</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Zima ukuzaji</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Maliza kipindi</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Ondoka kipindini</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Una uhakika unataka kumaliza kipindi?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Una uhakika unataka kuondoka kwenye kipindi?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Upau wa zana wa kipindi</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Mipangilio</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Mipangilio</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Mapendeleo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lugha</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Usanidi</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Zima athari ya Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Onyesha paneli juu kila wakati</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Anzisha kompyuta ikiwashwa</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Onyesha vidokezo vya puto</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Unda kumbukumbu ya muunganisho</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Kipimo cha mwasilishaji</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Maandishi ya kusitisha</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Mahali pa rekodi zilizohifadhiwa</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Maelezo ya proksi</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Anwani</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Mlango</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Aina</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Angalia masasisho</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] toleo [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Mipangilio</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Chagua mahali pa kuhifadhi vipindi vilivyorekodiwa</translation>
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
        <translation>Jina la mtumiaji na/au nenosiri uliloweka 
si sahihi. Tafadhali hakiki maelezo uliyoweka
chini ya Maelezo ya akaunti.
Au, ungependa kuanzisha kipindi sasa 
chenye vipengele vya msingi kwa kutumia akaunti ya bure iliyojengewa ndani?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ndiyo</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Tumia wasifu wa kawaida</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hapana</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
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
        <translation>&amp;Herufi nzito</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italiki</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Pigia mstari</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>Paneli</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Anzisha kipindi</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Jiunge na kipindi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Mipangilio</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ondoka</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Kiratibu</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Kidhibiti cha wasifu</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Maelezo ya akaunti</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Ondoka kipindini</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Kuza</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Gumzo</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Uhamishaji wa faili</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Uteuzi wa programu</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Ubao mweupe</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Orodha ya washiriki</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Maliza kipindi</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Sitisha utumaji</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Funga kipindi</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Ghairi kubadilisha mwasilishaji</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kurekodi</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Dirisha la onyesho la kukagua</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Badilisha mwasilishaji</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Toa udhibiti</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Jina la mwasilishaji: &lt;presenter_name&gt;
Jina lako: &lt;screen_name&gt;
Kitambulisho cha kipindi: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; inaunganisha upya.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; inaunda kipindi.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Nenosiri: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>Kitambulisho cha kipindi: &lt;session_key&gt; &lt;session_password_text&gt;
Washiriki: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt; anadhibiti kibodi na kipanya kwa mbali.
Bonyeza Ctrl + F12 ili kurejesha udhibiti wa kibodi na kipanya.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Inabadilisha mwasilishaji kuwa &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Sasisho la &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Inasasisha...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Imeshindwa kusasisha!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Toleo jipya limehifadhiwa kwenye:
%1
Lisakinishe kutoka hapo.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Mwasilishaji amekutumia kiungo kifuatacho.
Je, ungependa kufungua kiungo hiki kwenye kivinjari chako?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ndiyo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hapana</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Mwasilishaji amekutumia anwani ifuatayo.
Si ukurasa wa wavuti na haitafunguliwa.</translation>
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
        <translation>Ghairi</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Inajaribu muunganisho...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Mada:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Mratibu:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Mshiriki:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Kuanza:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Muda:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Kitambulisho cha kipindi:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Tafadhali subiri.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Kipindi bado hakijaanza.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Utaunganishwa kiotomatiki
mratibu atakapoanzisha kipindi.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Maelezo ya simu ya mkutano</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>saa 1</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>saa %n</numerusform>
            <numerusform>saa %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>dakika %n</numerusform>
            <numerusform>dakika %n</numerusform>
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
        <translation>Ubao mweupe</translation>
    </message>
</context>
</TS>
