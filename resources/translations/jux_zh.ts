<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>正在退出...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>会话已暂停</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>未配置 Web 服务地址。请在 %3 或 %4 中设置 %1（以及备用地址 %2）。</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>确定要离开会话吗？</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>版本 %1 已发布。是否立即下载？</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>请输入您的姓名。</translation>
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
        <translation>请单击下面的链接加入我的 &lt;app_name&gt; 会话 

&lt;url_join_session&gt;

如有提示，请输入以下会话信息： 
会话 ID：&lt;session_key&gt;
&lt;pwd_line_beg&gt;会话密码：&lt;session_password&gt;
&lt;pwd_line_end&gt;会话登录：&lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>加入我的 &lt;app_name&gt; 会话</translation>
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
        <translation>发送文件</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>您是新的会话组织者。</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>该参与者拒绝成为演示者。</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>该参与者已加入会话。</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
已加入会话。</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
已离开会话。</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
现在是演示者</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
是演示者</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>会话已结束。</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; 拒绝成为演示者。</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>标准配置文件</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>配置文件已成功保存。</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>无法保存配置文件。</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>配置文件已成功删除。</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>无法从服务器删除配置文件。</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷方式</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>查找范围：</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>文件名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>父目录</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>详情视图</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>选择(&amp;C)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>查找目录</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>目录：</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新建文件夹(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>显示隐藏文件(&amp;H)</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>侧边栏</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>最近位置</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>转到父目录</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>新建一个文件夹</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>更改为列表视图模式</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>更改为详情视图模式</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
您想要替换它吗？</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
文件未找到。
请检查指定的文件名是否正确。</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
目录未找到。
请检查指定的目录名是否正确。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>您确定要删除“%1”吗？</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>“%1”已被写入保护。
您仍然想要删除它吗？</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>无法删除目录。</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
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
        <translation>确定</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>您已获得远程键盘和鼠标控制权。</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>远程键盘和鼠标控制已禁用。</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>远程键盘和鼠标控制被拒绝。</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>该参与者拒绝授予您远程控制权。</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>远程键盘和鼠标控制已禁用。</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
拥有远程控制权。
按 Ctrl + F12 可收回键盘和鼠标控制权。</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>身份验证失败（用户名或密码不正确）。</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>帐户已禁用。</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>已达到同时进行的会话数上限。</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>会话 ID 不可用。</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>您使用的名称过长。</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>不支持的协议版本。请使用最新版本。</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>会话尚未开始。</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>已达到参与者人数上限。</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>会话已锁定。</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; 无法重新连接到会话。请确认您已连接到 Internet，然后重新加入会议。</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>服务器请求不正确。</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>会话 ID 不正确。请检查后重试。</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>目前无法启动会话。请稍后重试。</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>无法启动会话。</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>加入会话失败。</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>无法连接到 &lt;app_name&gt; 服务器。</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>加入会话失败。
无法与服务器通信。</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>会话已结束。
演示者已断开您的连接。</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>会话已开始。</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>会话已开始。
正在录制会话。</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>请稍候...
您无法查看远程计算机的屏幕。
远程计算机可能需要本地输入才能继续。</translation>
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
        <translation>Windows 用户帐户控制 (UAC) 已启用。
请稍候...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>想要拥有自己的帐户吗？</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>完全免费！</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>只需输入您的姓名和电子邮件地址，然后单击“确定”按钮，我们会立即为您创建一个免费帐户。帐户详细信息将通过电子邮件发送给您。</translation>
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
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>请输入您的名字。</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>请输入您的姓氏。</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>请输入您的电子邮件地址。</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>请提供有效的电子邮件地址。</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>我们已为您创建了 [appname] 帐户。
请查收电子邮件。</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>指定的电子邮件地址已被使用。</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>无法创建新帐户。</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>应用程序选择</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>使用应用程序选择功能，您可以选择显示或隐藏哪些应用程序窗口。[newline][newline]只需取消勾选要隐藏的应用程序窗口即可。[newline][newline]预览窗口会准确显示参与者看到的您的屏幕。[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>显示器 %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>全部隐藏</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>单击以选择隐藏区域的其他颜色</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>应用程序选择</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>有新版本可用！
是否立即升级？</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>有新版本可用！其中包含需要更新的重要新功能。
如果取消更新，[app_name] 将退出。</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>没有可用的新版本！</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>显示此气球提示。</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>切换演示者请求</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>您被邀请成为演示者
并允许远程控制。是否接受？</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>您被邀请成为演示者。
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
        <translation>在单击“是”接受之前，请关闭所有机密窗口。</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>应用程序选择</translation>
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
        <translation>群聊</translation>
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
        <translation>收件人：</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>单击此处聊天</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>公司徽标</translation>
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
        <translation>[app_name] 无法连接。请确认您已连接到 Internet。
&lt;br&gt;&lt;br&gt;
如果您的计算机上使用了个人防火墙软件，请确保已启用 [app_name] 并允许其连接到 Internet。
&lt;br&gt;&lt;br&gt;
如需了解如何在个人防火墙中启用 [app_name]，请访问以下网站：
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
如果您没有个人防火墙，则可能是在企业网络中工作，而 [app_name] 无法自动检测代理服务器配置。在这种情况下，请手动输入代理服务器信息。</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>如果您不知道企业网络的代理服务器信息，请联系系统管理员或 IT 支持部门。
&lt;br/&gt;&lt;br/&gt;
如果仍无法连接，请在我们网站的“支持”部分搜索解决方案，或联系 [app_name] 支持团队。
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>代理服务器地址</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>代理服务器端口</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>代理服务器类型</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>请输入 1 到 65535 之间的代理服务器端口。</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>不使用代理</translation>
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
        <translation>代理服务器拒绝了连接。请检查代理用户名和密码。</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>无法连接到代理服务器。请检查代理服务器地址和端口。</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>控制栏</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>新应用程序</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>任务栏 &amp; 系统窗口</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>墙纸</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>任务栏和系统窗口</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>始终应用于此用户传输的文件</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> 此位置已存在同名文件。新文件将以编号名称保存。是否继续？</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>请输入存放文件的文件夹。</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>无法创建文件夹。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>一位参与者</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>...以及其他 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 要向您的计算机传输 %n 个文件。
所有文件的总大小为 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>字节</translation>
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
        <translation>要向参与者传输文件，请单击“添加”按钮，选择要传输的文件，选择收件人，然后单击“发送”。[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>正在发送文件：%1  %2%
总进度：%3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>正在接收文件：%1 %2%
总进度：%3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>白板可让您在屏幕上绘图。[newline][newline]在屏幕任意位置单击右键即可切换回普通鼠标指针。[newline][newline]您也可以允许其他参与者使用白板。[newline][newline]</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>参与者</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>全部擦除</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>所有用户</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>手绘</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>实心矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>实心椭圆</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>右箭头</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>左箭头</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>实心右箭头</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>实心左箭头</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>激光笔</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>无法将图片保存到
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>要加入您的会话，参与者需在浏览器中打开登录 URL，输入会话 ID、会话密码（仅当您启用了密码时）和姓名，然后单击“加入会话”按钮。几秒钟后，参与者即可看到您的屏幕。</translation>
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
        <translation>与服务器的连接已断开。正在尝试恢复。</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>会话将在
10 分钟后过期。</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>会话将在
5 分钟后过期。</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>会话将在
1 分钟后过期。</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>正在等待演示者...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>正在连接到会话...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入会话</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>加入会话</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>要加入会话，请向组织者索取 9 位会话 ID 并在此处输入。</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入会话</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>会话 ID</translation>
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
        <translation>确定要退出应用程序吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>确定要离开会话吗？</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>组织者正在离开会话</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>您是演示者，也是会话组织者。您离开后，会话将为所有参与者结束。</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>您是会话组织者。离开会话时，您可以为所有参与者结束会话，或将组织者角色移交给其他人。</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>您要执行什么操作？</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>返回会话。</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>为所有人结束会话。</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>将组织者角色移交给</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt;（演示者）</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>授予控制权</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>禁用 (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>切换演示者</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>取消切换演示者</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>（没有观看者）</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>正在切换演示者...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>设为默认</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>此代理服务器需要身份验证</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>您的代理服务器或 Internet 访问受密码保护。

请输入您用于连接 Internet 或登录 Windows 的用户名和密码。</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>代理用户名</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>代理密码</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>代理用户名、密码和域只能包含西欧字母。请检查您的输入。</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>收件人：</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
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
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>远程控制请求</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>是，授予远程控制权</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>要收回键盘和鼠标控制权，请按 Ctrl+F12。</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>是否将键盘和鼠标控制权授予 %1？</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>远程键盘</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>您正在远程控制一台 Linux 计算机。Linux 尚不支持远程组合键。[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>远程组合键</translation>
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
        <translation>不适用</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>开始会话</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>开始会话</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>今天安排的会话</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>您没有创建会话的权限。</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>没有已安排的会话。</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>每天</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>无法安排会话。服务器错误。</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>已达到已安排会话的数量上限。</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>无法安排会话。此会话已安排。</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>更新失败，因为会话已被删除。</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>更新失败，因为会话正在进行中。</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>删除失败，因为会话正在进行中。</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>无法与服务器通信。</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>新建</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 小时</numerusform>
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
        <translation>会话已结束</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>会话已结束。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>您也想使用 [app_name] 吗？&lt;br&gt;单击链接下载组织者软件。</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>请输入会话 ID。</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>请输入 9 位数的会话 ID。</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>参与者列表</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>请告知您的来宾访问登录 URL 并输入 9 位会话 ID，或单击以下图标邀请参与者：[newline][icon1][newline][newline]要切换演示者，请单击下拉菜单并选择新的演示者。要允许远程控制，请单击下拉菜单并选择可以控制您的键盘和鼠标的参与者。[newline][newline]使用会话控制栏可以暂停、录制和锁定会话。[newline][newline]使用主菜单栏可以使用白板、聊天和文件传输等其他功能。[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>请告知您的来宾输入 9 位会话 ID，或单击以下图标邀请参与者：[newline][icon1][newline][newline]要切换演示者，请单击下拉菜单并选择新的演示者。要允许远程控制，请单击下拉菜单并选择可以控制您的键盘和鼠标的参与者。[newline][newline]使用会话控制栏可以暂停、录制和锁定会话。[newline][newline]使用主菜单栏可以使用白板、聊天和文件传输等其他功能。[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>参与者列表</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>演示者</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>第一位参与者加入的剩余时间。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>推送 URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>更改颜色</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>通过电子邮件发送会话信息</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>复制/粘贴会话信息</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>复制/粘贴会话 ID</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>输入新名称</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>确定要断开
 &lt;participant&gt; 的连接吗？</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>不显示表情符号</translation>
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
        <translation>请快一点</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>请慢一点</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>我很满意</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>我不满意</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>我有问题</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>我想发言</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>此会话受密码保护。</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>请输入会话密码。</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>会话 ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入会话</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>演示者</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>观看者</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>禁用服务</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>启用服务</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>画面质量</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>最佳速度</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最佳质量</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>即时构建屏幕</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>演示者缩放比例</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>应用</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制</translation>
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
        <translation>参与者列表</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>指针</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>开启缩放</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>关闭缩放</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>结束会话</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>离开会话</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>确定要结束会话吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>确定要离开会话吗？</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>会话工具栏</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>禁用 Windows Aero 效果</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>面板始终置顶</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>开机时启动程序</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>显示气球提示</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>创建连接日志</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>演示者缩放比例</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>暂停文本</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>录制文件保存位置</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>代理服务器信息</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>代理服务器地址</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>代理服务器端口</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>代理服务器类型</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] 版本 [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>选择录制会话的保存位置</translation>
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
        <translation>您输入的用户名和/或密码
不正确。请检查您在“帐户信息”
中输入的信息。
或者，是否要立即使用内置免费帐户
启动仅含基本功能的会话？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>使用标准配置文件</translation>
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
        <translation>字体</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>粗体(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>斜体(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下划线(&amp;U)</translation>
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
        <translation>开始会话</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入会话</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>日程安排</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>配置文件管理器</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>帐户信息</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>离开会话</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>应用程序选择</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>参与者列表</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>结束会话</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>暂停传输</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>锁定会话</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>取消切换演示者</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>预览窗口</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>切换演示者</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>授予控制权</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>演示者姓名：&lt;presenter_name&gt;
您的姓名：&lt;screen_name&gt;
会话 ID：&lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; 正在重新连接。</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; 正在创建会话。</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>密码：&lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>会话 ID：&lt;session_key&gt; &lt;session_password_text&gt;
参与者：&lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt; 正在远程控制键盘和鼠标。
按 Ctrl + F12 可收回键盘和鼠标控制权。</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>正在将演示者切换为 &lt;viewer_name&gt;。</translation>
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
        <translation>更新失败！</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>新版本已保存到：
%1
请从该位置安装。</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>演示者向您发送了以下链接。
是否在浏览器中打开此链接？</translation>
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
        <translation>演示者向您发送了以下地址。
它不是网页，因此不会打开。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>velmio::ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>正在测试连接...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>主题：</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>组织者：</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>参与者：</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>开始：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>会话 ID：</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>请稍候。</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>会话尚未开始。</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>组织者开始会话后，
您将自动连接。</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>电话会议信息</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 小时</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n 分钟</numerusform>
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
