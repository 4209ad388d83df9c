<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Fermeture...</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESSION EN PAUSE</translation>
    </message>
    <message>
        <source>No address of the web service is configured. Set %1 (and %2 for a fallback) in %3, or in %4.</source>
        <extracomment>%1 and %2 are setting names, %3 and %4 the files that hold them.</extracomment>
        <translation>Aucune adresse du service web n&apos;est configurée. Définissez %1 (et %2 comme adresse de secours) dans %3 ou dans %4.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Voulez-vous vraiment quitter la session&#xa0;?</translation>
    </message>
    <message>
        <source>Version %1 is available. Download it now?</source>
        <translation>La version %1 est disponible. La télécharger maintenant&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Veuillez saisir votre nom.</translation>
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
        <translation>Veuillez cliquer sur le lien ci-dessous pour rejoindre ma session &lt;app_name&gt; 

&lt;url_join_session&gt;

Veuillez saisir les informations de session suivantes lorsqu&apos;elles vous sont demandées&#xa0;: 
ID de session&#xa0;: &lt;session_key&gt;
&lt;pwd_line_beg&gt;Mot de passe de la session&#xa0;: &lt;session_password&gt;
&lt;pwd_line_end&gt;Connexion à la session&#xa0;: &lt;url_session_login&gt;
</translation>
    </message>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <extracomment>The invitation mail&apos;s subject; &lt;app_name&gt; is the product&apos;s name.</extracomment>
        <translation>Rejoignez ma session &lt;app_name&gt;</translation>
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
        <translation>Envoyer des fichiers</translation>
    </message>
</context>
<context>
    <name>ParticipantEventHandlers</name>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Vous êtes le nouvel organisateur de la session.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Le participant a refusé de devenir présentateur.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Le participant a rejoint la session.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has joined the session.</source>
        <translation>&lt;viewer_name&gt;
a rejoint la session.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has left the session.</source>
        <translation>&lt;viewer_name&gt;
a quitté la session.</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is now the presenter</source>
        <translation>&lt;presenter_name&gt;
est maintenant le présentateur</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt;
is the presenter</source>
        <translation>&lt;presenter_name&gt;
est le présentateur</translation>
    </message>
    <message>
        <source>Session ended.</source>
        <translation>Session terminée.</translation>
    </message>
    <message>
        <source>&lt;screen_name&gt; refused to become the presenter.</source>
        <translation>&lt;screen_name&gt; a refusé de devenir présentateur.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Standard Profile</source>
        <translation>Profil standard</translation>
    </message>
</context>
<context>
    <name>ProfileAnswers</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Le profil a été enregistré.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Impossible d&apos;enregistrer le profil.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Le profil a été supprimé.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Impossible de supprimer le profil du serveur.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Voir dans&#xa0;:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fichiers de type&#xa0;:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vue détaillée</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Chercher dans le dossier</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Suppri&amp;mer</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Afficher les fic&amp;hiers cachés</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barre latérale</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Emplacements récents</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Aller à l&apos;élément précédent</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Va à l&apos;élément suivant</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Va au dossier parent</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Crée un nouveau dossier</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Affiche la vue sous forme de liste</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Affichage la vue sous forme détaillée</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà
Voulez-vous l&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fichier introuvable.
Veuillez vérifier que le nom du fichier est correct.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Dossier introuvable.
Veuillez vérifier que le nom du dossier est correct.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Êtes-vous sûr de vouloir supprimer &quot;%1&quot;&#xa0;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&quot;%1&quot; est protégé en écriture.
Voulez-vous quand même le supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Impossible de supprimer le dossier.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>RemoteControlEventHandlers</name>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Vous avez le contrôle à distance du clavier et de la souris.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Le contrôle à distance du clavier et de la souris a été désactivé.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Le contrôle à distance du clavier et de la souris a été refusé.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Le participant a refusé de vous donner le contrôle à distance.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Contrôle à distance du clavier et de la souris désactivé.</translation>
    </message>
    <message>
        <source>&lt;viewer_name&gt;
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>&lt;viewer_name&gt;
a le contrôle à distance.
Appuyez sur Ctrl + F12 pour reprendre le contrôle du clavier et de la souris.</translation>
    </message>
