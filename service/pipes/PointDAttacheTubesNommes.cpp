// Pipe end points over Unix-domain sockets (PointDAttacheTubesNommes.h).
#include "service/pipes/PointDAttacheTubesNommes.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CryptographieMS.h"
#include "foundation/systeme/DossiersConnus.h"
#include "service/application/Administrateurs.h"

namespace tessaron {

namespace {

// Creates AChemin with AMode when absent; false, with errno, when it cannot
// be made or is not a folder.
bool AssurerDossierTubes(const std::string& AChemin, mode_t AMode, gid_t AGroupe) {
  struct stat LEtat {};
  if (SystemeFichiers().EtatLien(AChemin, &LEtat) == 0) {
    if (S_ISDIR(LEtat.st_mode)) return true;
    errno = ENOTDIR;
    return false;
  }
  if (errno != ENOENT) return false;
  if (SystemeFichiers().CreerDossier(AChemin, AMode) != 0 && errno != EEXIST) return false;
  const int d = SystemeFichiers().Ouvrir(AChemin, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
  if (d < 0) return false;
  mode_t LMode = AMode;
  // The group may be set only by a member of it (or root): else owner only.
  if (AGroupe == static_cast<gid_t>(-1) ||
      SystemeFichiers().ChangerProprietaireOuvert(d, static_cast<uid_t>(-1), AGroupe) != 0)
    LMode &= 0700;
  const int r = SystemeFichiers().ChangerModeOuvert(d, LMode);
  const int e = errno;
  SystemeFichiers().Fermer(d);
  errno = e;
  return r == 0;
}

bool AdresseSocketTube(const std::string& AChemin, sockaddr_un& AAdresse) {
  AAdresse = {};
  AAdresse.sun_family = AF_UNIX;
  if (AChemin.size() >= sizeof(AAdresse.sun_path)) {
    errno = ENAMETOOLONG;
    return false;
  }
  std::memcpy(AAdresse.sun_path, AChemin.c_str(), AChemin.size() + 1);
  return true;
}

uint32_t ErreurCouranteTube() {
  return errno != 0 ? static_cast<uint32_t>(errno) : uint32_t(EIO);
}

// Closes a channel: shut down, then closed even when the shutdown failed.
uint32_t FermerSocketTube(int ASocket) {
  if (ASocket < 0) return 0;
  uint32_t r = 0;
  if (::shutdown(ASocket, SHUT_RDWR) != 0 && errno != ENOTCONN) r = ErreurCouranteTube();
  if (::close(ASocket) != 0 && r == 0) r = ErreurCouranteTube();
  return r;
}

// Whether AUtilisateur owns the pipes' folder: whoever does may bind any
// name in it already, so a server of theirs (one they started by hand on
// their data root) is no impostor to a console of root.
bool EstProprietaireDossierTubes(uid_t AUtilisateur) {
  struct stat LEtat {};
  return SystemeFichiers().EtatLien(DossierTubes(), &LEtat) == 0 && S_ISDIR(LEtat.st_mode) &&
         LEtat.st_uid == AUtilisateur;
}

}  // namespace

UString NomTubeSignalement(UStringView A, UStringView B, UStringView C,
                           const TypeVersion& AVersion) {
  const TypeVersion v(AVersion, 4);
  UString r = u"\\\\.\\pipe\\Corvalis\\";
  r.append(A).append(u"\\").append(B).append(u"\\").append(C).append(u"\\");
  r += v.EnChaine(u".");
  return r;
}

std::string DossierTubes() {
  return VersUtf8(RepertoireRacineDonnees()) + "/tubes";
}

std::string CheminSocketTube(UStringView ANomTube) {
  UString LNom(ANomTube);
  for (auto& c : LNom)
    if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
  return DossierTubes() + "/" + VersUtf8(OctetsEnHexa16(CalculerMD5Texte(LNom))) + ".sock";
}

// --- Server ---------------------------------------------------------------

TPointDAttacheServeurTubesNommes::TPointDAttacheServeurTubesNommes(
    UStringView ANom, UStringView ASddl, uint32_t ADelaiParDefaut, uint32_t ATailleEntree,
    uint32_t ATailleSortie, uint32_t AInstancesMax, uint32_t APipeMode, uint32_t AOpenMode)
    : TObjetInterfacable(true),
      FNom(ANom),
      FOpenMode(AOpenMode),
      FPipeMode(APipeMode),
      FInstancesMax(AInstancesMax),
      FTailleSortie(ATailleSortie),
      FTailleEntree(ATailleEntree),
      FDelaiParDefaut(ADelaiParDefaut),
      FDroits(
          CreerDroitsWindows(ASddl.empty() ? UStringView(u"D:NO_ACCESS_CONTROL") : ASddl, false)) {}

TPointDAttacheServeurTubesNommes::~TPointDAttacheServeurTubesNommes() {
  Fermer();
}

uint32_t TPointDAttacheServeurTubesNommes::Ouvrir() {
  if (FEcoute >= 0) return 0;
  const TypeAttributsSecurite& LAttributs = *FDroits->AttributsSecurite();
  const std::string LRacine = VersUtf8(RepertoireRacineDonnees());
  // The data root and its missing parents are the owner's.
  for (size_t p = LRacine.find('/', 1); p != std::string::npos; p = LRacine.find('/', p + 1))
    if (SystemeFichiers().CreerDossier(LRacine.substr(0, p), 0700) != 0 && errno != EEXIST) break;
  if (!AssurerDossierTubes(LRacine, 0700, static_cast<gid_t>(-1)) ||
      !AssurerDossierTubes(DossierTubes(), 0770, LAttributs.Groupe))
    return ErreurCouranteTube();
  const std::string LChemin = CheminSocketTube(FNom);
  sockaddr_un LAdresse;
  if (!AdresseSocketTube(LChemin, LAdresse)) return ErreurCouranteTube();

  // The name is checked and bound under a lock shared by every server of the
  // machine, so that two servers starting together cannot both take it.
  const std::string LCheminVerrou = LChemin.substr(0, LChemin.size() - 5) + ".verrou";
  // Empty and opened for reading only, so that servers of every account of
  // the runtime folder can take it.
  const int LVerrou =
      SystemeFichiers().Ouvrir(LCheminVerrou, O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (LVerrou < 0) return ErreurCouranteTube();
  struct TLibererVerrou {
    int Fd;
    ~TLibererVerrou() { SystemeFichiers().Fermer(Fd); }
  } LLiberer{LVerrou};
  while (SystemeFichiers().VerrouFichier(LVerrou, LOCK_EX) != 0)
    if (errno != EINTR) return ErreurCouranteTube();

  const int LType = EnModeMessage() ? SOCK_SEQPACKET : SOCK_STREAM;
  const int s = ::socket(AF_UNIX, LType | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s < 0) return ErreurCouranteTube();
  auto LEchec = [s](uint32_t ACode) {
    ::close(s);
    return ACode;
  };
  if (::bind(s, reinterpret_cast<const sockaddr*>(&LAdresse), sizeof(LAdresse)) != 0) {
    if (errno != EADDRINUSE) return LEchec(ErreurCouranteTube());
    // A socket file is there: a live server refuses this one; the socket of a
    // dead server (nobody listens: ECONNREFUSED) is removed and bound again.
    struct stat LEtat {};
    if (SystemeFichiers().EtatLien(LChemin, &LEtat) != 0 || !S_ISSOCK(LEtat.st_mode))
      return LEchec(EADDRINUSE);
    const int LSonde = ::socket(AF_UNIX, LType | SOCK_CLOEXEC, 0);
    if (LSonde < 0) return LEchec(ErreurCouranteTube());
    const bool LVivant =
        ::connect(LSonde, reinterpret_cast<const sockaddr*>(&LAdresse), sizeof(LAdresse)) == 0;
    const int LErreurSonde = errno;
    ::close(LSonde);
    if (LVivant || (LErreurSonde != ECONNREFUSED && LErreurSonde != EPROTOTYPE))
      return LEchec(EADDRINUSE);
    if (SystemeFichiers().Supprimer(LChemin) != 0 && errno != ENOENT)
      return LEchec(ErreurCouranteTube());
    if (::bind(s, reinterpret_cast<const sockaddr*>(&LAdresse), sizeof(LAdresse)) != 0)
      return LEchec(ErreurCouranteTube());
  }
  mode_t LMode = LAttributs.Mode;
  if (LAttributs.Groupe == static_cast<gid_t>(-1) ||
      SystemeFichiers().ChangerProprietaire(LChemin, static_cast<uid_t>(-1), LAttributs.Groupe) !=
          0)
    LMode &= 0700;
  struct stat LEtat {};
  if (SystemeFichiers().ChangerMode(LChemin, LMode) != 0 ||
      SystemeFichiers().EtatLien(LChemin, &LEtat) != 0 || ::listen(s, SOMAXCONN) != 0) {
    const uint32_t e = ErreurCouranteTube();
    SystemeFichiers().Supprimer(LChemin);
    return LEchec(e);
  }
  FInoeud = LEtat.st_ino;
  FPeripherique = LEtat.st_dev;
  FChemin = LChemin;
  FEcoute = s;
  // Later instances of a Windows pipe do not carry the first-instance flag.
  FOpenMode &= ~FILE_FLAG_FIRST_PIPE_INSTANCE;
  return 0;
}

uint32_t TPointDAttacheServeurTubesNommes::Fermer() {
  if (FEcoute < 0) return 0;
  uint32_t r = 0;
  struct stat LEtat {};
  // Removed only while it is still the socket this server bound.
  if (SystemeFichiers().EtatLien(FChemin, &LEtat) == 0 && LEtat.st_ino == FInoeud &&
      LEtat.st_dev == FPeripherique && SystemeFichiers().Supprimer(FChemin) != 0)
    r = ErreurCouranteTube();
  if (::close(FEcoute) != 0 && r == 0) r = ErreurCouranteTube();
  FEcoute = -1;
  return r;
}

uint32_t TPointDAttacheServeurTubesNommes::AccepterCanal(int& ACanal) {
  ACanal = -1;
  if (FEcoute < 0) return EBADF;
  const int c = ::accept4(FEcoute, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (c < 0) {
    // The peer went away before it was taken: nothing to hand over.
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == ECONNABORTED || errno == EINTR)
      return 0;
    return ErreurCouranteTube();
  }
  TypeIdentitePair LPair;
  if (!LireIdentitePair(c, LPair)) {
    const uint32_t e = ErreurCouranteTube();
    FermerSocketTube(c);
    return e;
  }
  if (!FDroits->Autorise(LPair.Utilisateur, LPair.Groupe)) {
    FermerSocketTube(c);
    return EACCES;
  }
  ACanal = c;
  return 0;
}

uint32_t TPointDAttacheServeurTubesNommes::DeconnecterCanal(int ACanal) {
  return FermerSocketTube(ACanal);
}

// --- Client ---------------------------------------------------------------

TPointDAttacheClientTubeNomme::TPointDAttacheClientTubeNomme(UStringView ANom, uint32_t AReadMode,
                                                             uint32_t ADesiredAccess,
                                                             IPtr<IDroitsWindows> AServeursAdmis)
    : TObjetInterfacable(true),
      FNom(ANom),
      FReadMode(AReadMode),
      FDesiredAccess(ADesiredAccess),
      FServeursAdmis(std::move(AServeursAdmis)) {}

TPointDAttacheClientTubeNomme::~TPointDAttacheClientTubeNomme() {
  Fermer();
}

uint32_t TPointDAttacheClientTubeNomme::Ouvrir() {
  if (FTube >= 0) return 0;
  sockaddr_un LAdresse;
  if (!AdresseSocketTube(CheminSocketTube(FNom), LAdresse)) return ErreurCouranteTube();
  const int s =
      ::socket(AF_UNIX, (EnModeMessage() ? SOCK_SEQPACKET : SOCK_STREAM) | SOCK_CLOEXEC, 0);
  if (s < 0) return ErreurCouranteTube();
  auto LEchec = [s](uint32_t ACode) {
    FermerSocketTube(s);
    return ACode;
  };
  while (::connect(s, reinterpret_cast<const sockaddr*>(&LAdresse), sizeof(LAdresse)) != 0)
    if (errno != EINTR)
      return LEchec(errno == EPROTOTYPE ? uint32_t(ECONNREFUSED) : ErreurCouranteTube());
  // Who listens: the credentials the server had when it started listening.
  TypeIdentitePair LServeur;
  if (!LireIdentitePair(s, LServeur)) return LEchec(ErreurCouranteTube());
  const bool LAdmis = FServeursAdmis
                          ? FServeursAdmis->Autorise(LServeur.Utilisateur, LServeur.Groupe)
                          : LServeur.Utilisateur == 0 || LServeur.Utilisateur == ::geteuid() ||
                                EstMembreAdministrateurs(LServeur.Utilisateur, LServeur.Groupe) ||
                                EstProprietaireDossierTubes(LServeur.Utilisateur);
  if (!LAdmis) {
    FServeurRefuse = static_cast<int64_t>(LServeur.Utilisateur);
    return LEchec(EACCES);
  }
  FServeurRefuse = -1;
  const int LDrapeaux = ::fcntl(s, F_GETFL);
  if (LDrapeaux < 0 || ::fcntl(s, F_SETFL, LDrapeaux | O_NONBLOCK) != 0)
    return LEchec(ErreurCouranteTube());
  // Signalled at once: the I/O thread takes the channel on its first turn.
  const int e = ::eventfd(1, EFD_CLOEXEC | EFD_NONBLOCK);
  if (e < 0) return LEchec(ErreurCouranteTube());
  FEvenement = e;
  FTube = s;
  return 0;
}

uint32_t TPointDAttacheClientTubeNomme::Fermer() {
  if (FEvenement >= 0) ::close(FEvenement);
  FEvenement = -1;
  const uint32_t r = FermerSocketTube(FTube);
  FTube = -1;
  return r;
}

uint32_t TPointDAttacheClientTubeNomme::AccepterCanal(int& ACanal) {
  if (FEvenement >= 0) ::close(FEvenement);
  FEvenement = -1;
  ACanal = FTube;
  FTube = -1;
  return 0;
}

uint32_t TPointDAttacheClientTubeNomme::DeconnecterCanal(int ACanal) {
  return FermerSocketTube(ACanal);
}

}  // namespace tessaron
