// The levels, MEF, national MEF and MEFStat4 services over a small base:
// what follows a MEF's head count, the order of a level's deletion
// cascade, the array deletions of MEF under the two policies, the checked
// MEFStat4 of a national MEF, and a deletion array naming a level twice
// over a remote call. The later services the cascades call are recording
// doubles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/InterlocuteurBoucle.h"
#include "essais/RefusEssai.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Progression.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauMetaMatiere.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_MEF.h"
#include "school/interfaces/structure/ServiceSco_MEFGEP.h"
#include "school/interfaces/structure/ServiceSco_MEFStat4GEP.h"
#include "school/interfaces/structure/ServiceSco_Niveau.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_MEFStat4GEP.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace niveaux_mef_test {

using essai::Refus;
using TJournal = std::vector<std::string>;

// Also takes a bool or an option value through implicit conversion, so in a journal entry false
// reads 0 and true reads 1.
std::string N(uint32_t n) {
  return std::to_string(n);
}
// Joins with commas and no spaces, so a list stays one field of a space-separated journal entry:
// {4, 7} gives "4,7" and an empty list gives "". The order is kept, so comparing an entry also
// checks the order of the numbers.
std::string Liste(std::span<const uint32_t> l) {
  std::string s;
  for (uint32_t n : l) s += (s.empty() ? "" : ",") + N(n);
  return s;
}

class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  // Left empty: the tests reach the object given to SetService directly, and nothing here is
  // serialised.
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The later services, each noting its calls; the subject relations refuse
// the relation Refusee.
class TDouble : public TObjetInterfacable {
 public:
  TS_CLASSE(TDouble, TObjetInterfacable)
  TDouble(TJournal* AJournal, TBaseXiSco* ABase)
      : TObjetInterfacable(true), J(AJournal), B(ABase) {}