</context>
<context>
    <name>ServiceManager</name>
    <message>
        <source>not supported</source>
        <translation>non pris en charge</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
</context>
<context>
    <name>SessionErrorTexts</name>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Échec de l&apos;authentification (nom d&apos;utilisateur ou mot de passe incorrect).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Compte désactivé.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Le nombre maximal de sessions simultanées a été atteint.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>L&apos;ID de session n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Le nom utilisé est trop long.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Version de protocole non prise en charge. Veuillez utiliser la dernière version.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>La session n&apos;a pas encore commencé.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Le nombre maximal de participants a été atteint.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>La session a été verrouillée.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>&lt;app_name&gt; ne parvient pas à se reconnecter à la session. Veuillez vérifier votre connexion Internet et rejoindre à nouveau la réunion.</translation>
    </message>
    <message>
        <source>Incorrect server request.</source>
        <translation>Requête serveur incorrecte.</translation>
    </message>
    <message>
        <source>Incorrect session ID. Please check and try again.</source>
        <translation>ID de session incorrect. Veuillez le vérifier et réessayer.</translation>
    </message>
    <message>
        <source>Cannot start a session right now. Please try again later.</source>
        <translation>Impossible de démarrer une session pour le moment. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Impossible de démarrer la session.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Impossible de rejoindre la session.</translation>
    </message>
</context>
<context>
    <name>SessionEventHandlers</name>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <extracomment>&lt;app_name&gt; is replaced by the product name.</extracomment>
        <translation>Impossible de se connecter au serveur &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Impossible de rejoindre la session.
Impossible de communiquer avec le serveur.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Session terminée.
Le présentateur vous a déconnecté.</translation>
    </message>
    <message>
        <source>Session started.</source>
        <translation>Session démarrée.</translation>
    </message>
    <message>
        <source>Session started.
Currently recording the session.</source>
        <translation>Session démarrée.
Enregistrement de la session en cours.</translation>
    </message>
    <message>
        <source>Please wait...
You are unable to view the remote computer&apos;s screen.
The remote computer may require local input in order to continue.</source>
        <translation>Veuillez patienter...
Impossible d&apos;afficher l&apos;écran de l&apos;ordinateur distant.
L&apos;ordinateur distant nécessite peut-être une saisie locale pour continuer.</translation>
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
        <translation>Le contrôle de compte d&apos;utilisateur (UAC) de Windows est actif.
Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>velmio::AccountRegistrationDialog</name>
    <message>
        <source>Do you want to get your own account?</source>
        <translation>Voulez-vous obtenir votre propre compte&#xa0;?</translation>
    </message>
    <message>
        <source>It&apos;s free!</source>
        <translation>C&apos;est gratuit&#xa0;!</translation>
    </message>
    <message>
        <source>Just enter your name and email address and then hit the OK button, and we will create a free account for you right away. We will send you an email with your account details.</source>
        <translation>Saisissez simplement votre nom et votre adresse e-mail, puis cliquez sur OK&#xa0;: nous créerons immédiatement un compte gratuit pour vous. Vous recevrez un e-mail contenant les détails de votre compte.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter your first name.</source>
        <translation>Veuillez saisir votre prénom.</translation>
    </message>
    <message>
        <source>Please enter your last name.</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Veuillez saisir votre adresse e-mail.</translation>
    </message>
    <message>
        <source>Please provide a valid email address.</source>
        <translation>Veuillez indiquer une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Veuillez saisir un mot de passe.</translation>
    </message>
    <message>
        <source>We have created a [appname] account for you.
Please check your email.</source>
        <translation>Nous avons créé un compte [appname] pour vous.
Veuillez consulter vos e-mails.</translation>
    </message>
    <message>
        <source>The specified email address is already in use.</source>
        <translation>L&apos;adresse e-mail indiquée est déjà utilisée.</translation>
    </message>
    <message>
        <source>Failed to create new account.</source>
        <translation>Impossible de créer le nouveau compte.</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionPanel</name>
    <message>
        <source>Application Selection</source>
        <translation>Sélection d&apos;applications</translation>
    </message>
