// The punishment and sanction natures: the programmable flag by kind, the
// changes of kind and of the flag carried to the occurrences of the
// nature's punishments, and the deletions that take the nature's
// punishments (through a recording punishments' service that deletes their
// occurrences as the real one does) or sanctions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/serialisation/Resultat.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/forms/life/FormesScoMotifsPersonnels.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/tests/FormesScoGroupesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_NaturePunition.h"
#include "school/interfaces/life/ServiceSco_NatureSanction.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/life/tests/RetenuesEssai.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_SMSType.h"

namespace tessaron {
// Checks the natures of punishments and sanctions through their real services, and what a change
// or a deletion does to the records that depend on them. The punishment and sanction services are
// replaced by doubles that note each deletion and carry it out in the tables, so the tests can
// read both the call and its effect. The occurrences remain with their real service. Rights are
// tried in two ways: by registering a connection for the length of a block, and by calling through
// a remote caller.
const TDeclarationService& DeclarationServiceNaturePunition();
const TDeclarationService& DeclarationServiceNatureSanction();
}  // namespace tessaron

namespace tessaron::essai_retenues {
namespace {

// A new base gets its predefined natures through the natures' services, the
// programmable ones by their kind.
TEST(NaturesPredefinies, NouvelleBase) {
  TListeDeclarationsTables LDeclarations;
  AjouterDeclarationsMotifsPersonnels(LDeclarations);
  essai::TBaseFormesScoEssai b{LDeclarations};
  TListeProxiesServicesInvocables LProxies;
  // The proxy list must be known to the base, and both services registered in it, before the base
  // is created: the predefined natures are written through them.
  TSetupBaseXi::SetListeProxies(b.Xi(), &LProxies);
  Nouveau<TServiceDeclare>(&LProxies, nullptr, b.Xi(), DeclarationServiceNaturePunition());
  Nouveau<TServiceDeclare>(&LProxies, nullptr, b.Xi(), DeclarationServiceNatureSanction());
  b.Instancier(essai::TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  b.Nouvelle();
  TXiNaturePunition* t = b.Xi()->XiNaturePunition();
  // Each line pairs an origin with the kind and flag expected; of these four only the exclusion
  // from class is not programmable.
  const struct {
    TypeOrigineCreationNaturePunition Origine;
    TypeGenrePunition Genre;
    bool Programmable;
  } KPredefinies[] = {{OCNP_Pre_ExclusionCours, GP_ExclusionCours, false},
                      {OCNP_Pre_Retenue, GP_Retenues, true},
                      {OCNP_Pre_TIG, GP_TIG, true},
                      {OCNP_Pre_DevoirsSupp, GP_Devoir, true}};
  for (const auto& c : KPredefinies) {
    const uint32_t n = t->GetNumeroStd(c.Origine);
    // 0 means that no nature has this origin. Stopping here avoids reading record 0 on the next
    // lines.
    ASSERT_NE(n, 0u) << int(c.Origine);
    EXPECT_EQ(t->Article(n).GenrePunition, c.Genre);
    EXPECT_EQ(t->Article(n).Programmable, c.Programmable);
  }
  EXPECT_EQ(b.Xi()->XiNatureSanction()->NbArticles(), 8);
  // The list dies before the base, being declared after it, so it is detached first and then
  // emptied while the base is still alive.
  TSetupBaseXi::SetListeProxies(b.Xi(), nullptr);
  LProxies.Vider();
}

using essai_structure::TDouble;

// Deletes each punishment with its occurrences.
class TPunitionsNatureEssai : public TDouble, public TNonApplicable_IServicePunition {
 public:
  TS_CLASSE(TPunitionsNatureEssai, TDouble)
  TS_INTERFACES(IServicePunition)
  using TDouble::TDouble;
  // The occurrences go first, through their own service, and the punishment last, so that no
  // occurrence is left pointing to a deleted punishment. A punishment without occurrences skips
  // the call instead of sending an empty list.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t p : t) {
      J->Noter("Punition.Supprimer " + N(p));
      const auto o = B->XiProgrammationPunition()->ListerProgrammations(p);
      if (!o.empty())
        ServiceRequis<IServiceProgrammationPunition>(B)->SupprimerTableau(o, OOT_AnnulerSiErreur);
      B->XiPunition()->Supprimer(p);
    }
    return nullptr;
  }
};

class TSanctionsNatureEssai : public TDouble, public TNonApplicable_IServiceSanction {
 public:
  TS_CLASSE(TSanctionsNatureEssai, TDouble)
  TS_INTERFACES(IServiceSanction)
  using TDouble::TDouble;
  // Sanctions have no occurrences to remove, so noting the call and deleting the record is enough.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t s : t) {
      J->Noter("Sanction.Supprimer " + N(s));
      B->XiSanction()->Supprimer(s);
    }
    return nullptr;
  }
};

