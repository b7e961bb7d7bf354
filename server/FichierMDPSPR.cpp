// The super user's password file (FichierMDPSPR.h).
#include "server/FichierMDPSPR.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/serialisation/InformationApplication.h"
#include "network/I_Serveur.h"
#include "service/administration/ParametresServiceWebAdmin.h"

namespace tessaron {

namespace {

constexpr char16_t KMdpsprPrefixe[] = u"D7FCF6F1-E8D3-4026-903B-1B8E96BE24FC";

// The folder and its missing parents, each made 0700; the folder itself is
// brought to 0700 when it exists already.
bool MdpsprCreerDossier(const std::string& ADossier) {
  ISystemeFichiers& fs = SystemeFichiers();
  size_t LDebut = 0;
  while (LDebut <= ADossier.size()) {
    size_t LFin = ADossier.find('/', LDebut);
    if (LFin == std::string::npos) LFin = ADossier.size();
    const std::string LChemin = ADossier.substr(0, LFin);
    if (!LChemin.empty() && fs.CreerDossier(LChemin, 0700) != 0 && errno != EEXIST) return false;
    LDebut = LFin + 1;
  }
  struct stat s {};
  if (fs.EtatLien(ADossier, &s) != 0 || !S_ISDIR(s.st_mode)) return false;
  return (s.st_mode & 0777) == 0700 || fs.ChangerMode(ADossier, 0700) == 0;
}

}  // namespace

UString NomFichierMDPSPR(const TypeVersion& AVersion) {
  const TypeVersion v(AVersion, 2);
  return UString(KMdpsprPrefixe) + u"-" + DepuisUtf8(std::to_string(v.Numeros[0])) + u"-" +
         DepuisUtf8(std::to_string(v.Numeros[1]));
}

UString CheminFichierMDPSPR(const IPtr<IInformationApplication>& AInformation) {
  return AInformation ? AInformation->GetRepertoire(0, 1, UString(), 2) +
                            NomFichierMDPSPR(AInformation->GetVersion())
                      : UString();
}

TFichierMDPSPRPourServiceNT::TFichierMDPSPRPourServiceNT(
    const IPtr<IInformationApplication>& AInformation)
    : TFichierMDPSPRPourServiceNT(CheminFichierMDPSPR(AInformation)) {}

TFichierMDPSPRPourServiceNT::TFichierMDPSPRPourServiceNT(UString AFichier)
    : TObjetInterfacable(true), FFichier(std::move(AFichier)) {}

void TFichierMDPSPRPourServiceNT::Ecrire(const TypeMotDePasseChiffre& AMotDePasse) {
  ISystemeFichiers& fs = SystemeFichiers();
  const std::string LFichier = VersUtf8(FFichier);
  const size_t LBarre = LFichier.rfind('/');
  if (LFichier.empty() || LBarre == std::string::npos || LBarre + 1 == LFichier.size()) return;
  if (!MdpsprCreerDossier(LFichier.substr(0, LBarre))) return;
  // 0600 whatever the umask.
  RemplacerFichier(LFichier, 0600, [&](int d) {
    return fs.ChangerModeOuvert(d, 0600) == 0 &&
           EcrireTout(d, AMotDePasse.FValeurChiffree.data(), AMotDePasse.FValeurChiffree.size());
  });
}

bool TFichierMDPSPRPourServiceNT::LireEtSupprimer(TypeMotDePasseChiffre& AMotDePasse) {
  ISystemeFichiers& fs = SystemeFichiers();
  const std::string LFichier = VersUtf8(FFichier);
  std::vector<uint8_t> LOctets;
  bool LLu = false;
  const int LFd = LFichier.empty() ? -1 : fs.Ouvrir(LFichier, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (LFd >= 0) {
    struct stat s {};
    LLu = fs.EtatOuvert(LFd, &s) == 0 && S_ISREG(s.st_mode);
    uint8_t LBloc[4096];
    while (LLu) {
      const ssize_t n = fs.Lire(LFd, LBloc, sizeof LBloc);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) LLu = false;
      if (n <= 0) break;
      LOctets.insert(LOctets.end(), LBloc, LBloc + n);
    }
    fs.Fermer(LFd);
    LLu = LLu && fs.Supprimer(LFichier) == 0;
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
      FBaseUtilisateurs(ABaseUtilisateurs
                            ? std::move(ABaseUtilisateurs)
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
  auto* m =
      dynamic_cast<IInvocateurMultiple<TEvenementChangementBaseUtilisateurs::TypeBase>*>(i.get());
  if (!m) return;
  const auto LAbonne =
      PtrMethode<&TFichierMDPSPRPourServiceNTServeur::SurChangementBaseUtilisateurs>(this);
  if (AAbonner)
    m->Abonner(LAbonne);
  else
    m->Desabonner(LAbonne);
}

void TFichierMDPSPRPourServiceNTServeur::SurChangementBaseUtilisateurs(TypeGenreTableBU ATable,
                                                                       TypeGenreModifBU AGenre,
                                                                       uint32_t) {
  if (ATable != GT_Utilisateur || AGenre != GM_Modification || !FWebAdmin ||
      !FWebAdmin->GetAdministrable())
    return;
  TBaseXiUTI* LBase = FBaseUtilisateurs();
  TXiUtilisateur* u = LBase ? LBase->Utilisateurs() : nullptr;
  if (const TypeUtilisateur* r = u ? u->TrouverArticle(u->NumeroSuperviseur()) : nullptr)
    Ecrire(r->MotDePasse);
}

}  // namespace tessaron