</context>
<context>
    <name>velmio::ApplicationSelectionWidget</name>
    <message>
        <source>With the application selection feature, you can select which application windows you would like to show or hide.[newline][newline]Simply uncheck the application windows that you would like to hide. [newline][newline]The preview window will show exactly how your participants will see your screen.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>La sélection d&apos;applications vous permet de choisir les fenêtres d&apos;application à afficher ou à masquer.[newline][newline]Décochez simplement les fenêtres d&apos;application que vous souhaitez masquer. [newline][newline]La fenêtre d&apos;aperçu montre exactement comment vos participants verront votre écran.[newline][newline]</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Moniteur %1</translation>
    </message>
    <message>
        <source>Hide All</source>
        <translation>Tout masquer</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Click to select a different color for the hidden areas</source>
        <translation>Cliquez pour choisir une autre couleur pour les zones masquées</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Sélection d&apos;applications</translation>
    </message>
</context>
<context>
    <name>velmio::AutoUpdate</name>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Une nouvelle version est disponible&#xa0;!
Voulez-vous la mettre à jour maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Une nouvelle version est disponible&#xa0;! Elle contient de nouvelles fonctions importantes qui nécessitent une mise à jour.
[app_name] se fermera si vous annulez la mise à jour.</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Aucune nouvelle version n&apos;est disponible&#xa0;!</translation>
    </message>
</context>
<context>
    <name>velmio::BalloonTooltip</name>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Afficher cette info-bulle.</translation>
    </message>
</context>
<context>
    <name>velmio::BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Demande de changement de présentateur</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Il vous est demandé de devenir présentateur 
et d&apos;autoriser le contrôle à distance. Acceptez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Il vous est demandé de devenir présentateur.
Acceptez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Avant d&apos;accepter en cliquant sur «&#xa0;Oui&#xa0;», veuillez fermer toutes les fenêtres confidentielles.</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Sélection d&apos;applications</translation>
    </message>
</context>
<context>
    <name>velmio::ChatPanel</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>velmio::ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Chat de groupe</translation>
    </message>
</context>
<context>
    <name>velmio::ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Cliquez ici pour chatter</translation>
    </message>
</context>
<context>
    <name>velmio::CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo de l&apos;entreprise</translation>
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
        <translation>[app_name] n&apos;a pas pu se connecter. Veuillez vérifier que vous êtes connecté à Internet.
