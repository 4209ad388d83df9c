<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Выход...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>СЕАНС ПРИОСТАНОВЛЕН</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Адрес веб-службы не настроен. Задайте %1 (и %2 в качестве резервного) в %3 или в %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Вы действительно хотите покинуть сеанс?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Доступна версия %1. Скачать сейчас?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Введите своё имя.</translation>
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
        <translation>Чтобы подключиться к моему сеансу &lt;app_name&gt;, щёлкните ссылку ниже 

&lt;url_join_session&gt;

При запросе введите следующие данные сеанса: 
ID сеанса: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Пароль сеанса: &lt;session_password&gt;
&lt;pwd_line_end&gt;Вход в сеанс: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Подключитесь к моему сеансу &lt;app_name&gt;</translation>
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
        <translation>Отправить файлы</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Теперь вы организатор сеанса.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Участник отказался стать ведущим.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Участник подключился к сеансу.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
подключается к сеансу.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
покидает сеанс.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
теперь ведущий</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
— ведущий</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Сеанс завершён.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; отказывается стать ведущим.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Стандартный профиль</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Профиль сохранён.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Не удалось сохранить профиль.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Профиль удалён.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Не удалось удалить профиль с сервера.</translation>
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
        <translation>Папка</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Ярлык</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Перейти к:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Имя файла:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Типы файлов:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Родительский каталог</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Подробный вид</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Выбрать</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Найти каталог</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Каталог:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Каталоги</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Новая папка</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Показать ск&amp;рытые файлы</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Боковая панель</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Недавние документы</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Перейти в родительский каталог</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Создать новую папку</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Переключить в режим списка</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Переключить в подробный режим</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Файл не найден.
Проверьте правильность указанного имени файла.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Каталог не найден.
Проверьте правильность указанного имени каталога.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Действительно удалить «%1»?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>«%1» защищён от записи.
Действительно удалить?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Не удалось удалить каталог.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Вы управляете удалённой клавиатурой и мышью.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Удалённое управление клавиатурой и мышью отключено.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>В удалённом управлении клавиатурой и мышью отказано.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Участник отказался передать вам удалённое управление.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Удалённое управление клавиатурой и мышью отключено.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
управляет вашим компьютером.
Нажмите Ctrl + F12, чтобы вернуть управление клавиатурой и мышью.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>не поддерживается</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>ошибка %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Ошибка проверки подлинности (неверное имя пользователя или пароль).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Учётная запись отключена.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Достигнуто максимальное число одновременных сеансов.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID сеанса недоступен.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Указанное имя слишком длинное.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Неподдерживаемая версия протокола. Используйте последнюю версию.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Сеанс ещё не начался.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Достигнуто максимальное число участников.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Сеанс заблокирован.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; не удаётся повторно подключиться к сеансу. Проверьте подключение к Интернету и снова подключитесь к встрече.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Неверный запрос к серверу.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Неверный ID сеанса. Проверьте его и повторите попытку.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Сейчас не удаётся начать сеанс. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Не удаётся начать сеанс.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Не удалось подключиться к сеансу.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Не удаётся подключиться к серверу &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Не удалось подключиться к сеансу.
Не удаётся связаться с сервером.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Сеанс завершён.
Ведущий отключил вас.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Сеанс начат.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Сеанс начат.
Идёт запись сеанса.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Подождите...
Экран удалённого компьютера недоступен для просмотра.
Возможно, для продолжения на удалённом компьютере требуется локальный ввод.</translation>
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
        <translation>Контроль учётных записей Windows (UAC) включён.
Подождите...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Хотите свою учётную запись?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Это бесплатно!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Просто введите своё имя и адрес электронной почты и нажмите кнопку «OK» — мы сразу создадим для вас бесплатную учётную запись. Данные учётной записи будут отправлены вам по электронной почте.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Адрес эл. почты</translation>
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
        <translation>Введите имя.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Введите фамилию.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Введите адрес электронной почты.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Укажите правильный адрес эл. почты.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Введите пароль.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Для вас создана учётная запись [appname].
