<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gu" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>બહાર નીકળી રહ્યાં છીએ...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>સત્ર થોભાવેલું છે</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>વેબ સેવાનું કોઈ સરનામું ગોઠવેલું નથી. %3 માં અથવા %4 માં %1 (અને ફોલબેક માટે %2) સેટ કરો.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>શું તમે ખરેખર સત્ર છોડવા માંગો છો?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>સંસ્કરણ %1 ઉપલબ્ધ છે. શું હમણાં ડાઉનલોડ કરવું છે?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>કૃપા કરીને તમારું નામ દાખલ કરો.</translation>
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
        <translation>મારા &lt;app_name&gt; સત્રમાં જોડાવા માટે કૃપા કરીને નીચેની લિંક પર ક્લિક કરો 

&lt;url_join_session&gt;

પૂછવામાં આવે ત્યારે કૃપા કરીને નીચેની સત્ર માહિતી દાખલ કરો: 
સત્ર ID: &lt;session_key&gt;
&lt;pwd_line_beg&gt;સત્ર પાસવર્ડ: &lt;session_password&gt;
&lt;pwd_line_end&gt;સત્ર લૉગિન: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>મારા &lt;app_name&gt; સત્રમાં જોડાઓ</translation>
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
        <translation>ફાઇલો મોકલો</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>તમે સત્રના નવા આયોજક છો.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>સહભાગીએ પ્રસ્તુતકર્તા બનવાનો ઇનકાર કર્યો.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>સહભાગી સત્રમાં જોડાયા છે.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
