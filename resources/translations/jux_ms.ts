<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Sedang keluar...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESI DIJEDA</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Alamat perkhidmatan web tidak dikonfigurasikan. Tetapkan %1 (dan %2 sebagai sandaran) dalam %3 atau dalam %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Adakah anda pasti ingin meninggalkan sesi?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Versi %1 tersedia. Muat turun sekarang?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Sila masukkan nama anda.</translation>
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
        <translation>Sila klik pautan di bawah untuk menyertai sesi &lt;app_name&gt; saya 

&lt;url_join_session&gt;

Sila masukkan maklumat sesi berikut apabila diminta: 
ID sesi: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Kata laluan sesi: &lt;session_password&gt;
&lt;pwd_line_end&gt;Log masuk sesi: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Sertai sesi &lt;app_name&gt; saya</translation>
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
        <translation>Hantar fail</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Anda ialah penganjur sesi yang baharu.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Peserta enggan menjadi penyampai.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Peserta telah menyertai sesi.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
telah menyertai sesi.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
telah meninggalkan sesi.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
kini penyampai</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
ialah penyampai</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Sesi tamat.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; enggan menjadi penyampai.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Profil Standard</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profil berjaya disimpan.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Tidak dapat menyimpan profil.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil berjaya dipadam.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profil tidak dapat dipadam daripada pelayan.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Pintasan</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Cari dalam:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nama fail:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Jenis fail:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Ke hadapan</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Folder induk</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Cipta folder baharu</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Paparan senarai</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Paparan terperinci</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Buka</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Simpan</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Pilih</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Simpan sebagai</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Cari folder</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Folder-folder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Semua fail (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Folder baharu</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Folder &amp;baharu</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Namakan semula</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Padam</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Tunjukkan fail &amp;tersembunyi</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bar sisi</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Tempat terkini</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Undur</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Maju</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Pergi ke folder induk</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Cipta sebuah folder baharu</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Tukar ke paparan senarai</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Tukar ke paparan terperinci</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 sudah wujud.
Adakah anda mahu menggantikannya?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fail tidak ditemui.
Sila pastikan nama fail yang diberi betul.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Folder tidak ditemui.
Sila pastikan nama folder yang diberi betul.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Adakah anda pasti mahu memadam “%1”?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>“%1” dilindungi daripada ditulis.
Adakah anda tetap mahu memadamnya?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Folder tidak dapat dipadam.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Buang</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Saiz</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Tarikh diubah suai</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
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
        <translation>Batal</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Tidak</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Guna</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Anda mempunyai kawalan jauh papan kekunci dan tetikus.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Kawalan jauh papan kekunci dan tetikus telah dinyahdayakan.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Kawalan jauh papan kekunci dan tetikus telah ditolak.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Peserta enggan memberi anda kawalan jauh.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Kawalan jauh papan kekunci dan tetikus dinyahdayakan.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
mempunyai kawalan jauh.
Tekan Ctrl + F12 untuk mendapatkan semula kawalan papan kekunci dan tetikus.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>tidak disokong</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>ralat %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Pengesahan gagal (nama pengguna atau kata laluan salah).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Akaun dilumpuhkan.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Bilangan maksimum sesi serentak telah dicapai.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID sesi tidak tersedia.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Nama yang anda gunakan terlalu panjang.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Versi protokol tidak disokong. Sila gunakan versi terkini.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Sesi belum bermula.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Bilangan maksimum peserta telah dicapai.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sesi telah dikunci.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; tidak dapat menyambung semula ke sesi. Sila pastikan anda disambungkan ke Internet dan sertai mesyuarat sekali lagi.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Permintaan pelayan tidak betul.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>ID sesi tidak betul. Sila semak dan cuba lagi.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Tidak dapat memulakan sesi sekarang. Sila cuba lagi kemudian.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Tidak dapat memulakan sesi.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Gagal menyertai sesi.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Tidak dapat bersambung ke pelayan &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Gagal menyertai sesi.
Tidak dapat berkomunikasi dengan pelayan.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sesi tamat.
Anda telah diputuskan oleh penyampai.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sesi dimulakan.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Sesi dimulakan.
Sesi sedang dirakam.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Sila tunggu...
Anda tidak dapat melihat skrin komputer jauh.
Komputer jauh mungkin memerlukan input setempat untuk meneruskan.</translation>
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
        <translation>Kawalan Akaun Pengguna (UAC) Windows aktif.
Sila tunggu...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Mahu akaun anda sendiri?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Percuma!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Hanya masukkan nama dan alamat e-mel anda, kemudian tekan butang OK, dan kami akan mencipta akaun percuma untuk anda dengan segera. Kami akan menghantar e-mel berserta butiran akaun anda.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nama Pertama</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nama Akhir</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Alamat E-mel</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata Laluan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Sila masukkan nama pertama anda.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Sila masukkan nama akhir anda.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Sila masukkan alamat e-mel anda.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Sila berikan alamat e-mel yang sah.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Sila masukkan kata laluan.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Kami telah mencipta akaun [appname] untuk anda.
Sila semak e-mel anda.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Alamat e-mel yang dinyatakan sudah digunakan.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Gagal mencipta akaun baharu.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Pemilihan Aplikasi</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Dengan ciri pemilihan aplikasi, anda boleh memilih tetingkap aplikasi yang ingin ditunjukkan atau disembunyikan.[newline][newline]Hanya nyahtanda tetingkap aplikasi yang ingin anda sembunyikan. [newline][newline]Tetingkap pratonton menunjukkan dengan tepat cara peserta melihat skrin anda.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Sembunyikan Semua</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tunjukkan Semua</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Klik untuk memilih warna lain bagi kawasan tersembunyi</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Pemilihan Aplikasi</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Versi baharu tersedia!
Adakah anda ingin menaik taraf sekarang?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Versi baharu tersedia! Versi ini mengandungi ciri baharu penting yang memerlukan kemas kini.
[app_name] akan keluar jika anda membatalkan kemas kini.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Tiada versi baharu tersedia!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Tunjukkan petua bantuan belon ini.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Permintaan Tukar Penyampai</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Anda diminta menjadi penyampai 
dan membenarkan kawalan jauh. Adakah anda terima?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Anda diminta menjadi penyampai.
Adakah anda terima?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Sebelum menerima dengan mengklik &quot;Ya&quot;, sila tutup semua tetingkap sulit.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Pemilihan Aplikasi</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>Sembang</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Sembang Kumpulan</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sembang</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kepada:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Hantar</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klik di sini untuk bersembang</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo syarikat</translation>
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
        <translation>[app_name] tidak dapat bersambung. Sila pastikan anda disambungkan ke Internet.
&lt;br&gt;&lt;br&gt;
Jika anda menggunakan perisian tembok api peribadi pada komputer anda, sila pastikan [app_name] didayakan dan dibenarkan bersambung ke Internet.
&lt;br&gt;&lt;br&gt;
Untuk arahan cara mendayakan [app_name] dalam tembok api peribadi anda, sila lawati laman web berikut:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Jika anda tiada tembok api peribadi, anda mungkin bekerja dalam rangkaian korporat dan [app_name] tidak dapat mengesan konfigurasi proksi secara automatik. Dalam kes ini, sila masukkan maklumat proksi secara manual.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Jika anda tidak mengetahui maklumat proksi rangkaian korporat anda, sila hubungi pentadbir sistem atau meja bantuan IT anda.
&lt;br/&gt;&lt;br/&gt;
Jika anda masih tidak dapat bersambung, sila cari penyelesaian dalam bahagian Sokongan di laman web kami atau hubungi Pasukan Sokongan [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Alamat Proksi</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port Proksi</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Jenis Proksi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Sila masukkan port proksi dari 1 hingga 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Tiada Proksi</translation>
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
        <translation>Pelayan proksi menolak sambungan. Sila semak nama pengguna dan kata laluan proksi.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Pelayan proksi tidak dapat dicapai. Sila semak alamat dan port proksi.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Bar Kawalan</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Aplikasi Baharu</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Bar Tugas &amp; Tetingkap Sistem</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Kertas Dinding</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Bar tugas dan tetingkap sistem</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Pemindahan Fail</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Pemindahan Fail</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Sentiasa gunakan untuk fail yang dipindahkan oleh pengguna ini</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Terima</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Tolak</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Fail dengan nama yang sama sudah wujud di lokasi ini. Fail baharu akan disimpan dengan nama bernombor. Adakah anda ingin meneruskan?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Sila masukkan folder untuk fail.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Folder tidak dapat dicipta. Sila pilih folder lain.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Seorang peserta</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Pilih direktori</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... dan %n fail lagi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 mahu memindahkan %n fail ke komputer anda.
Jumlah saiz semua fail ialah %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bait</translation>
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
        <translation>Untuk memindahkan fail kepada peserta, klik butang &quot;Tambah&quot;, pilih fail yang ingin dipindahkan, pilih penerima dan kemudian klik &quot;Hantar&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Pemindahan Fail</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Alih Keluar</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Penerima</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Hantar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Pilih fail</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Semua Fail (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Menghantar fail: %1  %2%
Kemajuan keseluruhan: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Menerima fail: %1 %2%
Kemajuan keseluruhan: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Papan putih membolehkan anda melukis pada skrin anda.[newline][newline]Klik kanan di mana-mana pada skrin untuk kembali kepada kursor tetikus biasa.[newline][newline]Anda juga boleh membenarkan peserta lain menggunakan papan putih.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Putih</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alatan</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Ketebalan</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pemadam</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Peserta</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Padam semua</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Semua pengguna</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Simpan Fail</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Tangan Bebas</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Garisan</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Segi empat tepat</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Segi empat tepat berisi</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elips</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Elips berisi</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Anak panah kanan</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Anak panah kiri</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Anak panah kanan berisi</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Anak panah kiri berisi</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Penuding laser</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Gambar tidak dapat disimpan ke
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Untuk menyertai sesi anda, peserta perlu membuka URL log masuk dalam pelayar, memasukkan ID sesi, kata laluan sesi (hanya jika anda mendayakannya) dan nama mereka, kemudian klik butang Sertai Sesi. Beberapa saat kemudian, peserta akan melihat skrin anda.</translation>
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
        <translation>Sambungan dengan pelayan terputus. Cuba memulihkannya.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sesi akan tamat dalam
10 minit.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sesi akan tamat dalam
5 minit.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sesi akan tamat dalam
satu minit.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Menunggu penyampai...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Menyambung ke sesi...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sertai Sesi</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Sertai Sesi</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Untuk menyertai sesi, minta ID sesi 9 digit daripada penganjur dan masukkannya di sini.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sertai Sesi</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID Sesi</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Nama Anda</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Adakah anda pasti ingin keluar daripada aplikasi?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Adakah anda pasti ingin meninggalkan sesi?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Penganjur sedang meninggalkan sesi</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Anda ialah penyampai dan penganjur sesi. Apabila anda meninggalkan sesi, sesi tamat untuk semua peserta.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Anda ialah penganjur sesi. Apabila meninggalkan sesi, anda boleh menamatkan sesi untuk semua peserta atau menukar peranan penganjur kepada orang lain.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Apakah yang ingin anda lakukan?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Kembali ke sesi.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Tamatkan sesi untuk semua.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Tukar peranan penganjur kepada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Penyampai)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Beri Kawalan</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Nyahdayakan (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Tukar Penyampai</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Batalkan Tukar Penyampai</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>“tiada penonton”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Mesej</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Menukar penyampai...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Tetapkan sebagai Lalai</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Proksi ini memerlukan pengesahan</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proksi atau akses Internet anda dilindungi kata laluan.

Sila masukkan nama dan kata laluan yang anda gunakan untuk bersambung ke Internet atau log masuk ke Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nama Pengguna Proksi</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Kata Laluan Proksi</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Nama pengguna, kata laluan dan domain proksi hanya boleh mengandungi huruf Eropah Barat. Sila semak apa yang anda taip.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Kepada:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Hantar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tampal</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tampal</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Permintaan Kawalan Jauh</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ya, beri kawalan jauh</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Untuk mendapatkan semula kawalan papan kekunci dan tetikus, tekan Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Adakah anda ingin memberi kawalan papan kekunci dan tetikus kepada %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Papan Kekunci Jauh</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Anda sedang mengawal komputer Linux dari jauh. Gabungan kekunci jauh belum disokong untuk Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Gabungan Kekunci Jauh</translation>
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
        <translation>t/b</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Mulakan Sesi</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Mulakan Sesi</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Sesi Berjadual Hari Ini</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Anda tiada kebenaran untuk mencipta sesi.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Memuatkan...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Tiada sesi berjadual.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Harian</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Tidak dapat menjadualkan sesi. Ralat pelayan.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Anda telah mencapai had sesi berjadual.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Tidak dapat menjadualkan sesi. Sesi ini sudah dijadualkan.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Kemas kini gagal kerana sesi telah dipadam.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Kemas kini gagal kerana sesi sedang berjalan.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Pemadaman gagal kerana sesi sedang berjalan.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Tidak dapat berkomunikasi dengan pelayan.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Baharu</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Mula</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n jam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n jam</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Isnin</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Selasa</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Rabu</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Khamis</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Jumaat</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabtu</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Ahad</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sesi tamat</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesi telah tamat.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Adakah anda ingin menggunakan [app_name] sendiri?&lt;br&gt;Klik pautan untuk memuat turun perisian penganjur.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Sila masukkan ID sesi.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Sila masukkan ID sesi 9 digit.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Senarai Peserta</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Minta tetamu anda pergi ke URL log masuk dan masukkan ID sesi 9 digit atau klik ikon berikut untuk menjemput peserta:[newline][icon1][newline][newline]Untuk menukar penyampai, klik menu lungsur dan pilih penyampai baharu. Untuk membenarkan kawalan jauh, klik menu lungsur dan pilih peserta yang akan dapat mengawal papan kekunci dan tetikus anda.[newline][newline]Bar kawalan sesi membolehkan anda menjeda, merakam dan mengunci sesi.[newline][newline]Bar menu utama membolehkan anda menggunakan ciri tambahan seperti papan putih, sembang dan pemindahan fail.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Minta tetamu anda memasukkan ID sesi 9 digit atau klik ikon berikut untuk menjemput peserta:[newline][icon1][newline][newline]Untuk menukar penyampai, klik menu lungsur dan pilih penyampai baharu. Untuk membenarkan kawalan jauh, klik menu lungsur dan pilih peserta yang akan dapat mengawal papan kekunci dan tetikus anda.[newline][newline]Bar kawalan sesi membolehkan anda menjeda, merakam dan mengunci sesi.[newline][newline]Bar menu utama membolehkan anda menggunakan ciri tambahan seperti papan putih, sembang dan pemindahan fail.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Senarai Peserta</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata Laluan</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Log Masuk</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Penyampai</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kawalan</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Masa yang tinggal untuk peserta pertama menyertai.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Namakan Semula</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Putuskan Sambungan</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Hantar URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Tukar warna</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>E-melkan Maklumat Sesi</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Salin/Tampal Maklumat Sesi</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Salin/Tampal ID Sesi</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Masukkan nama baharu</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Adakah anda pasti ingin memutuskan sambungan 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Tiada emotikon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Saya setuju</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Saya tidak setuju</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Tolong lebih cepat</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Tolong lebih perlahan</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Saya berpuas hati</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Saya tidak berpuas hati</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Saya ada soalan</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Saya ingin berkata sesuatu</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Tidak hadir</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Sesi ini dilindungi kata laluan.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Sila masukkan kata laluan sesi.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID Sesi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata Laluan</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sertai Sesi</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Penyampai</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Penonton</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Nyahdayakan Perkhidmatan</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Dayakan Perkhidmatan</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Ciri</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kualiti Gambar</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Kelajuan terbaik</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Kualiti terbaik</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Pembinaan skrin segera</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala Penyampai</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Tetapkan</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Pemindahan Fail</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Putih</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rakaman</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sembang</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Senarai Peserta</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Penuding</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Teruskan</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Mula Merakam</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Henti Merakam</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kunci</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Buka Kunci</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Hidupkan Zum</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Matikan Zum</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Tamatkan Sesi</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Tinggalkan Sesi</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Adakah anda pasti ingin menamatkan sesi?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Adakah anda pasti ingin meninggalkan sesi?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Bar Alat Sesi</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Keutamaan</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasi</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Nyahdayakan Kesan Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Tunjukkan panel sentiasa di atas</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Mulakan bersama komputer</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Tunjukkan petua bantuan belon</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Cipta log sambungan</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala Penyampai</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Teks Jeda</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Lokasi Rakaman Disimpan</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Maklumat Proksi</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Alamat Proksi</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port Proksi</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Jenis Proksi</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Semak kemas kini</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] versi [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Pilih lokasi untuk menyimpan sesi yang dirakam</translation>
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
        <translation>Nama pengguna dan/atau kata laluan yang anda masukkan 
tidak betul. Sila semak maklumat yang anda masukkan
di bawah Maklumat Akaun.
Atau, adakah anda ingin memulakan sesi sekarang 
dengan ciri asas menggunakan akaun percuma terbina dalam?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Gunakan profil standard</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fon</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Tebal</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Condong</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Garis Bawah</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Mulakan Sesi</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sertai Sesi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Penjadual</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Pengurus Profil</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Maklumat Akaun</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Tinggalkan Sesi</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zum</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sembang</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Pemindahan Fail</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Pemilihan Aplikasi</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Putih</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Senarai Peserta</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Tamatkan Sesi</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Jeda Penghantaran</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Kunci Sesi</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Batalkan Tukar Penyampai</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rakaman</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Tetingkap Pratonton</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Tukar Penyampai</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Beri Kawalan</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Nama Penyampai: &lt;presenter_name&gt;
Nama Anda: &lt;screen_name&gt;
ID Sesi: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; sedang menyambung semula.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; sedang mencipta sesi.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Kata laluan: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>ID Sesi: &lt;session_key&gt; &lt;session_password_text&gt;
Peserta: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Kawalan jauh papan kekunci dan tetikus oleh &lt;viewer_name&gt;.
Tekan Ctrl + F12 untuk mendapatkan semula kawalan papan kekunci dan tetikus.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Menukar penyampai kepada &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Kemas kini &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Mengemas kini...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Kemas kini gagal!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Versi baharu telah disimpan ke:
%1
Pasangkannya dari sana.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Penyampai telah menghantar pautan berikut kepada anda.
Adakah anda ingin membuka pautan ini dalam pelayar anda?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Penyampai telah menghantar alamat berikut kepada anda.
Ia bukan halaman web dan tidak dibuka.</translation>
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
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Menguji sambungan...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Topik:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Penganjur:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Peserta:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Mula:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Tempoh:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID Sesi:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Sila tunggu.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sesi belum bermula.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Anda akan disambungkan secara automatik
apabila penganjur memulakan sesi.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Maklumat Panggilan Persidangan</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 jam</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n jam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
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
        <translation>Papan Putih</translation>
    </message>
</context>
</TS>
