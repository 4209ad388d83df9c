<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Çıkılıyor...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>OTURUM DURAKLATILDI</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Web hizmetinin adresi yapılandırılmamış. %1 (ve yedek olarak %2) değerini %3 içinde veya %4 içinde ayarlayın.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Oturumdan ayrılmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>%1 sürümü kullanılabilir. Şimdi indirilsin mi?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Lütfen adınızı girin.</translation>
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
        <translation>&lt;app_name&gt; oturumuma katılmak için lütfen aşağıdaki bağlantıya tıklayın 

&lt;url_join_session&gt;

İstendiğinde lütfen aşağıdaki oturum bilgilerini girin: 
Oturum kimliği: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Oturum parolası: &lt;session_password&gt;
&lt;pwd_line_end&gt;Giriş URL&apos;si: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>&lt;app_name&gt; oturumuma katılın</translation>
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
        <translation>Dosya gönder</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Oturumun yeni düzenleyicisi sizsiniz.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Katılımcı sunum yapan olmayı reddetti.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Katılımcı oturuma katıldı.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
oturuma katıldı.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
oturumdan ayrıldı.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
artık sunum yapan kişi</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
sunum yapan kişi</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Oturum sona erdi.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; sunum yapan kişi olmayı reddetti.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Standart Profil</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profil başarıyla kaydedildi.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profil kaydedilemiyor.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil başarıyla silindi.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profil sunucudan silinemedi.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Arama konumu:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Dosya a&amp;dı:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dosyaların türü:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Üst Dizin</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Yeni Klasör Oluştur</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste Görünümü</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Ayrıntılı Görünüm</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Seç</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Dizin Bul</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dizin:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dizinler</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Yeni Klasör</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Ye&amp;ni Klasör</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Yeniden Adlandı&amp;r</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Gizli dosyaları göster</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Kenar çubuğu</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Son Yerler</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Geri git</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>İleri git</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Üst dizine git</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Yeni bir Klasör Oluştur</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Liste görünümü moduna geç</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Ayrıntılı görüntüleme moduna geç</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 zaten var.
Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Dosya bulunamadı.
Lütfen doğru dosya adının verildiğini doğrulayın.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Dizin bulunamadı.
Lütfen doğru dizin adının verildiğini doğrulayın.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; silinecek, emin misiniz?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; yazma korumalı.
Yine de silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Dizin silinemedi.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Değiştirilme Tarihi</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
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
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Klavye ve fareyi uzaktan kontrol ediyorsunuz.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Uzaktan klavye ve fare kontrolü devre dışı bırakıldı.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Uzaktan klavye ve fare kontrolü reddedildi.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Katılımcı size uzaktan kontrol vermeyi reddetti.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Uzaktan klavye ve fare kontrolü devre dışı.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
uzaktan kontrole sahip.
Klavye ve fare kontrolünü geri almak için Ctrl + F12 tuşlarına basın.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>desteklenmiyor</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>hata %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Kimlik doğrulama başarısız (kullanıcı adı veya parola yanlış).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Hesap devre dışı.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Eşzamanlı oturum sayısı üst sınırına ulaşıldı.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Oturum kimliği kullanılamıyor.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Kullandığınız ad çok uzun.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Desteklenmeyen protokol sürümü. Lütfen en son sürümü kullanın.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Oturum henüz başlamadı.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Katılımcı sayısı üst sınırına ulaşıldı.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Oturum kilitlendi.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; oturuma yeniden bağlanamıyor. Lütfen İnternet&apos;e bağlı olduğunuzu doğrulayın ve toplantıya yeniden katılın.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Hatalı sunucu isteği.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Oturum kimliği yanlış. Lütfen kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Şu anda oturum başlatılamıyor. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Oturum başlatılamıyor.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Oturuma katılınamadı.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; sunucusuna bağlanılamıyor.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Oturuma katılınamadı.
Sunucuyla iletişim kurulamıyor.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Oturum sona erdi.
Sunum yapan bağlantınızı kesti.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Oturum başladı.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Oturum başladı.
Oturum şu anda kaydediliyor.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Lütfen bekleyin...
Uzak bilgisayarın ekranını göremiyorsunuz.
Uzak bilgisayar devam etmek için yerel giriş gerektiriyor olabilir.</translation>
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
        <translation>Windows Kullanıcı Hesabı Denetimi (UAC) etkin.
Lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Kendi hesabınızı almak ister misiniz?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Ücretsiz!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Adınızı ve e-posta adresinizi girip Tamam düğmesine basmanız yeterli; size hemen ücretsiz bir hesap oluşturacağız. Hesap bilgilerinizi içeren bir e-posta göndereceğiz.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-posta Adresi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Lütfen adınızı girin.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Lütfen soyadınızı girin.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Lütfen e-posta adresinizi girin.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Lütfen geçerli bir e-posta adresi girin.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Lütfen bir parola girin.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Sizin için bir [appname] hesabı oluşturduk.
Lütfen e-postanızı kontrol edin.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Belirtilen e-posta adresi zaten kullanımda.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Yeni hesap oluşturulamadı.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Uygulama Seçimi</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Uygulama seçimi özelliğiyle hangi uygulama pencerelerinin gösterileceğini veya gizleneceğini seçebilirsiniz.[newline][newline]Gizlemek istediğiniz uygulama pencerelerinin işaretini kaldırmanız yeterlidir. [newline][newline]Önizleme penceresi, katılımcıların ekranınızı tam olarak nasıl gördüğünü gösterir.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitör %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Tümünü Gizle</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tümünü Göster</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Gizli alanlar için farklı bir renk seçmek üzere tıklayın</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Uygulama Seçimi</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Yeni bir sürüm mevcut!
Şimdi yükseltmek ister misiniz?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Yeni bir sürüm mevcut! Güncelleme gerektiren önemli yeni özellikler içeriyor.
Güncellemeyi iptal ederseniz [app_name] kapanacak.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Yeni sürüm yok!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Bu balon ipucunu göster.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Sunum Yapanı Değiştirme İsteği</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Sunum yapan olmanız 
ve uzaktan kontrole izin vermeniz istendi. Kabul ediyor musunuz?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Sunum yapan olmanız istendi.
Kabul ediyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>&quot;Evet&quot;e tıklayarak kabul etmeden önce lütfen tüm gizli pencereleri kapatın.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Uygulama Seçimi</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Grup Sohbeti</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kime:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Sohbet etmek için buraya tıklayın</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Şirket logosu</translation>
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
        <translation>[app_name] bağlanamadı. Lütfen İnternet&apos;e bağlı olduğunuzu doğrulayın.
&lt;br&gt;&lt;br&gt;
Bilgisayarınızda kişisel güvenlik duvarı yazılımı kullanıyorsanız lütfen [app_name] uygulamasının etkin olduğundan ve İnternet&apos;e bağlanmasına izin verildiğinden emin olun.
&lt;br&gt;&lt;br&gt;
[app_name] uygulamasını kişisel güvenlik duvarınızda etkinleştirme talimatları için lütfen şu web sitesini ziyaret edin:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Kişisel güvenlik duvarınız yoksa büyük olasılıkla bir şirket ağında çalışıyorsunuz ve [app_name] proxy yapılandırmasını otomatik olarak algılayamadı. Bu durumda lütfen proxy bilgilerini el ile girin.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Şirket ağınızın proxy bilgilerini bilmiyorsanız lütfen sistem yöneticinize veya BT yardım masasına başvurun.
&lt;br/&gt;&lt;br/&gt;
Hâlâ bağlanamıyorsanız lütfen web sitemizin Destek bölümünde bir çözüm arayın veya [app_name] Destek Ekibine başvurun.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy Adresi</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy Portu</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy Türü</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Lütfen 1 ile 65535 arasında bir proxy bağlantı noktası girin.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Proxy Yok</translation>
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
        <translation>Proxy sunucusu bağlantıyı reddetti. Lütfen proxy kullanıcı adını ve parolasını denetleyin.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Proxy sunucusuna ulaşılamadı. Lütfen proxy adresini ve portunu denetleyin.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Kontrol Çubuğu</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Yeni Uygulamalar</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Görev Çubuğu &amp; Sistem Pencereleri</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Duvar Kâğıdı</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Görev çubuğu ve sistem pencereleri</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Bu kullanıcının aktardığı dosyalara her zaman uygula</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Kabul Et</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Reddet</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Bu konumda aynı ada sahip dosyalar zaten var. Yeni dosyalar numaralandırılmış adlarla kaydedilecek. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Lütfen dosyalar için klasörü girin.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Klasör oluşturulamadı. Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Bir katılımcı</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Dizin seç</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... ve %n dosya daha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1, bilgisayarınıza %n dosya aktarmak istiyor.