// The connection of a request: a user who administers or not.
class TConnexionNaturesEssai : public TObjetInterfacable,
                               public virtual IGestionUtilisateurConnecte,
                               public virtual IDroitsRequeteCours {
 public:
  TS_CLASSE(TConnexionNaturesEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte, IDroitsRequeteCours)
  explicit TConnexionNaturesEssai(bool AAdministrateur)
      : TObjetInterfacable(true), FAdministrateur(AAdministrateur) {}
  // The identity is the same for every instance; two connections differ only by the administrator
  // flag, so a difference in outcome can only come from it.
  int32_t GetIdentConnexion() override { return 3; }
  uint8_t GetGenreUtilisateur() override { return 1; }
  uint32_t GetIdentEtendu() override { return 12; }
  bool RequeteAdministrateur() override { return FAdministrateur; }

 private:
  bool FAdministrateur;
};

class NaturesPunition : public ::testing::Test {
 protected:
  NaturesPunition() {
    // Wraps a service in a proxy and puts it in the school's list under the interface's
    // identifier. This happens in the constructor so that the nature services find the doubles
    // from their first request.
    auto Doubler = [&](const TGUID& AIid, IPtr<IInterface> AService) {
      IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(AIid);
      p->SetService(AService);
      E.K.E.Proxies.SetProxy(AIid, p);
    };
    Doubler(IServicePunition::IID,
            IPtr<IInterface>(Nouveau<TPunitionsNatureEssai>(E.B(), &E.K.E.Journal)));
    Doubler(IServiceSanction::IID,
            IPtr<IInterface>(Nouveau<TSanctionsNatureEssai>(E.B(), &E.K.E.Journal)));
    // Real letter and SMS templates are created, because a nature refuses a template number that
    // does not exist.
    TypeLettreType l;
    E.B()->XiLettreType()->ValeursParDefaut(l);
    l.Libelle = u"Lettre";
    Lettre = E.K.E.Refs.Creer(E.B()->XiLettreType(), l);
    TypeSMSTypeCP m;
    E.B()->XiSMSType()->ValeursParDefaut(m);
    m.Libelle = u"SMS";
    SMS = E.K.E.Refs.Creer(E.B()->XiSMSType(), m);
  }
  IPtr<IServiceNaturePunition> S() { return E.K.E.Service<IServiceNaturePunition>(); }
  TXiNaturePunition* T() { return E.B()->XiNaturePunition(); }
  // Gives each nature both templates from the start, so that a change of kind that clears them can
  // be told from one that keeps them.
  uint32_t Creer(const UString& ALibelle, TypeGenrePunition AGenre) {
    uint32_t n = 0;
    S()->Creer(ALibelle, AGenre, n);
    S()->ModifierLettreType(n, Lettre);
    S()->ModifierSMSType(n, SMS);
    return n;
  }
  // The number of occurrences of each punishment of the nature.
  std::vector<size_t> Occurrences(std::initializer_list<uint32_t> APunitions) {
    std::vector<size_t> r;
    for (uint32_t p : APunitions) r.push_back(E.T()->ListerProgrammations(p).size());
    return r;
  }
  TEcoleRetenues E;
  uint32_t Lettre = 0, SMS = 0;
};

TEST_F(NaturesPunition, ProgrammableParDefautSelonLeGenre) {
  const struct {
    TypeGenrePunition Genre;
    bool Programmable;
  } KCas[] = {{GP_ExclusionCours, false},
              {GP_Retenues, true},
              {GP_TIG, true},
              {GP_Devoir, true},
              {GP_Autre, false}};
  // The counter makes each label different within the loop, so that the cases do not share a name.
  int i = 0;
  for (const auto& c : KCas) {
    SCOPED_TRACE(int(c.Genre));
    uint32_t n = 0;
    S()->Creer(U("Nature " + std::to_string(++i)), c.Genre, n);
    EXPECT_EQ(T()->Article(n).Programmable, c.Programmable);
    TypeNaturePunition r;
    T()->ValeursParDefaut(r);
    r.Libelle = U("Modèle " + std::to_string(i));
    r.GenrePunition = c.Genre;
    // The flag sent is the opposite of the one the kind calls for: with a detention it is false
    // and must come out true. The service decides from the kind, whatever the record says.
    r.Programmable = !c.Programmable;
    S()->CreerSurModele(r, n);
    EXPECT_EQ(r.Programmable, c.Programmable);  // the caller's record too
    EXPECT_EQ(T()->Article(n).Programmable, c.Programmable);
  }
}

