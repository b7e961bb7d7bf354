// Fuzz target: a remote request from a client, served by an interlocutor
// whose own list holds the two file services of a school base (user
// parameter files, hosting files). The request runs as a consultant of the
// users base; whatever the list, service, method and parameter bytes, the
// call is refused or served, never crashes, never deletes another user's
// settings file and never makes a preparation file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "database/BaseXiUTI.h"
#include "database/NetBase.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/InterlocuteurDistant.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "server/ServicesFichiersBase.h"
#include "service/base/GestionUtilisateurConnecte.h"

using namespace tessaron;

namespace {

namespace fs = std::filesystem;

class TGestionBaseUtilisateursFsfb : public TObjetInterfacable,
                                     public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionBaseUtilisateursFsfb, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  explicit TGestionBaseUtilisateursFsfb(TBaseXiUTI* ABase)
      : TObjetInterfacable(true), Base(ABase) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base; }
  TBaseXiUTI* Base;
};

// Counts the preparation files asked for: a consultant never gets one.
class TPreparationFsfb : public TObjetInterfacable,
                         public virtual IGestionBasePreparationAnneeSuivante {
 public:
  TS_CLASSE(TPreparationFsfb, TObjetInterfacable)
  TS_INTERFACES(IGestionBasePreparationAnneeSuivante)
  TPreparationFsfb() : TObjetInterfacable(true) {}
  UString GetNomFichierPreparation(int32_t) override { return {}; }
  void FabriquerPreparation(TConstructeurArchivePreparationAnneeSuivante*, int32_t, bool) override {
    std::abort();
  }
};

// A school base in a folder of its own, a users base with a consultant
// (article 1 of the users created) and another user, the latter's settings
// file, and the consultant as the user of the current request.
struct TMondeFsfb {
  TMondeFsfb() {
    Dossier = fs::temp_directory_path() / ("fuzz-sfb-" + std::to_string(::getpid()));
    fs::create_directories(Dossier / "Lycee" / "UTILISATEURS");
    Sco = CreerNonCompte<TBaseXiSco>();
    Sco->InitialiserBaseVide();
    Net = Nouveau<TNetBase>(0u, nullptr, 0u, nullptr, nullptr);
    Net->SetChemin(DepuisUtf8((Dossier / "Lycee.kiv").string()), true);

    Utilisateurs = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Utilisateurs->InitialiserNouvelleBase();
    Consultant = Utilisateur(u"marie");
    Autre = Utilisateur(u"lea");
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID, Nouveau<TGestionBaseUtilisateursFsfb>(Utilisateurs));
    auto LGestion = Nouveau<TGestionUtilisateurConnecte>();
    TypeContexteUtilisateurConnecte x;
    x.Statut = 2;  // logged for consultation
    x.NumeroUtilisateur = Consultant;
    LGestion->SetTout(x);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, LGestion);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBasePreparationAnneeSuivante::IID,
                                                       Nouveau<TPreparationFsfb>());

    char n[40];
    for (const char* e : {"util", "imp"})
      for (unsigned p = 0; p < 9; ++p) {
        std::snprintf(n, sizeof n, "00_%.8X_%.2X.%s", Autre, p, e);
        AutresFichiers.push_back(Dossier / "Lycee" / "UTILISATEURS" / n);
        std::ofstream(AutresFichiers.back()) << "reglages";
      }
  }
  ~TMondeFsfb() {
    std::error_code e;
    fs::remove_all(Dossier, e);
  }
  uint32_t Utilisateur(const char16_t* ALogin) {
    TypeUtilisateur r;
    Utilisateurs->Utilisateurs()->ValeursParDefaut(r);
    r.LoginUtilisateur.SetEnClair(ALogin);
    r.Nom = ALogin;
    return Utilisateurs->Utilisateurs()->CreerArticle(r);
  }

  fs::path Dossier;
  TBaseXiSco* Sco = nullptr;
  IPtr<TNetBase> Net;
  TBaseXiUTI* Utilisateurs = nullptr;
  uint32_t Consultant = 0, Autre = 0;
  std::vector<fs::path> AutresFichiers;
};

class TInterlocuteurFsfb : public TInterlocuteurDistant {
 public:
  explicit TInterlocuteurFsfb(TMondeFsfb& AMonde) : TInterlocuteurDistant(0) {
    FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
    FGestInvocateursCS = std::make_unique<TGestionnaireInvocateursMultiplesCS>();
    Nouveau<TServiceGestionProxies>(FListeProxies.get(), FGestInvocateursCS.get());
    CreerServicesFichiersBaseServeur(FListeProxies.get(), AMonde.Sco, AMonde.Net.get());
  }
  void EnvoyerEtAttendre(TypeOctets&&, uint32_t, TypeOctets&, bool) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static TMondeFsfb LMonde;
  static IPtr<IInterlocuteurDistant> LServeur = Nouveau<TInterlocuteurFsfb>(LMonde);
  TypeOctets LReponse;
  try {
    LServeur->TraiterRequete(TypeOctets(AOctets, AOctets + ATaille), LReponse);
  } catch (const Exception&) {
  }
  for (const fs::path& f : LMonde.AutresFichiers)
    if (!fs::exists(f)) std::abort();
  return 0;
}
