<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Έξοδος...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>Η ΣΥΝΕΔΡΙΑ ΕΧΕΙ ΠΑΥΣΕΙ</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Δεν έχει ρυθμιστεί διεύθυνση της υπηρεσίας web. Ορίστε το %1 (και το %2 ως εφεδρικό) στο %3 ή στο %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Θέλετε σίγουρα να αποχωρήσετε από τη συνεδρία;</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>Η έκδοση %1 είναι διαθέσιμη. Λήψη τώρα;</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Εισαγάγετε το όνομά σας.</translation>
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
        <translation>Κάντε κλικ στην παρακάτω σύνδεση για να συμμετάσχετε στη συνεδρία μου στο &lt;app_name&gt; 

&lt;url_join_session&gt;

Όταν σας ζητηθεί, πληκτρολογήστε τις ακόλουθες πληροφορίες συνεδρίας: 
Αναγνωριστικό συνεδρίας: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Κωδικός πρόσβασης συνεδρίας: &lt;session_password&gt;
&lt;pwd_line_end&gt;Σύνδεση στη συνεδρία: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Συμμετοχή στη συνεδρία μου στο &lt;app_name&gt;</translation>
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
        <translation>Αποστολή αρχείων</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Είστε ο νέος διοργανωτής της συνεδρίας.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Ο συμμετέχων αρνήθηκε να γίνει παρουσιαστής.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Ο συμμετέχων μπήκε στη συνεδρία.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
συμμετέχει πλέον στη συνεδρία.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
αποχώρησε από τη συνεδρία.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
είναι πλέον ο παρουσιαστής</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
είναι ο παρουσιαστής</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Η συνεδρία τερματίστηκε.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; αρνήθηκε να γίνει παρουσιαστής.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Τυπικό προφίλ</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Το προφίλ αποθηκεύτηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του προφίλ.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Το προφίλ διαγράφηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του προφίλ από τον διακομιστή.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Συντόμευση</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Αναζήτηση σε:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Ό&amp;νομα αρχείου:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Αρχεία τύπου:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Εμπρός</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Γονικός φάκελος</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Δημιουργία νέου φακέλου</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Προβολή λίστας</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Προβολή λεπτομερειών</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ά&amp;νοιγμα</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Απο&amp;θήκευση</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Επιλογή</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Εύρεση φακέλου</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Φάκελος:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Φάκελοι</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Νέος φάκελος</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Μετονομασία</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Εμφάνιση &amp;κρυφών αρχείων</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Πλευρική στήλη</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Πρόσφατες τοποθεσίες</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Μετάβαση πίσω</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Μετάβαση εμπρός</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Μετάβαση στον γονικό φάκελο</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Δημιουργία ενός νέου φακέλου</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Αλλαγή σε προβολή λίστας</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Αλλαγή σε προβολή λεπτομερειών</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Το %1 υπάρχει ήδη.
Θέλετε να αντικατασταθεί;</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Το αρχείο δεν βρέθηκε.
Ελέγξτε ότι δόθηκε το σωστό όνομα αρχείου.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Ο φάκελος δεν βρέθηκε.
Ελέγξτε ότι δόθηκε το σωστό όνομα φακέλου.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε το «%1»;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>Το «%1» προστατεύεται από εγγραφή.
Θέλετε να διαγραφεί παρ&apos; όλα αυτά;</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του φακέλου.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Τροποποιήθηκε</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Υπολογιστής</translation>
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
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Έχετε απομακρυσμένο έλεγχο πληκτρολογίου και ποντικιού.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Ο απομακρυσμένος έλεγχος πληκτρολογίου και ποντικιού απενεργοποιήθηκε.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Ο απομακρυσμένος έλεγχος πληκτρολογίου και ποντικιού απορρίφθηκε.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Ο συμμετέχων αρνήθηκε να σας παραχωρήσει απομακρυσμένο έλεγχο.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Ο απομακρυσμένος έλεγχος πληκτρολογίου και ποντικιού απενεργοποιήθηκε.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Ο χρήστης &lt;viewer_name&gt;
έχει απομακρυσμένο έλεγχο.
Πατήστε Ctrl + F12 για να ανακτήσετε τον έλεγχο πληκτρολογίου και ποντικιού.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>δεν υποστηρίζεται</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>σφάλμα %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Ο έλεγχος ταυτότητας απέτυχε (λανθασμένο όνομα χρήστη ή κωδικός πρόσβασης).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Ο λογαριασμός έχει απενεργοποιηθεί.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Έχει συμπληρωθεί ο μέγιστος αριθμός ταυτόχρονων συνεδριών.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Το αναγνωριστικό συνεδρίας δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Το όνομα που χρησιμοποιήσατε είναι πολύ μεγάλο.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Μη υποστηριζόμενη έκδοση πρωτοκόλλου. Χρησιμοποιήστε την πιο πρόσφατη έκδοση.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Η συνεδρία δεν έχει ξεκινήσει ακόμη.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Έχει συμπληρωθεί ο μέγιστος αριθμός συμμετεχόντων.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Η συνεδρία έχει κλειδωθεί.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Το &lt;app_name&gt; δεν μπορεί να επανασυνδεθεί στη συνεδρία. Βεβαιωθείτε ότι είστε συνδεδεμένοι στο Internet και συμμετάσχετε ξανά στη σύσκεψη.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Λανθασμένο αίτημα διακομιστή.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>Λανθασμένο αναγνωριστικό συνεδρίας. Ελέγξτε το και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Δεν είναι δυνατή η έναρξη συνεδρίας αυτήν τη στιγμή. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Δεν είναι δυνατή η έναρξη της συνεδρίας.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Η συμμετοχή στη συνεδρία απέτυχε.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Δεν είναι δυνατή η σύνδεση με τον διακομιστή &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Αποτυχία συμμετοχής στη συνεδρία.
Δεν είναι δυνατή η επικοινωνία με τον διακομιστή.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Η συνεδρία τερματίστηκε.
Ο παρουσιαστής σάς αποσύνδεσε.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Η συνεδρία ξεκίνησε.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Η συνεδρία ξεκίνησε.
Η συνεδρία εγγράφεται.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Περιμένετε...
Δεν μπορείτε να δείτε την οθόνη του απομακρυσμένου υπολογιστή.
Ο απομακρυσμένος υπολογιστής ίσως απαιτεί τοπική ενέργεια για να συνεχίσει.</translation>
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
        <translation>Ο Έλεγχος λογαριασμού χρήστη (UAC) των Windows είναι ενεργός.