// The four changes of kind, on a nature with two punishments, one of them
// with an occurrence.
TEST_F(NaturesPunition, ChangementsDeGenre) {
  const struct {
    const char* Nom;
    TypeGenrePunition De, Vers;
    bool Programmable;  // after
    bool ModelesEffaces;
    std::vector<size_t> Occurrences;  // per punishment, after
  } KCas[] = {
      {"retenue vers autre", GP_Retenues, GP_Autre, true, true, {1, 0}},
      // Kept as it is: each punishment gets one more, empty occurrence.
      {"retenue vers TIG", GP_Retenues, GP_TIG, true, true, {2, 1}},
      {"autre vers devoir", GP_Autre, GP_Devoir, true, true, {2, 1}},
      {"retenue vers exclusion", GP_Retenues, GP_ExclusionCours, true, false, {1, 0}},
  };
  int i = 0;
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = Creer(U("Nature " + std::to_string(++i)), c.De);
    const uint32_t a = E.Punition(n), b = E.Punition(n);
    // Only the first punishment gets an occurrence, so every case starts from the counts 1 and 0.
    E.Occurrence(a, 14, E.Premiere() + 1, 60);
    S()->ModifierGenre(n, c.Vers);
    const TypeNaturePunition& r = T()->Article(n);
    // The one exception in the expected kind is the ignored change to exclusion, where the old
    // kind must still be read.
    EXPECT_EQ(r.GenrePunition, c.Vers == GP_ExclusionCours ? c.De : c.Vers);
    EXPECT_EQ(r.Programmable, c.Programmable);
    EXPECT_EQ(r.NumeroLettreType == 0 && r.NumeroSMSType == 0, c.ModelesEffaces);
    EXPECT_EQ(Occurrences({a, b}), c.Occurrences);
  }
}

// Off, every occurrence of the nature's punishments goes with its
// postponement; on again, each punishment gets one empty occurrence.
TEST_F(NaturesPunition, ProgrammableDesactivePuisReactive) {
  const uint32_t n = Creer(u"Colle", GP_Retenues);
  const uint32_t a = E.Punition(n), b = E.Punition(n);
  const uint32_t o = E.Occurrence(a, 14, E.Premiere() + 1, 60);
  // A second occurrence on the same punishment shows that turning the flag off takes all of them
  // and not just the first.
  E.Occurrence(a, 15, E.Premiere() + 1, 60);
  E.S()->ReporterLaProgrammationPunition(o);
  // The postponement's number is read now, because the occurrence that holds it is about to be
  // deleted.
  const uint32_t r = E.T()->Article(o).NumeroReportPunition;
  S()->ModifierProgrammable(n, false);
  EXPECT_FALSE(T()->Article(n).Programmable);
  EXPECT_EQ(Occurrences({a, b}), (std::vector<size_t>{0, 0}));
  EXPECT_FALSE(E.B()->XiReportPunition()->ArticleExiste(r));
  S()->ModifierProgrammable(n, true);
  // The first punishment had two occurrences and gets one back: the deleted ones are not restored,
  // each punishment simply starts again with one.
  EXPECT_EQ(Occurrences({a, b}), (std::vector<size_t>{1, 1}));
  // A predefined nature is left as it is.
  TypeNaturePunition p;
  // Written directly into the table, which lets the test choose a predefined origin itself.
  T()->ValeursParDefaut(p);
  p.OrigineCreation = OCNP_Pre_Retenue;
  p.Libelle = u"Retenue prédéfinie";
  p.GenrePunition = GP_Retenues;
  p.Programmable = true;
  const uint32_t LPre = T()->CreerArticle(p);
  // The flag's change is passed over in silence, while the change of label just after throws. A
  // caller can therefore not count on an exception to learn that a predefined nature did not
  // change.
  S()->ModifierProgrammable(LPre, false);
  EXPECT_TRUE(T()->Article(LPre).Programmable);
  EXPECT_THROW(S()->ModifierLibelle(LPre, u"Autre"), EResultat);
}

