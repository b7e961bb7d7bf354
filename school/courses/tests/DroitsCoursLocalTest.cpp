// The low-level course writer as a remote caller meets it: every slot of
// both interfaces refused but to an administrator, and each remote call run
// in a transaction of its own, committed when it returns, rolled back with
// everything the cascade wrote when it raises.
#include <gtest/gtest.h>

#include <string>

#include "essais/InterlocuteurBoucle.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/courses/tests/BaseCoursLocalEssai.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"

namespace tessaron {
namespace droits_cours_local {
namespace {

// The low-level writer is published on a server endpoint and reached in two ways: by interface
// slot directly on the server, to check rights over whole interfaces, and through a client proxy,
// to check real calls. An authorisation object set on the server plays the caller. The transaction
// counters and the base are then compared with values taken before each call, which shows whether
// it was refused, committed or rolled back. The levels are compared with >=, so their order
// matters.
enum class TAppelant { Consultation, Modification, Administrateur };

class TCanalAppelantEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanalAppelantEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TCanalAppelantEssai(TAppelant AAppelant)
      : TObjetInterfacable(true), FAppelant(AAppelant) {}
  // Ignores the interface and the slot, so the outcome depends on the right each method asks for.
  // A name other than these two is refused to everyone.
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    if (ADroit == u"Base.Modifier") return FAppelant >= TAppelant::Modification;
    if (ADroit == u"AdministrateurOuSuperviseur") return FAppelant >= TAppelant::Administrateur;
    return false;
  }

 private:
  TAppelant FAppelant;
};

class DroitsCoursLocal : public ::testing::Test, public TBaseCoursLocalEssai {
 protected:
  // Links both endpoints, publishes the writer, then builds the proxy. Only IServiceCoursBasNiveau
  // gets a proxy; IServiceCoursLocal is reached through Refuse, which needs none.
  void SetUp() override {
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    // The writer as the server publishes it, over the fixture's base.
    Publie = Nouveau<TServiceCoursLocal>(Serveur->GetListeProxies(), nullptr, &*Base);
    Proxy = Nouveau<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<IServiceCoursBasNiveau>(),
                                                     false, KTousTypesDeClient);
    Proxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
  }
  // The proxy drops its invoker before the server's authorisation and list are cleared.
  void TearDown() override {
    Proxy->SetInvocateurService(nullptr);
    Serveur->SetAutorisationInvocation(nullptr);
    Serveur->GetListeProxies()->Vider();
  }
  // Invokes a slot on the server by interface identifier and number, with empty parameters and
  // without the client proxy. That lets a loop cover methods whose signatures differ.
  bool Refuse(const TGUID& AGuid, int32_t AIndice) {
    TypeOctets LReponse;
    try {
      Serveur->Invoquer(KIdentifiantListeProxiesPropre, AGuid, LReponse, {}, {}, AIndice);
    } catch (const Exception& e) {
      // Only the refusal wording counts; an error raised after the rights check gives false.
      return e.Message().find(u"refusé") != UString::npos;
    }
    return false;
  }
  IPtr<TInterlocuteurBoucle> Serveur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> Client = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TServiceCoursLocal> Publie;
  IPtr<TProxyGeneriqueServiceInvocable> Proxy;
};

TEST_F(DroitsCoursLocal, AdministrateurSeul) {
  const struct {
    TGUID Guid;
    // Must follow the interface when a method is added, otherwise the new slot goes untested.
    int32_t NbMethodes;
  } KInterfaces[] = {{IServiceCoursBasNiveau::IID, 10}, {IServiceCoursLocal::IID, 3}};
  for (TAppelant a :
       {TAppelant::Consultation, TAppelant::Modification, TAppelant::Administrateur}) {
    Serveur->SetAutorisationInvocation(Nouveau<TCanalAppelantEssai>(a));
    // Slot numbers start at 3: ten methods cover 3 to 12, three methods cover 3 to 5.
    for (const auto& i : KInterfaces)
      for (int32_t k = 3; k < 3 + i.NbMethodes; ++k) {
        SCOPED_TRACE(VersUtf8(i.Guid.VersTexte()) + " " + std::to_string(k) + " " +
                     std::to_string(int(a)));
        // An administrator's call passes the dispatch and fails further on
        // (no parameters): anything but the refusal.
        EXPECT_EQ(Refuse(i.Guid, k), a != TAppelant::Administrateur);
      }
  }
}

