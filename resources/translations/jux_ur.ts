<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>باہر نکل رہا ہے...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>سیشن موقوف ہے</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>ویب سروس کا پتہ کنفیگر نہیں ہے۔ %3 میں یا %4 میں %1 (اور متبادل کے لیے %2) سیٹ کریں۔</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>کیا آپ واقعی سیشن چھوڑنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>ورژن %1 دستیاب ہے۔ ابھی ڈاؤن لوڈ کریں؟</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>براہ کرم اپنا نام درج کریں۔</translation>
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
        <translation>میرے &lt;app_name&gt; سیشن میں شامل ہونے کے لیے براہ کرم نیچے دیے گئے لنک پر کلک کریں 

&lt;url_join_session&gt;

طلب کیے جانے پر براہ کرم درج ذیل سیشن معلومات درج کریں: 
سیشن ID: &lt;session_key&gt;
&lt;pwd_line_beg&gt;سیشن پاس ورڈ: &lt;session_password&gt;
&lt;pwd_line_end&gt;سیشن لاگ ان: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>میرے &lt;app_name&gt; سیشن میں شامل ہوں</translation>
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
        <translation>فائلیں بھیجیں</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>آپ سیشن کے نئے منتظم ہیں۔</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>شریک نے پیش کنندہ بننے سے انکار کر دیا۔</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>شریک سیشن میں شامل ہو گیا ہے۔</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
