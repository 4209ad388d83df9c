<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Вихід...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>СЕАНС ПРИЗУПИНЕНО</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Адресу вебслужби не налаштовано. Задайте %1 (і %2 як резервну) у %3 або в %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Справді покинути сеанс?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Доступна версія %1. Завантажити зараз?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Введіть своє ім&apos;я.</translation>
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
        <translation>Щоб приєднатися до мого сеансу &lt;app_name&gt;, клацніть посилання нижче 

&lt;url_join_session&gt;

На запит введіть такі дані сеансу: 
ID сеансу: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Пароль сеансу: &lt;session_password&gt;
&lt;pwd_line_end&gt;Вхід до сеансу: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Приєднайтеся до мого сеансу &lt;app_name&gt;</translation>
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
        <translation>Надіслати файли</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Тепер ви організатор сеансу.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Учасник відмовився стати доповідачем.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Учасник приєднався до сеансу.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
приєднується до сеансу.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
залишає сеанс.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
тепер доповідач</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
— доповідач</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Сеанс завершено.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; відмовляється стати доповідачем.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Стандартний профіль</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Профіль збережено.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Не вдалося зберегти профіль.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Профіль видалено.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Не вдалося видалити профіль із сервера.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Ярлик</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Перегляд в:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Ім&apos;я файлу:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Тип файлів:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Батьківська тека</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Створити нову теку</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Списком</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Детально</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Обрати</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Пошук теки</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Тека:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Теки</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова тека</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Нова тека</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Перейменувати</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Показувати при&amp;ховані файли</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Бічна панель</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Нещодавні місця</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Йти назад</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Йти вперед</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Перейти до батьківської теки</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Створити нову теку</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Перейти до перегляду списком</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Перейти до детального перегляду</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 вже існує.
Бажаєте перезаписати його?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Файл не знайдено.
Будь ласка, перевірте, що вказане правильне ім&apos;я файлу.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Тека не знайдена.
Будь ласка, перевірте, що вказане правильне ім&apos;я теки.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Ви впевнені, що хочете видалити &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; захищено від запису.
Бажаєте видалити незважаючи на це?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Не вдалося видалити теку.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата зміни</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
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
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Ви керуєте віддаленою клавіатурою та мишею.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Віддалене керування клавіатурою та мишею вимкнено.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>У віддаленому керуванні клавіатурою та мишею відмовлено.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Учасник відмовився передати вам віддалене керування.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Віддалене керування клавіатурою та мишею вимкнено.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
керує вашим комп&apos;ютером.
Натисніть Ctrl + F12, щоб повернути керування клавіатурою та мишею.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>не підтримується</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>помилка %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Помилка автентифікації (неправильне ім&apos;я користувача або пароль).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Обліковий запис вимкнено.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Досягнуто максимальної кількості одночасних сеансів.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID сеансу недоступний.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Указане ім&apos;я задовге.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Непідтримувана версія протоколу. Використовуйте останню версію.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Сеанс ще не розпочався.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Досягнуто максимальної кількості учасників.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Сеанс заблоковано.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; не вдається повторно підключитися до сеансу. Перевірте підключення до Інтернету та знову приєднайтеся до зустрічі.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Неправильний запит до сервера.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Неправильний ID сеансу. Перевірте його та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Зараз не вдається розпочати сеанс. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Не вдається розпочати сеанс.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Не вдалося приєднатися до сеансу.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Не вдається підключитися до сервера &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Не вдалося приєднатися до сеансу.
Не вдається зв&apos;язатися із сервером.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Сеанс завершено.
Доповідач відключив вас.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Сеанс розпочато.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Сеанс розпочато.
Триває запис сеансу.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Зачекайте...
Екран віддаленого комп&apos;ютера недоступний для перегляду.
Можливо, для продовження на віддаленому комп&apos;ютері потрібне локальне введення.</translation>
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
        <translation>Контроль облікових записів Windows (UAC) увімкнено.