સત્રમાં જોડાયા છે.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
સત્ર છોડી ગયા છે.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
હવે પ્રસ્તુતકર્તા છે</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
પ્રસ્તુતકર્તા છે</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>સત્ર સમાપ્ત થયું.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; એ પ્રસ્તુતકર્તા બનવાનો ઇનકાર કર્યો.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>માનક પ્રોફાઇલ</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>પ્રોફાઇલ સફળતાપૂર્વક સાચવવામાં આવી.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>પ્રોફાઇલ સાચવી શકાઈ નથી.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>પ્રોફાઇલ સફળતાપૂર્વક કાઢી નાખવામાં આવી.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>પ્રોફાઇલ સર્વરમાંથી કાઢી શકાઈ નથી.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>ફાઇલ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>ફોલ્ડર</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>શૉર્ટકટ</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>આમાં જુઓ:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ફાઇલનું &amp;નામ:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ફાઇલનો પ્રકાર:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>પાછળ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>આગળ</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>મૂળ ફોલ્ડર</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>નવું ફોલ્ડર બનાવો</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>સૂચિ દૃશ્ય</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>વિગતવાર દૃશ્ય</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ખોલો</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;ખોલો</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;સાચવો</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;પસંદ કરો</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>આ રીતે સાચવો</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ફોલ્ડર શોધો</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ફોલ્ડર:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ફોલ્ડરો</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ફાઇલો</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>બધી ફાઇલો (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>નવું ફોલ્ડર</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;નવું ફોલ્ડર</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;નામ બદલો</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;કાઢી નાખો</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;છુપાયેલી ફાઇલો બતાવો</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>બાજુપટ્ટી</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>તાજેતરનાં સ્થાનો</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>પાછળ જાઓ</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>આગળ જાઓ</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>મૂળ ફોલ્ડરમાં જાઓ</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>એક નવું ફોલ્ડર બનાવો</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>સૂચિ દૃશ્ય પર જાઓ</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>વિગતવાર દૃશ્ય પર જાઓ</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 પહેલેથી અસ્તિત્વમાં છે.
શું તમે તેને બદલવા માંગો છો?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ફાઇલ મળી નથી.
કૃપા કરીને ખાતરી કરો કે ફાઇલનું સાચું નામ આપ્યું છે.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ફોલ્ડર મળ્યું નથી.
કૃપા કરીને ખાતરી કરો કે ફોલ્ડરનું સાચું નામ આપ્યું છે.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>શું તમે ખરેખર “%1” કાઢી નાખવા માંગો છો?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>“%1” લખાણથી સુરક્ષિત છે.
શું તમે તેમ છતાં તેને કાઢી નાખવા માંગો છો?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>ફોલ્ડર કાઢી શકાયું નથી.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>દૂર કરો</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>નામ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>કદ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>પ્રકાર</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>ફેરફારની તારીખ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>કમ્પ્યુટર</translation>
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
        <translation>રદ કરો</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;હા</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;ના</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>બંધ કરો</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ખોલો</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>સાચવો</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>લાગુ કરો</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>સહાય</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>તમારી પાસે રિમોટ કીબોર્ડ અને માઉસ નિયંત્રણ છે.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>રિમોટ કીબોર્ડ અને માઉસ નિયંત્રણ અક્ષમ કરવામાં આવ્યું છે.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>રિમોટ કીબોર્ડ અને માઉસ નિયંત્રણ નકારવામાં આવ્યું છે.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>સહભાગીએ તમને રિમોટ કંટ્રોલ આપવાનો ઇનકાર કર્યો.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>રિમોટ કીબોર્ડ અને માઉસ નિયંત્રણ અક્ષમ.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
પાસે રિમોટ કંટ્રોલ છે.
કીબોર્ડ અને માઉસ નિયંત્રણ પાછું મેળવવા માટે Ctrl + F12 દબાવો.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>સમર્થિત નથી</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>ભૂલ %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>પ્રમાણીકરણ નિષ્ફળ (ખોટું વપરાશકર્તા નામ અથવા પાસવર્ડ).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>એકાઉન્ટ અક્ષમ છે.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>એકસાથે ચાલતા સત્રોની મહત્તમ સંખ્યા પૂરી થઈ ગઈ છે.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>સત્ર ID ઉપલબ્ધ નથી.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>તમે વાપરેલું નામ ખૂબ લાંબું છે.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>અસમર્થિત પ્રોટોકોલ સંસ્કરણ. કૃપા કરીને નવીનતમ સંસ્કરણનો ઉપયોગ કરો.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>સત્ર હજી શરૂ થયું નથી.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>સહભાગીઓની મહત્તમ સંખ્યા પૂરી થઈ ગઈ છે.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>સત્ર લૉક કરવામાં આવ્યું છે.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; સત્ર સાથે ફરી કનેક્ટ થઈ શકતું નથી. કૃપા કરીને ખાતરી કરો કે તમે ઇન્ટરનેટ સાથે કનેક્ટ છો અને મીટિંગમાં ફરી જોડાઓ.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>ખોટી સર્વર વિનંતી.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>ખોટો સત્ર ID. કૃપા કરીને તપાસો અને ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>અત્યારે સત્ર શરૂ કરી શકાતું નથી. કૃપા કરીને પછીથી ફરી પ્રયાસ કરો.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>સત્ર શરૂ કરી શકાતું નથી.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>સત્રમાં જોડાવામાં નિષ્ફળ.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; સર્વર સાથે કનેક્ટ થઈ શકાતું નથી.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>સત્રમાં જોડાવામાં નિષ્ફળ.
સર્વર સાથે સંચાર કરી શકાતો નથી.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>સત્ર સમાપ્ત થયું.
પ્રસ્તુતકર્તાએ તમને ડિસ્કનેક્ટ કર્યા છે.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>સત્ર શરૂ થયું.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>સત્ર શરૂ થયું.
હાલમાં સત્ર રેકોર્ડ થઈ રહ્યું છે.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>કૃપા કરીને રાહ જુઓ...
તમે રિમોટ કમ્પ્યુટરની સ્ક્રીન જોઈ શકતા નથી.
ચાલુ રાખવા માટે રિમોટ કમ્પ્યુટરને સ્થાનિક ઇનપુટની જરૂર પડી શકે છે.</translation>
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
        <translation>Windows વપરાશકર્તા એકાઉન્ટ નિયંત્રણ (UAC) સક્રિય છે.
કૃપા કરીને રાહ જુઓ...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>શું તમે તમારું પોતાનું એકાઉન્ટ મેળવવા માંગો છો?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>તે મફત છે!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>ફક્ત તમારું નામ અને ઇમેઇલ સરનામું દાખલ કરો અને પછી OK બટન દબાવો, અમે તરત જ તમારા માટે મફત એકાઉન્ટ બનાવીશું. અમે તમને એકાઉન્ટની વિગતો સાથે ઇમેઇલ મોકલીશું.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>પ્રથમ નામ</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>અટક</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>ઇમેઇલ સરનામું</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>પાસવર્ડ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>કૃપા કરીને તમારું પ્રથમ નામ દાખલ કરો.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>કૃપા કરીને તમારી અટક દાખલ કરો.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>કૃપા કરીને તમારું ઇમેઇલ સરનામું દાખલ કરો.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>કૃપા કરીને માન્ય ઇમેઇલ સરનામું આપો.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>કૃપા કરીને પાસવર્ડ દાખલ કરો.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>અમે તમારા માટે [appname] એકાઉન્ટ બનાવ્યું છે.
કૃપા કરીને તમારો ઇમેઇલ તપાસો.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>ઉલ્લેખિત ઇમેઇલ સરનામું પહેલેથી ઉપયોગમાં છે.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>નવું એકાઉન્ટ બનાવવામાં નિષ્ફળ.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>એપ્લિકેશન પસંદગી</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>એપ્લિકેશન પસંદગી સુવિધા વડે તમે પસંદ કરી શકો છો કે કઈ એપ્લિકેશન વિન્ડો બતાવવી અને કઈ છુપાવવી.[newline][newline]તમે જે એપ્લિકેશન વિન્ડો છુપાવવા માંગો છો તેમાંથી ફક્ત ચેક હટાવો. [newline][newline]પૂર્વાવલોકન વિન્ડો બરાબર બતાવે છે કે તમારા સહભાગીઓ તમારી સ્ક્રીન કેવી રીતે જોશે.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>મોનિટર %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>બધું છુપાવો</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>બધું બતાવો</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>છુપાયેલા વિસ્તારો માટે અલગ રંગ પસંદ કરવા ક્લિક કરો</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>એપ્લિકેશન પસંદગી</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>નવું સંસ્કરણ ઉપલબ્ધ છે!
શું તમે હમણાં અપગ્રેડ કરવા માંગો છો?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>નવું સંસ્કરણ ઉપલબ્ધ છે! તેમાં મહત્વની નવી સુવિધાઓ છે જેના માટે અપડેટ જરૂરી છે.
જો તમે અપડેટ રદ કરશો તો [app_name] બંધ થઈ જશે.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>કોઈ નવું સંસ્કરણ ઉપલબ્ધ નથી!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>આ બલૂન સહાય ટિપ બતાવો.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>પ્રસ્તુતકર્તા બદલવાની વિનંતી</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>તમને પ્રસ્તુતકર્તા બનવા 
અને રિમોટ કંટ્રોલની મંજૂરી આપવા કહેવામાં આવ્યું છે. શું તમે સ્વીકારો છો?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>તમને પ્રસ્તુતકર્તા બનવા કહેવામાં આવ્યું છે.
શું તમે સ્વીકારો છો?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>હા</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ના</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>&quot;હા&quot; ક્લિક કરીને સ્વીકારતા પહેલાં, કૃપા કરીને બધી ગોપનીય વિન્ડો બંધ કરો.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>એપ્લિકેશન પસંદગી</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>ચેટ</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>જૂથ ચેટ</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>બધા</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>ચેટ</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>પ્રતિ:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>મોકલો</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>ચેટ કરવા માટે અહીં ક્લિક કરો</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>કંપની લોગો</translation>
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
        <translation>[app_name] કનેક્ટ થઈ શક્યું નથી. કૃપા કરીને ચકાસો કે તમે ઇન્ટરનેટ સાથે કનેક્ટેડ છો.
&lt;br&gt;&lt;br&gt;
જો તમે તમારા કમ્પ્યુટર પર વ્યક્તિગત ફાયરવૉલ સૉફ્ટવેરનો ઉપયોગ કરો છો, તો કૃપા કરીને ખાતરી કરો કે [app_name] સક્ષમ છે અને તેને ઇન્ટરનેટ સાથે કનેક્ટ થવાની મંજૂરી છે.
&lt;br&gt;&lt;br&gt;
તમારા વ્યક્તિગત ફાયરવૉલમાં [app_name] ને સક્ષમ કરવાની સૂચનાઓ માટે, કૃપા કરીને નીચેની વેબસાઇટની મુલાકાત લો:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
જો તમારી પાસે વ્યક્તિગત ફાયરવૉલ નથી, તો સંભવતઃ તમે કોર્પોરેટ નેટવર્કમાં કામ કરો છો અને [app_name] પ્રોક્સી ગોઠવણી આપમેળે શોધી શક્યું નથી. આ કિસ્સામાં, કૃપા કરીને પ્રોક્સી માહિતી મેન્યુઅલી દાખલ કરો.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>જો તમને તમારા કોર્પોરેટ નેટવર્કની પ્રોક્સી માહિતી ખબર ન હોય, તો કૃપા કરીને તમારા સિસ્ટમ એડમિનિસ્ટ્રેટર અથવા IT હેલ્પડેસ્કનો સંપર્ક કરો.
&lt;br/&gt;&lt;br/&gt;
જો તમે હજુ પણ કનેક્ટ ન કરી શકો, તો કૃપા કરીને અમારી વેબસાઇટના સપોર્ટ વિભાગમાં ઉકેલ શોધો અથવા [app_name] સપોર્ટ ટીમનો સંપર્ક કરો.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>પ્રોક્સી સરનામું</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>પ્રોક્સી પોર્ટ</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>પ્રોક્સી પ્રકાર</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>કૃપા કરીને 1 થી 65535 સુધીનો પ્રોક્સી પોર્ટ દાખલ કરો.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>કોઈ પ્રોક્સી નહીં</translation>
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
        <translation>પ્રોક્સી સર્વરે જોડાણ નકાર્યું. કૃપા કરીને પ્રોક્સી વપરાશકર્તાનામ અને પાસવર્ડ તપાસો.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>પ્રોક્સી સર્વર સુધી પહોંચી શકાયું નહીં. કૃપા કરીને પ્રોક્સી સરનામું અને પોર્ટ તપાસો.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>નિયંત્રણ બાર</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>નવી એપ્લિકેશનો</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>ડેસ્કટોપ</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>ટાસ્કબાર &amp; સિસ્ટમ વિન્ડો</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>વૉલપેપર</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>ટાસ્કબાર અને સિસ્ટમ વિન્ડો</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>ફાઇલ ટ્રાન્સફર</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>ફાઇલ ટ્રાન્સફર</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>આ વપરાશકર્તા દ્વારા ટ્રાન્સફર કરાયેલી ફાઇલો પર હંમેશાં લાગુ કરો</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>સ્વીકારો</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>નકારો</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> આ સ્થાન પર સમાન નામવાળી ફાઇલો પહેલેથી અસ્તિત્વમાં છે. નવી ફાઇલો ક્રમાંકિત નામો સાથે સાચવવામાં આવશે. શું તમે ચાલુ રાખવા માંગો છો?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>કૃપા કરીને ફાઇલો માટે ફોલ્ડર દાખલ કરો.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>ફોલ્ડર બનાવી શકાયું નથી. કૃપા કરીને બીજું ફોલ્ડર પસંદ કરો.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>એક સહભાગી</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>ડિરેક્ટરી પસંદ કરો</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... અને %n અન્ય ફાઇલ</numerusform>
            <numerusform>... અને %n અન્ય ફાઇલો</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 તમારા કમ્પ્યુટર પર %n ફાઇલ ટ્રાન્સફર કરવા માંગે છે.
કુલ કદ %2 છે</numerusform>
            <numerusform>%1 તમારા કમ્પ્યુટર પર %n ફાઇલો ટ્રાન્સફર કરવા માંગે છે.
બધી ફાઇલોનું કુલ કદ %2 છે</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>બાઇટ</translation>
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
        <translation>સહભાગીઓને ફાઇલો ટ્રાન્સફર કરવા માટે &quot;ઉમેરો&quot; બટન ક્લિક કરો, ટ્રાન્સફર કરવાની ફાઇલો પસંદ કરો, પ્રાપ્તકર્તાઓ પસંદ કરો અને પછી &quot;મોકલો&quot; ક્લિક કરો.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ફાઇલ ટ્રાન્સફર</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ફાઇલો</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ઉમેરો</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>દૂર કરો</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>પ્રાપ્તકર્તાઓ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>મોકલો</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>રદ કરો</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>ફાઇલો પસંદ કરો</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>બધી ફાઇલો (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>ફાઇલ મોકલી રહ્યાં છીએ: %1  %2%
કુલ પ્રગતિ: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>ફાઇલ પ્રાપ્ત કરી રહ્યાં છીએ: %1 %2%
કુલ પ્રગતિ: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>વ્હાઇટબોર્ડ વડે તમે તમારી સ્ક્રીન પર દોરી શકો છો.[newline][newline]તમારા સામાન્ય માઉસ કર્સર પર પાછા જવા માટે સ્ક્રીન પર ગમે ત્યાં જમણું-ક્લિક કરો.[newline][newline]તમે અન્ય સહભાગીઓને પણ વ્હાઇટબોર્ડનો ઉપયોગ કરવાની મંજૂરી આપી શકો છો.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>વ્હાઇટબોર્ડ</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>સાધનો</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>રંગ</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>જાડાઈ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>ટેક્સ્ટ</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>રબર</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>સાચવો</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>સહભાગીઓ</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>બધું ભૂંસો</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>બધા વપરાશકર્તાઓ</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ફાઇલ સાચવો</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>મુક્ત હાથ</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>રેખા</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>લંબચોરસ</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>ભરેલો લંબચોરસ</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>લંબગોળ</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>ભરેલો લંબગોળ</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>જમણો તીર</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>ડાબો તીર</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>ભરેલો જમણો તીર</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>ભરેલો ડાબો તીર</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>લેસર પોઇન્ટર</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>ચિત્ર અહીં સાચવી શકાયું નથી:
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>તમારા સત્રમાં જોડાવા માટે, સહભાગીઓએ તેમના બ્રાઉઝરમાં લૉગિન URL ખોલવું, સત્ર ID, સત્ર પાસવર્ડ (ફક્ત જો તમે તેને સક્ષમ કર્યો હોય) અને તેમનું નામ દાખલ કરવું, અને પછી &quot;સત્રમાં જોડાઓ&quot; બટન પર ક્લિક કરવું. થોડી સેકંડ પછી સહભાગીઓ તમારી સ્ક્રીન જોશે.</translation>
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
        <translation>સર્વર સાથેનું કનેક્શન તૂટી ગયું છે. તેને પુનઃસ્થાપિત કરવાનો પ્રયાસ કરી રહ્યાં છીએ.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>સત્ર
10 મિનિટમાં સમાપ્ત થશે.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>સત્ર
5 મિનિટમાં સમાપ્ત થશે.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>સત્ર
એક મિનિટમાં સમાપ્ત થશે.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>પ્રસ્તુતકર્તાની રાહ જોઈ રહ્યાં છીએ...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>સત્ર સાથે કનેક્ટ થઈ રહ્યાં છીએ...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>સત્રમાં જોડાઓ</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>સત્રમાં જોડાઓ</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>સત્રમાં જોડાવા માટે, આયોજક પાસેથી 9-અંકનું સત્ર ID માંગો અને તેને અહીં દાખલ કરો.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>સત્રમાં જોડાઓ</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>સત્ર ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>તમારું નામ</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>શું તમે ખરેખર એપ્લિકેશનમાંથી બહાર નીકળવા માંગો છો?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>શું તમે ખરેખર સત્ર છોડવા માંગો છો?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>આયોજક સત્ર છોડી રહ્યા છે</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>તમે સત્રના પ્રસ્તુતકર્તા અને આયોજક છો. તમે છોડશો ત્યારે સત્ર બધા સહભાગીઓ માટે સમાપ્ત થશે.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>તમે સત્રના આયોજક છો. સત્ર છોડતી વખતે, તમે બધા સહભાગીઓ માટે સત્ર સમાપ્ત કરી શકો છો અથવા આયોજકની ભૂમિકા બીજા કોઈને સોંપી શકો છો.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>તમે શું કરવા માંગો છો?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>સત્રમાં પાછા જાઓ.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>બધા માટે સત્ર સમાપ્ત કરો.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>આયોજકની ભૂમિકા સોંપો:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>રદ કરો</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (પ્રસ્તુતકર્તા)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>નિયંત્રણ આપો</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>અક્ષમ કરો (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>પ્રસ્તુતકર્તા બદલો</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>પ્રસ્તુતકર્તા બદલવાનું રદ કરો</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>“કોઈ દર્શક નથી”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>સંદેશ</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>પ્રસ્તુતકર્તા બદલી રહ્યાં છીએ...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>સંપાદિત કરો</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>કૉપિ કરો</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>કાઢી નાખો</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>ડિફૉલ્ટ તરીકે સેટ કરો</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>આ પ્રોક્સીને પ્રમાણીકરણની જરૂર છે</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>તમારી પ્રોક્સી અથવા ઇન્ટરનેટ ઍક્સેસ પાસવર્ડથી સુરક્ષિત છે.

કૃપા કરીને ઇન્ટરનેટ સાથે કનેક્ટ થવા અથવા Windows માં લૉગ ઇન કરવા માટે તમે જે નામ અને પાસવર્ડનો ઉપયોગ કરો છો તે દાખલ કરો.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>પ્રોક્સી વપરાશકર્તાનામ</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>પ્રોક્સી પાસવર્ડ</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>ડોમેન</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>રદ કરો</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>પ્રોક્સી વપરાશકર્તાનામ, પાસવર્ડ અને ડોમેનમાં ફક્ત પશ્ચિમ યુરોપિયન અક્ષરો હોઈ શકે છે. કૃપા કરીને તમે શું ટાઇપ કર્યું છે તે તપાસો.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>પ્રતિ:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>મોકલો</translation>
    </message>
    <message>
        <source>All</source>
        <translation>બધા</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>કાપો</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>કૉપિ કરો</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>પેસ્ટ કરો</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>કાપો</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>કૉપિ કરો</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>પેસ્ટ કરો</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>બધું પસંદ કરો</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>રિમોટ કંટ્રોલ વિનંતી</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>હા, રિમોટ કંટ્રોલ આપો</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>રદ કરો</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>કીબોર્ડ અને માઉસ નિયંત્રણ પાછું મેળવવા માટે Ctrl+F12 દબાવો.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>શું તમે કીબોર્ડ અને માઉસ નિયંત્રણ %1 ને આપવા માંગો છો?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>રિમોટ કીબોર્ડ</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>તમે Linux કમ્પ્યુટરને રિમોટલી નિયંત્રિત કરી રહ્યાં છો. Linux માટે રિમોટ કી સંયોજનો હજુ સમર્થિત નથી.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>રિમોટ કી સંયોજનો</translation>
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
        <translation>લાગુ નથી</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>સત્ર શરૂ કરો</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>સત્ર શરૂ કરો</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>આજના શેડ્યૂલ કરેલાં સત્રો</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>તમને સત્ર બનાવવાની પરવાનગી નથી.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>લોડ થઈ રહ્યું છે...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>કોઈ શેડ્યૂલ કરેલાં સત્રો નથી.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>દરરોજ</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>સત્ર શેડ્યૂલ કરી શકાતું નથી. સર્વર ભૂલ.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>તમે શેડ્યૂલ કરેલાં સત્રોની મર્યાદા સુધી પહોંચી ગયા છો.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>સત્ર શેડ્યૂલ કરી શકાતું નથી. આ સત્ર પહેલેથી શેડ્યૂલ થયેલું છે.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>અપડેટ નિષ્ફળ થયું કારણ કે સત્ર કાઢી નાખવામાં આવ્યું છે.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>અપડેટ નિષ્ફળ થયું કારણ કે સત્ર હાલમાં ચાલી રહ્યું છે.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>કાઢી નાખવાનું નિષ્ફળ થયું કારણ કે સત્ર હાલમાં ચાલી રહ્યું છે.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>સર્વર સાથે સંચાર કરી શકાતો નથી.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>નવું</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>પ્રારંભ કરો</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>સંપાદિત કરો</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>કાઢી નાખો</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n મિનિટ</numerusform>
            <numerusform>%n મિનિટ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n કલાક</numerusform>
            <numerusform>%n કલાક</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n કલાક</numerusform>
            <numerusform>%n કલાક</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>સોમવાર</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>મંગળવાર</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>બુધવાર</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>ગુરુવાર</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>શુક્રવાર</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>શનિવાર</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>રવિવાર</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>સત્ર સમાપ્ત થયું</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>સત્ર સમાપ્ત થયું છે.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>શું તમે જાતે [app_name] નો ઉપયોગ કરવા માંગો છો?&lt;br&gt;આયોજક સૉફ્ટવેર ડાઉનલોડ કરવા માટે લિંક પર ક્લિક કરો.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>કૃપા કરીને સત્ર ID દાખલ કરો.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>કૃપા કરીને 9 અંકનો સત્ર ID દાખલ કરો.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>સહભાગી સૂચિ</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>તમારા મહેમાનોને લૉગિન URL પર જઈને 9-અંકનું સત્ર ID દાખલ કરવા કહો અથવા સહભાગીઓને આમંત્રિત કરવા માટે નીચેના આઇકન પર ક્લિક કરો:[newline][icon1][newline][newline]પ્રસ્તુતકર્તા બદલવા માટે, ડ્રોપ-ડાઉન મેનૂ પર ક્લિક કરો અને નવા પ્રસ્તુતકર્તા પસંદ કરો. રિમોટ કંટ્રોલની મંજૂરી આપવા માટે, ડ્રોપ-ડાઉન મેનૂ પર ક્લિક કરો અને તે સહભાગી પસંદ કરો જે તમારા કીબોર્ડ અને માઉસને નિયંત્રિત કરી શકશે.[newline][newline]સત્ર નિયંત્રણ બાર વડે તમે સત્રને થોભાવી, રેકોર્ડ અને લૉક કરી શકો છો.[newline][newline]મુખ્ય મેનૂ બાર વડે તમે વ્હાઇટબોર્ડ, ચેટ અને ફાઇલ ટ્રાન્સફર જેવી વધારાની સુવિધાઓનો ઉપયોગ કરી શકો છો.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>તમારા મહેમાનોને 9-અંકનું સત્ર ID દાખલ કરવા કહો અથવા સહભાગીઓને આમંત્રિત કરવા માટે નીચેના આઇકન પર ક્લિક કરો:[newline][icon1][newline][newline]પ્રસ્તુતકર્તા બદલવા માટે, ડ્રોપ-ડાઉન મેનૂ પર ક્લિક કરો અને નવા પ્રસ્તુતકર્તા પસંદ કરો. રિમોટ કંટ્રોલની મંજૂરી આપવા માટે, ડ્રોપ-ડાઉન મેનૂ પર ક્લિક કરો અને તે સહભાગી પસંદ કરો જે તમારા કીબોર્ડ અને માઉસને નિયંત્રિત કરી શકશે.[newline][newline]સત્ર નિયંત્રણ બાર વડે તમે સત્રને થોભાવી, રેકોર્ડ અને લૉક કરી શકો છો.[newline][newline]મુખ્ય મેનૂ બાર વડે તમે વ્હાઇટબોર્ડ, ચેટ અને ફાઇલ ટ્રાન્સફર જેવી વધારાની સુવિધાઓનો ઉપયોગ કરી શકો છો.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>સહભાગી સૂચિ</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>સત્ર</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>પાસવર્ડ</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>લૉગિન</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>પ્રસ્તુતકર્તા</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>નિયંત્રણ</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>પ્રથમ સહભાગી જોડાય તે માટે બાકી સમય.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>નામ બદલો</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>ડિસ્કનેક્ટ કરો</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL મોકલો</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>રંગ બદલો</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>સત્ર માહિતી ઇમેઇલ કરો</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>સત્ર માહિતી કૉપિ/પેસ્ટ કરો</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>સત્ર ID કૉપિ/પેસ્ટ કરો</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>નવું નામ દાખલ કરો</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>શું તમે ખરેખર 
 &lt;participant&gt; ને ડિસ્કનેક્ટ કરવા માંગો છો?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>કોઈ ઇમોટિકોન નહીં</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>હું સંમત છું</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>હું સંમત નથી</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>કૃપા કરીને ઝડપથી</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>કૃપા કરીને ધીમેથી</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>હું સંતુષ્ટ છું</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>હું અસંતુષ્ટ છું</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>મારે એક પ્રશ્ન છે</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>મારે કંઈક કહેવું છે</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>ગેરહાજર</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>આ સત્ર પાસવર્ડથી સુરક્ષિત છે.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>કૃપા કરીને સત્રનો પાસવર્ડ દાખલ કરો.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>સત્ર ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>પાસવર્ડ</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>સત્રમાં જોડાઓ</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>સેટિંગ્સ</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>પ્રસ્તુતકર્તા</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>દર્શક</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>સેવા અક્ષમ કરો</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>સેવા સક્ષમ કરો</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>સુવિધાઓ</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>ચિત્ર ગુણવત્તા</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>શ્રેષ્ઠ ઝડપ</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>શ્રેષ્ઠ ગુણવત્તા</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>તાત્કાલિક સ્ક્રીન નિર્માણ</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>પ્રસ્તુતકર્તા સ્કેલ</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>સેટ કરો</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ફાઇલ ટ્રાન્સફર</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>વ્હાઇટબોર્ડ</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>રેકોર્ડિંગ</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>સૂચનાઓ</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>ચેટ</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>સહભાગી સૂચિ</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>પોઇન્ટર</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>થોભાવો</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ચાલુ રાખો</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>રેકોર્ડિંગ શરૂ કરો</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>રેકોર્ડિંગ રોકો</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>લૉક કરો</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>અનલૉક કરો</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>ઝૂમ ચાલુ કરો</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>ઝૂમ બંધ કરો</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>સત્ર સમાપ્ત કરો</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>સત્ર છોડો</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>શું તમે ખરેખર સત્ર સમાપ્ત કરવા માંગો છો?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>શું તમે ખરેખર સત્ર છોડવા માંગો છો?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>સત્ર ટૂલબાર</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>સેટિંગ્સ</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>સેટિંગ્સ</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>પસંદગીઓ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ભાષા</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>ગોઠવણી</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Windows Aero અસર અક્ષમ કરો</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>પેનલ હંમેશાં ટોચ પર બતાવો</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>કમ્પ્યુટર શરૂ થાય ત્યારે પ્રોગ્રામ શરૂ કરો</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>બલૂન સહાય ટિપ્સ બતાવો</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>કનેક્શન લૉગ બનાવો</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>પ્રસ્તુતકર્તા સ્કેલ</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>થોભાવવાનો ટેક્સ્ટ</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>સાચવેલાં રેકોર્ડિંગનું સ્થાન</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>પ્રોક્સી માહિતી</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>પ્રોક્સી સરનામું</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>પ્રોક્સી પોર્ટ</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>પ્રોક્સી પ્રકાર</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>અપડેટ માટે તપાસો</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] સંસ્કરણ [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>સેટિંગ્સ</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>રેકોર્ડ કરેલાં સત્રો ક્યાં સાચવવાં તે પસંદ કરો</translation>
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
        <translation>તમે દાખલ કરેલું વપરાશકર્તાનામ અને/અથવા પાસવર્ડ 
ખોટું છે. કૃપા કરીને એકાઉન્ટ માહિતીમાં દાખલ
કરેલી માહિતી તપાસો.
અથવા, શું તમે હમણાં બિલ્ટ-ઇન મફત એકાઉન્ટ વડે 
મૂળભૂત સુવિધાઓ સાથે સત્ર શરૂ કરવા માંગો છો?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>હા</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>માનક પ્રોફાઇલનો ઉપયોગ કરો</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ના</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>રદ કરો</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>ફોન્ટ્સ</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;બોલ્ડ</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;ઇટાલિક</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;રેખાંકિત</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>પેનલ</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>સત્ર શરૂ કરો</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>સત્રમાં જોડાઓ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>સેટિંગ્સ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>બહાર નીકળો</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>શેડ્યૂલર</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>પ્રોફાઇલ મેનેજર</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>એકાઉન્ટ માહિતી</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>સત્ર છોડો</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ઝૂમ</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>ચેટ</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ફાઇલ ટ્રાન્સફર</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>એપ્લિકેશન પસંદગી</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>વ્હાઇટબોર્ડ</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>સહભાગી સૂચિ</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>સત્ર સમાપ્ત કરો</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>પ્રસારણ થોભાવો</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>સત્ર લૉક કરો</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>પ્રસ્તુતકર્તા બદલવાનું રદ કરો</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>રેકોર્ડિંગ</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>પૂર્વાવલોકન વિન્ડો</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>પ્રસ્તુતકર્તા બદલો</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>નિયંત્રણ આપો</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>પ્રસ્તુતકર્તાનું નામ: &lt;presenter_name&gt;
તમારું નામ: &lt;screen_name&gt;
સત્ર ID: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; ફરીથી કનેક્ટ થઈ રહ્યું છે.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; સત્ર બનાવી રહ્યું છે.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>પાસવર્ડ: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>સત્ર ID: &lt;session_key&gt; &lt;session_password_text&gt;
સહભાગીઓ: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt; દ્વારા રિમોટ કીબોર્ડ અને માઉસ નિયંત્રણ.
કીબોર્ડ અને માઉસ નિયંત્રણ પાછું મેળવવા માટે Ctrl + F12 દબાવો.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>પ્રસ્તુતકર્તાને &lt;viewer_name&gt; પર બદલી રહ્યાં છીએ.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>&lt;app_name&gt; અપડેટ</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>અપડેટ કરી રહ્યાં છીએ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>રદ કરો</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>અપડેટ નિષ્ફળ થયું!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>નવું સંસ્કરણ અહીં સાચવ્યું:
%1
તેને ત્યાંથી ઇન્સ્ટોલ કરો.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>પ્રસ્તુતકર્તાએ તમને નીચેની લિંક મોકલી છે.
શું તમે આ લિંક તમારા બ્રાઉઝરમાં ખોલવા માંગો છો?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>હા</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ના</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>પ્રસ્તુતકર્તાએ તમને નીચેનું સરનામું મોકલ્યું છે.
તે વેબ પેજ નથી અને ખોલવામાં આવશે નહીં.</translation>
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
        <translation>રદ કરો</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>કનેક્શનનું પરીક્ષણ કરી રહ્યાં છીએ...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>વિષય:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>આયોજક:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>સહભાગી:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>શરૂઆત:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>અવધિ:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>સત્ર ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>કૃપા કરીને રાહ જુઓ.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>સત્ર હજુ શરૂ થયું નથી.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>જ્યારે આયોજક સત્ર શરૂ કરશે ત્યારે
તમે આપમેળે કનેક્ટ થઈ જશો.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>કોન્ફરન્સ કૉલ માહિતી</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 કલાક</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n કલાક</numerusform>
            <numerusform>%n કલાક</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n મિનિટ</numerusform>
            <numerusform>%n મિનિટ</numerusform>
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
        <translation>વ્હાઇટબોર્ડ</translation>
    </message>
</context>
</TS>
