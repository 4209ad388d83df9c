<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Keluar...</translation>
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
        <translation>Alamat layanan web belum dikonfigurasi. Atur %1 (dan %2 sebagai cadangan) di %3 atau di %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Yakin ingin meninggalkan sesi?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Versi %1 tersedia. Unduh sekarang?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Masukkan nama Anda.</translation>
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
        <translation>Silakan klik tautan di bawah ini untuk bergabung ke sesi &lt;app_name&gt; saya 

&lt;url_join_session&gt;

Masukkan informasi sesi berikut bila diminta: 
ID sesi: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Kata sandi sesi: &lt;session_password&gt;
&lt;pwd_line_end&gt;Login sesi: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Bergabunglah ke sesi &lt;app_name&gt; saya</translation>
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
        <translation>Kirim file</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Anda adalah penyelenggara sesi yang baru.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Peserta menolak menjadi presenter.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Peserta telah bergabung ke sesi.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
telah bergabung ke sesi.</translation>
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
sekarang menjadi presenter</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
adalah presenter</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Sesi berakhir.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; menolak menjadi presenter.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Profil Standar</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profil berhasil disimpan.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Tidak dapat menyimpan profil.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil berhasil dihapus.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profil tidak dapat dihapus dari server.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Berkas</translation>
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
        <translation>Cari di:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nama berkas:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Jenis berkas:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Maju</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Folder induk</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Buat folder baru</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Tampilan daftar</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Tampilan rinci</translation>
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
        <translation>Berkas</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Semua berkas (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Folder baru</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Folder &amp;baru</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Ganti nama</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Hapus</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Tampilkan berkas &amp;tersembunyi</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bilah sisi</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Tempat terkini</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Mundur</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Maju ke depan</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ke folder induk</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Buat sebuah folder baru</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Ubah ke tampilan daftar</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Ubah ke tampilan rinci</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 sudah ada.
Apakah Anda ingin menggantinya?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Berkas tidak ditemukan.
Pastikan nama berkas yang diberikan benar.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Folder tidak ditemukan.
Pastikan nama folder yang diberikan benar.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Apakah Anda yakin ingin menghapus “%1”?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>“%1” dilindungi dari penulisan.
Apakah Anda tetap ingin menghapusnya?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Folder tidak dapat dihapus.</translation>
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
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Tanggal diubah</translation>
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
        <translation>Terapkan</translation>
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
        <translation>Anda memiliki kontrol keyboard dan mouse jarak jauh.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Kontrol keyboard dan mouse jarak jauh telah dinonaktifkan.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Kontrol keyboard dan mouse jarak jauh ditolak.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Peserta menolak memberikan kontrol jarak jauh kepada Anda.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Kontrol keyboard dan mouse jarak jauh dinonaktifkan.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
memiliki kontrol jarak jauh.
Tekan Ctrl + F12 untuk mengambil kembali kontrol keyboard dan mouse.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>tidak didukung</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>kesalahan %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autentikasi gagal (nama pengguna atau kata sandi salah).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Akun dinonaktifkan.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Jumlah maksimum sesi bersamaan telah tercapai.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID sesi tidak tersedia.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Nama yang Anda gunakan terlalu panjang.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Versi protokol tidak didukung. Gunakan versi terbaru.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Sesi belum dimulai.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Jumlah maksimum peserta telah tercapai.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sesi telah dikunci.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; tidak dapat tersambung kembali ke sesi. Pastikan Anda tersambung ke Internet, lalu bergabung kembali ke rapat.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Permintaan server salah.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>ID sesi salah. Periksa dan coba lagi.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Tidak dapat memulai sesi saat ini. Coba lagi nanti.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Tidak dapat memulai sesi.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Gagal bergabung ke sesi.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Tidak dapat terhubung ke server &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Gagal bergabung ke sesi.
Tidak dapat berkomunikasi dengan server.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sesi berakhir.
Anda telah diputus oleh presenter.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Sesi dimulai.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Sesi dimulai.
Sesi sedang direkam.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Harap tunggu...
Anda tidak dapat melihat layar komputer jarak jauh.
Komputer jarak jauh mungkin memerlukan input lokal untuk melanjutkan.</translation>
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
        <translation>Kontrol Akun Pengguna (UAC) Windows aktif.
Harap tunggu...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Ingin memiliki akun sendiri?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Gratis!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Cukup masukkan nama dan alamat email Anda, lalu tekan tombol OK, dan kami akan segera membuatkan akun gratis untuk Anda. Kami akan mengirimkan email berisi detail akun Anda.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nama Depan</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nama Belakang</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Alamat Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata Sandi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Masukkan nama depan Anda.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Masukkan nama belakang Anda.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Masukkan alamat email Anda.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Masukkan alamat email yang valid.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Masukkan kata sandi.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Kami telah membuat akun [appname] untuk Anda.
Silakan periksa email Anda.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Alamat email yang ditentukan sudah digunakan.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Gagal membuat akun baru.</translation>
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
        <translation>Dengan fitur pemilihan aplikasi, Anda dapat memilih jendela aplikasi mana yang ingin ditampilkan atau disembunyikan.[newline][newline]Cukup hapus centang jendela aplikasi yang ingin disembunyikan. [newline][newline]Jendela pratinjau menampilkan dengan tepat bagaimana peserta melihat layar Anda.[newline][newline]</translation>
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
        <translation>Tampilkan Semua</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Klik untuk memilih warna lain bagi area tersembunyi</translation>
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
        <translation>Versi baru tersedia!
Ingin memutakhirkan sekarang?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Versi baru tersedia! Versi ini berisi fitur baru penting yang memerlukan pembaruan.
[app_name] akan ditutup jika Anda membatalkan pembaruan.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Tidak ada versi baru!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Tampilkan tip bantuan balon ini.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Permintaan Ganti Presenter</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Anda diminta menjadi presenter 
dan mengizinkan kontrol jarak jauh. Apakah Anda setuju?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Anda diminta menjadi presenter.
Apakah Anda setuju?</translation>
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
        <translation>Sebelum menyetujui dengan mengklik &quot;Ya&quot;, tutup semua jendela yang bersifat rahasia.</translation>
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
        <translation>Obrolan</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Obrolan Grup</translation>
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
        <translation>Obrolan</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kepada:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klik di sini untuk mengobrol</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo perusahaan</translation>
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
        <translation>[app_name] tidak dapat terhubung. Pastikan Anda terhubung ke Internet.
&lt;br&gt;&lt;br&gt;
Jika Anda menggunakan perangkat lunak firewall pribadi di komputer, pastikan [app_name] diaktifkan dan diizinkan terhubung ke Internet.
&lt;br&gt;&lt;br&gt;
Untuk petunjuk cara mengaktifkan [app_name] di firewall pribadi Anda, kunjungi situs web berikut:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Jika Anda tidak memiliki firewall pribadi, kemungkinan Anda bekerja di jaringan perusahaan dan [app_name] tidak dapat mendeteksi konfigurasi proksi secara otomatis. Dalam hal ini, masukkan informasi proksi secara manual.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Jika Anda tidak mengetahui informasi proksi jaringan perusahaan Anda, hubungi administrator sistem atau layanan bantuan TI.
&lt;br/&gt;&lt;br/&gt;
Jika masih tidak dapat terhubung, cari solusi di bagian Dukungan di situs web kami atau hubungi Tim Dukungan [app_name].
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
        <translation>Masukkan port proksi dari 1 hingga 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Tidak ada</translation>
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
        <translation>Server proksi menolak koneksi. Periksa nama pengguna dan kata sandi proksi.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Server proksi tidak dapat dijangkau. Periksa alamat dan port proksi.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Bilah Kontrol</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Aplikasi Baru</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Bilah Tugas &amp; Jendela Sistem</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Wallpaper</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Bilah tugas dan jendela sistem</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfer File</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfer File</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Selalu terapkan untuk file yang ditransfer oleh pengguna ini</translation>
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
        <translation> File dengan nama yang sama sudah ada di lokasi ini. File baru akan disimpan dengan nama bernomor. Ingin melanjutkan?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Masukkan folder untuk file.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Folder tidak dapat dibuat. Pilih folder lain.</translation>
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
            <numerusform>... dan %n file lainnya</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 ingin mentransfer %n file ke komputer Anda.
Ukuran total semua file adalah %2</numerusform>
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
        <translation>Untuk mentransfer file ke peserta, klik tombol &quot;Tambah&quot;, pilih file yang ingin ditransfer, pilih penerima, lalu klik &quot;Kirim&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfer File</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Penerima</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Pilih file</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Semua File (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Mengirim file: %1  %2%
Kemajuan total: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Menerima file: %1 %2%
Kemajuan total: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Papan tulis memungkinkan Anda menggambar di layar.[newline][newline]Klik kanan di mana saja pada layar untuk kembali ke kursor mouse biasa.[newline][newline]Anda juga dapat mengizinkan peserta lain menggunakan papan tulis.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Tulis</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alat</translation>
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
        <translation>Penghapus</translation>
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
        <translation>Hapus semua</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Semua pengguna</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Simpan File</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Tangan Bebas</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Garis</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Persegi panjang</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Persegi panjang terisi</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elips</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Elips terisi</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Panah kanan</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Panah kiri</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Panah kanan terisi</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Panah kiri terisi</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Penunjuk laser</translation>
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
        <translation>Untuk bergabung ke sesi Anda, peserta harus membuka URL login di browser, memasukkan ID sesi, kata sandi sesi (hanya jika Anda mengaktifkannya), dan nama mereka, lalu mengklik tombol Gabung ke Sesi. Beberapa detik kemudian, peserta akan melihat layar Anda.</translation>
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
        <translation>Koneksi ke server terputus. Mencoba memulihkannya.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sesi akan berakhir dalam
10 menit.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sesi akan berakhir dalam
5 menit.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sesi akan berakhir dalam
satu menit.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Menunggu presenter...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Menghubungkan ke sesi...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bergabung ke Sesi</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Bergabung ke Sesi</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Untuk bergabung ke sesi, mintalah ID sesi 9 digit kepada penyelenggara dan masukkan di sini.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bergabung ke Sesi</translation>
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
        <translation>Yakin ingin keluar dari aplikasi?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Yakin ingin meninggalkan sesi?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Penyelenggara meninggalkan sesi</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Anda adalah presenter dan penyelenggara sesi. Saat Anda meninggalkan sesi, sesi berakhir untuk semua peserta.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Anda adalah penyelenggara sesi. Saat meninggalkan sesi, Anda dapat mengakhiri sesi untuk semua peserta atau mengalihkan peran penyelenggara kepada orang lain.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Apa yang ingin Anda lakukan?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Kembali ke sesi.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Akhiri sesi untuk semua.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Alihkan peran penyelenggara ke</translation>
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
        <translation>&lt;presenter_name&gt; (Presenter)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Berikan Kontrol</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Nonaktifkan (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Ganti Presenter</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Batalkan Ganti Presenter</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>“tidak ada pemirsa”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Pesan</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Mengganti presenter...</translation>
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
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Jadikan Default</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Proksi ini memerlukan autentikasi</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proksi atau akses Internet Anda dilindungi kata sandi.

Masukkan nama dan kata sandi yang Anda gunakan untuk terhubung ke Internet atau masuk ke Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nama Pengguna Proksi</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Kata Sandi Proksi</translation>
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
        <translation>Nama pengguna, kata sandi, dan domain proksi hanya boleh berisi huruf Eropa Barat. Periksa kembali yang Anda ketik.</translation>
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
        <translation>Kirim</translation>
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
        <translation>Tempel</translation>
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
        <translation>Tempel</translation>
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
        <translation>Permintaan Kontrol Jarak Jauh</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ya, berikan kontrol jarak jauh</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Untuk mengambil kembali kontrol keyboard dan mouse, tekan Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Apakah Anda ingin memberikan kontrol keyboard dan mouse kepada %1?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Keyboard Jarak Jauh</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Anda sedang mengontrol komputer Linux dari jarak jauh. Kombinasi tombol jarak jauh belum didukung untuk Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Kombinasi Tombol Jarak Jauh</translation>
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
        <translation>t/a</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Mulai Sesi</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Mulai Sesi</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Sesi Terjadwal Hari Ini</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Anda tidak memiliki izin untuk membuat sesi.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Memuat...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Tidak ada sesi terjadwal.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Harian</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Tidak dapat menjadwalkan sesi. Kesalahan server.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Anda telah mencapai batas sesi terjadwal.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Tidak dapat menjadwalkan sesi. Sesi ini sudah dijadwalkan.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Pembaruan gagal karena sesi telah dihapus.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Pembaruan gagal karena sesi sedang berlangsung.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Penghapusan gagal karena sesi sedang berlangsung.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Tidak dapat berkomunikasi dengan server.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Baru</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n menit</numerusform>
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
        <translation>Senin</translation>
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
        <translation>Kamis</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Jumat</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabtu</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Minggu</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sesi berakhir</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesi telah berakhir.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Ingin menggunakan [app_name] sendiri?&lt;br&gt;Klik tautan untuk mengunduh perangkat lunak penyelenggara.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Masukkan ID sesi.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Masukkan ID sesi 9 digit.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Daftar Peserta</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Minta tamu Anda membuka URL login dan memasukkan ID sesi 9 digit, atau klik ikon berikut untuk mengundang peserta:[newline][icon1][newline][newline]Untuk mengganti presenter, klik menu tarik-turun dan pilih presenter baru. Untuk mengizinkan kontrol jarak jauh, klik menu tarik-turun dan pilih peserta yang akan dapat mengontrol keyboard dan mouse Anda.[newline][newline]Bilah kontrol sesi memungkinkan Anda menjeda, merekam, dan mengunci sesi.[newline][newline]Bilah menu utama memungkinkan Anda menggunakan fitur tambahan seperti papan tulis, obrolan, dan transfer file.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Minta tamu Anda memasukkan ID sesi 9 digit, atau klik ikon berikut untuk mengundang peserta:[newline][icon1][newline][newline]Untuk mengganti presenter, klik menu tarik-turun dan pilih presenter baru. Untuk mengizinkan kontrol jarak jauh, klik menu tarik-turun dan pilih peserta yang akan dapat mengontrol keyboard dan mouse Anda.[newline][newline]Bilah kontrol sesi memungkinkan Anda menjeda, merekam, dan mengunci sesi.[newline][newline]Bilah menu utama memungkinkan Anda menggunakan fitur tambahan seperti papan tulis, obrolan, dan transfer file.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Daftar Peserta</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata Sandi</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presenter</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrol</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Sisa waktu bagi peserta pertama untuk bergabung.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti Nama</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Kirim URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Ubah warna</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Kirim Informasi Sesi via Email</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Salin/Tempel Informasi Sesi</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Salin/Tempel ID Sesi</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Masukkan nama baru</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Yakin ingin memutus 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Tanpa emotikon</translation>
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
        <translation>Tolong lebih lambat</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Saya puas</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Saya tidak puas</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Saya punya pertanyaan</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Saya ingin mengatakan sesuatu</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Tidak di tempat</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Sesi ini dilindungi kata sandi.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Masukkan kata sandi sesi.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID Sesi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata Sandi</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bergabung ke Sesi</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Presenter</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Pemirsa</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Nonaktifkan Layanan</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Aktifkan Layanan</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fitur</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kualitas Gambar</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Kecepatan terbaik</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Kualitas terbaik</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Pembentukan layar instan</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala Presenter</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Atur</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfer File</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Tulis</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Perekaman</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifikasi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Obrolan</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Daftar Peserta</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Penunjuk</translation>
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
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Mulai Perekaman</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Hentikan Perekaman</translation>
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
        <translation>Aktifkan Zoom</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Nonaktifkan Zoom</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Akhiri Sesi</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Tinggalkan Sesi</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Yakin ingin mengakhiri sesi?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Yakin ingin meninggalkan sesi?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Bilah Alat Sesi</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Preferensi</translation>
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
        <translation>Nonaktifkan Efek Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Selalu tampilkan panel di atas</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Jalankan saat komputer menyala</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Tampilkan tip bantuan balon</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Buat log koneksi</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala Presenter</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Teks Jeda</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Lokasi Penyimpanan Rekaman</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Informasi Proksi</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Periksa pembaruan</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] versi [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Pilih lokasi penyimpanan sesi yang direkam</translation>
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
        <translation>Nama pengguna dan/atau kata sandi yang Anda masukkan 
salah. Periksa informasi yang Anda masukkan
di Informasi Akun.
Atau, apakah Anda ingin memulai sesi sekarang 
dengan fitur dasar menggunakan akun gratis bawaan?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Gunakan profil standar</translation>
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
        <translation>Font</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Tebal</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Miring</translation>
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
        <translation>Mulai Sesi</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Bergabung ke Sesi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Penjadwal</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Manajer Profil</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informasi Akun</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Tinggalkan Sesi</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Obrolan</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfer File</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Pemilihan Aplikasi</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Tulis</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Daftar Peserta</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Akhiri Sesi</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Jeda Transmisi</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Kunci Sesi</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Batalkan Ganti Presenter</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Perekaman</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Jendela Pratinjau</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Ganti Presenter</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Berikan Kontrol</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Nama Presenter: &lt;presenter_name&gt;
Nama Anda: &lt;screen_name&gt;
ID Sesi: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; sedang menyambung ulang.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; sedang membuat sesi.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Kata sandi: &lt;session_password&gt;</translation>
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
        <translation>Kontrol keyboard dan mouse jarak jauh oleh &lt;viewer_name&gt;.
Tekan Ctrl + F12 untuk mengambil kembali kontrol keyboard dan mouse.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Mengganti presenter ke &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Pembaruan &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Memperbarui...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Pembaruan gagal!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Versi baru disimpan ke:
%1
Instal dari sana.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Presenter mengirimkan tautan berikut kepada Anda.
Ingin membuka tautan ini di browser?</translation>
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
        <translation>Presenter mengirimkan alamat berikut kepada Anda.
Ini bukan halaman web dan tidak dibuka.</translation>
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
        <translation>Menguji koneksi...</translation>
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
        <translation>Penyelenggara:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Peserta:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Mulai:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durasi:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID Sesi:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Harap tunggu.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sesi belum dimulai.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Anda akan terhubung secara otomatis
saat penyelenggara memulai sesi.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informasi Panggilan Konferensi</translation>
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
            <numerusform>%n mnt</numerusform>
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
        <translation>Papan Tulis</translation>
    </message>
</context>
</TS>