Зачекайте...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Бажаєте власний обліковий запис?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Це безкоштовно!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Просто введіть своє ім&apos;я та адресу електронної пошти й натисніть кнопку «OK» — ми одразу створимо для вас безкоштовний обліковий запис. Дані облікового запису буде надіслано вам електронною поштою.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Прізвище</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Адреса ел. пошти</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Введіть ім&apos;я.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Введіть прізвище.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Введіть адресу електронної пошти.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Вкажіть дійсну адресу ел. пошти.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Введіть пароль.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Для вас створено обліковий запис [appname].
Перевірте електронну пошту.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Вказана адреса електронної пошти вже використовується.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Не вдалося створити обліковий запис.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Вибір програм</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>За допомогою вибору програм можна вказати, які вікна програм показувати, а які приховувати.[newline][newline]Просто зніміть позначки з вікон програм, які потрібно приховати. [newline][newline]У вікні попереднього перегляду показано, як саме учасники бачать ваш екран.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Монітор %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Приховати все</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показати все</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Клацніть, щоб вибрати інший колір для прихованих областей</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Вибір програм</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Доступна нова версія!
Оновити зараз?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Доступна нова версія! Вона містить важливі нові функції, для яких потрібне оновлення.
Якщо скасувати оновлення, [app_name] завершить роботу.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Нових версій немає!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Показувати цю спливну підказку.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Запит на зміну доповідача</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Вам пропонують стати доповідачем 
і дозволити віддалене керування. Прийняти?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Вам пропонують стати доповідачем.
Прийняти?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Перш ніж натиснути «Так», закрийте всі конфіденційні вікна.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Вибір програм</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Груповий чат</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Кому:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Клацніть тут, щоб почати чат</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Логотип компанії</translation>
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
        <translation>[app_name] не вдалося підключитися. Переконайтеся, що ви підключені до Інтернету.
