<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>正在結束...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>工作階段已暫停</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>未設定 Web 服務位址。請在 %3 或 %4 中設定 %1（以及備用位址 %2）。</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>確定要離開工作階段嗎？</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>已有版本 %1。是否立即下載？</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>請輸入您的姓名。</translation>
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
        <translation>請按一下下方的連結，加入我的 &lt;app_name&gt; 工作階段 

&lt;url_join_session&gt;

出現提示時，請輸入下列工作階段資訊： 
工作階段 ID：&lt;session_key&gt;
&lt;pwd_line_beg&gt;工作階段密碼：&lt;session_password&gt;
&lt;pwd_line_end&gt;工作階段登入：&lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>加入我的 &lt;app_name&gt; 工作階段</translation>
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
        <translation>傳送檔案</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>您是新的工作階段召集人。</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>參與者拒絕成為簡報者。</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>參與者已加入工作階段。</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
已加入工作階段。</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
已離開工作階段。</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
現在是簡報者</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
是簡報者</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>工作階段已結束。</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; 拒絕成為簡報者。</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>標準設定檔</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>已成功儲存設定檔。</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>無法儲存設定檔。</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>已成功刪除設定檔。</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>無法從伺服器刪除設定檔。</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>捷徑</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>尋找於：</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>檔名(&amp;N)：</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>檔案型態：</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>往前</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>父目錄</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表檢視</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>詳細檢視</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>選擇(&amp;C)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>尋找資料夾</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>目錄：</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新資料夾</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新增資料夾(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重新命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>顯示隱藏檔案(&amp;H)</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>側邊欄</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>最近開啟位置</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>往前</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>前往父目錄</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>切換到列表檢視模式</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>切換到詳細檢視模式</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否取代？</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
找不到檔案。
請檢查提供的檔名是否正確。</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
找不到目錄。
請檢查提供的目錄名稱是否正確。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>確定刪除「%1」？</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>「%1」有寫入保護。
仍然刪除？</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>無法刪除資料夾。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>型態</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>您已取得遠端鍵盤和滑鼠控制權。</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>遠端鍵盤和滑鼠控制已停用。</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>遠端鍵盤和滑鼠控制遭到拒絕。</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>參與者拒絕授與您遠端控制權。</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>遠端鍵盤和滑鼠控制已停用。</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
擁有遠端控制權。
按 Ctrl + F12 可收回鍵盤和滑鼠控制權。</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>不支援</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>錯誤 %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>驗證失敗（使用者名稱或密碼不正確）。</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>帳戶已停用。</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>已達同時進行的工作階段數上限。</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>工作階段 ID 無法使用。</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>您使用的名稱太長。</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>不支援的通訊協定版本。請使用最新版本。</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>工作階段尚未開始。</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>已達參與者人數上限。</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>工作階段已鎖定。</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; 無法重新連線至工作階段。請確認您已連線至網際網路，然後重新加入會議。</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>伺服器要求不正確。</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>工作階段 ID 不正確。請檢查後再試一次。</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>目前無法啟動工作階段。請稍後再試。</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>無法啟動工作階段。</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>無法加入工作階段。</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>無法連線到 &lt;app_name&gt; 伺服器。</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>無法加入工作階段。
無法與伺服器通訊。</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>工作階段已結束。
簡報者已中斷您的連線。</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>工作階段已開始。</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>工作階段已開始。
正在錄製工作階段。</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>請稍候...
您無法檢視遠端電腦的螢幕。
遠端電腦可能需要本機輸入才能繼續。</translation>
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
        <translation>Windows 使用者帳戶控制 (UAC) 已啟用。
請稍候...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>想要擁有自己的帳戶嗎？</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>完全免費！</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>只要輸入您的姓名和電子郵件地址，然後按一下「確定」按鈕，我們就會立即為您建立免費帳戶。帳戶詳細資料將以電子郵件寄給您。</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓氏</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>請輸入您的名字。</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>請輸入您的姓氏。</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>請輸入您的電子郵件地址。</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>請提供有效的電子郵件地址。</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>請輸入密碼。</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>我們已為您建立 [appname] 帳戶。
請查看您的電子郵件。</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>指定的電子郵件地址已被使用。</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>無法建立新帳戶。</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>應用程式選取</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>使用應用程式選取功能，您可以選擇要顯示或隱藏哪些應用程式視窗。[newline][newline]只要取消勾選要隱藏的應用程式視窗即可。[newline][newline]預覽視窗會準確顯示參與者看到的您的螢幕。[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>螢幕 %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>全部隱藏</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部顯示</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>按一下以選取隱藏區域的其他色彩</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>應用程式選取</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>有新版本可用！
是否立即升級？</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>有新版本可用！其中包含需要更新的重要新功能。
如果取消更新，[app_name] 將會結束。</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>沒有可用的新版本！</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>顯示此氣球說明提示。</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>切換簡報者要求</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>您受邀成為簡報者
並允許遠端控制。是否接受？</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>您受邀成為簡報者。
是否接受？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>按一下「是」接受之前，請關閉所有機密視窗。</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>應用程式選取</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>群組聊天</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>所有人</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>收件者：</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>按一下這裡聊天</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>公司標誌</translation>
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
        <translation>[app_name] 無法連線。請確認您已連線到網際網路。
&lt;br&gt;&lt;br&gt;
如果您的電腦使用個人防火牆軟體，請確定已啟用 [app_name] 並允許其連線到網際網路。
&lt;br&gt;&lt;br&gt;
如需在個人防火牆中啟用 [app_name] 的說明，請造訪下列網站：
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
如果您沒有個人防火牆，您可能是在企業網路中工作，而 [app_name] 無法自動偵測 Proxy 設定。在此情況下，請手動輸入 Proxy 資訊。</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>如果您不知道企業網路的 Proxy 資訊，請聯絡系統管理員或 IT 服務台。
&lt;br/&gt;&lt;br/&gt;
如果仍然無法連線，請在我們網站的「支援」區段搜尋解決方案，或聯絡 [app_name] 支援團隊。
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy 位址</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy 連接埠</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy 類型</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>請輸入 1 到 65535 之間的 Proxy 連接埠。</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>不使用 Proxy</translation>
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
        <translation>Proxy 伺服器拒絕了連線。請檢查 Proxy 使用者名稱和密碼。</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>無法連線到 Proxy 伺服器。請檢查 Proxy 位址和連接埠。</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>控制列</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>新應用程式</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>工作列 &amp; 系統視窗</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>桌布</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>工作列和系統視窗</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>一律套用至此使用者傳輸的檔案</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> 此位置已有相同檔名的檔案。新檔案將以編號名稱儲存。是否要繼續？</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>請輸入存放檔案的資料夾。</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>無法建立資料夾。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>一位參與者</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>選取目錄</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>...及其他 %n 個檔案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 想要傳輸 %n 個檔案到您的電腦。
所有檔案的總大小為 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>位元組</translation>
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
        <translation>若要傳輸檔案給參與者，請按一下「新增」按鈕，選取要傳輸的檔案，選取收件者，然後按一下「傳送」。[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>收件者</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>選取檔案</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>正在傳送檔案：%1  %2%
整體進度：%3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>正在接收檔案：%1 %2%
整體進度：%3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>白板可讓您在螢幕上繪圖。[newline][newline]在螢幕任何位置按一下滑鼠右鍵，即可切換回一般滑鼠游標。[newline][newline]您也可以允許其他參與者使用白板。[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>粗細</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>參與者</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>所有使用者</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>手繪</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>實心矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>實心橢圓</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>右箭頭</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>左箭頭</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>實心右箭頭</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>實心左箭頭</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>雷射筆</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>無法將圖片儲存至
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>參與者若要加入您的工作階段，請在瀏覽器中開啟登入 URL，輸入工作階段 ID、工作階段密碼（僅限您已啟用密碼時）及名稱，然後按一下「加入工作階段」按鈕。幾秒鐘後，參與者就會看到您的畫面。</translation>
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
        <translation>與伺服器的連線已中斷。正在嘗試還原。</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>工作階段將在
10 分鐘後到期。</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>工作階段將在
5 分鐘後到期。</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>工作階段將在
1 分鐘後到期。</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>正在等候簡報者...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>正在連線到工作階段...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入工作階段</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>加入工作階段</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>若要加入工作階段，請向召集人索取 9 位數的工作階段 ID，並在此輸入。</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入工作階段</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>工作階段 ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>您的姓名</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>確定要結束應用程式嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>確定要離開工作階段嗎？</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>召集人即將離開工作階段</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>您是簡報者，也是工作階段召集人。您離開後，工作階段將為所有參與者結束。</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>您是工作階段召集人。離開工作階段時，您可以為所有參與者結束工作階段，或將召集人角色轉交給其他人。</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>您要執行什麼動作？</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>返回工作階段。</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>為所有人結束工作階段。</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>將召集人角色轉交給</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt;（簡報者）</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>授與控制權</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>停用 (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>切換簡報者</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>取消切換簡報者</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>（沒有檢視者）</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>正在切換簡報者...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>設為預設值</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>此 Proxy 需要驗證</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>您的 Proxy 或網際網路存取受密碼保護。

請輸入您用來連線到網際網路或登入 Windows 的名稱和密碼。</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxy 使用者名稱</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy 密碼</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>網域</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Proxy 使用者名稱、密碼和網域只能包含西歐字母。請檢查您輸入的內容。</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>收件者：</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>All</source>
        <translation>所有人</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>遠端控制要求</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>是，授與遠端控制權</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>若要收回鍵盤和滑鼠控制權，請按 Ctrl+F12。</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>是否要將鍵盤和滑鼠控制權授與 %1？</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>遠端鍵盤</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>您正在遠端控制一部 Linux 電腦。Linux 尚不支援遠端按鍵組合。[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>遠端按鍵組合</translation>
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
        <translation>不適用</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>開始工作階段</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>開始工作階段</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>今天排定的工作階段</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>您沒有建立工作階段的權限。</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>沒有排定的工作階段。</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>每天</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>無法排定工作階段。伺服器錯誤。</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>已達排定工作階段的數量上限。</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>無法排定工作階段。此工作階段已排定。</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>更新失敗，因為工作階段已刪除。</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>更新失敗，因為工作階段目前正在進行。</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>刪除失敗，因為工作階段目前正在進行。</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>無法與伺服器通訊。</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>新增</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n 分鐘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n 小時</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 小時</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>工作階段已結束</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>工作階段已結束。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>您也想使用 [app_name] 嗎？&lt;br&gt;按一下連結以下載召集人軟體。</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>請輸入工作階段 ID。</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>請輸入 9 位數的工作階段 ID。</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>參與者清單</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>請告知您的來賓前往登入 URL 並輸入 9 位數的工作階段 ID，或按一下下列圖示邀請參與者：[newline][icon1][newline][newline]若要切換簡報者，請按一下下拉式選單並選取新的簡報者。若要允許遠端控制，請按一下下拉式選單並選取可控制您鍵盤和滑鼠的參與者。[newline][newline]工作階段控制列可讓您暫停、錄製及鎖定工作階段。[newline][newline]主功能表列可讓您使用白板、聊天和檔案傳輸等其他功能。[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>請告知您的來賓輸入 9 位數的工作階段 ID，或按一下下列圖示邀請參與者：[newline][icon1][newline][newline]若要切換簡報者，請按一下下拉式選單並選取新的簡報者。若要允許遠端控制，請按一下下拉式選單並選取可控制您鍵盤和滑鼠的參與者。[newline][newline]工作階段控制列可讓您暫停、錄製及鎖定工作階段。[newline][newline]主功能表列可讓您使用白板、聊天和檔案傳輸等其他功能。[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>參與者清單</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>工作階段</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>簡報者</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>第一位參與者加入的剩餘時間。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>推送 URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>變更色彩</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>以電子郵件傳送工作階段資訊</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>複製/貼上工作階段資訊</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>複製/貼上工作階段 ID</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>輸入新名稱</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>確定要中斷
 &lt;participant&gt; 的連線嗎？</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>不顯示表情符號</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>我同意</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>我不同意</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>請快一點</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>請慢一點</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>我很滿意</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>我不滿意</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>我有問題</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>我想發言</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>離開</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>此工作階段受密碼保護。</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>請輸入工作階段密碼。</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>工作階段 ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入工作階段</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>簡報者</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>檢視者</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>停用服務</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>啟用服務</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>畫面品質</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>最佳速度</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最佳品質</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>即時建立畫面</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>簡報者縮放比例</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>套用</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>參與者清單</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>指標</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解除鎖定</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>開啟縮放</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>關閉縮放</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>結束工作階段</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>離開工作階段</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>確定要結束工作階段嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>確定要離開工作階段嗎？</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>工作階段工具列</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>喜好設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>組態</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>停用 Windows Aero 效果</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>面板一律在最上層</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>電腦啟動時啟動程式</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>顯示氣球說明提示</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>建立連線記錄檔</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>簡報者縮放比例</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>暫停文字</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>錄製檔案儲存位置</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxy 資訊</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy 位址</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy 連接埠</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy 類型</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] 版本 [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>選取錄製的工作階段要儲存的位置</translation>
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
        <translation>您輸入的使用者名稱和/或密碼
不正確。請檢查您在「帳戶資訊」
中輸入的資訊。
或者，是否要立即使用內建免費帳戶
開始僅含基本功能的工作階段？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>使用標準設定檔</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>粗體(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>斜體(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>底線(&amp;U)</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>開始工作階段</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入工作階段</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>排程器</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>設定檔管理員</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>帳戶資訊</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>離開工作階段</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>應用程式選取</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>參與者清單</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>結束工作階段</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>暫停傳輸</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>鎖定工作階段</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>取消切換簡報者</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>預覽視窗</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>切換簡報者</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>授與控制權</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>簡報者姓名：&lt;presenter_name&gt;
您的姓名：&lt;screen_name&gt;
工作階段 ID：&lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; 正在重新連線。</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; 正在建立工作階段。</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>密碼：&lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>工作階段 ID：&lt;session_key&gt; &lt;session_password_text&gt;
參與者：&lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt; 正在遠端控制鍵盤和滑鼠。
按 Ctrl + F12 可收回鍵盤和滑鼠控制權。</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>正在將簡報者切換為 &lt;viewer_name&gt;。</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>&lt;app_name&gt; 更新</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>更新失敗！</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>新版本已儲存至：
%1
請從該位置安裝。</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>簡報者傳送了下列連結給您。
是否要在瀏覽器中開啟此連結？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>簡報者傳送了下列位址給您。
此位址不是網頁，因此不會開啟。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>velmio::ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>正在測試連線...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>主題：</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>召集人：</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>參與者：</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>持續時間：</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>工作階段 ID：</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>請稍候。</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>工作階段尚未開始。</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>召集人開始工作階段後，
您將會自動連線。</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>電話會議資訊</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 小時</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n 小時</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n 分鐘</numerusform>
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
        <translation>白板</translation>
    </message>
</context>
</TS>
