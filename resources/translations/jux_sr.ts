<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Затварање...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>СЕСИЈА ЈЕ ПАУЗИРАНА</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Адреса веб услуге није конфигурисана. Подесите %1 (и %2 као резервну) у %3 или у %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Желите ли заиста да напустите сесију?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Доступна је верзија %1. Преузети је сада?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Унесите своје име.</translation>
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
        <translation>Кликните на везу испод да бисте се придружили мојој &lt;app_name&gt; сесији 

&lt;url_join_session&gt;

Када се то затражи, унесите следеће податке о сесији: 
ID сесије: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Лозинка сесије: &lt;session_password&gt;
&lt;pwd_line_end&gt;Пријава на сесију: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Придружите се мојој &lt;app_name&gt; сесији</translation>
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
        <translation>Пошаљи датотеке</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Ви сте нови организатор сесије.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Учесник је одбио да постане презентер.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Учесник се придружио сесији.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
се придружио сесији.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
је напустио сесију.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
је сада презентер</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
је презентер</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Сесија је завршена.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; је одбио да постане презентер.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Стандардни профил</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Профил је успешно сачуван.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Није могуће сачувати профил.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Профил је успешно избрисан.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Профил није могуће избрисати са сервера.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Датотека</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Фасцикла</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Пречица</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Тражи у:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Назив датотеке:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Датотеке типа:</translation>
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
        <translation>Надређена фасцикла</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Направи нову фасциклу</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Приказ листе</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Детаљан приказ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Отвори</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сачувај</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Изабери</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сачувај као</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Пронађи фасциклу</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Фасцикла:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Фасцикле</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Датотеке</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Све датотеке (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова фасцикла</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Нова фасцикла</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Преименуј</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>О&amp;бриши</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Прикажи &amp;скривене датотеке</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Бочна трака</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Недавна места</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Иди назад</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Иди напред</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Иди у надређену фасциклу</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Направи једну нову фасциклу</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Пребаци на приказ листе</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Пребаци на детаљан приказ</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 већ постоји.
Да ли желите да је замените?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Датотека није пронађена.
Проверите да ли је назив датотеке исправан.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Фасцикла није пронађена.
Проверите да ли је назив фасцикле исправан.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Да ли сте сигурни да желите да обришете „%1“?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1“ је заштићена од уписа.
Да ли ипак желите да је обришете?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Фасцикла није могла да буде обрисана.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Уклони</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Датум измене</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Рачунар</translation>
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
        <translation>Откажи</translation>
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
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Примени</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помоћ</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Имате даљинско управљање тастатуром и мишем.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Даљинско управљање тастатуром и мишем је онемогућено.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Даљинско управљање тастатуром и мишем је одбијено.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Учесник је одбио да вам да даљинско управљање.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Даљинско управљање тастатуром и мишем је онемогућено.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
има даљинско управљање.
Притисните Ctrl + F12 да бисте повратили контролу над тастатуром и мишем.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>није подржано</translation>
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
        <translation>Потврда идентитета није успела (нетачно корисничко име или лозинка).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Налог је онемогућен.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Достигнут је максималан број истовремених сесија.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID сесије није доступан.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Име које сте користили је предугачко.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Неподржана верзија протокола. Користите најновију верзију.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Сесија још није почела.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Достигнут је максималан број учесника.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Сесија је закључана.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; не може поново да се повеже са сесијом. Проверите да ли сте повезани на интернет и поново се придружите састанку.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Неисправан захтев серверу.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Нетачан ID сесије. Проверите га и покушајте поново.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Тренутно није могуће покренути сесију. Покушајте поново касније.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Није могуће покренути сесију.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Придруживање сесији није успело.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Повезивање са &lt;app_name&gt; сервером није могуће.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Придруживање сесији није успело.
Комуникација са сервером није могућа.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Сесија је завршена.
Презентер вас је искључио.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Сесија је покренута.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Сесија је покренута.
Сесија се снима.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Сачекајте...
Не можете да видите екран удаљеног рачунара.
Удаљени рачунар можда захтева локални унос да би наставио.</translation>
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
        <translation>Windows контрола корисничког налога (UAC) је активна.
Сачекајте...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Желите ли сопствени налог?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Бесплатно је!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Само унесите своје име и адресу е-поште и кликните на дугме „OK“ и одмах ћемо вам направити бесплатан налог. Послаћемо вам е-поруку са подацима о налогу.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Презиме</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Адреса е-поште</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Унесите своје име.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Унесите своје презиме.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Унесите своју адресу е-поште.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Наведите важећу адресу е-поште.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Унесите лозинку.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Направили смо вам [appname] налог.
Проверите своју е-пошту.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Наведена адреса е-поште се већ користи.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Прављење новог налога није успело.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Избор апликација</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Помоћу функције избора апликација можете да изаберете који ће прозори апликација бити приказани, а који скривени.[newline][newline]Само поништите избор прозора апликација које желите да сакријете. [newline][newline]Прозор прегледа приказује тачно како учесници виде ваш екран.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Монитор %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Сакриј све</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Прикажи све</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Кликните да бисте изабрали другу боју за скривене области</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Избор апликација</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Доступна је нова верзија!
Желите ли да је одмах надоградите?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Доступна је нова верзија! Садржи важне нове функције које захтевају ажурирање.
[app_name] ће се затворити ако откажете ажурирање.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Нема нове верзије!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Прикажи овај облачић са саветом.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Захтев за промену презентера</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Позвани сте да постанете презентер 
и дозволите даљинско управљање. Прихватате ли?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Позвани сте да постанете презентер.
Прихватате ли?</translation>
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
        <translation>Пре него што прихватите кликом на „Да“, затворите све поверљиве прозоре.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Избор апликација</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>Ћаскање</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Групно ћаскање</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Сви</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Ћаскање</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>За:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Пошаљи</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Кликните овде за ћаскање</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Логотип предузећа</translation>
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
        <translation>[app_name] не може да се повеже. Проверите да ли сте повезани на интернет.
&lt;br&gt;&lt;br&gt;
Ако на рачунару користите лични заштитни зид, проверите да ли је апликацији [app_name] дозвољено повезивање на интернет.
&lt;br&gt;&lt;br&gt;
Упутства за омогућавање апликације [app_name] у личном заштитном зиду потражите на следећем веб-сајту:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Ако немате лични заштитни зид, вероватно радите у корпоративној мрежи, а [app_name] није успео аутоматски да открије подешавања прокси сервера. У том случају ручно унесите податке о прокси серверу.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Ако не знате податке о прокси серверу корпоративне мреже, обратите се систем-администратору или ИТ подршци.
&lt;br/&gt;&lt;br/&gt;
Ако и даље не можете да се повежете, потражите решење у одељку „Подршка“ на нашем веб-сајту или се обратите тиму подршке за [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Адреса проксија</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт проксија</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Тип проксија</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Унесите порт прокси сервера од 1 до 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Нема</translation>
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
        <translation>Прокси сервер је одбио везу. Проверите корисничко име и лозинку за прокси.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Прокси сервер није доступан. Проверите адресу и порт проксија.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Контролна трака</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Нове апликације</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Радна површина</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Трака задатака &amp; системски прозори</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Позадина</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Трака задатака и системски прозори</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Пренос датотека</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Пренос датотека</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Увек примени на датотеке овог корисника</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прихвати</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Одбиј</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> На овој локацији већ постоје датотеке са истим именом. Нове датотеке ће бити сачуване под нумерисаним именима. Желите ли да наставите?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Унесите фасциклу за датотеке.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Прављење фасцикле није успело. Изаберите другу фасциклу.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Учесник</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Изаберите фасциклу</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... и још %n датотека</numerusform>
            <numerusform>... и још %n датотеке</numerusform>
            <numerusform>... и још %n датотека</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 жели да пренесе %n датотеку на ваш рачунар.
Укупна величина је %2</numerusform>
            <numerusform>%1 жели да пренесе %n датотеке на ваш рачунар.
Укупна величина свих датотека је %2</numerusform>
            <numerusform>%1 жели да пренесе %n датотека на ваш рачунар.
Укупна величина свих датотека је %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>бајтова</translation>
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
        <translation>Да бисте пренели датотеке учесницима, кликните на дугме „Додај“, изаберите датотеке које желите да пренесете, изаберите примаоце и кликните на „Пошаљи“.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Пренос датотека</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Датотеке</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Уклони</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Примаоци</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Пошаљи</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Изаберите датотеке</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Све датотеке (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Слање датотеке: %1  %2%
Укупан напредак: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Пријем датотеке: %1 %2%
Укупан напредак: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Табла вам омогућава да цртате по екрану.[newline][newline]Кликните десним тастером било где на екрану да бисте се вратили на уобичајени показивач миша.[newline][newline]Можете и да дозволите другим учесницима да користе таблу.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Табла</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Алатке</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Боја</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Дебљина</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гумица</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Учесници</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Обриши све</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Сви корисници</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сачувај датотеку</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Слободна рука</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линија</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Правоугаоник</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Попуњен правоугаоник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Елипса</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Попуњена елипса</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Стрелица надесно</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Стрелица налево</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Попуњена стрелица надесно</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Попуњена стрелица налево</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Ласерски показивач</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Слика није могла да буде сачувана у
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Да би се придружили вашој сесији, учесници треба да отворе URL за пријаву у прегледачу, унесу ID сесије, лозинку сесије (само ако сте је омогућили) и своје име, а затим кликну на дугме „Придружи се сесији“. Након неколико секунди учесници ће видети ваш екран.</translation>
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
        <translation>Веза са сервером је прекинута. Покушава се поновно повезивање.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Сесија истиче за
10 минута.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Сесија истиче за
5 минута.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Сесија истиче за
један минут.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Чека се презентер...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Повезивање са сесијом...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Придружи се сесији</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Придружи се сесији</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Да бисте се придружили сесији, затражите од организатора деветоцифрени ID сесије и унесите га овде.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Придружи се сесији</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сесије</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше име</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Желите ли заиста да изађете из апликације?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Желите ли заиста да напустите сесију?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Организатор напушта сесију</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Ви сте презентер и организатор сесије. Када напустите сесију, она се завршава за све учеснике.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Ви сте организатор сесије. Када напустите сесију, можете је завршити за све учеснике или пренети улогу организатора на неког другог.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Шта желите да урадите?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Врати се у сесију.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Заврши сесију за све.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Пренеси улогу организатора на</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (презентер)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Дај контролу</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Онемогући (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Промени презентера</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Откажи промену презентера</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>„нема гледалаца“</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Порука</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Мењање презентера...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Уреди</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Постави као подразумевано</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Прокси захтева потврду идентитета</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Ваш прокси или приступ интернету је заштићен лозинком.

Унесите име и лозинку које користите за повезивање на интернет или пријављивање у Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Корисник проксија</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Лозинка за прокси</translation>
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
        <translation>Откажи</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Корисничко име, лозинка и домен за прокси могу садржати само западноевропска слова. Проверите шта сте унели.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>За:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Пошаљи</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Сви</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Изабери све</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Захтев за даљинско управљање</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Да, дај даљинско управљање</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Да бисте повратили контролу над тастатуром и мишем, притисните Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Желите ли да дате контролу над тастатуром и мишем учеснику %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Даљинска тастатура</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Даљински управљате Linux рачунаром. Даљинске комбинације тастера још нису подржане за Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Даљинске комбинације тастера</translation>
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
        <translation>Покрени сесију</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Покрени сесију</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Данашње заказане сесије</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Немате дозволу да направите сесију.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Учитавање...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Нема заказаних сесија.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Дневно</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Заказивање сесије није успело. Грешка сервера.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Достигли сте ограничење броја заказаних сесија.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Заказивање сесије није успело. Ова сесија је већ заказана.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Ажурирање није успело јер је сесија избрисана.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Ажурирање није успело јер је сесија тренутно у току.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Брисање није успело јер је сесија тренутно у току.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Комуникација са сервером није могућа.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Нова</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Покрени</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Уреди</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n минут</numerusform>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минута</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n сат</numerusform>
            <numerusform>%n сата</numerusform>
            <numerusform>%n сати</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n сат</numerusform>
            <numerusform>%n сата</numerusform>
            <numerusform>%n сати</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедељак</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Уторак</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четвртак</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Петак</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Субота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Недеља</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Сесија је завршена</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Сесија је завршена.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Желите ли и сами да користите [app_name]?&lt;br&gt;Кликните на везу да бисте преузели софтвер за организаторе.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Унесите ID сесије.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Унесите ID сесије од 9 цифара.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Листа учесника</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Реците гостима да отворе URL за пријављивање и унесу деветоцифрени ID сесије или кликните на следећу икону да бисте позвали учеснике:[newline][icon1][newline][newline]Да бисте променили презентера, кликните на падајући мени и изаберите новог презентера. Да бисте дозволили даљинско управљање, кликните на падајући мени и изаберите учесника који ће моћи да управља вашом тастатуром и мишем.[newline][newline]Контролна трака сесије омогућава вам да паузирате, снимате и закључате сесију.[newline][newline]Главна трака менија омогућава вам додатне функције као што су табла, ћаскање и пренос датотека.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Реците гостима да унесу деветоцифрени ID сесије или кликните на следећу икону да бисте позвали учеснике:[newline][icon1][newline][newline]Да бисте променили презентера, кликните на падајући мени и изаберите новог презентера. Да бисте дозволили даљинско управљање, кликните на падајући мени и изаберите учесника који ће моћи да управља вашом тастатуром и мишем.[newline][newline]Контролна трака сесије омогућава вам да паузирате, снимате и закључате сесију.[newline][newline]Главна трака менија омогућава вам додатне функције као што су табла, ћаскање и пренос датотека.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Листа учесника</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сесија</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Пријава</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Презентер</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Контрола</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Преостало време да се придружи први учесник.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименуј</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Прекини везу</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Слање URL-а</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Промени боју</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Пошаљи податке о сесији е-поштом</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Копирај податке о сесији</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Копирај ID сесије</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Унесите ново име</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Желите ли заиста да прекинете везу са 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Без емотикона</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Слажем се</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Не слажем се</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Брже, молим</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Спорије, молим</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Задовољан сам</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Нисам задовољан</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Имам питање</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Желим нешто да кажем</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Одсутан</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Ова сесија је заштићена лозинком.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Унесите лозинку сесије.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сесије</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Придружи се сесији</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Поставке</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Презентер</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Гледалац</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Онемогући услугу</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Омогући услугу</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функције</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Квалитет слике</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Најбоља брзина</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Најбољи квалитет</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Тренутно исцртавање екрана</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Размера презентера</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Постави</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Пренос датотека</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Табла</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Снимање</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Обавештења</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Ћаскање</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Листа учесника</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Показивач</translation>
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
        <translation>Настави</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Започни снимање</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Заустави снимање</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Закључај</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Откључај</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Укључи зумирање</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Искључи зумирање</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Заврши сесију</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Напусти сесију</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Желите ли заиста да завршите сесију?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Желите ли заиста да напустите сесију?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Трака са алаткама сесије</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Поставке</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Поставке</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурација</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Онемогући Windows Aero ефекат</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Панел увек на врху</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Покрени при покретању рачунара</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Прикажи облачиће са саветима</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Направи дневник повезивања</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Размера презентера</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Текст паузе</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Локација снимака</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Подаци о прокси серверу</translation>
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
        <translation>Провери да ли постоје ажурирања</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] верзија [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Поставке</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Изаберите где ће се чувати снимљене сесије</translation>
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
        <translation>Корисничко име и/или лозинка које сте унели 
нису исправни. Проверите податке које сте унели
у одељку „Подаци о налогу“.
Желите ли уместо тога да одмах покренете сесију 
са основним функцијама уз уграђени бесплатни налог?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Користи стандардни профил</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Фонтови</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Подебљано</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Курзив</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Под&amp;вучено</translation>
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
        <translation>Покрени сесију</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Придружи се сесији</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Поставке</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изађи</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планер</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Менаџер профила</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Подаци о налогу</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Напусти сесију</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Зумирање</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Ћаскање</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Пренос датотека</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Избор апликација</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Табла</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Листа учесника</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Заврши сесију</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Паузирај пренос</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Закључај сесију</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Откажи промену презентера</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Снимање</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Промени презентера</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Дај контролу</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Име презентера: &lt;presenter_name&gt;
Ваше име: &lt;screen_name&gt;
ID сесије: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; се поново повезује.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; прави сесију.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Лозинка: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>ID сесије: &lt;session_key&gt; &lt;session_password_text&gt;
Учесници: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Даљинско управљање тастатуром и мишем: &lt;viewer_name&gt;.
Притисните Ctrl + F12 да бисте повратили контролу над тастатуром и мишем.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Презентер се мења на &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Ажурирање за &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Ажурирање...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Ажурирање није успело!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Нова верзија је сачувана у:
%1
Инсталирајте је одатле.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Презентер вам је послао следећу везу.
Желите ли да је отворите у прегледачу?</translation>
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
        <translation>Презентер вам је послао следећу адресу.
То није веб-страница и неће бити отворена.</translation>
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
        <translation>Откажи</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Тестирање везе...</translation>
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
        <translation>Учесник:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Почетак:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Трајање:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID сесије:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Сачекајте.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Сесија још није почела.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Бићете аутоматски повезани
када организатор покрене сесију.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Подаци за конференцијски позив</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 сат</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n сат</numerusform>
            <numerusform>%n сата</numerusform>
            <numerusform>%n сати</numerusform>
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
        <translation>Табла</translation>
    </message>
</context>
</TS>
