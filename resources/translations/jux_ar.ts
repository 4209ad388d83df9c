<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>جارٍ الخروج...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>الجلسة متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>لم يتم تكوين عنوان خدمة الويب. عيّن %1 (و%2 كعنوان احتياطي) في %3 أو في %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>هل تريد بالتأكيد مغادرة الجلسة؟</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>يتوفر الإصدار %1. هل تريد تنزيله الآن؟</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>يُرجى إدخال اسمك.</translation>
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
        <translation>يُرجى النقر على الرابط أدناه للانضمام إلى جلستي على &lt;app_name&gt; 

&lt;url_join_session&gt;

يُرجى إدخال معلومات الجلسة التالية عند الطلب: 
معرّف الجلسة: &lt;session_key&gt;
&lt;pwd_line_beg&gt;كلمة مرور الجلسة: &lt;session_password&gt;
&lt;pwd_line_end&gt;تسجيل الدخول إلى الجلسة: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>انضم إلى جلستي على &lt;app_name&gt;</translation>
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
        <translation>إرسال ملفات</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>أنت منظّم الجلسة الجديد.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>رفض المشارك أن يصبح مقدّم العرض.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>انضم المشارك إلى الجلسة.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
انضم إلى الجلسة.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
غادر الجلسة.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
هو مقدّم العرض الآن</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
هو مقدّم العرض</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>انتهت الجلسة.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>رفض &lt;screen_name&gt; أن يصبح مقدّم العرض.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>ملف التعريف القياسي</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>تم حفظ ملف التعريف بنجاح.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>تعذّر حفظ ملف التعريف.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>تم حذف ملف التعريف بنجاح.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>تعذّر حذف ملف التعريف من الخادم.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>اختصار</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>اعثر في:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ا&amp;سم الملفّ:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>الملفّات من النّوع:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ارجع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>الدّليل الأمّ</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>أنشئ مجلّدًا جديدًا</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>منظور قائميّ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>منظور تفصيليّ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>افتح</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>ا&amp;فتح</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ا&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>ا&amp;ختر</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>احفظ كَ‍</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>اعثر على دليل</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>الدّليل:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>الأدّلة</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفّات</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كلّ الملفّات (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلّد جديد</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>مجلّد &amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>أ&amp;عد التّسمية</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ا&amp;حذف</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>أظهر الملفّات الم&amp;خفيّة</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>الشّريط الجانبيّ</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>الأماكن الحديثة</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>اذهب للخلف</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>اذهب للأمام</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>اذهب إلى الدّليل الأمّ</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>أنشئ مجلّدًا جديدًا</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>غيّر إلى وضع المنظور القائميّ</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>غيّر إلى وضع المنظور التّفصيليّ</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>‏%1 موجود بالفعل.
أتريد استبداله؟</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
لم يُعثر على الملفّ.
رجاءً تحقّق من إعطائك الاسم الصحيح للملفّ.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
لم يُعثر على الدّليل.
رجاءً تحقّق من إعطائك الاسم الصحيح للدّليل.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>أتريد حقًّا حذف ’%1‘؟</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>‏’%1‘ محميّ ضدّ الكتابة.
أتريد حذفه بأيّ حال؟</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>تعذّر حذف الدّليل.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>أزل</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النّوع</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاريخ التّعديل</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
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
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>لديك تحكم عن بُعد في لوحة المفاتيح والماوس.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>تم تعطيل التحكم عن بُعد في لوحة المفاتيح والماوس.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>تم رفض التحكم عن بُعد في لوحة المفاتيح والماوس.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>رفض المشارك منحك التحكم عن بُعد.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>التحكم عن بُعد في لوحة المفاتيح والماوس معطّل.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
لديه التحكم عن بُعد.
اضغط Ctrl + F12 لاستعادة التحكم في لوحة المفاتيح والماوس.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>غير مدعوم</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>خطأ %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>فشلت المصادقة (اسم المستخدم أو كلمة المرور غير صحيحة).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>الحساب معطّل.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>تم بلوغ الحد الأقصى لعدد الجلسات المتزامنة.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>معرّف الجلسة غير متاح.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>الاسم الذي استخدمته طويل جدًا.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>إصدار البروتوكول غير مدعوم. يُرجى استخدام أحدث إصدار.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>لم تبدأ الجلسة بعد.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>تم بلوغ الحد الأقصى لعدد المشاركين.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>تم قفل الجلسة.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>يتعذّر على &lt;app_name&gt; إعادة الاتصال بالجلسة. يُرجى التحقق من اتصالك بالإنترنت ثم الانضمام إلى الاجتماع مرة أخرى.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>طلب خادم غير صحيح.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>معرّف الجلسة غير صحيح. يُرجى التحقق منه والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>يتعذّر بدء جلسة الآن. يُرجى المحاولة مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>يتعذّر بدء الجلسة.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>فشل الانضمام إلى الجلسة.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>تعذّر الاتصال بخادم &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>فشل الانضمام إلى الجلسة.
تعذّر الاتصال بالخادم.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>انتهت الجلسة.
قطع مقدّم العرض اتصالك.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>بدأت الجلسة.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>بدأت الجلسة.
جارٍ تسجيل الجلسة.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>يُرجى الانتظار...
لا يمكنك عرض شاشة الكمبيوتر البعيد.
قد يتطلب الكمبيوتر البعيد إدخالاً محليًا للمتابعة.</translation>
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
        <translation>التحكم في حساب المستخدم (UAC) في Windows نشط.
يُرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>هل تريد الحصول على حساب خاص بك؟</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>إنه مجاني!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>ما عليك سوى إدخال اسمك وعنوان بريدك الإلكتروني ثم النقر على زر &quot;موافق&quot;، وسننشئ لك حسابًا مجانيًا على الفور. وسنرسل إليك رسالة بريد إلكتروني تتضمن تفاصيل حسابك.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>الاسم الأول</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>اسم العائلة</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>عنوان البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>يُرجى إدخال اسمك الأول.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>يُرجى إدخال اسم العائلة.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>يُرجى إدخال عنوان بريدك الإلكتروني.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>يُرجى تقديم عنوان بريد إلكتروني صالح.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>يُرجى إدخال كلمة مرور.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>أنشأنا لك حسابًا في [appname].
يُرجى التحقق من بريدك الإلكتروني.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>عنوان البريد الإلكتروني المحدد مستخدم بالفعل.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>تعذّر إنشاء حساب جديد.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>تحديد التطبيقات</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>باستخدام ميزة تحديد التطبيقات، يمكنك تحديد نوافذ التطبيقات التي تريد إظهارها أو إخفاءها.[newline][newline]ما عليك سوى إلغاء تحديد نوافذ التطبيقات التي تريد إخفاءها. [newline][newline]تعرض نافذة المعاينة بالضبط كيف يرى المشاركون شاشتك.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>الشاشة %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>إخفاء الكل</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>انقر لتحديد لون آخر للمناطق المخفية</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>تحديد التطبيقات</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>يتوفر إصدار جديد!
هل تريد الترقية الآن؟</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>يتوفر إصدار جديد! يتضمن ميزات جديدة مهمة تتطلب التحديث.
سيتم إغلاق [app_name] إذا ألغيت التحديث.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>لا يتوفر إصدار جديد!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>إظهار تلميح التعليمات هذا.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>طلب تبديل مقدّم العرض</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>طُلب منك أن تصبح مقدّم العرض 
وأن تسمح بالتحكم عن بُعد. هل توافق؟</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>طُلب منك أن تصبح مقدّم العرض.
هل توافق؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>قبل الموافقة بالنقر على &quot;نعم&quot;، يُرجى إغلاق جميع النوافذ السرية.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>تحديد التطبيقات</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>دردشة جماعية</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>انقر هنا للدردشة</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>شعار الشركة</translation>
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
        <translation>تعذّر على [app_name] الاتصال. يُرجى التحقق من اتصالك بالإنترنت.
&lt;br&gt;&lt;br&gt;
إذا كنت تستخدم برنامج جدار حماية شخصيًا على الكمبيوتر، فتأكد من تمكين [app_name] والسماح له بالاتصال بالإنترنت.
&lt;br&gt;&lt;br&gt;
للحصول على إرشادات حول كيفية تمكين [app_name] في جدار الحماية الشخصي، يُرجى زيارة موقع الويب التالي:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
إذا لم يكن لديك جدار حماية شخصي، فمن المحتمل أنك تعمل في شبكة شركة وأن [app_name] لم يتمكن من اكتشاف إعدادات الوكيل تلقائيًا. في هذه الحالة، يُرجى إدخال معلومات الوكيل يدويًا.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>إذا كنت لا تعرف معلومات الوكيل لشبكة شركتك، فيُرجى الاتصال بمسؤول النظام أو مكتب الدعم الفني.
&lt;br/&gt;&lt;br/&gt;
إذا استمر تعذّر الاتصال، فيُرجى البحث عن حل في قسم الدعم على موقعنا أو الاتصال بفريق دعم [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>عنوان الوكيل</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>منفذ الوكيل</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>نوع الوكيل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>يُرجى إدخال منفذ وكيل من 1 إلى 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>بدون وكيل</translation>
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
        <translation>رفض الخادم الوكيل الاتصال. يُرجى التحقق من اسم مستخدم الوكيل وكلمة مروره.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>تعذّر الوصول إلى الخادم الوكيل. يُرجى التحقق من عنوان الوكيل ومنفذه.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>شريط التحكم</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>تطبيقات جديدة</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>شريط المهام &amp; نوافذ النظام</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>خلفية الشاشة</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>شريط المهام ونوافذ النظام</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>التطبيق دائمًا على الملفات المنقولة من هذا المستخدم</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> توجد ملفات بنفس الاسم في هذا الموقع. سيتم حفظ الملفات الجديدة بأسماء مرقّمة. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>يُرجى إدخال المجلد المخصص للملفات.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>تعذّر إنشاء المجلد. يُرجى اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>أحد المشاركين</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>تحديد مجلد</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... ولا ملفات أخرى</numerusform>
            <numerusform>... وملف آخر واحد</numerusform>
            <numerusform>... وملفان آخران</numerusform>
            <numerusform>... و%n ملفات أخرى</numerusform>
            <numerusform>... و%n ملفًا آخر</numerusform>
            <numerusform>... و%n ملف آخر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>يريد %1 نقل %n ملف إلى جهاز الكمبيوتر.
الحجم الإجمالي لكل الملفات هو %2</numerusform>
            <numerusform>يريد %1 نقل ملف واحد إلى جهاز الكمبيوتر.
الحجم الإجمالي هو %2</numerusform>
            <numerusform>يريد %1 نقل ملفين إلى جهاز الكمبيوتر.
الحجم الإجمالي لكل الملفات هو %2</numerusform>
            <numerusform>يريد %1 نقل %n ملفات إلى جهاز الكمبيوتر.
الحجم الإجمالي لكل الملفات هو %2</numerusform>
            <numerusform>يريد %1 نقل %n ملفًا إلى جهاز الكمبيوتر.
الحجم الإجمالي لكل الملفات هو %2</numerusform>
            <numerusform>يريد %1 نقل %n ملف إلى جهاز الكمبيوتر.
الحجم الإجمالي لكل الملفات هو %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>بايت</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>كيلوبايت</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>ميغابايت</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>غيغابايت</translation>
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
        <translation>لنقل الملفات إلى المشاركين، انقر على زر &quot;إضافة&quot;، وحدد الملفات التي تريد نقلها، وحدد المستلمين، ثم انقر على &quot;إرسال&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>المستلمون</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>تحديد الملفات</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>جارٍ إرسال الملف: %1  %2%
التقدم الإجمالي: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>جارٍ استلام الملف: %1 %2%
التقدم الإجمالي: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>يتيح لك اللوح الأبيض الرسم على شاشتك.[newline][newline]انقر بزر الماوس الأيمن في أي مكان على الشاشة للعودة إلى مؤشر الماوس العادي.[newline][newline]يمكنك أيضًا السماح للمشاركين الآخرين باستخدام اللوح الأبيض.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>اللوح الأبيض</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>السُمك</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>المشاركون</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>كل المستخدمين</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>رسم حر</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>مستطيل مُعبأ</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>شكل بيضاوي</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>شكل بيضاوي مُعبأ</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>سهم لليمين</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>سهم لليسار</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>سهم مُعبأ لليمين</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>سهم مُعبأ لليسار</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>مؤشر ليزر</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>تعذّرت كتابة الصورة في
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>للانضمام إلى جلستك، يفتح المشاركون عنوان URL لتسجيل الدخول في المستعرض، ويُدخلون معرّف الجلسة وكلمة مرور الجلسة (فقط إذا قمت بتمكينها) وأسماءهم، ثم ينقرون على زر الانضمام إلى الجلسة. وبعد بضع ثوانٍ، سيرى المشاركون شاشتك.</translation>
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
        <translation>انقطع الاتصال بالخادم. جارٍ محاولة استعادته.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>ستنتهي الجلسة خلال
10 دقائق.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>ستنتهي الجلسة خلال
5 دقائق.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>ستنتهي الجلسة خلال
دقيقة واحدة.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>في انتظار مقدّم العرض...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>جارٍ الاتصال بالجلسة...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>الانضمام إلى جلسة</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>الانضمام إلى جلسة</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>للانضمام إلى جلسة، اطلب من المنظّم معرّف الجلسة المكوّن من 9 أرقام وأدخله هنا.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>الانضمام إلى جلسة</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>معرّف الجلسة</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>هل تريد بالتأكيد الخروج من التطبيق؟</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>هل تريد بالتأكيد مغادرة الجلسة؟</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>المنظّم يغادر الجلسة</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>أنت مقدّم العرض ومنظّم الجلسة. عند مغادرتك تنتهي الجلسة لجميع المشاركين.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>أنت منظّم الجلسة. عند مغادرة الجلسة، يمكنك إنهاء الجلسة لجميع المشاركين أو نقل دور المنظّم إلى شخص آخر.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>ماذا تريد أن تفعل؟</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>العودة إلى الجلسة.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>إنهاء الجلسة للجميع.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>نقل دور المنظّم إلى</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (مقدّم العرض)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>منح التحكم</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>تعطيل (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>تبديل مقدّم العرض</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>إلغاء تبديل مقدّم العرض</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«لا يوجد مشاهدون»</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>جارٍ تبديل مقدّم العرض...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>تعيين كافتراضي</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>يتطلب هذا الوكيل المصادقة</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>الوكيل أو الوصول إلى الإنترنت لديك محمي بكلمة مرور.

يُرجى إدخال الاسم وكلمة المرور اللذين تستخدمهما للاتصال بالإنترنت أو لتسجيل الدخول إلى Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>اسم مستخدم الوكيل</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>كلمة مرور الوكيل</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>المجال</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>لا يمكن أن يحتوي اسم مستخدم الوكيل وكلمة المرور والمجال إلا على أحرف أوروبية غربية. يُرجى التحقق مما كتبته.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>طلب التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>نعم، امنح التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>لاستعادة التحكم في لوحة المفاتيح والماوس، اضغط Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>هل تريد منح %1 التحكم في لوحة المفاتيح والماوس؟</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>لوحة المفاتيح البعيدة</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>أنت تتحكم عن بُعد في كمبيوتر يعمل بنظام Linux. تركيبات المفاتيح عن بُعد غير مدعومة بعد في Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>تركيبات المفاتيح عن بُعد</translation>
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
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>بدء جلسة</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>بدء جلسة</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>جلسات اليوم المجدولة</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>ليس لديك إذن لإنشاء جلسة.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>لا توجد جلسات مجدولة.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>تعذّرت جدولة الجلسة. خطأ في الخادم.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>لقد بلغت الحد الأقصى للجلسات المجدولة.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>تعذّرت جدولة الجلسة. هذه الجلسة مجدولة بالفعل.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>فشل التحديث لأن الجلسة حُذفت.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>فشل التحديث لأن الجلسة قيد التشغيل حاليًا.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>فشل الحذف لأن الجلسة قيد التشغيل حاليًا.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>تعذّر الاتصال بالخادم.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>جديدة</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>السبت</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>الأحد</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>انتهت الجلسة</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>انتهت الجلسة.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>هل تريد استخدام [app_name] بنفسك؟&lt;br&gt;انقر على الرابط لتنزيل برنامج المنظّم.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>يُرجى إدخال معرّف الجلسة.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>يُرجى إدخال معرّف جلسة مكوّن من 9 أرقام.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>قائمة المشاركين</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>اطلب من ضيوفك الانتقال إلى عنوان URL لتسجيل الدخول وإدخال معرّف الجلسة المكوّن من 9 أرقام، أو انقر على الأيقونة التالية لدعوة المشاركين:[newline][icon1][newline][newline]لتبديل مقدّم العرض، انقر على القائمة المنسدلة وحدد مقدّم العرض الجديد. للسماح بالتحكم عن بُعد، انقر على القائمة المنسدلة وحدد المشارك الذي سيتمكن من التحكم في لوحة المفاتيح والماوس.[newline][newline]يتيح لك شريط التحكم في الجلسة إيقاف الجلسة مؤقتًا وتسجيلها وقفلها.[newline][newline]يتيح لك شريط القوائم الرئيسي استخدام ميزات إضافية مثل اللوح الأبيض والدردشة ونقل الملفات.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>اطلب من ضيوفك إدخال معرّف الجلسة المكوّن من 9 أرقام، أو انقر على الأيقونة التالية لدعوة المشاركين:[newline][icon1][newline][newline]لتبديل مقدّم العرض، انقر على القائمة المنسدلة وحدد مقدّم العرض الجديد. للسماح بالتحكم عن بُعد، انقر على القائمة المنسدلة وحدد المشارك الذي سيتمكن من التحكم في لوحة المفاتيح والماوس.[newline][newline]يتيح لك شريط التحكم في الجلسة إيقاف الجلسة مؤقتًا وتسجيلها وقفلها.[newline][newline]يتيح لك شريط القوائم الرئيسي استخدام ميزات إضافية مثل اللوح الأبيض والدردشة ونقل الملفات.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>قائمة المشاركين</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>الجلسة</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>مقدّم العرض</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>التحكم</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>الوقت المتبقي لانضمام أول مشارك.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>إرسال عنوان URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>تغيير اللون</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>إرسال معلومات الجلسة بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>نسخ/لصق معلومات الجلسة</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>نسخ/لصق معرّف الجلسة</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>أدخل اسمًا جديدًا</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>هل تريد بالتأكيد قطع اتصال 
 &lt;participant&gt;؟</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>بدون رمز تعبيري</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>أوافق</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>لا أوافق</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>أسرع من فضلك</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>أبطأ من فضلك</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>أنا راضٍ</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>أنا غير راضٍ</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>لدي سؤال</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>أود أن أقول شيئًا</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>غائب</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>هذه الجلسة محمية بكلمة مرور.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>يُرجى إدخال كلمة مرور الجلسة.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>معرّف الجلسة</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>الانضمام إلى جلسة</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>مقدّم العرض</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>مشاهد</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>تعطيل الخدمة</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>تمكين الخدمة</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>الميزات</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>جودة الصورة</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>أفضل سرعة</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>أفضل جودة</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>بناء الشاشة فورًا</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>مقياس مقدّم العرض</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>تعيين</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>اللوح الأبيض</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>قائمة المشاركين</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>المؤشر</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>إلغاء القفل</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>تشغيل التكبير</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>إيقاف التكبير</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>إنهاء الجلسة</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>مغادرة الجلسة</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>هل تريد بالتأكيد إنهاء الجلسة؟</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>هل تريد بالتأكيد مغادرة الجلسة؟</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>شريط أدوات الجلسة</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>التكوين</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>تعطيل تأثير Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>إظهار اللوحة دائمًا في المقدمة</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>تشغيل البرنامج عند بدء تشغيل الكمبيوتر</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>إظهار تلميحات التعليمات</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>إنشاء سجل الاتصال</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>مقياس مقدّم العرض</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>نص الإيقاف المؤقت</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>موقع حفظ التسجيلات</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>معلومات الوكيل</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>عنوان الوكيل</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>منفذ الوكيل</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>نوع الوكيل</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] الإصدار [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>حدد مكان حفظ الجلسات المسجلة</translation>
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
        <translation>اسم المستخدم و/أو كلمة المرور اللذان أدخلتهما 
غير صحيحين. يُرجى التحقق من المعلومات التي أدخلتها
ضمن معلومات الحساب.
أو هل تريد بدء جلسة الآن 
بالميزات الأساسية باستخدام الحساب المجاني المضمّن؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>استخدام ملف التعريف القياسي</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;غامق</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;مائل</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;تسطير</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>بدء جلسة</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>الانضمام إلى جلسة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>المجدول</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>إدارة ملفات التعريف</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>معلومات الحساب</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>مغادرة الجلسة</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>تحديد التطبيقات</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>اللوح الأبيض</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>قائمة المشاركين</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>إنهاء الجلسة</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>إيقاف الإرسال مؤقتًا</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>قفل الجلسة</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>إلغاء تبديل مقدّم العرض</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>نافذة المعاينة</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>تبديل مقدّم العرض</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>منح التحكم</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>اسم مقدّم العرض: &lt;presenter_name&gt;
اسمك: &lt;screen_name&gt;
معرّف الجلسة: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>جارٍ إعادة اتصال &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>ينشئ &lt;app_name&gt; جلسة.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>كلمة المرور: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>معرّف الجلسة: &lt;session_key&gt; &lt;session_password_text&gt;
المشاركون: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>التحكم عن بُعد في لوحة المفاتيح والماوس بواسطة &lt;viewer_name&gt;.
اضغط Ctrl + F12 لاستعادة التحكم في لوحة المفاتيح والماوس.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>جارٍ تبديل مقدّم العرض إلى &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>تحديث &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>جارٍ التحديث...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>فشل التحديث!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>تم حفظ الإصدار الجديد في:
%1
قم بتثبيته من هناك.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>أرسل إليك مقدّم العرض الرابط التالي.
هل تريد فتح هذا الرابط في المستعرض؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>أرسل إليك مقدّم العرض العنوان التالي.
إنه ليس صفحة ويب ولن يتم فتحه.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>velmio::ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>جارٍ اختبار الاتصال...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>الموضوع:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>المنظّم:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>المشارك:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>البداية:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>معرّف الجلسة:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>يُرجى الانتظار.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>لم تبدأ الجلسة بعد.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>سيتم توصيلك تلقائيًا
عندما يبدأ المنظّم الجلسة.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>معلومات المكالمة الجماعية</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>ساعة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A session&apos;s planned length: %1 the hours (&quot;2 hours&quot;), %2 the minutes (&quot;30 min&quot;).</extracomment>
        <translation>%1 و%2</translation>
    </message>
</context>
<context>
    <name>velmio::WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>اللوح الأبيض</translation>
    </message>
</context>
</TS>
