<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>กำลังออก...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>เซสชันหยุดชั่วคราว</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>ไม่ได้กำหนดค่าที่อยู่ของบริการเว็บ ตั้งค่า %1 (และ %2 เป็นที่อยู่สำรอง) ใน %3 หรือใน %4</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการออกจากเซสชัน</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>มีเวอร์ชัน %1 แล้ว ดาวน์โหลดตอนนี้หรือไม่</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>โปรดป้อนชื่อของคุณ</translation>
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
        <translation>โปรดคลิกลิงก์ด้านล่างเพื่อเข้าร่วมเซสชัน &lt;app_name&gt; ของฉัน 

&lt;url_join_session&gt;

โปรดป้อนข้อมูลเซสชันต่อไปนี้เมื่อระบบขอ: 
ID เซสชัน: &lt;session_key&gt;
&lt;pwd_line_beg&gt;รหัสผ่านเซสชัน: &lt;session_password&gt;
&lt;pwd_line_end&gt;การเข้าสู่ระบบเซสชัน: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>เข้าร่วมเซสชัน &lt;app_name&gt; ของฉัน</translation>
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
        <translation>ส่งไฟล์</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>คุณเป็นผู้จัดเซสชันคนใหม่</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>ผู้เข้าร่วมปฏิเสธที่จะเป็นผู้นำเสนอ</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>ผู้เข้าร่วมได้เข้าร่วมเซสชันแล้ว</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
