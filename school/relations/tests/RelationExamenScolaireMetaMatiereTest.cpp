// The subject groups of a school exam: a pair added makes its row, added
// again with one value changed rewrites that row in place, with the same
// values writes nothing; a missing exam or subject group is refused before
// anything; a remote client gets the created row's Ident.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationExamenScolaireMetaMatiere.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/relations/tests/ClientDistantEssai.h"

namespace tessaron {
namespace essai_relation_examen_scolaire_meta_matiere {

using essai::Refus;

// Notes the writes the addition asks of the service, then hands them on.
class TEcrituresEssai : public TObjetInterfacable,
                        public TNonApplicable_IServiceRelationExamenScolaireMetaMatiere {
 public:
  TS_CLASSE(TEcrituresEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationExamenScolaireMetaMatiere)
  TEcrituresEssai(IPtr<IServiceRelationExamenScolaireMetaMatiere> AReel,
                  std::vector<std::string>* AEcritures)
      : TObjetInterfacable(true), FReel(std::move(AReel)), FEcritures(AEcritures) {}
  // Noted before the real service is called, so that a write it refuses would still appear in the
  // list.
  void CreerSurModele(TypeRelationExamenScolaireMetaMatiere& r, uint32_t& ANumeroCree) override {
    FEcritures->push_back("CreerSurModele");
    FReel->CreerSurModele(r, ANumeroCree);
  }
  // The row's number is part of the note, which lets a test check which row was rewritten and not
  // just that one was.
  void Modifier(uint32_t n, TypeRelationExamenScolaireMetaMatiere& r) override {
    FEcritures->push_back("Modifier " + std::to_string(n));
    FReel->Modifier(n, r);
  }

 private:
  // The real service itself, not looked up in the list, where this recorder now stands: a lookup
  // would lead the call back here.
  IPtr<IServiceRelationExamenScolaireMetaMatiere> FReel;
  // Points to the fixture's vector, which must outlive the recorder.
  std::vector<std::string>* FEcritures;
};

// Holds the recorder in process, under the IID of the service it stands in front of.
class TProxyLocalEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyLocalEssai, TProxyServiceInvocable)
  explicit TProxyLocalEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Exam X and subject group M.
class RelationExamenScolaireMetaMatiere : public ::testing::Test {
 public:
  // Both rows exist before each test, so a refusal comes from the numbers a test passes and not
  // from an empty table.
  RelationExamenScolaireMetaMatiere() {
    TypeExamenScolaire x;
    Base->XiExamenScolaire()->ValeursParDefaut(x);
    x.Abreviation = u"X";
    x.LibelleLong = u"Examen X";
    X = Refs.Creer(Base->XiExamenScolaire(), x);
    TypeMetaMatiere m;
    Base->XiMetaMatiere()->ValeursParDefaut(m);
    m.Libelle = u"Sciences";
    M = Refs.Creer(Base->XiMetaMatiere(), m);
  }
  // The proxies are emptied here, which releases the list's hold on the recorder while Ecritures,
  // to which it points, is still alive. Detaching the base is done even for a test that never
  // called ServiceNote.
  ~RelationExamenScolaireMetaMatiere() override {
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  // The real service in S, its writes noted through the base's list.
  void ServiceNote() {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    // Taken before the recorder is registered, so S is the real service. The tests call it
    // directly, and only the writes it asks for through the base's list pass by the recorder.
    S = Proxies.GetService<IServiceRelationExamenScolaireMetaMatiere>();
    IPtr<IProxyServiceInvocable> p =
        Nouveau<TProxyLocalEssai>(IServiceRelationExamenScolaireMetaMatiere::IID);
    p->SetService(IPtr<IInterface>(Nouveau<TEcrituresEssai>(S, &Ecritures)));
    Proxies.SetProxy(IServiceRelationExamenScolaireMetaMatiere::IID, p);
  }
  TXiRelationExamenScolaireMetaMatiere* Table() const {
    return Base->XiRelationExamenScolaireMetaMatiere();
  }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceRelationExamenScolaireMetaMatiere> S;
  std::vector<std::string> Ecritures;
  uint32_t X = 0, M = 0;
};

// The values a pair carries besides its two keys. Code points to a literal, which lives as long as
// the program, so copies of the structure are harmless.
struct TValeurs {
  uint32_t Ordre;
  const char16_t* Code;
  uint16_t Coefficient;
  bool NonCalculee;
  bool Facultatif;
};

TEST_F(RelationExamenScolaireMetaMatiere, AjoutCreeOuReecritSaLigne) {
  ServiceNote();
  const TValeurs LPremier{3, u"SC", 512, false, true};
  // A value no call should leave in place: the creation must put the new row's number there, and a
  // later addition of the same pair must put 0.
  uint32_t n = 77;
  S->AjouterMetaMatiereALExamenScolaire(M, X, LPremier.Ordre, LPremier.Code, LPremier.Coefficient,
                                        LPremier.NonCalculee, LPremier.Facultatif, n);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Ecritures, std::vector<std::string>{"CreerSurModele"});
  // Kept for the whole test, since each later case must find the pair in this same row.
  const uint32_t LLigne = n;

