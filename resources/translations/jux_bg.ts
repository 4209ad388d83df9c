<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Излизане...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>СЕСИЯТА Е НА ПАУЗА</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Не е конфигуриран адрес на уеб услугата. Задайте %1 (и %2 като резервен) в %3 или в %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Наистина ли искате да напуснете сесията?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Налична е версия %1. Да се изтегли ли сега?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Въведете името си.</translation>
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
        <translation>Щракнете върху връзката по-долу, за да се присъедините към моята сесия в &lt;app_name&gt; 

&lt;url_join_session&gt;

Когато бъдете подканени, въведете следната информация за сесията: 
ID на сесията: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Парола на сесията: &lt;session_password&gt;
&lt;pwd_line_end&gt;Вход в сесията: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Присъединете се към моята сесия в &lt;app_name&gt;</translation>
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
        <translation>Изпращане на файлове</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Вие сте новият организатор на сесията.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Участникът отказа да стане презентатор.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Участникът се присъедини към сесията.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
се присъедини към сесията.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
напусна сесията.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
вече е презентатор</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
е презентатор</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Сесията приключи.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; отказа да стане презентатор.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Стандартен профил</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Профилът е записан успешно.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Профилът не може да бъде записан.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Профилът е изтрит успешно.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Профилът не можа да бъде изтрит от сървъра.</translation>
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
        <translation>Пряк път</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Преглед на:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Име на &amp;файла:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Файлове от тип:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Горна папка</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Създаване на нова папка</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Компактен списък</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Подробен списък</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отваряне</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Отваряне</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Запазване</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>Из&amp;биране</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Запазване като</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Търсене на папка</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлове</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Нова папка</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Преименуване</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Изтриване</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Показване на &amp;скритите файлове</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Страничен панел	</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Наскоро използвани места</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Връщане назад</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Преминаване напред</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Преминаване към горната папка</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Създаване на нова папка</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Превключване в режим на компактен списък</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Превключване в режим на подробен списък</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 вече съществува.
Искате ли да го замените?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Файлът не е намерен.
Моля, уверете се, че е посочено правилно име на файл.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Папката не е намерена.
Моля, уверете се, че е посочено правилно име на папка.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Наистина ли искате да изтриете „%1“?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1“ има защита против запис.
Искате ли въпреки това да продължите с изтриването?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Папката не може да бъде изтрита.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Премахване</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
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
        <translation>Дата на промяна</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компютър</translation>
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
        <translation>Отказ</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Приложи</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Имате отдалечено управление на клавиатурата и мишката.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Отдалеченото управление на клавиатурата и мишката е изключено.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Отдалеченото управление на клавиатурата и мишката е отказано.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Участникът отказа да ви даде отдалечено управление.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Отдалеченото управление на клавиатурата и мишката е изключено.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
има отдалечено управление.
Натиснете Ctrl + F12, за да си върнете управлението на клавиатурата и мишката.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>не се поддържа</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>грешка %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Неуспешно удостоверяване (грешно потребителско име или парола).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Акаунтът е деактивиран.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Достигнат е максималният брой едновременни сесии.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID на сесията не е наличен.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Използваното име е твърде дълго.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Неподдържана версия на протокола. Използвайте най-новата версия.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Сесията още не е започнала.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Достигнат е максималният брой участници.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Сесията е заключена.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; не може да се свърже отново със сесията. Проверете дали сте свързани с интернет и се присъединете отново към срещата.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Неправилна заявка към сървъра.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Неправилен ID на сесията. Проверете го и опитайте отново.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>В момента не може да се стартира сесия. Опитайте отново по-късно.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Сесията не може да бъде стартирана.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Неуспешно присъединяване към сесията.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Няма връзка със сървъра на &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Неуспешно присъединяване към сесията.
Няма връзка със сървъра.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Сесията приключи.
Презентаторът ви прекъсна.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Сесията започна.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Сесията започна.
Сесията се записва.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Моля, изчакайте...
Не можете да виждате екрана на отдалечения компютър.
Възможно е отдалеченият компютър да изисква локално въвеждане, за да продължи.</translation>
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
        <translation>Управлението на потребителските акаунти (UAC) на Windows е активно.