Περιμένετε...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Θέλετε δικό σας λογαριασμό;</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>Είναι δωρεάν!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Απλώς εισαγάγετε το όνομα και τη διεύθυνση email σας και πατήστε το κουμπί OK· θα δημιουργήσουμε αμέσως έναν δωρεάν λογαριασμό για εσάς. Θα σας στείλουμε email με τα στοιχεία του λογαριασμού σας.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Επώνυμο</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Διεύθυνση email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Εισαγάγετε το όνομά σας.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Εισαγάγετε το επώνυμό σας.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Εισαγάγετε τη διεύθυνση email σας.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Δώστε μια έγκυρη διεύθυνση email.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Εισαγάγετε κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Δημιουργήσαμε έναν λογαριασμό [appname] για εσάς.
Ελέγξτε το email σας.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>Η διεύθυνση email που καθορίσατε χρησιμοποιείται ήδη.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Αποτυχία δημιουργίας νέου λογαριασμού.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Επιλογή εφαρμογών</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Με τη λειτουργία επιλογής εφαρμογών μπορείτε να επιλέξετε ποια παράθυρα εφαρμογών θα εμφανίζονται και ποια θα αποκρύπτονται.[newline][newline]Απλώς καταργήστε την επιλογή των παραθύρων εφαρμογών που θέλετε να αποκρύψετε. [newline][newline]Το παράθυρο προεπισκόπησης δείχνει ακριβώς πώς βλέπουν οι συμμετέχοντες την οθόνη σας.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Οθόνη %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Απόκρυψη όλων</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Εμφάνιση όλων</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Κάντε κλικ για να επιλέξετε άλλο χρώμα για τις κρυφές περιοχές</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Επιλογή εφαρμογών</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Υπάρχει διαθέσιμη νέα έκδοση!
Θέλετε να κάνετε αναβάθμιση τώρα;</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Υπάρχει διαθέσιμη νέα έκδοση! Περιέχει σημαντικές νέες λειτουργίες που απαιτούν ενημέρωση.
Το [app_name] θα τερματιστεί αν ακυρώσετε την ενημέρωση.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Δεν υπάρχει διαθέσιμη νέα έκδοση!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Εμφάνιση αυτής της συμβουλής σε μπαλόνι.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Αίτημα αλλαγής παρουσιαστή</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Σας ζητήθηκε να γίνετε παρουσιαστής 
και να επιτρέψετε τον απομακρυσμένο έλεγχο. Αποδέχεστε;</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Σας ζητήθηκε να γίνετε παρουσιαστής.
Αποδέχεστε;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Πριν αποδεχτείτε κάνοντας κλικ στο «Ναι», κλείστε όλα τα εμπιστευτικά παράθυρα.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Επιλογή εφαρμογών</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Ομαδική συνομιλία</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Όλοι</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Προς:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Κάντε κλικ εδώ για συνομιλία</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Λογότυπο εταιρείας</translation>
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
        <translation>Το [app_name] δεν μπόρεσε να συνδεθεί. Βεβαιωθείτε ότι είστε συνδεδεμένοι στο Internet.
