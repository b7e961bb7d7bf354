// The import of another users base (IServiceImportBaseUtilisateurs), a
// users-base service whose one operation is written by hand beside its
// declaration: the stream is read whole into a temporary users base, never
// published, before anything here changes, and refused when the read
// reports an error; then its groups, users and assignments are matched with
// the live ones by name and login and created or overwritten as the caller
// allows, each record on its own (a refused one is left out, its level
// undone, the import goes on), groups and users through their services or
// the table's checked write, assignments through their service. Counts grow
// once a record is written. Never taken in: an imported GA_Admin group, a
// user of a unique kind over the live one, a CAS identifier another live
// user holds, the other base's Live@edu numbers. The supervisor's alone
// (checked at dispatch); runs in the remote call's transaction. Main
// thread only.
#include <functional>
#include <vector>

#include "database/NetBaseUTI.h"
#include "database/PorteeTransaction.h"
#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "service/base/IntfGestionUtilisateurs.h"
#include "service/base/IntfGroupesUtilisateurs.h"
#include "service/base/IntfImportBaseUtilisateurs.h"
#include "service/base/ServiceBaseUtilisateurs.h"
#include "service/base/TranslateurCle.h"

namespace tessaron {

namespace service_import_base_utilisateurs {

TS_RESOURCESTRING(RS_GestionBaseUtilisateursAbsente,
                  u"Impossible de créer la base utilisateurs temporaire");
TS_RESOURCESTRING(RS_FluxBaseUtilisateursIllisible,
                  u"Le flux de la base utilisateurs est illisible : rien n'a été importé");

// The reading collected an error: patches applied are not errors.
bool ContientErreurs(const IPtr<IResultat>& AResultat) {
  if (!AResultat || AResultat->GetMessage() == Charger(RS_PatchsCorrectifs)) return false;
  if (AResultat->GetNombreResultats() == 0) return true;
  for (const IPtr<IResultat>& r : AResultat->GetResultats())
    if (ContientErreurs(r)) return true;
  return false;
}

// The temporary base and its stored form, freed whatever happens.
struct TBaseTemporaire {
  TBaseXiUTI* Xi = nullptr;
  IPtr<TNetBaseUTI> Net;
  TBaseTemporaire() = default;
  TBaseTemporaire(const TBaseTemporaire&) = delete;
  TBaseTemporaire& operator=(const TBaseTemporaire&) = delete;
  ~TBaseTemporaire() {
    Net = nullptr;
    if (Xi) Xi->Detruire();
  }
};

// The stream read whole into ABase; raises, nothing written here, when it
// does not.
void LireFlux(const TFluxSerialisable* AFlux, TBaseTemporaire& ABase) {
  const IPtr<IGestionNetBaseUtilisateurs> g = ExtensionGestionNetBaseUtilisateurs();
  if (!g || !AFlux) throw Exception(Charger(RS_GestionBaseUtilisateursAbsente));
  g->CreerBaseUTI(ABase.Xi, ABase.Net);
  if (!ABase.Xi || !ABase.Net) throw Exception(Charger(RS_GestionBaseUtilisateursAbsente));
  TMemoryStream LFlux(AFlux->Octets());
  LFlux.SetPosition(0);
  // The stored tables of the program's version, which the stream's own
  // version then adjusts.
  TypeVersion LVersion;
  ABase.Net->GetVersionProgramme(LVersion);
  ABase.Net->SetVersion(LVersion, true);
  ABase.Net->AjouterEtat(CEtatFluxBaseComplete);
  auto f = Nouveau<TBinaryFormatterWithSize>(ENC_UTF8, false, &LFlux);
  IPtr<IErreur> e;
  try {
    ABase.Net->LireBaseDepuisStream(f.get(), nullptr, e, nullptr);
  } catch (const Exception&) {
    throw Exception(Charger(RS_FluxBaseUtilisateursIllisible));
  }
  if (ContientErreurs(IPtr<IResultat>(e)))
    throw Exception(Charger(RS_FluxBaseUtilisateursIllisible));
}

// One import: the live base, the imported one, what the caller allows, the
// translator and the counts.
class TImport {
 public:
  TImport(TBaseXiUTI* ALive, TBaseXiUTI* AImportee, bool ACreer, bool AMettreAJour)
      : L(ALive), I(AImportee), FCreer(ACreer), FMettreAJour(AMettreAJour) {}

  void Executer() {
    AssocierServeursCourants();
    for (uint32_t n : I->Groupes()->GetNumerosArticles()) SurLeSien([&] { ImporterGroupe(n); });
    for (uint32_t n : I->Utilisateurs()->GetNumerosArticles())
      SurLeSien([&] { ImporterUtilisateur(n); });
    for (uint32_t n : I->Affectations()->GetNumerosArticles())
      SurLeSien([&] { ImporterAffectation(n); });
  }

