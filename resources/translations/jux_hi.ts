<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>बाहर निकल रहे हैं...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>सत्र रुका हुआ है</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>वेब सेवा का कोई पता कॉन्फ़िगर नहीं है। %3 में या %4 में %1 (और फ़ॉलबैक के लिए %2) सेट करें।</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>क्या आप वाकई सत्र छोड़ना चाहते हैं?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>संस्करण %1 उपलब्ध है। अभी डाउनलोड करें?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>कृपया अपना नाम दर्ज करें।</translation>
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
        <translation>मेरे &lt;app_name&gt; सत्र में शामिल होने के लिए कृपया नीचे दिए गए लिंक पर क्लिक करें 

&lt;url_join_session&gt;

माँगे जाने पर कृपया निम्न सत्र जानकारी दर्ज करें: 
सत्र ID: &lt;session_key&gt;
&lt;pwd_line_beg&gt;सत्र पासवर्ड: &lt;session_password&gt;
&lt;pwd_line_end&gt;सत्र लॉगिन: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>मेरे &lt;app_name&gt; सत्र में शामिल हों</translation>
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
        <translation>फ़ाइलें भेजें</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>आप सत्र के नए आयोजक हैं।</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>प्रतिभागी ने प्रस्तुतकर्ता बनने से मना कर दिया।</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>प्रतिभागी सत्र में शामिल हो गया है।</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
सत्र में शामिल हो गए हैं।</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
सत्र छोड़ चुके हैं।</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
अब प्रस्तुतकर्ता हैं</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
प्रस्तुतकर्ता हैं</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>सत्र समाप्त हुआ।</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; ने प्रस्तुतकर्ता बनने से इनकार कर दिया।</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>मानक प्रोफ़ाइल</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>प्रोफ़ाइल सफलतापूर्वक सहेजी गई।</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>प्रोफ़ाइल सहेजी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>प्रोफ़ाइल सफलतापूर्वक हटाई गई।</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>प्रोफ़ाइल को सर्वर से हटाया नहीं जा सका।</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>शॉर्टकट</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>इसमें देखें:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>फ़ाइल का &amp;नाम:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>फ़ाइल का प्रकार:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>मूल फ़ोल्डर</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>नया फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>सूची दृश्य</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>विस्तृत दृश्य</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;खोलें</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;सहेजें</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;चुनें</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>फ़ोल्डर ढूँढें</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>फ़ोल्डर:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>फ़ोल्डर सूची</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;नाम बदलें</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;हटाएँ</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;छिपी फ़ाइलें दिखाएँ</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>साइडबार</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>हाल के स्थान</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>पीछे जाएँ</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>आगे जाएँ</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>मूल फ़ोल्डर पर जाएँ</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>एक नया फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>सूची दृश्य पर जाएँ</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>विस्तृत दृश्य पर जाएँ</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 पहले से मौजूद है।
क्या आप इसे बदलना चाहते हैं?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
फ़ाइल नहीं मिली।
कृपया जाँचें कि फ़ाइल का नाम सही दिया गया है।</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
फ़ोल्डर नहीं मिला।
कृपया जाँचें कि फ़ोल्डर का नाम सही दिया गया है।</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>क्या आप वाकई “%1” को हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>“%1” लेखन से सुरक्षित है।
क्या आप फिर भी इसे हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>फ़ोल्डर हटाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>निकालें</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>संशोधन की तिथि</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>कंप्यूटर</translation>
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
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;हाँ</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;नहीं</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>आपके पास रिमोट कीबोर्ड और माउस नियंत्रण है।</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>रिमोट कीबोर्ड और माउस नियंत्रण अक्षम कर दिया गया है।</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>रिमोट कीबोर्ड और माउस नियंत्रण अस्वीकार कर दिया गया है।</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>प्रतिभागी ने आपको रिमोट कंट्रोल देने से मना कर दिया।</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>रिमोट कीबोर्ड और माउस नियंत्रण अक्षम।</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
के पास रिमोट कंट्रोल है।
कीबोर्ड और माउस नियंत्रण वापस पाने के लिए Ctrl + F12 दबाएँ।</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>समर्थित नहीं</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>त्रुटि %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>प्रमाणीकरण विफल (गलत उपयोगकर्ता नाम या पासवर्ड)।</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>खाता अक्षम है।</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>एक साथ चलने वाले सत्रों की अधिकतम संख्या पूरी हो गई है।</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>सत्र ID उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>आपके द्वारा उपयोग किया गया नाम बहुत लंबा है।</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>असमर्थित प्रोटोकॉल संस्करण। कृपया नवीनतम संस्करण का उपयोग करें।</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>सत्र अभी शुरू नहीं हुआ है।</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>प्रतिभागियों की अधिकतम संख्या पूरी हो गई है।</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>सत्र लॉक कर दिया गया है।</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; सत्र से पुनः कनेक्ट नहीं हो पा रहा है। कृपया जाँचें कि आप इंटरनेट से कनेक्ट हैं और मीटिंग में फिर से शामिल हों।</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>गलत सर्वर अनुरोध।</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>गलत सत्र ID। कृपया जाँचें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>अभी सत्र शुरू नहीं किया जा सकता। कृपया बाद में फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>सत्र शुरू नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>सत्र में शामिल होना विफल रहा।</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; सर्वर से कनेक्ट नहीं हो सका।</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>सत्र में शामिल होने में विफल।
सर्वर से संचार नहीं हो सका।</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>सत्र समाप्त हुआ।
प्रस्तुतकर्ता ने आपको डिस्कनेक्ट कर दिया है।</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>सत्र प्रारंभ हुआ।</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>सत्र प्रारंभ हुआ।
सत्र रिकॉर्ड किया जा रहा है।</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>कृपया प्रतीक्षा करें...
आप रिमोट कंप्यूटर की स्क्रीन नहीं देख सकते।
जारी रखने के लिए रिमोट कंप्यूटर को स्थानीय इनपुट की आवश्यकता हो सकती है।</translation>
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
        <translation>Windows उपयोगकर्ता खाता नियंत्रण (UAC) सक्रिय है।