// The same proxy is used for three calls in turn: one refused, one committed and one failing
// midway. The counters are compared after each, so the order of the steps matters.
TEST_F(DroitsCoursLocal, UneTransactionParAppelDistant) {
  TypeCours m = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, 1, 10);
  m.Etat = TypeEtatCours::Pose;
  const uint32_t c = Creer(m);
  TypeRelationCoursRessource r;
  Base->XiRelationCoursRessource()->ValeursParDefaut(r);
  TypeSite s;
  Base->XiSite()->ValeursParDefaut(s);
  s.Nom = u"SITE";
  TypeSalle LSalle;
  Base->XiSalle()->ValeursParDefaut(LSalle);
  LSalle.Nom = u"S1";
  // The site is created first because the room stores its number.
  LSalle.NumeroSite = Base->XiSite()->CreerArticle(s);
  r.NumeroCours = c;
  r.GenreRessource = TypeGenreRessource::Salle;
  r.NumeroRessource = Base->XiSalle()->CreerArticle(LSalle);
  r.NumeroMatiere = m.NumeroMatiere;
  r.NumeroAlternance = m.NumeroAlternance;
  r.DomaineRelation = SemainesDe(1, 10);
  // Written through the fixture's own writer rather than the proxy, so preparing the data needs no
  // caller.
  const uint32_t LRelation = Ecrivain->DoCreerRelationCoursRessource(r);
  IPtr<IServiceCoursBasNiveau> LDistant = As<IServiceCoursBasNiveau>(Proxy);

  // A modifying user: refused, nothing opened.
  Serveur->SetAutorisationInvocation(Nouveau<TCanalAppelantEssai>(TAppelant::Modification));
  // The same modified copy is sent by both callers below, so that only the level differs between
  // the refused call and the accepted one.
  TypeCours n = Lire(c);
  n.Place = 5;
  // Read once the data is in place, so that the writes of the preparation are not counted.
  const int32_t LValidations = Transactions->Validations, LAnnulations = Transactions->Annulations;
  EXPECT_THROW(LDistant->DoModifierCours(c, n), Exception);
  EXPECT_EQ(Lire(c).Place, m.Place);
  // One commit or one rollback would shift the sum by 1, so equality shows that the refusal came
  // before any transaction.
  EXPECT_EQ(Transactions->Validations + Transactions->Annulations, LValidations + LAnnulations);

  // An administrator: one transaction, committed.
  Serveur->SetAutorisationInvocation(Nouveau<TCanalAppelantEssai>(TAppelant::Administrateur));
  LDistant->DoModifierCours(c, n);
  EXPECT_EQ(Lire(c).Place, 5u);
  EXPECT_EQ(Transactions->Validations, LValidations + 1);
  EXPECT_EQ(Transactions->Annulations, LAnnulations);
  // The transaction must not stay current after the call returns, or the next call would not start
  // on its own.
  EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);

  // The marks raise after the relation and its course were written: the
  // whole call goes.
  Journal.Echecs = {"Marquer"};
  // A copy: changing its weeks leaves the stored relation alone until the remote call writes it.
  TypeRelationCoursRessource LNouvelle = Base->XiRelationCoursRessource()->Article(LRelation);
  LNouvelle.DomaineRelation = SemainesDe(1, 4);
  // Read before the clock is replaced, to be compared after the rollback.
  const TDateTime LDerniere = Lire(c).DerniereModif;
  // With a fixed time of its own, a modification date that survived the rollback would differ from
  // the one noted above. The replacement is a local object and covers the call below.
  TSourceHeureCouranteModele LHeure([] { return TDateTime(46000.25); });
  EXPECT_THROW(LDistant->DoModifierRelationCoursRessource(LRelation, LNouvelle), Exception);
  // Still weeks 1 to 10 and not 1 to 4: the relation written before the failure was undone.
  EXPECT_EQ(Base->XiRelationCoursRessource()->Article(LRelation).DomaineRelation,
            SemainesDe(1, 10));
  EXPECT_EQ(Lire(c).DerniereModif.Valeur, LDerniere.Valeur);
  // The starting count is still the one taken before the first call, since the committed call left
  // it unchanged; the single rollback is therefore this one.
  EXPECT_EQ(Transactions->Annulations, LAnnulations + 1);
  EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
}

}  // namespace
}  // namespace droits_cours_local
}  // namespace tessaron