เข้าร่วมเซสชันแล้ว</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
ออกจากเซสชันแล้ว</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
เป็นผู้นำเสนอแล้วในขณะนี้</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
เป็นผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>เซสชันสิ้นสุดแล้ว</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; ปฏิเสธที่จะเป็นผู้นำเสนอ</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>โปรไฟล์มาตรฐาน</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>บันทึกโปรไฟล์เรียบร้อยแล้ว</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>ไม่สามารถบันทึกโปรไฟล์ได้</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>ลบโปรไฟล์เรียบร้อยแล้ว</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>ไม่สามารถลบโปรไฟล์ออกจากเซิร์ฟเวอร์ได้</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ทางลัด</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>ค้นหาใน:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ชื่อไฟล์(&amp;N):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ชนิดไฟล์:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>ไปข้างหน้า</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>โฟลเดอร์หลัก</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>สร้างโฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>มุมมองรายการ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>มุมมองรายละเอียด</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>เปิด(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>บันทึก(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>เลือก(&amp;C)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ค้นหาโฟลเดอร์</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>โฟลเดอร์:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>โฟลเดอร์ใหม่(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>เปลี่ยนชื่อ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ลบ(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>แสดงไฟล์ที่ซ่อน(&amp;H)</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>แถบด้านข้าง</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>ตำแหน่งล่าสุด</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>กลับไปก่อนหน้า</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>ไปถัดไป</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>ไปยังโฟลเดอร์หลัก</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>สร้างโฟลเดอร์ใหม่หนึ่งโฟลเดอร์</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>เปลี่ยนเป็นมุมมองรายการ</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>เปลี่ยนเป็นมุมมองรายละเอียด</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 มีอยู่แล้ว
คุณต้องการแทนที่หรือไม่</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ไม่พบไฟล์
โปรดตรวจสอบว่าระบุชื่อไฟล์ถูกต้อง</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ไม่พบโฟลเดอร์
โปรดตรวจสอบว่าระบุชื่อโฟลเดอร์ถูกต้อง</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบ “%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>“%1” ถูกป้องกันการเขียน
คุณต้องการลบหรือไม่</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>ไม่สามารถลบโฟลเดอร์ได้</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>วันที่แก้ไข</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>คอมพิวเตอร์</translation>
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
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ใช่(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>ไม่(&amp;N)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>คุณได้รับการควบคุมแป้นพิมพ์และเมาส์ระยะไกลแล้ว</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>ปิดใช้งานการควบคุมแป้นพิมพ์และเมาส์ระยะไกลแล้ว</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>การควบคุมแป้นพิมพ์และเมาส์ระยะไกลถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>ผู้เข้าร่วมปฏิเสธที่จะให้การควบคุมระยะไกลแก่คุณ</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>ปิดใช้งานการควบคุมแป้นพิมพ์และเมาส์ระยะไกล</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
มีการควบคุมระยะไกล
กด Ctrl + F12 เพื่อเรียกคืนการควบคุมแป้นพิมพ์และเมาส์</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>ไม่รองรับ</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>ข้อผิดพลาด %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>การรับรองความถูกต้องล้มเหลว (ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง)</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>บัญชีถูกปิดใช้งาน</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>ถึงจำนวนเซสชันพร้อมกันสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID เซสชันไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>ชื่อที่คุณใช้ยาวเกินไป</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>ไม่รองรับเวอร์ชันโพรโทคอลนี้ โปรดใช้เวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>เซสชันยังไม่เริ่ม</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>ถึงจำนวนผู้เข้าร่วมสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>เซสชันถูกล็อก</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; ไม่สามารถเชื่อมต่อกับเซสชันอีกครั้งได้ โปรดตรวจสอบว่าคุณเชื่อมต่ออินเทอร์เน็ตอยู่ แล้วเข้าร่วมการประชุมอีกครั้ง</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>คำขอเซิร์ฟเวอร์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>ID เซสชันไม่ถูกต้อง โปรดตรวจสอบแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>ไม่สามารถเริ่มเซสชันได้ในขณะนี้ โปรดลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>ไม่สามารถเริ่มเซสชันได้</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>เข้าร่วมเซสชันไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ &lt;app_name&gt; ได้</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>เข้าร่วมเซสชันไม่สำเร็จ
ไม่สามารถติดต่อกับเซิร์ฟเวอร์ได้</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>เซสชันสิ้นสุดแล้ว
ผู้นำเสนอได้ตัดการเชื่อมต่อคุณ</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>เริ่มเซสชันแล้ว</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>เริ่มเซสชันแล้ว
กำลังบันทึกเซสชัน</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>โปรดรอสักครู่...
คุณไม่สามารถดูหน้าจอของคอมพิวเตอร์ระยะไกลได้
คอมพิวเตอร์ระยะไกลอาจต้องการการป้อนข้อมูลภายในเครื่องเพื่อดำเนินการต่อ</translation>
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
        <translation>การควบคุมบัญชีผู้ใช้ (UAC) ของ Windows เปิดใช้งานอยู่
โปรดรอสักครู่...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>คุณต้องการมีบัญชีของคุณเองหรือไม่</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>ฟรี!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>เพียงป้อนชื่อและที่อยู่อีเมลของคุณแล้วกดปุ่ม ตกลง เราจะสร้างบัญชีฟรีให้คุณทันที และจะส่งอีเมลพร้อมรายละเอียดบัญชีให้คุณ</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>นามสกุล</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>ที่อยู่อีเมล</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>โปรดป้อนชื่อของคุณ</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>โปรดป้อนนามสกุลของคุณ</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>โปรดป้อนที่อยู่อีเมลของคุณ</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>โปรดระบุที่อยู่อีเมลที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>โปรดป้อนรหัสผ่าน</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>เราได้สร้างบัญชี [appname] ให้คุณแล้ว
โปรดตรวจสอบอีเมลของคุณ</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>ที่อยู่อีเมลที่ระบุถูกใช้งานแล้ว</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>ไม่สามารถสร้างบัญชีใหม่ได้</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>การเลือกแอปพลิเคชัน</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>คุณสามารถเลือกได้ว่าจะแสดงหรือซ่อนหน้าต่างแอปพลิเคชันใดด้วยคุณลักษณะการเลือกแอปพลิเคชัน[newline][newline]เพียงยกเลิกการเลือกหน้าต่างแอปพลิเคชันที่คุณต้องการซ่อน [newline][newline]หน้าต่างแสดงตัวอย่างจะแสดงหน้าจอของคุณตามที่ผู้เข้าร่วมเห็นทุกประการ[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>จอภาพ %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>ซ่อนทั้งหมด</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>แสดงทั้งหมด</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>คลิกเพื่อเลือกสีอื่นสำหรับพื้นที่ที่ซ่อน</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>การเลือกแอปพลิเคชัน</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>มีเวอร์ชันใหม่!
คุณต้องการอัปเกรดตอนนี้หรือไม่</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>มีเวอร์ชันใหม่! ซึ่งมีคุณลักษณะใหม่ที่สำคัญที่ต้องอัปเดต
[app_name] จะปิดลงหากคุณยกเลิกการอัปเดต</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>ไม่มีเวอร์ชันใหม่!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>แสดงคำแนะนำแบบบอลลูนนี้</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>คำขอเปลี่ยนผู้นำเสนอ</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>คุณได้รับคำขอให้เป็นผู้นำเสนอ 
และอนุญาตการควบคุมระยะไกล คุณยอมรับหรือไม่</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>คุณได้รับคำขอให้เป็นผู้นำเสนอ
คุณยอมรับหรือไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>ก่อนยอมรับโดยคลิก &quot;ใช่&quot; โปรดปิดหน้าต่างที่เป็นความลับทั้งหมด</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>การเลือกแอปพลิเคชัน</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>แชท</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>แชทกลุ่ม</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>แชท</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>ถึง:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>คลิกที่นี่เพื่อแชท</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>โลโก้บริษัท</translation>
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
        <translation>[app_name] ไม่สามารถเชื่อมต่อได้ โปรดตรวจสอบว่าคุณเชื่อมต่ออินเทอร์เน็ตอยู่
&lt;br&gt;&lt;br&gt;
หากคุณใช้ซอฟต์แวร์ไฟร์วอลล์ส่วนบุคคลบนคอมพิวเตอร์ โปรดตรวจสอบว่าได้เปิดใช้งาน [app_name] และอนุญาตให้เชื่อมต่ออินเทอร์เน็ตแล้ว
&lt;br&gt;&lt;br&gt;
หากต้องการคำแนะนำเกี่ยวกับวิธีเปิดใช้งาน [app_name] ในไฟร์วอลล์ส่วนบุคคล โปรดไปที่เว็บไซต์ต่อไปนี้:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
หากคุณไม่มีไฟร์วอลล์ส่วนบุคคล คุณอาจทำงานอยู่ในเครือข่ายองค์กรและ [app_name] ไม่สามารถตรวจหาการกำหนดค่าพร็อกซีโดยอัตโนมัติได้ ในกรณีนี้ โปรดป้อนข้อมูลพร็อกซีด้วยตนเอง</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>หากคุณไม่ทราบข้อมูลพร็อกซีของเครือข่ายองค์กร โปรดติดต่อผู้ดูแลระบบหรือฝ่ายช่วยเหลือด้านไอที
&lt;br/&gt;&lt;br/&gt;
หากยังไม่สามารถเชื่อมต่อได้ โปรดค้นหาวิธีแก้ไขในส่วนการสนับสนุนบนเว็บไซต์ของเรา หรือติดต่อทีมสนับสนุนของ [app_name]
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>ที่อยู่พร็อกซี</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>พอร์ตพร็อกซี</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>ประเภทพร็อกซี</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>โปรดป้อนพอร์ตพร็อกซีตั้งแต่ 1 ถึง 65535</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>ไม่ใช้พร็อกซี</translation>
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
        <translation>เซิร์ฟเวอร์พร็อกซีปฏิเสธการเชื่อมต่อ โปรดตรวจสอบชื่อผู้ใช้และรหัสผ่านพร็อกซี</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>ไม่สามารถติดต่อเซิร์ฟเวอร์พร็อกซีได้ โปรดตรวจสอบที่อยู่และพอร์ตพร็อกซี</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>แถบควบคุม</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>แอปพลิเคชันใหม่</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>เดสก์ท็อป</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>แถบงาน &amp; หน้าต่างระบบ</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>วอลเปเปอร์</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>แถบงานและหน้าต่างระบบ</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>ใช้กับไฟล์ที่ผู้ใช้นี้ถ่ายโอนเสมอ</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>ยอมรับ</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>ปฏิเสธ</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> มีไฟล์ชื่อเดียวกันอยู่แล้วในตำแหน่งนี้ ไฟล์ใหม่จะถูกบันทึกด้วยชื่อที่มีหมายเลขกำกับ คุณต้องการดำเนินการต่อหรือไม่</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>โปรดป้อนโฟลเดอร์สำหรับไฟล์</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ได้ โปรดเลือกโฟลเดอร์อื่น</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>ผู้เข้าร่วม</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>เลือกไดเรกทอรี</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... และไฟล์อื่นอีก %n ไฟล์</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 ต้องการถ่ายโอนไฟล์ %n ไฟล์มายังคอมพิวเตอร์ของคุณ
ขนาดรวมของไฟล์ทั้งหมดคือ %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>ไบต์</translation>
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
        <translation>หากต้องการถ่ายโอนไฟล์ให้ผู้เข้าร่วม ให้คลิกปุ่ม &quot;เพิ่ม&quot; เลือกไฟล์ที่ต้องการถ่ายโอน เลือกผู้รับ แล้วคลิก &quot;ส่ง&quot;[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>ผู้รับ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>เลือกไฟล์</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>กำลังส่งไฟล์: %1  %2%
ความคืบหน้าทั้งหมด: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>กำลังรับไฟล์: %1 %2%
ความคืบหน้าทั้งหมด: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>ไวท์บอร์ดช่วยให้คุณวาดบนหน้าจอได้[newline][newline]คลิกขวาที่ใดก็ได้บนหน้าจอเพื่อกลับไปใช้ตัวชี้เมาส์ปกติ[newline][newline]คุณยังสามารถอนุญาตให้ผู้เข้าร่วมคนอื่นใช้ไวท์บอร์ดได้[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ไวท์บอร์ด</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>เครื่องมือ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>สี</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>ความหนา</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ยางลบ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>ผู้เข้าร่วม</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>ผู้ใช้ทั้งหมด</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>บันทึกไฟล์</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>วาดอิสระ</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>เส้น</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>สี่เหลี่ยมผืนผ้า</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>สี่เหลี่ยมผืนผ้าทึบ</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>วงรี</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>วงรีทึบ</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>ลูกศรขวา</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>ลูกศรซ้าย</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>ลูกศรขวาทึบ</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>ลูกศรซ้ายทึบ</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>ตัวชี้เลเซอร์</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>ไม่สามารถบันทึกรูปภาพไปยัง
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>ในการเข้าร่วมเซสชันของคุณ ผู้เข้าร่วมต้องเปิด URL สำหรับเข้าสู่ระบบในเบราว์เซอร์ ป้อน ID เซสชัน รหัสผ่านเซสชัน (เฉพาะเมื่อคุณเปิดใช้) และชื่อของตน แล้วคลิกปุ่ม เข้าร่วมเซสชัน ไม่กี่วินาทีต่อมา ผู้เข้าร่วมจะเห็นหน้าจอของคุณ</translation>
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
        <translation>การเชื่อมต่อกับเซิร์ฟเวอร์ขาดหาย กำลังพยายามเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>เซสชันจะหมดอายุใน
10 นาที</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>เซสชันจะหมดอายุใน
5 นาที</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>เซสชันจะหมดอายุใน
1 นาที</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>กำลังรอผู้นำเสนอ...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>กำลังเชื่อมต่อกับเซสชัน...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>เข้าร่วมเซสชัน</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>เข้าร่วมเซสชัน</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>หากต้องการเข้าร่วมเซสชัน ให้ขอ ID เซสชัน 9 หลักจากผู้จัดแล้วป้อนที่นี่</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>เข้าร่วมเซสชัน</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID เซสชัน</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>ชื่อของคุณ</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการออกจากแอปพลิเคชัน</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการออกจากเซสชัน</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>ผู้จัดกำลังออกจากเซสชัน</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>คุณเป็นผู้นำเสนอและผู้จัดเซสชัน เมื่อคุณออก เซสชันจะสิ้นสุดสำหรับผู้เข้าร่วมทุกคน</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>คุณเป็นผู้จัดเซสชัน เมื่อออกจากเซสชัน คุณสามารถสิ้นสุดเซสชันสำหรับผู้เข้าร่วมทุกคน หรือโอนบทบาทผู้จัดให้ผู้อื่นได้</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>คุณต้องการทำอะไร</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>กลับไปยังเซสชัน</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>สิ้นสุดเซสชันสำหรับทุกคน</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>โอนบทบาทผู้จัดให้</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (ผู้นำเสนอ)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>ให้การควบคุม</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>ปิดใช้งาน (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>เปลี่ยนผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>ยกเลิกการเปลี่ยนผู้นำเสนอ</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>(ไม่มีผู้ชม)</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>ข้อความ</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>กำลังเปลี่ยนผู้นำเสนอ...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>ตั้งเป็นค่าเริ่มต้น</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>พร็อกซีนี้ต้องการการรับรองความถูกต้อง</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>พร็อกซีหรือการเข้าถึงอินเทอร์เน็ตของคุณมีการป้องกันด้วยรหัสผ่าน

โปรดป้อนชื่อและรหัสผ่านที่คุณใช้เชื่อมต่ออินเทอร์เน็ตหรือเข้าสู่ระบบ Windows</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>ชื่อผู้ใช้พร็อกซี</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>รหัสผ่านพร็อกซี</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>โดเมน</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>ชื่อผู้ใช้ รหัสผ่าน และโดเมนของพร็อกซีใช้ได้เฉพาะตัวอักษรยุโรปตะวันตกเท่านั้น โปรดตรวจสอบสิ่งที่คุณพิมพ์</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>ถึง:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>ตัด</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>ตัด</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>คำขอควบคุมระยะไกล</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>ใช่ ให้การควบคุมระยะไกล</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>หากต้องการเรียกคืนการควบคุมแป้นพิมพ์และเมาส์ ให้กด Ctrl+F12</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>คุณต้องการให้ %1 ควบคุมแป้นพิมพ์และเมาส์หรือไม่</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>แป้นพิมพ์ระยะไกล</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>คุณกำลังควบคุมคอมพิวเตอร์ Linux ระยะไกล ยังไม่รองรับชุดแป้นระยะไกลสำหรับ Linux[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>ชุดแป้นระยะไกล</translation>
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
        <translation>ไม่มี</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>เซสชันที่กำหนดไว้วันนี้</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>คุณไม่มีสิทธิ์สร้างเซสชัน</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>ไม่มีเซสชันที่กำหนดไว้</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>ทุกวัน</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>ไม่สามารถกำหนดเวลาเซสชันได้ เซิร์ฟเวอร์ผิดพลาด</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>คุณกำหนดเวลาเซสชันครบจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>ไม่สามารถกำหนดเวลาเซสชันได้ เซสชันนี้ถูกกำหนดเวลาไว้แล้ว</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>อัปเดตไม่สำเร็จเนื่องจากเซสชันถูกลบแล้ว</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>อัปเดตไม่สำเร็จเนื่องจากเซสชันกำลังดำเนินอยู่</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>ลบไม่สำเร็จเนื่องจากเซสชันกำลังดำเนินอยู่</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>ไม่สามารถติดต่อกับเซิร์ฟเวอร์ได้</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n นาที</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n ชั่วโมง</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ชั่วโมง</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>วันจันทร์</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>วันอังคาร</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>วันพุธ</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>วันพฤหัสบดี</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>วันศุกร์</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>วันเสาร์</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>วันอาทิตย์</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>เซสชันสิ้นสุด</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>เซสชันสิ้นสุดแล้ว</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>คุณต้องการใช้ [app_name] ด้วยตัวเองหรือไม่&lt;br&gt;คลิกลิงก์เพื่อดาวน์โหลดซอฟต์แวร์สำหรับผู้จัด</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>โปรดป้อน ID เซสชัน</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>โปรดป้อน ID เซสชัน 9 หลัก</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>รายชื่อผู้เข้าร่วม</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>แจ้งให้แขกของคุณไปที่ URL สำหรับเข้าสู่ระบบและป้อน ID เซสชัน 9 หลัก หรือคลิกไอคอนต่อไปนี้เพื่อเชิญผู้เข้าร่วม:[newline][icon1][newline][newline]หากต้องการเปลี่ยนผู้นำเสนอ ให้คลิกเมนูแบบเลื่อนลงแล้วเลือกผู้นำเสนอคนใหม่ หากต้องการอนุญาตการควบคุมระยะไกล ให้คลิกเมนูแบบเลื่อนลงแล้วเลือกผู้เข้าร่วมที่จะควบคุมแป้นพิมพ์และเมาส์ของคุณได้[newline][newline]แถบควบคุมเซสชันช่วยให้คุณหยุดชั่วคราว บันทึก และล็อกเซสชันได้[newline][newline]แถบเมนูหลักช่วยให้คุณใช้คุณลักษณะเพิ่มเติม เช่น ไวท์บอร์ด แชท และการถ่ายโอนไฟล์[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>แจ้งให้แขกของคุณป้อน ID เซสชัน 9 หลัก หรือคลิกไอคอนต่อไปนี้เพื่อเชิญผู้เข้าร่วม:[newline][icon1][newline][newline]หากต้องการเปลี่ยนผู้นำเสนอ ให้คลิกเมนูแบบเลื่อนลงแล้วเลือกผู้นำเสนอคนใหม่ หากต้องการอนุญาตการควบคุมระยะไกล ให้คลิกเมนูแบบเลื่อนลงแล้วเลือกผู้เข้าร่วมที่จะควบคุมแป้นพิมพ์และเมาส์ของคุณได้[newline][newline]แถบควบคุมเซสชันช่วยให้คุณหยุดชั่วคราว บันทึก และล็อกเซสชันได้[newline][newline]แถบเมนูหลักช่วยให้คุณใช้คุณลักษณะเพิ่มเติม เช่น ไวท์บอร์ด แชท และการถ่ายโอนไฟล์[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>รายชื่อผู้เข้าร่วม</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>เซสชัน</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>ผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>การควบคุม</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>เวลาที่เหลือให้ผู้เข้าร่วมคนแรกเข้าร่วม</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>ตัดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>ส่ง URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>เปลี่ยนสี</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>ส่งข้อมูลเซสชันทางอีเมล</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>คัดลอก/วางข้อมูลเซสชัน</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>คัดลอก/วาง ID เซสชัน</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>ป้อนชื่อใหม่</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการตัดการเชื่อมต่อ 
 &lt;participant&gt;</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>ไม่มีอีโมติคอน</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>ฉันเห็นด้วย</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>ฉันไม่เห็นด้วย</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>เร็วขึ้นหน่อย</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>ช้าลงหน่อย</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>ฉันพอใจ</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>ฉันไม่พอใจ</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>ฉันมีคำถาม</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>ฉันอยากพูดอะไรบางอย่าง</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>ไม่อยู่</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>เซสชันนี้มีการป้องกันด้วยรหัสผ่าน</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>โปรดป้อนรหัสผ่านเซสชัน</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID เซสชัน</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>เข้าร่วมเซสชัน</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>ผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>ผู้ชม</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>ปิดใช้งานบริการ</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>เปิดใช้งานบริการ</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>คุณลักษณะ</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>คุณภาพภาพ</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>ความเร็วสูงสุด</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>คุณภาพดีที่สุด</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>สร้างหน้าจอทันที</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>มาตราส่วนผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ไวท์บอร์ด</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>การบันทึก</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>แชท</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>รายชื่อผู้เข้าร่วม</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>ตัวชี้</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ล็อก</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ปลดล็อก</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>เปิดการซูม</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>ปิดการซูม</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>สิ้นสุดเซสชัน</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>ออกจากเซสชัน</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการสิ้นสุดเซสชัน</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการออกจากเซสชัน</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>แถบเครื่องมือเซสชัน</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>การกำหนดลักษณะ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>การกำหนดค่า</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>ปิดใช้งานเอฟเฟกต์ Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>แสดงแผงอยู่บนสุดเสมอ</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>เริ่มโปรแกรมเมื่อเปิดคอมพิวเตอร์</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>แสดงคำแนะนำแบบบอลลูน</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>สร้างบันทึกการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>มาตราส่วนผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>ข้อความขณะหยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>ตำแหน่งจัดเก็บการบันทึก</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>ข้อมูลพร็อกซี</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>ที่อยู่พร็อกซี</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>พอร์ตพร็อกซี</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>ประเภทพร็อกซี</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>ตรวจหาการอัปเดต</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] เวอร์ชัน [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>เลือกตำแหน่งที่จะจัดเก็บเซสชันที่บันทึกไว้</translation>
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
        <translation>ชื่อผู้ใช้และ/หรือรหัสผ่านที่คุณป้อน 
ไม่ถูกต้อง โปรดตรวจสอบข้อมูลที่คุณป้อน
ในข้อมูลบัญชี
หรือคุณต้องการเริ่มเซสชันตอนนี้ 
ด้วยคุณลักษณะพื้นฐานโดยใช้บัญชีฟรีในตัวหรือไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>ใช้โปรไฟล์มาตรฐาน</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>แบบอักษร</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>ตัวหนา(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>ตัวเอียง(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>ขีดเส้นใต้(&amp;U)</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>แผง</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>เข้าร่วมเซสชัน</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>ตัวจัดกำหนดการ</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>ตัวจัดการโปรไฟล์</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>ข้อมูลบัญชี</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>ออกจากเซสชัน</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ซูม</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>แชท</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>การเลือกแอปพลิเคชัน</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ไวท์บอร์ด</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>รายชื่อผู้เข้าร่วม</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>สิ้นสุดเซสชัน</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>หยุดการส่งชั่วคราว</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>ล็อกเซสชัน</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>ยกเลิกการเปลี่ยนผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>การบันทึก</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>หน้าต่างแสดงตัวอย่าง</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>เปลี่ยนผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>ให้การควบคุม</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>ชื่อผู้นำเสนอ: &lt;presenter_name&gt;
ชื่อของคุณ: &lt;screen_name&gt;
ID เซสชัน: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; กำลังเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; กำลังสร้างเซสชัน</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>รหัสผ่าน: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>ID เซสชัน: &lt;session_key&gt; &lt;session_password_text&gt;
ผู้เข้าร่วม: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt; กำลังควบคุมแป้นพิมพ์และเมาส์ระยะไกล
กด Ctrl + F12 เพื่อเรียกคืนการควบคุมแป้นพิมพ์และเมาส์</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>กำลังเปลี่ยนผู้นำเสนอเป็น &lt;viewer_name&gt;</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>การอัปเดต &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>กำลังอัปเดต...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>อัปเดตไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>บันทึกเวอร์ชันใหม่ไว้ที่:
%1
โปรดติดตั้งจากตำแหน่งนั้น</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>ผู้นำเสนอส่งลิงก์ต่อไปนี้ให้คุณ
คุณต้องการเปิดลิงก์นี้ในเบราว์เซอร์หรือไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>ผู้นำเสนอส่งที่อยู่ต่อไปนี้ให้คุณ
ที่อยู่นี้ไม่ใช่หน้าเว็บและจะไม่ถูกเปิด</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>velmio::ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>กำลังทดสอบการเชื่อมต่อ...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>หัวข้อ:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>ผู้จัด:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>ผู้เข้าร่วม:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>เริ่ม:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>ระยะเวลา:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID เซสชัน:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>โปรดรอสักครู่</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>เซสชันยังไม่เริ่ม</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>คุณจะเชื่อมต่อโดยอัตโนมัติ
เมื่อผู้จัดเริ่มเซสชัน</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>ข้อมูลการประชุมทางโทรศัพท์</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 ชั่วโมง</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n ชั่วโมง</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n นาที</numerusform>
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
        <translation>ไวท์บอร์ด</translation>
    </message>
</context>
</TS>
