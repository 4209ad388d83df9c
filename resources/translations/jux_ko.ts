<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>종료하는 중...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>세션 일시 중지됨</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>웹 서비스 주소가 구성되지 않았습니다. %3 또는 %4에서 %1(및 대체용 %2)을(를) 설정하십시오.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>세션에서 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>버전 %1을(를) 사용할 수 있습니다. 지금 다운로드하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>이름을 입력하십시오.</translation>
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
        <translation>아래 링크를 클릭하여 제 &lt;app_name&gt; 세션에 참가하십시오. 

&lt;url_join_session&gt;

요청하면 다음 세션 정보를 입력하십시오. 
세션 ID: &lt;session_key&gt;
&lt;pwd_line_beg&gt;세션 암호: &lt;session_password&gt;
&lt;pwd_line_end&gt;세션 로그인: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>&lt;app_name&gt; 세션에 참가하세요</translation>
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
        <translation>파일 보내기</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>귀하가 새 세션 주최자입니다.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>참가자가 발표자 되기를 거부했습니다.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>참가자가 세션에 참가했습니다.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt; 님이
세션에 참가했습니다.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt; 님이
세션에서 나갔습니다.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt; 님이
이제 발표자입니다</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt; 님이
발표자입니다</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>세션이 종료되었습니다.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; 님이 발표자 되기를 거부했습니다.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>표준 프로필</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>프로필을 저장했습니다.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>프로필을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>프로필을 삭제했습니다.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>서버에서 프로필을 삭제할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>바로 가기</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>다음에서 찾기:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>파일 이름(&amp;N):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>파일 형식:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>부모 디렉터리</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>새 폴더 만들기</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>목록으로 보기</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>선택(&amp;C)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>디렉터리 찾기</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>디렉터리:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>새 폴더(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>이름 바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>숨김 파일 표시(&amp;H)</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>사이드바</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>최근 장소</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>뒤로 이동</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>앞으로 이동</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>부모 디렉터리로 이동</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>새 폴더 만들기</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>목록 보기 모드로 전환</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>자세히 보기 모드로 전환</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 존재합니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
파일을 찾을 수 없습니다.
경로와 파일 이름을 확인하십시오.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
디렉터리를 찾을 수 없습니다.
경로와 파일 이름을 확인하십시오.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>&apos;%1&apos;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos;이(가) 쓰기 금지되어 있습니다.
그래도 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>디렉터리를 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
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
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>원격 키보드 및 마우스 제어 권한이 있습니다.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>원격 키보드 및 마우스 제어가 사용 중지되었습니다.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>원격 키보드 및 마우스 제어가 거부되었습니다.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>참가자가 원격 제어 권한 주기를 거부했습니다.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>원격 키보드 및 마우스 제어가 사용 중지됨.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt; 님이
원격 제어 중입니다.
키보드 및 마우스 제어를 되찾으려면 Ctrl + F12를 누르십시오.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>지원되지 않음</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>오류 %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>인증에 실패했습니다(사용자 이름 또는 암호가 잘못됨).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>계정이 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>최대 동시 세션 수에 도달했습니다.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>세션 ID를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>사용한 이름이 너무 깁니다.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>지원되지 않는 프로토콜 버전입니다. 최신 버전을 사용하십시오.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>세션이 아직 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>최대 참가자 수에 도달했습니다.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>세션이 잠겼습니다.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt;에서 세션에 다시 연결할 수 없습니다. 인터넷에 연결되어 있는지 확인한 후 회의에 다시 참가하십시오.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>잘못된 서버 요청입니다.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>세션 ID가 잘못되었습니다. 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>지금은 세션을 시작할 수 없습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>세션을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>세션에 참가하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>세션에 참가하지 못했습니다.
서버와 통신할 수 없습니다.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>세션이 종료되었습니다.
발표자가 연결을 끊었습니다.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>세션이 시작되었습니다.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>세션이 시작되었습니다.
현재 세션을 녹화하는 중입니다.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>잠시 기다려 주십시오...
원격 컴퓨터의 화면을 볼 수 없습니다.
계속하려면 원격 컴퓨터에서 로컬 입력이 필요할 수 있습니다.</translation>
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
        <translation>Windows 사용자 계정 컨트롤(UAC)이 활성화되어 있습니다.
잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>나만의 계정을 만드시겠습니까?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>무료입니다!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>이름과 전자 메일 주소를 입력하고 [확인] 단추를 누르기만 하면 바로 무료 계정을 만들어 드립니다. 계정 세부 정보는 전자 메일로 보내 드립니다.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>성</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>전자 메일 주소</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>성을 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>전자 메일 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>올바른 전자 메일 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>[appname] 계정을 만들었습니다.
전자 메일을 확인하십시오.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>지정한 전자 메일 주소는 이미 사용 중입니다.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>새 계정을 만들지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>응용 프로그램 선택</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>응용 프로그램 선택 기능을 사용하면 표시하거나 숨길 응용 프로그램 창을 선택할 수 있습니다.[newline][newline]숨기려는 응용 프로그램 창의 선택을 취소하기만 하면 됩니다. [newline][newline]미리 보기 창에는 참가자에게 화면이 어떻게 보이는지 그대로 표시됩니다.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>모니터 %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>모두 숨기기</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>모두 표시</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>숨겨진 영역의 색을 바꾸려면 클릭하십시오</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>응용 프로그램 선택</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>새 버전을 사용할 수 있습니다!
지금 업그레이드하시겠습니까?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>새 버전을 사용할 수 있습니다! 업데이트가 필요한 중요한 새 기능이 포함되어 있습니다.
업데이트를 취소하면 [app_name]이(가) 종료됩니다.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>사용할 수 있는 새 버전이 없습니다!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>이 풍선 도움말을 표시합니다.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>발표자 전환 요청</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>발표자가 되어 
원격 제어를 허용하도록 요청받았습니다. 수락하시겠습니까?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>발표자가 되도록 요청받았습니다.
수락하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>[예]를 클릭하여 수락하기 전에 기밀 창을 모두 닫으십시오.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>응용 프로그램 선택</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>그룹 채팅</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>받는 사람:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>채팅하려면 여기를 클릭하십시오</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>회사 로고</translation>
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
        <translation>[app_name]에서 연결하지 못했습니다. 인터넷에 연결되어 있는지 확인하십시오.
&lt;br&gt;&lt;br&gt;
컴퓨터에서 개인 방화벽 소프트웨어를 사용하는 경우 [app_name]이(가) 사용하도록 설정되어 있고 인터넷 연결이 허용되어 있는지 확인하십시오.
&lt;br&gt;&lt;br&gt;
개인 방화벽에서 [app_name]을(를) 사용하도록 설정하는 방법은 다음 웹 사이트를 참조하십시오.
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
개인 방화벽이 없다면 회사 네트워크에서 작업 중이며 [app_name]에서 프록시 구성을 자동으로 검색하지 못했을 수 있습니다. 이 경우 프록시 정보를 직접 입력하십시오.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>회사 네트워크의 프록시 정보를 모르는 경우 시스템 관리자나 IT 헬프데스크에 문의하십시오.
&lt;br/&gt;&lt;br/&gt;
그래도 연결할 수 없으면 웹 사이트의 지원 섹션에서 해결 방법을 검색하거나 [app_name] 지원 팀에 문의하십시오.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>프록시 주소</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>프록시 포트</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>프록시 유형</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>1에서 65535 사이의 프록시 포트를 입력하십시오.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>프록시 없음</translation>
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
        <translation>프록시 서버가 연결을 거부했습니다. 프록시 사용자 이름과 암호를 확인하십시오.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>프록시 서버에 연결할 수 없습니다. 프록시 주소와 포트를 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>컨트롤 바</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>새 응용 프로그램</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>작업 표시줄 &amp; 시스템 창</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>배경 화면</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>작업 표시줄 및 시스템 창</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>이 사용자가 전송하는 파일에 항상 적용</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거부</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> 이 위치에 같은 이름의 파일이 이미 있습니다. 새 파일은 번호가 붙은 이름으로 저장됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>파일을 저장할 폴더를 입력하십시오.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>폴더를 만들 수 없습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>참가자</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>디렉터리 선택</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... 외 %n개 파일</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 님이 %n개 파일을 컴퓨터로 전송하려고 합니다.
전체 파일 크기는 %2입니다</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>바이트</translation>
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
        <translation>참가자에게 파일을 전송하려면 [추가] 단추를 클릭하고 전송할 파일과 받는 사람을 선택한 다음 [보내기]를 클릭하십시오.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>받는 사람</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>파일 보내는 중: %1  %2%
전체 진행률: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>파일 받는 중: %1 %2%
전체 진행률: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>화이트보드를 사용하면 화면에 그림을 그릴 수 있습니다.[newline][newline]화면의 아무 곳이나 마우스 오른쪽 단추로 클릭하면 일반 마우스 커서로 돌아갑니다.[newline][newline]다른 참가자가 화이트보드를 사용하도록 허용할 수도 있습니다.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>화이트보드</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>두께</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>참가자</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>모든 사용자</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>자유 곡선</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>채워진 사각형</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>채워진 타원</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>오른쪽 화살표</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>왼쪽 화살표</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>채워진 오른쪽 화살표</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>채워진 왼쪽 화살표</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>레이저 포인터</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>그림을 다음 위치에 저장할 수 없습니다:
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>세션에 참가하려면 참가자가 브라우저에서 로그인 URL을 열고 세션 ID, 세션 암호(설정한 경우에만), 이름을 입력한 다음 [세션 참가] 단추를 클릭해야 합니다. 몇 초 후 참가자에게 화면이 표시됩니다.</translation>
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
        <translation>서버와의 연결이 끊어졌습니다. 복원하는 중입니다.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>세션이
10분 후에 만료됩니다.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>세션이
5분 후에 만료됩니다.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>세션이
1분 후에 만료됩니다.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>발표자를 기다리는 중...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>세션에 연결하는 중...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>세션 참가</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>세션 참가</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>세션에 참가하려면 주최자에게 9자리 세션 ID를 받아 여기에 입력하십시오.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>세션 참가</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>세션 ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>응용 프로그램을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>세션에서 나가시겠습니까?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>주최자가 세션에서 나가는 중</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>귀하는 발표자이자 세션 주최자입니다. 나가면 모든 참가자의 세션이 종료됩니다.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>귀하는 세션 주최자입니다. 세션에서 나갈 때 모든 참가자의 세션을 종료하거나 주최자 역할을 다른 사람에게 넘길 수 있습니다.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>어떻게 하시겠습니까?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>세션으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>모두의 세션을 종료합니다.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>주최자 역할을 넘길 대상:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt;(발표자)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>제어권 주기</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>사용 안 함(Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>발표자 전환</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>발표자 전환 취소</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>(뷰어 없음)</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>발표자를 전환하는 중...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>기본값으로 설정</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>이 프록시에는 인증이 필요합니다</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>프록시 또는 인터넷 액세스가 암호로 보호되어 있습니다.

인터넷에 연결하거나 Windows에 로그온할 때 사용하는 이름과 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>프록시 사용자 이름</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>프록시 암호</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>도메인</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>프록시 사용자 이름, 암호 및 도메인에는 서유럽 문자만 사용할 수 있습니다. 입력한 내용을 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>받는 사람:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>원격 제어 요청</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>예, 원격 제어 허용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>키보드 및 마우스 제어를 되찾으려면 Ctrl+F12를 누르십시오.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>%1 님에게 키보드 및 마우스 제어권을 주시겠습니까?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>원격 키보드</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Linux 컴퓨터를 원격으로 제어하고 있습니다. Linux에서는 원격 키 조합이 아직 지원되지 않습니다.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>원격 키 조합</translation>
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
        <translation>해당 없음</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>오늘 예약된 세션</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>세션을 만들 권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>로드하는 중...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>예약된 세션이 없습니다.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>매일</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>세션을 예약할 수 없습니다. 서버 오류입니다.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>예약된 세션 한도에 도달했습니다.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>세션을 예약할 수 없습니다. 이 세션은 이미 예약되어 있습니다.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>세션이 삭제되어 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>세션이 현재 진행 중이어서 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>세션이 현재 진행 중이어서 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>서버와 통신할 수 없습니다.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>시작</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>세션 종료됨</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>세션이 종료되었습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>[app_name]을(를) 직접 사용해 보시겠습니까?&lt;br&gt;링크를 클릭하여 주최자 소프트웨어를 다운로드하십시오.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>세션 ID를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>9자리 세션 ID를 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>참가자 목록</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>게스트에게 로그인 URL로 이동하여 9자리 세션 ID를 입력하도록 알리거나 다음 아이콘을 클릭하여 참가자를 초대하십시오.[newline][icon1][newline][newline]발표자를 전환하려면 드롭다운 메뉴를 클릭하고 새 발표자를 선택하십시오. 원격 제어를 허용하려면 드롭다운 메뉴를 클릭하고 키보드와 마우스를 제어할 수 있는 참가자를 선택하십시오.[newline][newline]세션 컨트롤 바를 사용하면 세션을 일시 중지, 녹화 및 잠글 수 있습니다.[newline][newline]기본 메뉴 모음에서는 화이트보드, 채팅, 파일 전송 등의 추가 기능을 사용할 수 있습니다.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>게스트에게 9자리 세션 ID를 입력하도록 알리거나 다음 아이콘을 클릭하여 참가자를 초대하십시오.[newline][icon1][newline][newline]발표자를 전환하려면 드롭다운 메뉴를 클릭하고 새 발표자를 선택하십시오. 원격 제어를 허용하려면 드롭다운 메뉴를 클릭하고 키보드와 마우스를 제어할 수 있는 참가자를 선택하십시오.[newline][newline]세션 컨트롤 바를 사용하면 세션을 일시 중지, 녹화 및 잠글 수 있습니다.[newline][newline]기본 메뉴 모음에서는 화이트보드, 채팅, 파일 전송 등의 추가 기능을 사용할 수 있습니다.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>참가자 목록</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>발표자</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>제어</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>첫 번째 참가자가 참가할 때까지 남은 시간입니다.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL 보내기</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>색 변경</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>세션 정보 전자 메일로 보내기</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>세션 정보 복사/붙여넣기</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>세션 ID 복사/붙여넣기</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>새 이름 입력</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>다음 참가자의 연결을 끊으시겠습니까?
 &lt;participant&gt;</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>이모티콘 없음</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>동의합니다</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>동의하지 않습니다</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>더 빠르게 해 주세요</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>더 천천히 해 주세요</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>만족합니다</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>만족하지 않습니다</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>질문이 있습니다</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>할 말이 있습니다</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>자리 비움</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>이 세션은 암호로 보호되어 있습니다.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>세션 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>세션 ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>세션 참가</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>발표자</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>뷰어</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>서비스 사용 안 함</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>서비스 사용</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>속도 우선</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>화질 우선</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>즉시 화면 구성</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>발표자 배율</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>적용</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>화이트보드</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>참가자 목록</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>포인터</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>확대/축소 켜기</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>확대/축소 끄기</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>세션 종료</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>세션 나가기</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>세션을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>세션에서 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>세션 도구 모음</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Windows Aero 효과 사용 안 함</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>패널을 항상 위에 표시</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>컴퓨터 시작 시 프로그램 시작</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>풍선 도움말 표시</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>연결 로그 만들기</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>발표자 배율</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>일시 중지 텍스트</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>녹화 저장 위치</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>프록시 정보</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>프록시 주소</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>프록시 포트</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>프록시 유형</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] 버전 [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>녹화된 세션을 저장할 위치 선택</translation>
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
        <translation>입력한 사용자 이름 및/또는 암호가 
올바르지 않습니다. [계정 정보]에 입력한
정보를 확인하십시오.
또는 기본 제공 무료 계정을 사용하여 
기본 기능으로 지금 세션을 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>표준 프로필 사용</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>굵게(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>기울임꼴(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>밑줄(&amp;U)</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>패널</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>세션 참가</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>스케줄러</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>프로필 관리자</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>계정 정보</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>세션 나가기</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>응용 프로그램 선택</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>화이트보드</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>참가자 목록</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>세션 종료</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>전송 일시 중지</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>세션 잠금</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>발표자 전환 취소</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>미리 보기 창</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>발표자 전환</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>제어권 주기</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>발표자 이름: &lt;presenter_name&gt;
내 이름: &lt;screen_name&gt;
세션 ID: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt;이(가) 다시 연결하는 중입니다.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt;이(가) 세션을 만드는 중입니다.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>암호: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>세션 ID: &lt;session_key&gt; &lt;session_password_text&gt;
참가자: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt; 님이 키보드 및 마우스를 원격 제어하고 있습니다.
키보드 및 마우스 제어를 되찾으려면 Ctrl + F12를 누르십시오.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>발표자를 &lt;viewer_name&gt; 님으로 전환하는 중입니다.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>&lt;app_name&gt; 업데이트</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>업데이트하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>업데이트하지 못했습니다!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>새 버전이 다음 위치에 저장되었습니다.
%1
해당 위치에서 설치하십시오.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>발표자가 다음 링크를 보냈습니다.
이 링크를 브라우저에서 여시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>발표자가 다음 주소를 보냈습니다.
웹 페이지가 아니므로 열리지 않습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>velmio::ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>연결을 테스트하는 중...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>주제:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>주최자:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>참가자:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>기간:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>세션 ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>세션이 아직 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>주최자가 세션을 시작하면
자동으로 연결됩니다.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>전화 회의 정보</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1시간</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n분</numerusform>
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
        <translation>화이트보드</translation>
    </message>
</context>
</TS>
