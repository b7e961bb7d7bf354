// The super user's password file (FichierMDPSPR.h).
#include "server/FichierMDPSPR.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InformationApplication.h"
#include "network/I_Serveur.h"
#include "service/ParametresServiceWebAdmin.h"

namespace tessaron {

namespace {

constexpr char16_t KMdpsprPrefixe[] = u"D7FCF6F1-E8D3-4026-903B-1B8E96BE24FC";

// The folder and its missing parents, each made 0700; the folder itself is
// brought to 0700 when it exists already.
bool MdpsprCreerDossier(const std::string& ADossier) {
  std::string LChemin;
  size_t LDebut = 0;
  while (LDebut <= ADossier.size()) {
    size_t LFin = ADossier.find('/', LDebut);
    if (LFin == std::string::npos) LFin = ADossier.size();
    LChemin = ADossier.substr(0, LFin);
    if (!LChemin.empty() && ::mkdir(LChemin.c_str(), 0700) != 0 && errno != EEXIST) return false;
    LDebut = LFin + 1;
  }
  struct stat s {};
  if (::lstat(ADossier.c_str(), &s) != 0 || !S_ISDIR(s.st_mode)) return false;
  return (s.st_mode & 0777) == 0700 || ::chmod(ADossier.c_str(), 0700) == 0;
}

bool MdpsprEcrireTout(int AFd, const std::vector<uint8_t>& AOctets) {
  size_t LFait = 0;
  while (LFait < AOctets.size()) {
    const ssize_t n = ::write(AFd, AOctets.data() + LFait, AOctets.size() - LFait);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    LFait += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

UString NomFichierMDPSPR(const TypeVersion& AVersion) {
  const TypeVersion v(AVersion, 2);
  return UString(KMdpsprPrefixe) + u"-" + DepuisUtf8(std::to_string(v.Numeros[0])) + u"-" +
         DepuisUtf8(std::to_string(v.Numeros[1]));
}

UString CheminFichierMDPSPR(const IPtr<IInformationApplication>& AInformation) {
  return AInformation ? AInformation->GetRepertoire(0, 1, UString(), 2) + NomFichierMDPSPR(AInformation->GetVersion())
                      : UString();
}

TFichierMDPSPRPourServiceNT::TFichierMDPSPRPourServiceNT(const IPtr<IInformationApplication>& AInformation)
    : TFichierMDPSPRPourServiceNT(CheminFichierMDPSPR(AInformation)) {}

TFichierMDPSPRPourServiceNT::TFichierMDPSPRPourServiceNT(UString AFichier)
    : TObjetInterfacable(true), FFichier(std::move(AFichier)) {}

void TFichierMDPSPRPourServiceNT::Ecrire(const TypeMotDePasseChiffre& AMotDePasse) {
  const std::string LFichier = VersUtf8(FFichier);
  const size_t LBarre = LFichier.rfind('/');
  if (LFichier.empty() || LBarre == std::string::npos || LBarre + 1 == LFichier.size()) return;
  if (!MdpsprCreerDossier(LFichier.substr(0, LBarre))) return;
  std::string LTemporaire = LFichier + ".XXXXXX";
  // mkstemp creates the file 0600, whatever the umask.
  const int LFd = ::mkstemp(LTemporaire.data());
  if (LFd < 0) return;
  const bool LEcrit = MdpsprEcrireTout(LFd, AMotDePasse.FValeurChiffree) && ::fsync(LFd) == 0;
  const bool LFerme = ::close(LFd) == 0;
  if (!LEcrit || !LFerme || ::rename(LTemporaire.c_str(), LFichier.c_str()) != 0) ::unlink(LTemporaire.c_str());
}

bool TFichierMDPSPRPourServiceNT::LireEtSupprimer(TypeMotDePasseChiffre& AMotDePasse) {
  const std::string LFichier = VersUtf8(FFichier);
  std::vector<uint8_t> LOctets;
  bool LLu = false;
  const int LFd = LFichier.empty() ? -1 : ::open(LFichier.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (LFd >= 0) {
    struct stat s {};
    LLu = ::fstat(LFd, &s) == 0 && S_ISREG(s.st_mode);
    uint8_t LBloc[4096];
    while (LLu) {
      const ssize_t n = ::read(LFd, LBloc, sizeof LBloc);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) LLu = false;
      if (n <= 0) break;
      LOctets.insert(LOctets.end(), LBloc, LBloc + n);
    }
    ::close(LFd);
    LLu = LLu && ::unlink(LFichier.c_str()) == 0;
  }
  if (!LLu) {
    AMotDePasse.SetEnClair(u"");
    return false;
  }
  AMotDePasse.FValeurChiffree = std::move(LOctets);
  AMotDePasse.FModeComparaison = 0;
  return true;
}

// --- The server's subscription.

TFichierMDPSPRPourServiceNTServeur::TFichierMDPSPRPourServiceNTServeur(
    UString AFichier, IPtr<IServeur> AServeur, IPtr<IGestionParametresServiceWebAdmin> AWebAdmin,
    TSourceBaseUtilisateurs ABaseUtilisateurs)
    : TFichierMDPSPRPourServiceNT(std::move(AFichier)),
      FServeur(std::move(AServeur)),
      FWebAdmin(std::move(AWebAdmin)),
      FBaseUtilisateurs(ABaseUtilisateurs ? std::move(ABaseUtilisateurs)
                                          : TSourceBaseUtilisateurs([] { return GetBaseUtilisateurs(); })) {
  Abonner(true);
}

TFichierMDPSPRPourServiceNTServeur::TFichierMDPSPRPourServiceNTServeur(
    const IPtr<IInformationApplication>& AInformation, IPtr<IServeur> AServeur,
    IPtr<IGestionParametresServiceWebAdmin> AWebAdmin)
    : TFichierMDPSPRPourServiceNTServeur(CheminFichierMDPSPR(AInformation), std::move(AServeur),
                                         std::move(AWebAdmin)) {}

TFichierMDPSPRPourServiceNTServeur::~TFichierMDPSPRPourServiceNTServeur() {
  try {
    Abonner(false);
  } catch (...) {
  }
}

void TFichierMDPSPRPourServiceNTServeur::Abonner(bool AAbonner) {
  TGestionnaireInvocateursMultiples* g = FServeur ? FServeur->GetGestionnaireEvenements() : nullptr;
  if (!g) return;
  IPtr<IInterface> i = g->GetInvocateurMultiple(InfoType<TEvenementChangementBaseUtilisateurs>());
  auto* m = dynamic_cast<IInvocateurMultiple<TEvenementChangementBaseUtilisateurs::TypeBase>*>(i.get());
  if (!m) return;
  const auto LAbonne = PtrMethode<&TFichierMDPSPRPourServiceNTServeur::SurChangementBaseUtilisateurs>(this);
  if (AAbonner)
    m->Abonner(LAbonne);
  else
    m->Desabonner(LAbonne);
}

void TFichierMDPSPRPourServiceNTServeur::SurChangementBaseUtilisateurs(TypeGenreTableBU ATable,
                                                                       TypeGenreModifBU AGenre, uint32_t) {
  if (ATable != GT_Utilisateur || AGenre != GM_Modification || !FWebAdmin || !FWebAdmin->GetAdministrable())
    return;
  TBaseXiUTI* LBase = FBaseUtilisateurs();
  TXiUtilisateur* u = LBase ? LBase->Utilisateurs() : nullptr;
  if (const TypeUtilisateur* r = u ? u->TrouverArticle(u->NumeroSuperviseur()) : nullptr) Ecrire(r->MotDePasse);
}

}  // namespace tessaron