Проверьте электронную почту.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Указанный адрес электронной почты уже используется.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Не удалось создать учётную запись.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Выбор приложений</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>С помощью выбора приложений можно указать, какие окна приложений показывать, а какие скрывать.[newline][newline]Просто снимите флажки с окон приложений, которые нужно скрыть. [newline][newline]В окне предварительного просмотра показано, как именно участники видят ваш экран.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Монитор %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Скрыть все</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Щёлкните, чтобы выбрать другой цвет для скрытых областей</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Выбор приложений</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Доступна новая версия!
Обновить сейчас?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Доступна новая версия! Она содержит важные новые функции, для которых требуется обновление.
Если отменить обновление, [app_name] завершит работу.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Новых версий нет!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Показывать эту всплывающую подсказку.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Запрос на смену ведущего</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Вам предлагают стать ведущим 
и разрешить удалённое управление. Принять?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Вам предлагают стать ведущим.
Принять?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Прежде чем нажать «Да», закройте все конфиденциальные окна.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Выбор приложений</translation>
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
        <translation>Групповой чат</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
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
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Щёлкните здесь, чтобы начать чат</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Логотип компании</translation>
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
        <translation>[app_name] не удалось подключиться. Убедитесь, что у вас есть подключение к Интернету.
&lt;br&gt;&lt;br&gt;
Если на компьютере используется персональный брандмауэр, убедитесь, что [app_name] разрешено подключаться к Интернету.
&lt;br&gt;&lt;br&gt;
Инструкции по разрешению [app_name] в персональном брандмауэре см. на веб-сайте:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Если персонального брандмауэра нет, вероятно, вы работаете в корпоративной сети и [app_name] не удалось автоматически определить параметры прокси-сервера. В этом случае введите параметры прокси-сервера вручную.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Если вы не знаете параметры прокси-сервера корпоративной сети, обратитесь к системному администратору или в службу ИТ-поддержки.
&lt;br/&gt;&lt;br/&gt;
Если подключиться по-прежнему не удаётся, поищите решение в разделе поддержки на нашем веб-сайте или обратитесь в службу поддержки [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Адрес прокси</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт прокси</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Тип прокси</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Введите порт прокси-сервера от 1 до 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Без прокси</translation>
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
        <translation>Прокси-сервер отклонил подключение. Проверьте имя пользователя и пароль прокси.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Не удалось связаться с прокси-сервером. Проверьте адрес и порт прокси.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Панель управления</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Новые приложения</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Панель задач &amp; системные окна</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Фоновый рисунок</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Панель задач и системные окна</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Всегда применять к файлам от этого пользователя</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> В этой папке уже есть файлы с такими именами. Новые файлы будут сохранены под пронумерованными именами. Продолжить?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Укажите папку для файлов.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Не удалось создать папку. Выберите другую папку.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Участник</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Выбор папки</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... и ещё %n файл</numerusform>
            <numerusform>... и ещё %n файла</numerusform>
            <numerusform>... и ещё %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 хочет передать на ваш компьютер %n файл.
Общий размер: %2</numerusform>
            <numerusform>%1 хочет передать на ваш компьютер %n файла.
Общий размер всех файлов: %2</numerusform>
            <numerusform>%1 хочет передать на ваш компьютер %n файлов.
Общий размер всех файлов: %2</numerusform>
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
        <translation>Чтобы передать файлы участникам, нажмите кнопку «Добавить», выберите файлы для передачи, выберите получателей и нажмите «Отправить».[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Получатели</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Выбор файлов</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Отправка файла: %1  %2%
Общий ход выполнения: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Получение файла: %1 %2%
Общий ход выполнения: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Доска позволяет рисовать на экране.[newline][newline]Щёлкните правой кнопкой мыши в любом месте экрана, чтобы вернуться к обычному указателю мыши.[newline][newline]Вы также можете разрешить другим участникам пользоваться доской.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Участники</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Стереть все</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Все пользователи</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранение файла</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Карандаш</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Закрашенный прямоугольник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Закрашенный эллипс</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Стрелка вправо</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Стрелка влево</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Закрашенная стрелка вправо</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Закрашенная стрелка влево</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Лазерная указка</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Не удалось сохранить изображение в
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Чтобы подключиться к вашему сеансу, участники открывают в браузере URL-адрес входа, вводят ID сеанса, пароль сеанса (только если он задан) и своё имя, а затем нажимают кнопку «Подключиться к сеансу». Через несколько секунд участники увидят ваш экран.</translation>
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
        <translation>Соединение с сервером потеряно. Выполняется попытка восстановления.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Сеанс завершится через
10 минут.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Сеанс завершится через
5 минут.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Сеанс завершится через
одну минуту.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Ожидание ведущего...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Подключение к сеансу...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Подключиться к сеансу</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Подключиться к сеансу</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Чтобы подключиться к сеансу, узнайте у организатора 9-значный ID сеанса и введите его здесь.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Подключиться к сеансу</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеанса</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше имя</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Вы действительно хотите выйти из приложения?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Вы действительно хотите покинуть сеанс?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Организатор покидает сеанс</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Вы — ведущий и организатор сеанса. Когда вы покинете сеанс, он завершится для всех участников.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Вы — организатор сеанса. Покидая сеанс, вы можете завершить его для всех участников или передать роль организатора другому участнику.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Вернуться в сеанс.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Завершить сеанс для всех.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Передать роль организатора:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (ведущий)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Передать управление</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Отключить (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Сменить ведущего</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Отменить смену ведущего</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«нет зрителей»</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Смена ведущего...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Использовать по умолчанию</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Прокси-сервер требует проверки подлинности</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Доступ к прокси-серверу или Интернету защищён паролем.

Введите имя и пароль, которые вы используете для подключения к Интернету или входа в Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Пользователь прокси</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Пароль прокси</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Имя пользователя, пароль и домен прокси-сервера могут содержать только западноевропейские буквы. Проверьте введённые данные.</translation>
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
        <translation>Отправить</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить все</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Запрос на удалённое управление</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Да, передать управление</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Чтобы вернуть управление клавиатурой и мышью, нажмите Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Передать управление клавиатурой и мышью участнику %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Удалённая клавиатура</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Вы удалённо управляете компьютером с Linux. Удалённые сочетания клавиш для Linux пока не поддерживаются.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Удалённые сочетания клавиш</translation>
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
        <translation>Начать сеанс</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Начать сеанс</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Запланированные на сегодня сеансы</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>У вас нет разрешения на создание сеанса.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Запланированных сеансов нет.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Не удалось запланировать сеанс. Ошибка сервера.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Достигнуто максимальное число запланированных сеансов.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Не удалось запланировать сеанс. Этот сеанс уже запланирован.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Не удалось обновить: сеанс был удалён.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Не удалось обновить: сеанс сейчас идёт.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Не удалось удалить: сеанс сейчас идёт.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Не удаётся связаться с сервером.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Сеанс завершён</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Сеанс завершён.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Хотите пользоваться [app_name] сами?&lt;br&gt;Щёлкните ссылку, чтобы скачать программу для организатора.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Введите ID сеанса.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Введите 9-значный ID сеанса.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Список участников</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Попросите гостей открыть URL-адрес для входа и ввести 9-значный ID сеанса или щёлкните следующий значок, чтобы пригласить участников:[newline][icon1][newline][newline]Чтобы сменить ведущего, откройте раскрывающееся меню и выберите нового ведущего. Чтобы разрешить удалённое управление, откройте раскрывающееся меню и выберите участника, который сможет управлять вашей клавиатурой и мышью.[newline][newline]С помощью панели управления сеансом можно приостановить, записать и заблокировать сеанс.[newline][newline]Главное меню даёт доступ к дополнительным функциям, таким как доска, чат и передача файлов.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Попросите гостей ввести 9-значный ID сеанса или щёлкните следующий значок, чтобы пригласить участников:[newline][icon1][newline][newline]Чтобы сменить ведущего, откройте раскрывающееся меню и выберите нового ведущего. Чтобы разрешить удалённое управление, откройте раскрывающееся меню и выберите участника, который сможет управлять вашей клавиатурой и мышью.[newline][newline]С помощью панели управления сеансом можно приостановить, записать и заблокировать сеанс.[newline][newline]Главное меню даёт доступ к дополнительным функциям, таким как доска, чат и передача файлов.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Список участников</translation>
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
        <translation>Вход</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Ведущий</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Время, оставшееся до подключения первого участника.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Отправка URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Изменить цвет</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Отправить сведения о сеансе по эл. почте</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Копировать сведения о сеансе</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Копировать ID сеанса</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Введите новое имя</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Вы действительно хотите отключить 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Без смайлика</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Согласен</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Не согласен</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Быстрее, пожалуйста</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Медленнее, пожалуйста</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Доволен</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Недоволен</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>У меня вопрос</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Хочу сказать</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Отсутствую</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Этот сеанс защищён паролем.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Введите пароль сеанса.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеанса</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Подключиться к сеансу</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Ведущий</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Зритель</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Отключить службу</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Включить службу</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Качество изображения</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Максимальная скорость</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Максимальное качество</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Мгновенное построение экрана</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Масштаб ведущего</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Задать</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Список участников</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Указатель</translation>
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
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Включить масштаб</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Выключить масштаб</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Завершить сеанс</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Покинуть сеанс</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Вы действительно хотите завершить сеанс?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Вы действительно хотите покинуть сеанс?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Панель инструментов сеанса</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Отключить эффекты Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Панель поверх всех окон</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Запускать вместе с компьютером</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показывать подсказки</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Создавать журнал подключения</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Масштаб ведущего</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Текст паузы</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Папка для записей</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Параметры прокси-сервера</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Адрес</translation>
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
        <translation>Проверять наличие обновлений</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] версии [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Выберите папку для сохранения записей сеансов</translation>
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
        <translation>Введённые имя пользователя и/или пароль 
неверны. Проверьте данные, указанные
в разделе «Учётная запись».
Или начать сеанс сейчас 
с базовыми функциями, используя встроенную бесплатную учётную запись?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Использовать стандартный профиль</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Шрифты</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Полужирный</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Курсив</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Под&amp;чёркнутый</translation>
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
        <translation>Начать сеанс</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Подключиться к сеансу</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планировщик</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Диспетчер профилей</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Покинуть сеанс</translation>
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
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Выбор приложений</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Список участников</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Завершить сеанс</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Приостановить передачу</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Заблокировать сеанс</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Отменить смену ведущего</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Окно просмотра</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Сменить ведущего</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Передать управление</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Ведущий: &lt;presenter_name&gt;
Ваше имя: &lt;screen_name&gt;
ID сеанса: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; восстанавливает подключение.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; создаёт сеанс.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Пароль: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>ID сеанса: &lt;session_key&gt; &lt;session_password_text&gt;
Участники: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Удалённое управление клавиатурой и мышью: &lt;viewer_name&gt;.
Нажмите Ctrl + F12, чтобы вернуть управление клавиатурой и мышью.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Смена ведущего на &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Обновление &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Не удалось обновить!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Новая версия сохранена в:
%1
Установите её оттуда.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Ведущий отправил вам следующую ссылку.
Открыть её в браузере?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Ведущий отправил вам следующий адрес.
Это не веб-страница, поэтому он не будет открыт.</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Проверка связи...</translation>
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
        <translation>Организатор:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Участник:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID сеанса:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Подождите.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Сеанс ещё не начался.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Вы будете подключены автоматически,
когда организатор начнёт сеанс.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Данные для телефонной конференции</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 час</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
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
        <translation>Доска</translation>
    </message>
</context>
</TS>