&lt;br&gt;&lt;br&gt;
Si vous utilisez un pare-feu personnel sur votre ordinateur, veuillez vous assurer que [app_name] est activé et autorisé à se connecter à Internet.
&lt;br&gt;&lt;br&gt;
Pour savoir comment autoriser [app_name] dans votre pare-feu personnel, consultez le site web suivant&#xa0;:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Si vous n&apos;avez pas de pare-feu personnel, vous travaillez probablement sur un réseau d&apos;entreprise et [app_name] n&apos;a pas pu détecter automatiquement la configuration du proxy. Dans ce cas, veuillez saisir manuellement les informations du proxy.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Si vous ne connaissez pas les informations du proxy de votre réseau d&apos;entreprise, veuillez contacter votre administrateur système ou votre support informatique.
&lt;br/&gt;&lt;br/&gt;
Si vous ne parvenez toujours pas à vous connecter, recherchez une solution dans la rubrique Support de notre site web ou contactez l&apos;équipe de support [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresse du proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port du proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Type de proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Veuillez saisir un port de proxy compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Aucun</translation>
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
        <translation>Le serveur proxy a refusé la connexion. Vérifiez l&apos;utilisateur et le mot de passe du proxy.</translation>
    </message>
    <message>
        <source>The proxy server could not be reached. Please check the proxy address and port.</source>
        <translation>Le serveur proxy est injoignable. Vérifiez l&apos;adresse et le port du proxy.</translation>
    </message>
</context>
<context>
    <name>velmio::ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Barre de contrôle</translation>
    </message>
</context>
<context>
    <name>velmio::CurtainManager</name>
    <message>
        <source>New Applications</source>
        <translation>Nouvelles applications</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Taskbar &amp; System Windows</source>
        <translation>Barre des tâches &amp; fenêtres système</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fond d&apos;écran</translation>
    </message>
    <message>
        <source>Taskbar and System windows</source>
        <translation>Barre des tâches et fenêtres système</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferPanel</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
</context>
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Toujours appliquer aux fichiers transférés par cet utilisateur</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. The new files will be saved under numbered names. Do you wish to continue?</source>
        <translation> Des fichiers portant le même nom existent déjà à cet emplacement. Les nouveaux fichiers seront enregistrés sous des noms numérotés. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Please enter the folder for the files.</source>
        <translation>Veuillez indiquer le dossier des fichiers.</translation>
    </message>
    <message>
        <source>The folder could not be created. Please choose another folder.</source>
        <translation>Impossible de créer le dossier. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>A participant</source>
        <translation>Un participant</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... et %n autre fichier</numerusform>
            <numerusform>... et %n autres fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 souhaite transférer %n fichier vers votre ordinateur.
Taille totale&#xa0;: %2</numerusform>
            <numerusform>%1 souhaite transférer %n fichiers vers votre ordinateur.
Taille totale des fichiers&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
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
        <translation>Pour transférer des fichiers aux participants, cliquez sur «&#xa0;Ajouter&#xa0;», sélectionnez le(s) fichier(s) à transférer et le(s) destinataire(s), puis cliquez sur «&#xa0;Envoyer&#xa0;».[newline][newline]</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinataires</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Sélectionner des fichiers</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file sent, %3 the percent of all files</extracomment>
        <translation>Envoi du fichier&#xa0;: %1  %2%
Progression totale&#xa0;: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <extracomment>%1 the file&apos;s name, %2 the percent of that file received, %3 the percent of all files</extracomment>
        <translation>Réception du fichier&#xa0;: %1 %2%
Progression totale&#xa0;: %3%</translation>
    </message>
</context>
<context>
    <name>velmio::HighlightToolbar</name>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Le tableau blanc vous permet de dessiner sur votre écran.[newline][newline]Cliquez avec le bouton droit n&apos;importe où sur l&apos;écran pour revenir au pointeur de souris normal.[newline][newline]Vous pouvez aussi autoriser d&apos;autres participants à utiliser le tableau blanc.[newline][newline]</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tous les utilisateurs</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Free Hand</source>
        <translation>Main levée</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rectangle plein</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Ellipse pleine</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Flèche droite pleine</translation>
    </message>
    <message>
        <source>Filled left arrorw</source>
        <translation>Flèche gauche pleine</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Pointeur laser</translation>
    </message>
    <message>
        <source>The picture could not be written to
%1</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans
%1</translation>
    </message>
</context>
<context>
    <name>velmio::InfoDialog</name>
    <message>
        <source>To join your session, participants should open the Login URL in their browser, enter the session ID, the session password (only if you enabled one), and their name, and then click on the Join Session button. A few seconds later, the participants will see your screen.</source>
        <translation>Pour rejoindre votre session, les participants ouvrent l&apos;URL de connexion dans leur navigateur, saisissent l&apos;ID de session, le mot de passe de la session (uniquement si vous en avez défini un) et leur nom, puis cliquent sur le bouton Rejoindre la session. Quelques secondes plus tard, ils voient votre écran.</translation>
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
        <translation>La connexion au serveur a été perdue. Tentative de rétablissement en cours.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>La session expire dans
10 minutes.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>La session expire dans
5 minutes.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>La session expire dans
une minute.</translation>
    </message>
</context>
<context>
    <name>velmio::JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>En attente du présentateur...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Connexion à la session...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Rejoindre la session</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Rejoindre la session</translation>
    </message>
</context>
<context>
    <name>velmio::JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Pour rejoindre une session, demandez à l&apos;organisateur l&apos;ID de session à 9 chiffres et saisissez-le ici.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Rejoindre la session</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de session</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
</context>
<context>
    <name>velmio::MainWindow</name>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Voulez-vous vraiment quitter l&apos;application&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Voulez-vous vraiment quitter la session&#xa0;?</translation>
    </message>
</context>
<context>
    <name>velmio::OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>L&apos;organisateur quitte la session</translation>
    </message>
    <message>
        <source>You are the presenter and the session organizer. When you quit, the session ends for all participants.</source>
        <translation>Vous êtes le présentateur et l&apos;organisateur de la session. Lorsque vous la quittez, la session prend fin pour tous les participants.</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Vous êtes l&apos;organisateur de la session. Lorsque vous quittez la session, vous pouvez y mettre fin pour tous les participants ou confier le rôle d&apos;organisateur à une autre personne.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Que voulez-vous faire&#xa0;?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Revenir à la session.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Mettre fin à la session pour tous.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Confier le rôle d&apos;organisateur à</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (présentateur)</translation>
    </message>
</context>
<context>
    <name>velmio::ParticipantMenus</name>
    <message>
        <source>Give Control</source>
        <translation>Donner le contrôle</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Désactiver (Ctrl+F12)</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Changer de présentateur</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Annuler le changement de présentateur</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«&#xa0;aucun spectateur&#xa0;»</translation>
    </message>
</context>
<context>
    <name>velmio::PopupFrame</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>velmio::PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Changement de présentateur...</translation>
    </message>
</context>
<context>
    <name>velmio::ProfileManagerWidget</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Définir par défaut</translation>
    </message>
</context>
<context>
    <name>velmio::ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Ce proxy nécessite une authentification</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Votre proxy ou votre accès Internet est protégé par un mot de passe.

Veuillez saisir le nom et le mot de passe que vous utilisez pour vous connecter à Internet ou à Windows.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Utilisateur du proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Mot de passe du proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The proxy user name, password and domain can hold Western European letters only. Please check what you typed.</source>
        <translation>Le nom d&apos;utilisateur, le mot de passe et le domaine du proxy ne peuvent contenir que des lettres d&apos;Europe occidentale. Veuillez vérifier votre saisie.</translation>
    </message>
</context>
<context>
    <name>velmio::PushUrlDialog</name>
    <message>
        <source>To:</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomLineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>velmio::QCustomTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Demande de contrôle à distance</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Oui, donner le contrôle à distance</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Pour reprendre le contrôle du clavier et de la souris, appuyez sur Ctrl+F12.</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to %1?</source>
        <extracomment>%1 is the name of the participant who asks for control.</extracomment>
        <translation>Voulez-vous donner le contrôle du clavier et de la souris à %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardPanel</name>
    <message>
        <source>Remote Keyboard</source>
        <translation>Clavier distant</translation>
    </message>
</context>
<context>
    <name>velmio::RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <extracomment>A help balloon. [newline] marks a line break; keep it as it stands.</extracomment>
        <translation>Vous contrôlez à distance un ordinateur Linux. Les combinaisons de touches à distance ne sont pas encore prises en charge sous Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Combinaisons de touches à distance</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Esc</source>
        <translation>Ctrl+Maj+Échap</translation>
    </message>
    <message>
        <source>Alt+Esc</source>
        <translation>Alt+Échap</translation>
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
        <translation>n/d</translation>
    </message>
</context>
<context>
    <name>velmio::SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Démarrer une session</translation>
    </message>
</context>
<context>
    <name>velmio::SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Démarrer une session</translation>
    </message>
</context>
<context>
    <name>velmio::SSTodayWidget</name>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>Sessions planifiées aujourd&apos;hui</translation>
    </message>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Vous n&apos;êtes pas autorisé à créer une session.</translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>There are no scheduled sessions.</source>
        <translation>Aucune session planifiée.</translation>
    </message>
    <message>
        <source>Daily</source>
        <extracomment>A scheduled session that recurs every day</extracomment>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Impossible de planifier la session. Erreur du serveur.</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Vous avez atteint la limite de sessions planifiées.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Impossible de planifier la session. Cette session a déjà été planifiée.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Échec de la mise à jour&#xa0;: la session a été supprimée.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Échec de la mise à jour&#xa0;: la session est en cours.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Échec de la suppression&#xa0;: la session est en cours.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Impossible de communiquer avec le serveur.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Creates a new scheduled session</extracomment>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the selected scheduled session</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A scheduled session&apos;s length: %1 the hours, %2 the minutes</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
</context>
<context>
    <name>velmio::SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Session terminée</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>La session est terminée.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to use [app_name] for yourself?&lt;br&gt;Click on the link to download the organizer software.</source>
        <translation>Vous souhaitez utiliser [app_name] vous-même&#xa0;?&lt;br&gt;Cliquez sur le lien pour télécharger le logiciel organisateur.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Veuillez saisir un ID de session.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Veuillez saisir un ID de session à 9 chiffres.</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Liste des participants</translation>
    </message>
</context>
<context>
    <name>velmio::SessionInformationWidget</name>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Demandez à vos invités d&apos;accéder à l&apos;URL de connexion et de saisir l&apos;ID de session à 9 chiffres, ou cliquez sur l&apos;icône suivante pour inviter des participants&#xa0;:[newline][icon1][newline][newline]Pour changer de présentateur, cliquez sur le menu déroulant et sélectionnez le nouveau présentateur. Pour autoriser le contrôle à distance, cliquez sur le menu déroulant et sélectionnez le participant qui pourra contrôler votre clavier et votre souris.[newline][newline]La barre de contrôle de la session vous permet de mettre en pause, d&apos;enregistrer et de verrouiller la session.[newline][newline]La barre de menus principale donne accès à d&apos;autres fonctions comme le tableau blanc, le chat et le transfert de fichiers.[newline]</translation>
    </message>
    <message>
        <source>Tell your guests to enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1][newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <extracomment>A help balloon where no login address is configured. [newline] marks a line break and [icon1] the invitation button&apos;s picture; keep both as they stand.</extracomment>
        <translation>Demandez à vos invités de saisir l&apos;ID de session à 9 chiffres, ou cliquez sur l&apos;icône suivante pour inviter des participants&#xa0;:[newline][icon1][newline][newline]Pour changer de présentateur, cliquez sur le menu déroulant et sélectionnez le nouveau présentateur. Pour autoriser le contrôle à distance, cliquez sur le menu déroulant et sélectionnez le participant qui pourra contrôler votre clavier et votre souris.[newline][newline]La barre de contrôle de la session vous permet de mettre en pause, d&apos;enregistrer et de verrouiller la session.[newline][newline]La barre de menus principale donne accès à d&apos;autres fonctions comme le tableau blanc, le chat et le transfert de fichiers.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Liste des participants</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Présentateur</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Temps restant avant l&apos;arrivée du premier participant.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Envoi d&apos;URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Envoyer les infos de session par e-mail</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Copier les infos de session</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Copier l&apos;ID de session</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Saisissez le nouveau nom</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <extracomment>&lt;participant&gt; is the participant&apos;s name.</extracomment>
        <translation>Voulez-vous vraiment déconnecter 
 &lt;participant&gt;&#xa0;?</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Aucune émoticône</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Je suis d&apos;accord</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Je ne suis pas d&apos;accord</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Plus vite, s&apos;il vous plaît</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Plus lentement, s&apos;il vous plaît</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Je suis satisfait</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Je ne suis pas satisfait</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>J&apos;ai une question</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>J&apos;aimerais dire quelque chose</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Absent</translation>
    </message>
</context>
<context>
    <name>velmio::SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Session protégée par mot de passe.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Saisissez le mot de passe de la session.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de session</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Rejoindre la session</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>velmio::SessionSettingsWidget</name>
    <message>
        <source>Presenter</source>
        <translation>Présentateur</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spectateur</translation>
    </message>
    <message>
        <source>Disable Service</source>
        <translation>Désactiver le service</translation>
    </message>
    <message>
        <source>Enable Service</source>
        <translation>Activer le service</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualité d&apos;image</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Vitesse optimale</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Qualité optimale</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Affichage instantané de l&apos;écran</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Échelle du présentateur</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Applies the chosen presenter scale.</extracomment>
        <translation>Définir</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Liste des participants</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointeur</translation>
    </message>
</context>
<context>
    <name>velmio::SessionToolbarPanel</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Lock&quot;), not the state</extracomment>
        <translation>Activer le zoom</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <extracomment>The zoom button&apos;s tooltip names what a click does (a verb, as &quot;Unlock&quot;), not the state</extracomment>
        <translation>Désactiver le zoom</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Terminer la session</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Quitter la session</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Voulez-vous vraiment terminer la session&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Voulez-vous vraiment quitter la session&#xa0;?</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Barre d&apos;outils de la session</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsPanelViewer</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>velmio::SettingsWidget</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Disable Windows Aero Effect</source>
        <extracomment>The switch of the desktop&apos;s composition effects (shown only where they can be switched).</extracomment>
        <translation>Désactiver l&apos;effet Windows Aero</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panneau toujours au premier plan</translation>
    </message>
    <message>
        <source>Start program at computer startup</source>
        <translation>Lancer au démarrage du système</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Afficher les info-bulles d&apos;aide</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Créer un journal de connexion</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Échelle du présentateur</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Texte de pause</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Dossier des enregistrements</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Informations du proxy</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <extracomment>[app_name] is the product&apos;s name, [version] its version number.</extracomment>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Choisissez où enregistrer les sessions enregistrées</translation>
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
        <translation>Le nom d&apos;utilisateur et/ou le mot de passe saisis 
