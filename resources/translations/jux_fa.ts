<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>در حال خروج...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>جلسه در حالت مکث است</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>نشانی سرویس وب پیکربندی نشده است. %1 (و %2 را به‌عنوان جایگزین) در %3 یا در %4 تنظیم کنید.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>آیا مطمئن هستید که می‌خواهید جلسه را ترک کنید؟</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>نسخه %1 موجود است. اکنون بارگیری شود؟</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>لطفاً نام خود را وارد کنید.</translation>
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
        <translation>لطفاً برای پیوستن به جلسه &lt;app_name&gt; من روی پیوند زیر کلیک کنید 

&lt;url_join_session&gt;

لطفاً در صورت درخواست، اطلاعات جلسه زیر را وارد کنید: 
شناسه جلسه: &lt;session_key&gt;
&lt;pwd_line_beg&gt;گذرواژه جلسه: &lt;session_password&gt;
&lt;pwd_line_end&gt;ورود به جلسه: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>به جلسه &lt;app_name&gt; من بپیوندید</translation>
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
        <translation>ارسال فایل‌ها</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>شما برگزارکننده جدید جلسه هستید.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>شرکت‌کننده نپذیرفت که ارائه‌دهنده شود.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>شرکت‌کننده به جلسه پیوست.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
به جلسه پیوست.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
جلسه را ترک کرد.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
اکنون ارائه‌دهنده است</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
ارائه‌دهنده است</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>جلسه پایان یافت.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; از ارائه‌دهنده شدن خودداری کرد.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>نمایه استاندارد</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>نمایه با موفقیت ذخیره شد.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>ذخیره نمایه ممکن نیست.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>نمایه با موفقیت حذف شد.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>حذف نمایه از سرور ممکن نشد.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>پرونده</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>میان‌بر</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>جستجو در:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;نام پرونده:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>پرونده‌هایی از نوع:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>عقب</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>جلوتر</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>پوشهٔ بالاتر</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>ایجاد پوشهٔ جدید</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>نمایش لیستی</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>نمایش با جزئیات</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>بازکردن</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;بازکردن</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;ذخیره</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;انتخاب</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>ذخیره به عنوان</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>یافتن پوشه</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>پوشه:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>پوشه‌ها</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>پرونده‌ها</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>تمام پرونده‌ها (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>پوشهٔ جدید</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;پوشه جدید</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;تغییر نام</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>نمایش پرونده‌های م&amp;خفی</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>نوار کناری</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>مکان‌های اخیر</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>عقبگرد</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>جلوگرد</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>برو به پوشهٔ بالاتر</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>ایجاد یک پوشه جدید</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>تغییر به حالت نمایش لیستی</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>تغییر به حالت نمایش با جزئیات</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 از قبل موجود است.
آیا مایل هستید جایگزین شود؟</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
پرونده یافت نشد.
لطفاً درستی نام پرونده داده شده را بررسی کنید.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
پوشه یافت نشد
لطفاً درستی نام پرونده داده شده را بررسی کنید.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>آیا مطمئن هستید که می‌خواهید &apos;‪%1‬&apos; را حذف نمایید؟</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>‫&apos;‪%1‬&apos; از حفاظت نوشتاری برخوردار است.‬
با این حال آیا مایل هستید حذف شود؟</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>نمی‌توان پوشه را حذف کرد.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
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
        <translation>حجم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاریخ تغییر</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>رایانه</translation>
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
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;بله</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;خیر</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>کنترل صفحه‌کلید و ماوس از راه دور در اختیار شماست.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>کنترل صفحه‌کلید و ماوس از راه دور غیرفعال شد.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>کنترل صفحه‌کلید و ماوس از راه دور رد شد.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>شرکت‌کننده از واگذاری کنترل از راه دور به شما خودداری کرد.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>کنترل صفحه‌کلید و ماوس از راه دور غیرفعال است.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
کنترل از راه دور را در اختیار دارد.
برای بازپس‌گیری کنترل صفحه‌کلید و ماوس، Ctrl + F12 را فشار دهید.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>خطای %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>احراز هویت ناموفق بود (نام کاربری یا گذرواژه نادرست است).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>حساب غیرفعال است.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>تعداد جلسه‌های همزمان به حداکثر رسیده است.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>شناسه جلسه در دسترس نیست.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>نامی که به کار برده‌اید بیش از حد طولانی است.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>نسخه پروتکل پشتیبانی نمی‌شود. لطفاً از جدیدترین نسخه استفاده کنید.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>جلسه هنوز شروع نشده است.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>تعداد شرکت‌کنندگان به حداکثر رسیده است.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>جلسه قفل شده است.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; نمی‌تواند دوباره به جلسه متصل شود. لطفاً اتصال خود به اینترنت را بررسی کنید و دوباره به جلسه بپیوندید.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>درخواست نادرست به سرور.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>شناسه جلسه نادرست است. لطفاً بررسی کنید و دوباره امتحان کنید.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>اکنون نمی‌توان جلسه‌ای را شروع کرد. لطفاً بعداً دوباره امتحان کنید.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>شروع جلسه ممکن نیست.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>پیوستن به جلسه ناموفق بود.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>اتصال به سرور &lt;app_name&gt; ممکن نیست.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>پیوستن به جلسه ناموفق بود.
ارتباط با سرور ممکن نیست.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>جلسه پایان یافت.
ارائه‌دهنده اتصال شما را قطع کرد.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>جلسه شروع شد.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>جلسه شروع شد.
جلسه در حال ضبط است.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>لطفاً صبر کنید...
نمی‌توانید صفحه رایانه راه دور را ببینید.
ممکن است رایانه راه دور برای ادامه به ورودی محلی نیاز داشته باشد.</translation>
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
        <translation>کنترل حساب کاربری (UAC) ویندوز فعال است.
لطفاً صبر کنید...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>آیا می‌خواهید حساب کاربری خودتان را داشته باشید؟</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>رایگان است!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>کافی است نام و نشانی ایمیل خود را وارد کنید و دکمه «تأیید» را بزنید تا بی‌درنگ یک حساب رایگان برایتان بسازیم. جزئیات حساب را با ایمیل برایتان می‌فرستیم.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>نام خانوادگی</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>نشانی ایمیل</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>لطفاً نام خود را وارد کنید.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>لطفاً نام خانوادگی خود را وارد کنید.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>لطفاً نشانی ایمیل خود را وارد کنید.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>لطفاً یک نشانی ایمیل معتبر وارد کنید.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>لطفاً گذرواژه را وارد کنید.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>یک حساب [appname] برای شما ساختیم.
لطفاً ایمیل خود را بررسی کنید.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>نشانی ایمیل واردشده قبلاً استفاده شده است.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>ساختن حساب جدید ناموفق بود.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>انتخاب برنامه</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>با قابلیت انتخاب برنامه می‌توانید تعیین کنید کدام پنجره‌های برنامه نمایش داده یا پنهان شوند.[newline][newline]کافی است تیک پنجره‌های برنامه‌هایی را که می‌خواهید پنهان شوند بردارید. [newline][newline]پنجره پیش‌نمایش دقیقاً نشان می‌دهد شرکت‌کنندگان صفحه شما را چگونه می‌بینند.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>نمایشگر %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>پنهان کردن همه</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>نمایش همه</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>برای انتخاب رنگ دیگری برای نواحی پنهان کلیک کنید</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>انتخاب برنامه</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>نسخه جدیدی موجود است!
آیا می‌خواهید اکنون ارتقا دهید؟</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>نسخه جدیدی موجود است! این نسخه قابلیت‌های جدید مهمی دارد که به به‌روزرسانی نیاز دارند.
اگر به‌روزرسانی را لغو کنید، [app_name] بسته می‌شود.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>نسخه جدیدی موجود نیست!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>نمایش این راهنمای بالونی.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>درخواست تغییر ارائه‌دهنده</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>از شما خواسته شده است ارائه‌دهنده شوید 
و اجازه کنترل از راه دور بدهید. می‌پذیرید؟</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>از شما خواسته شده است ارائه‌دهنده شوید.
می‌پذیرید؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>پیش از پذیرفتن با کلیک روی «بله»، لطفاً همه پنجره‌های محرمانه را ببندید.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>انتخاب برنامه</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>گفتگو</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>گفتگوی گروهی</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>همه</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>گفتگو</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>به:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ارسال</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>برای گفتگو اینجا کلیک کنید</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>نشان‌واره شرکت</translation>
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
        <translation>[app_name] نتوانست متصل شود. لطفاً بررسی کنید که به اینترنت متصل هستید.
&lt;br&gt;&lt;br&gt;
اگر از نرم‌افزار دیوار آتش شخصی روی رایانه خود استفاده می‌کنید، مطمئن شوید که [app_name] فعال است و اجازه اتصال به اینترنت را دارد.
&lt;br&gt;&lt;br&gt;
برای دریافت دستورالعمل فعال کردن [app_name] در دیوار آتش شخصی، لطفاً به وب‌سایت زیر مراجعه کنید:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
اگر دیوار آتش شخصی ندارید، احتمالاً در شبکه سازمانی کار می‌کنید و [app_name] نتوانسته است پیکربندی پروکسی را به‌طور خودکار تشخیص دهد. در این صورت، لطفاً اطلاعات پروکسی را دستی وارد کنید.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>اگر اطلاعات پروکسی شبکه سازمانی خود را نمی‌دانید، لطفاً با سرپرست سیستم یا پشتیبانی فناوری اطلاعات تماس بگیرید.
&lt;br/&gt;&lt;br/&gt;
اگر همچنان نمی‌توانید متصل شوید، لطفاً در بخش پشتیبانی وب‌سایت ما به دنبال راه‌حل بگردید یا با تیم پشتیبانی [app_name] تماس بگیرید.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>نشانی پروکسی</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>درگاه پروکسی</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>نوع پروکسی</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>لطفاً درگاه پروکسی را از 1 تا 65535 وارد کنید.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>بدون پروکسی</translation>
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
        <translation>سرور پروکسی اتصال را رد کرد. لطفاً نام کاربری و گذرواژه پروکسی را بررسی کنید.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>دسترسی به سرور پروکسی ممکن نشد. لطفاً نشانی و درگاه پروکسی را بررسی کنید.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>نوار کنترل</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>برنامه‌های جدید</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>میز کار</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>نوار وظیفه &amp; پنجره‌های سیستم</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>کاغذدیواری</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>نوار وظیفه و پنجره‌های سیستم</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>انتقال فایل</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>انتقال فایل</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>همیشه برای فایل‌های منتقل‌شده از این کاربر اعمال شود</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>پذیرفتن</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>رد کردن</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> فایل‌هایی با همین نام در این مکان وجود دارند. فایل‌های جدید با نام‌های شماره‌دار ذخیره می‌شوند. آیا می‌خواهید ادامه دهید؟</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>لطفاً پوشه مقصد فایل‌ها را وارد کنید.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>پوشه ساخته نشد. لطفاً پوشه دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>یک شرکت‌کننده</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>انتخاب پوشه</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... و %n فایل دیگر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 می‌خواهد %n فایل را به رایانه شما انتقال دهد.
حجم کل فایل‌ها %2 است</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>بایت</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>کیلوبایت</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>مگابایت</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>گیگابایت</translation>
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
        <translation>برای انتقال فایل به شرکت‌کنندگان، روی دکمه «افزودن» کلیک کنید، فایل‌های موردنظر را انتخاب کنید، گیرندگان را انتخاب کنید و سپس روی «ارسال» کلیک کنید.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>انتقال فایل</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>فایل‌ها</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>گیرندگان</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ارسال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>انتخاب فایل‌ها</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>همه فایل‌ها (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>در حال ارسال فایل: %1  %2%
پیشرفت کل: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>در حال دریافت فایل: %1 %2%
پیشرفت کل: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>تخته سفید به شما امکان می‌دهد روی صفحه نقاشی کنید.[newline][newline]برای بازگشت به نشانگر عادی ماوس، در هر جای صفحه راست‌کلیک کنید.[newline][newline]همچنین می‌توانید به شرکت‌کنندگان دیگر اجازه دهید از تخته سفید استفاده کنند.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>تخته سفید</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ابزارها</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>رنگ</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>ضخامت</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>پاک‌کن</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>شرکت‌کنندگان</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>پاک کردن همه</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>همه کاربران</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ذخیره فایل</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>دست آزاد</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطیل</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>مستطیل توپر</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>بیضی</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>بیضی توپر</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>پیکان راست</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>پیکان چپ</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>پیکان راست توپر</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>پیکان چپ توپر</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>اشاره‌گر لیزری</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>ذخیرهٔ تصویر در این مسیر ممکن نشد:
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>برای پیوستن به جلسه شما، شرکت‌کنندگان باید نشانی ورود را در مرورگر خود باز کنند، شناسه جلسه، گذرواژه جلسه (فقط اگر آن را فعال کرده باشید) و نام خود را وارد کنند و سپس روی دکمه «پیوستن به جلسه» کلیک کنند. چند ثانیه بعد، شرکت‌کنندگان صفحه شما را خواهند دید.</translation>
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
        <translation>اتصال با سرور قطع شد. در حال تلاش برای برقراری دوباره.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>جلسه تا
10 دقیقه دیگر منقضی می‌شود.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>جلسه تا
5 دقیقه دیگر منقضی می‌شود.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>جلسه تا
یک دقیقه دیگر منقضی می‌شود.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>در انتظار ارائه‌دهنده...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>در حال اتصال به جلسه...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>پیوستن به جلسه</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>پیوستن به جلسه</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>برای پیوستن به جلسه، شناسه 9 رقمی جلسه را از برگزارکننده بگیرید و اینجا وارد کنید.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>پیوستن به جلسه</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>شناسه جلسه</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>نام شما</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>آیا مطمئن هستید که می‌خواهید از برنامه خارج شوید؟</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>آیا مطمئن هستید که می‌خواهید جلسه را ترک کنید؟</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>برگزارکننده در حال ترک جلسه است</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>شما ارائه‌دهنده و برگزارکننده جلسه هستید. هنگامی که جلسه را ترک کنید، جلسه برای همه شرکت‌کنندگان پایان می‌یابد.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>شما برگزارکننده جلسه هستید. هنگام ترک جلسه می‌توانید جلسه را برای همه شرکت‌کنندگان پایان دهید یا نقش برگزارکننده را به شخص دیگری واگذار کنید.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>چه کاری می‌خواهید انجام دهید؟</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>بازگشت به جلسه.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>پایان جلسه برای همه.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>واگذاری نقش برگزارکننده به</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (ارائه‌دهنده)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>واگذاری کنترل</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>غیرفعال کردن (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>تغییر ارائه‌دهنده</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>لغو تغییر ارائه‌دهنده</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«بیننده‌ای نیست»</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>پیام</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>در حال تغییر ارائه‌دهنده...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>رونوشت</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>تنظیم به‌عنوان پیش‌فرض</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>این پروکسی به احراز هویت نیاز دارد</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>پروکسی یا دسترسی اینترنت شما با گذرواژه محافظت می‌شود.

لطفاً نام و گذرواژه‌ای را که برای اتصال به اینترنت یا ورود به Windows استفاده می‌کنید وارد کنید.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>نام کاربری پروکسی</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>گذرواژه پروکسی</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>دامنه</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>نام کاربری، گذرواژه و دامنه پروکسی فقط می‌توانند حروف اروپای غربی داشته باشند. لطفاً آنچه را تایپ کرده‌اید بررسی کنید.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>به:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ارسال</translation>
    </message>
    <message>
        <source>All</source>
        <translation>همه</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>برش</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>رونوشت</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>چسباندن</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>برش</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>رونوشت</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>چسباندن</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>انتخاب همه</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>درخواست کنترل از راه دور</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>بله، واگذاری کنترل از راه دور</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>برای بازپس‌گیری کنترل صفحه‌کلید و ماوس، Ctrl+F12 را فشار دهید.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>آیا می‌خواهید کنترل صفحه‌کلید و ماوس را به %1 واگذار کنید؟</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>صفحه‌کلید راه دور</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>شما یک رایانه Linux را از راه دور کنترل می‌کنید. ترکیب‌های کلید از راه دور هنوز برای Linux پشتیبانی نمی‌شوند.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>ترکیب‌های کلید از راه دور</translation>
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
        <translation>ناموجود</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>شروع جلسه</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>شروع جلسه</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>جلسه‌های زمان‌بندی‌شده امروز</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>شما اجازه ساختن جلسه را ندارید.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>در حال بارگذاری...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>هیچ جلسه زمان‌بندی‌شده‌ای وجود ندارد.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>روزانه</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>زمان‌بندی جلسه ممکن نیست. خطای سرور.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>به سقف تعداد جلسه‌های زمان‌بندی‌شده رسیده‌اید.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>زمان‌بندی جلسه ممکن نیست. این جلسه قبلاً زمان‌بندی شده است.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>به‌روزرسانی ناموفق بود، زیرا جلسه حذف شده است.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>به‌روزرسانی ناموفق بود، زیرا جلسه هم‌اکنون در حال اجراست.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>حذف ناموفق بود، زیرا جلسه هم‌اکنون در حال اجراست.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>ارتباط با سرور ممکن نیست.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>جدید</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>شروع</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n دقیقه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n ساعت</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ساعت</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>دوشنبه</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>سه‌شنبه</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>چهارشنبه</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>پنجشنبه</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>جمعه</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>شنبه</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>یکشنبه</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>جلسه پایان یافت</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>جلسه پایان یافته است.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>می‌خواهید خودتان از [app_name] استفاده کنید؟&lt;br&gt;برای بارگیری نرم‌افزار برگزارکننده روی پیوند کلیک کنید.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>لطفاً شناسه جلسه را وارد کنید.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>لطفاً یک شناسه جلسه 9 رقمی وارد کنید.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>فهرست شرکت‌کنندگان</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>به مهمانان خود بگویید به نشانی URL ورود بروند و شناسه 9 رقمی جلسه را وارد کنند، یا برای دعوت شرکت‌کنندگان روی نماد زیر کلیک کنید:[newline][icon1][newline][newline]برای تغییر ارائه‌دهنده، روی منوی کشویی کلیک کنید و ارائه‌دهنده جدید را انتخاب کنید. برای اجازه دادن کنترل از راه دور، روی منوی کشویی کلیک کنید و شرکت‌کننده‌ای را که می‌تواند صفحه‌کلید و ماوس شما را کنترل کند انتخاب کنید.[newline][newline]نوار کنترل جلسه به شما امکان می‌دهد جلسه را متوقف، ضبط و قفل کنید.[newline][newline]نوار منوی اصلی امکان استفاده از قابلیت‌های دیگری مانند تخته سفید، گفتگو و انتقال فایل را فراهم می‌کند.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>به مهمانان خود بگویید شناسه 9 رقمی جلسه را وارد کنند، یا برای دعوت شرکت‌کنندگان روی نماد زیر کلیک کنید:[newline][icon1][newline][newline]برای تغییر ارائه‌دهنده، روی منوی کشویی کلیک کنید و ارائه‌دهنده جدید را انتخاب کنید. برای اجازه دادن کنترل از راه دور، روی منوی کشویی کلیک کنید و شرکت‌کننده‌ای را که می‌تواند صفحه‌کلید و ماوس شما را کنترل کند انتخاب کنید.[newline][newline]نوار کنترل جلسه به شما امکان می‌دهد جلسه را متوقف، ضبط و قفل کنید.[newline][newline]نوار منوی اصلی امکان استفاده از قابلیت‌های دیگری مانند تخته سفید، گفتگو و انتقال فایل را فراهم می‌کند.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>فهرست شرکت‌کنندگان</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>جلسه</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ورود</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>ارائه‌دهنده</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>کنترل</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>زمان باقی‌مانده برای پیوستن نخستین شرکت‌کننده.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>تغییر نام</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع اتصال</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>ارسال URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>تغییر رنگ</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>ارسال اطلاعات جلسه با ایمیل</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>رونوشت/چسباندن اطلاعات جلسه</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>رونوشت/چسباندن شناسه جلسه</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>نام جدید را وارد کنید</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>آیا مطمئن هستید که می‌خواهید اتصال 
 &lt;participant&gt; را قطع کنید؟</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>بدون شکلک</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>موافقم</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>موافق نیستم</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>لطفاً سریع‌تر</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>لطفاً آهسته‌تر</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>راضی هستم</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>راضی نیستم</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>سؤالی دارم</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>می‌خواهم چیزی بگویم</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>غایب</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>این جلسه با گذرواژه محافظت می‌شود.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>لطفاً گذرواژه جلسه را وارد کنید.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>شناسه جلسه</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>پیوستن به جلسه</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>ارائه‌دهنده</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>بیننده</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>غیرفعال کردن سرویس</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>فعال کردن سرویس</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>قابلیت‌ها</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>کیفیت تصویر</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>بهترین سرعت</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>بهترین کیفیت</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>ساخت فوری صفحه</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>مقیاس ارائه‌دهنده</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>تنظیم</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>انتقال فایل</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>تخته سفید</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>ضبط</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>اعلان‌ها</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>گفتگو</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>فهرست شرکت‌کنندگان</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>نشانگر</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>مکث</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>شروع ضبط</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>توقف ضبط</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>باز کردن قفل</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>روشن کردن بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>خاموش کردن بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>پایان جلسه</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>ترک جلسه</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>آیا مطمئن هستید که می‌خواهید جلسه را پایان دهید؟</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>آیا مطمئن هستید که می‌خواهید جلسه را ترک کنید؟</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>نوار ابزار جلسه</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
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
        <translation>پیکربندی</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>غیرفعال کردن جلوه Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>پانل همیشه در بالا</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>اجرای برنامه هنگام راه‌اندازی رایانه</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>نمایش راهنمای بالونی</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>ایجاد گزارش اتصال</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>مقیاس ارائه‌دهنده</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>متن مکث</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>محل ذخیره ضبط‌ها</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>اطلاعات پروکسی</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>نشانی پروکسی</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>درگاه پروکسی</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>نوع پروکسی</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>بررسی به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] نسخه [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>محل ذخیره جلسه‌های ضبط‌شده را انتخاب کنید</translation>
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
        <translation>نام کاربری و/یا گذرواژه‌ای که وارد کردید 
نادرست است. لطفاً اطلاعات واردشده را
در بخش اطلاعات حساب بررسی کنید.
یا می‌خواهید اکنون جلسه‌ای 
با قابلیت‌های پایه و با حساب رایگان داخلی شروع کنید؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>استفاده از نمایه استاندارد</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>قلم‌ها</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;پررنگ</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;کج</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;زیرخط</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>پانل</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>شروع جلسه</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>پیوستن به جلسه</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>زمان‌بند</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>مدیر نمایه‌ها</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>اطلاعات حساب</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>ترک جلسه</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>گفتگو</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>انتقال فایل</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>انتخاب برنامه</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>تخته سفید</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>فهرست شرکت‌کنندگان</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>پایان جلسه</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>مکث انتقال</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>قفل کردن جلسه</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>لغو تغییر ارائه‌دهنده</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>ضبط</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>پنجره پیش‌نمایش</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>تغییر ارائه‌دهنده</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>واگذاری کنترل</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>نام ارائه‌دهنده: &lt;presenter_name&gt;
نام شما: &lt;screen_name&gt;
شناسه جلسه: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; در حال اتصال دوباره است.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; در حال ساختن جلسه است.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>گذرواژه: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>شناسه جلسه: &lt;session_key&gt; &lt;session_password_text&gt;
شرکت‌کنندگان: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>کنترل صفحه‌کلید و ماوس از راه دور توسط &lt;viewer_name&gt;.
برای بازپس‌گیری کنترل صفحه‌کلید و ماوس، Ctrl + F12 را فشار دهید.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>در حال تغییر ارائه‌دهنده به &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>به‌روزرسانی &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>در حال به‌روزرسانی...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>به‌روزرسانی ناموفق بود!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>نسخه جدید در این مکان ذخیره شد:
%1
آن را از آنجا نصب کنید.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>ارائه‌دهنده پیوند زیر را برای شما فرستاده است.
آیا می‌خواهید این پیوند را در مرورگر باز کنید؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>ارائه‌دهنده نشانی زیر را برای شما فرستاده است.
این نشانی صفحه وب نیست و باز نمی‌شود.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>velmio::ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>در حال آزمایش اتصال...</translation>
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
        <translation>برگزارکننده:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>شرکت‌کننده:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>شروع:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>مدت:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>شناسه جلسه:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>لطفاً صبر کنید.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>جلسه هنوز شروع نشده است.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>هنگامی که برگزارکننده جلسه را شروع کند،
به‌طور خودکار متصل می‌شوید.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>اطلاعات تماس کنفرانسی</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 ساعت</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n ساعت</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n دقیقه</numerusform>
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
        <translation>تخته سفید</translation>
    </message>
</context>
</TS>