Tüm dosyaların toplam boyutu: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bayt</translation>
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
        <translation>Katılımcılara dosya aktarmak için &quot;Ekle&quot; düğmesine tıklayın, aktarmak istediğiniz dosyaları seçin, alıcıları seçin ve ardından &quot;Gönder&quot;e tıklayın.[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Alıcılar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dosya seç</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Dosya gönderiliyor: %1  %2%
Toplam ilerleme: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Dosya alınıyor: %1 %2%
Toplam ilerleme: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Beyaz tahta, ekranınızda çizim yapmanızı sağlar.[newline][newline]Normal fare imlecinize dönmek için ekranda herhangi bir yere sağ tıklayın.[newline][newline]Diğer katılımcıların beyaz tahtayı kullanmasına da izin verebilirsiniz.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz Tahta</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Katılımcılar</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tüm kullanıcılar</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı Kaydet</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Serbest Çizim</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Dolu dikdörtgen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elips</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Dolu elips</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Sağ ok</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Sol ok</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Dolu sağ ok</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Dolu sol ok</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Lazer işaretçi</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Resim şuraya kaydedilemedi:
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Oturumunuza katılmak için katılımcıların tarayıcılarında giriş URL&apos;sini açması, oturum kimliğini, oturum parolasını (yalnızca etkinleştirdiyseniz) ve adlarını girmesi, ardından Oturuma Katıl düğmesine tıklaması gerekir. Birkaç saniye sonra katılımcılar ekranınızı görür.</translation>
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
        <translation>Sunucuyla bağlantı kesildi. Yeniden kurulmaya çalışılıyor.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Oturumun süresi
10 dakika içinde dolacak.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Oturumun süresi
5 dakika içinde dolacak.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Oturumun süresi
bir dakika içinde dolacak.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Sunum yapan bekleniyor...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Oturuma bağlanılıyor...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Oturuma Katıl</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Oturuma Katıl</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Bir oturuma katılmak için düzenleyiciden 9 haneli oturum kimliğini isteyin ve buraya girin.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Oturuma Katıl</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Oturum Kimliği</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Adınız</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Uygulamadan çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Oturumdan ayrılmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Düzenleyici oturumdan ayrılıyor</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Hem sunum yapan hem de oturumun düzenleyicisi sizsiniz. Ayrıldığınızda oturum tüm katılımcılar için sona erer.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Oturumun düzenleyicisi sizsiniz. Oturumdan ayrılırken oturumu tüm katılımcılar için sonlandırabilir veya düzenleyici rolünü başka birine devredebilirsiniz.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Ne yapmak istiyorsunuz?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Oturuma geri dön.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Oturumu herkes için sonlandır.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Düzenleyici rolünü devret:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Sunum yapan)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Kontrolü Ver</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Devre Dışı Bırak (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Sunum Yapanı Değiştir</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Sunum Yapan Değişikliğini İptal Et</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>“izleyici yok”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>İleti</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Sunum yapan değiştiriliyor...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Varsayılan Yap</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Bu proxy kimlik doğrulaması gerektiriyor</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proxy veya İnternet erişiminiz parola korumalı.

Lütfen İnternet&apos;e bağlanmak veya Windows&apos;da oturum açmak için kullandığınız adı ve parolayı girin.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxy Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy Parolası</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Etki Alanı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Proxy kullanıcı adı, parolası ve etki alanı yalnızca Batı Avrupa harfleri içerebilir. Lütfen yazdıklarınızı kontrol edin.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Kime:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Uzaktan Kontrol İsteği</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Evet, uzaktan kontrolü ver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Klavye ve fare kontrolünü geri almak için Ctrl+F12 tuşlarına basın.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Klavye ve fare kontrolünü %1 adlı katılımcıya vermek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Uzak Klavye</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Bir Linux bilgisayarı uzaktan kontrol ediyorsunuz. Uzak tuş bileşimleri Linux için henüz desteklenmiyor.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Uzak Tuş Bileşimleri</translation>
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
        <translation>yok</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Oturum Başlat</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Oturum Başlat</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Bugünün Planlanmış Oturumları</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Oturum oluşturma izniniz yok.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Planlanmış oturum yok.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Her gün</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Oturum planlanamadı. Sunucu hatası.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Planlanmış oturum sınırına ulaştınız.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Oturum planlanamadı. Bu oturum zaten planlanmış.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Oturum silindiği için güncelleme başarısız oldu.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Oturum şu anda devam ettiği için güncelleme başarısız oldu.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Oturum şu anda devam ettiği için silme başarısız oldu.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Sunucuyla iletişim kurulamıyor.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Oturum sona erdi</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Oturum sona erdi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>[app_name] uygulamasını kendiniz kullanmak ister misiniz?&lt;br&gt;Düzenleyici yazılımını indirmek için bağlantıya tıklayın.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Lütfen bir oturum kimliği girin.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Lütfen 9 haneli bir oturum kimliği girin.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Katılımcı Listesi</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Konuklarınızdan giriş URL&apos;sine gidip 9 haneli oturum kimliğini girmelerini isteyin veya katılımcıları davet etmek için şu simgeye tıklayın:[newline][icon1][newline][newline]Sunum yapanı değiştirmek için açılır menüye tıklayın ve yeni sunum yapanı seçin. Uzaktan kontrole izin vermek için açılır menüye tıklayın ve klavyenizi ve farenizi kontrol edebilecek katılımcıyı seçin.[newline][newline]Oturum kontrol çubuğu oturumu duraklatmanızı, kaydetmenizi ve kilitlemenizi sağlar.[newline][newline]Ana menü çubuğu beyaz tahta, sohbet ve dosya aktarımı gibi ek özellikleri kullanmanızı sağlar.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Konuklarınızdan 9 haneli oturum kimliğini girmelerini isteyin veya katılımcıları davet etmek için şu simgeye tıklayın:[newline][icon1][newline][newline]Sunum yapanı değiştirmek için açılır menüye tıklayın ve yeni sunum yapanı seçin. Uzaktan kontrole izin vermek için açılır menüye tıklayın ve klavyenizi ve farenizi kontrol edebilecek katılımcıyı seçin.[newline][newline]Oturum kontrol çubuğu oturumu duraklatmanızı, kaydetmenizi ve kilitlemenizi sağlar.[newline][newline]Ana menü çubuğu beyaz tahta, sohbet ve dosya aktarımı gibi ek özellikleri kullanmanızı sağlar.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Katılımcı Listesi</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Oturum</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Sunum Yapan</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrol</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>İlk katılımcının katılması için kalan süre.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı Kes</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL Gönder</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Rengi değiştir</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Oturum Bilgilerini E-postayla Gönder</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Oturum Bilgilerini Kopyala/Yapıştır</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Oturum Kimliğini Kopyala/Yapıştır</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Yeni adı girin</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Şu katılımcının bağlantısını kesmek istediğinizden emin misiniz?
 &lt;participant&gt;</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>İfade yok</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Katılıyorum</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Katılmıyorum</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Daha hızlı lütfen</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Daha yavaş lütfen</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Memnunum</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Memnun değilim</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Bir sorum var</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Bir şey söylemek istiyorum</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Burada değil</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Bu oturum parola korumalı.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Lütfen oturum parolasını girin.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Oturum Kimliği</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Oturuma Katıl</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Sunum Yapan</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>İzleyici</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Hizmeti Devre Dışı Bırak</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Hizmeti Etkinleştir</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Görüntü Kalitesi</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>En iyi hız</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>En iyi kalite</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Anında ekran oluşturma</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Sunum Yapan Ölçeği</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz Tahta</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Katılımcı Listesi</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>İşaretçi</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam Et</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Kaydı Başlat</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Kaydı Durdur</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi Aç</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Yakınlaştırmayı Aç</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Yakınlaştırmayı Kapat</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Oturumu Sonlandır</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Oturumdan Ayrıl</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Oturumu sonlandırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Oturumdan ayrılmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Oturum Araç Çubuğu</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Windows Aero Efektini Kapat</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Paneli her zaman üstte göster</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Programı bilgisayar açılışında başlat</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Balon ipuçlarını göster</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Bağlantı günlüğü oluştur</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Sunum Yapan Ölçeği</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Duraklatma Metni</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Kayıtların Konumu</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxy Bilgileri</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy Adresi</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy Portu</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy Türü</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] sürüm [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Kaydedilen oturumların nereye kaydedileceğini seçin</translation>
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
        <translation>Girdiğiniz kullanıcı adı ve/veya parola 
yanlış. Lütfen Hesap Bilgileri altında
girdiğiniz bilgileri doğrulayın.
Bunun yerine, yerleşik ücretsiz hesapla 
temel özelliklere sahip bir oturumu şimdi başlatmak ister misiniz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Standart profili kullan</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Yazı Tipleri</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Kalın</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;İtalik</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Altı Çizili</translation>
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
        <translation>Oturum Başlat</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Oturuma Katıl</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planlayıcı</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profil Yöneticisi</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Hesap Bilgileri</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Oturumdan Ayrıl</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Uygulama Seçimi</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz Tahta</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Katılımcı Listesi</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Oturumu Sonlandır</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Aktarımı Duraklat</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Oturumu Kilitle</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Sunum Yapan Değişikliğini İptal Et</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Önizleme Penceresi</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Sunum Yapanı Değiştir</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Kontrolü Ver</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Sunum yapanın adı: &lt;presenter_name&gt;
Adınız: &lt;screen_name&gt;
Oturum kimliği: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; yeniden bağlanıyor.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; bir oturum oluşturuyor.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Parola: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>Oturum kimliği: &lt;session_key&gt; &lt;session_password_text&gt;
Katılımcılar: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Klavye ve fare &lt;viewer_name&gt; tarafından uzaktan kontrol ediliyor.
Klavye ve fare kontrolünü geri almak için Ctrl + F12 tuşlarına basın.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Sunum yapan &lt;viewer_name&gt; olarak değiştiriliyor.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>&lt;app_name&gt; güncellemesi</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Güncelleniyor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Güncelleme başarısız oldu!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Yeni sürüm şuraya kaydedildi:
%1
Oradan yükleyin.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Sunum yapan size şu bağlantıyı gönderdi.
Bu bağlantıyı tarayıcınızda açmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Sunum yapan size şu adresi gönderdi.
Bu bir web sayfası değil ve açılmayacak.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>velmio::ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Bağlantı test ediliyor...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Konu:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Düzenleyici:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Katılımcı:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Oturum Kimliği:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Lütfen bekleyin.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Oturum henüz başlamadı.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Düzenleyici oturumu başlattığında
otomatik olarak bağlanacaksınız.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Konferans Araması Bilgileri</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 saat</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n dk</numerusform>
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
        <translation>Beyaz Tahta</translation>
    </message>
</context>
</TS>