Изчакайте...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Искате ли собствен акаунт?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Безплатно е!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Просто въведете името и имейл адреса си и натиснете бутона „OK“ – веднага ще създадем безплатен акаунт за вас. Ще ви изпратим имейл с данните за акаунта.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Собствено име</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Имейл адрес</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Въведете собственото си име.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Въведете фамилията си.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Въведете имейл адреса си.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Въведете валиден имейл адрес.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Въведете парола.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Създадохме акаунт в [appname] за вас.
Проверете имейла си.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Посоченият имейл адрес вече се използва.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Неуспешно създаване на акаунт.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Избор на приложения</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>С функцията за избор на приложения можете да изберете кои прозорци на приложения да се показват и кои да се скриват.[newline][newline]Просто премахнете отметката от прозорците на приложенията, които искате да скриете. [newline][newline]Прозорецът за визуализация показва точно как участниците виждат екрана ви.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Монитор %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Скриване на всички</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показване на всички</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Щракнете, за да изберете друг цвят за скритите области</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Избор на приложения</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Налична е нова версия!
Искате ли да надстроите сега?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Налична е нова версия! Тя съдържа важни нови функции, които изискват актуализация.
[app_name] ще се затвори, ако откажете актуализацията.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Няма налична нова версия!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Показване на този балон с подсказка.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Заявка за смяна на презентатора</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Поканени сте да станете презентатор 
и да разрешите отдалечено управление. Приемате ли?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Поканени сте да станете презентатор.
Приемате ли?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Преди да приемете с „Да“, затворете всички поверителни прозорци.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Избор на приложения</translation>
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
        <translation>Групов чат</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Всички</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Изпращане</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Щракнете тук за чат</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Лого на фирмата</translation>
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
        <translation>[app_name] не можа да се свърже. Проверете дали сте свързани с интернет.