sont incorrects. Veuillez vérifier les informations saisies
sous Informations du compte.
Voulez-vous plutôt démarrer une session maintenant 
avec les fonctions de base du compte gratuit intégré&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Use standard profile</source>
        <translation>Utiliser le profil standard</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velmio::TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
</context>
<context>
    <name>velmio::TrayManager</name>
    <message>
        <source>Panel</source>
        <translation>Panneau</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Démarrer une session</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Rejoindre la session</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestionnaire de profils</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informations du compte</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Quitter la session</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Sélection d&apos;applications</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Liste des participants</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Terminer la session</translation>
    </message>
    <message>
        <source>Pause Transmission</source>
        <translation>Suspendre la transmission</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Verrouiller la session</translation>
    </message>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Annuler le changement de présentateur</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Changer de présentateur</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Donner le contrôle</translation>
    </message>
    <message>
        <source>Presenter Name: &lt;presenter_name&gt;
Your Name: &lt;screen_name&gt;
Session ID: &lt;session_id&gt;</source>
        <translation>Nom du présentateur&#xa0;: &lt;presenter_name&gt;
Votre nom&#xa0;: &lt;screen_name&gt;
ID de session&#xa0;: &lt;session_id&gt;</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is reconnecting.</source>
        <translation>&lt;app_name&gt; se reconnecte.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is creating a session.</source>
        <translation>&lt;app_name&gt; crée une session.</translation>
    </message>
    <message>
        <source>Password: &lt;session_password&gt;</source>
        <translation>Mot de passe&#xa0;: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>Session ID: &lt;session_key&gt; &lt;session_password_text&gt;