कृपया प्रतीक्षा करें...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>क्या आप अपना खुद का खाता चाहते हैं?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>यह निःशुल्क है!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>बस अपना नाम और ईमेल पता दर्ज करें और फिर OK बटन दबाएँ, हम तुरंत आपके लिए एक निःशुल्क खाता बना देंगे। हम आपको खाते के विवरण के साथ एक ईमेल भेजेंगे।</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>पहला नाम</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>उपनाम</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>ईमेल पता</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>कृपया अपना पहला नाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>कृपया अपना उपनाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>कृपया अपना ईमेल पता दर्ज करें।</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>कृपया एक मान्य ईमेल पता दें।</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>कृपया पासवर्ड दर्ज करें।</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>हमने आपके लिए एक [appname] खाता बना दिया है।
कृपया अपना ईमेल देखें।</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>निर्दिष्ट ईमेल पता पहले से उपयोग में है।</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>नया खाता बनाने में विफल।</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>एप्लिकेशन चयन</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>एप्लिकेशन चयन सुविधा से आप चुन सकते हैं कि कौन-सी एप्लिकेशन विंडो दिखानी हैं और कौन-सी छिपानी हैं।[newline][newline]बस उन एप्लिकेशन विंडो से चेक हटा दें जिन्हें आप छिपाना चाहते हैं। [newline][newline]पूर्वावलोकन विंडो ठीक वैसा ही दिखाती है जैसा आपके प्रतिभागी आपकी स्क्रीन देखेंगे।[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>मॉनिटर %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>सभी छिपाएँ</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>सभी दिखाएँ</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>छिपे हुए क्षेत्रों के लिए दूसरा रंग चुनने हेतु क्लिक करें</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>एप्लिकेशन चयन</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>नया संस्करण उपलब्ध है!
क्या आप अभी अपग्रेड करना चाहेंगे?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>नया संस्करण उपलब्ध है! इसमें महत्वपूर्ण नई सुविधाएँ हैं जिनके लिए अपडेट आवश्यक है।
यदि आप अपडेट रद्द करते हैं तो [app_name] बंद हो जाएगा।</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>कोई नया संस्करण उपलब्ध नहीं है!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>यह बैलून सहायता टिप दिखाएँ।</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>प्रस्तुतकर्ता बदलने का अनुरोध</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>आपसे प्रस्तुतकर्ता बनने 
और रिमोट कंट्रोल की अनुमति देने के लिए कहा गया है। क्या आप स्वीकार करते हैं?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>आपसे प्रस्तुतकर्ता बनने के लिए कहा गया है।
क्या आप स्वीकार करते हैं?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>&quot;हाँ&quot; क्लिक करके स्वीकार करने से पहले, कृपया सभी गोपनीय विंडो बंद कर दें।</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>एप्लिकेशन चयन</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>चैट</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>समूह चैट</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>चैट</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>प्रति:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>चैट करने के लिए यहाँ क्लिक करें</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>कंपनी लोगो</translation>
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
        <translation>[app_name] कनेक्ट नहीं हो सका। कृपया जाँचें कि आप इंटरनेट से कनेक्ट हैं।
&lt;br&gt;&lt;br&gt;
यदि आप अपने कंप्यूटर पर व्यक्तिगत फ़ायरवॉल सॉफ़्टवेयर का उपयोग करते हैं, तो कृपया सुनिश्चित करें कि [app_name] सक्षम है और उसे इंटरनेट से कनेक्ट होने की अनुमति है।
&lt;br&gt;&lt;br&gt;
अपने व्यक्तिगत फ़ायरवॉल में [app_name] को सक्षम करने के निर्देशों के लिए, कृपया निम्न वेबसाइट पर जाएँ:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
यदि आपके पास व्यक्तिगत फ़ायरवॉल नहीं है, तो संभवतः आप किसी कॉर्पोरेट नेटवर्क में काम करते हैं और [app_name] प्रॉक्सी कॉन्फ़िगरेशन का स्वचालित रूप से पता नहीं लगा सका। इस स्थिति में, कृपया प्रॉक्सी जानकारी मैन्युअल रूप से दर्ज करें।</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>यदि आपको अपने कॉर्पोरेट नेटवर्क की प्रॉक्सी जानकारी नहीं पता है, तो कृपया अपने सिस्टम व्यवस्थापक या IT हेल्पडेस्क से संपर्क करें।
&lt;br/&gt;&lt;br/&gt;
यदि आप अब भी कनेक्ट नहीं कर पा रहे हैं, तो कृपया हमारी वेबसाइट के सहायता अनुभाग में समाधान खोजें या [app_name] सहायता टीम से संपर्क करें।
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>प्रॉक्सी पता</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>प्रॉक्सी पोर्ट</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>प्रॉक्सी प्रकार</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>कृपया 1 से 65535 तक का प्रॉक्सी पोर्ट दर्ज करें।</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>कोई प्रॉक्सी नहीं</translation>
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
        <translation>प्रॉक्सी सर्वर ने कनेक्शन अस्वीकार कर दिया। कृपया प्रॉक्सी उपयोगकर्ता नाम और पासवर्ड जाँचें।</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>प्रॉक्सी सर्वर तक नहीं पहुँचा जा सका। कृपया प्रॉक्सी पता और पोर्ट जाँचें।</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>नियंत्रण बार</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>नए एप्लिकेशन</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>डेस्कटॉप</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>टास्कबार &amp; सिस्टम विंडो</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>वॉलपेपर</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>टास्कबार और सिस्टम विंडो</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>फ़ाइल स्थानांतरण</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>फ़ाइल स्थानांतरण</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>इस उपयोगकर्ता द्वारा स्थानांतरित फ़ाइलों पर हमेशा लागू करें</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>स्वीकार करें</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>अस्वीकार करें</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> इस स्थान पर समान नाम वाली फ़ाइलें पहले से मौजूद हैं। नई फ़ाइलें क्रमांकित नामों से सहेजी जाएँगी। क्या आप जारी रखना चाहते हैं?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>कृपया फ़ाइलों के लिए फ़ोल्डर दर्ज करें।</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>फ़ोल्डर नहीं बनाया जा सका। कृपया कोई दूसरा फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>एक प्रतिभागी</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>निर्देशिका चुनें</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... और %n अन्य फ़ाइल</numerusform>
            <numerusform>... और %n अन्य फ़ाइलें</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 आपके कंप्यूटर पर %n फ़ाइल स्थानांतरित करना चाहते हैं।
कुल आकार %2 है</numerusform>
            <numerusform>%1 आपके कंप्यूटर पर %n फ़ाइलें स्थानांतरित करना चाहते हैं।
सभी फ़ाइलों का कुल आकार %2 है</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>बाइट</translation>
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
        <translation>प्रतिभागियों को फ़ाइलें स्थानांतरित करने के लिए &quot;जोड़ें&quot; बटन क्लिक करें, स्थानांतरित करने वाली फ़ाइलें चुनें, प्राप्तकर्ता चुनें और फिर &quot;भेजें&quot; क्लिक करें।[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>फ़ाइल स्थानांतरण</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>निकालें</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>प्राप्तकर्ता</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>फ़ाइलें चुनें</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>फ़ाइल भेजी जा रही है: %1  %2%
कुल प्रगति: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>फ़ाइल प्राप्त हो रही है: %1 %2%
कुल प्रगति: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>व्हाइटबोर्ड से आप अपनी स्क्रीन पर चित्र बना सकते हैं।[newline][newline]अपने सामान्य माउस कर्सर पर वापस जाने के लिए स्क्रीन पर कहीं भी राइट-क्लिक करें।[newline][newline]आप अन्य प्रतिभागियों को भी व्हाइटबोर्ड का उपयोग करने की अनुमति दे सकते हैं।[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>व्हाइटबोर्ड</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>उपकरण</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>मोटाई</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>टेक्स्ट</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>रबड़</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>प्रतिभागी</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>सभी मिटाएँ</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>सभी उपयोगकर्ता</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>फ़ाइल सहेजें</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>मुक्तहस्त</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>रेखा</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>आयत</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>भरा हुआ आयत</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>दीर्घवृत्त</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>भरा हुआ दीर्घवृत्त</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>दायाँ तीर</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>बायाँ तीर</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>भरा हुआ दायाँ तीर</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>भरा हुआ बायाँ तीर</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>लेज़र पॉइंटर</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>चित्र यहाँ सहेजा नहीं जा सका:
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>आपके सत्र में शामिल होने के लिए, प्रतिभागी अपने ब्राउज़र में लॉगिन URL खोलें, सत्र ID, सत्र पासवर्ड (केवल यदि आपने इसे सक्षम किया है) और अपना नाम दर्ज करें, और फिर &quot;सत्र में शामिल हों&quot; बटन पर क्लिक करें। कुछ सेकंड बाद प्रतिभागियों को आपकी स्क्रीन दिखाई देगी।</translation>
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
        <translation>सर्वर से कनेक्शन टूट गया है। इसे पुनर्स्थापित करने का प्रयास किया जा रहा है।</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>सत्र
10 मिनट में समाप्त हो जाएगा।</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>सत्र
5 मिनट में समाप्त हो जाएगा।</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>सत्र
एक मिनट में समाप्त हो जाएगा।</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>प्रस्तुतकर्ता की प्रतीक्षा...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>सत्र से कनेक्ट हो रहे हैं...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>सत्र में शामिल हों</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>सत्र में शामिल हों</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>सत्र में शामिल होने के लिए आयोजक से 9 अंकों की सत्र ID माँगें और उसे यहाँ दर्ज करें।</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>सत्र में शामिल हों</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>सत्र ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>आपका नाम</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>क्या आप वाकई एप्लिकेशन से बाहर निकलना चाहते हैं?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>क्या आप वाकई सत्र छोड़ना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>आयोजक सत्र छोड़ रहे हैं</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>आप सत्र के प्रस्तुतकर्ता और आयोजक हैं। आपके छोड़ने पर सत्र सभी प्रतिभागियों के लिए समाप्त हो जाएगा।</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>आप सत्र के आयोजक हैं। सत्र छोड़ते समय आप सभी प्रतिभागियों के लिए सत्र समाप्त कर सकते हैं या आयोजक की भूमिका किसी और को सौंप सकते हैं।</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>आप क्या करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>सत्र में वापस जाएँ।</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>सभी के लिए सत्र समाप्त करें।</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>आयोजक की भूमिका सौंपें:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (प्रस्तुतकर्ता)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>नियंत्रण दें</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>अक्षम करें (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>प्रस्तुतकर्ता बदलें</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>प्रस्तुतकर्ता बदलना रद्द करें</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>“कोई दर्शक नहीं”</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>प्रस्तुतकर्ता बदला जा रहा है...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>डिफ़ॉल्ट के रूप में सेट करें</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>इस प्रॉक्सी के लिए प्रमाणीकरण आवश्यक है</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>आपका प्रॉक्सी या इंटरनेट एक्सेस पासवर्ड से सुरक्षित है।

कृपया वह नाम और पासवर्ड दर्ज करें जिसका उपयोग आप इंटरनेट से कनेक्ट होने या Windows में लॉग इन करने के लिए करते हैं।</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>प्रॉक्सी उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>प्रॉक्सी पासवर्ड</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>डोमेन</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>प्रॉक्सी उपयोगकर्ता नाम, पासवर्ड और डोमेन में केवल पश्चिमी यूरोपीय अक्षर हो सकते हैं। कृपया जाँचें कि आपने क्या टाइप किया है।</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>प्रति:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>काटें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>चिपकाएँ</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>काटें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>चिपकाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>रिमोट कंट्रोल अनुरोध</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>हाँ, रिमोट कंट्रोल दें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>कीबोर्ड और माउस नियंत्रण वापस पाने के लिए Ctrl+F12 दबाएँ।</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>क्या आप कीबोर्ड और माउस नियंत्रण %1 को देना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>रिमोट कीबोर्ड</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>आप एक Linux कंप्यूटर को रिमोट से नियंत्रित कर रहे हैं। Linux के लिए रिमोट कुंजी संयोजन अभी समर्थित नहीं हैं।[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>रिमोट कुंजी संयोजन</translation>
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
        <translation>लागू नहीं</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>सत्र प्रारंभ करें</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>सत्र प्रारंभ करें</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>आज के शेड्यूल किए गए सत्र</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>आपको सत्र बनाने की अनुमति नहीं है।</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>लोड हो रहा है...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>कोई शेड्यूल किया गया सत्र नहीं है।</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>प्रतिदिन</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>सत्र शेड्यूल नहीं किया जा सका। सर्वर त्रुटि।</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>आप शेड्यूल किए गए सत्रों की सीमा तक पहुँच गए हैं।</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>सत्र शेड्यूल नहीं किया जा सका। यह सत्र पहले से शेड्यूल है।</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>अपडेट विफल रहा क्योंकि सत्र हटा दिया गया है।</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>अपडेट विफल रहा क्योंकि सत्र इस समय चल रहा है।</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>हटाना विफल रहा क्योंकि सत्र इस समय चल रहा है।</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>सर्वर से संचार नहीं हो सका।</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>नया</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>प्रारंभ करें</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n मिनट</numerusform>
            <numerusform>%n मिनट</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n घंटा</numerusform>
            <numerusform>%n घंटे</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n घंटा</numerusform>
            <numerusform>%n घंटे</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>सोमवार</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>मंगलवार</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>बुधवार</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>गुरुवार</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>शुक्रवार</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>शनिवार</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>रविवार</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>सत्र समाप्त हुआ</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>सत्र समाप्त हो गया है।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>क्या आप स्वयं [app_name] का उपयोग करना चाहते हैं?&lt;br&gt;आयोजक सॉफ़्टवेयर डाउनलोड करने के लिए लिंक पर क्लिक करें।</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>कृपया सत्र ID दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>कृपया 9 अंकों का सत्र ID दर्ज करें।</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>प्रतिभागी सूची</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>अपने अतिथियों से लॉगिन URL पर जाकर 9 अंकों की सत्र ID दर्ज करने को कहें या प्रतिभागियों को आमंत्रित करने के लिए निम्न आइकन पर क्लिक करें:[newline][icon1][newline][newline]प्रस्तुतकर्ता बदलने के लिए ड्रॉप-डाउन मेनू पर क्लिक करें और नया प्रस्तुतकर्ता चुनें। रिमोट कंट्रोल की अनुमति देने के लिए ड्रॉप-डाउन मेनू पर क्लिक करें और वह प्रतिभागी चुनें जो आपके कीबोर्ड और माउस को नियंत्रित कर सकेगा।[newline][newline]सत्र नियंत्रण बार से आप सत्र को रोक, रिकॉर्ड और लॉक कर सकते हैं।[newline][newline]मुख्य मेनू बार से आप व्हाइटबोर्ड, चैट और फ़ाइल स्थानांतरण जैसी अतिरिक्त सुविधाओं का उपयोग कर सकते हैं।[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>अपने अतिथियों से 9 अंकों की सत्र ID दर्ज करने को कहें या प्रतिभागियों को आमंत्रित करने के लिए निम्न आइकन पर क्लिक करें:[newline][icon1][newline][newline]प्रस्तुतकर्ता बदलने के लिए ड्रॉप-डाउन मेनू पर क्लिक करें और नया प्रस्तुतकर्ता चुनें। रिमोट कंट्रोल की अनुमति देने के लिए ड्रॉप-डाउन मेनू पर क्लिक करें और वह प्रतिभागी चुनें जो आपके कीबोर्ड और माउस को नियंत्रित कर सकेगा।[newline][newline]सत्र नियंत्रण बार से आप सत्र को रोक, रिकॉर्ड और लॉक कर सकते हैं।[newline][newline]मुख्य मेनू बार से आप व्हाइटबोर्ड, चैट और फ़ाइल स्थानांतरण जैसी अतिरिक्त सुविधाओं का उपयोग कर सकते हैं।[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>प्रतिभागी सूची</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>सत्र</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>लॉगिन</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>प्रस्तुतकर्ता</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>नियंत्रण</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>पहले प्रतिभागी के शामिल होने के लिए शेष समय।</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>डिस्कनेक्ट करें</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL भेजें</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>रंग बदलें</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>सत्र जानकारी ईमेल करें</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>सत्र जानकारी कॉपी/पेस्ट करें</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>सत्र ID कॉपी/पेस्ट करें</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>नया नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>क्या आप वाकई 
 &lt;participant&gt; को डिस्कनेक्ट करना चाहते हैं?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>कोई इमोटिकॉन नहीं</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>मैं सहमत हूँ</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>मैं सहमत नहीं हूँ</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>कृपया तेज़</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>कृपया धीमे</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>मैं संतुष्ट हूँ</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>मैं असंतुष्ट हूँ</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>मेरा एक प्रश्न है</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>मैं कुछ कहना चाहता हूँ</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>अनुपस्थित</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>यह सत्र पासवर्ड से सुरक्षित है।</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>कृपया सत्र पासवर्ड दर्ज करें।</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>सत्र ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>सत्र में शामिल हों</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>प्रस्तुतकर्ता</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>दर्शक</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>सेवा अक्षम करें</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>सेवा सक्षम करें</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>सुविधाएँ</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>चित्र गुणवत्ता</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>सर्वोत्तम गति</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>सर्वोत्तम गुणवत्ता</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>तत्काल स्क्रीन निर्माण</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>प्रस्तुतकर्ता स्केल</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>सेट करें</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>फ़ाइल स्थानांतरण</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>व्हाइटबोर्ड</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>चैट</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>प्रतिभागी सूची</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>पॉइंटर</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>रिकॉर्डिंग प्रारंभ करें</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>रिकॉर्डिंग रोकें</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>लॉक करें</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>अनलॉक करें</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>ज़ूम चालू करें</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>ज़ूम बंद करें</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>सत्र समाप्त करें</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>सत्र छोड़ें</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>क्या आप वाकई सत्र समाप्त करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>क्या आप वाकई सत्र छोड़ना चाहते हैं?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>सत्र टूलबार</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>प्राथमिकताएँ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>कॉन्फ़िगरेशन</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Windows Aero प्रभाव अक्षम करें</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>पैनल हमेशा शीर्ष पर दिखाएँ</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>कंप्यूटर प्रारंभ होने पर प्रोग्राम प्रारंभ करें</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>बैलून सहायता टिप दिखाएँ</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>कनेक्शन लॉग बनाएँ</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>प्रस्तुतकर्ता स्केल</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>विराम टेक्स्ट</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>सहेजी गई रिकॉर्डिंग का स्थान</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>प्रॉक्सी जानकारी</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>प्रॉक्सी पता</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>प्रॉक्सी पोर्ट</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>प्रॉक्सी प्रकार</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>अपडेट की जाँच करें</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] संस्करण [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>चुनें कि रिकॉर्ड किए गए सत्र कहाँ सहेजे जाएँ</translation>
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
        <translation>आपके द्वारा दर्ज किया गया उपयोगकर्ता नाम और/या पासवर्ड 
गलत है। कृपया खाता जानकारी में दर्ज
जानकारी की जाँच करें।
या क्या आप अभी अंतर्निहित निःशुल्क खाते से 
बुनियादी सुविधाओं के साथ सत्र प्रारंभ करना चाहेंगे?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>मानक प्रोफ़ाइल का उपयोग करें</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>फ़ॉन्ट</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;बोल्ड</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;इटैलिक</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;रेखांकित</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>पैनल</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>सत्र प्रारंभ करें</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>सत्र में शामिल हों</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>शेड्यूलर</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>प्रोफ़ाइल प्रबंधक</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>खाता जानकारी</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>सत्र छोड़ें</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ज़ूम</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>चैट</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>फ़ाइल स्थानांतरण</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>एप्लिकेशन चयन</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>व्हाइटबोर्ड</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>प्रतिभागी सूची</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>सत्र समाप्त करें</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>प्रसारण रोकें</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>सत्र लॉक करें</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>प्रस्तुतकर्ता बदलना रद्द करें</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>पूर्वावलोकन विंडो</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>प्रस्तुतकर्ता बदलें</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>नियंत्रण दें</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>प्रस्तुतकर्ता का नाम: &lt;presenter_name&gt;
आपका नाम: &lt;screen_name&gt;
सत्र ID: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; फिर से कनेक्ट हो रहा है।</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; सत्र बना रहा है।</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>पासवर्ड: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>सत्र ID: &lt;session_key&gt; &lt;session_password_text&gt;
प्रतिभागी: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt; द्वारा रिमोट कीबोर्ड और माउस नियंत्रण।
कीबोर्ड और माउस नियंत्रण वापस पाने के लिए Ctrl + F12 दबाएँ।</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>प्रस्तुतकर्ता को &lt;viewer_name&gt; पर बदला जा रहा है।</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>&lt;app_name&gt; अपडेट</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>अपडेट हो रहा है...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>अपडेट विफल रहा!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>नया संस्करण यहाँ सहेजा गया:
%1
इसे वहीं से इंस्टॉल करें।</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>प्रस्तुतकर्ता ने आपको निम्न लिंक भेजा है।
क्या आप इस लिंक को अपने ब्राउज़र में खोलना चाहते हैं?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>प्रस्तुतकर्ता ने आपको निम्न पता भेजा है।
यह वेब पेज नहीं है और इसे खोला नहीं जाएगा।</translation>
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
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>कनेक्शन का परीक्षण हो रहा है...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>विषय:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>आयोजक:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>प्रतिभागी:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>प्रारंभ:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>अवधि:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>सत्र ID:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>कृपया प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>सत्र अभी प्रारंभ नहीं हुआ है।</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>जब आयोजक सत्र प्रारंभ करेगा,
तो आप स्वचालित रूप से कनेक्ट हो जाएँगे।</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>कॉन्फ़्रेंस कॉल जानकारी</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 घंटा</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n घंटा</numerusform>
            <numerusform>%n घंटे</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n मिनट</numerusform>
            <numerusform>%n मिनट</numerusform>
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
        <translation>व्हाइटबोर्ड</translation>
    </message>
</context>
</TS>
