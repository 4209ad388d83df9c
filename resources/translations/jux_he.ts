<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>יוצא...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>הפגישה מושהית</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>לא הוגדרה כתובת לשירות האינטרנט. יש להגדיר את %1 (ואת %2 כחלופה) ב-%3 או ב-%4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>האם לעזוב את הפגישה?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>גרסה %1 זמינה. להוריד אותה עכשיו?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>יש להזין את שמך.</translation>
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
        <translation>לחץ על הקישור שלהלן כדי להצטרף לפגישת &lt;app_name&gt; שלי 

&lt;url_join_session&gt;

הזן את פרטי הפגישה הבאים כשתתבקש: 
מזהה פגישה: &lt;session_key&gt;
&lt;pwd_line_beg&gt;סיסמת הפגישה: &lt;session_password&gt;
&lt;pwd_line_end&gt;כניסה לפגישה: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>הצטרף לפגישת &lt;app_name&gt; שלי</translation>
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
        <translation>שליחת קבצים</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>תפקיד המארגן של הפגישה הועבר אליך.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>המשתתף סירב להפוך למציג.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>המשתתף הצטרף לפגישה.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
הצטרף לפגישה.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
עזב את הפגישה.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
הוא כעת המציג</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
הוא המציג</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>הפגישה הסתיימה.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; סירב להיות המציג.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>פרופיל רגיל</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>הפרופיל נשמר בהצלחה.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>לא ניתן לשמור את הפרופיל.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>הפרופיל נמחק בהצלחה.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>לא ניתן היה למחוק את הפרופיל מהשרת.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>קיצור דרך</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>חפש בתוך:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;שם קובץ:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>קבצים מסוג:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>אחורה</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>קדימה</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>ספרייה מעלה</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>צור תיקייה חדשה</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>תצוגת רשימה</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>תצוגת פרטים</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;פתח</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;שמור</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>בח&amp;ר</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>שמירה בשם</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>חפש ספרייה</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ספרייה:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ספריות</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>קבצים</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>תיקייה &amp;חדשה</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>ש&amp;נה שם</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחק</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>ה&amp;צג קבצים מוסתרים</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>סרגל צד</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>מיקומים אחרונים</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>לך אחורה</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>לך קדימה</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>לך אל ספרייה מעלה</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>צור תיקייה חדשה</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>החלף למצב תצוגת רשימה</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>החלף למצב תצוגת פרטים</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>‏%1 כבר קיים.
האם ברצונך להחליף אותו?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
הקובץ לא נמצא.
אנא ודא כי שם הקובץ הנכון הוזן.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ספרייה לא נמצאה.
אנא ודא כי ניתן שם ספרייה מדויק.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>האם אתה בטוח כי ברצונך למחוק את &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>%1 מוגן בפני כתיבה.
האם ברצונך למחוק אותו בכל זאת?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>אין אפשרות למחוק ספרייה.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסר</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>תאריך שינוי</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>מחשב</translation>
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
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתח</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמור</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>החל</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>יש לך שליטה מרחוק במקלדת ובעכבר.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>השליטה מרחוק במקלדת ובעכבר הושבתה.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>השליטה מרחוק במקלדת ובעכבר נדחתה.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>המשתתף סירב להעביר אליך שליטה מרחוק.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>השליטה מרחוק במקלדת ובעכבר מושבתת.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>ל-&lt;viewer_name&gt;
יש שליטה מרחוק.
יש להקיש Ctrl + F12 כדי לקבל בחזרה את השליטה במקלדת ובעכבר.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>לא נתמך</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>שגיאה %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>האימות נכשל (שם משתמש או סיסמה שגויים).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>החשבון מושבת.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>הגעת למספר המרבי של פגישות בו-זמניות.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>מזהה הפגישה אינו זמין.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>השם שבו השתמשת ארוך מדי.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>גרסת פרוטוקול לא נתמכת. השתמש בגרסה העדכנית ביותר.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>הפגישה טרם התחילה.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>הגעת למספר המרבי של משתתפים.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>הפגישה ננעלה.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>ל-&lt;app_name&gt; אין אפשרות להתחבר מחדש לפגישה. יש לוודא שקיים חיבור לאינטרנט ולהצטרף שוב לפגישה.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>בקשת שרת שגויה.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>מזהה פגישה שגוי. בדוק ונסה שוב.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>לא ניתן להתחיל פגישה כעת. נסה שוב מאוחר יותר.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>לא ניתן להתחיל את הפגישה.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>ההצטרפות לפגישה נכשלה.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>לא ניתן להתחבר לשרת &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>ההצטרפות לפגישה נכשלה.
לא ניתן לתקשר עם השרת.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>הפגישה הסתיימה.
המציג ניתק אותך.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>הפגישה התחילה.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>הפגישה התחילה.
הפגישה מוקלטת כעת.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>נא להמתין...
אין אפשרות לצפות במסך המחשב המרוחק.
ייתכן שהמחשב המרוחק דורש קלט מקומי כדי להמשיך.</translation>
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
        <translation>בקרת חשבון משתמש (UAC) של Windows פעילה.