 protected:
  // Both pointers are borrowed from the fixture, which must outlive the doubles. The
  // TNonApplicable_ base of each double fills in the rest of its interface, so a double overrides
  // just the methods it needs.
  TJournal* J;
  TBaseXiSco* B;
};
class TClasseEssai : public TDouble, public TNonApplicable_IServiceClasse {
 public:
  TS_CLASSE(TClasseEssai, TDouble)
  TS_INTERFACES(IServiceClasse)
  using TDouble::TDouble;
  // Writes the new level into each class after noting the call, so a level's deletion really
  // detaches its classes. Article is read into a copy, and without Modifier the change would stay
  // in that copy.
  IPtr<IResultat> ModifierNiveauTableau(std::span<const uint32_t> l, uint32_t ANiveau,
                                        bool ARepercuter,
                                        const TypeOptionOperationTableau& AOption) override {
    J->push_back("Classe.ModifierNiveauTableau " + Liste(l) + " " + N(ANiveau) + " " +
                 N(ARepercuter) + " " + N(AOption));
    for (uint32_t n : l) {
      TypeClasse k = B->XiClasse()->Article(n);
      k.NumeroNiveau = ANiveau;
      B->XiClasse()->Modifier(n, k);
    }
    return nullptr;
  }
};
class TGroupeEssai : public TDouble, public TNonApplicable_IServiceGroupe {
 public:
  TS_CLASSE(TGroupeEssai, TDouble)
  TS_INTERFACES(IServiceGroupe)
  using TDouble::TDouble;
  // Notes the call and leaves the group records alone. No test creates a group, and the journal
  // expected for a level's deletion has no line from here, so calling it with an empty list would
  // fail that test.
  IPtr<IResultat> ModifierNiveauTableau(std::span<const uint32_t> l, uint32_t ANiveau,
                                        const TypeOptionOperationTableau& AOption) override {
    J->push_back("Groupe.ModifierNiveauTableau " + Liste(l) + " " + N(ANiveau) + " " + N(AOption));
    return nullptr;
  }
};
class TRelationNiveauMetaMatiereEssai : public TDouble,
                                        public TNonApplicable_IServiceRelationNiveauMetaMatiere {
 public:
  TS_CLASSE(TRelationNiveauMetaMatiereEssai, TDouble)
  TS_INTERFACES(IServiceRelationNiveauMetaMatiere)
  using TDouble::TDouble;
  // Takes one relation at a time where the progressions go as an array, so a level with several
  // relations would leave one entry for each.
  void Supprimer(uint32_t n) override {
    J->push_back("RelationNiveauMetaMatiere.Supprimer " + N(n));
    B->XiRelationNiveauMetaMatiere()->Supprimer(n);
  }
  // Sets the output to 0 so that a caller reads a defined value. The call leaves no trace in the
  // journal.
  void AffecterNiveauALaMetaMatiere(uint32_t, uint32_t, uint32_t& c) override { c = 0; }
};
class TProgressionEssai : public TDouble, public TNonApplicable_IServiceProgression {
 public:
  TS_CLASSE(TProgressionEssai, TDouble)
  TS_INTERFACES(IServiceProgression)
  using TDouble::TDouble;
  // Notes AFichiers as 0 or 1 before the option, then really deletes the records, so that no
  // progression still names the level afterwards.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l, bool AFichiers,
                                   const TypeOptionOperationTableau& AOption) override {
    J->push_back("Progression.SupprimerTableau " + Liste(l) + " " + N(AFichiers) + " " +
                 N(AOption));
    for (uint32_t n : l) B->XiProgression()->Supprimer(n);
    return nullptr;
  }
};
class TRelationMatiereMEFEssai : public TDouble, public TNonApplicable_IServiceRelationMatiereMEF {
 public:
  TS_CLASSE(TRelationMatiereMEFEssai, TDouble)
  TS_INTERFACES(IServiceRelationMatiereMEF)
  using TDouble::TDouble;
  // Notes the call without writing the count, so the relations keep their old one. A test sees the
  // request in the journal and not in the base.
  IPtr<IResultat> ModifierEffectifTableau(std::span<const uint32_t> l, uint32_t AEffectif,
                                          const TypeOptionOperationTableau&) override {
    J->push_back("RelationMatiereMEF.ModifierEffectifTableau " + Liste(l) + " " + N(AEffectif));
    return nullptr;
  }
  void CreerSiNecessaireStructurePRVPourDureesDuGenre(uint32_t,
                                                      const TypeGenresDureePrev&) override {}
  // This method and the next one answer without noting anything, so an empty journal does not
  // prove that they were not called.
  IPtr<IResultat> ModifierEffectifParGroupeTableau(std::span<const uint32_t>, uint32_t,
                                                   const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  IPtr<IResultat> ModifierDisciplineTableau(std::span<const uint32_t>, uint32_t,
                                            const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  // The call is noted before it can be refused, so a refused array still leaves its entry.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    J->push_back("RelationMatiereMEF.SupprimerTableau " + Liste(l));
    // The whole array is checked before anything is deleted: with {4, 7} and Refusee at 7,
    // relation 4 is still there when the exception leaves. Merging the two loops would lose that.
    for (uint32_t n : l)
      if (n == Refusee) throw Exception(u"relation refusée");
    for (uint32_t n : l) B->XiRelationMatiereMEF()->Supprimer(n);
    return nullptr;
  }
  // At 0 it refuses nothing, as long as no array contains number 0. A test sets it through the
  // fixture's Matieres pointer.
  uint32_t Refusee = 0;
};

// Runs the real structure services over a fresh base for each test, with doubles standing in for
// the class, group, level relation, progression and MEF relation services. A test usually builds
// its records, clears Journal, makes one call, then compares the base and the journal.
class NiveauxMEF : public ::testing::Test {
 protected:
  NiveauxMEF() {
    // The base receives the address of the list, not a list of its own, which is why the
    // destructor has to take it back.
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    // Kept under its concrete type because a test has to set Refusee. The proxy registered below
    // holds this same object, so the change reaches the service the cascade calls.
    Matieres = Nouveau<TRelationMatiereMEFEssai>(&Journal, &*Base);
    Inscrire(IServiceClasse::IID, IPtr<IInterface>(Nouveau<TClasseEssai>(&Journal, &*Base)));
    Inscrire(IServiceGroupe::IID, IPtr<IInterface>(Nouveau<TGroupeEssai>(&Journal, &*Base)));
    Inscrire(IServiceRelationNiveauMetaMatiere::IID,
             IPtr<IInterface>(Nouveau<TRelationNiveauMetaMatiereEssai>(&Journal, &*Base)));
    Inscrire(IServiceProgression::IID,
             IPtr<IInterface>(Nouveau<TProgressionEssai>(&Journal, &*Base)));
    Inscrire(IServiceRelationMatiereMEF::IID, IPtr<IInterface>(Matieres));
  }
  ~NiveauxMEF() override {
    // The base is declared before Proxies and so outlives it. Its pointer is cleared first, so
    // that it never refers to an emptied or destroyed list.
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  // Ties a service object to its interface identifier, under which S<I>() and the real services
  // look it up. A service that is not registered makes the call that needs it fail with "Service
  // non recensé".
  void Inscrire(const TGUID& AGuid, const IPtr<IInterface>& AService) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(AGuid);
    p->SetService(AService);
    Proxies.AjouterProxy(p);
  }
  template <class I>
  IPtr<I> S() {
    return Proxies.GetService<I>();
  }
  uint32_t Niveau(const char16_t* ALibelle) {
    uint32_t n = 0;
    S<IServiceNiveau>()->Creer(ALibelle, n);
    return n;
  }
  // The code also serves for the other texts. The count goes through the real service in a second
  // call, made just when it is not 0. The MEF has no relations at that point, so give it its count
  // before adding any.
  uint32_t MEF(const char16_t* ACode, uint32_t AEffectif = 0) {
    uint32_t n = 0;
    S<IServiceMEF>()->Creer(ACode, u"", ACode, ACode, true, n);
    if (AEffectif) S<IServiceMEF>()->ModifierEffectifMEF(n, AEffectif);
    return n;
  }
  // Written to the table and not through the service, so a relation can start with a count that
  // differs from its MEF's.
  uint32_t RelationMatiereMEF(uint32_t AMEF, uint32_t AEffectif) {
    TypeRelationMatiereMEF r;
    Base->XiRelationMatiereMEF()->ValeursParDefaut(r);
    r.NumeroMEF = AMEF;
    r.Effectif = AEffectif;
    return Refs.Creer(Base->XiRelationMatiereMEF(), r);
  }

