<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Đang thoát...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>PHIÊN ĐÃ TẠM DỪNG</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Chưa cấu hình địa chỉ dịch vụ web. Hãy đặt %1 (và %2 làm dự phòng) trong %3 hoặc trong %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Bạn có chắc muốn rời phiên không?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Đã có phiên bản %1. Tải xuống ngay?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Vui lòng nhập tên của bạn.</translation>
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
        <translation>Vui lòng bấm vào liên kết dưới đây để tham gia phiên &lt;app_name&gt; của tôi 

&lt;url_join_session&gt;

Vui lòng nhập thông tin phiên sau khi được yêu cầu: 
ID phiên: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Mật khẩu phiên: &lt;session_password&gt;
&lt;pwd_line_end&gt;Đăng nhập phiên: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Tham gia phiên &lt;app_name&gt; của tôi</translation>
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
        <translation>Gửi tệp</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Bạn là người tổ chức phiên mới.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Người tham gia đã từ chối trở thành người trình bày.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Người tham gia đã tham gia phiên.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
đã tham gia phiên.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
đã rời phiên.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
hiện là người trình bày</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
là người trình bày</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Phiên đã kết thúc.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; đã từ chối trở thành người trình bày.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Hồ sơ chuẩn</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Đã lưu hồ sơ thành công.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Không thể lưu hồ sơ.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Đã xóa hồ sơ thành công.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Không thể xóa hồ sơ khỏi máy chủ.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Lối tắt</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Tìm trong:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Tên &amp;tệp:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Loại tệp:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Thư mục cha</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Tạo thư mục mới</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Dạng danh sách</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Dạng chi tiết</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Mở</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lưu</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Chọn</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Lưu thành</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Tìm thư mục</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Thư mục:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tất cả tệp (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Thư mục mới</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Thư mục &amp;mới</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Đổi &amp;tên</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Xóa</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Hiện tệp ẩ&amp;n</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Thanh bên</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Địa điểm gần đây</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Quay lại trang trước</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Đi tiếp</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Đến thư mục cha</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Tạo một thư mục mới</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Chuyển sang dạng danh sách</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Chuyển sang dạng chi tiết</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 đã tồn tại.
Bạn có muốn thay thế không?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Không tìm thấy tệp.
Hãy kiểm tra lại tên tệp đã nhập.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Không tìm thấy thư mục.
Hãy kiểm tra lại tên thư mục đã nhập.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Bạn có chắc muốn xóa “%1” không?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>“%1” được bảo vệ chống ghi.
Bạn vẫn muốn xóa nó?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Không thể xóa thư mục.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ bỏ</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ngày sửa đổi</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máy tính</translation>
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
        <translation>Hủy</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Có</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Không</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Bạn đang điều khiển bàn phím và chuột từ xa.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Đã tắt điều khiển bàn phím và chuột từ xa.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Điều khiển bàn phím và chuột từ xa đã bị từ chối.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Người tham gia đã từ chối trao quyền điều khiển từ xa cho bạn.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Đã tắt điều khiển bàn phím và chuột từ xa.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
đang điều khiển từ xa.
Nhấn Ctrl + F12 để lấy lại quyền điều khiển bàn phím và chuột.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>không được hỗ trợ</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>lỗi %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Xác thực không thành công (tên người dùng hoặc mật khẩu không đúng).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Tài khoản đã bị vô hiệu hóa.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Đã đạt số phiên đồng thời tối đa.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID phiên không khả dụng.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Tên bạn đã dùng quá dài.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Phiên bản giao thức không được hỗ trợ. Vui lòng dùng phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Phiên chưa bắt đầu.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Đã đạt số người tham gia tối đa.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Phiên đã bị khóa.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; không thể kết nối lại với phiên. Vui lòng kiểm tra kết nối Internet của bạn và tham gia lại cuộc họp.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Yêu cầu máy chủ không đúng.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>ID phiên không đúng. Vui lòng kiểm tra và thử lại.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Hiện không thể bắt đầu phiên. Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Không thể bắt đầu phiên.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Không thể tham gia phiên.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Không thể kết nối với máy chủ &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Không thể tham gia phiên.
Không thể liên lạc với máy chủ.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Phiên đã kết thúc.
Người trình bày đã ngắt kết nối bạn.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Phiên đã bắt đầu.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Phiên đã bắt đầu.
Đang ghi lại phiên.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Vui lòng chờ...
Bạn không thể xem màn hình của máy tính từ xa.
Máy tính từ xa có thể cần thao tác nhập cục bộ để tiếp tục.</translation>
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
        <translation>Kiểm soát tài khoản người dùng (UAC) của Windows đang bật.
Vui lòng đợi...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Bạn có muốn có tài khoản riêng không?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Hoàn toàn miễn phí!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Chỉ cần nhập tên và địa chỉ email của bạn rồi nhấn nút OK, chúng tôi sẽ tạo ngay một tài khoản miễn phí cho bạn. Chúng tôi sẽ gửi cho bạn email kèm thông tin tài khoản.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Họ</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Địa chỉ email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Vui lòng nhập tên của bạn.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Vui lòng nhập họ của bạn.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Vui lòng nhập địa chỉ email của bạn.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Vui lòng cung cấp địa chỉ email hợp lệ.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Vui lòng nhập mật khẩu.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Chúng tôi đã tạo tài khoản [appname] cho bạn.
Vui lòng kiểm tra email.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Địa chỉ email đã nhập đang được sử dụng.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Không thể tạo tài khoản mới.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Chọn ứng dụng</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Với tính năng chọn ứng dụng, bạn có thể chọn hiển thị hoặc ẩn cửa sổ ứng dụng nào.[newline][newline]Chỉ cần bỏ chọn các cửa sổ ứng dụng bạn muốn ẩn. [newline][newline]Cửa sổ xem trước sẽ hiển thị chính xác cách người tham gia nhìn thấy màn hình của bạn.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Màn hình %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Ẩn tất cả</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Hiện tất cả</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Bấm để chọn màu khác cho vùng bị ẩn</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Chọn ứng dụng</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Đã có phiên bản mới!
Bạn có muốn nâng cấp ngay không?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Đã có phiên bản mới! Phiên bản này có các tính năng mới quan trọng cần được cập nhật.
[app_name] sẽ thoát nếu bạn hủy cập nhật.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Không có phiên bản mới!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Hiện mẹo trợ giúp dạng bong bóng này.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Yêu cầu chuyển người trình bày</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Bạn được mời trở thành người trình bày 
và cho phép điều khiển từ xa. Bạn có đồng ý không?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Bạn được mời trở thành người trình bày.
Bạn có đồng ý không?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Trước khi đồng ý bằng cách bấm &quot;Có&quot;, vui lòng đóng tất cả các cửa sổ bảo mật.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Chọn ứng dụng</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Trò chuyện nhóm</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Đến:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Bấm vào đây để trò chuyện</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo công ty</translation>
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
        <translation>[app_name] không thể kết nối. Vui lòng kiểm tra xem bạn đã kết nối Internet chưa.
&lt;br&gt;&lt;br&gt;
Nếu bạn dùng phần mềm tường lửa cá nhân trên máy tính, hãy đảm bảo [app_name] được bật và được phép kết nối Internet.
&lt;br&gt;&lt;br&gt;
Để xem hướng dẫn bật [app_name] trong tường lửa cá nhân, vui lòng truy cập trang web sau:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Nếu bạn không có tường lửa cá nhân, có thể bạn đang làm việc trong mạng công ty và [app_name] không tự động phát hiện được cấu hình proxy. Trong trường hợp này, vui lòng nhập thông tin proxy thủ công.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Nếu bạn không biết thông tin proxy của mạng công ty, vui lòng liên hệ quản trị viên hệ thống hoặc bộ phận hỗ trợ CNTT.
&lt;br/&gt;&lt;br/&gt;
Nếu vẫn không thể kết nối, vui lòng tìm giải pháp trong mục Hỗ trợ trên trang web của chúng tôi hoặc liên hệ Nhóm hỗ trợ [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Địa chỉ proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Cổng proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Loại proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Vui lòng nhập cổng proxy từ 1 đến 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Không</translation>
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
        <translation>Máy chủ proxy đã từ chối kết nối. Vui lòng kiểm tra tên người dùng và mật khẩu proxy.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Không thể kết nối tới máy chủ proxy. Vui lòng kiểm tra địa chỉ và cổng proxy.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Thanh điều khiển</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Ứng dụng mới</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Màn hình nền</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Thanh tác vụ &amp; cửa sổ hệ thống</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hình nền</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Thanh tác vụ và cửa sổ hệ thống</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Luôn áp dụng cho tệp do người dùng này truyền</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Từ chối</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Tại vị trí này đã có tệp trùng tên. Các tệp mới sẽ được lưu với tên có đánh số. Bạn có muốn tiếp tục không?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Vui lòng nhập thư mục cho các tệp.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Không thể tạo thư mục. Vui lòng chọn thư mục khác.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Một người tham gia</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Chọn thư mục</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... và %n tệp khác</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 muốn truyền %n tệp đến máy tính của bạn.
Tổng kích thước của tất cả các tệp là %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>byte</translation>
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
        <translation>Để truyền tệp cho người tham gia, hãy bấm nút &quot;Thêm&quot;, chọn các tệp muốn truyền, chọn người nhận rồi bấm &quot;Gửi&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Người nhận</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Chọn tệp</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tất cả tệp (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Đang gửi tệp: %1  %2%
Tiến độ chung: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Đang nhận tệp: %1 %2%
Tiến độ chung: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Bảng trắng cho phép bạn vẽ trên màn hình.[newline][newline]Bấm chuột phải vào bất kỳ đâu trên màn hình để quay lại con trỏ chuột bình thường.[newline][newline]Bạn cũng có thể cho phép những người tham gia khác sử dụng bảng trắng.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Công cụ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Độ dày</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Tẩy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Người tham gia</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Xóa hết</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tất cả người dùng</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lưu tệp</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Vẽ tự do</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Đường thẳng</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Hình chữ nhật</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Hình chữ nhật tô màu</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Hình elip</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Hình elip tô màu</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Mũi tên phải</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Mũi tên trái</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Mũi tên phải tô màu</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Mũi tên trái tô màu</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Bút chỉ laser</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Không thể lưu hình ảnh vào
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Để tham gia phiên của bạn, người tham gia cần mở URL đăng nhập trong trình duyệt, nhập ID phiên, mật khẩu phiên (chỉ khi bạn đã bật) và tên của họ, sau đó bấm nút Tham gia phiên. Vài giây sau, người tham gia sẽ thấy màn hình của bạn.</translation>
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
        <translation>Mất kết nối với máy chủ. Đang cố gắng khôi phục.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Phiên sẽ hết hạn sau
10 phút.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Phiên sẽ hết hạn sau
5 phút.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Phiên sẽ hết hạn sau
một phút.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Đang chờ người trình bày...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Đang kết nối với phiên...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Tham gia phiên</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Tham gia phiên</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Để tham gia phiên, hãy hỏi người tổ chức ID phiên gồm 9 chữ số và nhập vào đây.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Tham gia phiên</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID phiên</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tên của bạn</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Bạn có chắc muốn thoát ứng dụng không?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Bạn có chắc muốn rời phiên không?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Người tổ chức đang rời phiên</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Bạn là người trình bày và người tổ chức phiên. Khi bạn rời đi, phiên sẽ kết thúc cho tất cả người tham gia.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Bạn là người tổ chức phiên. Khi rời phiên, bạn có thể kết thúc phiên cho tất cả người tham gia hoặc chuyển vai trò người tổ chức cho người khác.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Bạn muốn làm gì?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Quay lại phiên.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Kết thúc phiên cho tất cả.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Chuyển vai trò người tổ chức cho</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Người trình bày)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Trao quyền điều khiển</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Tắt (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Chuyển người trình bày</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Hủy chuyển người trình bày</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>“không có người xem”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Tin nhắn</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Đang đổi người trình bày...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Đặt làm mặc định</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Proxy này yêu cầu xác thực</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proxy hoặc truy cập Internet của bạn được bảo vệ bằng mật khẩu.

Vui lòng nhập tên và mật khẩu bạn dùng để kết nối Internet hoặc đăng nhập Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Tên người dùng proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Mật khẩu proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Miền</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Tên người dùng, mật khẩu và miền của proxy chỉ được chứa chữ cái Tây Âu. Vui lòng kiểm tra lại nội dung đã nhập.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Đến:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Yêu cầu điều khiển từ xa</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Có, trao quyền điều khiển từ xa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Để lấy lại quyền điều khiển bàn phím và chuột, hãy nhấn Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Bạn có muốn trao quyền điều khiển bàn phím và chuột cho %1 không?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Bàn phím từ xa</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Bạn đang điều khiển từ xa một máy tính Linux. Tổ hợp phím từ xa chưa được hỗ trợ cho Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Tổ hợp phím từ xa</translation>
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
        <translation>Không có</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Các phiên đã lên lịch hôm nay</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Bạn không có quyền tạo phiên.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Đang tải...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Không có phiên nào được lên lịch.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Hằng ngày</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Không thể lên lịch phiên. Lỗi máy chủ.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Bạn đã đạt giới hạn số phiên được lên lịch.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Không thể lên lịch phiên. Phiên này đã được lên lịch.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Cập nhật thất bại vì phiên đã bị xóa.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Cập nhật thất bại vì phiên đang diễn ra.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Xóa thất bại vì phiên đang diễn ra.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Không thể liên lạc với máy chủ.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n phút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n giờ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n giờ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Thứ Hai</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Thứ Ba</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Thứ Tư</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thứ Năm</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Thứ Sáu</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Thứ Bảy</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Chủ Nhật</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Phiên đã kết thúc</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Phiên đã kết thúc.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Bạn có muốn tự mình sử dụng [app_name] không?&lt;br&gt;Bấm vào liên kết để tải xuống phần mềm dành cho người tổ chức.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Vui lòng nhập ID phiên.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Vui lòng nhập ID phiên gồm 9 chữ số.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Danh sách người tham gia</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Hãy bảo khách truy cập URL đăng nhập và nhập ID phiên gồm 9 chữ số hoặc bấm vào biểu tượng sau để mời người tham gia:[newline][icon1][newline][newline]Để chuyển người trình bày, hãy bấm vào menu thả xuống và chọn người trình bày mới. Để cho phép điều khiển từ xa, hãy bấm vào menu thả xuống và chọn người tham gia sẽ có thể điều khiển bàn phím và chuột của bạn.[newline][newline]Thanh điều khiển phiên cho phép bạn tạm dừng, ghi lại và khóa phiên.[newline][newline]Thanh menu chính cho phép bạn sử dụng các tính năng bổ sung như bảng trắng, trò chuyện và truyền tệp.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Hãy bảo khách nhập ID phiên gồm 9 chữ số hoặc bấm vào biểu tượng sau để mời người tham gia:[newline][icon1][newline][newline]Để chuyển người trình bày, hãy bấm vào menu thả xuống và chọn người trình bày mới. Để cho phép điều khiển từ xa, hãy bấm vào menu thả xuống và chọn người tham gia sẽ có thể điều khiển bàn phím và chuột của bạn.[newline][newline]Thanh điều khiển phiên cho phép bạn tạm dừng, ghi lại và khóa phiên.[newline][newline]Thanh menu chính cho phép bạn sử dụng các tính năng bổ sung như bảng trắng, trò chuyện và truyền tệp.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Danh sách người tham gia</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Phiên</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Người trình bày</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Điều khiển</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Thời gian còn lại để người tham gia đầu tiên tham gia.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Gửi URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Đổi màu</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Gửi thông tin phiên qua email</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Sao chép/Dán thông tin phiên</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Sao chép/Dán ID phiên</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Nhập tên mới</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Bạn có chắc muốn ngắt kết nối 
 &lt;participant&gt; không?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Không có biểu tượng cảm xúc</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Tôi đồng ý</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Tôi không đồng ý</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Nhanh hơn, làm ơn</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Chậm hơn, làm ơn</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Tôi hài lòng</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Tôi không hài lòng</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Tôi có câu hỏi</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Tôi muốn nói điều gì đó</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Vắng mặt</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Phiên này được bảo vệ bằng mật khẩu.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Vui lòng nhập mật khẩu phiên.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID phiên</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Tham gia phiên</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Người trình bày</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Người xem</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Tắt dịch vụ</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Bật dịch vụ</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Tính năng</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Chất lượng hình ảnh</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Tốc độ tốt nhất</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Chất lượng tốt nhất</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Dựng màn hình tức thì</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Tỷ lệ người trình bày</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Đặt</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ghi lại</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Danh sách người tham gia</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Con trỏ</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Bắt đầu ghi</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Dừng ghi</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Khóa</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Mở khóa</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Bật thu phóng</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Tắt thu phóng</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Kết thúc phiên</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Rời phiên</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Bạn có chắc muốn kết thúc phiên không?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Bạn có chắc muốn rời phiên không?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Thanh công cụ phiên</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Tắt hiệu ứng Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Luôn hiện bảng điều khiển trên cùng</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Khởi động cùng máy tính</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Hiện mẹo trợ giúp dạng bong bóng</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Tạo nhật ký kết nối</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Tỷ lệ người trình bày</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Văn bản khi tạm dừng</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Vị trí lưu bản ghi</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Thông tin proxy</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] phiên bản [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Chọn nơi lưu các phiên đã ghi</translation>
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
        <translation>Tên người dùng và/hoặc mật khẩu bạn nhập 
không đúng. Vui lòng kiểm tra thông tin đã nhập
trong Thông tin tài khoản.
Hoặc bạn có muốn bắt đầu phiên ngay 
với các tính năng cơ bản bằng tài khoản miễn phí tích hợp không?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Dùng hồ sơ chuẩn</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Phông chữ</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>Đậm(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>Nghiêng(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Gạch chân(&amp;U)</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>Bảng điều khiển</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Tham gia phiên</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Lịch hẹn</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Trình quản lý hồ sơ</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Thông tin tài khoản</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Rời phiên</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Thu phóng</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Chọn ứng dụng</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Danh sách người tham gia</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Kết thúc phiên</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Tạm dừng truyền</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Khóa phiên</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Hủy chuyển người trình bày</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ghi lại</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Cửa sổ xem trước</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Chuyển người trình bày</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Trao quyền điều khiển</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Tên người trình bày: &lt;presenter_name&gt;
Tên của bạn: &lt;screen_name&gt;
ID phiên: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; đang kết nối lại.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; đang tạo phiên.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Mật khẩu: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>ID phiên: &lt;session_key&gt; &lt;session_password_text&gt;
Người tham gia: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt; đang điều khiển bàn phím và chuột từ xa.
Nhấn Ctrl + F12 để lấy lại quyền điều khiển bàn phím và chuột.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Đang chuyển người trình bày sang &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Cập nhật &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Đang cập nhật...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Cập nhật thất bại!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Phiên bản mới đã được lưu vào:
%1
Hãy cài đặt từ đó.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Người trình bày đã gửi cho bạn liên kết sau.
Bạn có muốn mở liên kết này trong trình duyệt không?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Người trình bày đã gửi cho bạn địa chỉ sau.
Đây không phải trang web nên sẽ không được mở.</translation>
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
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Đang kiểm tra kết nối...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Chủ đề:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Người tổ chức:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Người tham gia:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Bắt đầu:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Thời lượng:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID phiên:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Vui lòng chờ.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Phiên chưa bắt đầu.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Bạn sẽ được kết nối tự động
khi người tổ chức bắt đầu phiên.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Thông tin cuộc gọi hội nghị</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 giờ</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n giờ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n phút</numerusform>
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
        <translation>Bảng trắng</translation>
    </message>
</context>
</TS>