Participants: &lt;viewers_count&gt;</source>
        <translation>ID de session&#xa0;: &lt;session_key&gt; &lt;session_password_text&gt;
Participants&#xa0;: &lt;viewers_count&gt;</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by &lt;viewer_name&gt;.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Clavier et souris contrôlés à distance par &lt;viewer_name&gt;.
Appuyez sur Ctrl + F12 pour reprendre le contrôle du clavier et de la souris.</translation>
    </message>
    <message>
        <source>Switching presenter to &lt;viewer_name&gt;.</source>
        <translation>Changement de présentateur vers &lt;viewer_name&gt;.</translation>
    </message>
</context>
<context>
    <name>velmio::UpdateDialog</name>
    <message>
        <source>&lt;app_name&gt; update</source>
        <translation>Mise à jour de &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Mise à jour...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update failed!</source>
        <translation>Échec de la mise à jour&#xa0;!</translation>
    </message>
    <message>
        <source>The new version was saved to:
%1
Install it from there.</source>
        <translation>La nouvelle version a été enregistrée dans&#xa0;:
%1
Installez-la à partir de cet emplacement.</translation>
    </message>
</context>
<context>
    <name>velmio::UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Le présentateur vous a envoyé le lien suivant.
Voulez-vous ouvrir ce lien dans votre navigateur&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>The presenter has sent you the following address.
It is not a web page and is not opened.</source>
        <translation>Le présentateur vous a envoyé l&apos;adresse suivante.
Ce n&apos;est pas une page web, elle ne sera pas ouverte.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingDialog</name>
    <message>
        <source>Testing connection...</source>
        <translation>Test de la connexion...</translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message>
        <source>Topic:</source>
        <translation>Sujet&#xa0;:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Participant&#xa0;:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID de session&#xa0;:</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Veuillez patienter.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>La session n&apos;a pas encore commencé.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Vous serez connecté automatiquement
lorsque l&apos;organisateur démarrera la session.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informations sur la conférence téléphonique</translation>
    </message>
    <message>
        <source>1 hour</source>
        <extracomment>A session&apos;s planned length: exactly one hour.</extracomment>
        <translation>1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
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
        <translation>Tableau blanc</translation>
    </message>
</context>
</TS>