// Turning the flag off deletes occurrences: an administrator's request (or
// the server's own work) only; turning it on is any modifier's. Deleting a
// nature is an administrator's.
TEST_F(NaturesPunition, DroitsDuProgrammableEtDeLaSuppression) {
  const uint32_t n = Creer(u"Colle", GP_Retenues);
  const uint32_t o = E.Occurrence(E.Punition(n), 14, E.Premiere() + 1, 60);
  {
    auto c = Nouveau<TConnexionNaturesEssai>(false);
    // The same connection object is registered under two interfaces, one telling who is connected
    // and the other whether the request is an administrator's. The enclosing block limits its
    // life, so the next connection does not meet this one.
    TInscriptionExtensions u(IGestionUtilisateurConnecte::IID, c);
    TInscriptionExtensions d(IDroitsRequeteCours::IID, c);
    EXPECT_THROW(S()->ModifierProgrammable(n, false), EResultat);
    // The refusal must come before the first deletion: both the flag and the occurrence are still
    // there.
    EXPECT_TRUE(T()->Article(n).Programmable);
    EXPECT_TRUE(E.T()->ArticleExiste(o));
    // The same connection may ask for true, here on a nature already programmable, so what is
    // reserved is the value false and not the operation.
    S()->ModifierProgrammable(n, true);
  }
  {
    auto c = Nouveau<TConnexionNaturesEssai>(true);
    TInscriptionExtensions u(IGestionUtilisateurConnecte::IID, c);
    TInscriptionExtensions d(IDroitsRequeteCours::IID, c);
    S()->ModifierProgrammable(n, false);
    EXPECT_FALSE(E.T()->ArticleExiste(o));
  }
  essai_structure::TAppelantDistant<IServiceNaturePunition> LModificateur(
      E.K.E, DeclarationServiceNaturePunition(), essai_structure::TConnexion::Modification);
  // The remote caller designates the nature by its ident, where the direct calls use its number.
  const uint32_t LIdent = T()->GetIdent(n);
  EXPECT_THROW(LModificateur->Supprimer(LIdent), Exception);
  EXPECT_TRUE(T()->ArticleExiste(n));
  // The change of label succeeds over the same connection and with the same ident, so the refused
  // deletion was a matter of rights.
  LModificateur->ModifierLibelle(LIdent, u"Colle du samedi");
  EXPECT_EQ(T()->Article(n).Libelle, u"Colle du samedi");
}

TEST_F(NaturesPunition, SuppressionAvecSesPunitions) {
  const uint32_t n = Creer(u"Colle", GP_Retenues);
  const uint32_t a = E.Punition(n);
  const uint32_t o = E.Occurrence(a, 14, E.Premiere() + 1, 60);
  // A single call must take three levels: the nature, its punishment and that punishment's
  // occurrence.
  S()->Supprimer(n);
  EXPECT_FALSE(T()->ArticleExiste(n));
  EXPECT_FALSE(E.B()->XiPunition()->ArticleExiste(a));
  EXPECT_FALSE(E.T()->ArticleExiste(o));
  // The journal's last entry proves that the punishment was deleted through the punishments'
  // service and not directly in the table, which would have left its occurrences behind.
  EXPECT_EQ(E.K.E.Journal.Appels.back(), "Punition.Supprimer " + std::to_string(a));
  // 9999 is the number of no letter template; the nature must refuse it rather than store a
  // dangling reference.
  EXPECT_THROW(S()->ModifierLettreType(E.Retenue, 9999), Exception);
}

TEST_F(NaturesPunition, NaturesDeSanction) {
  IPtr<IServiceNatureSanction> s = E.K.E.Service<IServiceNatureSanction>();
  uint32_t n = 0;
  s->Creer(u"Avertissement écrit", GS_Avertissement, n);
  s->ModifierLettreType(n, Lettre);
  s->ModifierSMSType(n, SMS);
  // Unlike a punishment nature, a sanction nature changes kind without losing its letter and SMS
  // templates, as the checks below show.
  s->ModifierGenre(n, GS_Blame);
  const TypeNatureSanction& r = E.B()->XiNatureSanction()->Article(n);
  EXPECT_EQ(r.GenreSanction, GS_Blame);
  EXPECT_EQ(r.NumeroLettreType, Lettre);  // the templates stay
  EXPECT_EQ(r.NumeroSMSType, SMS);
  TypeSanction x;
  E.B()->XiSanction()->ValeursParDefaut(x);
  x.NumeroEleve = E.Eleve;
  x.NumeroNatureSanction = n;
  x.DateDemande = E.Jour(7);
  const uint32_t LSanction = E.K.E.Refs.Creer(E.B()->XiSanction(), x);
  // The sanction created above carries this nature, so it has to go with it; its deletion is asked
  // of the sanctions' service, played here by the double.
  s->Supprimer(n);
  EXPECT_FALSE(E.B()->XiNatureSanction()->ArticleExiste(n));
  EXPECT_FALSE(E.B()->XiSanction()->ArticleExiste(LSanction));
}

}  // namespace
}  // namespace tessaron::essai_retenues