  struct Cas {
    const char* Nom;
    TValeurs Valeurs;
    bool Ecrit;
  };
  // Each case against the row the one before left.
  const Cas LCas[] = {
      {"les mêmes valeurs", LPremier, false},
      {"un autre ordre", {4, u"SC", 512, false, true}, true},
      {"le code à la casse près", {4, u"sc", 512, false, true}, true},
      {"un autre coefficient", {4, u"sc", 256, false, true}, true},
      {"non calculée", {4, u"sc", 256, true, true}, true},
      {"plus facultative", {4, u"sc", 256, true, false}, true},
      {"les mêmes encore", {4, u"sc", 256, true, false}, false},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Emptied so that the list holds this case's writes alone.
    Ecritures.clear();
    const TValeurs& v = c.Valeurs;
    n = 77;
    S->AjouterMetaMatiereALExamenScolaire(M, X, v.Ordre, v.Code, v.Coefficient, v.NonCalculee,
                                          v.Facultatif, n);
    // No row was created, whether the existing one was rewritten or left alone.
    EXPECT_EQ(n, 0u);
    // The whole list is compared, so a second rewrite, or a creation beside it, would fail too.
    EXPECT_EQ(Ecritures, c.Ecrit ? std::vector<std::string>{"Modifier " + std::to_string(LLigne)}
                                 : std::vector<std::string>{});
    // Asserted before the row is read: the pair must still have a single row.
    ASSERT_EQ(Table()->NbArticles(), 1);
    const TypeRelationExamenScolaireMetaMatiere& r = Table()->Article(LLigne);
    EXPECT_EQ(r.NumeroExamenScolaire, X);
    EXPECT_EQ(r.NumeroMetaMatiere, M);
    EXPECT_EQ(r.Ordre, v.Ordre);
    // An exact comparison, so "sc" must really have replaced "SC".
    EXPECT_EQ(r.CodeEpreuve, UString(v.Code));
    EXPECT_EQ(r.Coefficient, v.Coefficient);
    EXPECT_EQ(r.NonCalculee, v.NonCalculee);
    EXPECT_EQ(r.Facultatif, v.Facultatif);
  }
}

TEST_F(RelationExamenScolaireMetaMatiere, ExamenOuGroupeAbsentRefuseAvantTout) {
  ServiceNote();
  struct Cas {
    uint32_t MetaMatiere, Examen;
  };
  // One number is wrong at a time, the other being valid: 0 for no row, then 100 beyond the
  // existing one. Each absence is thus refused on its own account.
  for (const Cas& c : {Cas{0, X}, Cas{M, 0}, Cas{M + 100, X}, Cas{M, X + 100}}) {
    SCOPED_TRACE(std::to_string(c.MetaMatiere) + " " + std::to_string(c.Examen));
    uint32_t n = 77;
    EXPECT_EQ(Refus([&] {
                S->AjouterMetaMatiereALExamenScolaire(c.MetaMatiere, c.Examen, 1, u"A", 256, false,
                                                      false, n);
              }),
              "Article inexistant");
    // The 77 is gone although the call was refused, so the output is reset before the refusal is
    // raised.
    EXPECT_EQ(n, 0u);
  }
  // The list is not emptied between the cases, so this covers all four.
  EXPECT_TRUE(Ecritures.empty());
  EXPECT_EQ(Table()->NbArticles(), 0);
}

// Over the dispatch the numbers travel as Idents, the row made included.
TEST_F(RelationExamenScolaireMetaMatiere, ClientDistantRecoitLIdentCree) {
  // Rows made and gone, so that a number and its Ident part.
  for (int i = 0; i < 2; ++i) {
    // The table must be empty again afterwards, as the later count of one row relies on it; the
    // two deletions serve only to move the Idents ahead of the row numbers.
    TypeRelationExamenScolaireMetaMatiere r;
    Table()->ValeursParDefaut(r);
    r.NumeroExamenScolaire = X;
    r.NumeroMetaMatiere = M;
    Table()->Supprimer(Refs.Creer(Table(), r));
  }
  essai_client_distant::TClientEssai LClient(&*Base, false);
  IPtr<IServiceRelationExamenScolaireMetaMatiere> d =
      LClient.Service<IServiceRelationExamenScolaireMetaMatiere>();
  uint32_t LCree = 0;
  // The remote side gives the Idents of M and X, not their numbers, and these must be translated
  // before the service sees them.
  d->AjouterMetaMatiereALExamenScolaire(Base->XiMetaMatiere()->GetIdent(M),
                                        Base->XiExamenScolaire()->GetIdent(X), 2, u"SC", 256, false,
                                        false, LCree);
  ASSERT_EQ(Table()->NbArticles(), 1);
  const uint32_t LLigne = Table()->ListerRelationsDeLExamen(X).at(0);
  EXPECT_EQ(LCree, Table()->GetIdent(LLigne));
  // Without the rows deleted above, number and Ident could be equal and the check before this one
  // would pass even if the plain number were returned.
  EXPECT_NE(LCree, LLigne);
  // The Ident sent for the subject group was turned back into its number before being written.
  EXPECT_EQ(Table()->Article(LLigne).NumeroMetaMatiere, M);
}

}  // namespace essai_relation_examen_scolaire_meta_matiere
}  // namespace tessaron