&lt;br&gt;&lt;br&gt;
Αν χρησιμοποιείτε προσωπικό τείχος προστασίας στον υπολογιστή σας, βεβαιωθείτε ότι το [app_name] είναι ενεργοποιημένο και επιτρέπεται να συνδέεται στο Internet.
&lt;br&gt;&lt;br&gt;
Για οδηγίες σχετικά με την ενεργοποίηση του [app_name] στο προσωπικό τείχος προστασίας, επισκεφτείτε την παρακάτω τοποθεσία web:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Αν δεν έχετε προσωπικό τείχος προστασίας, πιθανότατα εργάζεστε σε εταιρικό δίκτυο και το [app_name] δεν μπόρεσε να εντοπίσει αυτόματα τις ρυθμίσεις του διακομιστή μεσολάβησης. Σε αυτή την περίπτωση, εισαγάγετε τα στοιχεία του διακομιστή μεσολάβησης με μη αυτόματο τρόπο.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Αν δεν γνωρίζετε τα στοιχεία του διακομιστή μεσολάβησης του εταιρικού σας δικτύου, επικοινωνήστε με τον διαχειριστή συστήματος ή την υποστήριξη IT.
&lt;br/&gt;&lt;br/&gt;
Αν εξακολουθείτε να μην μπορείτε να συνδεθείτε, αναζητήστε λύση στην ενότητα Υποστήριξη της τοποθεσίας μας ή επικοινωνήστε με την ομάδα υποστήριξης του [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Διεύθυνση proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Θύρα proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Τύπος proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Εισαγάγετε θύρα proxy από 1 έως 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Χωρίς proxy</translation>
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
        <translation>Ο διακομιστής proxy απέρριψε τη σύνδεση. Ελέγξτε το όνομα χρήστη και τον κωδικό του proxy.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Δεν ήταν δυνατή η πρόσβαση στον διακομιστή proxy. Ελέγξτε τη διεύθυνση και τη θύρα του proxy.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Γραμμή ελέγχου</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Νέες εφαρμογές</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Γραμμή εργασιών &amp; παράθυρα συστήματος</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Ταπετσαρία</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Γραμμή εργασιών και παράθυρα συστήματος</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Να εφαρμόζεται πάντα στα αρχεία αυτού του χρήστη</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Αποδοχή</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Υπάρχουν ήδη αρχεία με το ίδιο όνομα σε αυτή τη θέση. Τα νέα αρχεία θα αποθηκευτούν με αριθμημένα ονόματα. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Εισαγάγετε τον φάκελο για τα αρχεία.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του φακέλου. Επιλέξτε άλλο φάκελο.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Ένας συμμετέχων</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... και %n ακόμη αρχείο</numerusform>
            <numerusform>... και %n ακόμη αρχεία</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>Ο χρήστης %1 θέλει να μεταφέρει %n αρχείο στον υπολογιστή σας.
Το συνολικό μέγεθος είναι %2</numerusform>
            <numerusform>Ο χρήστης %1 θέλει να μεταφέρει %n αρχεία στον υπολογιστή σας.
Το συνολικό μέγεθος όλων των αρχείων είναι %2</numerusform>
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
        <translation>Για να μεταφέρετε αρχεία στους συμμετέχοντες, κάντε κλικ στο κουμπί «Προσθήκη», επιλέξτε τα αρχεία που θέλετε να μεταφέρετε, επιλέξτε τους παραλήπτες και κάντε κλικ στο «Αποστολή».[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Κατάργηση</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Παραλήπτες</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Επιλογή αρχείων</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Αποστολή αρχείου: %1  %2%
Συνολική πρόοδος: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Λήψη αρχείου: %1 %2%
Συνολική πρόοδος: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Ο πίνακας σάς επιτρέπει να σχεδιάζετε στην οθόνη σας.[newline][newline]Κάντε δεξί κλικ οπουδήποτε στην οθόνη για να επιστρέψετε στον κανονικό δείκτη του ποντικιού.[newline][newline]Μπορείτε επίσης να επιτρέψετε σε άλλους συμμετέχοντες να χρησιμοποιούν τον πίνακα.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Πίνακας</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Εργαλεία</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Πάχος</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Γόμα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Συμμετέχοντες</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Όλοι οι χρήστες</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Ελεύθερη σχεδίαση</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Ορθογώνιο</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Γεμάτο ορθογώνιο</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Έλλειψη</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Γεμάτη έλλειψη</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Δεξί βέλος</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Αριστερό βέλος</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Γεμάτο δεξί βέλος</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Γεμάτο αριστερό βέλος</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Δείκτης λέιζερ</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της εικόνας στο
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Για να συμμετάσχουν στη συνεδρία σας, οι συμμετέχοντες πρέπει να ανοίξουν τη διεύθυνση URL σύνδεσης στο πρόγραμμα περιήγησης, να πληκτρολογήσουν το αναγνωριστικό συνεδρίας, τον κωδικό πρόσβασης της συνεδρίας (μόνο αν έχετε ενεργοποιήσει κωδικό) και το όνομά τους και, στη συνέχεια, να κάνουν κλικ στο κουμπί «Συμμετοχή σε συνεδρία». Λίγα δευτερόλεπτα αργότερα, θα βλέπουν την οθόνη σας.</translation>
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
        <translation>Η σύνδεση με τον διακομιστή χάθηκε. Γίνεται προσπάθεια αποκατάστασης.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Η συνεδρία λήγει σε
10 λεπτά.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Η συνεδρία λήγει σε
5 λεπτά.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Η συνεδρία λήγει σε
ένα λεπτό.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Αναμονή για τον παρουσιαστή...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Σύνδεση στη συνεδρία...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Συμμετοχή σε συνεδρία</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Συμμετοχή σε συνεδρία</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Για να συμμετάσχετε σε μια συνεδρία, ζητήστε από τον διοργανωτή το 9ψήφιο αναγνωριστικό συνεδρίας και εισαγάγετέ το εδώ.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Συμμετοχή σε συνεδρία</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID συνεδρίας</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Το όνομά σας</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Θέλετε σίγουρα να κλείσετε την εφαρμογή;</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Θέλετε σίγουρα να αποχωρήσετε από τη συνεδρία;</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Ο διοργανωτής αποχωρεί από τη συνεδρία</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Είστε ο παρουσιαστής και ο διοργανωτής της συνεδρίας. Όταν αποχωρήσετε, η συνεδρία τερματίζεται για όλους τους συμμετέχοντες.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Είστε ο διοργανωτής. Όταν αποχωρήσετε, μπορείτε να τερματίσετε τη συνεδρία για όλους ή να μεταβιβάσετε τον ρόλο του διοργανωτή σε κάποιον άλλο.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Τι θέλετε να κάνετε;</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Επιστροφή στη συνεδρία.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Τερματισμός της συνεδρίας για όλους.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Μεταβίβαση ρόλου διοργανωτή σε</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Παρουσιαστής)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Παραχώρηση ελέγχου</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Απενεργοποίηση (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Αλλαγή παρουσιαστή</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Ακύρωση αλλαγής παρουσιαστή</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«κανένας θεατής»</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Αλλαγή παρουσιαστή...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Ορισμός ως προεπιλογής</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Αυτός ο proxy απαιτεί έλεγχο ταυτότητας</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Ο διακομιστής μεσολάβησης ή η πρόσβασή σας στο Internet προστατεύεται με κωδικό πρόσβασης.

Εισαγάγετε το όνομα και τον κωδικό πρόσβασης που χρησιμοποιείτε για σύνδεση στο Internet ή για είσοδο στα Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Όνομα χρήστη proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Κωδικός proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Το όνομα χρήστη, ο κωδικός πρόσβασης και ο τομέας του διακομιστή μεσολάβησης μπορούν να περιέχουν μόνο δυτικοευρωπαϊκούς χαρακτήρες. Ελέγξτε τι πληκτρολογήσατε.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>Προς:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλοι</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Αίτημα απομακρυσμένου ελέγχου</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ναι, παραχώρηση ελέγχου</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Για να ανακτήσετε τον έλεγχο πληκτρολογίου και ποντικιού, πατήστε Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Θέλετε να παραχωρήσετε τον έλεγχο πληκτρολογίου και ποντικιού στον συμμετέχοντα %1;</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Απομακρυσμένο πληκτρολόγιο</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Ελέγχετε απομακρυσμένα έναν υπολογιστή Linux. Οι απομακρυσμένοι συνδυασμοί πλήκτρων δεν υποστηρίζονται ακόμη για Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Απομακρυσμένα πλήκτρα</translation>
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
        <translation>Δ/Υ</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνεδρίας</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνεδρίας</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Προγραμματισμένες συνεδρίες σήμερα</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Δεν έχετε δικαίωμα δημιουργίας συνεδρίας.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Φόρτωση...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Δεν υπάρχουν προγραμματισμένες συνεδρίες.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Καθημερινά</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Δεν είναι δυνατός ο προγραμματισμός της συνεδρίας. Σφάλμα διακομιστή.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Συμπληρώσατε το όριο προγραμματισμένων συνεδριών.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Δεν είναι δυνατός ο προγραμματισμός της συνεδρίας. Αυτή η συνεδρία έχει ήδη προγραμματιστεί.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Η ενημέρωση απέτυχε επειδή η συνεδρία έχει διαγραφεί.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Η ενημέρωση απέτυχε επειδή η συνεδρία βρίσκεται σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Η διαγραφή απέτυχε επειδή η συνεδρία βρίσκεται σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Δεν είναι δυνατή η επικοινωνία με τον διακομιστή.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Νέα</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n λεπτό</numerusform>
            <numerusform>%n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n ώρα</numerusform>
            <numerusform>%n ώρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ώρα</numerusform>
            <numerusform>%n ώρες</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Δευτέρα</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Τετάρτη</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Πέμπτη</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Παρασκευή</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Σάββατο</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Κυριακή</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Η συνεδρία τερματίστηκε</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Η συνεδρία τερματίστηκε.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Θέλετε να χρησιμοποιήσετε κι εσείς το [app_name];&lt;br&gt;Κάντε κλικ στη σύνδεση για να κατεβάσετε το λογισμικό διοργανωτή.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Εισαγάγετε ένα ID συνεδρίας.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Εισαγάγετε ένα ID συνεδρίας 9 ψηφίων.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Λίστα συμμετεχόντων</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Πείτε στους προσκεκλημένους σας να μεταβούν στη διεύθυνση URL σύνδεσης και να εισαγάγουν το 9ψήφιο αναγνωριστικό συνεδρίας ή κάντε κλικ στο παρακάτω εικονίδιο για να προσκαλέσετε συμμετέχοντες:[newline][icon1][newline][newline]Για να αλλάξετε παρουσιαστή, κάντε κλικ στο αναπτυσσόμενο μενού και επιλέξτε τον νέο παρουσιαστή. Για να επιτρέψετε απομακρυσμένο έλεγχο, κάντε κλικ στο αναπτυσσόμενο μενού και επιλέξτε τον συμμετέχοντα που θα μπορεί να ελέγχει το πληκτρολόγιο και το ποντίκι σας.[newline][newline]Η γραμμή ελέγχου της συνεδρίας σάς επιτρέπει να κάνετε παύση, εγγραφή και κλείδωμα της συνεδρίας.[newline][newline]Η κύρια γραμμή μενού σάς δίνει πρόσβαση σε πρόσθετες λειτουργίες, όπως πίνακας, συνομιλία και μεταφορά αρχείων.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Πείτε στους προσκεκλημένους σας να εισαγάγουν το 9ψήφιο αναγνωριστικό συνεδρίας ή κάντε κλικ στο παρακάτω εικονίδιο για να προσκαλέσετε συμμετέχοντες:[newline][icon1][newline][newline]Για να αλλάξετε παρουσιαστή, κάντε κλικ στο αναπτυσσόμενο μενού και επιλέξτε τον νέο παρουσιαστή. Για να επιτρέψετε απομακρυσμένο έλεγχο, κάντε κλικ στο αναπτυσσόμενο μενού και επιλέξτε τον συμμετέχοντα που θα μπορεί να ελέγχει το πληκτρολόγιο και το ποντίκι σας.[newline][newline]Η γραμμή ελέγχου της συνεδρίας σάς επιτρέπει να κάνετε παύση, εγγραφή και κλείδωμα της συνεδρίας.[newline][newline]Η κύρια γραμμή μενού σάς δίνει πρόσβαση σε πρόσθετες λειτουργίες, όπως πίνακας, συνομιλία και μεταφορά αρχείων.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Λίστα συμμετεχόντων</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Συνεδρία</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Παρουσιαστής</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Υπολειπόμενος χρόνος για τη συμμετοχή του πρώτου συμμετέχοντα.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Αποστολή URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Αλλαγή χρώματος</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Αποστολή πληροφοριών συνεδρίας με email</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Αντιγραφή/επικόλληση πληροφοριών συνεδρίας</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Αντιγραφή/επικόλληση αναγνωριστικού συνεδρίας</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Εισαγάγετε νέο όνομα</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Θέλετε σίγουρα να αποσυνδέσετε τον χρήστη 
 &lt;participant&gt;;</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Χωρίς emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Συμφωνώ</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Διαφωνώ</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Πιο γρήγορα, παρακαλώ</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Πιο αργά, παρακαλώ</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Είμαι ικανοποιημένος</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Δεν είμαι ικανοποιημένος</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Έχω μια ερώτηση</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Θα ήθελα να πω κάτι</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Απών</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Η συνεδρία προστατεύεται με κωδικό.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Εισαγάγετε τον κωδικό της συνεδρίας.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID συνεδρίας</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Συμμετοχή σε συνεδρία</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Παρουσιαστής</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Θεατής</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Απενεργοποίηση υπηρεσίας</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Ενεργοποίηση υπηρεσίας</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Λειτουργίες</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Ποιότητα εικόνας</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Καλύτερη ταχύτητα</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Καλύτερη ποιότητα</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Άμεση δημιουργία οθόνης</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Κλίμακα παρουσιαστή</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Πίνακας</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Ειδοποιήσεις</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Λίστα συμμετεχόντων</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Δείκτης</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ξεκλείδωμα</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Ενεργοποίηση ζουμ</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Απενεργοποίηση ζουμ</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Τερματισμός συνεδρίας</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Αποχώρηση από τη συνεδρία</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Θέλετε σίγουρα να τερματίσετε τη συνεδρία;</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Θέλετε σίγουρα να αποχωρήσετε από τη συνεδρία;</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Γραμμή εργαλείων συνεδρίας</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Προτιμήσεις</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Διαμόρφωση</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Απενεργοποίηση Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Πάντα επάνω ο πίνακας ελέγχου</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Εκκίνηση με τον υπολογιστή</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Εμφάνιση συμβουλών σε μπαλόνι</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Αρχείο καταγραφής σύνδεσης</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Κλίμακα παρουσιαστή</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Κείμενο παύσης</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Θέση αποθήκευσης εγγραφών</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Στοιχεία proxy</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] έκδοση [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Επιλέξτε πού θα αποθηκεύονται οι εγγεγραμμένες συνεδρίες</translation>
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
        <translation>Το όνομα χρήστη ή/και ο κωδικός πρόσβασης που εισαγάγατε 
είναι εσφαλμένα. Ελέγξτε τα στοιχεία που εισαγάγατε
στις Πληροφορίες λογαριασμού.
Διαφορετικά, θέλετε να ξεκινήσετε τώρα μια συνεδρία 
με βασικές λειτουργίες χρησιμοποιώντας τον ενσωματωμένο δωρεάν λογαριασμό;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Χρήση τυπικού προφίλ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Γραμματοσειρές</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Έντονα</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Πλάγια</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Υπογράμμιση</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>Πίνακας ελέγχου</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνεδρίας</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Συμμετοχή σε συνεδρία</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Χρονοπρογραμματιστής</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Διαχείριση προφίλ</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Πληροφορίες λογαριασμού</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Αποχώρηση από τη συνεδρία</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ζουμ</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Επιλογή εφαρμογών</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Πίνακας</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Λίστα συμμετεχόντων</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Τερματισμός συνεδρίας</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Παύση μετάδοσης</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Κλείδωμα συνεδρίας</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Ακύρωση αλλαγής παρουσιαστή</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Παράθυρο προεπισκόπησης</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Αλλαγή παρουσιαστή</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Παραχώρηση ελέγχου</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Όνομα παρουσιαστή: &lt;presenter_name&gt;
Το όνομά σας: &lt;screen_name&gt;
Αναγνωριστικό συνεδρίας: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>Το &lt;app_name&gt; επανασυνδέεται.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>Το &lt;app_name&gt; δημιουργεί συνεδρία.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Κωδικός πρόσβασης: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>Αναγνωριστικό συνεδρίας: &lt;session_key&gt; &lt;session_password_text&gt;
Συμμετέχοντες: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Απομακρυσμένος έλεγχος πληκτρολογίου και ποντικιού από τον χρήστη &lt;viewer_name&gt;.
Πατήστε Ctrl + F12 για να ανακτήσετε τον έλεγχο πληκτρολογίου και ποντικιού.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Αλλαγή παρουσιαστή σε &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Ενημέρωση του &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Ενημέρωση...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Η ενημέρωση απέτυχε!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>Η νέα έκδοση αποθηκεύτηκε στη θέση:
%1
Εγκαταστήστε την από εκεί.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Ο παρουσιαστής σάς έστειλε την παρακάτω σύνδεση.
Θέλετε να την ανοίξετε στο πρόγραμμα περιήγησης;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Ο παρουσιαστής σάς έστειλε την παρακάτω διεύθυνση.
Δεν είναι ιστοσελίδα και δεν θα ανοίξει.</translation>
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
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Έλεγχος σύνδεσης...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Θέμα:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Διοργανωτής:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Συμμετέχων:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Έναρξη:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Διάρκεια:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID συνεδρίας:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Περιμένετε.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Η συνεδρία δεν έχει ξεκινήσει ακόμη.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Θα συνδεθείτε αυτόματα
μόλις ο διοργανωτής ξεκινήσει τη συνεδρία.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Πληροφορίες τηλεδιάσκεψης</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 ώρα</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n ώρα</numerusform>
            <numerusform>%n ώρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n λεπ.</numerusform>
            <numerusform>%n λεπ.</numerusform>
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
        <translation>Πίνακας</translation>
    </message>
</context>
</TS>
