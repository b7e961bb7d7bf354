// Fuzz target: the import of another users base (RecupererDonnees) over
// bytes of outside, into a live users base holding a group, two users and
// an assignment. The first byte's two low bits are the flags (create,
// update); the rest is the stream. A refused import leaves the live base as
// it was, every table, index and counter; one that goes through reports as
// created exactly the groups and users that came in.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "database/I_TransactionBase.h"
#include "database/NetBaseUTI.h"
#include "essais/EtatBaseUTIEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/services/InvocateurMultiple.h"
#include "service/base/IntfImportBaseUtilisateurs.h"
#include "service/base/ServiceBaseUtilisateurs.h"
#include "service/hosting/ProxiesServicesLocauxUTI.h"

using namespace tessaron;

namespace {

TGestionnaireInvocateursMultiples& NotificationsImportFuzz() {
  static TGestionnaireInvocateursMultiples LGestionnaire;
  return LGestionnaire;
}

// The temporary bases of the import, as the server's manager makes them.
class TGestionImportFuzz : public TObjetInterfacable, public virtual IGestionNetBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionImportFuzz, TObjetInterfacable)
  TS_INTERFACES(IGestionNetBaseUtilisateurs, IGestionBaseUtilisateurs)
  TGestionImportFuzz() : TObjetInterfacable(true) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return nullptr; }
  TNetBaseUTI* GetNetBase() override { return nullptr; }
  void GetNomFichier(UString&) override {}
  void SetNomFichier(const UString&) override {}
  void Initialiser() override {}
  void Liberer() override {}
  void CreerBaseUTI(TBaseXiUTI*& ABase, IPtr<TNetBaseUTI>& ANet) override {
    ABase = CreerNonCompte<TBaseXiUTI>(1, 0u);
    ABase->ServeursDonnees()->SetModeMonoServeur(true);
    ANet = Nouveau<TNetBaseUTI>(1u, ABase, 0u,
                                IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()),
                                &NotificationsImportFuzz());
  }
  int32_t Charger(bool) override { return 0; }
  void EcrireDansFlux(TStream*, bool) override {}
  void LireDepuisFlux(TStream*, bool) override {}
  bool Remplacer(const UString&) override { return false; }
  bool Ecrire() override { return false; }
  void RemplacerDonnees(IFormatter*) override {}
  TStream* GetFluxFichier() override { return nullptr; }
};

// The live base with its stored form, its initial articles, its services
// and a few records of its own.
struct TBaseVivanteFuzz {
  TBaseXiUTI* Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
  IPtr<TNetBaseUTI> Net;
  TProxiesServicesLocauxUTI* Liste = nullptr;  // owned by Net

  TBaseVivanteFuzz() {
    Net = Nouveau<TNetBaseUTI>(0u, Base, 0u,
                               IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()),
                               &NotificationsImportFuzz());
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
    Liste = new TProxiesServicesLocauxUTI(Base);
    Net->SetListeProxies(Liste);
    uint32_t s = Base->ServeursDonnees()->GetServeurDonneesUnique();
    if (s == 0) {
      TypeServeurDonnees d;
      Base->ServeursDonnees()->ValeursParDefaut(d);
      d.NomSysteme = CNomSystemeMonoServeur;
      d.GUID = u"{mono}";
      s = Base->ServeursDonnees()->CreerArticle(d);
      Base->ServeursDonnees()->SetServeurDonneesUnique(s);
    }
    TypeGroupeUtilisateurs g;
    Base->Groupes()->ValeursParDefaut(g);
    g.Nom = u"Modification";
    const uint32_t m = Base->Groupes()->CreerArticle(g);
    TypeUtilisateur u;
    Base->Utilisateurs()->ValeursParDefaut(u);
    u.Nom = u"Durand";
    u.LoginUtilisateur.SetEnClair(u"ldurand");
    const uint32_t d = Base->Utilisateurs()->CreerArticle(u);
    u.Nom = u"Martin";
    u.LoginUtilisateur.SetEnClair(u"pmartin");
    u.IdentifiantCAS = u"cas-martin";
    Base->Utilisateurs()->CreerArticle(u);
    TypeAffectationUtilisateur a;
    Base->Affectations()->ValeursParDefaut(a);
    a.NumeroServeurDonnees = s;
    a.NumeroUtilisateur = d;
    a.NumeroGroupeUtilisateurs = m;
    Base->Affectations()->CreerArticle(a);
  }
  ~TBaseVivanteFuzz() {
    Net->SetListeProxies(nullptr);
    Net = nullptr;
    Base->Detruire();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  static const IPtr<TGestionImportFuzz> LGestion = Nouveau<TGestionImportFuzz>();
  TInscriptionExtensions LInscription(IGestionNetBaseUtilisateurs::IID, LGestion);
  TBaseVivanteFuzz v;
  const bool LCreer = (AOctets[0] & 1) != 0, LMettreAJour = (AOctets[0] & 2) != 0;
  const std::string LAvant = essai::EtatBaseUTI(v.Base);
  const int32_t LGroupes = v.Base->Groupes()->NbArticles();
  const int32_t LUtilisateurs = v.Base->Utilisateurs()->NbArticles();
  TFluxSerialisable LFlux;
  LFlux.WriteBuffer(AOctets + 1, ATaille - 1);
  const TFluxSerialisable* p = &LFlux;
  std::vector<uint32_t> n(4, 0);
  IPtr<ITransactionBase> t = v.Base->DebuterTransaction(0);
  try {
    v.Liste->GetService<IServiceImportBaseUtilisateurs>()->RecupererDonnees(p, LCreer, LMettreAJour,
                                                                            n[0], n[1], n[2], n[3]);
    t->Commit();
  } catch (const Exception&) {
    t->Rollback();
    if (essai::EtatBaseUTI(v.Base) != LAvant) std::abort();
    return 0;
  }
  // No user created without the flag, nor a group but for a member already
  // here when updating; what was created is counted.
  if (!LCreer && (n[2] != 0 || (n[0] != 0 && !LMettreAJour))) std::abort();
  if (!LMettreAJour && (n[1] != 0 || n[3] != 0)) std::abort();
  if (v.Base->Groupes()->NbArticles() != LGroupes + static_cast<int32_t>(n[0])) std::abort();
  if (v.Base->Utilisateurs()->NbArticles() != LUtilisateurs + static_cast<int32_t>(n[2]))
    std::abort();
  return 0;
}