سیشن میں شامل ہو گئے ہیں۔</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
سیشن سے چلے گئے ہیں۔</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
اب پیش کنندہ ہیں</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
پیش کنندہ ہیں</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>سیشن ختم ہو گیا۔</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; نے پیش کنندہ بننے سے انکار کر دیا۔</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>معیاری پروفائل</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>پروفائل کامیابی سے محفوظ ہو گئی۔</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>پروفائل محفوظ نہیں کی جا سکی۔</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>پروفائل کامیابی سے حذف ہو گئی۔</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>پروفائل کو سرور سے حذف نہیں کیا جا سکا۔</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>فائل</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>فولڈر</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>شارٹ کٹ</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>اس میں دیکھیں:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>فائل کا &amp;نام:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>فائل کی قسم:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>پیچھے</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>آگے</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>بالائی فولڈر</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>نیا فولڈر بنائیں</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>فہرست منظر</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>تفصیلی منظر</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>کھولیں</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;کھولیں</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;محفوظ کریں</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;منتخب کریں</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>بطور محفوظ کریں</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>فولڈر تلاش کریں</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>فولڈر:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>فولڈرز</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>فائلیں</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>تمام فائلیں (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>نیا فولڈر</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;نیا فولڈر</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;نام بدلیں</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف کریں</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;پوشیدہ فائلیں دکھائیں</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>سائیڈ بار</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>حالیہ مقامات</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>پیچھے جائیں</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>آگے جائیں</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>بالائی فولڈر پر جائیں</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>ایک نیا فولڈر بنائیں</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>فہرست منظر پر جائیں</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>تفصیلی منظر پر جائیں</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 پہلے سے موجود ہے۔
کیا آپ اسے تبدیل کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
فائل نہیں ملی۔
براہ کرم تصدیق کریں کہ فائل کا درست نام دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
فولڈر نہیں ملا۔
براہ کرم تصدیق کریں کہ فولڈر کا درست نام دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>کیا آپ واقعی «%1» کو حذف کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>«%1» تحریر سے محفوظ ہے۔
کیا آپ پھر بھی اسے حذف کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>فولڈر حذف نہیں کیا جا سکا۔</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ہٹائیں</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>سائز</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تبدیلی کی تاریخ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>کمپیوٹر</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left, otherwise &quot;LTR&quot;.</extracomment>
        <translation>RTL</translation>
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
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;ہاں</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;نہیں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>کھولیں</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>لاگو کریں</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مدد</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>آپ کے پاس ریموٹ کی بورڈ اور ماؤس کنٹرول ہے۔</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>ریموٹ کی بورڈ اور ماؤس کنٹرول غیر فعال کر دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>ریموٹ کی بورڈ اور ماؤس کنٹرول مسترد کر دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>شریک نے آپ کو ریموٹ کنٹرول دینے سے انکار کر دیا۔</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>ریموٹ کی بورڈ اور ماؤس کنٹرول غیر فعال ہے۔</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
کے پاس ریموٹ کنٹرول ہے۔
کی بورڈ اور ماؤس کا کنٹرول واپس لینے کے لیے Ctrl + F12 دبائیں۔</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>معاون نہیں</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>خرابی %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>توثیق ناکام ہو گئی (غلط صارف نام یا پاس ورڈ)۔</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>اکاؤنٹ غیر فعال ہے۔</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>بیک وقت سیشنز کی زیادہ سے زیادہ تعداد پوری ہو گئی ہے۔</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>سیشن ID دستیاب نہیں ہے۔</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>آپ کا استعمال کردہ نام بہت طویل ہے۔</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>پروٹوکول کا یہ ورژن معاون نہیں ہے۔ براہ کرم تازہ ترین ورژن استعمال کریں۔</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>سیشن ابھی شروع نہیں ہوا۔</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>شرکاء کی زیادہ سے زیادہ تعداد پوری ہو گئی ہے۔</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>سیشن مقفل کر دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; سیشن سے دوبارہ منسلک نہیں ہو سکتا۔ براہ کرم تصدیق کریں کہ آپ انٹرنیٹ سے منسلک ہیں اور میٹنگ میں دوبارہ شامل ہوں۔</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>سرور کی غلط درخواست۔</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>غلط سیشن ID۔ براہ کرم جانچ کر دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>اس وقت سیشن شروع نہیں کیا جا سکتا۔ براہ کرم بعد میں دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>سیشن شروع نہیں کیا جا سکتا۔</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>سیشن میں شامل ہونے میں ناکامی۔</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; سرور سے منسلک نہیں ہو سکا۔</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>سیشن میں شامل ہونے میں ناکامی۔
سرور سے رابطہ نہیں ہو سکا۔</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>سیشن ختم ہو گیا۔
پیش کنندہ نے آپ کا رابطہ منقطع کر دیا ہے۔</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>سیشن شروع ہو گیا۔</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>سیشن شروع ہو گیا۔
سیشن ریکارڈ ہو رہا ہے۔</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>براہ کرم انتظار کریں...
آپ ریموٹ کمپیوٹر کی اسکرین نہیں دیکھ سکتے۔
جاری رکھنے کے لیے ریموٹ کمپیوٹر کو مقامی ان پٹ درکار ہو سکتا ہے۔</translation>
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
        <translation>Windows صارف اکاؤنٹ کنٹرول (UAC) فعال ہے۔
براہ کرم انتظار کریں...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>کیا آپ اپنا ذاتی اکاؤنٹ حاصل کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>یہ مفت ہے!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>بس اپنا نام اور ای میل پتہ درج کریں اور پھر OK بٹن دبائیں، ہم فوراً آپ کے لیے ایک مفت اکاؤنٹ بنا دیں گے۔ ہم آپ کو اکاؤنٹ کی تفصیلات کے ساتھ ایک ای میل بھیجیں گے۔</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>پہلا نام</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>آخری نام</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>ای میل پتہ</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>پاس ورڈ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>براہ کرم اپنا پہلا نام درج کریں۔</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>براہ کرم اپنا آخری نام درج کریں۔</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>براہ کرم اپنا ای میل پتہ درج کریں۔</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>براہ کرم ایک درست ای میل پتہ فراہم کریں۔</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>براہ کرم پاس ورڈ درج کریں۔</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>ہم نے آپ کے لیے [appname] اکاؤنٹ بنا دیا ہے۔
براہ کرم اپنی ای میل چیک کریں۔</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>مخصوص کردہ ای میل پتہ پہلے سے استعمال میں ہے۔</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>نیا اکاؤنٹ بنانے میں ناکامی۔</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>ایپلیکیشن کا انتخاب</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>ایپلیکیشن کے انتخاب کی خصوصیت سے آپ منتخب کر سکتے ہیں کہ کون سی ایپلیکیشن ونڈوز دکھانی ہیں اور کون سی چھپانی ہیں۔[newline][newline]بس جن ایپلیکیشن ونڈوز کو چھپانا چاہتے ہیں ان کا نشان ہٹا دیں۔ [newline][newline]پیش منظر ونڈو بالکل وہی دکھاتی ہے جو آپ کے شرکاء آپ کی اسکرین پر دیکھیں گے۔[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>مانیٹر %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>سب چھپائیں</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>سب دکھائیں</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>پوشیدہ حصوں کے لیے دوسرا رنگ منتخب کرنے کے لیے کلک کریں</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>ایپلیکیشن کا انتخاب</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>نیا ورژن دستیاب ہے!
کیا آپ ابھی اپ گریڈ کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>نیا ورژن دستیاب ہے! اس میں اہم نئی خصوصیات ہیں جن کے لیے اپ ڈیٹ ضروری ہے۔
اگر آپ اپ ڈیٹ منسوخ کرتے ہیں تو [app_name] بند ہو جائے گا۔</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>کوئی نیا ورژن دستیاب نہیں ہے!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>یہ بیلون مدد ٹِپ دکھائیں۔</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>پیش کنندہ تبدیل کرنے کی درخواست</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>آپ سے پیش کنندہ بننے 
اور ریموٹ کنٹرول کی اجازت دینے کو کہا گیا ہے۔ کیا آپ قبول کرتے ہیں؟</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>آپ سے پیش کنندہ بننے کو کہا گیا ہے۔
کیا آپ قبول کرتے ہیں؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>No</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>&quot;ہاں&quot; پر کلک کر کے قبول کرنے سے پہلے، براہ کرم تمام خفیہ ونڈوز بند کر دیں۔</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>ایپلیکیشن کا انتخاب</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>چیٹ</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>گروپ چیٹ</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>سب</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>چیٹ</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>بنام:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>بھیجیں</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>چیٹ کرنے کے لیے یہاں کلک کریں</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>کمپنی کا لوگو</translation>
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
        <translation>[app_name] منسلک نہیں ہو سکا۔ براہ کرم تصدیق کریں کہ آپ انٹرنیٹ سے منسلک ہیں۔
&lt;br&gt;&lt;br&gt;
اگر آپ اپنے کمپیوٹر پر ذاتی فائر وال سافٹ ویئر استعمال کرتے ہیں تو براہ کرم یقینی بنائیں کہ [app_name] فعال ہے اور اسے انٹرنیٹ سے منسلک ہونے کی اجازت ہے۔
&lt;br&gt;&lt;br&gt;
اپنی ذاتی فائر وال میں [app_name] کو فعال کرنے کی ہدایات کے لیے، براہ کرم درج ذیل ویب سائٹ دیکھیں:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
اگر آپ کے پاس ذاتی فائر وال نہیں ہے تو غالباً آپ کسی کارپوریٹ نیٹ ورک میں کام کرتے ہیں اور [app_name] پراکسی کنفیگریشن خودکار طور پر معلوم نہیں کر سکا۔ اس صورت میں، براہ کرم پراکسی کی معلومات دستی طور پر درج کریں۔</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>اگر آپ اپنے کارپوریٹ نیٹ ورک کی پراکسی معلومات نہیں جانتے تو براہ کرم اپنے سسٹم ایڈمنسٹریٹر یا IT ہیلپ ڈیسک سے رابطہ کریں۔
&lt;br/&gt;&lt;br/&gt;
اگر آپ اب بھی منسلک نہیں ہو پا رہے تو براہ کرم ہماری ویب سائٹ کے سپورٹ سیکشن میں حل تلاش کریں یا [app_name] سپورٹ ٹیم سے رابطہ کریں۔
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>پراکسی پتہ</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>پراکسی پورٹ</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>پراکسی کی قسم</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>براہ کرم 1 سے 65535 تک کا پراکسی پورٹ درج کریں۔</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>کوئی نہیں</translation>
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
        <translation>پراکسی سرور نے کنکشن مسترد کر دیا۔ براہ کرم پراکسی صارف نام اور پاس ورڈ جانچیں۔</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>پراکسی سرور تک رسائی نہیں ہو سکی۔ براہ کرم پراکسی پتہ اور پورٹ جانچیں۔</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>کنٹرول بار</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>نئی ایپلیکیشنز</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>ڈیسک ٹاپ</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>ٹاسک بار &amp; سسٹم ونڈوز</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>وال پیپر</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>ٹاسک بار اور سسٹم ونڈوز</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>فائل کی منتقلی</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>فائل کی منتقلی</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>اس صارف کی منتقل کردہ فائلوں پر ہمیشہ لاگو کریں</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول کریں</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>مسترد کریں</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> اس مقام پر اسی نام کی فائلیں پہلے سے موجود ہیں۔ نئی فائلیں نمبر والے ناموں سے محفوظ کی جائیں گی۔ کیا آپ جاری رکھنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>براہ کرم فائلوں کے لیے فولڈر درج کریں۔</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>فولڈر نہیں بنایا جا سکا۔ براہ کرم کوئی دوسرا فولڈر منتخب کریں۔</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>ایک شریک</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>ڈائریکٹری منتخب کریں</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... اور %n مزید فائل</numerusform>
            <numerusform>... اور %n مزید فائلیں</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 آپ کے کمپیوٹر پر %n فائل منتقل کرنا چاہتے ہیں۔
کل سائز %2 ہے</numerusform>
            <numerusform>%1 آپ کے کمپیوٹر پر %n فائلیں منتقل کرنا چاہتے ہیں۔
تمام فائلوں کا کل سائز %2 ہے</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>بائٹس</translation>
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
        <translation>شرکاء کو فائلیں منتقل کرنے کے لیے &quot;شامل کریں&quot; بٹن پر کلک کریں، منتقل کرنے والی فائلیں منتخب کریں، وصول کنندگان منتخب کریں اور پھر &quot;بھیجیں&quot; پر کلک کریں۔[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>فائل کی منتقلی</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>فائلیں</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>شامل کریں</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ہٹائیں</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>وصول کنندگان</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>بھیجیں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>فائلیں منتخب کریں</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>تمام فائلیں (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>فائل بھیجی جا رہی ہے: %1  %2%
کل پیش رفت: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>فائل وصول ہو رہی ہے: %1 %2%
کل پیش رفت: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>وائٹ بورڈ کی مدد سے آپ اپنی اسکرین پر ڈرا کر سکتے ہیں۔[newline][newline]اپنے عام ماؤس کرسر پر واپس جانے کے لیے اسکرین پر کہیں بھی دائیں کلک کریں۔[newline][newline]آپ دوسرے شرکاء کو بھی وائٹ بورڈ استعمال کرنے کی اجازت دے سکتے ہیں۔[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>وائٹ بورڈ</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ٹولز</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>رنگ</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>موٹائی</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ربڑ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>شرکاء</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>سب مٹائیں</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>تمام صارفین</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>فائل محفوظ کریں</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>آزاد ہاتھ</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>لکیر</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطیل</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>بھرا ہوا مستطیل</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>بیضوی</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>بھرا ہوا بیضوی</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>دائیں تیر</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>بائیں تیر</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>بھرا ہوا دائیں تیر</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>بھرا ہوا بائیں تیر</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>لیزر پوائنٹر</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>تصویر یہاں محفوظ نہیں کی جا سکی:
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>آپ کے سیشن میں شامل ہونے کے لیے، شرکاء اپنے براؤزر میں لاگ ان URL کھولیں، سیشن ID، سیشن پاس ورڈ (صرف اگر آپ نے فعال کیا ہو) اور اپنا نام درج کریں، اور پھر &quot;سیشن میں شامل ہوں&quot; بٹن پر کلک کریں۔ چند سیکنڈ بعد شرکاء کو آپ کی اسکرین نظر آئے گی۔</translation>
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
        <translation>سرور سے رابطہ منقطع ہو گیا ہے۔ بحال کرنے کی کوشش کی جا رہی ہے۔</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>سیشن کی میعاد
10 منٹ میں ختم ہو جائے گی۔</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>سیشن کی میعاد
5 منٹ میں ختم ہو جائے گی۔</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>سیشن کی میعاد
ایک منٹ میں ختم ہو جائے گی۔</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>پیش کنندہ کا انتظار ہے...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>سیشن سے منسلک ہو رہا ہے...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>سیشن میں شامل ہوں</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>سیشن میں شامل ہوں</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>سیشن میں شامل ہونے کے لیے منتظم سے 9 ہندسوں والی سیشن ID طلب کریں اور اسے یہاں درج کریں۔</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>سیشن میں شامل ہوں</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>سیشن ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>آپ کا نام</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>کیا آپ واقعی ایپلیکیشن سے باہر نکلنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>کیا آپ واقعی سیشن چھوڑنا چاہتے ہیں؟</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>منتظم سیشن چھوڑ رہا ہے</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>آپ سیشن کے پیش کنندہ اور منتظم ہیں۔ آپ کے جانے پر سیشن تمام شرکاء کے لیے ختم ہو جائے گا۔</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>آپ سیشن کے منتظم ہیں۔ سیشن چھوڑتے وقت آپ تمام شرکاء کے لیے سیشن ختم کر سکتے ہیں یا منتظم کا کردار کسی اور کو منتقل کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>آپ کیا کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>سیشن میں واپس جائیں۔</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>سب کے لیے سیشن ختم کریں۔</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>منتظم کا کردار منتقل کریں:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (پیش کنندہ)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>کنٹرول دیں</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>غیر فعال کریں (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>پیش کنندہ تبدیل کریں</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>پیش کنندہ کی تبدیلی منسوخ کریں</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«کوئی ناظر نہیں»</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>پیغام</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>پیش کنندہ تبدیل ہو رہا ہے...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>ترمیم کریں</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>بطور ڈیفالٹ سیٹ کریں</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>اس پراکسی کو توثیق درکار ہے</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>آپ کی پراکسی یا انٹرنیٹ رسائی پاس ورڈ سے محفوظ ہے۔

براہ کرم وہ نام اور پاس ورڈ درج کریں جو آپ انٹرنیٹ سے منسلک ہونے یا Windows میں لاگ ان کرنے کے لیے استعمال کرتے ہیں۔</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>پراکسی صارف نام</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>پراکسی پاس ورڈ</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>ڈومین</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>پراکسی صارف نام، پاس ورڈ اور ڈومین میں صرف مغربی یورپی حروف ہو سکتے ہیں۔ براہ کرم جو ٹائپ کیا ہے اسے چیک کریں۔</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>بنام:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>بھیجیں</translation>
    </message>
    <message>
        <source>All</source>
        <translation>سب</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>کاٹیں</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>چسپاں کریں</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>کاٹیں</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>چسپاں کریں</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>سب منتخب کریں</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>ریموٹ کنٹرول کی درخواست</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>ہاں، ریموٹ کنٹرول دیں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>کی بورڈ اور ماؤس کا کنٹرول واپس لینے کے لیے Ctrl+F12 دبائیں۔</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>کیا آپ کی بورڈ اور ماؤس کا کنٹرول %1 کو دینا چاہتے ہیں؟</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>ریموٹ کی بورڈ</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>آپ ایک Linux کمپیوٹر کو ریموٹ کنٹرول کر رہے ہیں۔ Linux کے لیے ریموٹ کی بورڈ مجموعے ابھی معاون نہیں ہیں۔[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>ریموٹ کی بورڈ مجموعے</translation>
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
        <translation>دستیاب نہیں</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>سیشن شروع کریں</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>سیشن شروع کریں</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>آج کے شیڈول شدہ سیشنز</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>آپ کو سیشن بنانے کی اجازت نہیں ہے۔</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>لوڈ ہو رہا ہے...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>کوئی شیڈول شدہ سیشن نہیں ہے۔</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>روزانہ</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>سیشن شیڈول نہیں ہو سکا۔ سرور کی خرابی۔</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>آپ شیڈول شدہ سیشنز کی حد تک پہنچ گئے ہیں۔</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>سیشن شیڈول نہیں ہو سکا۔ یہ سیشن پہلے سے شیڈول ہے۔</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>اپ ڈیٹ ناکام ہو گیا کیونکہ سیشن حذف ہو چکا ہے۔</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>اپ ڈیٹ ناکام ہو گیا کیونکہ سیشن اس وقت جاری ہے۔</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>حذف ناکام ہو گیا کیونکہ سیشن اس وقت جاری ہے۔</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>سرور سے رابطہ نہیں ہو سکا۔</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>نیا</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>شروع کریں</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ترمیم کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n منٹ</numerusform>
            <numerusform>%n منٹ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n گھنٹہ</numerusform>
            <numerusform>%n گھنٹے</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n گھنٹہ</numerusform>
            <numerusform>%n گھنٹے</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>پیر</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>منگل</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>بدھ</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>جمعرات</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>جمعہ</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>ہفتہ</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>اتوار</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>سیشن ختم ہو گیا</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>سیشن ختم ہو گیا ہے۔</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>کیا آپ خود [app_name] استعمال کرنا چاہتے ہیں؟&lt;br&gt;منتظم سافٹ ویئر ڈاؤن لوڈ کرنے کے لیے لنک پر کلک کریں۔</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>براہ کرم سیشن ID درج کریں۔</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>براہ کرم 9 ہندسوں کا سیشن ID درج کریں۔</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>شرکاء کی فہرست</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>اپنے مہمانوں سے کہیں کہ لاگ ان URL پر جائیں اور 9 ہندسوں والی سیشن ID درج کریں، یا شرکاء کو مدعو کرنے کے لیے درج ذیل آئیکن پر کلک کریں:[newline][icon1][newline][newline]پیش کنندہ تبدیل کرنے کے لیے ڈراپ ڈاؤن مینو پر کلک کریں اور نیا پیش کنندہ منتخب کریں۔ ریموٹ کنٹرول کی اجازت دینے کے لیے ڈراپ ڈاؤن مینو پر کلک کریں اور وہ شریک منتخب کریں جو آپ کا کی بورڈ اور ماؤس کنٹرول کر سکے گا۔[newline][newline]سیشن کنٹرول بار سے آپ سیشن کو موقوف، ریکارڈ اور لاک کر سکتے ہیں۔[newline][newline]مرکزی مینو بار سے آپ اضافی خصوصیات جیسے وائٹ بورڈ، چیٹ اور فائل کی منتقلی استعمال کر سکتے ہیں۔[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>اپنے مہمانوں سے کہیں کہ 9 ہندسوں والی سیشن ID درج کریں، یا شرکاء کو مدعو کرنے کے لیے درج ذیل آئیکن پر کلک کریں:[newline][icon1][newline][newline]پیش کنندہ تبدیل کرنے کے لیے ڈراپ ڈاؤن مینو پر کلک کریں اور نیا پیش کنندہ منتخب کریں۔ ریموٹ کنٹرول کی اجازت دینے کے لیے ڈراپ ڈاؤن مینو پر کلک کریں اور وہ شریک منتخب کریں جو آپ کا کی بورڈ اور ماؤس کنٹرول کر سکے گا۔[newline][newline]سیشن کنٹرول بار سے آپ سیشن کو موقوف، ریکارڈ اور لاک کر سکتے ہیں۔[newline][newline]مرکزی مینو بار سے آپ اضافی خصوصیات جیسے وائٹ بورڈ، چیٹ اور فائل کی منتقلی استعمال کر سکتے ہیں۔[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>شرکاء کی فہرست</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>سیشن</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>پاس ورڈ</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>لاگ ان</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>پیش کنندہ</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>کنٹرول</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>پہلے شریک کے شامل ہونے کے لیے باقی وقت۔</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>نام تبدیل کریں</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>منقطع کریں</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL بھیجیں</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>رنگ تبدیل کریں</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>سیشن کی معلومات ای میل کریں</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>سیشن کی معلومات کاپی/چسپاں کریں</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>سیشن ID کاپی/چسپاں کریں</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>نیا نام درج کریں</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>کیا آپ واقعی 
 &lt;participant&gt; کو منقطع کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>کوئی ایموٹیکون نہیں</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>میں متفق ہوں</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>میں متفق نہیں ہوں</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>براہ کرم تیز</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>براہ کرم آہستہ</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>میں مطمئن ہوں</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>میں مطمئن نہیں ہوں</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>میرا ایک سوال ہے</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>میں کچھ کہنا چاہتا ہوں</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>غیر حاضر</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>یہ سیشن پاس ورڈ سے محفوظ ہے۔</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>براہ کرم سیشن کا پاس ورڈ درج کریں۔</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>سیشن ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>پاس ورڈ</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>سیشن میں شامل ہوں</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>پیش کنندہ</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>ناظر</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>سروس غیر فعال کریں</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>سروس فعال کریں</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>خصوصیات</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>تصویر کا معیار</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>بہترین رفتار</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>بہترین معیار</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>اسکرین کی فوری تشکیل</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>پیش کنندہ کا پیمانہ</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>سیٹ کریں</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>فائل کی منتقلی</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>وائٹ بورڈ</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>ریکارڈنگ</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>چیٹ</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>شرکاء کی فہرست</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>پوائنٹر</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>موقوف کریں</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>ریکارڈنگ شروع کریں</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>ریکارڈنگ روکیں</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>لاک کریں</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ان لاک کریں</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>زوم آن کریں</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>زوم آف کریں</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>سیشن ختم کریں</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>سیشن چھوڑیں</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>کیا آپ واقعی سیشن ختم کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>کیا آپ واقعی سیشن چھوڑنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>سیشن ٹول بار</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>ترجیحات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>کنفیگریشن</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Windows Aero اثر غیر فعال کریں</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>پینل ہمیشہ سب سے اوپر دکھائیں</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>کمپیوٹر کے آغاز پر پروگرام شروع کریں</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>بیلون مدد ٹِپس دکھائیں</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>کنکشن لاگ بنائیں</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>پیش کنندہ کا پیمانہ</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>موقوفی کا متن</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>محفوظ کردہ ریکارڈنگ کا مقام</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>پراکسی کی معلومات</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>پتہ</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>پورٹ</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>اپ ڈیٹس چیک کریں</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] ورژن [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>منتخب کریں کہ ریکارڈ شدہ سیشنز کہاں محفوظ ہوں</translation>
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
        <translation>آپ کا درج کردہ صارف نام اور/یا پاس ورڈ 
غلط ہے۔ براہ کرم اکاؤنٹ کی معلومات میں
درج کردہ معلومات کی تصدیق کریں۔
یا کیا آپ ابھی بلٹ ان مفت اکاؤنٹ کے ذریعے 
بنیادی خصوصیات کے ساتھ سیشن شروع کرنا چاہیں گے؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>معیاری پروفائل استعمال کریں</translation>
    </message>
    <message>
        <source>No</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>فونٹس</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;جلی</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;ترچھا</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;خط کشیدہ</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>پینل</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>سیشن شروع کریں</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>سیشن میں شامل ہوں</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>باہر نکلیں</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>شیڈولر</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>پروفائل مینیجر</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>اکاؤنٹ کی معلومات</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>سیشن چھوڑیں</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>زوم</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>چیٹ</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>فائل کی منتقلی</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>ایپلیکیشن کا انتخاب</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>وائٹ بورڈ</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>شرکاء کی فہرست</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>سیشن ختم کریں</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>ترسیل موقوف کریں</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>سیشن لاک کریں</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>پیش کنندہ کی تبدیلی منسوخ کریں</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>ریکارڈنگ</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>پیش منظر ونڈو</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>پیش کنندہ تبدیل کریں</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>کنٹرول دیں</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>پیش کنندہ کا نام: &lt;presenter_name&gt;
آپ کا نام: &lt;screen_name&gt;
سیشن ID: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; دوبارہ منسلک ہو رہا ہے۔</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; سیشن بنا رہا ہے۔</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>پاس ورڈ: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>سیشن ID: &lt;session_key&gt; &lt;session_password_text&gt;
شرکاء: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt; کے ذریعے ریموٹ کی بورڈ اور ماؤس کنٹرول۔
کی بورڈ اور ماؤس کا کنٹرول واپس لینے کے لیے Ctrl + F12 دبائیں۔</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>پیش کنندہ کو &lt;viewer_name&gt; پر تبدیل کیا جا رہا ہے۔</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>&lt;app_name&gt; اپ ڈیٹ</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>اپ ڈیٹ ہو رہا ہے...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>اپ ڈیٹ ناکام ہو گیا!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>نیا ورژن یہاں محفوظ کیا گیا:
%1
اسے وہاں سے انسٹال کریں۔</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>پیش کنندہ نے آپ کو درج ذیل لنک بھیجا ہے۔
کیا آپ یہ لنک اپنے براؤزر میں کھولنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>No</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>پیش کنندہ نے آپ کو درج ذیل پتہ بھیجا ہے۔
یہ ویب صفحہ نہیں ہے اس لیے نہیں کھولا جائے گا۔</translation>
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
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>کنکشن کی جانچ ہو رہی ہے...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>موضوع:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>منتظم:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>شریک:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>آغاز:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>دورانیہ:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>سیشن ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>براہ کرم انتظار کریں۔</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>سیشن ابھی شروع نہیں ہوا ہے۔</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>جب منتظم سیشن شروع کرے گا تو
آپ خودکار طور پر منسلک ہو جائیں گے۔</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>کانفرنس کال کی معلومات</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 گھنٹہ</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n گھنٹہ</numerusform>
            <numerusform>%n گھنٹے</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n منٹ</numerusform>
            <numerusform>%n منٹ</numerusform>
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
        <translation>وائٹ بورڈ</translation>
    </message>
</context>
</TS>
