<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JUXTray</name>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Jux</name>
    <message>
        <source>Velmio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velmio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
ist jetzt der Präsentator</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
ist der Präsentator</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Sitzung beendet.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation type="unfinished"></translation>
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
    <name>QObject</name>
    <message>
        <source>Application Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation type="unfinished">Sitzung beitreten</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cmd+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cmd+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cmd+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Falsche Sitzungs-ID. Bitte prüfen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Beitritt zur Sitzung fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - &lt;presenter_name&gt; / &lt;session_id&gt;</source>
        <extracomment>Follows the product name in the viewer window&apos;s title.</extracomment>
        <translation> - &lt;presenter_name&gt; / &lt;session_id&gt;</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>File Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardDialogPrompts</name>
    <message>
        <source>Password of session %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 asks to control your keyboard and mouse. Allow it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are asked to become the presenter and give remote control. Accept?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are asked to become the presenter. Accept?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the session for all participants?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue without your own account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewerCommunicator</name>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to the serverl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to communicate with the server. Channel has been terminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session joined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation type="unfinished">Beitritt zur Sitzung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Requesting initial screen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for using Palomirastevin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to the Proxy. Channel has been terminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Proxy is unable to connect to the server. Channel has been terminated.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewerNotices</name>
    <message>
        <source>Windows UAC is active.
Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more file(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A participant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::JUXTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Warten auf den Präsentator...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Verbindung zur Sitzung wird hergestellt...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Um einer Sitzung beizutreten, fragen Sie den Organisator nach der 9-stelligen Sitzungs-ID und geben Sie sie hier ein.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sitzungs-ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win+E</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation type="unfinished">Sitzungs-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation type="unfinished">Sitzung beitreten</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Einstellungen</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsViewerWidget</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Einstellungen</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Einstellungen</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Zoom ein</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Zoom aus</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Sitzung verlassen</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Einstellungen</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Einstellungen</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Einstellungen</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::StartFreeAccountSessionDialog</name>
    <message>
        <source>&lt;app_name&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The username and/or password that you entered 
is incorrect. Please verify the information you entered
under Account Information.
Alternatively, would you like to start a session now 
with basic features using the built-in free account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Sitzung verlassen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeText</name>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