  uint32_t GroupesCrees = 0, GroupesModifies = 0, UtilisateursCrees = 0, UtilisateursModifies = 0;

 private:
  // One record's action in a level of its own: a refusal undoes it alone.
  void SurLeSien(const std::function<void()>& AAction) {
    try {
      TPorteeTransaction LPortee(L, 0, TypeRepliTransaction::Tables);
      AAction();
      LPortee.Valider();
    } catch (const Exception&) {
    }
  }

  // Only the imported base's current data server is carried over.
  void AssocierServeursCourants() {
    const uint32_t LImporte = I->ServeursDonnees()->GetServeurDonneesUnique();
    const uint32_t LLive = L->ServeursDonnees()->GetServeurDonneesUnique();
    if (LImporte && LLive) FTranslateur.AjouterPourClasse(L->ServeursDonnees(), LImporte, LLive);
  }

  // --- Groups.

  void ImporterGroupe(uint32_t n) {
    TypeGroupeUtilisateurs g = I->Groupes()->Article(n);
    // A second administration group, however it would come in.
    if (g.Autorisations == GA_Admin) return;
    g.NumeroVoviVev = 0;
    const uint32_t LLive = L->Groupes()->GetGroupeParNom(g.Nom);
    if (LLive) return MettreAJourGroupe(n, LLive, g);
    // Without ACreer, a group comes in for a member already here, when the
    // caller allows writes at all.
    if (!FCreer && !(FMettreAJour && AUnMembreIci(n))) return;
    uint32_t LCree = 0;
    ServiceRequis<IServiceGroupeUtilisateurs>(L)->Creer(g.Autorisations, g.Nom,
                                                        g.ConnexionAutorisee, g.Droits, LCree);
    if (!LCree) return;
    ++GroupesCrees;
    FTranslateur.AjouterPourClasse(L->Groupes(), n, LCree);
    g.Ident = L->Groupes()->GetIdent(LCree);
    L->Groupes()->Modifier(LCree, g);
  }

  void MettreAJourGroupe(uint32_t n, uint32_t ALive, TypeGroupeUtilisateurs& g) {
    FTranslateur.AjouterPourClasse(L->Groupes(), n, ALive);
    if (!FMettreAJour || L->Groupes()->Article(ALive).Autorisations == GA_Admin) return;
    g.Ident = L->Groupes()->GetIdent(ALive);
    L->Groupes()->Modifier(ALive, g);
    NotifierGroupesUtilisateurs(L, TypeChangementDeclare::Modification, g.Ident);
    ++GroupesModifies;
  }

  // Some imported assignment to group n names a user whose login is here.
  bool AUnMembreIci(uint32_t n) {
    for (uint32_t a : I->Affectations()->GetAffectationsDuGroupe(n)) {
      const uint32_t u = I->Affectations()->Article(a).NumeroUtilisateur;
      if (I->Utilisateurs()->ArticleExiste(u) &&
          UtilisateurIci(I->Utilisateurs()->Article(u).LoginUtilisateur))
        return true;
    }
    return false;
  }

  // --- Users.

  uint32_t UtilisateurIci(const TypeLoginChiffre& ALogin) {
    try {
      return L->Utilisateurs()->GetUtilisateurParLogin(ALogin);
    } catch (const Exception&) {
      return 0;
    }
  }

  void ImporterUtilisateur(uint32_t n) {
    const TypeUtilisateur& u = I->Utilisateurs()->Article(n);
    const uint32_t LLive = UtilisateurIci(u.LoginUtilisateur);
    if (LLive) return MettreAJourUtilisateur(n, LLive);
    // A second supervisor never; the other unique kinds the service refuses
    // when this base holds one.
    if (!FCreer || u.GenreUtilisateur == GU_SuperUtilisateur || !AffecteAuServeurCourant(n)) return;
    uint32_t LCree = 0;
    ServiceRequis<IServiceUtilisateur>(L)->Creer(u.Civilite, u.Nom, u.Prenom, u.LoginUtilisateur,
                                                 u.GenreUtilisateur, LCree);
    if (!LCree) return;
    FTranslateur.AjouterPourClasse(L->Utilisateurs(), n, LCree);
    EcrireUtilisateur(n, LCree);
    ++UtilisateursCrees;
  }

  void MettreAJourUtilisateur(uint32_t n, uint32_t ALive) {
    if (!FMettreAJour || ALive == L->Utilisateurs()->NumeroSuperviseur() ||
        ALive == L->Utilisateurs()->NumeroInvite())
      return;
    FTranslateur.AjouterPourClasse(L->Utilisateurs(), n, ALive);
    EcrireUtilisateur(n, ALive);
    ++UtilisateursModifies;
  }