המתן...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>האם ברצונך לקבל חשבון משלך?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>זה בחינם!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>פשוט יש להזין את שמך ואת כתובת הדואר האלקטרוני שלך ולאחר מכן ללחוץ על הלחצן &quot;אישור&quot;, ואנו ניצור עבורך חשבון חינמי מיד. נשלח אליך הודעת דואר אלקטרוני עם פרטי החשבון.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>שם פרטי</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>שם משפחה</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>כתובת דואר אלקטרוני</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>יש להזין שם פרטי.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>יש להזין שם משפחה.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>יש להזין כתובת דואר אלקטרוני.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>יש לספק כתובת דואר אלקטרוני חוקית.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>יש להזין סיסמה.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>יצרנו עבורך חשבון [appname].
נא לבדוק את הדואר האלקטרוני שלך.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>כתובת הדואר האלקטרוני שצוינה כבר נמצאת בשימוש.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>יצירת החשבון החדש נכשלה.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>בחירת יישומים</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>בעזרת תכונת בחירת היישומים ניתן לבחור אילו חלונות יישומים להציג ואילו להסתיר.[newline][newline]פשוט יש לבטל את הסימון של חלונות היישומים שברצונך להסתיר. [newline][newline]חלון התצוגה המקדימה מראה בדיוק כיצד המשתתפים רואים את המסך שלך.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>צג %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>הסתר הכול</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>הצג הכול</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>יש ללחוץ כדי לבחור צבע אחר לאזורים המוסתרים</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>בחירת יישומים</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>גרסה חדשה זמינה!
לשדרג עכשיו?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>גרסה חדשה זמינה! היא כוללת תכונות חדשות חשובות המחייבות עדכון.
[app_name] ייסגר אם העדכון יבוטל.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>אין גרסה חדשה זמינה!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>הצג את בועת העצה הזו.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>בקשה להחלפת מציג</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>התבקשת להפוך למציג 
ולאפשר שליטה מרחוק. האם לאשר?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>התבקשת להפוך למציג.
האם לאשר?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>לפני האישור בלחיצה על &quot;כן&quot;, יש לסגור את כל החלונות החסויים.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>בחירת יישומים</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>צ&apos;אט</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>צ&apos;אט קבוצתי</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>צ&apos;אט</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>אל:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>שלח</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>יש ללחוץ כאן לצ&apos;אט</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>סמל החברה</translation>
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
        <translation>ל-[app_name] אין אפשרות להתחבר. יש לוודא שקיים חיבור לאינטרנט.