&lt;br&gt;&lt;br&gt;
Ако на компютъра ви има персонална защитна стена, уверете се, че на [app_name] е разрешено да се свързва с интернет.
&lt;br&gt;&lt;br&gt;
Инструкции как да разрешите [app_name] в персоналната защитна стена ще намерите на следния уебсайт:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Ако нямате персонална защитна стена, вероятно работите в корпоративна мрежа и [app_name] не успя да открие автоматично настройките на прокси сървъра. В такъв случай въведете данните за прокси сървъра ръчно.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Ако не знаете данните за прокси сървъра на корпоративната мрежа, обърнете се към системния администратор или ИТ поддръжката.
&lt;br/&gt;&lt;br/&gt;
Ако все още не можете да се свържете, потърсете решение в раздела „Поддръжка“ на нашия уебсайт или се свържете с екипа за поддръжка на [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Адрес на прокси</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт на прокси</translation>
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
        <translation>Въведете порт на прокси сървъра от 1 до 65535.</translation>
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
        <translation>Прокси сървърът отказа връзката. Проверете потребителското име и паролата за прокси.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Прокси сървърът е недостъпен. Проверете адреса и порта на прокси.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Лента за управление</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Нови приложения</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Работен плот</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Лента на задачите &amp; системни прозорци</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Тапет</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Лента на задачите и системни прозорци</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Файлов трансфер</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Файлов трансфер</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Прилагане винаги за файлове от този потребител</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Приемане</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> На това място вече има файл(ове) със същото име. Новите файлове ще бъдат записани с номерирани имена. Искате ли да продължите?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Въведете папката за файловете.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Папката не можа да бъде създадена. Изберете друга папка.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Участник</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Избор на папка</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... и още %n файл</numerusform>
            <numerusform>... и още %n файла</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 иска да прехвърли %n файл на вашия компютър.
Общият размер е %2</numerusform>
            <numerusform>%1 иска да прехвърли %n файла на вашия компютър.
Общият размер на всички файлове е %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>байта</translation>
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
        <translation>За да прехвърлите файлове на участниците, щракнете върху „Добавяне“, изберете файловете за прехвърляне, изберете получателите и щракнете върху „Изпращане“.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Файлов трансфер</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлове</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавяне</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Премахване</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Получатели</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Изпращане</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Избор на файлове</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Изпращане на файл: %1  %2%
Общ напредък: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Получаване на файл: %1 %2%
Общ напредък: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Бялата дъска ви позволява да рисувате върху екрана.[newline][newline]Щракнете с десния бутон където и да е на екрана, за да се върнете към нормалния показалец на мишката.[newline][newline]Можете също да разрешите на други участници да използват бялата дъска.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Бяла дъска</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменти</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвят</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Дебелина</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гума</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Участници</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Изтриване на всичко</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Всички потребители</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Запис на файл</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Свободно рисуване</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Правоъгълник</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Запълнен правоъгълник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Елипса</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Запълнена елипса</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Стрелка надясно</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Стрелка наляво</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Запълнена стрелка надясно</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Запълнена стрелка наляво</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Лазерна показалка</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Картината не можа да бъде записана в
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>За да се присъединят към вашата сесия, участниците отварят URL адреса за вход в браузъра си, въвеждат ID на сесията, паролата на сесията (само ако сте задали такава) и името си, след което щракват върху бутона „Присъединяване към сесия“. След няколко секунди участниците ще видят вашия екран.</translation>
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
        <translation>Връзката със сървъра е изгубена. Опит за възстановяване.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Сесията изтича след
10 минути.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Сесията изтича след
5 минути.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Сесията изтича след
една минута.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Изчакване на презентатора...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Свързване със сесията...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Присъединяване към сесия</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Присъединяване към сесия</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>За да се присъедините към сесия, поискайте от организатора 9-цифреното ID на сесията и го въведете тук.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Присъединяване към сесия</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID на сесията</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Вашето име</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Наистина ли искате да излезете от приложението?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Наистина ли искате да напуснете сесията?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Организаторът напуска сесията</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Вие сте презентаторът и организаторът на сесията. Когато напуснете сесията, тя приключва за всички участници.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Вие сте организаторът. Когато напуснете сесията, можете да я прекратите за всички или да прехвърлите ролята на организатор на друг участник.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Какво искате да направите?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Връщане към сесията.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Прекратяване на сесията за всички.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Предай ролята на организатор на</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (презентатор)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Даване на управление</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Изключване (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Смяна на презентатора</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Отказ от смяна на презентатора</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>„няма зрители“</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Съобщение</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Смяна на презентатора...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Редактиране</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Задаване по подразбиране</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Проксито изисква удостоверяване</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Прокси сървърът или достъпът до интернет са защитени с парола.

Въведете името и паролата, които използвате за връзка с интернет или за влизане в Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Потребител за прокси</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Парола за прокси</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домейн</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Потребителското име, паролата и домейнът за прокси сървъра може да съдържат само западноевропейски букви. Проверете въведеното.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Изпращане</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Всички</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Изрязване</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Поставяне</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Изрязване</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Поставяне</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Избиране на всичко</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Заявка за отдалечено управление</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Да, давам управление</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>За да си върнете управлението на клавиатурата и мишката, натиснете Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Искате ли да дадете управлението на клавиатурата и мишката на %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Отдалечена клавиатура</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Управлявате отдалечено компютър с Linux. Отдалечените клавишни комбинации все още не се поддържат за Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Отдалечени клавишни комбинации</translation>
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
        <translation>Стартиране на сесия</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Стартиране на сесия</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Планирани сесии за днес</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Нямате разрешение да създавате сесия.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Зареждане...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Няма планирани сесии.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Сесията не може да бъде планирана. Грешка в сървъра.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Достигнахте ограничението за планирани сесии.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Сесията не може да бъде планирана. Тази сесия вече е планирана.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Неуспешна актуализация, защото сесията е изтрита.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Неуспешна актуализация, защото сесията в момента се провежда.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Неуспешно изтриване, защото сесията в момента се провежда.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Няма връзка със сървъра.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Нова</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактиране</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минути</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понеделник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Сряда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четвъртък</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Петък</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Събота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Неделя</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Сесията приключи</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Сесията приключи.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Искате ли да използвате [app_name] и вие?&lt;br&gt;Щракнете върху връзката, за да изтеглите софтуера за организатори.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Въведете ID на сесията.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Въведете 9-цифрено ID на сесията.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Списък с участници</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Помолете гостите си да отворят URL адреса за вход и да въведат 9-цифреното ID на сесията или щракнете върху следната икона, за да поканите участници:[newline][icon1][newline][newline]За да смените презентатора, щракнете върху падащото меню и изберете новия презентатор. За да разрешите отдалечено управление, щракнете върху падащото меню и изберете участника, който ще може да управлява клавиатурата и мишката ви.[newline][newline]Лентата за управление на сесията ви позволява да поставяте на пауза, да записвате и да заключвате сесията.[newline][newline]Главната лента с менюта ви дава достъп до допълнителни функции като бяла дъска, чат и прехвърляне на файлове.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Помолете гостите си да въведат 9-цифреното ID на сесията или щракнете върху следната икона, за да поканите участници:[newline][icon1][newline][newline]За да смените презентатора, щракнете върху падащото меню и изберете новия презентатор. За да разрешите отдалечено управление, щракнете върху падащото меню и изберете участника, който ще може да управлява клавиатурата и мишката ви.[newline][newline]Лентата за управление на сесията ви позволява да поставяте на пауза, да записвате и да заключвате сесията.[newline][newline]Главната лента с менюта ви дава достъп до допълнителни функции като бяла дъска, чат и прехвърляне на файлове.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Списък с участници</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сесия</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Презентатор</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Оставащо време за присъединяване на първия участник.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименуване</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Прекъсване</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Изпращане на URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Промяна на цвета</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Изпращане на данните за сесията по имейл</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Копиране на данните за сесията</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Копиране на ID на сесията</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Въведете ново име</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Наистина ли искате да прекъснете 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Без емотикон</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Съгласен съм</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Не съм съгласен</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>По-бързо, моля</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>По-бавно, моля</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Доволен съм</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Недоволен съм</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Имам въпрос</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Искам да кажа нещо</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Отсъствам</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Тази сесия е защитена с парола.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Въведете паролата за сесията.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID на сесията</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Присъединяване към сесия</translation>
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
        <translation>Презентатор</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Зрител</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Изключване на услугата</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Включване на услугата</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Качество на картината</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Най-добра скорост</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Най-добро качество</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Незабавно изграждане на екрана</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Мащаб на презентатора</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Задаване</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Файлов трансфер</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Бяла дъска</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Известия</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Списък с участници</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Показалец</translation>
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
        <translation>Продължаване</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начало на запис</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Спиране на записа</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заключване</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Отключване</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Вкл. мащабиране</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Изкл. мащабиране</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Прекратяване на сесията</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Напускане на сесията</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Наистина ли искате да прекратите сесията?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Наистина ли искате да напуснете сесията?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Лента с инструменти на сесията</translation>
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
        <translation>Предпочитания</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Изключване на Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Панелът винаги отгоре</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Стартиране с компютъра</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показване на балони с подсказки</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Създаване на журнал на връзката</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Мащаб на презентатора</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Текст при пауза</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Място за записите</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Данни за прокси сървъра</translation>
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
        <translation>Проверка за актуализации</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] версия [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Изберете къде да се съхраняват записаните сесии</translation>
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
        <translation>Въведените потребителско име и/или парола 
са грешни. Проверете въведените данни
в „Данни за акаунта“.
Или искате да стартирате сесия сега 
с основни функции чрез вградения безплатен акаунт?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Използване на стандартния профил</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Шрифтове</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Получер</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Курсив</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>П&amp;одчертан</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>Панел</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Стартиране на сесия</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Присъединяване към сесия</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планировчик</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Диспечер на профили</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Данни за акаунта</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Напускане на сесията</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Мащабиране</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Файлов трансфер</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Избор на приложения</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Бяла дъска</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Списък с участници</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Прекратяване на сесията</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Пауза на предаването</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Заключване на сесията</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Отказ от смяна на презентатора</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Визуализация</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Смяна на презентатора</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Даване на управление</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Име на презентатора: &lt;presenter_name&gt;
Вашето име: &lt;screen_name&gt;
ID на сесията: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; се свързва отново.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; създава сесия.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Парола: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>ID на сесията: &lt;session_key&gt; &lt;session_password_text&gt;
Участници: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Отдалечено управление на клавиатурата и мишката от &lt;viewer_name&gt;.
Натиснете Ctrl + F12, за да си върнете управлението на клавиатурата и мишката.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Смяна на презентатора с &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Актуализация на &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Актуализиране...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Неуспешна актуализация!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Новата версия е записана в:
%1
Инсталирайте я оттам.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Презентаторът ви изпрати следната връзка.
Искате ли да я отворите в браузъра?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Презентаторът ви изпрати следния адрес.
Това не е уеб страница и няма да бъде отворен.</translation>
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
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Проверка на връзката...</translation>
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
        <translation>Продължителност:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID на сесията:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Моля, изчакайте.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Сесията още не е започнала.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Ще бъдете свързани автоматично,
когато организаторът стартира сесията.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Данни за конферентния разговор</translation>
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
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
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
        <translation>Бяла дъска</translation>
    </message>
</context>
</TS>