  // The imported record over the live one ALive, which keeps its Ident and
  // kind; a CAS identifier another live user holds stays his; no Live@edu
  // number of the other base.
  void EcrireUtilisateur(uint32_t n, uint32_t ALive) {
    TypeUtilisateur u = I->Utilisateurs()->Article(n);
    const TypeUtilisateur& LActuel = L->Utilisateurs()->Article(ALive);
    u.Ident = LActuel.Ident;
    u.GenreUtilisateur = LActuel.GenreUtilisateur;
    u.NumeroVoviVev = 0;
    if (CASPrisParUnAutre(u.IdentifiantCAS, ALive)) u.IdentifiantCAS = LActuel.IdentifiantCAS;
    L->Utilisateurs()->Modifier(ALive, u);
    NotifierUtilisateurs(L, TypeChangementDeclare::Modification, u.Ident);
  }

  bool CASPrisParUnAutre(const UString& ACAS, uint32_t AUtilisateur) {
    if (ACAS.empty()) return false;
    for (uint32_t k : L->Utilisateurs()->GetNumerosArticles())
      if (k != AUtilisateur && L->Utilisateurs()->Article(k).IdentifiantCAS == ACAS) return true;
    return false;
  }

  bool AffecteAuServeurCourant(uint32_t n) {
    const uint32_t LServeur = I->ServeursDonnees()->GetServeurDonneesUnique();
    return LServeur && I->Affectations()->GetAffectation(LServeur, n) != 0;
  }

  // --- Assignments.

  void ImporterAffectation(uint32_t n) {
    TypeAffectationUtilisateur a = I->Affectations()->Article(n);
    if (!FTranslateur.TraduireEnPlacePourClasse(L->ServeursDonnees(), a.NumeroServeurDonnees) ||
        !FTranslateur.TraduireEnPlacePourClasse(L->Groupes(), a.NumeroGroupeUtilisateurs) ||
        !FTranslateur.TraduireEnPlacePourClasse(L->Utilisateurs(), a.NumeroUtilisateur))
      return;
    const IPtr<IServiceAffectationUtilisateur> s = ServiceRequis<IServiceAffectationUtilisateur>(L);
    const uint32_t LLive =
        L->Affectations()->GetAffectation(a.NumeroServeurDonnees, a.NumeroUtilisateur);
    if (LLive) {
      if (FMettreAJour &&
          L->Affectations()->Article(LLive).NumeroGroupeUtilisateurs != a.NumeroGroupeUtilisateurs)
        s->ModifierGroupe(LLive, a.NumeroGroupeUtilisateurs);
      return;
    }
    if (!FCreer) return;
    uint32_t LCree = 0;
    s->Creer(a.NumeroServeurDonnees, a.NumeroUtilisateur, a.NumeroGroupeUtilisateurs, LCree);
  }

  TBaseXiUTI* L;
  TBaseXiUTI* I;
  const bool FCreer, FMettreAJour;
  TTranslateurCle FTranslateur;
};

class TMethodesImport : public TObjetInterfacable, public virtual IServiceImportBaseUtilisateurs {
 public:
  TS_CLASSE(TMethodesImport, TObjetInterfacable)
  TS_INTERFACES(IServiceImportBaseUtilisateurs)
  explicit TMethodesImport(TBaseXiUTI* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  IPtr<IResultat> RecupererDonnees(const TFluxSerialisable*& AFlux, bool ACreer, bool AMettreAJour,
                                   uint32_t& AGroupesCrees, uint32_t& AGroupesModifies,
                                   uint32_t& AUtilisateursCrees,
                                   uint32_t& AUtilisateursModifies) override {
    AGroupesCrees = AGroupesModifies = AUtilisateursCrees = AUtilisateursModifies = 0;
    TBaseTemporaire LImportee;
    LireFlux(AFlux, LImportee);
    TImport LImport(FBase, LImportee.Xi, ACreer, AMettreAJour);
    {
      // The whole import in one level: a failure that escapes undoes it.
      TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
      LImport.Executer();
      LPortee.Valider();
    }
    AGroupesCrees = LImport.GroupesCrees;
    AGroupesModifies = LImport.GroupesModifies;
    AUtilisateursCrees = LImport.UtilisateursCrees;
    AUtilisateursModifies = LImport.UtilisateursModifies;
    return nullptr;
  }

 private:
  TBaseXiUTI* FBase;
};

}  // namespace service_import_base_utilisateurs

const TDeclarationServiceUTI& DeclarationServiceImportBaseUtilisateurs() {
  using namespace service_import_base_utilisateurs;
  static const TDeclarationServiceUTI d{
      .Nom = u"TServiceImportBaseUtilisateurs",
      .Interface = IServiceImportBaseUtilisateurs::IID,
      .Table = &TableUtilisateurs,
      .MethodesPropres = [](TBaseXiUTI* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesImport>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE_UTI(DeclarationServiceImportBaseUtilisateurs);

}  // namespace tessaron