&lt;br&gt;&lt;br&gt;
אם במחשב מותקנת חומת אש אישית, יש לוודא ש-[app_name] מופעל ומורשה להתחבר לאינטרנט.
&lt;br&gt;&lt;br&gt;
להוראות להפעלת [app_name] בחומת האש האישית, יש לבקר באתר הבא:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
אם אין לך חומת אש אישית, כנראה שהמחשב מחובר לרשת ארגונית ו-[app_name] לא הצליח לזהות את הגדרות שרת ה-Proxy באופן אוטומטי. במקרה זה, יש להזין את פרטי שרת ה-Proxy באופן ידני.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>אם פרטי שרת ה-Proxy של הרשת הארגונית אינם ידועים לך, יש לפנות למנהל המערכת או לתמיכה הטכנית.
&lt;br/&gt;&lt;br/&gt;
אם עדיין אין אפשרות להתחבר, ניתן לחפש פתרון במדור התמיכה באתר שלנו או לפנות לצוות התמיכה של [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>כתובת שרת Proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>יציאת שרת Proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>סוג שרת Proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>יש להזין יציאת Proxy בין 1 ל-65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>ללא Proxy</translation>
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
        <translation>שרת ה-Proxy דחה את החיבור. יש לבדוק את שם המשתמש והסיסמה של ה-Proxy.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>לא ניתן להגיע לשרת ה-Proxy. יש לבדוק את הכתובת והיציאה של שרת ה-Proxy.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>סרגל בקרה</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>יישומים חדשים</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>שולחן העבודה</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>שורת המשימות &amp; חלונות מערכת</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>טפט</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>שורת המשימות וחלונות מערכת</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>העברת קבצים</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>החל תמיד על קבצים שמועברים על ידי משתמש זה</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>קבל</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>דחה</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> קבצים בעלי שם זהה כבר קיימים במיקום זה. הקבצים החדשים יישמרו בשמות ממוספרים. האם להמשיך?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>יש להזין את התיקייה עבור הקבצים.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>לא ניתן ליצור את התיקייה. יש לבחור תיקייה אחרת.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>משתתף</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>בחירת תיקייה</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... ועוד קובץ אחד</numerusform>
            <numerusform>... ועוד %n קבצים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 מבקש להעביר קובץ אחד למחשב שלך.
הגודל הכולל הוא %2</numerusform>
            <numerusform>%1 מבקש להעביר %n קבצים למחשב שלך.
הגודל הכולל של כל הקבצים הוא %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>בתים</translation>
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
        <translation>כדי להעביר קבצים למשתתפים, יש ללחוץ על הלחצן &quot;הוסף&quot;, לבחור את הקבצים להעברה, לבחור את הנמענים ולאחר מכן ללחוץ על &quot;שלח&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>קבצים</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוסף</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסר</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>נמענים</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>שלח</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>בחירת קבצים</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>שולח קובץ: %1  %2%
התקדמות כוללת: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>מקבל קובץ: %1 %2%
התקדמות כוללת: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>הלוח הלבן מאפשר לצייר על המסך.[newline][newline]לחיצה ימנית במקום כלשהו במסך תחזיר את סמן העכבר הרגיל.[newline][newline]ניתן גם לאפשר למשתתפים אחרים להשתמש בלוח הלבן.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>לוח לבן</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>כלים</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>צבע</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>עובי</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמור</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>משתתפים</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>מחק הכול</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>כל המשתמשים</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>שמירת קובץ</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>ציור חופשי</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>קו</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>מלבן</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>מלבן מלא</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>אליפסה</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>אליפסה מלאה</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>חץ ימינה</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>חץ שמאלה</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>חץ מלא ימינה</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>חץ מלא שמאלה</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>מצביע לייזר</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>לא ניתן היה לשמור את התמונה אל
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>כדי להצטרף לפגישה שלך, המשתתפים צריכים לפתוח את כתובת ה-URL לכניסה בדפדפן, להזין את מזהה הפגישה, את סיסמת הפגישה (רק אם הפעלת סיסמה) ואת שמם, ולאחר מכן ללחוץ על הלחצן &apos;הצטרף לפגישה&apos;. לאחר מספר שניות, המשתתפים יראו את המסך שלך.</translation>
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
        <translation>החיבור לשרת אבד. מנסה לשחזר אותו.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>הפגישה תסתיים בעוד
10 דקות.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>הפגישה תסתיים בעוד
5 דקות.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>הפגישה תסתיים בעוד
דקה אחת.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>ממתין למציג...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>מתחבר לפגישה...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>הצטרפות לפגישה</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>הצטרפות לפגישה</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>כדי להצטרף לפגישה, יש לבקש מהמארגן את מזהה הפגישה בן 9 הספרות ולהזין אותו כאן.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>הצטרפות לפגישה</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>מזהה פגישה</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>השם שלך</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>האם לצאת מהיישום?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>האם לעזוב את הפגישה?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>המארגן עוזב את הפגישה</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>תפקידך בפגישה הוא מציג ומארגן. עזיבתך תסיים את הפגישה עבור כל המשתתפים.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>תפקידך בפגישה הוא מארגן. בעת עזיבת הפגישה, ניתן לסיים אותה עבור כל המשתתפים או להעביר את תפקיד המארגן למישהו אחר.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>מה ברצונך לעשות?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>חזרה לפגישה.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>סיום הפגישה עבור כולם.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>העברת תפקיד המארגן אל</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (מציג)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>מסור שליטה</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>השבת (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>החלף מציג</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>בטל החלפת מציג</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>(אין צופים)</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>הודעה</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>מחליף מציג...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>ערוך</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתק</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>הגדר כברירת מחדל</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>שרת Proxy זה דורש אימות</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>שרת ה-Proxy או הגישה לאינטרנט מוגנים בסיסמה.

יש להזין את השם והסיסמה המשמשים אותך להתחברות לאינטרנט או לכניסה ל-Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>שם משתמש Proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>סיסמת Proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>תחום</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>שם המשתמש, הסיסמה והתחום של שרת ה-Proxy יכולים להכיל אותיות מערב-אירופיות בלבד. יש לבדוק את מה שהוקלד.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>אל:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>שלח</translation>
    </message>
    <message>
        <source>All</source>
        <translation>הכול</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>גזור</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתק</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>הדבק</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>גזור</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתק</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>הדבק</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחר הכול</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>בקשה לשליטה מרחוק</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>כן, מסור שליטה מרחוק</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>כדי לקבל בחזרה את השליטה במקלדת ובעכבר, יש להקיש Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>האם למסור את השליטה במקלדת ובעכבר אל %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>מקלדת מרוחקת</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>המחשב שבשליטתך מרחוק הוא מחשב Linux. צירופי מקשים מרוחקים עדיין אינם נתמכים ב-Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>צירופי מקשים מרוחקים</translation>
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
        <translation>לא זמין</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>התחל פגישה</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>התחל פגישה</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>הפגישות המתוזמנות להיום</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>אין לך הרשאה ליצור פגישה.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>טוען...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>אין פגישות מתוזמנות.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>יומי</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>לא ניתן לתזמן את הפגישה. שגיאת שרת.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>הגעת למגבלת הפגישות המתוזמנות.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>לא ניתן לתזמן את הפגישה. פגישה זו כבר תוזמנה.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>העדכון נכשל מכיוון שהפגישה נמחקה.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>העדכון נכשל מכיוון שהפגישה מתקיימת כעת.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>המחיקה נכשלה מכיוון שהפגישה מתקיימת כעת.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>לא ניתן לתקשר עם השרת.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>חדשה</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>התחל</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ערוך</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחק</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>דקה אחת</numerusform>
            <numerusform>%n דקות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>שעה אחת</numerusform>
            <numerusform>%n שעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n שעות</numerusform>
            <numerusform>%n שעות</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>יום שני</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>יום שלישי</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>יום רביעי</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>יום חמישי</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>יום שישי</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>יום שבת</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>יום ראשון</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>הפגישה הסתיימה</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>הפגישה הסתיימה.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>רוצה להשתמש ב-[app_name] בעצמך?&lt;br&gt;יש ללחוץ על הקישור כדי להוריד את תוכנת המארגן.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>יש להזין מזהה פגישה.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>יש להזין מזהה פגישה בן 9 ספרות.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>רשימת משתתפים</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>יש לבקש מהאורחים לגלוש לכתובת ה-URL של הכניסה ולהזין את מזהה הפגישה בן 9 הספרות, או ללחוץ על הסמל הבא כדי להזמין משתתפים:[newline][icon1][newline][newline]כדי להחליף מציג, יש ללחוץ על התפריט הנפתח ולבחור את המציג החדש. כדי לאפשר שליטה מרחוק, יש ללחוץ על התפריט הנפתח ולבחור את המשתתף שיוכל לשלוט במקלדת ובעכבר שלך.[newline][newline]סרגל הבקרה של הפגישה מאפשר להשהות, להקליט ולנעול את הפגישה.[newline][newline]סרגל התפריטים הראשי מאפשר להשתמש בתכונות נוספות כגון לוח לבן, צ&apos;אט והעברת קבצים.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>יש לבקש מהאורחים להזין את מזהה הפגישה בן 9 הספרות, או ללחוץ על הסמל הבא כדי להזמין משתתפים:[newline][icon1][newline][newline]כדי להחליף מציג, יש ללחוץ על התפריט הנפתח ולבחור את המציג החדש. כדי לאפשר שליטה מרחוק, יש ללחוץ על התפריט הנפתח ולבחור את המשתתף שיוכל לשלוט במקלדת ובעכבר שלך.[newline][newline]סרגל הבקרה של הפגישה מאפשר להשהות, להקליט ולנעול את הפגישה.[newline][newline]סרגל התפריטים הראשי מאפשר להשתמש בתכונות נוספות כגון לוח לבן, צ&apos;אט והעברת קבצים.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>רשימת משתתפים</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>פגישה</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>כניסה</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>מציג</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>שליטה</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>הזמן שנותר להצטרפות המשתתף הראשון.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>שנה שם</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>נתק</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>שליחת URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>שנה צבע</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>שלח פרטי פגישה בדואר אלקטרוני</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>העתק/הדבק פרטי פגישה</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>העתק/הדבק מזהה פגישה</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>יש להזין שם חדש</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>האם לנתק את 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>ללא סמל הבעה</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>אני מסכים</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>אני לא מסכים</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>מהר יותר בבקשה</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>לאט יותר בבקשה</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>אני מרוצה</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>אני לא מרוצה</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>יש לי שאלה</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>אני רוצה לומר משהו</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>נעדר</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>פגישה זו מוגנת בסיסמה.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>יש להזין את סיסמת הפגישה.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>מזהה פגישה</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>הצטרפות לפגישה</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>מציג</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>צופה</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>השבת שירות</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>הפעל שירות</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>תכונות</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>איכות תמונה</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>המהירות הטובה ביותר</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>האיכות הטובה ביותר</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>בניית מסך מיידית</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>קנה מידה של המציג</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>הגדר</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>לוח לבן</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>הקלטה</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>הודעות</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>צ&apos;אט</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>רשימת משתתפים</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>מצביע</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>השהה</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>המשך</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>התחל הקלטה</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>עצור הקלטה</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>נעל</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>בטל נעילה</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>הפעל זום</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>כבה זום</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>סיים פגישה</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>עזוב פגישה</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>האם לסיים את הפגישה?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>האם לעזוב את הפגישה?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>סרגל הכלים של הפגישה</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>העדפות</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>תצורה</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>השבת את אפקט Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>הצג את החלונית תמיד למעלה</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>הפעל את התוכנית עם הפעלת המחשב</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>הצג בועות עצה</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>צור יומן חיבור</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>קנה מידה של המציג</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>טקסט השהיה</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>מיקום ההקלטות השמורות</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>פרטי שרת Proxy</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>כתובת שרת Proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>יציאת שרת Proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>סוג שרת Proxy</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>בדוק אם יש עדכונים</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] גרסה [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>בחירת המיקום לשמירת פגישות מוקלטות</translation>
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
        <translation>שם המשתמש ו/או הסיסמה שהוזנו 
שגויים. יש לבדוק את הפרטים שהוזנו
בפרטי החשבון.
לחלופין, האם להתחיל פגישה עכשיו 
עם תכונות בסיסיות באמצעות החשבון החינמי המובנה?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>השתמש בפרופיל הרגיל</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>גופנים</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;מודגש</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;נטוי</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;קו תחתון</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>חלונית</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>התחל פגישה</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>הצטרפות לפגישה</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>מתזמן</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>מנהל פרופילים</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>פרטי חשבון</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>עזוב פגישה</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>זום</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>צ&apos;אט</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>בחירת יישומים</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>לוח לבן</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>רשימת משתתפים</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>סיים פגישה</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>השהה שידור</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>נעל פגישה</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>בטל החלפת מציג</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>הקלטה</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>חלון תצוגה מקדימה</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>החלף מציג</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>מסור שליטה</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>שם המציג: &lt;presenter_name&gt;
השם שלך: &lt;screen_name&gt;
מזהה פגישה: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; מתחבר מחדש.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; יוצר פגישה.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>סיסמה: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>מזהה פגישה: &lt;session_key&gt; &lt;session_password_text&gt;
משתתפים: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>שליטה מרחוק במקלדת ובעכבר על ידי &lt;viewer_name&gt;.
יש להקיש Ctrl + F12 כדי לקבל בחזרה את השליטה במקלדת ובעכבר.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>מחליף מציג אל &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>עדכון &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>מעדכן...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>העדכון נכשל!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>הגרסה החדשה נשמרה ב:
%1
יש להתקין אותה משם.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>המציג שלח אליך את הקישור הבא.
האם לפתוח קישור זה בדפדפן?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>המציג שלח אליך את הכתובת הבאה.
זה אינו דף אינטרנט ולכן הוא לא ייפתח.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>velmio::ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>בודק חיבור...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>נושא:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>מארגן:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>משתתף:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>התחלה:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>משך:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>מזהה פגישה:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>נא להמתין.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>הפגישה עדיין לא התחילה.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>החיבור יתבצע אוטומטית
כשהמארגן יתחיל את הפגישה.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>פרטי שיחת ועידה</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>שעה אחת</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n שעות</numerusform>
            <numerusform>%n שעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n דק&apos;</numerusform>
            <numerusform>%n דק&apos;</numerusform>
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
        <translation>לוח לבן</translation>
    </message>
</context>
</TS>
