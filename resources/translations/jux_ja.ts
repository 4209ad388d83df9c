<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>終了しています...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>セッション一時停止中</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Web サービスのアドレスが設定されていません。%3 または %4 で %1 (およびフォールバック用に %2) を設定してください。</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>セッションから退出してもよろしいですか?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>バージョン %1 が利用可能です。今すぐダウンロードしますか?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>名前を入力してください。</translation>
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
        <translation>下のリンクをクリックして、私の &lt;app_name&gt; セッションに参加してください 

&lt;url_join_session&gt;

入力を求められたら、次のセッション情報を入力してください: 
セッション ID: &lt;session_key&gt;
&lt;pwd_line_beg&gt;セッション パスワード: &lt;session_password&gt;
&lt;pwd_line_end&gt;セッション ログイン: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>&lt;app_name&gt; セッションへの参加のご案内</translation>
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
        <translation>ファイルの送信</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>あなたが新しいセッション主催者になりました。</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>参加者が発表者になることを拒否しました。</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>参加者がセッションに参加しました。</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt; が
セッションに参加しました。</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt; が
セッションから退出しました。</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt; が
発表者になりました</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt; が
発表者です</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>セッションが終了しました。</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; が発表者になることを拒否しました。</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>標準プロファイル</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>プロファイルを保存しました。</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>プロファイルを保存できません。</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>プロファイルを削除しました。</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>サーバーからプロファイルを削除できませんでした。</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>アドレス:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ファイル名(&amp;N):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ファイルの種類:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>親ディレクトリ</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>新しいフォルダの作成</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>一覧表示</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>詳細表示</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>選択(&amp;C)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ディレクトリの検索</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ディレクトリ:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル(*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダ</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新しいフォルダ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>隠しファイルの表示(&amp;H)</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>サイドバー</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>親ディレクトリへ移動</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>新しいフォルダの作成</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>リスト表示モードへ変更</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>詳細表示モードへ変更</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ファイルが見つかりません。
正しいファイル名が入力されているかを確認してください。</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ディレクトリが見つかりません。
正しいディレクトリ名が入力されているかを確認してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; を本当に削除しますか?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; は書き込みが禁止されています。
本当に削除しますか?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>ディレクトリを削除できませんでした。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピュータ</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>リモートでキーボードとマウスを操作できます。</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>キーボードとマウスのリモート操作が無効になりました。</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>キーボードとマウスのリモート操作が拒否されました。</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>参加者がリモート操作を渡すことを拒否しました。</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>キーボードとマウスのリモート操作が無効です。</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt; が
リモート操作しています。
キーボードとマウスの操作を取り戻すには Ctrl + F12 を押してください。</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>サポートされていません</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>エラー %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>認証に失敗しました (ユーザー名またはパスワードが正しくありません)。</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>アカウントは無効です。</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>同時セッション数の上限に達しました。</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>セッション ID は使用できません。</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>使用した名前が長すぎます。</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>サポートされていないプロトコル バージョンです。最新バージョンを使用してください。</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>セッションはまだ開始されていません。</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>参加者数の上限に達しました。</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>セッションはロックされています。</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; はセッションに再接続できません。インターネットに接続されていることを確認してから、もう一度会議に参加してください。</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>サーバー要求が正しくありません。</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>セッション ID が正しくありません。確認してもう一度やり直してください。</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>現在セッションを開始できません。しばらくしてからもう一度やり直してください。</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>セッションを開始できません。</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>セッションに参加できませんでした。</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; サーバーに接続できません。</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>セッションに参加できませんでした。
サーバーと通信できません。</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>セッションが終了しました。
発表者によって切断されました。</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>セッションが開始されました。</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>セッションが開始されました。
セッションを録画しています。</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>お待ちください...
リモート コンピューターの画面を表示できません。
続行するにはリモート コンピューターでのローカル入力が必要な可能性があります。</translation>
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
        <translation>Windows のユーザー アカウント制御 (UAC) が有効です。
しばらくお待ちください...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>ご自身のアカウントを取得しますか?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>無料です!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>お名前とメール アドレスを入力して [OK] ボタンをクリックするだけで、すぐに無料アカウントを作成します。アカウントの詳細はメールでお送りします。</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>メール アドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>名を入力してください。</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>姓を入力してください。</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>メール アドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>有効なメール アドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>[appname] アカウントを作成しました。
メールをご確認ください。</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>指定したメール アドレスは既に使用されています。</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>新しいアカウントを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>アプリケーションの選択</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>アプリケーション選択機能を使用すると、表示または非表示にするアプリケーション ウィンドウを選択できます。[newline][newline]非表示にするアプリケーション ウィンドウのチェックを外すだけです。[newline][newline]プレビュー ウィンドウには、参加者に画面がどのように見えるかがそのまま表示されます。[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>モニター %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>すべて非表示</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>クリックして非表示領域の色を変更します</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>アプリケーションの選択</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>新しいバージョンがあります!
今すぐアップグレードしますか?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>新しいバージョンがあります! 更新が必要な重要な新機能が含まれています。
更新をキャンセルすると [app_name] は終了します。</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>新しいバージョンはありません!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>このバルーン ヘルプを表示します。</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>発表者の切り替え要求</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>発表者になり、
リモート操作を許可するよう求められています。承諾しますか?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>発表者になるよう求められています。
承諾しますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>[はい] をクリックして承諾する前に、機密情報を含むウィンドウをすべて閉じてください。</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>アプリケーションの選択</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>グループ チャット</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>全員</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>宛先:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>ここをクリックしてチャット</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>会社のロゴ</translation>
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
        <translation>[app_name] は接続できませんでした。インターネットに接続されていることを確認してください。
&lt;br&gt;&lt;br&gt;
コンピューターでパーソナル ファイアウォール ソフトウェアを使用している場合は、[app_name] が有効になっていて、インターネットへの接続が許可されていることを確認してください。
&lt;br&gt;&lt;br&gt;
パーソナル ファイアウォールで [app_name] を有効にする手順については、次の Web サイトを参照してください:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
パーソナル ファイアウォールを使用していない場合は、企業ネットワーク内で作業しており、[app_name] がプロキシ設定を自動検出できなかった可能性があります。その場合は、プロキシ情報を手動で入力してください。</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>企業ネットワークのプロキシ情報がわからない場合は、システム管理者または IT ヘルプデスクにお問い合わせください。
&lt;br/&gt;&lt;br/&gt;
それでも接続できない場合は、当社 Web サイトのサポート セクションで解決策を検索するか、[app_name] サポート チームにお問い合わせください。
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>プロキシ アドレス</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>プロキシ ポート</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>プロキシの種類</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>1 から 65535 までのプロキシ ポートを入力してください。</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>プロキシなし</translation>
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
        <translation>プロキシ サーバーが接続を拒否しました。プロキシ ユーザー名とパスワードを確認してください。</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>プロキシ サーバーに接続できませんでした。プロキシ アドレスとポートを確認してください。</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>コントロール バー</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>新しいアプリケーション</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>タスク バー &amp; システム ウィンドウ</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>壁紙</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>タスク バーとシステム ウィンドウ</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>このユーザーが転送するファイルに常に適用する</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> この場所には同じ名前のファイルが既に存在します。新しいファイルは番号付きの名前で保存されます。続行しますか?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>ファイルの保存先フォルダーを入力してください。</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>フォルダーを作成できませんでした。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>ディレクトリの選択</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... 他 %n 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 があなたのコンピューターに %n 個のファイルを転送しようとしています。
ファイルの合計サイズは %2 です</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>バイト</translation>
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
        <translation>参加者にファイルを転送するには、[追加] ボタンをクリックし、転送するファイルと受信者を選択して、[送信] をクリックします。[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>受信者</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>ファイルの選択</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>ファイルを送信中: %1  %2%
全体の進行状況: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>ファイルを受信中: %1 %2%
全体の進行状況: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>ホワイトボードを使用すると、画面上に描画できます。[newline][newline]画面上の任意の場所を右クリックすると、通常のマウス カーソルに戻ります。[newline][newline]他の参加者にホワイトボードの使用を許可することもできます。[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ホワイトボード</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>すべてのユーザー</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>フリーハンド</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>塗りつぶし四角形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>塗りつぶし楕円</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>右矢印</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>左矢印</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>塗りつぶし右矢印</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>塗りつぶし左矢印</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>レーザー ポインター</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>画像を保存できませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>参加者がセッションに参加するには、ブラウザーでログイン URL を開き、セッション ID、セッション パスワード (設定した場合のみ)、名前を入力して、[セッションに参加] ボタンをクリックします。数秒後、参加者にあなたの画面が表示されます。</translation>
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
        <translation>サーバーとの接続が切断されました。復元を試みています。</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>セッションはあと
10 分で期限切れになります。</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>セッションはあと
5 分で期限切れになります。</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>セッションはあと
1 分で期限切れになります。</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>発表者を待っています...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>セッションに接続しています...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>セッションに参加</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>セッションに参加</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>セッションに参加するには、主催者に 9 桁のセッション ID を確認し、ここに入力してください。</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>セッションに参加</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>セッション ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>お名前</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>アプリケーションを終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>セッションから退出してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>主催者がセッションから退出します</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>あなたは発表者でありセッションの主催者です。退出すると、全参加者のセッションが終了します。</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>あなたはセッションの主催者です。セッションから退出する際に、全参加者のセッションを終了するか、主催者の役割を他の人に切り替えることができます。</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>どうしますか?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>セッションに戻る。</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>全員のセッションを終了する。</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>主催者の役割の切り替え先:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (発表者)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>操作権を渡す</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>無効にする (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>発表者の切り替え</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>発表者の切り替えをキャンセル</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>（閲覧者なし）</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>発表者を切り替えています...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>既定に設定</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>このプロキシには認証が必要です</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>プロキシまたはインターネット アクセスはパスワードで保護されています。

インターネットへの接続または Windows へのログオンに使用する名前とパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>プロキシ ユーザー名</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>プロキシ パスワード</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>ドメイン</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>プロキシのユーザー名、パスワード、ドメインには西ヨーロッパ言語の文字しか使用できません。入力内容を確認してください。</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>宛先:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全員</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>リモート操作の要求</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>はい、リモート操作を許可します</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>キーボードとマウスの操作を取り戻すには、Ctrl+F12 を押してください。</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>%1 にキーボードとマウスの操作権を渡しますか?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>リモート キーボード</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Linux コンピューターをリモート操作しています。Linux ではリモート キーの組み合わせはまだサポートされていません。[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>リモート キーの組み合わせ</translation>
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
        <translation>該当なし</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>セッションの開始</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>セッションの開始</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>本日予定のセッション</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>セッションを作成する権限がありません。</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>読み込んでいます...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>予定されたセッションはありません。</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>セッションを予定できません。サーバー エラーです。</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>予定できるセッション数の上限に達しました。</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>セッションを予定できません。このセッションは既に予定されています。</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>セッションが削除されているため、更新できませんでした。</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>セッションが現在実行中のため、更新できませんでした。</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>セッションが現在実行中のため、削除できませんでした。</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>サーバーと通信できません。</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>新規</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>セッション終了</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>セッションが終了しました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>ご自身でも [app_name] を使用しますか?&lt;br&gt;リンクをクリックして主催者用ソフトウェアをダウンロードしてください。</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>セッション ID を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>9 桁のセッション ID を入力してください。</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>参加者リスト</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>ゲストにログイン URL にアクセスして 9 桁のセッション ID を入力するよう伝えるか、次のアイコンをクリックして参加者を招待してください:[newline][icon1][newline][newline]発表者を切り替えるには、ドロップダウン メニューをクリックして新しい発表者を選択します。リモート操作を許可するには、ドロップダウン メニューをクリックして、キーボードとマウスを操作できる参加者を選択します。[newline][newline]セッション コントロール バーでは、セッションの一時停止、録画、ロックができます。[newline][newline]メイン メニュー バーでは、ホワイトボード、チャット、ファイル転送などの追加機能を使用できます。[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>ゲストに 9 桁のセッション ID を入力するよう伝えるか、次のアイコンをクリックして参加者を招待してください:[newline][icon1][newline][newline]発表者を切り替えるには、ドロップダウン メニューをクリックして新しい発表者を選択します。リモート操作を許可するには、ドロップダウン メニューをクリックして、キーボードとマウスを操作できる参加者を選択します。[newline][newline]セッション コントロール バーでは、セッションの一時停止、録画、ロックができます。[newline][newline]メイン メニュー バーでは、ホワイトボード、チャット、ファイル転送などの追加機能を使用できます。[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>参加者リスト</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>発表者</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>最初の参加者が参加するまでの残り時間です。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL の送信</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>色の変更</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>セッション情報をメールで送信</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>セッション情報のコピー/貼り付け</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>セッション ID のコピー/貼り付け</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>新しい名前を入力してください</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>次の参加者を切断してもよろしいですか?
 &lt;participant&gt;</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>顔文字なし</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>賛成です</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>反対です</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>もっと速く</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>もっとゆっくり</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>満足です</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>不満です</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>質問があります</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>発言したいです</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>不在</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>このセッションはパスワードで保護されています。</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>セッションのパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>セッション ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>セッションに参加</translation>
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
        <translation>発表者</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>閲覧者</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>サービスを無効にする</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>サービスを有効にする</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>速度優先</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>画質優先</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>画面を即時に構築</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>発表者の倍率</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>適用</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ホワイトボード</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>参加者リスト</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>ポインター</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>録画開始</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>録画停止</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>ズームをオンにする</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>ズームをオフにする</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>セッションの終了</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>セッションから退出</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>セッションを終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>セッションから退出してもよろしいですか?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>セッション ツール バー</translation>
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
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Windows Aero 効果を無効にする</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>パネルを常に手前に表示</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>コンピューター起動時に開始</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>バルーン ヘルプを表示</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>接続ログを作成</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>発表者の倍率</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>一時停止中のテキスト</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>録画の保存場所</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>プロキシ情報</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] バージョン [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>録画したセッションの保存場所を選択</translation>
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
        <translation>入力したユーザー名またはパスワードが
正しくありません。[アカウント情報] で
入力した情報を確認してください。
または、組み込みの無料アカウントを使用して、
基本機能でセッションを今すぐ開始しますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>標準プロファイルを使用</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>太字(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>斜体(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下線(&amp;U)</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>セッションの開始</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>セッションに参加</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>スケジューラ</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>プロファイル マネージャー</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>アカウント情報</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>セッションから退出</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>アプリケーションの選択</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ホワイトボード</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>参加者リスト</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>セッションの終了</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>送信の一時停止</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>セッションのロック</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>発表者の切り替えをキャンセル</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>プレビュー ウィンドウ</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>発表者の切り替え</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>操作権を渡す</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>発表者名: &lt;presenter_name&gt;
お名前: &lt;screen_name&gt;
セッション ID: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; は再接続しています。</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; はセッションを作成しています。</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>パスワード: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>セッション ID: &lt;session_key&gt; &lt;session_password_text&gt;
参加者: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt; がキーボードとマウスをリモート操作しています。
キーボードとマウスの操作を取り戻すには Ctrl + F12 を押してください。</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>発表者を &lt;viewer_name&gt; に切り替えています。</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>&lt;app_name&gt; の更新</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>更新しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>更新に失敗しました!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>新しいバージョンは次の場所に保存されました:
%1
そこからインストールしてください。</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>発表者から次のリンクが送信されました。
このリンクをブラウザーで開きますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>発表者から次のアドレスが送信されました。
Web ページではないため、開かれません。</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>接続をテストしています...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>トピック:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>主催者:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>参加者:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>所要時間:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>セッション ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>お待ちください。</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>セッションはまだ開始されていません。</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>主催者がセッションを開始すると、
自動的に接続されます。</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>電話会議情報</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 時間</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n 分</numerusform>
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
        <translation>ホワイトボード</translation>
    </message>
</context>
</TS>