  // Members are destroyed in reverse order: Matieres goes first, then Journal, and Base last. The
  // doubles hold pointers to Journal and Base, so keep those two declared ahead of Matieres.
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  TJournal Journal;
  IPtr<TRelationMatiereMEFEssai> Matieres;
};

TEST_F(NiveauxMEF, LEffectifDuMEFSuitLesRelationsQuiLAvaient) {
  const uint32_t m = MEF(u"M1", 30);
  // With the MEF at 30, a and c share its count and b has its own, 15. Moving the MEF to 28 must
  // therefore name a and c and leave b out.
  const uint32_t a = RelationMatiereMEF(m, 30), b = RelationMatiereMEF(m, 15),
                 c = RelationMatiereMEF(m, 30);
  Journal.clear();
  S<IServiceMEF>()->ModifierEffectifMEF(m, 28);
  EXPECT_EQ(Base->XiMEF()->Article(m).EffectifMEF, 28u);
  // A single entry holding both numbers shows that the relations go in one array call and not one
  // by one.
  EXPECT_EQ(Journal,
            TJournal{"RelationMatiereMEF.ModifierEffectifTableau " + N(a) + "," + N(c) + " 28"});
  (void)b;
  // The count per class changes the MEF alone.
  Journal.clear();
  S<IServiceMEF>()->ModifierEffectifParClasse(m, 24);
  EXPECT_TRUE(Journal.empty());
}

TEST_F(NiveauxMEF, LaSuppressionDUnNiveauDetacheEtSupprimeDansLOrdre) {
  const uint32_t n = Niveau(u"Niv");
  TypeClasse k;
  Base->XiClasse()->ValeursParDefaut(k);
  k.Nom = u"3A";
  k.NumeroNiveau = n;
  const uint32_t LClasse = Refs.Creer(Base->XiClasse(), k);
  TypeRelationNiveauMetaMatiere r;
  r.NumeroNiveau = n;
  const uint32_t LRelation = Refs.Creer(Base->XiRelationNiveauMetaMatiere(), r);
  TypeProgression p;
  p.Titre = u"P";
  p.NumeroNiveau = n;
  const uint32_t LProgression = Refs.Creer(Base->XiProgression(), p);
  const uint32_t m = MEF(u"M1");
  S<IServiceMEF>()->ModifierNiveau(m, n);
  // Drops whatever the preparation noted, so that the journal compared below starts with the
  // deletion.
  Journal.clear();

  S<IServiceNiveau>()->Supprimer(n);
  EXPECT_FALSE(Base->XiNiveau()->ArticleExiste(n));
  // After the class number come the new level 0 (none), ARepercuter false and option 0. After the
  // progression number, 1 is AFichiers true and 0 the option. Comparing the whole journal fixes
  // the order as well: classes, then level relations, then progressions.
  EXPECT_EQ(Journal, (TJournal{"Classe.ModifierNiveauTableau " + N(LClasse) + " 0 0 0",
                               "RelationNiveauMetaMatiere.Supprimer " + N(LRelation),
                               "Progression.SupprimerTableau " + N(LProgression) + " 1 0"}));
  // The MEF went through the real service.
  EXPECT_EQ(Base->XiMEF()->Article(m).NumeroNiveau, 0u);
}

TEST_F(NiveauxMEF, UnServiceAbsentAnnuleLaSuppressionDuNiveau) {
  const uint32_t n = Niveau(u"Niv");
  TypeQCM q;
  q.Libelle = u"Q";
  q.NumeroNiveau = n;
  // The questionnaire is what makes the cascade fail: no double is registered for its service. The
  // test above has no such record and its deletion succeeds, so the service is needed only when a
  // record names the level.
  Refs.Creer(Base->XiQCM(), q);
  const uint32_t m = MEF(u"M1");
  S<IServiceMEF>()->ModifierNiveau(m, n);
  // Refus returns the text of the exception its lambda raises, or "(rien)" when nothing is raised.
  const std::string LRefus = Refus([&] { S<IServiceNiveau>()->Supprimer(n); });
  EXPECT_NE(LRefus.find("Service non recensé"), std::string::npos) << LRefus;
  EXPECT_TRUE(Base->XiNiveau()->ArticleExiste(n));
  EXPECT_EQ(Base->XiMEF()->Article(m).NumeroNiveau, n);  // the MEF's step undone
}

TEST_F(NiveauxMEF, LesNiveauxPredefinisRefusentLeurLibelleEtLeurSuppressionSeules) {
  TypeNiveau r;
  Base->XiNiveau()->ValeursParDefaut(r);
  r.Libelle = u"6EME";
  // OrigineCreation is what marks the level as predefined. The record is created in the table
  // because the Niveau helper gives a label and nothing else.
  r.OrigineCreation = OCN_Pre_6EME;
  const uint32_t p = Base->XiNiveau()->CreerArticle(r);
  EXPECT_NE(Refus([&] { S<IServiceNiveau>()->ModifierLibelle(p, u"X"); }), "(rien)");
  EXPECT_NE(Refus([&] { S<IServiceNiveau>()->Supprimer(p); }), "(rien)");
  S<IServiceNiveau>()->ModifierTexteInformatif(p, u"Texte");
  S<IServiceNiveau>()->ModifierPublierTexteInformatif(p, true);
  EXPECT_EQ(Base->XiNiveau()->Article(p).TexteInformatif, u"Texte");
  EXPECT_TRUE(Base->XiNiveau()->Article(p).PublierTexteInformatif);
  // Reads the label last, to show that neither the refused change nor the two accepted ones
  // touched it.
  EXPECT_EQ(Base->XiNiveau()->Article(p).Libelle, u"6EME");
}

TEST_F(NiveauxMEF, TroisMEFLeTroisiemeEchoueSelonLaPolitique) {
  struct TCas {
    TypeOptionOperationTableau Option;
    bool DeuxPremiersSupprimes;
  };
  // The flag is both the expected fate of a and b and whether the call returns normally.
  // Cancelling raises and keeps all three MEF; continuing returns, deletes a and b and keeps c.
  for (const TCas& k : {TCas{OOT_AnnulerSiErreur, false}, TCas{OOT_ContinuerSiErreur, true}}) {
    SCOPED_TRACE(int(k.Option));
    // The cancelling pass leaves its three MEF in place, so the table is emptied before the next
    // pass creates A, B and C again.
    Base->XiMEF()->Vider();
    const uint32_t a = MEF(u"A"), b = MEF(u"B"), c = MEF(u"C");
    RelationMatiereMEF(a, 1);
    // Only c's relation is refused, so the failure comes at the last element, after a and b have
    // been processed. That is what gives the cancelling policy something to undo.
    Matieres->Refusee = RelationMatiereMEF(c, 1);
    IPtr<IResultat> r;
    const std::string LRefus = Refus([&] {
      r = S<IServiceMEF>()->SupprimerTableau(std::vector<uint32_t>{a, b, c}, k.Option);
    });
    EXPECT_EQ(LRefus == "(rien)", k.DeuxPremiersSupprimes) << LRefus;
    // EXPECT_NE on two booleans asks for opposites: the MEF exists exactly when it was not to be
    // deleted.
    EXPECT_NE(Base->XiMEF()->ArticleExiste(a), k.DeuxPremiersSupprimes);
    EXPECT_NE(Base->XiMEF()->ArticleExiste(b), k.DeuxPremiersSupprimes);
    EXPECT_TRUE(Base->XiMEF()->ArticleExiste(c));
    // Under the cancelling policy the call raised before assigning r, so there is no result to
    // read.
    if (!k.DeuxPremiersSupprimes) continue;
    auto t = Supports<IResultatOperationTableau>(r);
    // ASSERT stops the test here, because t is dereferenced just below.
    ASSERT_TRUE(t);
    std::vector<uint32_t> LEnErreur;
    t->GetNumerosEnErreur(LEnErreur);
    EXPECT_EQ(LEnErreur, std::vector<uint32_t>{c});
  }
}

TEST_F(NiveauxMEF, LeMEFStat4DUnMEFNationalEstZeroOuExistant) {
  TypeMEFGEP g;
  g.Code = u"G";
  uint32_t LGep = 0;
  S<IServiceMEFGEP>()->CreerSurModele(g, LGep);
  TypeMEFStat4GEP s4;
  s4.Code = u"2111";
  const uint32_t LStat4 = Base->XiMEFStat4GEP()->CreerArticle(s4);
  // The table holds a single code, LStat4, so LStat4 + 50 names no record. The single call must
  // raise the exact exception type; the array call below need only refuse, whatever its text.
  EXPECT_THROW(S<IServiceMEFGEP>()->ModifierMEFStat4(LGep, LStat4 + 50),
               EExceptionArticleInexistant);
  IPtr<IResultat> r;
  EXPECT_NE(Refus([&] {
              r = S<IServiceMEFGEP>()->ModifierMEFStat4Tableau(std::vector<uint32_t>{LGep},
                                                               LStat4 + 50, OOT_AnnulerSiErreur);
            }),
            "(rien)");
  // Still 0 after both refusals: the code is checked before anything is kept in the national MEF.
  EXPECT_EQ(Base->XiMEFGEP()->Article(LGep).NumeroMEFStat4, 0u);
  S<IServiceMEFGEP>()->ModifierMEFStat4(LGep, LStat4);
  EXPECT_EQ(Base->XiMEFGEP()->Article(LGep).NumeroMEFStat4, LStat4);
  // Deleting the code gives the national MEF none again.
  S<IServiceMEFStat4GEP>()->Supprimer(LStat4);
  EXPECT_EQ(Base->XiMEFGEP()->Article(LGep).NumeroMEFStat4, 0u);
}

}  // namespace niveaux_mef_test
}  // namespace tessaron