&lt;br&gt;&lt;br&gt;
Якщо на комп&apos;ютері використовується персональний брандмауер, переконайтеся, що [app_name] дозволено підключатися до Інтернету.
&lt;br&gt;&lt;br&gt;
Інструкції щодо дозволу [app_name] у персональному брандмауері див. на вебсайті:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Якщо персонального брандмауера немає, ви, імовірно, працюєте в корпоративній мережі, і [app_name] не вдалося автоматично визначити параметри проксі-сервера. У такому разі введіть параметри проксі-сервера вручну.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Якщо ви не знаєте параметрів проксі-сервера корпоративної мережі, зверніться до системного адміністратора або служби ІТ-підтримки.
&lt;br/&gt;&lt;br/&gt;
Якщо підключитися все одно не вдається, пошукайте рішення в розділі підтримки на нашому вебсайті або зверніться до служби підтримки [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Адреса проксі</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт проксі</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Тип проксі</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Введіть порт проксі-сервера від 1 до 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Без проксі</translation>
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
        <translation>Проксі-сервер відхилив з&apos;єднання. Перевірте ім&apos;я користувача та пароль проксі.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Не вдалося зв&apos;язатися з проксі-сервером. Перевірте адресу та порт проксі.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Панель керування</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Нові програми</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Панель завдань &amp; системні вікна</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Шпалери</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Панель завдань і системні вікна</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Завжди застосовувати до файлів від цього користувача</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> У цій папці вже є файли з такими іменами. Нові файли буде збережено під пронумерованими іменами. Продовжити?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Вкажіть папку для файлів.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Не вдалося створити папку. Виберіть іншу папку.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Учасник</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Вибір папки</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... і ще %n файл</numerusform>
            <numerusform>... і ще %n файли</numerusform>
            <numerusform>... і ще %n файлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 хоче передати на ваш комп&apos;ютер %n файл.
Загальний розмір: %2</numerusform>
            <numerusform>%1 хоче передати на ваш комп&apos;ютер %n файли.
Загальний розмір усіх файлів: %2</numerusform>
            <numerusform>%1 хоче передати на ваш комп&apos;ютер %n файлів.
Загальний розмір усіх файлів: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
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
        <translation>Щоб передати файли учасникам, натисніть кнопку «Додати», виберіть файли для передавання, виберіть одержувачів і натисніть «Надіслати».[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Одержувачі</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Вибір файлів</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Надсилання файлу: %1  %2%
Загальний перебіг: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Отримання файлу: %1 %2%
Загальний перебіг: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Дошка дає змогу малювати на екрані.[newline][newline]Клацніть правою кнопкою миші будь-де на екрані, щоб повернутися до звичайного вказівника миші.[newline][newline]Ви також можете дозволити іншим учасникам користуватися дошкою.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Товщина</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гумка</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Учасники</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Стерти все</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Усі користувачі</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Збереження файлу</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Олівець</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Зафарбований прямокутник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Еліпс</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Зафарбований еліпс</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Стрілка вправо</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Стрілка вліво</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Зафарбована стрілка вправо</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Зафарбована стрілка вліво</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Лазерна указка</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Не вдалося зберегти зображення в
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Щоб приєднатися до вашого сеансу, учасники відкривають у браузері URL-адресу входу, вводять ID сеансу, пароль сеансу (лише якщо його задано) та своє ім&apos;я, а потім натискають кнопку «Приєднатися до сеансу». За кілька секунд учасники побачать ваш екран.</translation>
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
        <translation>З&apos;єднання із сервером втрачено. Триває спроба відновлення.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Сеанс завершиться через
10 хвилин.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Сеанс завершиться через
5 хвилин.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Сеанс завершиться через
одну хвилину.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Очікування доповідача...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Підключення до сеансу...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Приєднатися до сеансу</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Приєднатися до сеансу</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Щоб приєднатися до сеансу, дізнайтеся в організатора 9-значний ID сеансу та введіть його тут.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Приєднатися до сеансу</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеансу</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше ім&apos;я</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Справді вийти з програми?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Справді покинути сеанс?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Організатор покидає сеанс</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Ви — доповідач і організатор сеансу. Коли ви покинете сеанс, він завершиться для всіх учасників.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Ви — організатор сеансу. Покидаючи сеанс, ви можете завершити його для всіх учасників або передати роль організатора іншому учаснику.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Що ви бажаєте зробити?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Повернутися до сеансу.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Завершити сеанс для всіх.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Передати роль організатора:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (доповідач)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Передати керування</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Вимкнути (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Змінити доповідача</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Скасувати зміну доповідача</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«немає глядачів»</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Повідомлення</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Зміна доповідача...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Зробити типовим</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Проксі-сервер вимагає автентифікації</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Доступ до проксі-сервера або Інтернету захищено паролем.

Введіть ім&apos;я та пароль, які ви використовуєте для підключення до Інтернету або входу у Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Користувач проксі</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Пароль проксі</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Ім&apos;я користувача, пароль і домен проксі-сервера можуть містити лише західноєвропейські літери. Перевірте введені дані.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Кому:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Запит на віддалене керування</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Так, передати керування</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Щоб повернути керування клавіатурою та мишею, натисніть Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Передати керування клавіатурою та мишею учаснику %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Віддалена клавіатура</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Ви віддалено керуєте комп&apos;ютером з Linux. Віддалені комбінації клавіш для Linux поки не підтримуються.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Віддалені комбінації клавіш</translation>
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
        <translation>н/д</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Почати сеанс</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Почати сеанс</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Заплановані на сьогодні сеанси</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Ви не маєте дозволу на створення сеансу.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Запланованих сеансів немає.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Щодня</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Не вдалося запланувати сеанс. Помилка сервера.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Досягнуто максимальної кількості запланованих сеансів.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Не вдалося запланувати сеанс. Цей сеанс уже заплановано.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Не вдалося оновити: сеанс видалено.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Не вдалося оновити: сеанс зараз триває.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Не вдалося видалити: сеанс зараз триває.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Не вдається зв&apos;язатися із сервером.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понеділок</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вівторок</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Середа</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четвер</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>П&apos;ятниця</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Субота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Неділя</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Сеанс завершено</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Сеанс завершено.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Бажаєте користуватися [app_name] самі?&lt;br&gt;Клацніть посилання, щоб завантажити програму для організатора.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Введіть ID сеансу.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Введіть 9-значний ID сеансу.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Список учасників</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Попросіть гостей відкрити URL-адресу для входу та ввести 9-значний ID сеансу або клацніть наступний значок, щоб запросити учасників:[newline][icon1][newline][newline]Щоб змінити доповідача, відкрийте розкривне меню та виберіть нового доповідача. Щоб дозволити віддалене керування, відкрийте розкривне меню та виберіть учасника, який зможе керувати вашою клавіатурою та мишею.[newline][newline]За допомогою панелі керування сеансом можна призупинити, записати та заблокувати сеанс.[newline][newline]Головне меню надає доступ до додаткових функцій, як-от дошка, чат і передавання файлів.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Попросіть гостей ввести 9-значний ID сеансу або клацніть наступний значок, щоб запросити учасників:[newline][icon1][newline][newline]Щоб змінити доповідача, відкрийте розкривне меню та виберіть нового доповідача. Щоб дозволити віддалене керування, відкрийте розкривне меню та виберіть учасника, який зможе керувати вашою клавіатурою та мишею.[newline][newline]За допомогою панелі керування сеансом можна призупинити, записати та заблокувати сеанс.[newline][newline]Головне меню надає доступ до додаткових функцій, як-от дошка, чат і передавання файлів.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Список учасників</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вхід</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Доповідач</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Керування</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Час, що залишився до приєднання першого учасника.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Відключити</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Надсилання URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Змінити колір</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Надіслати дані сеансу ел. поштою</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Копіювати дані сеансу</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Копіювати ID сеансу</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Введіть нове ім&apos;я</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Справді відключити 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Без смайлика</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Згоден</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Не згоден</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Швидше, будь ласка</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Повільніше, будь ласка</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Задоволений</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Незадоволений</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>У мене запитання</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Хочу сказати</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Відсутній</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Цей сеанс захищено паролем.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Введіть пароль сеансу.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеансу</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Приєднатися до сеансу</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Доповідач</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Глядач</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Вимкнути службу</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Увімкнути службу</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функції</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Якість зображення</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Найвища швидкість</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Найвища якість</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Миттєва побудова екрана</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Масштаб доповідача</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Задати</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Список учасників</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Вказівник</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Почати запис</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокувати</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Розблокувати</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Увімкнути масштаб</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Вимкнути масштаб</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Завершити сеанс</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Покинути сеанс</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Справді завершити сеанс?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Справді покинути сеанс?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Панель інструментів сеансу</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Вимкнути ефекти Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Панель поверх усіх вікон</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Запускати разом із комп&apos;ютером</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показувати спливні підказки</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Створювати журнал підключення</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Масштаб доповідача</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Текст паузи</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Папка для записів</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Параметри проксі-сервера</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Перевіряти наявність оновлень</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] версії [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Виберіть папку для збереження записів сеансів</translation>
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
        <translation>Введені ім&apos;я користувача та/або пароль 
невірні. Перевірте дані, вказані
у розділі «Обліковий запис».
Або почати сеанс зараз 
з базовими функціями, використовуючи вбудований безкоштовний обліковий запис?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Використовувати стандартний профіль</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Шрифти</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Жирний</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Курсив</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Підкреслений</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>Панель</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Почати сеанс</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Приєднатися до сеансу</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планувальник</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Диспетчер профілів</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Покинути сеанс</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Вибір програм</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Список учасників</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Завершити сеанс</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Призупинити передавання</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Заблокувати сеанс</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Скасувати зміну доповідача</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Вікно перегляду</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Змінити доповідача</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Передати керування</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Доповідач: &lt;presenter_name&gt;
Ваше ім&apos;я: &lt;screen_name&gt;
ID сеансу: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; відновлює підключення.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; створює сеанс.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Пароль: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>ID сеансу: &lt;session_key&gt; &lt;session_password_text&gt;
Учасники: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Віддалене керування клавіатурою та мишею: &lt;viewer_name&gt;.
Натисніть Ctrl + F12, щоб повернути керування клавіатурою та мишею.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Зміна доповідача на &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Оновлення &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Оновлення...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Не вдалося оновити!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Нову версію збережено в:
%1
Встановіть її звідти.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Доповідач надіслав вам таке посилання.
Відкрити його в браузері?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Доповідач надіслав вам таку адресу.
Це не вебсторінка, тому її не буде відкрито.</translation>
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
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Перевірка зв&apos;язку...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Організатор:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Учасник:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Початок:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Тривалість:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID сеансу:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Зачекайте.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Сеанс ще не розпочався.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Вас буде підключено автоматично,
коли організатор розпочне сеанс.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Дані для телефонної конференції</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 година</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n хв</numerusform>
            <numerusform>%n хв</numerusform>
            <numerusform>%n хв</numerusform>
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
        <translation>Дошка</translation>
    </message>
</context>
</TS>
